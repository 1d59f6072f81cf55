// The firebox and boiler page of the vehicle editor window: firebox, boiler
// and fireman.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "model/Engine.h"

namespace {

constexpr int NumberOfDamperStepsId = 536;

// clang-format off
const TPageRow HeaterRows[] = {
    {"Topeniště", "Energ. využitelnost uhlí:", rkMeasured, "EdCoalBurnage", 271, "EngineDoubleValChanged", 0,
     {.Default = 3.5}},
    {"Topeniště", "Počet kroků zvlhčovače:", rkInteger, "EdNumberOfDamperSteps", 0, "EdNumberOfDamperStepsChange",
     NoUnit, {.Min = 2, .Max = 500, .Default = 100}},
    {"Topeniště", "Max. hmotnost plamenů:", rkMeasured, "EdMaxFireMass", 286, "EngineDoubleValChanged", 0,
     {.Default = 2200}},
    {"Topeniště", "Ideální hmotnost plamenů:", rkMeasured, "EdIdealFireMass", 301, "EngineDoubleValChanged", 0,
     {.Default = 1700}},
    {"Topeniště", "Uhlí na lopatu:", rkMeasured, "EdShovelCoalMass", 295, "EngineDoubleValChanged", 0,
     {.Default = 1}},
    {"Topeniště", "Přehřívač:", rkMeasured, "EdSuperHeater", 316, "EngineDoubleValChanged"},
    {"Topeniště", "Účinnost plamenů:", rkMeasured, "EdDraftingEffect", 313, "EngineDoubleValChanged", 0,
     {.Default = 0.85}},
    {"Topeniště", "Počet kroků zvlhčovače:", rkUpDown, "UpdNumberOfDamperSteps", NumberOfDamperStepsId, nullptr, 0,
     {.Buddy = "EdNumberOfDamperSteps", .SpinMin = 2, .SpinMax = 500}},
    {"Topeniště", "Běžná spotřeba uhlí:", rkMeasured, "EdBasicCoalUsage", 303, "EngineDoubleValChanged", 0,
     {.Default = 100}},
    {"Kotel", "Délka:", rkMeasured, "EdBoilerLength", 311, "EngineDoubleValChanged", 0, {.Default = 5}},
    {"Kotel", "Objem:", rkMeasured, "EdBoilerVolume", 268, "EngineDoubleValChanged", 0, {.Default = 150}},
    {"Kotel", "Efektivita:", rkMeasured, "EdBoilerEffectivity", 270, "EngineDoubleValChanged", 0, {.Default = 1.2}},
    {"Kotel", "Reakčnost:", rkMeasured, "EdBoilerResponsiveness", 269, "EngineDoubleValChanged", 0,
     {.Default = 1.2}},
    {"Kotel", "Max. vývin páry:", rkMeasured, "EdMaxBoilerOutput", 272, "EngineDoubleValChanged", 0,
     {.Default = 32000}},
    {"Kotel", "Max. tlak:", rkMeasured, "EdMaxBoilerPressure", 285, "EngineDoubleValChanged", 0, {.Default = 200}},
    {"Kotel", "Max. objem vody:", rkMeasured, "EdMaxWaterMass", 287, "EngineDoubleValChanged", 0, {.Default = 5000}},
    {"Kotel", "Výška vodoměru:", rkMeasured, "EdSteamGaugeGlassHeight", 327, "EngineDoubleValChanged"},
    {"Topič", "Max. rychlost topení:", rkMeasured, "EdSteamFiremanMaxPossibleFiringRate", 517,
     "EngineDoubleValChanged", 0, {.PageColumn = 1}},
    {"Topič", "Max. trvalá rychl. topení:", rkMeasured, "EdSteamFiremanMaxConstantFiringRate", 516,
     "EngineDoubleValChanged"},
    {"Topič", "Přírůstek kondice:", rkMeasured, "EdSteamFiremanConditionGainRateConstant", 513,
     "EngineDoubleValChanged"},
    {"Topič", "Ztráta kondice:", rkMeasured, "EdSteamFiremanConditionLossRateConstant", 512,
     "EngineDoubleValChanged"},
    {"Topič", "Nárůst energie:", rkMeasured, "EdSteamFiremanEnergyGainRateConstant", 515, "EngineDoubleValChanged"},
    {"Topič", "Ztráta energie:", rkMeasured, "EdSteamFiremanEnergyLossRateConstant", 514, "EngineDoubleValChanged"},
    {"Topič", "Výhřevnost uhlí/1lb:", rkMeasured, "EdSteamFiremanEnergyUsedPerPoundOfCoal", 518,
     "EngineDoubleValChanged"},
    {"Topič", "Mechanický topič:", rkCheck, "CbxSteamFiremanIsMechanicalStoker", 519, "EngineBoolValChanged"},
};
// clang-format on

}  // namespace

void TFrmEngView::BuildHeaterPage()
{
    RegisterHandler("EdNumberOfDamperStepsChange", [this](QObject* sender) { EdNumberOfDamperStepsChange(sender); });
    BuildPage(piHeater, HeaterRows);
}

void TFrmEngView::EdNumberOfDamperStepsChange(QObject* sender)
{
    if (auto* edit = qobject_cast<TMeasuredEdit*>(sender))
        SetIntValue(Engine()->QueryValue(NumberOfDamperStepsId), static_cast<int>(edit->Value()),
                    !edit->text().isEmpty(), edit->GetMeasure());
}
