// The editor window of one vehicle document: 31 pages of controls bound to
// the wagon and engine trees by packed id, the control list that finds a
// control by sim id, filling all controls from the document, the one change
// path from every control into the trees, the overview page and the docked
// list of the document's warnings. A page's controls are made, bound and
// filled the first time the page is shown or reached; until then the
// document alone holds its values.
#pragma once

#include "corvaneeditor_export.h"
#include "editor/engview/ControlList.h"
#include "editor/engview/EngViewPages.h"
#include "editor/engview/PageBuilder.h"
#include "editor/app/View.h"

#include <QColor>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QFileDialog;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;
class TCRVMemo;
class TCRVRadioGroup;
class TDockListBox;
class TEditHistory;
class TEngDocument;
class TEngine;
class TFrmEngView;
class TSimObjBase;
class TSimValue;
class TSettings;
class TStrings;
class TWagon;
class TXMaskedEdit;

// The navigation bar's side of the editor windows; absent until one is set.
class CORVANEEDITOR_EXPORT TEngViewNavigation {
public:
    virtual ~TEngViewNavigation();
    // Selects the page in the tree; the bar then shows it through SelectPage.
    virtual void SelectPage(TFrmEngView& view, int page) = 0;
    // Rebuilding the tree is deferred between these two calls.
    virtual void BeginUpdate(TFrmEngView& view) = 0;
    virtual void EndUpdate(TFrmEngView& view) = 0;
    // The visible-pages mask changed.
    virtual void PagesChanged(TFrmEngView& view) = 0;
};

class CORVANEEDITOR_EXPORT TFrmEngView : public TView {
    Q_OBJECT
public:
    // `owner` is the main window (none in tests).
    TFrmEngView(TEngDocument& document, QWidget* owner = nullptr);
    ~TFrmEngView() override;

    // The template's view class.
    static TFrmEngView* Create(TDocument& document, QWidget* owner = nullptr);
    // The process-wide navigation bar (not owned); nullptr: none.
    static void SetNavigation(TEngViewNavigation* navigation);
    static TEngViewNavigation* Navigation();
    // Where "copyright.txt" is looked for; the program's folder unless set.
    static void SetCopyrightFolder(const std::string& folder);
    static std::string CopyrightFileName();
    // Shows the text view for a warning's line; set by the text view.
    using TShowTextViewHook = std::function<void(TFrmEngView& view, int line)>;
    static void SetShowTextViewHook(TShowTextViewHook hook);
    // Runs the file dialogs of the path edits instead of showing them (tests);
    // returns the chosen file or empty for a cancelled dialog.
    using TFileDialogHook = std::function<std::string(QFileDialog& dialog)>;
    static void SetFileDialogHook(TFileDialogHook hook);

    // Whose preferred units the windows show (the program's settings unless
    // set; nullptr restores that).
    static void SetPreferenceSource(const TSettings* settings);
    static const TSettings* PreferenceSource();
    // Edits that are empty or show a number in its parameter's default unit
    // switch to the preferred unit of their family.
    void ApplyPreferredUnits();

    TEngDocument* EngDocument() const { return FEngDocument; }
    TWagon* Wagon() const;
    TEngine* Engine() const;

    LRESULT HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam) override;
    void SetViewCaption(const std::string& caption) override;

    // The window's undo history, fed by SetModified.
    TEditHistory* History() const { return FHistory; }
    QUndoStack* UndoStack() const override;
    // Empties the bound controls whose parameter is not assigned (filling
    // only writes assigned ones), so that an undone entry disappears.
    void ClearUnassignedControls();
    // The caption of a table control (or of its spinner), or empty.
    QString ControlCaption(const QWidget* control) const;
    // The file's extension follows the vehicle type, as choosing the type makes it.
    void FileNameFollowsType();

    // Bit 1: fill all controls from the document; bit 2: refill the warnings
    // list; UpdatePreferredUnits: the preferred units changed.
    void UpdateControls(int flags);
    // Marks the document modified unless the window is updating.
    void SetModified();
    // Selects the page of the control bound to the sim id and focuses the control.
    void ShowParameter(TPackedID id);

    TPageMask PageMask() const { return FPageMask; }
    void SetPageVisibility(TPageMask setBits, TPageMask clearBits);
    void UpdatePagesForType();
    // The page's container; builds the page.
    QWidget* Page(int index) const;
    // Whether the page's controls exist yet; EnsurePageBuilt makes and fills them.
    bool PageBuilt(int index) const { return FBuilt.at(index); }
    void EnsurePageBuilt(int index);
    // The widget that a page's controls are built into; builds the page.
    QWidget* PageContent(int index) const;
    // The page a widget lies on, or -1.
    int PageOf(const QWidget* widget) const;
    // Shows the page and its title in the page label.
    void SelectPage(int index);
    int CurrentPage() const;
    // The page label's text (the navigation bar writes the joined title path).
    void SetPageLabel(const QString& text);
    QString PageLabel() const;

    const TControlList& ControlList() const { return FControlList; }
    // A control of the page tables by name, or none; pages not built yet are
    // built until one has it.
    QWidget* Control(std::string_view name) const;
    template <class T>
    T* ControlAs(std::string_view name) const
    {
        return qobject_cast<T*>(Control(name));
    }
    // Enables a table control together with its caption, unit label and spinner;
    // a name no page has built yet is passed over.
    void EnableControl(std::string_view name, bool enabled);
    TDockListBox* WarningsList() const { return FWarnings; }
    // Adds the document's Open Rails notes to the warnings list; shown only
    // when the document has notes.
    QCheckBox* ShowNotesBox() const { return FShowNotes; }
    bool WarningsVisible() const override;

    // The updating counter: while above 0 edits do not mark the document modified.
    int Updating() const { return FUpdating; }
    class TUpdateGuard {
    public:
        explicit TUpdateGuard(TFrmEngView& view) : FView(view) { ++FView.FUpdating; }
        ~TUpdateGuard() { --FView.FUpdating; }
        TUpdateGuard(const TUpdateGuard&) = delete;
        TUpdateGuard& operator=(const TUpdateGuard&) = delete;

    private:
        TFrmEngView& FView;
    };
    bool DocumentLoading() const;

    // The generic change handlers: every edit of a bound control goes through them.
    void EngineDoubleValChanged(QObject* sender);
    void EngineIntValChanged(QObject* sender);
    void EngineBoolValChanged(QObject* sender);
    void EngineEnumValChanged(QObject* sender);
    void EngineStringValChanged(QObject* sender);
    void WagonDoubleValChanged(QObject* sender);
    void WagonBoolValChanged(QObject* sender);
    void WagonEnumValChanged(QObject* sender);
    void WagonStringValChanged(QObject* sender);

    // The direct setters of controls without ID and of per-item controls; they
    // do nothing while loading or updating, and mark the document modified
    // when the value changed. A unit other than 0 becomes the value's unit.
    void SetFlagValue(TSimValue* value, bool flag, bool assigned);
    void SetIntValue(TSimValue* value, int number, bool assigned, TConvType unit);
    void SetIntValueNoUnit(TSimValue* value, int number, bool assigned);
    void SetDoubleValue(TSimValue* value, double number, bool assigned, TConvType unit);
    void SetIndexedDoubleValue(TSimValue* value, int index, double number, bool assigned, TConvType unit);
    void SetStringValue(TSimValue* value, const std::string& text);
    // A text value: assigned when there is at least one line.
    void SetTextValue(TSimValue* value, const TStrings& lines);

    // Page code: a handler that page tables can name, a step of UpdateControls
    // after the common filling (in registration order), and a rule applied
    // whenever the wagon or engine type changes. Steps and rules belong to the
    // page being built; AddFillStepFor names another page whose controls the
    // step fills, and it runs once that page exists (page -1: at every
    // filling of the whole window, whichever pages exist).
    void RegisterHandler(std::string name, TControlHandler handler);
    TControlHandler Handler(std::string_view name) const;
    void AddFillStep(std::function<void()> step);
    void AddFillStepFor(int page, std::function<void()> step);
    void AddTypeRule(std::function<void()> rule);
    // Builds table rows into a page and merges their controls into the window's.
    void BuildPage(int page, std::span<const TPageRow> rows);

    // The overview page.
    void RgrpWagonTypeClick(QObject* sender);
    void RgrpEngineTypeClick(QObject* sender);
    void EdIDChange(QObject* sender);
    void EdWagonNameChange(QObject* sender);
    void EdThumbnailChange(QObject* sender);
    void SelectFileButtonClick(QObject* sender);
    void MemoCopyrightChange(QObject* sender);
    void BtnCopyrightSaveClick(QObject* sender);
    void BtnCopyrightStandardClick(QObject* sender);
    void BtnCopyrightCancelClick(QObject* sender);
    // Whether the copyright memo's text can be stored in the file: its
    // parentheses must pair up. "Uložit" refuses other texts and flashes the
    // warning that says so.
    static bool CopyrightTextStorable(const QString& text);
    bool CopyrightWarningFlashing() const;
    QColor CopyrightWarningColor() const;
    QColor CopyrightMemoColor() const;

    // The running gear page.
    void EdNumWheelsChange(QObject* sender);
    void EdAdheasionDividerChange(QObject* sender);

    // The steam pages.
    void EdNumberOfDamperStepsChange(QObject* sender);
    void EdNumCylindersChange(QObject* sender);
    void EdCylinderStrokeChange(QObject* sender);
    void EdCylinderDiameterChange(QObject* sender);
    void EdCylinderVolumeButtonClick(QObject* sender);
    void CbxAutoCalcCylinderVolumeClick(QObject* sender);
    // The cylinder volume from count, stroke and diameter, in the volume edit's unit.
    double ComputedCylinderVolume() const;
    void RgrpInjectorTypesClick(QObject* sender);
    void RgrpRegulatorValveTypeClick(QObject* sender);
    void BtnAddSteamEffectClick(QObject* sender);
    void BtnDelSteamEffectClick(QObject* sender);
    // The diesel pages.
    void BtnAddDieselEffectClick(QObject* sender);
    void BtnDelDieselEffectClick(QObject* sender);
    void EdGearBoxNumberOfGearsChange(QObject* sender);
    void EdGearBoxDirectDriveGearChange(QObject* sender);
    void RgrpGearBoxEngineBrakingClick(QObject* sender);
    void RgrpGearBoxOperationClick(QObject* sender);
    // The engine brake pages.
    void EdFullServicePressureDropButtonClick(QObject* sender);
    void EdDynamicBrakesNumberOfControllerNotchesButtonClick(QObject* sender);

    // The angle window of a passenger-view angle edit (the sender).
    void ViewRangeDirButtonClick(QObject* sender);

    // Shows the text view at the line of the warning in that row.
    void WarningsDblClick(int row);

protected:
    // A size the user gives the window is the size of the next one.
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreatePages();
    void CreatePageContainer(int index);
    // Makes the page's controls and fills them from the document, as opening did.
    void BuildPageNow(int page);
    QWidget* BuiltControl(std::string_view name) const;
    // The window size at which every page fits, building the pages for it
    // when no earlier window measured it.
    QSize OpeningSize();
    // What the pages' measurement depends on besides the style, font and screen.
    QString FittingSizeKey() const;
    // A page built after opening that needs more room than the fitting size
    // gave grows the window, unless the user chose its size.
    void GrowToFit(int page);
    void CreateWarningsList();
    void BuildOverviewPage();
    void BuildOpenRailsPage();
    void BuildDrivesPage();
    void BuildBrakeSettingsPage();
    void BuildPhysicalsPage();
    void BuildCoupling1Page();
    // The second coupling's page follows the wagon whether or not the first
    // coupling's page exists.
    void FollowSecondCoupling();
    void BuildCoupling2Page();
    void BuildBuffersPage();
    void BuildFreightPage();
    void BuildInsidePage();
    void BuildBrakeSysPage();
    // The brake system's pages, the twin-pipe warning and the brake settings'
    // groups follow the document whether or not the brake system page exists.
    void FollowBrakeSystem();
    void AddTwinPipeWarning();
    void BuildBrakeSettings1Page();
    void BuildSteamEnginePage();
    void BuildHeaterPage();
    void BuildCylinderPage();
    void BuildInjectorsPage();
    void BuildRegulatorPage();
    void BuildSteamEffectsPage();
    void BuildSteamVarsPage();
    void BuildDieselEnginePage();
    void BuildDieselEffectsPage();
    void BuildDieselGearboxPage();
    // The path edits' folders and buttons, the open dialogs and the thumbnail.
    void BuildFileReferences(int page);
    LRESULT AnswerFolder(WPARAM which, LPARAM buffer);
    void ShowThumbnail(const std::string& name);
    // Steam and diesel page helpers: filling, enabling and the grids' edits.
    void RecalcCylinderVolume();
    void ApplyInjectorType(int injector);
    void ApplyRegulatorValveType();
    void ApplyGearBoxRules();
    void FillGears();
    void GearCellEdited(int col, int row, const std::string& text);
    void BuildEngBrakeVacuumPage();
    void BuildEngBrakeAirPage();
    void BuildEngBrakeTrainPage();
    void BuildEngBrakeEnginePage();
    void BuildEngBrakeDynamicPage();
    void BuildEnginePage();
    void BuildEngineDescrPage();
    void BuildLightsPage();
    void BuildEngineControllersPage();
    void BuildMonitorsPage();
    // A number edit without ID writing its parameter, with the edit's unit or without.
    void DirectDoubleEdit(QObject* sender, TSimValue* value, bool withUnit);
    void MemoTextChange(QObject* sender, TSimValue* value);
    void CollectControls(QWidget* parent);
    // Fills the controls of the built pages, or of one page only.
    void FillControls(int page = -1);
    // Identity, name and author lines of the overview page.
    void FillOverview();
    void FillControl(QWidget* control, TPackedID id, TSimValue* value);
    void InsertNavigationTargets(int page = -1);
    void FillWarnings();
    void WarningsVisibleChanging(bool visible);
    void RegisterGenericHandlers();

    // Window side of the vehicle and engine type: enabled controls and pages.
    void ApplyTypeRules();
    // The enabled state that the types give the built controls, without the pages' own rules.
    void ApplyCommonTypeRules();
    void ApplyPreferredUnits(int page);
    void ChangeFileExtension(const char* extension);
    bool LoadCopyright();
    void ShowCopyrightLines(const TStrings& lines);
    void FillCopyright();
    void SetMemoColor(const QColor& color);
    void FlashCopyrightWarning();
    void StopCopyrightFlash();

    bool DirectWriteAllowed() const;
    void ChangeDirect(TSimValue* value, const void* newValue, bool assigned, int index, TConvType unit);
    void ChangeEngine(QObject* sender, const void* newValue, bool assigned, TConvType unit);
    void ChangeWagon(QObject* sender, const void* newValue, bool assigned, TConvType unit);
    void ChangeSection(TSimObjBase* section, QObject* sender, const void* newValue, bool assigned, TConvType unit);
    // A number edit: a double, or an integer for whole-number parameters.
    void ChangeNumber(TSimObjBase* section, QObject* sender);
    // A check box: a bool for flags, 0/1 for the integer parameters some check boxes stand for.
    void ChangeCheck(TSimObjBase* section, QObject* sender);

    TEngDocument* FEngDocument;
    TEditHistory* FHistory = nullptr;
    TControlList FControlList;
    // Set once the window has its opening size; later sizes are the user's.
    bool FSizeChosen = false;
    // The window has the fitting size (not one the user gave), and the size it grew to.
    bool FFittedSize = false;
    QSize FGrownSize;
    TPageMask FPageMask = InitialPageMask;
    int FUpdating = 1;
    bool FBrakeWarning = false;
    std::array<QWidget*, PageCount> FPages{};
    QStackedWidget* FPageArea = nullptr;
    QLabel* FPageLabel = nullptr;
    TDockListBox* FWarnings = nullptr;
    QCheckBox* FShowNotes = nullptr;
    std::map<std::string, TBuiltControl, std::less<>> FControls;
    std::map<std::string, TControlHandler, std::less<>> FHandlers;
    struct TPageStep {
        int Page;
        std::function<void()> Step;
    };
    std::vector<TPageStep> FFillSteps;
    std::vector<TPageStep> FTypeRules;
    std::array<bool, PageCount> FBuilt{};
    // The page whose build is running, or -1.
    int FBuildingPage = -1;
    // Set by the first filling from the document; pages built later fill themselves.
    bool FFilled = false;
    // While above 0 a page is being built and filled: controls report no edits.
    int FPageBuilding = 0;

    // The overview page's own controls.
    TCRVRadioGroup* FWagonType = nullptr;
    TCRVRadioGroup* FEngineType = nullptr;
    TXMaskedEdit* FEdID = nullptr;
    TXMaskedEdit* FEdWagonName = nullptr;
    TCRVMemo* FMemoCopyright = nullptr;
    QLabel* FCopyrightWarning = nullptr;
    QPushButton* FBtnCopyrightSave = nullptr;
    QPushButton* FBtnCopyrightStandard = nullptr;
    QPushButton* FBtnCopyrightCancel = nullptr;
    QTimer* FFlashTimer = nullptr;
    QTimer* FFlashStopTimer = nullptr;
    bool FFlashRed = false;
};
