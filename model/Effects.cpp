/*
 * Models the particle effects of an engine as a tree: the Effects block owns a diesel and a steam
 * block, and their children are the single effect lines. Reading works by token, where each
 * recognised effect name appends a new child if the block's bit mask permits it. Writing goes the
 * other way: the caller names the kind, which is stored and then decides which of the two blocks
 * is saved.
 */
#include "model/Effects.h"

#include "support/Strings.h"

// Indexed by TEffectType, so the order must match the enum. The names serve both as the tokens
// written and as those matched on reading.
const char* const EffectNames[fxUnknown + 1] = {
    "AlerterFX", "BellFX",         "CylindersFX", "DrainpipeFX", "Exhaust1", "Exhaust2",
    "HornFX",    "SafetyValvesFX", "StackFX",     "WhistleFX",   "Unknown",
};

// Bits 4 and 5, giving a mask of 16 + 32 = 48.
const TEffectTypes DieselSpecialEffects = EffectBit(fxExhaust1) | EffectBit(fxExhaust2);
const TEffectTypes SteamSpecialEffects = EffectBit(fxCylinders) | EffectBit(fxDrainpipe) |
                                         EffectBit(fxSafetyValves) | EffectBit(fxStack) | EffectBit(fxWhistle);

namespace {

constexpr int EffectValueCount = 7;
constexpr TSimValType EffectValueTypes[] = {vttDouble};

}  // namespace

// ---- TEffect ----

TEffect::TEffect(TSimObjBase* parent, TEffectType type)
    : TSimObjArray(parent, EffectNames[type], 0, true, EffectValueCount, TValueArrays{EffectValueTypes, {}, {}, {}}),
      FEffectType(type)
{
}

void TEffect::SetEffectType(TEffectType type)
{
    if (type == FEffectType)
        return;
    FEffectType = type;
    SetName(EffectNames[type]);
}

double TEffect::GetValue(int index) const
{
    // The qualified call reaches the base version, which returns the value object; this class
    // hides it with one that returns the number.
    return TSimObjArray::GetValue(index)->GetDoubleVal();
}

void TEffect::SetValue(int index, double value)
{
    TSimObjArray::GetValue(index)->ChangeValue(&value, true, 0, 0);
}

// ---- TSpecialEffects ----

TSpecialEffects::TSpecialEffects(TSimObjBase* parent, TEffectTypes allowed, int simId, std::string_view name)
    : TSimObj(parent, name, simId, false, vttNone, 0, 0, smNever), FAllowed(allowed)
{
}

TEffect* TSpecialEffects::AddEffect(TEffectType type)
{
    // fxUnknown needs its own exemption because its bit is in neither block's mask.
    if (type != fxUnknown && (FAllowed & EffectBit(type)) == 0)
        return nullptr;
    return new TEffect(this, type);
}

void TSpecialEffects::DelEffect(int index)
{
    delete GetEffect(index);
}

void TSpecialEffects::RemoveEffect(TEffect* effect)
{
    // The effect is destroyed, not just detached, so the caller's pointer is invalid afterwards.
    DelEffect(IndexOf(effect));
}

int TSpecialEffects::IndexOf(const TEffect* effect) const
{
    return IndexOfChild(effect);
}

TEffect* TSpecialEffects::GetEffect(int index) const
{
    // The cast is unchecked and holds only while a block has no children other than TEffect.
    return static_cast<TEffect*>(GetChild(index));
}

int TSpecialEffects::GetNumEffects() const
{
    return ChildCount();
}

void TSpecialEffects::DoSave(TCfgFile* file, int indent) const
{
    for (int i = 0; i < ChildCount(); ++i)
        GetChild(i)->Save(file, indent, false);
}

TSimObjBase* TSpecialEffects::QueryValueByName(std::string_view name)
{
    // Stops before fxUnknown, so the token "Unknown" creates nothing. A known name the block does
    // not allow, such as StackFX in the diesel block, also yields null. This is not a pure
    // look-up: asking twice for Exhaust1 adds two effects.
    for (int type = 0; type < fxUnknown; ++type)
        if (SameText(name, EffectNames[type]))
            return AddEffect(static_cast<TEffectType>(type));
    return nullptr;
}

TDieselSpecialEffects::TDieselSpecialEffects(TSimObjBase* parent)
    : TSpecialEffects(parent, DieselSpecialEffects, 607, "DieselSpecialEffects")
{
}

TEffect* TDieselSpecialEffects::AddEffect()
{
    // Goes by the number of effects, not their types: a block holding only an Exhaust2 gets
    // another Exhaust2.
    switch (GetNumEffects()) {
    case 0:
        return AddEffect(fxExhaust1);
    case 1:
        return AddEffect(fxExhaust2);
    default:
        return nullptr;
    }
}

TSteamSpecialEffects::TSteamSpecialEffects(TSimObjBase* parent)
    : TSpecialEffects(parent, SteamSpecialEffects, 601, "SteamSpecialEffects")
{
}

// ---- TEffects ----

TEffects::TEffects(TSimObjBase* parent)
    : TSimObj(parent, "Effects", 594, false, vttNone, 0, 0, smNever),
      FDiesel(new TDieselSpecialEffects(this)),
      FSteam(new TSteamSpecialEffects(this))
{
}

void TEffects::Save(TCfgFile* file, int indent, TSpecialEffectType kind)
{
    // DoSave has no parameter for the kind, so it must be stored before the base Save runs. It
    // keeps its value for later saves as well.
    FKind = kind;
    TSimObj::Save(file, indent, true);
}

void TEffects::DoSave(TCfgFile* file, int indent) const
{
    switch (FKind) {
    case setSteam:
        FSteam->Save(file, indent, false);
        break;
    case setDiesel:
        FDiesel->Save(file, indent, false);
        break;
    case setNone:
        break;
    }
}
