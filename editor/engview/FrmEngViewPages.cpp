// The editor window's pages: building them from their tables when first
// needed, showing one with its title, the pages a vehicle type offers, and
// the jump from a parameter to the control that edits it.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "editor/engview/EditorWindowSize.h"
#include "editor-controls/CRVUpDown.h"
#include "editor/engview/FoundHighlight.h"
#include "model/Engine.h"
#include "model/Wagon.h"
#include "support/MsgDlgs.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <memory>
#include <unordered_map>

namespace {

// Every node by sim id, the first one depth-first where several share it.
void IndexNodes(const TSimObjBase* node, std::unordered_map<int, const TSimObjBase*>& index)
{
    index.emplace(node->SimId(), node);
    for (int i = 0; i < node->ChildCount(); ++i)
        IndexNodes(node->GetChild(i), index);
}

using TPageBuild = void (TFrmEngView::*)();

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

// ---- Pages -----------------------------------------------------------------

namespace {

// The pages in the order in which they are built when more than one is needed.
struct TPageBuilderEntry {
    int Page;
    TPageBuild Build;
};

}  // namespace

void TFrmEngView::BuildPageNow(int page)
{
    static const TPageBuilderEntry builders[] = {
        {piOverview, &TFrmEngView::BuildOverviewPage},
        {piDrives, &TFrmEngView::BuildDrivesPage},
        {piBrakeSettings2, &TFrmEngView::BuildBrakeSettingsPage},
        {piPhysicals, &TFrmEngView::BuildPhysicalsPage},
        {piCoupling1, &TFrmEngView::BuildCoupling1Page},
        {piCoupling2, &TFrmEngView::BuildCoupling2Page},
        {piBuffers, &TFrmEngView::BuildBuffersPage},
        {piFreight, &TFrmEngView::BuildFreightPage},
        {piInside, &TFrmEngView::BuildInsidePage},
        {piBrakeSys, &TFrmEngView::BuildBrakeSysPage},
        {piBrakeSettings1, &TFrmEngView::BuildBrakeSettings1Page},
        {piSteamEngine, &TFrmEngView::BuildSteamEnginePage},
        {piHeater, &TFrmEngView::BuildHeaterPage},
        {piCylinder, &TFrmEngView::BuildCylinderPage},
        {piInjectors, &TFrmEngView::BuildInjectorsPage},
        {piRegulator, &TFrmEngView::BuildRegulatorPage},
        {piSteamEffects, &TFrmEngView::BuildSteamEffectsPage},
        {piSteamVars, &TFrmEngView::BuildSteamVarsPage},
        {piDieselEngine, &TFrmEngView::BuildDieselEnginePage},
        {piDieselEffects, &TFrmEngView::BuildDieselEffectsPage},
        {piDieselGearbox, &TFrmEngView::BuildDieselGearboxPage},
        {piEngBrakeVacuum, &TFrmEngView::BuildEngBrakeVacuumPage},
        {piEngBrakeAir, &TFrmEngView::BuildEngBrakeAirPage},
        {piEngBrakeTrain, &TFrmEngView::BuildEngBrakeTrainPage},
        {piEngBrakeEngine, &TFrmEngView::BuildEngBrakeEnginePage},
        {piEngBrakeDynamic, &TFrmEngView::BuildEngBrakeDynamicPage},
        {piEngine, &TFrmEngView::BuildEnginePage},
        {piEngineControllers, &TFrmEngView::BuildEngineControllersPage},
        {piMonitors, &TFrmEngView::BuildMonitorsPage},
        {piEngineDescr, &TFrmEngView::BuildEngineDescrPage},
        {piOpenRails, &TFrmEngView::BuildOpenRailsPage},
        {piLights, &TFrmEngView::BuildLightsPage},
    };
    static_assert(std::size(builders) == PageCount);
    if (page < 0) {
        for (const TPageBuilderEntry& entry : builders)
            BuildPageNow(entry.Page);
        return;
    }
    if (FBuilt.at(page))
        return;
    const auto entry = std::find_if(std::begin(builders), std::end(builders),
                                    [page](const TPageBuilderEntry& candidate) { return candidate.Page == page; });
    // Set first: the page's own code looks its controls up while it builds.
    FBuilt[page] = true;
    CreatePageContainer(page);
    const int outer = FBuildingPage;
    FBuildingPage = page;
    const size_t firstStep = FFillSteps.size();
    ++FPageBuilding;
    struct TRestore {
        TFrmEngView& View;
        int Outer;
        ~TRestore()
        {
            View.FBuildingPage = Outer;
            --View.FPageBuilding;
        }
    } restore{*this, outer};
    (this->*(entry->Build))();
    BuildFileReferences(page);
    CollectControls(FPages[page]);
    // Before the first filling the document is still being read: that filling
    // covers this page with all others.
    if (!FFilled)
        return;
    {
        TUpdateGuard guard(*this);
        FillControls(page);
        // Steps this page added for pages built before it.
        for (size_t i = firstStep; i < FFillSteps.size(); ++i)
            if (FFillSteps[i].Page != page && FBuilt[FFillSteps[i].Page])
                FFillSteps[i].Step();
        ApplyCommonTypeRules();
        for (const TPageStep& rule : FTypeRules)
            if (rule.Page == page)
                rule.Step();
        ApplyPreferredUnits(page);
    }
    InsertNavigationTargets(page);
    GrowToFit(page);
}

void TFrmEngView::EnsurePageBuilt(int index) { BuildPageNow(index); }

QString TFrmEngView::FittingSizeKey() const
{
    QString key = QString::fromLatin1(PageInfos[0].Name);
    for (const TPageInfo& info : PageInfos)
        key += QLatin1Char('|') + tr(info.Title);
    return key;
}

QSize TFrmEngView::OpeningSize()
{
    // What the pages need depends mostly on the style, the font, the screen
    // and the language: one measurement serves the later windows, and a page
    // that needs more in some document grows its window when it is built.
    const QString key = FittingSizeKey();
    if (const QSize known = KnownFittingEditorSize(*this, key); known.isValid())
        return known;
    BuildPageNow(-1);
    const QWidget* pages[PageCount];
    for (int i = 0; i < PageCount; ++i)
        pages[i] = FPages[i];
    const QSize size = FittingEditorSize(*this, *FPageArea, pages, PageCount);
    KeepFittingEditorSize(*this, key, size);
    return size;
}

void TFrmEngView::GrowToFit(int page)
{
    if (!FFittedSize || !FSizeChosen || isMaximized() || isMinimized())
        return;
    const QWidget* pages[] = {FPages[page]};
    const QSize needed = FittingEditorSize(*this, *FPageArea, pages, 1);
    if (needed.boundedTo(size()) == needed)
        return;
    const QString key = FittingSizeKey();
    KeepFittingEditorSize(*this, key, KnownFittingEditorSize(*this, key).expandedTo(needed));
    const QSize grown = BoundedEditorSize(size().expandedTo(needed), MaximizedGeometry(), *this).expandedTo(size());
    if (grown == size())
        return;
    FGrownSize = grown;
    resize(grown);
}

void TFrmEngView::CreatePages()
{
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // The pages' containers come with their pages.
    FPageArea = new QStackedWidget(central);
    FPageLabel = new QLabel(central);
    QFont bold = FPageLabel->font();
    bold.setBold(true);
    FPageLabel->setFont(bold);
    layout->addWidget(FPageArea, 1);
    layout->addWidget(FPageLabel);
    setCentralWidget(central);
}

void TFrmEngView::CreatePageContainer(int index)
{
    QWidget* page;
    if (index == piEngineDescr || index == piOpenRails) {
        page = new QWidget(FPageArea);
    } else {
        auto* box = new QScrollArea(FPageArea);
        box->setFrameShape(QFrame::NoFrame);
        box->setWidgetResizable(true);
        box->setWidget(new QWidget(box));
        page = box;
    }
    page->setObjectName(QString::fromUtf8(PageInfos[index].Name));
    FPageArea->addWidget(page);
    FPages[index] = page;
}

QWidget* TFrmEngView::Page(int index) const
{
    const_cast<TFrmEngView*>(this)->BuildPageNow(index);
    return FPages.at(index);
}

QWidget* TFrmEngView::PageContent(int index) const
{
    // Whoever asks for a page's widgets gets them; building changes nothing
    // the window shows or the document holds.
    const_cast<TFrmEngView*>(this)->BuildPageNow(index);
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
    BuildPageNow(index);
    FPageArea->setCurrentWidget(FPages.at(index));
    FPageLabel->setText(tr(PageInfos[index].Title));
}

int TFrmEngView::CurrentPage() const { return PageOf(FPageArea->currentWidget()); }

void TFrmEngView::SetPageLabel(const QString& text) { FPageLabel->setText(text); }

QString TFrmEngView::PageLabel() const { return FPageLabel->text(); }

void TFrmEngView::SetPageVisibility(TPageMask setBits, TPageMask clearBits)
{
    FPageMask = (FPageMask | setBits) & ~clearBits;
    if (Navigation())
        Navigation()->PagesChanged(*this);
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
    // One walk over the trees serves all rows of the page.
    auto nodes = std::make_shared<std::unordered_map<int, const TSimObjBase*>>();
    context.ParameterPath = [this, nodes](TPackedID id) {
        if (nodes->empty()) {
            IndexNodes(Wagon(), *nodes);
            std::unordered_map<int, const TSimObjBase*> engine;
            IndexNodes(Engine(), engine);
            nodes->merge(engine);
        }
        const auto found = nodes->find(LOINT(id));
        return found != nodes->end() ? NodePath(found->second) : std::string();
    };
    TPageBuilder builder(PageContent(page), std::move(context));
    builder.Build(rows);
    for (const auto& [name, built] : builder.Controls())
        FControls.emplace(name, built);
}

QWidget* TFrmEngView::BuiltControl(std::string_view name) const
{
    const auto found = FControls.find(name);
    return found == FControls.end() ? nullptr : found->second.Control;
}

QWidget* TFrmEngView::Control(std::string_view name) const
{
    if (QWidget* control = BuiltControl(name))
        return control;
    // Building a page adds controls but changes nothing the window shows or
    // the document holds, so a lookup may do it.
    auto* self = const_cast<TFrmEngView*>(this);
    for (int page = 0; page < PageCount; ++page) {
        if (FBuilt[page])
            continue;
        self->BuildPageNow(page);
        if (QWidget* control = BuiltControl(name))
            return control;
    }
    return nullptr;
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

// ---- Jumping to a parameter ----------------------------------------------------

void TFrmEngView::ShowParameter(TPackedID id)
{
    QWidget* control = FControlList.Find(LOINT(id));
    // The control may lie on a page not built yet.
    for (int page = 0; page < PageCount && !control; ++page)
        if (!FBuilt[page]) {
            BuildPageNow(page);
            control = FControlList.Find(LOINT(id));
        }
    if (!control)
        return;
    const int page = PageOf(control);
    if (page >= 0) {
        if (Navigation())
            Navigation()->SelectPage(*this, page);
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
