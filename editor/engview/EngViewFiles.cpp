// The vehicle window's file references: the path edits' folders, Tags and
// file-choice buttons, the open dialogs and the thumbnail picture.
#include "editor/engview/FrmEngView.h"

#include "components/ACEImage.h"
#include "documents/EngDocument.h"
#include "editor-controls/CRVPathEdit.h"
#include "editor/app/Application.h"
#include "editor/engview/FileChoice.h"
#include "support/DiskPath.h"
#include "support/ExceptionDisplay.h"
#include "support/Messages.h"
#include "support/Settings.h"

#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <climits>
#include <cstring>
#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One path edit with its dialog title, file kind and default folder. BuildFileReferences packs
// Title and Kind into the edit's Tag, and SelectFileButtonClick unpacks them.
struct TFileEdit {
    const char* Name;
    int Title;  // FileDialogTitles
    int Kind;   // FileKinds
    TDefaultFolder Folder;
};

// clang-format off
const TFileEdit FileEdits[] = {
    {"EdWagonShape",         0, fkShape,   dfTrainSet},
    {"EdWagonSound",         2, fkSound,   dfSound},
    {"EdEngineSound",        3, fkSound,   dfSound},
    {"EdCabView",            7, fkCabView, dfCabView},
    {"EdThumbnail",          1, fkPicture, dfTrainSet},
    {"EdFreightAnim",        4, fkShape,   dfTrainSet},
    {"EdPassengerCabinFile", 5, fkShape,   dfTrainSet},
    {"EdInsideSound",        6, fkSound,   dfSound},
};
// clang-format on

TFrmEngView::TFileDialogHook GFileDialogHook;

// "Model (*.s)|*.s|celkem dat (*.*)|*.*" as the dialog's name filters: every
// description already names its patterns.
QStringList NameFilters(const std::string& filter)
{
    QStringList filters;
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    // Descriptions and patterns alternate, so only the even parts are kept. The example gives
    // "Model (*.s)" and "celkem dat (*.*)".
    for (qsizetype i = 0; i < parts.size(); i += 2)
        filters << parts.at(i);
    return filters;
}

// Prepares the dialog and returns the chosen path, or an empty string when the user cancels. The
// dialog is reused, so every setting is written again before each run.
std::string RunDialog(QFileDialog& dialog, const TFileDialogSetup& setup)
{
    dialog.setNameFilters(NameFilters(setup.Filter));
    dialog.setDefaultSuffix(QString::fromStdString(setup.DefaultExt));
    dialog.setWindowTitle(QString::fromStdString(setup.Title));
    dialog.setDirectory(QString::fromStdString(setup.InitialDir));
    dialog.selectFile(QString::fromStdString(setup.FileName));
    // The hook replaces only the modal run: it gets the fully prepared dialog, and its answer is
    // returned as it is.
    if (GFileDialogHook)
        return GFileDialogHook(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first().toStdString();
}

// The window's file dialog for pictures or for any other file, made when it
// is first needed (making one costs more than most of the window) and kept
// for the next choice.
QFileDialog* FileDialog(QWidget* owner, bool picture)
{
    const QString name = picture ? QStringLiteral("OpenACEDialog1") : QStringLiteral("OpenDialog1");
    // The object name is the key to the kept dialog. The two kinds have different names, so each
    // window holds at most one of each.
    if (auto* dialog = owner->findChild<QFileDialog*>(name, Qt::FindDirectChildrenOnly))
        return dialog;
    QFileDialog* dialog = picture ? new TOpenACEDialog(owner) : new QFileDialog(owner);
    dialog->setObjectName(name);
    dialog->setFileMode(QFileDialog::ExistingFile);
    if (picture) {
        dialog->setOption(QFileDialog::ReadOnly, false);
        dialog->setSizeGripEnabled(true);
    }
    return dialog;
}

std::string GlobalFolder()
{
    // The request carries no buffer size, so whoever answers must stay within PATH_MAX characters.
    // The text is cut to the returned length; zero or less means no folder.
    std::vector<char> buffer(PATH_MAX, '\0');
    const LRESULT length =
        SendMessage(TCRVPathEdit::FolderSource(), PM_GETFOLDER, qfGlobalDir, reinterpret_cast<LPARAM>(buffer.data()));
    return length > 0 ? std::string(buffer.data(), static_cast<size_t>(length)) : std::string();
}

}  // namespace

// The hook is shared by all vehicle windows and stays until it is replaced; an empty one brings
// the real dialog back.
void TFrmEngView::SetFileDialogHook(TFileDialogHook hook) { GFileDialogHook = std::move(hook); }

// Handles the edits of one page. Controls that are not built yet, or belong to another page, are
// skipped.
void TFrmEngView::BuildFileReferences(int page)
{
    for (const TFileEdit& entry : FileEdits) {
        auto* edit = qobject_cast<TCRVPathEdit*>(BuiltControl(entry.Name));
        if (!edit || PageOf(edit) != page)
            continue;
        // The title goes above bit 16 and the kind into the low bits: title 7 contributes 7 *
        // 65536 = 458752. The reader masks the kind with 0x7F, so it must stay below 128.
        edit->setProperty("Tag", (entry.Title << 16) | entry.Kind);
        edit->SetDefaultFolder(entry.Folder);
        edit->SetFolders(this);
        edit->OnButtonClick = [this](QObject* sender) { SelectFileButtonClick(sender); };
    }

    // The thumbnail: its size above the picture, on a panel in the button-shadow colour.
    if (page != piOverview)
        return;
    auto* thumbnail = qobject_cast<TCRVPathEdit*>(BuiltControl("EdThumbnail"));
    auto* grid = thumbnail ? qobject_cast<QGridLayout*>(thumbnail->parentWidget()->layout()) : nullptr;
    if (!grid)
        return;
    auto* label = new QLabel(thumbnail->parentWidget());
    label->setObjectName(QStringLiteral("LblThumbnail"));
    label->setAlignment(Qt::AlignCenter);
    auto* panel = new QFrame(thumbnail->parentWidget());
    // Without this the panel would not paint the background role set next.
    panel->setAutoFillBackground(true);
    panel->setBackgroundRole(QPalette::Dark);
    panel->setMinimumHeight(96);
    auto* image = new TACEImage(panel);
    image->setObjectName(QStringLiteral("ImgThumbnail"));
    image->SetProportional(true);
    image->SetCenter(true);
    (new QVBoxLayout(panel))->addWidget(image);
    // Taken before anything is added, so the label and the panel get two new rows below the
    // existing ones; a span of -1 reaches the right edge.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0, 1, -1);
    grid->addWidget(panel, row + 1, 0, 1, -1);
}

// Answers a folder request and returns the length written, or 0 for no answer. The document folder
// comes from this window; other requests go to the folder source, unless that is this window,
// which would be asking itself.
LRESULT TFrmEngView::AnswerFolder(WPARAM which, LPARAM buffer)
{
    if (which != qfDocumentDir)
        return TCRVPathEdit::FolderSource() == this ? 0
                                                     : SendMessage(TCRVPathEdit::FolderSource(), PM_GETFOLDER, which, buffer);
    std::string folder = fs::path(FEngDocument->GetFileName()).parent_path().string();
    if (folder.empty() || !buffer)
        return 0;
    folder.push_back('/');
    // Leaves room for the terminator in a buffer of PATH_MAX. For /trains/a/b.eng the text is
    // "/trains/a/" and the length 10.
    const size_t length = std::min(folder.size(), static_cast<size_t>(PATH_MAX - 1));
    std::memcpy(reinterpret_cast<char*>(buffer), folder.data(), length);
    reinterpret_cast<char*>(buffer)[length] = '\0';
    return static_cast<LRESULT>(length);
}

void TFrmEngView::SelectFileButtonClick(QObject* sender)
{
    auto* edit = qobject_cast<TCRVPathEdit*>(sender);
    if (!edit)
        return;
    try {
        const int tag = edit->property("Tag").toInt();
        TFileChoice choice;
        choice.DocumentFile = FEngDocument->GetFileName();
        choice.Title = tag >> 16;
        choice.Kind = tag & 0x7F;
        // The mask rules out negative numbers, so the upper bound is the only check needed.
        if (choice.Kind >= FileKindCount)
            return;
        choice.ResolvedPath = edit->FullPath();
        choice.GlobalFolder = GlobalFolder();
        choice.CopyMode = ::Settings() ? ::Settings()->CopyMode() : cmCopyAuto;
        QFileDialog* dialog = FileDialog(this, choice.Kind == fkPicture);
        // The lambda lets ChooseFile open the dialog with the setup it has worked out. Without a
        // result the edit keeps its text.
        const auto text = ChooseFile(choice, [dialog](const TFileDialogSetup& setup) { return RunDialog(*dialog, setup); });
        if (text)
            edit->setText(QString::fromStdString(*text));
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

// Loads the picture from a path relative to the document's root and writes its size above it, such
// as 128x64. Nothing happens until BuildFileReferences has made the image and label.
void TFrmEngView::ShowThumbnail(const std::string& name)
{
    auto* image = findChild<TACEImage*>(QStringLiteral("ImgThumbnail"));
    auto* label = findChild<QLabel*>(QStringLiteral("LblThumbnail"));
    if (!image || !label || name.empty())
        return;
    try {
        image->LoadFromFile(ResolveDiskPath(FEngDocument->GetRoot() + name));
        label->setText(QString::asprintf("%dx%d", image->Picture().Width(), image->Picture().Height()));
    } catch (const std::exception&) {
        image->Clear();
    }
}
