/*
 * Asks the user for file and folder names through Qt's dialogs and hands them back as plain
 * strings, with an empty string for a cancelled dialog. The main window holds the object behind
 * the TMainDialogs interface and passes in the start folder, the suggested name and the filter;
 * only the folder last used for opening is remembered here.
 */
#include "editor/app/MainDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPointer>
#include <QStringList>

const char* const OpenDialogFilter = QT_TRANSLATE_NOOP(
    "TFrmMain", "Konfigurační soubory (*.eng *.wag);;Soubory vozů (*.wag);;Soubory lokomotiv (*.eng);;Všechny soubory (*)");
// The order matters: SaveFileName picks a filter by its place, 1 for *.wag and 2 for *.eng, and
// TFrmMain::SaveDocumentAs passes these numbers.
const char* const SaveDialogFilter =
    QT_TRANSLATE_NOOP("TFrmMain", "Soubor vozu (*.wag);;Soubor lokomotivy (*.eng);;Všechny soubory (*)");

TMainDialogs::~TMainDialogs() = default;

namespace {

class TFileDialogs : public TMainDialogs {
public:
    explicit TFileDialogs(QWidget* parent) : FParent(parent) {}

    std::string OpenFileName(const std::string& folder) override
    {
        QFileDialog dialog(FParent, QCoreApplication::translate("TFrmMain", "Konfiguration öffnen"), QString::fromStdString(folder.empty() ? FLastOpenFolder : folder),
                           QCoreApplication::translate("TFrmMain", OpenDialogFilter));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(QStringLiteral("dat"));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        // A cancelled dialog returns above, so it leaves the remembered folder as it was.
        FLastOpenFolder = dialog.directory().absolutePath().toStdString();
        return dialog.selectedFiles().constFirst().toStdString();
    }

    std::string SaveFileName(const std::string& folder, const std::string& fileName, const std::string& defaultExt,
                             int filterIndex) override
    {
        QFileDialog dialog(FParent, QCoreApplication::translate("TFrmMain", "Datei speichern unter"), QString::fromStdString(folder),
                           QCoreApplication::translate("TFrmMain", SaveDialogFilter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QString::fromStdString(defaultExt));
        const QStringList filters = dialog.nameFilters();
        // The caller counts from 1, the list from 0: 2 selects filters[1], the *.eng entry. A
        // number out of range leaves the dialog's own choice.
        if (filterIndex >= 1 && filterIndex <= filters.size())
            dialog.selectNameFilter(filters[filterIndex - 1]);
        dialog.selectFile(QString::fromStdString(fileName));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst().toStdString();
    }

    std::string BrowseFolder(const std::string& prompt) override
    {
        return QFileDialog::getExistingDirectory(FParent, QString::fromStdString(prompt)).toStdString();
    }

private:
    // Turns null when the parent widget goes, so no dialog is opened on a dangling pointer.
    QPointer<QWidget> FParent;
    std::string FLastOpenFolder;
};

}  // namespace

std::unique_ptr<TMainDialogs> CreateFileDialogs(QWidget* parent)
{
    return std::make_unique<TFileDialogs>(parent);
}
