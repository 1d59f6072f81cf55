/*
 * Turns a file picked in an open dialog into the text that a vehicle's edit will hold. ChooseFile
 * fills the dialog's set-up from the two tables, runs the dialog through a callback and then takes
 * one of three ways: the bare name for a file already in its proper folder, a relative path for a
 * linked sound, or a copy into the vehicle's folder. A cancelled choice gives no value, while a
 * failed copy throws. The last folder of each kind is kept in one static array that all callers
 * share.
 */
#include "editor/engview/FileChoice.h"

#include "support/DiskPath.h"
#include "support/Exception.h"
#include "support/MsgDlgs.h"
#include "support/Settings.h"
#include "support/Strings.h"
#include "support/Translate.h"

#include <QCoreApplication>

#include <array>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// Indexed by the fk constants, so the order must follow them. The last entry, index 4, has no
// constant; like cab views it lies above fkPicture, and BaseFolderOf therefore puts it into
// "cabview".
const TFileKind FileKinds[FileKindCount] = {
    {"s", QT_TRANSLATE_NOOP("TFrmEngView", "Model")},
    {"sms", QT_TRANSLATE_NOOP("TFrmEngView", "Zvuky")},
    {"ace", QT_TRANSLATE_NOOP("TFrmEngView", "Grafická data")},
    {"cvf", QT_TRANSLATE_NOOP("TFrmEngView", "CabView-data")},
    {"ace", ""},
};

// Chosen by the Title number, independently of the file kind: sounds alone have three titles, at
// 2, 3 and 6. ChooseFile tests the number against a literal 9, which has to grow with this table.
const char* const FileDialogTitles[9] = {
    QT_TRANSLATE_NOOP("TFrmEngView", "Model"),
    QT_TRANSLATE_NOOP("TFrmEngView", "Miniatura"),
    QT_TRANSLATE_NOOP("TFrmEngView", "Zvuky pro vagón"),
    QT_TRANSLATE_NOOP("TFrmEngView", "Zvuky pro lokomotivu"),
    QT_TRANSLATE_NOOP("TFrmEngView", "Animace nákladu"),
    QT_TRANSLATE_NOOP("TFrmEngView", "Interiér"),
    QT_TRANSLATE_NOOP("TFrmEngView", "Zvuky pro interiért"),
    QT_TRANSLATE_NOOP("TFrmEngView", "Kabina"),
    QT_TRANSLATE_NOOP("TFrmEngView", "ACE-volba dat"),
};

namespace {

// An empty folder stays empty, since a lone slash would turn "no folder" into the root of the
// disk.
std::string WithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder.push_back('/');
    return folder;
}

// Keeps the closing slash, so "a/b/c.s" gives "a/b/" and a name can be appended directly. A bare
// name gives an empty folder.
std::string FolderOf(const std::string& file)
{
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

// The other half of FolderOf: the two results joined give the input again.
std::string NameOf(const std::string& file)
{
    const size_t slash = file.rfind('/');
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

// Compares the paths as text after tidying them, without asking the disk. "a/./b/../c" and "a/c/"
// both become "a/c/" and match, but a symbolic link and its target count as different folders.
bool SameFolder(const std::string& a, const std::string& b)
{
    return SameText(WithSlash(fs::path(a).lexically_normal().string()), WithSlash(fs::path(b).lexically_normal().string()));
}

// Copies `name` from `from` into `to`; a file already there (in any case of
// its name) is replaced only when the user agrees.
void CopyOne(const std::string& from, const std::string& to, const std::string& name)
{
    // The overloads taking an error code report failure through it instead of throwing, so a
    // failed copy surfaces as the one translated exception below.
    std::error_code error;
    const fs::path source = ResolveDiskPath(from + name);
    const fs::path target = ResolveDiskPath(to + name);
    // A file chosen from the target itself under another path needs no copy. Refusing to overwrite
    // is no error either: the function returns quietly and the vehicle will refer to the file
    // already there.
    if (fs::exists(target, error)) {
        if (fs::equivalent(source, target, error) || !Question("%s", Filled(QCoreApplication::translate("TFrmEngView", SOverwriteFile), name).c_str()))
            return;
    }
    // Without overwrite_existing the copy would fail on a target the user has just agreed to
    // replace.
    if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, error) || error)
        throw Exception(QCoreApplication::translate("TFrmEngView", SCopyFailed).toStdString());
}

void CopyIntoBase(const std::string& chosenFolder, const std::string& name, const std::string& base, int kind)
{
    std::error_code error;
    // The result is not tested, because create_directories also returns false when the folder
    // already exists; only the error code tells a real failure.
    fs::create_directories(base, error);
    if (error || !fs::is_regular_file(ResolveDiskPath(chosenFolder + name), error))
        throw Exception(QCoreApplication::translate("TFrmEngView", SCopyFailed).toStdString());
    CopyOne(chosenFolder, base, name);
    if (kind == fkShape) {
        // "wagon.s" leads to "wagon.sd". The companion goes through CopyOne as well, so the user
        // may be asked a second time and can answer differently for it.
        const std::string companion = fs::path(name).replace_extension(".sd").string();
        // A shape without its companion file still works in the simulator.
        if (fs::is_regular_file(ResolveDiskPath(chosenFolder + companion), error))
            CopyOne(chosenFolder, base, NameOf(fs::path(ResolveDiskPath(chosenFolder + companion)).string()));
    }
}

}  // namespace

std::string& RememberedFolder(int kind)
{
    static std::array<std::string, FileKindCount> folders;
    // An index outside the table throws std::out_of_range; a negative kind becomes a huge unsigned
    // number and throws too. The reference lets ChooseFile write the folder in place.
    return folders.at(static_cast<size_t>(kind));
}

std::string BaseFolderOf(const std::string& documentFile, int kind)
{
    // For "trains/v1/v1.eng" a shape or picture gives "trains/v1/", a sound "trains/v1/sound/",
    // and kinds 3 and 4 "trains/v1/cabview/". Callers append file names directly, so the result
    // must end in a slash.
    std::string base = WithSlash(fs::path(documentFile).parent_path().string());
    if (kind == fkSound)
        base += "sound/";
    else if (kind > fkPicture)
        base += "cabview/";
    // An existing folder of another case is the vehicle's folder all the same.
    return WithSlash(ResolveDiskPath(base));
}

std::optional<std::string> ChooseFile(const TFileChoice& choice, const TRunFileDialog& dialog)
{
    // Kind is not range-checked here and must be 0 to 4, whereas a Title out of range merely
    // leaves the dialog without a title.
    const TFileKind& kind = FileKinds[choice.Kind];
    TFileDialogSetup setup;
    setup.Filter = Filled(QCoreApplication::translate("TFrmEngView", "%1 (*.%2)|*.%2|celkem dat (*.*)|*.*"),
                          QCoreApplication::translate("TFrmEngView", kind.Description), kind.Extension);
    setup.DefaultExt = kind.Extension;
    setup.Title = choice.Title >= 0 && choice.Title < 9
                      ? QCoreApplication::translate("TFrmEngView", FileDialogTitles[choice.Title]).toStdString()
                      : "";
    const std::string base = BaseFolderOf(choice.DocumentFile, choice.Kind);
    // A sound starts in the folder of the edit's present file, the other kinds where the last file
    // of that kind was chosen. Either may be empty, and then the vehicle's own folder is used.
    setup.InitialDir = choice.Kind == fkSound ? FolderOf(choice.ResolvedPath) : RememberedFolder(choice.Kind);
    if (setup.InitialDir.empty())
        setup.InitialDir = base;
    setup.FileName = NameOf(choice.ResolvedPath);

    const std::string chosen = dialog(setup);
    if (chosen.empty())
        return std::nullopt;
    const std::string chosenFolder = FolderOf(chosen);
    const std::string name = NameOf(chosen);
    // Recorded before any copying, so the folder is remembered even if the user cancels the next
    // question or the copy fails.
    RememberedFolder(choice.Kind) = chosenFolder;

    // A file in its proper folder is referred to by name alone and nothing is copied. For sounds
    // the simulator's common "sound" folder counts as proper too, if that folder is known.
    if (SameFolder(chosenFolder, base) ||
        (choice.Kind == fkSound && !choice.GlobalFolder.empty() &&
         SameFolder(chosenFolder, ResolveDiskPath(WithSlash(choice.GlobalFolder) + "sound/"))))
        return name;

    // Copying is the rule; only a sound can be linked, either by the fixed mode cmLink or by the
    // user's answer.
    bool link = false;
    if (choice.Kind == fkSound) {
        if (choice.CopyMode == cmLink) {
            link = true;
        } else if (choice.CopyMode == cmAskCopy) {
            const int answer = MessageResDlg(mtConfirmation, mbYes | mbNo | mbCancel, "%s",
                                             QCoreApplication::translate("TFrmEngView", SCopyOrLink).toStdString().c_str());
            // Yes copies and No links. Any other answer ends the choice and leaves the edit as it
            // was.
            if (answer != mrYes && answer != mrNo)
                return std::nullopt;
            link = answer == mrNo;
        }
    }
    if (link) {
        // An empty path means that no link can be made, and control then falls through to the copy
        // below.
        const std::string relative = CreateRelativePath(WindowsPath(chosenFolder), WindowsPath(base));
        if (!relative.empty())
            return relative + name;
        MessageResDlg(mtError, mbOK, "%s", QCoreApplication::translate("TFrmEngView", SNoRelativePath).toStdString().c_str());
    }
    CopyIntoBase(chosenFolder, name, base, choice.Kind);
    return name;
}
