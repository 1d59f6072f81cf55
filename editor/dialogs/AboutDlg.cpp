/*
 * Builds the About window from version information, a table of contacts and a licence file, and
 * hands clicked links to the desktop to open. The constructor does nearly all the work: program
 * group, contacts and buttons are laid out first, and the licence text is tried last, because only
 * its success enables the GPL button. TLinkLabel reacts to the mouse by itself and needs no wiring
 * from the dialog. ShowAboutDialog runs the window modally and displays a standard exception
 * instead of passing it on.
 */
#include "editor/dialogs/AboutDlg.h"

#include "editor/dialogs/DialogPlacement.h"
#include "support/Exception.h"
#include "support/ExceptionDisplay.h"
#include "support/FileVers.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// These are the indices that GetInfoProp takes, so they cannot be renumbered freely.
enum { viFileVersion = 2, viLegalCopyright = 4, viProductName = 6, viProductVersion = 7 };

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }

// The contact lines: caption, text, address (empty: plain text).
struct TContactRow {
    const char* Caption;
    const char* Text;
    const char* Address;
};

// The captions are only marked for translation here. The constructor translates them when it
// builds the rows, since a static table is filled before a translator can be installed.
const TContactRow ContactRows[] = {
    {QT_TRANSLATE_NOOP("TAboutDlg", "E-mail:"), "corvane@quorlin.example", "mailto:corvane@quorlin.example"},
    {QT_TRANSLATE_NOOP("TAboutDlg", "Telefon:"), "—", ""},
    {QT_TRANSLATE_NOOP("TAboutDlg", "Fax:"), "—", ""},
    {QT_TRANSLATE_NOOP("TAboutDlg", "Web:"), "quorlin.example/corvane", "https://quorlin.example/corvane"},
};

// The sky blue of the icon panel.
const QColor SkyBlue(0xA6, 0xCA, 0xF0);

}  // namespace

TLinkLabel::TLinkLabel(const QString& text, const QString& address, QWidget* parent) : QLabel(text, parent)
{
    // The tooltip is also where the address is stored: mouseReleaseEvent opens whatever it holds,
    // so changing the tooltip changes the link.
    setToolTip(address);
    setCursor(Qt::PointingHandCursor);
}

void TLinkLabel::SetHot(bool hot)
{
    // Skips the font and palette work when the state is unchanged.
    if (hot == FHot)
        return;
    FHot = hot;
    QFont labelFont = font();
    labelFont.setUnderline(hot);
    setFont(labelFont);
    QPalette colours = palette();
    // The normal colour comes from the parent, because the label's own palette still holds the
    // blue set on entry. The label therefore needs a parent widget.
    colours.setColor(QPalette::WindowText, hot ? QColor(Qt::blue) : parentWidget()->palette().color(QPalette::WindowText));
    setPalette(colours);
}

void TLinkLabel::enterEvent(QEnterEvent* event)
{
    SetHot(true);
    QLabel::enterEvent(event);
}

void TLinkLabel::leaveEvent(QEvent* event)
{
    SetHot(false);
    QLabel::leaveEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The link opens on release and only inside the label, so a user can back out by dragging off
    // it before letting go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(QUrl(toolTip()));
    QLabel::mouseReleaseEvent(event);
}

TAboutDlg::TAboutDlg(QWidget* owner, const std::string& licenceFile) : QDialog(owner), FLicenceFile(licenceFile)
{
    setObjectName(QStringLiteral("AboutDlg"));
    setWindowTitle(QCoreApplication::translate("TAboutDlg", "Info"));

    const TFileVersionInfo info;
    const std::string copyright = info.GetInfoProp(viLegalCopyright);
    const std::string rights = copyright.find("Copyright ") != std::string::npos ? copyright : "Copyright " + copyright;

    auto* programGroup = new QGroupBox(this);
    auto* iconPanel = new QFrame(programGroup);
    iconPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without this the panel would not paint the Window colour set below.
    iconPanel->setAutoFillBackground(true);
    QPalette panelColours = iconPanel->palette();
    panelColours.setColor(QPalette::Window, SkyBlue);
    iconPanel->setPalette(panelColours);
    ImgIcon = new QLabel(iconPanel);
    QIcon icon = QApplication::windowIcon();
    // An application without an icon of its own gets the style's computer icon, so the panel is
    // not left empty.
    if (icon.isNull())
        icon = style()->standardIcon(QStyle::SP_ComputerIcon);
    ImgIcon->setPixmap(icon.pixmap(48, 48));
    ImgIcon->setAlignment(Qt::AlignCenter);
    auto* panelLayout = new QVBoxLayout(iconPanel);
    panelLayout->addWidget(ImgIcon);
    iconPanel->setFixedSize(72, 72);

    // Format takes C strings for %s. The temporary strings live until the end of the whole
    // expression, so their pointers stay valid during the call.
    LblName = new QLabel(QString::fromStdString(Format("%s V%s", info.GetInfoProp(viProductName).c_str(),
                                                       info.GetInfoProp(viProductVersion).c_str())),
                         programGroup);
    QFont nameFont = LblName->font();
    nameFont.setBold(true);
    nameFont.setItalic(true);
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.6);
    LblName->setFont(nameFont);
    QPalette nameColours = LblName->palette();
    // Names the active colour group so that the title gets the same colour even if the window is
    // inactive while being built.
    nameColours.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::Highlight));
    LblName->setPalette(nameColours);
    LblRights = new QLabel(QString::fromStdString(rights), programGroup);
    LblBuild = new QLabel(QString::fromStdString(Format("Build %s", info.GetInfoProp(viFileVersion).c_str())), programGroup);
    auto* thanks = new QLabel(QCoreApplication::translate("TAboutDlg", "Poděkování autorům knihovny zlib, na které stojí textury ACE:"), programGroup);
    thanks->setWordWrap(true);
    LblThanks = new TLinkLabel(QStringLiteral("https://zlib.net"), QStringLiteral("https://zlib.net"), programGroup);
    LblLicence = new QLabel(QCoreApplication::translate("TAboutDlg", "Tento program je svobodný software, šířený podle GNU General Public License "
                                 "v naději, že bude užitečný, avšak BEZ JAKÉKOLIV ZÁRUKY."),
                            programGroup);
    LblLicence->setWordWrap(true);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(2);
    for (QWidget* line : {static_cast<QWidget*>(LblName), static_cast<QWidget*>(LblRights), static_cast<QWidget*>(LblBuild)})
        lines->addWidget(line);
    lines->addSpacing(4);
    lines->addWidget(thanks);
    lines->addWidget(LblThanks);
    lines->addSpacing(4);
    lines->addWidget(LblLicence);
    lines->addStretch();
    auto* programLayout = new QHBoxLayout(programGroup);
    programLayout->addWidget(iconPanel, 0, Qt::AlignTop);
    programLayout->addSpacing(8);
    programLayout->addLayout(lines, 1);

    auto* contactGroup = new QGroupBox(QCoreApplication::translate("TAboutDlg", "Kontakt"), this);
    auto* contactLayout = new QGridLayout(contactGroup);
    contactLayout->setVerticalSpacing(2);
    // Two contacts a row.
    int index = 0;
    for (const TContactRow& contact : ContactRows) {
        // Each contact takes two grid columns, caption and value. Index 3 gives row 3 / 2 = 1 and
        // column 2 * (3 % 2) = 2, with its value in column 3.
        const int row = index / 2, column = 2 * (index % 2);
        contactLayout->addWidget(new QLabel(tr(contact.Caption), contactGroup), row, column);
        // Tests the first character, so an empty address gives a plain label that does not react
        // to the mouse.
        QLabel* value = *contact.Address ? new TLinkLabel(Text(contact.Text), Text(contact.Address), contactGroup)
                                         : new QLabel(Text(contact.Text), contactGroup);
        contactLayout->addWidget(value, row, column + 1);
        ++index;
    }
    // Spare width goes to the value columns 1 and 3, and the captions stay as narrow as their
    // text.
    contactLayout->setColumnStretch(1, 1);
    contactLayout->setColumnStretch(3, 1);

    auto* buttons = new QDialogButtonBox(this);
    BtnGPL = buttons->addButton(QCoreApplication::translate("TAboutDlg", "Číst GPL"), QDialogButtonBox::ActionRole);
    // Stays disabled until the licence text has been loaded at the end of the constructor.
    BtnGPL->setEnabled(false);
    BtnClose = buttons->addButton(QDialogButtonBox::Close);
    BtnClose->setText(QCoreApplication::translate("TAboutDlg", "Zavřít"));
    BtnClose->setDefault(true);
    // The Close button has the reject role, so the box reports it through rejected. The GPL button
    // has the action role, which does not close the window, and is connected separately.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(BtnGPL, &QPushButton::clicked, this, [this] { BtnGPLClick(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(programGroup, 1);
    layout->addWidget(contactGroup);
    layout->addWidget(buttons);

    // The size is settled first so that centring works with the final one.
    FixedDialogSize(*this, QSize(521, 344));
    CenterOnDesktop(*this);

    // A trial load: the returned text is not kept, and only success matters here. A failure is
    // displayed while the window is still being built, and the constructor then finishes normally,
    // so the dialog still opens with the GPL button disabled.
    try {
        LoadLicenceText(FLicenceFile);
        BtnGPL->setEnabled(true);
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

TAboutDlg::~TAboutDlg() = default;

void TAboutDlg::BtnGPLClick()
{
    ShowLicenceWindow(this, FLicenceFile);
}

void ShowAboutDialog(QWidget* owner)
{
    // Covers both building and running the dialog. A licence file that cannot be loaded does not
    // end up here, as the constructor has already dealt with it.
    try {
        TAboutDlg dialog(owner);
        dialog.exec();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}
