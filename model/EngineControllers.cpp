/*
 * Holds the rules for cab controls and the objects that carry their numbers. One table gives each
 * controller its token, display name and behaviour class per engine type; the public string arrays
 * and ControllerTypeFor() are read from it. TEngineControllers keeps one pointer per controller,
 * and Add() asks the table which TEngineControl subclass to create with which starting numbers.
 * Loading reaches Add() through QueryValueByName(), and saving walks the pointers in enum order.
 * The subclasses differ mainly in how many values they hold and in which position the default
 * sits.
 */
#include "model/EngineControllers.h"

#include "format/CfgFile.h"
#include "model/OrtsParams.h"
#include "support/Strings.h"

#include <QtGlobal>

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

namespace {

// Each control class hands its own id to the base constructor. The ids do not follow
// TControllerType: 821 + ctVarControl gives 823, which is the combined control, while the variable
// control has 824. So an id cannot be computed from the type.
constexpr int TwoStateSimId = 821;
constexpr int TriStateSimId = 822;
constexpr int CombinedSimId = 823;
constexpr int VarControlSimId = 824;
constexpr int EngineControllersSimId = 496;

// "—" of the availability table: the engine type has no such control.
constexpr int NoControl = -1;
// Short int forms of the enumerators, so that the table can mix them with NoControl, whose -1 lies
// outside TControllerType.
constexpr int TwoState = ctTwoState;
constexpr int TriState = ctTriState;
constexpr int Continuous = ctVarControl;
constexpr int Combined = ctCombinedControl;

struct TControllerRow {
    const char* token;
    const char* name;
    int classFor[3];  // indexed by TEngineType: steam, diesel, electric
};

// Rows are looked up by TEngineController value, so they must keep the exact order of that enum. A
// surplus row fails to compile, but a missing one does not: the last row would be zero-filled,
// with a null token and class 0, which is TwoState for all three engine types. QT_TRANSLATE_NOOP
// only marks the name for translation and leaves the source text in the table, so the display code
// has to translate it.
constexpr TControllerRow ControllerTable[EngineControllerCount] = {
    {"AWS", QT_TRANSLATE_NOOP("EngineControllers", "Advance warning system button"), {TwoState, TwoState, TwoState}},
    {"BailOffButton", QT_TRANSLATE_NOOP("EngineControllers", "Bail off button"), {NoControl, TwoState, TwoState}},
    {"BellToggle", QT_TRANSLATE_NOOP("EngineControllers", "Bell toggle button"), {TwoState, TwoState, TwoState}},
    {"Blower", QT_TRANSLATE_NOOP("EngineControllers", "Blower"), {Continuous, NoControl, NoControl}},
    {"Brake_Dynamic", QT_TRANSLATE_NOOP("EngineControllers", "Dynamic Brake"), {NoControl, Continuous, Continuous}},
    {"Brake_Engine", QT_TRANSLATE_NOOP("EngineControllers", "Engine Brake"), {Continuous, Continuous, Continuous}},
    {"Brake_Hand", QT_TRANSLATE_NOOP("EngineControllers", "Hand Brake"), {Continuous, Continuous, Continuous}},
    {"Brake_Train", QT_TRANSLATE_NOOP("EngineControllers", "Train Brake"), {Continuous, Continuous, Continuous}},
    {"Throttle", QT_TRANSLATE_NOOP("EngineControllers", "Throttle"), {NoControl, Continuous, Continuous}},
    {"Combined_Control", QT_TRANSLATE_NOOP("EngineControllers", "Combined Controller"), {NoControl, Combined, Combined}},
    {"Cutoff", QT_TRANSLATE_NOOP("EngineControllers", "Reverser"), {Continuous, NoControl, NoControl}},
    {"CylinderCocks", QT_TRANSLATE_NOOP("EngineControllers", "Cylinder Cock Lever"), {TwoState, NoControl, NoControl}},
    {"DampersFront", QT_TRANSLATE_NOOP("EngineControllers", "Dampers (front)"), {Continuous, NoControl, NoControl}},
    {"DampersBack", QT_TRANSLATE_NOOP("EngineControllers", "Dampers (back)"), {Continuous, NoControl, NoControl}},
    {"DirControl", QT_TRANSLATE_NOOP("EngineControllers", "Reverser"), {NoControl, TriState, TriState}},
    {"EmergencyStopToggle", QT_TRANSLATE_NOOP("EngineControllers", "Emergency stop button"), {NoControl, TwoState, TwoState}},
    {"EmergencyStopResetToggle", QT_TRANSLATE_NOOP("EngineControllers", "Emergency stop reset button"), {NoControl, TwoState, TwoState}},
    {"EngineBrakingButton", QT_TRANSLATE_NOOP("EngineControllers", "Engine braking button"), {NoControl, TwoState, NoControl}},
    {"Firedoor", QT_TRANSLATE_NOOP("EngineControllers", "Firebox Doors"), {Continuous, NoControl, NoControl}},
    {"Gear", QT_TRANSLATE_NOOP("EngineControllers", "Gear lever"), {NoControl, Continuous, NoControl}},
    {"Headlights", QT_TRANSLATE_NOOP("EngineControllers", "Headlights"), {TwoState, TriState, TriState}},
    {"HeatingTap", QT_TRANSLATE_NOOP("EngineControllers", "Steam Heat Pressure"), {Continuous, NoControl, NoControl}},
    {"Horn", QT_TRANSLATE_NOOP("EngineControllers", "Horn"), {NoControl, TwoState, TwoState}},
    {"Injector1Steam", QT_TRANSLATE_NOOP("EngineControllers", "Steam Injector 1"), {TwoState, NoControl, NoControl}},
    {"Injector1Water", QT_TRANSLATE_NOOP("EngineControllers", "Water Injector 1"), {Continuous, NoControl, NoControl}},
    {"Injector2Steam", QT_TRANSLATE_NOOP("EngineControllers", "Steam Injector 2"), {TwoState, NoControl, NoControl}},
    {"Injector2Water", QT_TRANSLATE_NOOP("EngineControllers", "Water Injector 2"), {Continuous, NoControl, NoControl}},
    {"PantographToggle1", QT_TRANSLATE_NOOP("EngineControllers", "Pantograph"), {NoControl, NoControl, TwoState}},
    {"Regulator", QT_TRANSLATE_NOOP("EngineControllers", "Regulator"), {Continuous, NoControl, NoControl}},
    {"Sanding", QT_TRANSLATE_NOOP("EngineControllers", "Sanders"), {TwoState, TwoState, TwoState}},
    {"Shovel", QT_TRANSLATE_NOOP("EngineControllers", "Shovelling Rate"), {Continuous, NoControl, NoControl}},
    {"Simple_Control", QT_TRANSLATE_NOOP("EngineControllers", "Simple control"), {Continuous, Continuous, Continuous}},
    {"SmallEjectorOrCompressor", QT_TRANSLATE_NOOP("EngineControllers", "Small Ejector or Compressor"), {TwoState, NoControl, NoControl}},
    {"Taillights", QT_TRANSLATE_NOOP("EngineControllers", "Taillights"), {TwoState, TwoState, TwoState}},
    {"Vigilance", QT_TRANSLATE_NOOP("EngineControllers", "Alerter Reset Button"), {NoControl, TwoState, TwoState}},
    {"WaterScoop", QT_TRANSLATE_NOOP("EngineControllers", "Water Scoop"), {TwoState, NoControl, NoControl}},
    {"Whistle", QT_TRANSLATE_NOOP("EngineControllers", "Whistle"), {TwoState, NoControl, NoControl}},
    {"HighLowAcceleration", QT_TRANSLATE_NOOP("EngineControllers", "HighLowAcceleration"), {TwoState, TwoState, Continuous}},
    {"Wipers", QT_TRANSLATE_NOOP("EngineControllers", "Wipers"), {NoControl, TwoState, TwoState}},
};

// Picks one text field out of every row at compile time by expanding the index pack, so the
// exported arrays cannot drift from the table.
template <std::size_t... I>
constexpr std::array<const char*, sizeof...(I)> Column(const char* TControllerRow::*field, std::index_sequence<I...>)
{
    return {ControllerTable[I].*field...};
}

}  // namespace

// The initialiser is a constant expression, so this array is filled before dynamic initialisation
// starts and other files' static objects can read it.
const std::array<const char*, EngineControllerCount> EngineControllerStrings =
    Column(&TControllerRow::token, std::make_index_sequence<EngineControllerCount>());
const std::array<const char*, EngineControllerCount> EngineControllerNames =
    Column(&TControllerRow::name, std::make_index_sequence<EngineControllerCount>());
// Order follows TLinkControl, since a combined control stores the link as an index into this list.
const std::array<const char*, LinkControlCount> LinkControlStrings = {"throttle", "dynamic", "train", "independent"};

std::optional<TControllerType> ControllerTypeFor(TEngineController controller, TEngineType type)
{
    // Both arguments index the table unchecked and must be valid enumerators. Headlights on a
    // steam engine gives class 0, ctTwoState; on a diesel it gives 1, ctTriState.
    const int cls = ControllerTable[controller].classFor[type];
    if (cls == NoControl)
        return std::nullopt;
    return static_cast<TControllerType>(cls);
}

// ---- TEngineControl

TEngineControl::TEngineControl(TSimObjBase* parent, int simId, TEngineController controller,
                               std::initializer_list<TSimValType> types)
    : TSimObjArray(parent, EngineControllerStrings[controller], simId, true, static_cast<int>(types.size()),
                   {.types = std::span<const TSimValType>(types.begin(), types.size())}),
      FController(controller),
      FControlType(ctTwoState)
{
    // The control type set above is a placeholder that each subclass constructor replaces. The
    // span of value types views the subclass's temporary list, which exists only while this
    // constructor runs.
    AddKind(nkEngineControl);
}

double TEngineControl::GetValue(int index) const
{
    // The qualifier is needed because this class's own GetValue hides the base one, which returns
    // the value object.
    return TSimObjBase::GetValue(index)->GetDoubleVal();
}

void TEngineControl::SetValue(int index, double value)
{
    TSimObjBase::GetValue(index)->ChangeValue(&value, true, 0, 0);
}

// ---- TTwoStateControl

TTwoStateControl::TTwoStateControl(TSimObjBase* parent, TEngineController controller, double def, double value0,
                                   double value1)
    : TEngineControl(parent, TwoStateSimId, controller, {vttDouble, vttDouble, vttDouble})
{
    // The default is the first number in the argument list but the last in storage. Add() passes
    // 0, 0, 1, which is stored as 0, 1, 0: off, on, default.
    FControlType = ctTwoState;
    SetValue(0, value0);
    SetValue(1, value1);
    SetValue(2, def);
}

// Position 2 holds the default only in this class; the other control classes keep it at 3.
double TTwoStateControl::GetDefValue() const { return GetValue(2); }
void TTwoStateControl::SetDefValue(double value) { SetValue(2, value); }

// ---- TTriStateControl

TTriStateControl::TTriStateControl(TSimObjBase* parent, TEngineController controller, double def, double value0,
                                   double value1, double value2)
    : TEngineControl(parent, TriStateSimId, controller, {vttDouble, vttDouble, vttDouble, vttDouble})
{
    // With the numbers from Add(), default 0 and positions -1, 0, 1, the stored order is -1, 0, 1,
    // 0.
    FControlType = ctTriState;
    SetValue(0, value0);
    SetValue(1, value1);
    SetValue(2, value2);
    SetValue(3, def);
}

double TTriStateControl::GetDefValue() const { return GetValue(3); }
void TTriStateControl::SetDefValue(double value) { SetValue(3, value); }

// ---- TVarControl

TVarControl::TVarControl(TSimObjBase* parent, TEngineController controller, double def, double value0,
                         double value1, int numNotches)
    : TEngineControl(parent, VarControlSimId, controller, {vttDouble, vttDouble, vttDouble, vttDouble})
{
    // This constructor gives no number to position 2, the step, and sets only the count of
    // notches, not their values.
    FControlType = ctVarControl;
    SetValue(0, value0);
    SetValue(1, value1);
    SetValue(3, def);
    FNotches = new TNotches(this);
    FNotches->SetCount(numNotches);
}

TVarControl::TVarControl(TSimObjBase* parent, TEngineController controller, double def, double value0,
                         double value1, double value2, std::initializer_list<double> notchValues)
    : TEngineControl(parent, VarControlSimId, controller, {vttDouble, vttDouble, vttDouble, vttDouble})
{
    FControlType = ctVarControl;
    SetValue(0, value0);
    SetValue(1, value1);
    SetValue(2, value2);
    SetValue(3, def);
    FNotches = new TNotches(this);
    // AssignNotchValues() expects the last index, not the count. Casting before subtracting turns
    // an empty list into -1, which sets the notch count to 0 and skips the loop.
    AssignNotchValues(notchValues.begin(), static_cast<int>(notchValues.size()) - 1);
}

double TVarControl::GetDefValue() const { return GetValue(3); }
void TVarControl::SetDefValue(double value) { SetValue(3, value); }

void TVarControl::AssignNotchValues(const double values[], int high)
{
    // The count comes first so that the notches exist before GetItem() asks for them. A high of 2
    // means three values, 0 to 2.
    FNotches->SetCount(high + 1);
    for (int i = 0; i <= high; ++i)
        FNotches->GetItem(i)->SetNotchValue(values[i]);
}

TNotchTokens TVarControl::PossibleNotchTokens(int index) const
{
    TNotchTokens result;
    // Only engine and train brakes use meaningful tokens; any other controller may take nothing
    // but ntDummy.
    if (FController != ecBrake_Engine && FController != ecBrake_Train) {
        result.set(ntDummy);
        return result;
    }
    // An index past the end is treated as the next notch to be added: with 2 notches, index 5
    // becomes 2 and the token of notch 1 sets the lower bound. The first notch has no predecessor
    // and starts at ntDirectControlExponent.
    const int n = std::min(FNotches->GetCount(), index);
    const int first = n <= 0 ? ntDirectControlExponent : FNotches->GetItem(n - 1)->GetToken() + 1;
    // The max keeps out tokens below ntDirectControlExponent when the previous notch still has a
    // lower one. After a notch with ntEmergencyStart the loop does not run and the result is
    // empty.
    for (int token = std::max<int>(first, ntDirectControlExponent); token <= ntEmergencyStart; ++token)
        result.set(token);
    return result;
}

bool TVarControl::IsUsed() const
{
    for (int i = 0; i < GetNumValues(); ++i)
        if (TSimObjBase::GetValue(i)->Assigned())
            return true;
    return false;
}

void TVarControl::Save(TCfgFile* file, int indent, bool) const
{
    // Without an assigned value nothing is written, not even the notches. Otherwise the numbers
    // share the opening line, the notch list follows one level deeper and the closing bracket
    // returns to the control's own indent.
    if (!IsUsed())
        return;
    file->WriteFmtStr(indent, "%s ( ", GetName().c_str());
    TSimObjArray::DoSave(file, 0);
    file->WriteLn(0);
    FNotches->Save(file, indent + 1, false);
    file->WriteEndOfObj(indent);
}

// ---- TCombinedControl

TCombinedControl::TCombinedControl(TSimObjBase* parent, TEngineController controller, double def, double value0,
                                   double value1, double value2, TLinkControl link1, TLinkControl link2)
    : TEngineControl(parent, CombinedSimId, controller,
                     {vttDouble, vttDouble, vttDouble, vttDouble, vttEnum, vttEnum})
{
    FControlType = ctCombinedControl;
    // Positions 4 and 5 are the enum values for the two links and need the name list; 0 to 3 are
    // plain doubles. Add() produces 0, 1, 0.5, 0 there, followed by throttle (0) and train (2).
    TSimObjBase::GetValue(4)->SetNames(TNames(LinkControlStrings));
    TSimObjBase::GetValue(5)->SetNames(TNames(LinkControlStrings));
    SetValue(0, value0);
    SetValue(1, value1);
    SetValue(2, value2);
    SetValue(3, def);
    SetControl(0, link1);
    SetControl(1, link2);
}

double TCombinedControl::GetDefValue() const { return GetValue(3); }
void TCombinedControl::SetDefValue(double value) { SetValue(3, value); }

TLinkControl TCombinedControl::GetControl(int index) const
{
    // Index is 0 or 1 for the first or second link, stored behind the four numbers.
    return static_cast<TLinkControl>(TSimObjBase::GetValue(4 + index)->GetEnumVal());
}

void TCombinedControl::SetControl(int index, TLinkControl link)
{
    // The value is passed by address, so the enumerator is first put into an int variable to give
    // the pointer the int type.
    const int member = link;
    TSimObjBase::GetValue(4 + index)->ChangeValue(&member, true, 0, 0);
}

// ---- TEngineControllers

TEngineControllers::TEngineControllers(TSimObjBase* parent, TEngineType type)
    : TSimObj(parent, "EngineControllers", EngineControllersSimId, false, vttNone, 0, 0, smNever),
      FEngineType(type)
{
}

TEngineControl* TEngineControllers::Add(TEngineController controller)
{
    // Adding twice returns the existing control with its current numbers instead of resetting it.
    if (FItems[controller])
        return FItems[controller];
    const std::optional<TControllerType> type = ControllerTypeFor(controller, FEngineType);
    // Callers must expect null here, for instance when asking for Whistle on a diesel.
    if (!type)
        return nullptr;
    switch (*type) {
    case ctTwoState:
        FItems[controller] = new TTwoStateControl(this, controller, 0, 0, 1);
        break;
    case ctTriState:
        FItems[controller] = new TTriStateControl(this, controller, 0, -1, 0, 1);
        break;
    case ctVarControl:
        FItems[controller] = new TVarControl(this, controller, 0, 0, 1, 0);
        break;
    case ctCombinedControl:
        FItems[controller] = new TCombinedControl(this, controller, 0, 0, 1, 0.5, lcThrottle, lcTrain);
        break;
    }
    return FItems[controller];
}

void TEngineControllers::Delete(TEngineController controller)
{
    delete FItems[controller];
    // Clearing the pointer marks the controller as absent, so GetControls() drops it and Add() can
    // create a new one.
    FItems[controller] = nullptr;
}

TEngineControllerSet TEngineControllers::GetControls() const
{
    TEngineControllerSet result;
    for (int i = 0; i < EngineControllerCount; ++i)
        result[i] = FItems[i] != nullptr;
    return result;
}

TEngineControllerSet TEngineControllers::GetAvailables() const
{
    TEngineControllerSet result;
    // Leaves out controls that are already present, so this set and GetControls() never overlap.
    // On a steam engine Whistle is listed until it is added, and Horn is not listed at all.
    for (int i = 0; i < EngineControllerCount; ++i)
        result[i] = !FItems[i] && ControllerTable[i].classFor[FEngineType] != NoControl;
    return result;
}

void TEngineControllers::SetEngineType(TEngineType type)
{
    if (type == FEngineType)
        return;
    FEngineType = type;
    // Only controls the new type lacks are removed. The others keep their object and class:
    // Headlights created on a steam engine stays a two-state control after a change to diesel,
    // although a newly added one would be tri-state.
    for (int i = 0; i < EngineControllerCount; ++i)
        if (FItems[i] && ControllerTable[i].classFor[type] == NoControl)
            Delete(static_cast<TEngineController>(i));
}

TSimObjBase* TEngineControllers::QueryValueByName(std::string_view name)
{
    // The lookup creates the control if it is absent, so asking for a name changes the block. Null
    // means either an unknown token or a control that this engine type does not have, so the
    // engine type should be set before the controls are read.
    for (int i = 0; i < EngineControllerCount; ++i)
        if (SameText(name, EngineControllerStrings[i]))
            return Add(static_cast<TEngineController>(i));
    return nullptr;
}

void TEngineControllers::DoSave(TCfgFile* file, int indent) const
{
    // Controls come out in enum order, whatever order they were added or read in, and the ORTS
    // parameters follow after the last one.
    for (TEngineControl* control : FItems)
        if (control)
            control->Save(file, indent, false);
    SaveOrtsParams(this, file, indent);
}
