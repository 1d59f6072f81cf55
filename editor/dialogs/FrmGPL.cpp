#include "editor/dialogs/FrmGPL.h"

#include "editor/dialogs/DialogPlacement.h"
#include "support/Exception.h"
#include "support/ExceptionDisplay.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

const char* const DefaultLicenceFile = "/usr/share/common-licenses/GPL";

std::string LoadLicenceText(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file)
        throw Exception(Format("Can't read the licence text \"%s\": %s", fileName.c_str(), std::strerror(errno)));
    std::ostringstream text;
    text << file.rdbuf();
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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RedGPL);
    resize(640, 480);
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
        FLoaded = true;
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

TFrmGPL::~TFrmGPL() = default;

void TFrmGPL::Maximize()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowState(Qt::WindowMaximized);
}

void ShowLicenceWindow(QWidget* owner, const std::string& licenceFile)
{
    TFrmGPL window(owner, licenceFile);
    if (!window.Loaded())
        return;
    window.Maximize();
    window.exec();
}
