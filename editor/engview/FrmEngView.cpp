#include "editor/engview/FrmEngView.h"

#include "components/DockListBox.h"
#include "components/MeasuredEdit.h"
#include "components/XMaskedEdit.h"
#include "documents/EngDocument.h"
#include "documents/PlugInManager.h"
#include "editor-controls/CRVControls.h"
#include "editor-controls/CRVPathEdit.h"
#include "editor-controls/CRVUpDown.h"
#include "editor-controls/FrictionGrid.h"
#include "editor/engview/EditHistory.h"
#include "editor/engview/EditorWindowSize.h"
#include "editor/engview/FoundHighlight.h"
#include "model/Engine.h"
#include "model/SimValObj.h"
#include "model/Wagon.h"
#include "support/ExceptionDisplay.h"
#include "support/MsgDlgs.h"
#include "support/Strings.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstdint>

namespace {

TEngViewNavigation* GNavigation = nullptr;
std::string GCopyrightFolder;
TFrmEngView::TShowTextViewHook GShowTextView;

// The packed id a bound control answers with.
TPackedID SimIDOf(QObject* control)
{
    return static_cast<TPackedID>(SendMessage(dynamic_cast<TMessageTarget*>(control), WMGetSimID));
}

// The bound controls answer their id; their children are not bound on their own.
bool IsBoundClass(const QWidget* widget)
{
    return qobject_cast<const TXCustomMaskedEdit*>(widget) || qobject_cast<const TCRVCheckBox*>(widget) ||
           qobject_cast<const TCRVRadioGroup*>(widget) || qobject_cast<const TCRVMemo*>(widget) ||
           qobject_cast<const TCRVUpDown*>(widget) || qobject_cast<const TFrictionGrid*>(widget);
}

template <class T>
bool IsExactly(const QObject* object)
{
    return object->metaObject() == &T::staticMetaObject;
}

double NumberOf(const TSimValue* value)
{
    switch (value->GetValueType()) {
    case vttInt:
        return value->GetIntVal();
    case vttCardinal:
        return value->GetCardinalVal();
    default:
        return value->GetDoubleVal();
    }
}

// The unit label of a measured edit switches to the value's unit, converting
// the edit's default and range as a user's choice of the unit does.
void FollowUnit(TMeasuredEdit* edit, const TSimValue* value)
{
    TMeasure* label = edit ? edit->MeasureControl() : nullptr;
    if (label && value->Measure() != 0 && value->Measure() != label->Measure())
        label->SetMeasure(value->Measure());
}

// The parameter node that owns the sim id, searched depth-first.
const TSimObjBase* FindNode(const TSimObjBase* node, int simId)
{
    if (node->SimId() == simId)
        return node;
    for (int i = 0; i < node->ChildCount(); ++i)
        if (const TSimObjBase* found = FindNode(node->GetChild(i), simId))
            return found;
    return nullptr;
}

std::string NodePath(const TSimObjBase* node)
{
    std::string path;
    for (; node; node = node->GetParent()) {
        // Groups without a token of their own only lend their children a prefix.
        if (node->Name().empty())
            continue;
        const std::string name = node->GetName();
        path = path.empty() ? name : name + "\\" + path;
    }
    return path;
}

}  // namespace

TEngViewNavigation::~TEngViewNavigation() = default;

TFrmEngView::TFrmEngView(TEngDocument& document, QWidget* owner) : TView(document, owner), FEngDocument(&document)
{
    RegisterGenericHandlers();
    CreatePages();
    BuildOverviewPage();
    BuildDrivesPage();
    BuildBrakeSettingsPage();
    BuildPhysicalsPage();
    BuildCoupling1Page();
    BuildCoupling2Page();
    BuildBuffersPage();
    BuildFreightPage();
    BuildInsidePage();
    BuildBrakeSysPage();
    BuildBrakeSettings1Page();
    BuildSteamEnginePage();
    BuildHeaterPage();
    BuildCylinderPage();
    BuildInjectorsPage();
    BuildRegulatorPage();
    BuildSteamEffectsPage();
    BuildSteamVarsPage();
    BuildDieselEnginePage();
    BuildDieselEffectsPage();
    BuildDieselGearboxPage();
    BuildEngBrakeVacuumPage();
    BuildEngBrakeAirPage();
    BuildEngBrakeTrainPage();
    BuildEngBrakeEnginePage();
    BuildEngBrakeDynamicPage();
    BuildEnginePage();
    BuildEngineControllersPage();
    BuildMonitorsPage();
    BuildEngineDescrPage();
    BuildOpenRailsPage();
    BuildFileReferences();
    BuildLightsPage();
    CreateWarningsList();
    // Every page fits at the opening size, unless the user chose another
    // size for the last window; the screen below the main window bounds both.
    QSize size = RememberedEditorSize();
    if (!size.isValid()) {
        const QWidget* pages[PageCount];
        for (int i = 0; i < PageCount; ++i)
            pages[i] = FPages[i];
        size = FittingEditorSize(*this, *FPageArea, pages, PageCount);
    }
    resize(BoundedEditorSize(size, MaximizedGeometry(), *this));
    FSizeChosen = true;
    BuildControlList();
    FHistory = new TEditHistory(*this);
    FUpdating = 0;
}

TFrmEngView::~TFrmEngView() { StopCopyrightFlash(); }

void TFrmEngView::resizeEvent(QResizeEvent* event)
{
    TView::resizeEvent(event);
    if (FSizeChosen && isVisible() && !isMaximized() && !isMinimized())
        RememberEditorSize(size());
}

TFrmEngView* TFrmEngView::Create(TDocument& document, QWidget* owner)
{
    return new TFrmEngView(dynamic_cast<TEngDocument&>(document), owner);
}

void TFrmEngView::SetNavigation(TEngViewNavigation* navigation) { GNavigation = navigation; }
TEngViewNavigation* TFrmEngView::Navigation() { return GNavigation; }

void TFrmEngView::SetCopyrightFolder(const std::string& folder) { GCopyrightFolder = folder; }

std::string TFrmEngView::CopyrightFileName()
{
    std::string folder = GCopyrightFolder.empty() ? ProgramFolder() : GCopyrightFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder + "copyright.txt";
}

void TFrmEngView::SetShowTextViewHook(TShowTextViewHook hook) { GShowTextView = std::move(hook); }

TWagon* TFrmEngView::Wagon() const { return FEngDocument->Wagon(); }
TEngine* TFrmEngView::Engine() const { return FEngDocument->Engine(); }

bool TFrmEngView::DocumentLoading() const { return (FEngDocument->GetState() & dsLoading) != 0; }

// ---- Pages -----------------------------------------------------------------

void TFrmEngView::CreatePages()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    FPageArea = new QStackedWidget(central);
    for (int i = 0; i < PageCount; ++i) {
        QWidget* page;
        if (i == piEngineDescr || i == piOpenRails) {
            page = new QWidget(FPageArea);
        } else {
            auto* box = new QScrollArea(FPageArea);
            box->setFrameShape(QFrame::NoFrame);
            box->setWidgetResizable(true);
            box->setWidget(new QWidget(box));
            page = box;
        }
        page->setObjectName(QString::fromUtf8(PageInfos[i].Name));
        FPageArea->addWidget(page);
        FPages[i] = page;
    }
    FPageLabel = new QLabel(central);
    QFont bold = FPageLabel->font();
    bold.setBold(true);
    FPageLabel->setFont(bold);
    layout->addWidget(FPageArea, 1);
    layout->addWidget(FPageLabel);
    setCentralWidget(central);
    SelectPage(piOverview);
}

QWidget* TFrmEngView::PageContent(int index) const
{
    auto* box = qobject_cast<QScrollArea*>(FPages.at(index));
    return box ? box->widget() : FPages.at(index);
}

int TFrmEngView::PageOf(const QWidget* widget) const
{
    for (; widget; widget = widget->parentWidget())
        for (int i = 0; i < PageCount; ++i)
            if (FPages[i] == widget)
                return i;
    return -1;
}

void TFrmEngView::SelectPage(int index)
{
    FPageArea->setCurrentWidget(FPages.at(index));
    FPageLabel->setText(tr(PageInfos[index].Title));
}

int TFrmEngView::CurrentPage() const { return FPageArea->currentIndex(); }

void TFrmEngView::SetPageLabel(const QString& text) { FPageLabel->setText(text); }
QString TFrmEngView::PageLabel() const { return FPageLabel->text(); }

void TFrmEngView::SetPageVisibility(TPageMask setBits, TPageMask clearBits)
{
    FPageMask = (FPageMask | setBits) & ~clearBits;
    if (GNavigation)
        GNavigation->PagesChanged(*this);
}

void TFrmEngView::UpdatePagesForType()
{
    const TPageChange change = PagesForType(Wagon()->GetType(), Engine()->GetEngineType());
    // Every kind of vehicle may carry Open Rails parameters.
    SetPageVisibility(change.Set | PageBit(piOpenRails), change.Clear);
}

void TFrmEngView::BuildPage(int page, std::span<const TPageRow> rows)
{
    TPageBuildContext context;
    context.Handler = [this](std::string_view name) { return Handler(name); };
    context.DefaultUnit = [this](TPackedID id) -> TConvType {
        TSimValue* value = Wagon()->QueryValue(id);
        if (!value)
            value = Engine()->QueryValue(id);
        return value ? value->DefMeasure() : 0;
    };
    context.ParameterPath = [this](TPackedID id) {
        const TSimObjBase* node = FindNode(Wagon(), LOINT(id));
        if (!node)
            node = FindNode(Engine(), LOINT(id));
        return node ? NodePath(node) : std::string();
    };
    TPageBuilder builder(PageContent(page), std::move(context));
    builder.Build(rows);
    for (const auto& [name, built] : builder.Controls())
        FControls.emplace(name, built);
}

QWidget* TFrmEngView::Control(std::string_view name) const
{
    const auto found = FControls.find(name);
    return found == FControls.end() ? nullptr : found->second.Control;
}

void TFrmEngView::EnableControl(std::string_view name, bool enabled)
{
    const auto found = FControls.find(name);
    if (found == FControls.end())
        return;
    const TBuiltControl& built = found->second;
    for (QWidget* widget : {built.Control, static_cast<QWidget*>(built.Caption), static_cast<QWidget*>(built.Unit),
                            built.Spinner})
        if (widget)
            widget->setEnabled(enabled);
}

// ---- Handlers by name --------------------------------------------------------

void TFrmEngView::RegisterHandler(std::string name, TControlHandler handler)
{
    FHandlers.insert_or_assign(std::move(name), std::move(handler));
}

TControlHandler TFrmEngView::Handler(std::string_view name) const
{
    const auto found = FHandlers.find(name);
    if (found == FHandlers.end())
        throw Exception(Format("No handler %.*s", static_cast<int>(name.size()), name.data()));
    return found->second;
}

void TFrmEngView::AddFillStep(std::function<void()> step) { FFillSteps.push_back(std::move(step)); }
void TFrmEngView::AddTypeRule(std::function<void()> rule) { FTypeRules.push_back(std::move(rule)); }

void TFrmEngView::RegisterGenericHandlers()
{
    using THandlerMember = void (TFrmEngView::*)(QObject*);
    static const std::pair<const char*, THandlerMember> handlers[] = {
        {"EngineDoubleValChanged", &TFrmEngView::EngineDoubleValChanged},
        {"EngineIntValChanged", &TFrmEngView::EngineIntValChanged},
        {"EngineBoolValChanged", &TFrmEngView::EngineBoolValChanged},
        {"EngineEnumValChanged", &TFrmEngView::EngineEnumValChanged},
        {"EngineStringValChanged", &TFrmEngView::EngineStringValChanged},
        {"WagonDoubleValChanged", &TFrmEngView::WagonDoubleValChanged},
        {"WagonBoolValChanged", &TFrmEngView::WagonBoolValChanged},
        {"WagonEnumValChanged", &TFrmEngView::WagonEnumValChanged},
        {"WagonStringValChanged", &TFrmEngView::WagonStringValChanged},
        {"RgrpWagonTypeClick", &TFrmEngView::RgrpWagonTypeClick},
        {"RgrpEngineTypeClick", &TFrmEngView::RgrpEngineTypeClick},
        {"EdIDChange", &TFrmEngView::EdIDChange},
        {"EdWagonNameChange", &TFrmEngView::EdWagonNameChange},
        {"EdThumbnailChange", &TFrmEngView::EdThumbnailChange},
        {"MemoCopyrightChange", &TFrmEngView::MemoCopyrightChange},
        {"BtnCopyrightSaveClick", &TFrmEngView::BtnCopyrightSaveClick},
        {"BtnCopyrightStandardClick", &TFrmEngView::BtnCopyrightStandardClick},
        {"BtnCopyrightCancelClick", &TFrmEngView::BtnCopyrightCancelClick},
        {"EdNumWheelsChange", &TFrmEngView::EdNumWheelsChange},
        {"EdAdheasionDividerChange", &TFrmEngView::EdAdheasionDividerChange},
    };
    for (const auto& [name, member] : handlers)
        RegisterHandler(name, [this, member](QObject* sender) { (this->*member)(sender); });
    // The shape edit writes like any wagon text, the cab view like any engine text.
    RegisterHandler("EdWagonShapeChange", Handler("WagonStringValChanged"));
    RegisterHandler("EdCabViewChange", Handler("EngineStringValChanged"));
}

// ---- Control list and filling ----------------------------------------------

void TFrmEngView::BuildControlList()
{
    FControlList.Clear();
    CollectControls(centralWidget());
}

void TFrmEngView::CollectControls(QWidget* parent)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        if (IsBoundClass(widget)) {
            if (const TPackedID id = SimIDOf(widget))
                FControlList.Insert(widget, id);
        } else {
            CollectControls(widget);
        }
    }
}

LRESULT TFrmEngView::HandleMessage(unsigned message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PM_UPDATEVIEW:
        UpdateControls(static_cast<int>(wParam));
        // A document read (again) starts a new history.
        if (DocumentLoading())
            FHistory->Clear();
        return 0;
    case PM_GETFOLDER:
        return AnswerFolder(wParam, lParam);
    case PM_NOTIFYMAIN:
        if (wParam == nmWarningsShown) {
            TUpdateGuard guard(*this);
            FWarnings->setVisible(lParam != 0);
        }
        return 0;
    default:
        return TView::HandleMessage(message, wParam, lParam);
    }
}

void TFrmEngView::UpdateControls(int flags)
{
    if (flags & 1) {
        {
            TUpdateGuard guard(*this);
            if (GNavigation)
                GNavigation->BeginUpdate(*this);
            try {
                FillControls();
                ApplyPreferredUnits();
            } catch (...) {
                if (GNavigation)
                    GNavigation->EndUpdate(*this);
                throw;
            }
            if (GNavigation)
                GNavigation->EndUpdate(*this);
        }
        InsertNavigationTargets();
    }
    if (flags & 2)
        FillWarnings();
    if (flags & UpdatePreferredUnits) {
        TUpdateGuard guard(*this);
        ApplyPreferredUnits();
    }
}

void TFrmEngView::FillControls()
{
    for (const TControlList::TNode& node : FControlList) {
        if (IsFilledByPage(LOINT(node.ID)))
            continue;
        TSimValue* value = Wagon()->QueryValue(node.ID);
        if (!value)
            value = Engine()->QueryValue(node.ID);
        if (value && value->Assigned())
            FillControl(node.Control, node.ID, value);
    }

    FEdID->setText(QString::fromStdString(Wagon()->GetInternalIdent()));
    std::string name;
    if (Wagon()->GetType() == wtEngine)
        if (const TSimValue* engineName = Engine()->QueryValue(1202))
            name = engineName->GetStringVal();
    if (name.empty())
        if (const TSimValue* wagonName = Wagon()->QueryValue(1202))
            name = wagonName->GetStringVal();
    FEdWagonName->setText(QString::fromStdString(name));

    FillCopyright();

    for (const auto& step : FFillSteps)
        step();
    // A file without a type token fills no type group: the window still has
    // to follow the type the trees report.
    ApplyTypeRules();
}

void TFrmEngView::FillControl(QWidget* control, TPackedID id, TSimValue* value)
{
    const TSimValType type = value->GetValueType();
    if (auto* spinner = qobject_cast<TCRVUpDown*>(control)) {
        if (type == vttInt || type == vttDouble) {
            FollowUnit(qobject_cast<TMeasuredEdit*>(spinner->Buddy()), value);
            const int number = type == vttInt ? value->GetIntVal() : static_cast<int>(value->GetDoubleVal());
            spinner->SetValue(static_cast<int16_t>(number), true);
        }
    } else if (IsExactly<TMeasuredEdit>(control)) {
        auto* edit = static_cast<TMeasuredEdit*>(control);
        if (type == vttInt || type == vttCardinal || type == vttDouble) {
            FollowUnit(edit, value);
            edit->SetValue(NumberOf(value));
        } else if (type == vttObject && value->GetObjVal()) {
            FollowUnit(edit, value);
            edit->SetValue(value->GetObjVal()->GetValue(HIINT(id)));
        }
    } else if (IsExactly<TXMaskedEdit>(control)) {
        if (type == vttString)
            static_cast<TXMaskedEdit*>(control)->setText(QString::fromStdString(value->GetStringVal()));
    } else if (auto* path = qobject_cast<TCRVPathEdit*>(control)) {
        if (type == vttString)
            path->setText(QString::fromStdString(MakePascalStylePath(value->GetStringVal())));
    } else if (auto* box = qobject_cast<TCRVCheckBox*>(control)) {
        // Flags the catalogue keeps as integers (IsTenderRequired, DoesBrakeCutPower) show as well.
        if (type == vttBool || type == vttInt)
            box->SetCheck(value->GetBoolVal(), true);
        else if (type == vttSet)
            box->SetCheck((value->GetSetVal() & static_cast<unsigned>(HIINT(id))) != 0, true);
    } else if (auto* group = qobject_cast<TCRVRadioGroup*>(control)) {
        if (type == vttInt || type == vttEnum)
            group->SetItemIndex(type == vttInt ? value->GetIntVal() : value->GetEnumVal());
    } else if (auto* memo = qobject_cast<TCRVMemo*>(control)) {
        if (type == vttText && value->GetTextVal()) {
            std::string text = value->GetTextVal()->Text();
            // The lines, without the line break after the last one.
            while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
                text.pop_back();
            memo->setPlainText(QString::fromStdString(text));
        }
    }
}

void TFrmEngView::InsertNavigationTargets()
{
    // Parameters without a bound control of their own lead to the control,
    // group or page that edits them: a control by name, else a group by its
    // caption on the page, else the page itself. Targets that no page has
    // built yet are left out.
    struct TTarget {
        int First, Last;
        int Page;
        const char* Control;
        const char* Group;
    };
    static const TTarget targets[] = {
        {35, 35, piLights, nullptr, nullptr},
        {38, 38, piLights, "GrdLightStates", nullptr},
        {134, 134, piLights, "GrdLightStates", nullptr},
        {839, 840, piLights, "GrdLightStates", nullptr},
        {1108, 1111, piLights, "GrdLightStates", nullptr},
        {2000, 2001, piLights, "GrdLightStates", nullptr},
        {198, 199, piEngineControllers, nullptr, nullptr},
        {208, 209, piDieselGearbox, "GrdGearParams", nullptr},
        {237, 237, piPhysicals, nullptr, QT_TRANSLATE_NOOP("TPageRow", "Setrvačnost")},
        {243, 243, piCoupling1, nullptr, QT_TRANSLATE_NOOP("TPageRow", "Pero")},
        {244, 244, piCoupling1, nullptr, nullptr},
        {251, 251, piBuffers, nullptr, nullptr},
        {321, 321, piDrives, "GrdFriction", nullptr},
        {345, 345, piBrakeSys, nullptr, QT_TRANSLATE_NOOP("TPageRow", "Brzdy")},
        {496, 496, piEngineControllers, nullptr, nullptr},
        {497, 497, piBrakeSys, nullptr, QT_TRANSLATE_NOOP("TPageRow", "Ovladač loko brzdy")},
        {540, 540, piInside, nullptr, nullptr},
        {598, 606, piSteamEffects, nullptr, nullptr},
        {608, 609, piSteamEffects, nullptr, nullptr},
        {607, 607, piDieselEffects, nullptr, nullptr},
        {821, 824, piEngineControllers, "LbxEngineControllers", nullptr},
        {893, 893, piLights, "CbxLightCondWeather", nullptr},
        {1082, 1085, piMonitors, nullptr, nullptr},
        {1096, 1096, piLights, nullptr, nullptr},
        {1097, 1097, piLights, nullptr, QT_TRANSLATE_NOOP("TPageRow", "Svítí když..:")},
        {1098, 1098, piLights, "CbxLightCondHeadlight", nullptr},
        {1099, 1099, piLights, "CbxLightCondUnit", nullptr},
        {1100, 1100, piLights, "CbxLightCondPenalty", nullptr},
        {1101, 1101, piLights, "CbxLightCondControl", nullptr},
        {1102, 1102, piLights, "CbxLightCondService", nullptr},
        {1103, 1103, piLights, "CbxLightCondTimeOfDay", nullptr},
        {1197, 1197, piLights, "CbxLightCondCoupling", nullptr},
        {2243, 2243, piBuffers, nullptr, "Pero"},
        {9999, 9999, piOverview, "EdID", nullptr},
        {10243, 10243, piCoupling2, nullptr, "Pero"},
        {10244, 10244, piCoupling2, nullptr, nullptr},
    };
    for (const TTarget& target : targets) {
        QWidget* control = nullptr;
        if (target.Control) {
            control = Control(target.Control);
            if (!control)
                control = FPages[target.Page]->findChild<QWidget*>(QString::fromUtf8(target.Control));
        } else if (target.Group) {
            for (QGroupBox* group : FPages[target.Page]->findChildren<QGroupBox*>())
                if (group->title().trimmed() == PageText(target.Group))
                    control = group;
        } else {
            control = FPages[target.Page];
        }
        if (!control)
            continue;
        for (int id = target.First; id <= target.Last; ++id)
            FControlList.Insert(control, id);
    }
}

// ---- Marking modified and the generic change path ----------------------------

void TFrmEngView::SetModified()
{
    if (FUpdating > 0)
        return;
    FEngDocument->IncModified();
    FHistory->EditMade();
}

void TFrmEngView::ChangeSection(TSimObjBase* section, QObject* sender, const void* newValue, bool assigned,
                                TConvType unit)
{
    try {
        if (section->ChangeValue(SimIDOf(sender), newValue, assigned, unit))
            SetModified();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TFrmEngView::ChangeEngine(QObject* sender, const void* newValue, bool assigned, TConvType unit)
{
    ChangeSection(Engine(), sender, newValue, assigned, unit);
}

void TFrmEngView::ChangeWagon(QObject* sender, const void* newValue, bool assigned, TConvType unit)
{
    ChangeSection(Wagon(), sender, newValue, assigned, unit);
}

namespace {

struct TEditReading {
    double Value;
    bool Assigned;
    TConvType Unit;
};

TEditReading ReadEdit(QObject* sender)
{
    auto* edit = qobject_cast<TXCustomMaskedEdit*>(sender);
    if (!edit)
        return {0, false, 0};
    auto* measured = qobject_cast<TMeasuredEdit*>(sender);
    return {edit->Value(), !edit->text().isEmpty(), measured ? measured->GetMeasure() : TConvType(0)};
}

// Checked as 0 or 1; a box that allows the grayed state is assigned unless
// grayed, any other box only while checked. The number is held in 32 bits so
// that a flag stored as an integer parameter reads no more than was given.
std::pair<int32_t, bool> ReadCheck(QObject* sender)
{
    auto* box = qobject_cast<QCheckBox*>(sender);
    if (!box)
        return {0, false};
    const int32_t checked = box->checkState() == Qt::Checked ? 1 : 0;
    const bool assigned = box->isTristate() ? box->checkState() != Qt::PartiallyChecked : checked != 0;
    return {checked, assigned};
}

std::string ReadText(QObject* sender)
{
    if (auto* edit = qobject_cast<QLineEdit*>(sender))
        return edit->text().toStdString();
    return std::string();
}

int32_t ReadItemIndex(QObject* sender)
{
    auto* group = qobject_cast<TCRVRadioGroup*>(sender);
    return group ? group->ItemIndex() : -1;
}

}  // namespace

void TFrmEngView::EngineDoubleValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    ChangeNumber(Engine(), sender);
}

void TFrmEngView::EngineIntValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    const TEditReading reading = ReadEdit(sender);
    const int32_t number = static_cast<int32_t>(reading.Value);
    ChangeEngine(sender, &number, reading.Assigned, reading.Unit);
}

void TFrmEngView::ChangeNumber(TSimObjBase* section, QObject* sender)
{
    const TEditReading reading = ReadEdit(sender);
    // A few whole-number parameters sit in number edits: they take the number
    // as the integer they store, not as the bytes of a double.
    const TSimValue* value = section->QueryValue(SimIDOf(sender));
    if (value && (value->GetValueType() == vttInt || value->GetValueType() == vttCardinal)) {
        const int32_t number = static_cast<int32_t>(reading.Value);
        ChangeSection(section, sender, &number, reading.Assigned, reading.Unit);
    } else {
        ChangeSection(section, sender, &reading.Value, reading.Assigned, reading.Unit);
    }
}

void TFrmEngView::EngineBoolValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    ChangeCheck(Engine(), sender);
}

void TFrmEngView::ChangeCheck(TSimObjBase* section, QObject* sender)
{
    const auto [checked, assigned] = ReadCheck(sender);
    const TSimValue* value = section->QueryValue(SimIDOf(sender));
    if (value && value->GetValueType() == vttBool) {
        const bool flag = checked != 0;
        ChangeSection(section, sender, &flag, assigned, 0);
    } else {
        ChangeSection(section, sender, &checked, assigned, 0);
    }
}

void TFrmEngView::EngineEnumValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    const int32_t index = ReadItemIndex(sender);
    ChangeEngine(sender, &index, index >= 0, 0);
}

void TFrmEngView::EngineStringValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    const std::string text = ReadText(sender);
    ChangeEngine(sender, &text, !text.empty(), 0);
}

void TFrmEngView::WagonDoubleValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    ChangeNumber(Wagon(), sender);
}

void TFrmEngView::WagonBoolValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    ChangeCheck(Wagon(), sender);
}

void TFrmEngView::WagonEnumValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    const int32_t index = ReadItemIndex(sender);
    ChangeWagon(sender, &index, index >= 0, 0);
}

void TFrmEngView::WagonStringValChanged(QObject* sender)
{
    if (DocumentLoading())
        return;
    const std::string text = ReadText(sender);
    ChangeWagon(sender, &text, !text.empty(), 0);
}

// ---- Direct setters ------------------------------------------------------------

bool TFrmEngView::DirectWriteAllowed() const { return !DocumentLoading() && FUpdating == 0; }

void TFrmEngView::ChangeDirect(TSimValue* value, const void* newValue, bool assigned, int index, TConvType unit)
{
    if (!value || !DirectWriteAllowed())
        return;
    try {
        if (!value->ChangeValue(newValue, assigned, index, 0))
            return;
        if (unit != 0)
            value->SetMeasure(unit);
        SetModified();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

void TFrmEngView::SetFlagValue(TSimValue* value, bool flag, bool assigned)
{
    const int32_t number = flag ? 1 : 0;
    ChangeDirect(value, &number, assigned, 0, 0);
}

void TFrmEngView::SetIntValue(TSimValue* value, int number, bool assigned, TConvType unit)
{
    const int32_t content = number;
    ChangeDirect(value, &content, assigned, 0, unit);
}

void TFrmEngView::SetIntValueNoUnit(TSimValue* value, int number, bool assigned)
{
    const int32_t content = number;
    ChangeDirect(value, &content, assigned, 0, 0);
}

void TFrmEngView::SetDoubleValue(TSimValue* value, double number, bool assigned, TConvType unit)
{
    ChangeDirect(value, &number, assigned, 0, unit);
}

void TFrmEngView::SetIndexedDoubleValue(TSimValue* value, int index, double number, bool assigned, TConvType unit)
{
    ChangeDirect(value, &number, assigned, index, unit);
}

void TFrmEngView::SetStringValue(TSimValue* value, const std::string& text)
{
    ChangeDirect(value, &text, !text.empty(), 0, 0);
}

void TFrmEngView::SetTextValue(TSimValue* value, const TStrings& lines)
{
    ChangeDirect(value, &lines, lines.Count() > 0, 0, 0);
}

// ---- Jumping to a parameter ----------------------------------------------------

void TFrmEngView::ShowParameter(TPackedID id)
{
    QWidget* control = FControlList.Find(LOINT(id));
    if (!control)
        return;
    const int page = PageOf(control);
    if (page >= 0) {
        if (GNavigation)
            GNavigation->SelectPage(*this, page);
        else if (FPageMask & PageBit(page))
            SelectPage(page);
    }
    if (auto* spinner = qobject_cast<TCRVUpDown*>(control); spinner && spinner->Buddy())
        control = spinner->Buddy();
    // A control on a page the vehicle does not offer, or disabled, cannot take the focus.
    const bool focusable = page >= 0 && (FPageMask & PageBit(page)) && CurrentPage() == page &&
                           control->isEnabled() && control->isVisibleTo(this);
    if (!focusable) {
        DisplayWarning("%s", tr("Parametr nebyl pro stávající konfiguraci správně použit.").toStdString().c_str());
        return;
    }
    // The search runs from the navigation bar: bring the window forward so
    // the focus shows, and light the control so it is seen at once.
    raise();
    activateWindow();
    control->setFocus(Qt::OtherFocusReason);
    HighlightFoundControl(*control);
}

// ---- Warnings ----------------------------------------------------------------

void TFrmEngView::CreateWarningsList()
{
    FWarnings = new TDockListBox(QString(), this);
    FWarnings->setObjectName(QStringLiteral("LbxWarnings"));
    FWarnings->DockInto(*this);
    FWarnings->setVisible(false);
    // The notes only say that a parameter was recognised, so they stay out of
    // the list of real problems unless asked for.
    auto* area = new QWidget(FWarnings);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    FShowNotes = new QCheckBox(tr("Zobrazit poznámky Open Rails"), area);
    FShowNotes->setObjectName(QStringLiteral("CbShowOrtsNotes"));
    FShowNotes->setVisible(false);
    layout->addWidget(FShowNotes);
    layout->addWidget(FWarnings->ListBox());
    FWarnings->setWidget(area);
    connect(FShowNotes, &QCheckBox::toggled, this, [this] { FillWarnings(); });
    FWarnings->SetOnVisibleChanging([this](TDockListBox&, bool visible) { WarningsVisibleChanging(visible); });
    connect(FWarnings->ListBox(), &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { WarningsDblClick(FWarnings->ListBox()->row(item)); });
}

void TFrmEngView::FillWarnings()
{
    QListWidget* list = FWarnings->ListBox();
    list->clear();
    const TStrings& warnings = FEngDocument->Warnings();
    for (int i = 0; i < warnings.Count(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(warnings.Strings(i)), list);
        item->setData(Qt::UserRole, FEngDocument->WarningLine(i));
    }
    const std::vector<TReadNote>& notes = FEngDocument->Notes();
    FShowNotes->setVisible(!notes.empty());
    if (FShowNotes->isChecked())
        for (const TReadNote& note : notes) {
            // A note from an included file names it; its line is not one of the text view's.
            const bool own = note.FileName.empty();
            const QString text = QString::fromStdString(note.Text);
            auto* item = new QListWidgetItem(
                own ? text : QFileInfo(QString::fromStdString(note.FileName)).fileName() + QStringLiteral(": ") + text,
                list);
            item->setData(Qt::UserRole, own ? note.Line : 0);
        }
    const bool hasItems = list->count() > 0 || !notes.empty();
    if (FWarnings->isHidden() == hasItems)
        FWarnings->setVisible(hasItems);
}

void TFrmEngView::WarningsVisibleChanging(bool visible)
{
    if (FUpdating > 0)
        return;
    SendMessage(FEngDocument->Manager().MainWindow(), PM_NOTIFYMAIN, nmWarningsShown, visible ? 1 : 0);
}

bool TFrmEngView::WarningsVisible() const { return !FWarnings->isHidden(); }

void TFrmEngView::WarningsDblClick(int row)
{
    const QListWidgetItem* item = FWarnings->ListBox()->item(row);
    if (!item || !GShowTextView)
        return;
    GShowTextView(*this, item->data(Qt::UserRole).toInt());
}
