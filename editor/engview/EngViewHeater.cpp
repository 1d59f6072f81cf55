// The firebox and boiler page of the vehicle editor window: firebox, boiler
// and fireman.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "model/Engine.h"

namespace {

// Ties the two controls for the damper steps together. The up-down row carries this id, while the
// edit's row has id 0 and writes through its own handler, which looks the parameter up by the same
// constant. Both therefore reach one value of the engine.
constexpr int NumberOfDamperStepsId = 536;

// clang-format off
const TPageRow HeaterRows[] = {
    {QT_TRANSLATE_NOOP("TPageRow", "Topeniště"), QT_TRANSLATE_NOOP("TPageRow", "Energ. využitelnost uhlí:"), rkMeasured, "EdCoalBurnage", 271, "EngineDoubleValChanged", 0,
     {.Default = 3.5}},
    {QT_TRANSLATE_NOOP("TPageRow", "Topeniště"), QT_TRANSLATE_NOOP("TPageRow", "Počet kroků zvlhčovače:"), rkInteger, "EdNumberOfDamperSteps", 0, "EdNumberOfDamperStepsChange",
     NoUnit, {.Min = 2, .Max = 500, .Default = 100}},
    {QT_TRANSLATE_NOOP("TPageRow", "Topeniště"), QT_TRANSLATE_NOOP("TPageRow", "Max. hmotnost plamenů:"), rkMeasured, "EdMaxFireMass", 286, "EngineDoubleValChanged", 0,
     {.Default = 2200}},
    {QT_TRANSLATE_NOOP("TPageRow", "Topeniště"), QT_TRANSLATE_NOOP("TPageRow", "Ideální hmotnost plamenů:"), rkMeasured, "EdIdealFireMass", 301, "EngineDoubleValChanged", 0,
     {.Default = 1700}},
    {QT_TRANSLATE_NOOP("TPageRow", "Topeniště"), QT_TRANSLATE_NOOP("TPageRow", "Uhlí na lopatu:"), rkMeasured, "EdShovelCoalMass", 295, "EngineDoubleValChanged", 0,
     {.Default = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Topeniště"), QT_TRANSLATE_NOOP("TPageRow", "Přehřívač:"), rkMeasured, "EdSuperHeater", 316, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Topeniště"), QT_TRANSLATE_NOOP("TPageRow", "Účinnost plamenů:"), rkMeasured, "EdDraftingEffect", 313, "EngineDoubleValChanged", 0,
     {.Default = 0.85}},
    {QT_TRANSLATE_NOOP("TPageRow", "Topeniště"), QT_TRANSLATE_NOOP("TPageRow", "Počet kroků zvlhčovače:"), rkUpDown, "UpdNumberOfDamperSteps", NumberOfDamperStepsId, nullptr, 0,
     {.Buddy = "EdNumberOfDamperSteps", .SpinMin = 2, .SpinMax = 500}},
    {QT_TRANSLATE_NOOP("TPageRow", "Topeniště"), QT_TRANSLATE_NOOP("TPageRow", "Běžná spotřeba uhlí:"), rkMeasured, "EdBasicCoalUsage", 303, "EngineDoubleValChanged", 0,
     {.Default = 100}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kotel"), QT_TRANSLATE_NOOP("TPageRow", "Délka:"), rkMeasured, "EdBoilerLength", 311, "EngineDoubleValChanged", 0, {.Default = 5}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kotel"), QT_TRANSLATE_NOOP("TPageRow", "Objem:"), rkMeasured, "EdBoilerVolume", 268, "EngineDoubleValChanged", 0, {.Default = 150}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kotel"), QT_TRANSLATE_NOOP("TPageRow", "Efektivita:"), rkMeasured, "EdBoilerEffectivity", 270, "EngineDoubleValChanged", 0, {.Default = 1.2}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kotel"), QT_TRANSLATE_NOOP("TPageRow", "Reakčnost:"), rkMeasured, "EdBoilerResponsiveness", 269, "EngineDoubleValChanged", 0,
     {.Default = 1.2}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kotel"), QT_TRANSLATE_NOOP("TPageRow", "Max. vývin páry:"), rkMeasured, "EdMaxBoilerOutput", 272, "EngineDoubleValChanged", 0,
     {.Default = 32000}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kotel"), QT_TRANSLATE_NOOP("TPageRow", "Max. tlak:"), rkMeasured, "EdMaxBoilerPressure", 285, "EngineDoubleValChanged", 0, {.Default = 200}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kotel"), QT_TRANSLATE_NOOP("TPageRow", "Max. objem vody:"), rkMeasured, "EdMaxWaterMass", 287, "EngineDoubleValChanged", 0, {.Default = 5000}},
    {QT_TRANSLATE_NOOP("TPageRow", "Kotel"), QT_TRANSLATE_NOOP("TPageRow", "Výška vodoměru:"), rkMeasured, "EdSteamGaugeGlassHeight", 327, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Topič"), QT_TRANSLATE_NOOP("TPageRow", "Max. rychlost topení:"), rkMeasured, "EdSteamFiremanMaxPossibleFiringRate", 517,
     "EngineDoubleValChanged", 0, {.PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Topič"), QT_TRANSLATE_NOOP("TPageRow", "Max. trvalá rychl. topení:"), rkMeasured, "EdSteamFiremanMaxConstantFiringRate", 516,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Topič"), QT_TRANSLATE_NOOP("TPageRow", "Přírůstek kondice:"), rkMeasured, "EdSteamFiremanConditionGainRateConstant", 513,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Topič"), QT_TRANSLATE_NOOP("TPageRow", "Ztráta kondice:"), rkMeasured, "EdSteamFiremanConditionLossRateConstant", 512,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Topič"), QT_TRANSLATE_NOOP("TPageRow", "Nárůst energie:"), rkMeasured, "EdSteamFiremanEnergyGainRateConstant", 515, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Topič"), QT_TRANSLATE_NOOP("TPageRow", "Ztráta energie:"), rkMeasured, "EdSteamFiremanEnergyLossRateConstant", 514, "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Topič"), QT_TRANSLATE_NOOP("TPageRow", "Výhřevnost uhlí/1lb:"), rkMeasured, "EdSteamFiremanEnergyUsedPerPoundOfCoal", 518,
     "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Topič"), QT_TRANSLATE_NOOP("TPageRow", "Mechanický topič:"), rkCheck, "CbxSteamFiremanIsMechanicalStoker", 519, "EngineBoolValChanged"},
};
// clang-format on

}  // namespace

// The row table does nearly all the work here: it gives each control its parameter id, its default
// and the name of its change handler. Most rows name handlers shared with other pages, such as
// EngineDoubleValChanged, and need no code in this file. Only the damper steps have a handler of
// their own, and the page adds no fill step or type rule.
void TFrmEngView::BuildHeaterPage()
{
    // Has to come before BuildPage, because handlers are looked up by name while the page is being
    // built. The string must match the one in the edit's row exactly.
    RegisterHandler("EdNumberOfDamperStepsChange", [this](QObject* sender) { EdNumberOfDamperStepsChange(sender); });
    // The damper steps appear in two rows that are joined by the Buddy name, so renaming the edit
    // means changing both. Their limits are also given twice, as Min and Max for typing and as
    // SpinMin and SpinMax for the arrows. To allow 600 steps, for example, both 500s have to
    // change.
    BuildPage(piHeater, HeaterRows);
}

// Stores the typed number of steps as a whole number in the engine. It exists beside the shared
// handlers because the edit's row has no parameter id, so the target is named here by
// NumberOfDamperStepsId.
void TFrmEngView::EdNumberOfDamperStepsChange(QObject* sender)
{
    // A sender of another class gives a null pointer and nothing is written. The cast to int drops
    // decimals instead of rounding, so 12.9 would become 12. The third argument tells whether the
    // value is assigned: "100" stores 100 as assigned, while an emptied edit leaves the parameter
    // unassigned whatever number is passed along with it.
    if (auto* edit = qobject_cast<TMeasuredEdit*>(sender))
        SetIntValue(Engine()->QueryValue(NumberOfDamperStepsId), static_cast<int>(edit->Value()),
                    !edit->text().isEmpty(), edit->GetMeasure());
}
