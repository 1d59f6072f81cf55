// Choosing a file that a vehicle refers to (shape, sound, picture, cab view):
// the dialog's set-up, and taking the chosen file into the vehicle's folder by
// copying it there or by a relative path.
#pragma once

#include "corvaneeditor_export.h"

#include <QtGlobal>
#include <functional>
#include <optional>
#include <string>

struct TFileKind {
    const char* Extension;
    const char* Description;
};

inline constexpr int FileKindCount = 5;
enum : int { fkShape = 0, fkSound = 1, fkPicture = 2, fkCabView = 3 };
CORVANEEDITOR_EXPORT extern const TFileKind FileKinds[FileKindCount];
// The texts below are shown translated (context "TFrmEngView").
// The dialog titles by the number the edits' Tags carry in their high 16 bits.
CORVANEEDITOR_EXPORT extern const char* const FileDialogTitles[9];

inline constexpr const char* SCopyOrLink = QT_TRANSLATE_NOOP(
    "TFrmEngView", "Data mohou být buď zkopírována nebo vytvořen odkaz.\r\n\nVyberte \"Ano\", pro kopírování nebo \"Ne\", pro "
    "vytvoření odkazu.");
inline constexpr const char* SNoRelativePath =
    QT_TRANSLATE_NOOP("TFrmEngView", "Nemohu vytvořit relativní cestu. Soubory byly zkopírovány.");
inline constexpr const char* SCopyFailed = QT_TRANSLATE_NOOP("TFrmEngView", "Kopírování souboru(ů) se nezdařilo.");
inline constexpr const char* SOverwriteFile = QT_TRANSLATE_NOOP("TFrmEngView", "Soubor \"%1\" již existuje. Chcete jej přepsat?");

// What the open dialog is given; folders and files are disk paths.
struct TFileDialogSetup {
    std::string Filter;  // "Model (*.s)|*.s|celkem dat (*.*)|*.*"
    std::string DefaultExt;
    std::string Title;
    std::string InitialDir;
    std::string FileName;
};
// Runs the dialog; the chosen file, or empty when it was cancelled.
using TRunFileDialog = std::function<std::string(const TFileDialogSetup& setup)>;

struct TFileChoice {
    std::string DocumentFile;  // the vehicle file
    int Title = 0;
    int Kind = fkShape;
    std::string ResolvedPath;  // the edit's resolved path of its current text
    std::string GlobalFolder;  // the simulator's folder, empty when unknown
    int CopyMode = 0;          // cmCopyAuto, cmLink or cmAskCopy (sounds only)
};

// The folder of the last file chosen for each kind, shared by all windows.
CORVANEEDITOR_EXPORT std::string& RememberedFolder(int kind);

// The folder chosen files of the kind belong in: the vehicle's folder, its
// "sound" folder for sounds, its "cabview" folder for kinds above pictures.
CORVANEEDITOR_EXPORT std::string BaseFolderOf(const std::string& documentFile, int kind);

// Runs the whole choice; the text the edit receives (a name, or a relative
// path and name), or nothing when the choice ended without change. A failed
// copy raises Exception(SCopyFailed).
CORVANEEDITOR_EXPORT std::optional<std::string> ChooseFile(const TFileChoice& choice, const TRunFileDialog& dialog);
