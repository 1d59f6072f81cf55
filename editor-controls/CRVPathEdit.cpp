/*
 * Resolves the file name typed into an edit against folders obtained by message from a window, and
 * shows the outcome as text colour and in a sliding hint. Each relevant change of text or default
 * folder runs BuildPath, which asks for the folders and lets ResolveAgainst try one or two of
 * them. The attempt made last leaves its result in FFullPath, FDotted and FFound, which the hint
 * and the accessors read. Mouse movement opens the hint; leaving the edit, pressing its button or
 * clicking the hint closes it.
 */
#include "editor-controls/CRVPathEdit.h"

#include "support/DiskPath.h"
#include "support/Messages.h"
#include "support/Strings.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPropertyAnimation>

#include <climits>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// Shared by all path edits that have no FFolders of their own; not owned.
TMessageTarget* GFolderSource = nullptr;

constexpr int SlideMilliseconds = 200;

// The folder the main window names for `query`, in the backslash form of the
// paths inside vehicle files; empty when it names none.
std::string AskFolder(TMessageTarget* source, TFolderQuery query)
{
    // The main window writes at most PATH_MAX - 1 characters and a NUL.
    std::vector<char> buffer(PATH_MAX, '\0');
    // The answer comes back in two parts: the characters in the buffer and their count as the
    // result.
    const LRESULT length = SendMessage(source, PM_GETFOLDER, query, reinterpret_cast<LPARAM>(buffer.data()));
    if (length <= 0)
        return {};
    std::string folder = WindowsPath(std::string(buffer.data(), static_cast<size_t>(length)));
    if (folder.back() != '\\')
        folder.push_back('\\');
    return folder;
}

}  // namespace

// --- TPathHint -------------------------------------------------------------

TPathHint::TPathHint(QWidget* owner)
    : QLabel(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setMargin(2);
    setFont(owner->font());
}

void TPathHint::SlideOpen(const QPoint& topLeft)
{
    adjustSize();
    const QRect target(topLeft, sizeHint());
    // Starts at the final width and one pixel high, so only the height grows.
    setGeometry(QRect(topLeft, QSize(target.width(), 1)));
    show();
    // No start value is given, so the animation begins at the current geometry. It deletes itself
    // when it stops.
    auto* slide = new QPropertyAnimation(this, "geometry", this);
    slide->setDuration(SlideMilliseconds);
    slide->setEndValue(target);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void TPathHint::SlideClose()
{
    auto* slide = new QPropertyAnimation(this, "geometry", this);
    slide->setDuration(SlideMilliseconds);
    slide->setEndValue(QRect(geometry().topLeft(), QSize(width(), 1)));
    // Hiding has to wait for the end of the slide, or the closing would not be seen.
    connect(slide, &QPropertyAnimation::finished, this, &QWidget::hide);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void TPathHint::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // Closing through the edit also clears its FHintShown, without which ShowHint would refuse to
    // open the hint again.
    if (auto* edit = qobject_cast<TCRVPathEdit*>(parentWidget()))
        edit->HideHint();
    else
        hide();
}

// --- TCRVPathEdit ----------------------------------------------------------

TCRVPathEdit::TCRVPathEdit(QWidget* parent) : TXMaskedEdit(parent)
{
    SetButtonStyle(xbsText);
    SetButtonText(QStringLiteral(">>"));
    SetButtonWidth(33);
    // Without tracking, Qt reports moves only while a button is held, and the hint would not open
    // on hovering.
    setMouseTracking(true);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!Loading() && !text.isEmpty())
            BuildPath();
    });
}

TCRVPathEdit::~TCRVPathEdit() = default;

void TCRVPathEdit::SetFolderSource(TMessageTarget* source) { GFolderSource = source; }

TMessageTarget* TCRVPathEdit::FolderSource() { return GFolderSource; }

void TCRVPathEdit::SetDefaultFolder(TDefaultFolder folder)
{
    FDefaultFolder = folder;
    if (!Loading() && !text().isEmpty())
        BuildPath();
}

bool TCRVPathEdit::ResolveAgainst(const std::string& base)
{
    // Returns FFound so that the caller can go on to another base; the members are overwritten by
    // each attempt.
    const std::string name = text().toStdString();
    const std::string candidate = base + name;
    std::string_view rest;
    FDotted = IsRelativePath(name, &rest);
    std::string full = candidate;
    bool packed = true;
    // Only names that count as relative are packed. If packing fails, the rest of the name still
    // gives a path to show, but the file counts as not found.
    if (FDotted) {
        packed = PackPath(candidate, full);
        if (!packed)
            full.assign(rest);
    }
    // One walk through the folders serves both: resolving is what the check would repeat.
    FFullPath = ResolveDiskPath(full);
    // With an error code, a path that cannot be examined yields false instead of an exception.
    std::error_code error;
    FFound = packed && !full.empty() && std::filesystem::is_regular_file(FFullPath, error);
    return FFound;
}

void TCRVPathEdit::BuildPath()
{
    TMessageTarget* source = FFolders ? FFolders : GFolderSource;
    const std::string document = AskFolder(source, qfDocumentDir);
    const std::string global = AskFolder(source, qfGlobalDir);
    switch (FDefaultFolder) {
    case dfTrainSet:
        ResolveAgainst(document);
        break;
    case dfSound:
        if (!ResolveAgainst(document + "SOUND\\"))
            ResolveAgainst(global + "SOUND\\");
        break;
    case dfCabView:
    case dfGlobalSound:
        // The fallback here is the global folder itself, without a CABVIEW part.
        if (!ResolveAgainst(document + "CABVIEW\\"))
            ResolveAgainst(global);
        break;
    }
    // The normal colour comes from the application, because this edit's own palette may still hold
    // the red of an earlier name.
    QPalette colours = palette();
    colours.setColor(QPalette::Text, FFound ? QApplication::palette(this).color(QPalette::Text) : QColor(255, 0, 0));
    setPalette(colours);
    if (FHint)
        FHint->setText(QString::fromStdString(FFullPath));
}

std::string TCRVPathEdit::GetFullPath() const
{
    // The disk form uses forward slashes. /a/b.wav gives /a/ with its slash; a path without any
    // slash gives an empty string.
    const size_t slash = FFullPath.rfind('/');
    return slash == std::string::npos ? std::string() : FFullPath.substr(0, slash + 1);
}

void TCRVPathEdit::ShowHint()
{
    // Called on each mouse move, so an open hint must not start another slide.
    if (!FShowPathHint || !FDotted || FHintShown)
        return;
    if (!FHint)
        FHint = new TPathHint(this);
    FHint->setText(QString::fromStdString(FFullPath));
    FHint->SlideOpen(mapToGlobal(QPoint(0, height())));
    FHintShown = true;
}

void TCRVPathEdit::HideHint()
{
    if (!FHintShown)
        return;
    // The flag can only be set once FHint exists, so the pointer needs no check here.
    FHintShown = false;
    FHint->SlideClose();
}

void TCRVPathEdit::DoButtonClick()
{
    HideHint();
    TXMaskedEdit::DoButtonClick();
}

void TCRVPathEdit::mouseMoveEvent(QMouseEvent* event)
{
    TXMaskedEdit::mouseMoveEvent(event);
    ShowHint();
}

void TCRVPathEdit::leaveEvent(QEvent* event)
{
    TXMaskedEdit::leaveEvent(event);
    HideHint();
}
