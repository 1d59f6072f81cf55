/*
 * Checks the effects of an engine: an outer TEffects holds a steam and a diesel block, and each
 * block makes its effects on demand through AddEffect or a lookup by token. Save is given a kind
 * and writes the outer block with just the matching inner one. An effect without an assigned value
 * is left out, and when no effect has one, nothing is written at all.
 */
#include "model/Effects.h"

#include "model/EngineTestSupport.h"

#include <gtest/gtest.h>

using enginetest::Lines;
using modeltest::Saved;
using modeltest::TStringCfgFile;

namespace {

std::string Written(TEffects& effects, TSpecialEffectType kind)
{
    TStringCfgFile file;
    effects.Save(&file, 0, kind);
    return file.Text();
}

}  // namespace

TEST(Effects, WritesOnlyTheBlockOfTheKind)
{
    TEffects effects(nullptr);
    effects.GetSteamEffects()->AddEffect(fxStack)->SetValue(0, 1.5);
    TEffect* exhaust = effects.GetDieselEffects()->AddEffect(fxExhaust1);
    // Index 6 is the last of seven values; the unset ones before it are written as 0.
    exhaust->SetValue(6, 2);

    // The empty string at the end of the expected lines is the blank line written after the block.
    EXPECT_EQ(Written(effects, setSteam), Lines({"Effects (", "\tSteamSpecialEffects (",
                                                 "\t\tStackFX ( 1.5 0 0 0 0 0 0 )", "\t)", ")", ""}));
    EXPECT_EQ(Written(effects, setDiesel), Lines({"Effects (", "\tDieselSpecialEffects (",
                                                  "\t\tExhaust1 ( 0 0 0 0 0 0 2 )", "\t)", ")", ""}));
    // An electric engine still writes the outer block when an effect is set.
    EXPECT_EQ(Written(effects, setNone), Lines({"Effects (", ")", ""}));
}

TEST(Effects, NothingAssignedWritesNothing)
{
    TEffects effects(nullptr);
    // Adding an effect is not enough to get it written; it needs an assigned value.
    effects.GetSteamEffects()->AddEffect(fxWhistle);
    EXPECT_EQ(Written(effects, setSteam), "");

    // An unassigned effect beside an assigned one is skipped.
    effects.GetSteamEffects()->AddEffect(fxCylinders)->SetValue(1, 3);
    EXPECT_EQ(Written(effects, setSteam), Lines({"Effects (", "\tSteamSpecialEffects (",
                                                 "\t\tCylindersFX ( 0 3 0 0 0 0 0 )", "\t)", ")", ""}));
}

TEST(Effects, ConstantSetsAndTokens)
{
    EXPECT_EQ(DieselSpecialEffects, 48);
    EXPECT_EQ(SteamSpecialEffects, 908);
    // EffectNames is indexed by the effect type, so the names and the enumerators must keep the
    // same order.
    EXPECT_STREQ(EffectNames[fxSafetyValves], "SafetyValvesFX");
    EXPECT_STREQ(EffectNames[fxUnknown], "Unknown");
}

TEST(Effects, LookupCreatesAllowedEffectsOnly)
{
    TEffects effects(nullptr);
    TSpecialEffects* steam = effects.GetSteamEffects();
    TSpecialEffects* diesel = effects.GetDieselEffects();

    struct Case {
        TSpecialEffects* block;
        const char* token;
        bool created;
    };
    // The second StackFX case expects one more effect although the first one exists. Each block
    // refuses tokens of the other kind, and Unknown is refused as a token although AddEffect takes
    // fxUnknown.
    const Case cases[] = {
        {steam, "StackFX", true},     {steam, "stackfx", true},     {steam, "HornFX", false},
        {steam, "Exhaust1", false},   {steam, "Unknown", false},    {steam, "Smoke", false},
        {diesel, "Exhaust2", true},   {diesel, "StackFX", false},   {diesel, "BellFX", false},
        {diesel, "AlerterFX", false},
    };
    for (const Case& c : cases) {
        // Lookups leave their effects behind for the next case, so the count is taken afresh each
        // time.
        const int before = c.block->GetNumEffects();
        TSimObjBase* found = c.block->QueryValueByName(c.token);
        EXPECT_EQ(found != nullptr, c.created) << c.block->GetName() << " " << c.token;
        EXPECT_EQ(c.block->GetNumEffects(), before + (c.created ? 1 : 0)) << c.token;
    }
    // The outer block finds its two blocks by token.
    EXPECT_EQ(effects.QueryValueByName("SteamSpecialEffects"), steam);
    EXPECT_EQ(effects.QueryValueByName("dieselspecialeffects"), diesel);
}

TEST(Effects, RepeatedTokenMakesFurtherEffects)
{
    TEffects effects(nullptr);
    TSpecialEffects* diesel = effects.GetDieselEffects();
    // Lookup does not return an existing Exhaust1: a token read twice gives two effects, written
    // in the order they were made.
    static_cast<TEffect*>(diesel->QueryValueByName("Exhaust1"))->SetValue(0, 1);
    static_cast<TEffect*>(diesel->QueryValueByName("Exhaust1"))->SetValue(0, 2);
    ASSERT_EQ(diesel->GetNumEffects(), 2);
    EXPECT_EQ(Written(effects, setDiesel),
              Lines({"Effects (", "\tDieselSpecialEffects (", "\t\tExhaust1 ( 1 0 0 0 0 0 0 )",
                     "\t\tExhaust1 ( 2 0 0 0 0 0 0 )", "\t)", ")", ""}));
}

TEST(Effects, DieselAddEffectTakesExhaustOneThenTwo)
{
    TEffects effects(nullptr);
    TDieselSpecialEffects* diesel = effects.GetDieselEffects();
    // Without a type, AddEffect takes the next free exhaust effect and returns null once both are
    // used.
    TEffect* first = diesel->AddEffect();
    TEffect* second = diesel->AddEffect();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetEffectType(), fxExhaust1);
    EXPECT_EQ(second->GetEffectType(), fxExhaust2);
    EXPECT_EQ(diesel->AddEffect(), nullptr);
    EXPECT_EQ(diesel->GetNumEffects(), 2);
    // Unknown effects are accepted in any block.
    EXPECT_NE(diesel->AddEffect(fxUnknown), nullptr);
}

TEST(Effects, DeleteAndIndexes)
{
    TEffects effects(nullptr);
    TSpecialEffects* steam = effects.GetSteamEffects();
    TEffect* stack = steam->AddEffect(fxStack);
    TEffect* whistle = steam->AddEffect(fxWhistle);
    TEffect* drain = steam->AddEffect(fxDrainpipe);

    EXPECT_EQ(steam->IndexOf(whistle), 1);
    // With three effects the valid indexes are 0 to 2; DelEffect ignores 3 and -1, and GetEffect
    // answers 3 with null.
    steam->DelEffect(3);
    steam->DelEffect(-1);
    EXPECT_EQ(steam->GetNumEffects(), 3);
    EXPECT_EQ(steam->GetEffect(3), nullptr);

    // Removal closes the gap and moves drain from index 2 to 1, so an index kept from before may
    // point at another effect.
    steam->RemoveEffect(whistle);
    ASSERT_EQ(steam->GetNumEffects(), 2);
    EXPECT_EQ(steam->GetEffect(0), stack);
    EXPECT_EQ(steam->GetEffect(1), drain);
    EXPECT_EQ(steam->IndexOf(drain), 1);
}

TEST(Effects, ChangingTheTypeRenamesTheEffect)
{
    TEffects effects(nullptr);
    TEffect* effect = effects.GetSteamEffects()->AddEffect(fxStack);
    // The name must change together with the type, and the same pointer still takes values
    // afterwards.
    effect->SetEffectType(fxCylinders);
    EXPECT_EQ(effect->GetEffectType(), fxCylinders);
    EXPECT_EQ(effect->GetName(), "CylindersFX");
    effect->SetValue(2, 4);
    EXPECT_DOUBLE_EQ(effect->GetValue(2), 4);
}
