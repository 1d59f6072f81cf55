// The options dialog: folder of new vehicles, what happens with referenced
// sound files, the preferred unit of each family and the user-interface
// language, read from and written back to the settings.
#pragma once

#include "corvaneeditor_export.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TMeasure;
class TSettings;

class CORVANEEDITOR_EXPORT TDlgOptions : public QDialog {
    Q_OBJECT
public:
    // A folder picked in the folder browser, empty when cancelled.
    using TFolderBrowser = std::function<std::string(QWidget* owner, const std::string& title, const std::string& start)>;

    // Fills the controls from `settings`; on a first run "Přijmout" is enabled at once.
    TDlgOptions(TSettings& settings, bool firstRun, QWidget* owner = nullptr);
    ~TDlgOptions() override;

    // True when the chosen folder mode can be used.
    bool PathChoiceValid() const;
    // Stores the folder of mode 1, the three modes and the seven preferred units.
    void StoreSettings();

    uint8_t PathMode() const { return FPathMode; }
    uint8_t CopyMode() const { return FCopyMode; }
    uint8_t SaveMode() const { return FSaveMode; }
    // Checks the mode's radio button; an unchanged mode does nothing.
    void SetPathMode(uint8_t mode);
    void SetCopyMode(uint8_t mode);
    void SetSaveMode(uint8_t mode);

    // Default: the toolkit's folder dialog.
    TFolderBrowser FolderBrowser;

    // Refuses to close while the folder choice is invalid.
    void done(int result) override;

    QTabWidget* PgcOptions;
    QWidget* TbsData;
    QWidget* TbsUnits;
    QWidget* TbsLanguage;
    QRadioButton* RbtnPathMSTS;
    QRadioButton* RbtnPathUser;
    QRadioButton* RbtnPathQuestion;
    QLineEdit* EdMSTSPath;
    QLineEdit* EdUserPath;
    QToolButton* BtnUserPath;
    QRadioButton* RbtnCopyAuto;
    QRadioButton* RbtnCopyLink;
    QRadioButton* RbtnCopyQuestion;
    QRadioButton* RbtnSaveKeep;
    QRadioButton* RbtnSaveRewrite;
    TMeasure* MDistance;
    TMeasure* MPressure;
    TMeasure* MVelocity;
    TMeasure* MVolume;
    TMeasure* MForce;
    TMeasure* MPower;
    TMeasure* MWeight;
    QPushButton* BtnDefaultUnits;
    QComboBox* CbxLanguages;
    QPushButton* BtnActivateLang;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;

    // The unit labels in the order of the preferred units.
    std::array<TMeasure*, 7> UnitLabels() const;

    void EdUserPathButtonClick();
    void BtnDefaultUnitsClick();
    void BtnActivateLangClick();

private:
    QWidget* CreateDataPage();
    QWidget* CreateUnitsPage();
    QWidget* CreateLanguagePage();
    void FillControls();
    void PathRadioClick(uint8_t mode);
    void ShowPreferUnits();
    // Enables "Přijmout" exactly when the choice is valid (not while initialising).
    void CheckValidity();

    TSettings& FSettings;
    bool FFirstRun;
    bool FInitialising = true;
    uint8_t FPathMode = 0;
    uint8_t FCopyMode = 0;
    uint8_t FSaveMode = 0;
};

// Shows the dialog modally, filled from `settings`; on OK writes the settings,
// and a cancelled first run writes the choices the dialog started with. True
// only for OK. `show` runs the
// dialog and returns its result (default: exec()).
CORVANEEDITOR_EXPORT bool ExecuteOptionsDialog(TSettings& settings, QWidget* owner, bool firstRun = false,
                                               const std::function<int(TDlgOptions&)>& show = {});
