// The Effects block of an engine: a steam block and a diesel block of particle
// effects, of which only the one for the engine's type is written.
#pragma once

#include "corvane1_export.h"
#include "model/SimObj.h"

#include <cstdint>

enum TEffectType {
    fxAlerter,
    fxBell,
    fxCylinders,
    fxDrainpipe,
    fxExhaust1,
    fxExhaust2,
    fxHorn,
    fxSafetyValves,
    fxStack,
    fxWhistle,
    fxUnknown,
};

// Set of TEffectType, bit i = member i.
using TEffectTypes = std::uint16_t;

constexpr TEffectTypes EffectBit(TEffectType type) { return static_cast<TEffectTypes>(1u << type); }

// Which block the Effects section writes; the order follows TEngineType.
enum TSpecialEffectType { setSteam, setDiesel, setNone };

CORVANE1_EXPORT extern const char* const EffectNames[fxUnknown + 1];
// The effects each block accepts.
CORVANE1_EXPORT extern const TEffectTypes DieselSpecialEffects;
CORVANE1_EXPORT extern const TEffectTypes SteamSpecialEffects;

// One effect line: its token and seven numbers.
class CORVANE1_EXPORT TEffect : public TSimObjArray {
public:
    TEffect(TSimObjBase* parent, TEffectType type);

    TEffectType GetEffectType() const { return FEffectType; }
    // Renames the effect to the token of the new type.
    void SetEffectType(TEffectType type);

    double GetValue(int index) const;
    void SetValue(int index, double value);

private:
    TEffectType FEffectType;
};

// A block of effects; its children are the effects, in order.
class CORVANE1_EXPORT TSpecialEffects : public TSimObj {
public:
    TSpecialEffects(TSimObjBase* parent, TEffectTypes allowed, int simId, std::string_view name);

    TEffectTypes Allowed() const { return FAllowed; }

    // Appends an effect of an allowed type (or fxUnknown); none otherwise.
    TEffect* AddEffect(TEffectType type);
    void DelEffect(int index);
    void RemoveEffect(TEffect* effect);
    int IndexOf(const TEffect* effect) const;
    TEffect* GetEffect(int index) const;
    int GetNumEffects() const;

    void DoSave(TCfgFile* file, int indent) const override;
    // Every effect token creates a further effect when the block allows it.
    TSimObjBase* QueryValueByName(std::string_view name) override;

private:
    TEffectTypes FAllowed;
};

class CORVANE1_EXPORT TDieselSpecialEffects : public TSpecialEffects {
public:
    explicit TDieselSpecialEffects(TSimObjBase* parent);

    using TSpecialEffects::AddEffect;
    // Exhaust1 into an empty block, Exhaust2 as the second; then nothing.
    TEffect* AddEffect();
};

class CORVANE1_EXPORT TSteamSpecialEffects : public TSpecialEffects {
public:
    explicit TSteamSpecialEffects(TSimObjBase* parent);
};

class CORVANE1_EXPORT TEffects : public TSimObj {
public:
    explicit TEffects(TSimObjBase* parent);

    TDieselSpecialEffects* GetDieselEffects() const { return FDiesel; }
    TSteamSpecialEffects* GetSteamEffects() const { return FSteam; }

    using TSimObj::Save;
    // Writes the block (and an empty line after it) with only the block of `kind` inside.
    void Save(TCfgFile* file, int indent, TSpecialEffectType kind);
    void DoSave(TCfgFile* file, int indent) const override;

private:
    TDieselSpecialEffects* FDiesel;  // owned by the tree
    TSteamSpecialEffects* FSteam;    // owned by the tree
    TSpecialEffectType FKind = setNone;
};
