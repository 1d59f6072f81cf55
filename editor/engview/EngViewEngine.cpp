// The general engine page of the vehicle editor window: power, forces and
// speed, sanding, the driver's head-out position and the vigilance counters.
#include "editor/engview/FrmEngView.h"

#include "components/MeasuredEdit.h"
#include "model/Engine.h"

namespace {

// The up-down row and the change handler both use this id; the edit's own row has 0 in its place.
constexpr int RunUpTimeToMaxForceId = 1175;
// Used like the id above. Both the edit and its up-down control accept -1 to 1000, so -1 is a
// legal entry here and a lower limit of 0 would shut it out.
constexpr int MaxSandingTimeId = 202;

// clang-format off
const TPageRow EngineRows[] = {
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Max. výkon:"), rkMeasured, "EdMaxPower", 261, "EngineDoubleValChanged", 0, {.Default = 500}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Max. síla:"), rkMeasured, "EdMaxForce", 262, "EngineDoubleValChanged", 0, {.Default = 40}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Max. trvalá síla:"), rkMeasured, "EdMaxContinuousForce", 263, "EngineDoubleValChanged", 0,
     {.Default = 40}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Čas do dosažení max. síly:"), rkMeasured, "EdRunUpTimeToMaxForce", 0, "EdRunUpTimeToMaxForceChange",
     NoUnit},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Nejvyšší rychlost:"), rkMeasured, "EdMaxVelocity", 299, "EngineDoubleValChanged", 0, {.Default = 100}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Čas do dosažení max. síly:"), rkUpDown, "UpdRunUpTimeToMaxForce", RunUpTimeToMaxForceId, nullptr, 0,
     {.Buddy = "EdRunUpTimeToMaxForce", .SpinMin = 0, .SpinMax = 1000}},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Max. proud:"), rkMeasured, "EdMaxCurrent", 260, "EngineDoubleValChanged", 0,
     {.Default = 1000, .Disabled = true}},
    {QT_TRANSLATE_NOOP("TPageRow", "Písek"), QT_TRANSLATE_NOOP("TPageRow", "Max. rychlost:"), rkMeasured, "EdSanding", 169, "EngineDoubleValChanged", 0,
     {.Default = 1000000000, .PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Písek"), QT_TRANSLATE_NOOP("TPageRow", "Max. doba:"), rkMeasured, "EdMaxSandingTime", 0, "EdMaxSandingTimeChange", NoUnit,
     {.Min = -1, .Max = 1000, .Default = -1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Písek"), QT_TRANSLATE_NOOP("TPageRow", "Max. doba:"), rkUpDown, "UpdMaxSandingTime", MaxSandingTimeId, nullptr, 0,
     {.Buddy = "EdMaxSandingTime", .SpinMin = -1, .SpinMax = 1000}},
    {QT_TRANSLATE_NOOP("TPageRow", "Obsluha"), QT_TRANSLATE_NOOP("TPageRow", "X:"), rkMeasured, "EdHeadOutX", 544, "EngineDoubleValChanged", 0, {.PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Obsluha"), QT_TRANSLATE_NOOP("TPageRow", "Y:"), rkMeasured, "EdHeadOutY", MakePackedID(544, 1), "EngineDoubleValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Obsluha"), QT_TRANSLATE_NOOP("TPageRow", "Z:"), rkMeasured, "EdHeadOutZ", MakePackedID(544, 2), "EngineDoubleValChanged"},
    {nullptr, QT_TRANSLATE_NOOP("TPageRow", "Houkačka zapíná zvon"), rkCheck, "CbxDoesHornTriggerBell", 203, "EngineBoolValChanged"},
    {QT_TRANSLATE_NOOP("TPageRow", "Tlačítko bdělosti"), QT_TRANSLATE_NOOP("TPageRow", "Čítač 1:"), rkInteger, "EdVigilance1", 0, nullptr, NoUnit, {.PageColumn = 1}},
    {QT_TRANSLATE_NOOP("TPageRow", "Tlačítko bdělosti"), QT_TRANSLATE_NOOP("TPageRow", "Čítač 2:"), rkInteger, "EdVigilance2", 0, nullptr, NoUnit},
    {QT_TRANSLATE_NOOP("TPageRow", "Tlačítko bdělosti"), QT_TRANSLATE_NOOP("TPageRow", "Čítač 1:"), rkUpDown, "UpdVigilance1", 2011, nullptr, 0,
     {.Buddy = "EdVigilance1", .SpinMin = 0}},
    {QT_TRANSLATE_NOOP("TPageRow", "Tlačítko bdělosti"), QT_TRANSLATE_NOOP("TPageRow", "Čítač 2:"), rkUpDown, "UpdVigilance2", MakePackedID(2011, 1), nullptr, 0,
     {.Buddy = "EdVigilance2", .SpinMin = 0}},
};
// clang-format on

}  // namespace

// Two edits need handlers of their own and are registered before the table is built. The vigilance
// edits have neither an id nor a handler; their up-down rows carry the ids instead. The head-out
// and vigilance rows address the parts of one value through MakePackedID: X is plain 544, Y is
// part 1 and Z is part 2.
void TFrmEngView::BuildEnginePage()
{
    RegisterHandler("EdRunUpTimeToMaxForceChange", [this](QObject* sender) {
        DirectDoubleEdit(sender, Engine()->QueryValue(RunUpTimeToMaxForceId), true);
    });
    // Differs from the handler above in the last argument: the sanding time is passed with unit 0
    // and not with the measure of the edit.
    RegisterHandler("EdMaxSandingTimeChange", [this](QObject* sender) {
        DirectDoubleEdit(sender, Engine()->QueryValue(MaxSandingTimeId), false);
    });
    BuildPage(piEngine, EngineRows);
}

// Common end of the change handlers for edits whose rows have id 0; the brake pages call it as
// well. The caller chooses the value, and this method reads number, emptiness and unit from the
// edit and gives them to SetDoubleValue.
void TFrmEngView::DirectDoubleEdit(QObject* sender, TSimValue* value, bool withUnit)
{
    // A sender that is not a measured edit is ignored and the value stays as it is.
    auto* edit = qobject_cast<TMeasuredEdit*>(sender);
    if (!edit)
        return;
    // The third argument is false for an empty edit, which lets the setter tell a cleared field
    // from a typed 0. TConvType(0) stands in for the measure when the caller wants no unit, the
    // same 0 that the vector grids pass.
    SetDoubleValue(value, edit->Value(), !edit->text().isEmpty(), withUnit ? edit->GetMeasure() : TConvType(0));
}
