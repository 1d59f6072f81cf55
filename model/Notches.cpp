/*
 * Builds the notch list of a cab control from arrays of three slots: a value, a smooth flag and a
 * token. A new notch looks up through its parents for the control it belongs to, and that control
 * decides which token names the enum slot knows. Asking the list for its item token appends a
 * notch, while SetCount adds or drops notches at the end.
 */
#include "model/Notches.h"

#include "model/EngineControllers.h"
#include "support/Strings.h"

// The order must match TNotchToken, since the enum value is the index into this table.
const char* const NotchTokenStrings[NotchTokenCount] = {
    "Dummy",
    "DirectControlExponent",
    "FullQuickReleaseStart",
    "GraduatedQuickReleaseStart",
    "ReleaseStart",
    "ReleaseLappedStart",
    "HoldLappedStart",
    "HoldStart",
    "EPApplyStart",
    "EPHoldStart",
    "RunningStart",
    "SelfLapStart",
    "GraduatedSelfLapStart",
    "GraduatedSelfLapLimitedStart",
    "GraduatedSelfLapLimitedHoldingStart",
    "GraduatedSelfLapLimitedKeepPsiStart",
    "NeutralhandleOffStart",
    "MinimalReductionStart",
    "ApplyStart",
    "FullServiceStart",
    "SuppressionStart",
    "ContinuousServiceStart",
    "EmergencyStart",
};

namespace {

constexpr int NotchSimId = 199;
constexpr int NotchesSimId = 198;

enum { NotchValue, NotchSmooth, NotchToken };
constexpr TSimValType NotchTypes[] = {vttDouble, vttInt, vttEnum};

const TEngineControl* OwningControl(const TSimObjBase* node)
{
    for (; node; node = node->GetParent())
        if (node->IsKind(nkEngineControl))
            return static_cast<const TEngineControl*>(node);
    return nullptr;
}

// Brake controllers name their notches with the whole token vocabulary, each
// token but the first written behind the controller's parameter prefix; every
// other control knows only "Dummy".
void SetTokenNames(TSimValue* value, const TEngineControl* control)
{
    // Without an engine control above it a notch counts as one of a throttle and so gets the
    // "Dummy" table.
    const TEngineController controller = control ? control->GetController() : ecThrottle;
    // The names are kept as views of the tables: an engine has hundreds of notches.
    static const char* const DummyOnly[] = {NotchTokenStrings[ntDummy]};
    if (controller == ecBrake_Engine || controller == ecBrake_Train) {
        value->SetTableNames(TNames(NotchTokenStrings));
        value->SetNamePrefix(controller == ecBrake_Engine ? "EngineBrakesController" : "TrainBrakesController");
    } else {
        value->SetTableNames(TNames(DummyOnly));
    }
}

}  // namespace

TNotch::TNotch(TSimObjBase* parent, bool smooth, TNotchToken token)
    : TSimObjArray(parent, "Notch", NotchSimId, true, 3, {.types = NotchTypes})
{
    // The names are chosen once, from the parent given here. Smooth and token are then set as
    // assigned, while the value slot stays untouched until SetNotchValue.
    SetTokenNames(GetValue(NotchToken), OwningControl(parent));
    SetSmooth(smooth);
    SetToken(token);
}

double TNotch::GetNotchValue() const { return GetValue(NotchValue)->GetDoubleVal(); }

void TNotch::SetNotchValue(double value) { GetValue(NotchValue)->ChangeValue(&value, true, 0, 0); }

bool TNotch::GetSmooth() const { return GetValue(NotchSmooth)->GetIntVal() != 0; }

void TNotch::SetSmooth(bool smooth)
{
    const int flag = smooth ? 1 : 0;
    GetValue(NotchSmooth)->ChangeValue(&flag, true, 0, 0);
}

TNotchToken TNotch::GetToken() const { return static_cast<TNotchToken>(GetValue(NotchToken)->GetEnumVal()); }

void TNotch::SetToken(TNotchToken token)
{
    const int member = token;
    GetValue(NotchToken)->ChangeValue(&member, true, 0, 0);
}

TNotches::TNotches(TSimObjBase* parent) : TSimObjCollection(parent, "NumNotches", NotchesSimId, "Notch")
{
    SetAlwaysSave(true);
}

TNotch* TNotches::Add()
{
    return new TNotch(this, false, ntDummy);
}

TNotch* TNotches::GetItem(int index) const
{
    return static_cast<TNotch*>(GetChild(index));
}

void TNotches::SetCount(int count)
{
    while (GetCount() < count)
        Add();
    // Going from 5 notches to 3 deletes index 4, then 3, so the remaining ones keep their
    // positions. A negative count empties the list.
    while (GetCount() > count && GetCount() > 0)
        Delete(GetCount() - 1);
    SetInline(count == 0);
}

bool TNotches::IsUsed() const
{
    return GetCount() == 0 || TSimObjCollection::IsUsed();
}

TSimObjBase* TNotches::QueryValueByName(std::string_view name)
{
    // This is no plain lookup: two queries for "Notch" give two notches, and the list's own name
    // finds nothing.
    if (SameText(name, ItemName()))
        return Add();
    return nullptr;
}
