// The regulator page of the vehicle editor window: valve settings, cut-off
// limits and the valve type, which decides whether the second valve's
// settings apply.
#include "editor/engview/FrmEngView.h"

#include "editor-controls/CRVControls.h"
#include "model/EngineCatalogue.h"

namespace {

// clang-format off
const TPageRow RegulatorRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení ventilu"), QT_TRANSLATE_NOOP("TPageRow", "Účinek otevření hlavního ventilu:"), rkMeasured, "EdRegulatorMainValveInitialOpenning", 503,
     "EngineDoubleValChanged", 0, {.Default = 0.5}},
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení ventilu"), QT_TRANSLATE_NOOP("TPageRow", "Účinek otevření regulačního ventilu:"), rkMeasured, "EdRegulatorPilotValveFullOpenning",
     502, "EngineDoubleValChanged", 0, {.Default = 0.4}},
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení ventilu"), QT_TRANSLATE_NOOP("TPageRow", "Exponent regulačního ventilu:"), rkMeasured, "EdRegulatorPilotValveExponent", 500,
     "EngineDoubleValChanged", 0, {.Default = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení ventilu"), QT_TRANSLATE_NOOP("TPageRow", "Výchozí poloha 2. ventilu:"), rkMeasured, "EdRegulatorSecondValveStartPosition", 499,
     "EngineDoubleValChanged", 0, {.Default = 0.5, .Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Nastavení ventilu"), QT_TRANSLATE_NOOP("TPageRow", "Exponent 2. ventilu:"), rkMeasured, "EdRegulatorSecondValveExponent", 501,
     "EngineDoubleValChanged", 0, {.Default = 1, .Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Regulátor rychlosti"), QT_TRANSLATE_NOOP("TPageRow", "Max. Dopředu:"), rkMeasured, "EdCutoffMaxForward", 534, "EngineDoubleValChanged", 0,
     {.Default = 0.75}},
    {QT_TRANSLATE_NOOP("TPageRow", "Regulátor rychlosti"), QT_TRANSLATE_NOOP("TPageRow", "Max. Dozadu:"), rkMeasured, "EdCutoffMaxReverse", 533, "EngineDoubleValChanged", 0,
     {.Default = -0.75}},
    {QT_TRANSLATE_NOOP("TPageRow", "Regulátor rychlosti"), QT_TRANSLATE_NOOP("TPageRow", "Nejmenší nastavení:"), rkMeasured, "EdSteamSmallestCutoff", 535,
     "EngineDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", " Typ ventilu "), rkRadio, "RgrpRegulatorValveType", 498, "RgrpRegulatorValveTypeClick", 0,
     {.Items = QT_TRANSLATE_NOOP("TPageRow", "Jednokanálový-ventil|Dvoukanálový-Ventil"), .Columns = 2}},
};
// clang-format on

}  // namespace

// The valve type reaches the second valve's edits by two routes, a click on the radio group and
// the fill step added below. Both end in ApplyRegulatorValveType, so the rule is kept in one
// place.
void TFrmEngView::BuildRegulatorPage()
{
    RegisterHandler("RgrpRegulatorValveTypeClick", [this](QObject* sender) { RgrpRegulatorValveTypeClick(sender); });
    BuildPage(piRegulator, RegulatorRows);
    // The group shows the file's type without a click: the second valve follows it after every filling.
    AddFillStep([this] { ApplyRegulatorValveType(); });
}

// Takes the state from the group on the page, not from the engine or a sender, which lets the fill
// step call it without arguments. It must therefore run once the group shows the current type.
void TFrmEngView::ApplyRegulatorValveType()
{
    auto* group = ControlAs<TCRVRadioGroup>("RgrpRegulatorValveType");
    // The item index is compared directly with the enum value, so the order of the items in
    // RegulatorRows must follow the valve type's numbering. A missing group counts as not twin
    // port and leaves both edits disabled.
    const bool twinPort = group && group->ItemIndex() == rvtTwinPort;
    // Both edits start out disabled in their rows. Here just their enabled state changes; the
    // numbers in them are not reset when the type changes.
    EnableControl("EdRegulatorSecondValveStartPosition", twinPort);
    EnableControl("EdRegulatorSecondValveExponent", twinPort);
}

// The page's own reaction comes first, then the sender is passed to the general enum handler,
// which the row does not name because this method stands in its place.
void TFrmEngView::RgrpRegulatorValveTypeClick(QObject* sender)
{
    ApplyRegulatorValveType();
    EngineEnumValChanged(sender);
}
