// The steam variables page of the vehicle editor window: the nine starting
// values of the engine variables.
#include "editor/engview/FrmEngView.h"

namespace {

// The number all nine rows share. The first row uses it plain and the other eight pack it with an
// index, so "EdEngineVarsSteam3" gets MakePackedID(587, 3). A change here moves the whole page to
// another parameter.
constexpr int EngineVariablesId = 587;

// clang-format off
const TPageRow SteamVarsRows[] = {
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Teplota ohně:"), rkMeasured, "EdEngineVarsSteam0", EngineVariablesId, "EngineDoubleValChanged", 0,
     {.Min = 400, .Max = 1000}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Množství ohně:"), rkMeasured, "EdEngineVarsSteam1", MakePackedID(EngineVariablesId, 1),
     "EngineDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Množství vody v kotli:"), rkMeasured, "EdEngineVarsSteam2", MakePackedID(EngineVariablesId, 2),
     "EngineDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Tlak kotle:"), rkMeasured, "EdEngineVarsSteam3", MakePackedID(EngineVariablesId, 3),
     "EngineDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Zásoba vody v tendru:"), rkMeasured, "EdEngineVarsSteam4", MakePackedID(EngineVariablesId, 4),
     "EngineDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Uhlí v tendru:"), rkMeasured, "EdEngineVarsSteam5", MakePackedID(EngineVariablesId, 5),
     "EngineDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Množství kouře:"), rkMeasured, "EdEngineVarsSteam6", MakePackedID(EngineVariablesId, 6),
     "EngineDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Stav plamenů:"), rkMeasured, "EdEngineVarsSteam7", MakePackedID(EngineVariablesId, 7),
     "EngineDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Kvalita uhlí:"), rkMeasured, "EdEngineVarsSteam8", MakePackedID(EngineVariablesId, 8),
     "EngineDoubleValChanged"},
};
// clang-format on

}  // namespace

// All nine rows use the same change handler, so it is the packed ID that says which of the nine
// values a row means; an index must match the value its caption names. The rows have no group
// title, and only the fire temperature carries limits, 400 to 1000.
void TFrmEngView::BuildSteamVarsPage() { BuildPage(piSteamVars, SteamVarsRows); }
