// The steam variables page of the vehicle editor window: the nine starting
// values of the engine variables.
#include "editor/engview/FrmEngView.h"

namespace {

constexpr int EngineVariablesId = 587;

// clang-format off
const TPageRow SteamVarsRows[] = {
    {nullptr, "Teplota ohně:", rkMeasured, "EdEngineVarsSteam0", EngineVariablesId, "EngineDoubleValChanged", 0,
     {.Min = 400, .Max = 1000}},
    {nullptr, "Množství ohně:", rkMeasured, "EdEngineVarsSteam1", MakePackedID(EngineVariablesId, 1),
     "EngineDoubleValChanged"},
    {nullptr, "Množství vody v kotli:", rkMeasured, "EdEngineVarsSteam2", MakePackedID(EngineVariablesId, 2),
     "EngineDoubleValChanged"},
    {nullptr, "Tlak kotle:", rkMeasured, "EdEngineVarsSteam3", MakePackedID(EngineVariablesId, 3),
     "EngineDoubleValChanged"},
    {nullptr, "Zásoba vody v tendru:", rkMeasured, "EdEngineVarsSteam4", MakePackedID(EngineVariablesId, 4),
     "EngineDoubleValChanged"},
    {nullptr, "Uhlí v tendru:", rkMeasured, "EdEngineVarsSteam5", MakePackedID(EngineVariablesId, 5),
     "EngineDoubleValChanged"},
    {nullptr, "Množství kouře:", rkMeasured, "EdEngineVarsSteam6", MakePackedID(EngineVariablesId, 6),
     "EngineDoubleValChanged"},
    {nullptr, "Stav plamenů:", rkMeasured, "EdEngineVarsSteam7", MakePackedID(EngineVariablesId, 7),
     "EngineDoubleValChanged"},
    {nullptr, "Kvalita uhlí:", rkMeasured, "EdEngineVarsSteam8", MakePackedID(EngineVariablesId, 8),
     "EngineDoubleValChanged"},
};
// clang-format on

}  // namespace

void TFrmEngView::BuildSteamVarsPage() { BuildPage(piSteamVars, SteamVarsRows); }
