/*
 * Shows the licence text in a read-only window, loaded from a file while the window is
 * constructed. LoadLicenceText() reports failure by exception; the constructor catches it, shows
 * it and leaves FLoaded false. ShowLicenceWindow() therefore has to test Loaded() before running
 * the window.
 */
#include "editor/dialogs/FrmGPL.h"

#include "editor/dialogs/DialogPlacement.h"
#include "support/Exception.h"
#include "support/ExceptionDisplay.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

// The `extern` declaration in the header gives this constant external linkage; by itself a const
// at namespace scope is local to its file.
const char* const DefaultLicenceFile = "/usr/share/common-licenses/GPL";

std::string LoadLicenceText(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw Exception(Format("Can't read the licence text \"%s\": %s", fileName.c_str(), std::strerror(errno)));
    std::ostringstream text;
    text << file.rdbuf();
    // Inserting an empty buffer only sets failbit on `text`, so the result itself is tested.
    if (text.str().empty())
        throw Exception(Format("The licence text \"%s\" is empty", fileName.c_str()));
    return text.str();
}

TFrmGPL::TFrmGPL(QWidget* owner, const std::string& licenceFile) : QDialog(owner)
{
    setObjectName(QStringLiteral("FrmGPL"));
    setWindowTitle(QCoreApplication::translate("TFrmGPL", "GNU General Public License"));
    RedGPL = new QTextEdit(this);
    RedGPL->setReadOnly(true);
    RedGPL->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RedGPL->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A window of reading size with its own way out: a licence is read, not
    // worked in, and a full-screen window without a close button traps the
    // user where no window manager adds one.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    BtnClose = buttons->button(QDialogButtonBox::Close);
    BtnClose->setText(QCoreApplication::translate("TFrmGPL", "Zavřít"));
    BtnClose->setDefault(true);
    // The Close button has the reject role, so it emits rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RedGPL);
    layout->addWidget(buttons);
    setWindowFlag(Qt::WindowCloseButtonHint, true);
    // Eighty columns of the fixed font, two thirds of the screen's height.
    const QFontMetrics fixed(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QSize size(fixed.horizontalAdvance(QString(82, QLatin1Char('M'))) + 40, 480);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // An available area of 1920x1080 gives a height of 720, and one of 600 pixels gives the
        // floor of 480 instead of 400. The width is capped at nine tenths, here 1728.
        size = QSize(std::min(size.width(), area.width() * 9 / 10), std::max(480, area.height() * 2 / 3));
    }
    resize(size);
    CenterOnDesktop(*this);

    try {
        const QString text = QString::fromStdString(LoadLicenceText(licenceFile));
        if (Qt::mightBeRichText(text)) {
            RedGPL->setHtml(text);
        } else {
            // The plain licence text is laid out in fixed columns.
            RedGPL->setLineWrapMode(QTextEdit::NoWrap);
            RedGPL->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
            RedGPL->setPlainText(text);
        }
        // Set last, so it is true only when the text is in place.
        FLoaded = true;
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

TFrmGPL::~TFrmGPL() = default;

void ShowLicenceWindow(QWidget* owner, const std::string& licenceFile)
{
    TFrmGPL window(owner, licenceFile);
    // The constructor has already shown the error.
    if (!window.Loaded())
        return;
    window.exec();
}
