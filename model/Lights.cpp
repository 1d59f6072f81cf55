/*
 * Builds lights from three parameter tables, names them for display and judges how alike two of
 * them are. A TLight creates its conditions and states while its catalogue is built, and TLights
 * and TLightStates add an item when a lookup names their item token. Comparison runs from TLight
 * down through conditions and states, and CombineComparison folds the partial results into one.
 * Assign follows the same tree, with AssignParams copying the plain values and the slot objects
 * copying themselves.
 */
#include "model/Lights.h"

#include "format/CfgFile.h"
#include "model/CatalogueSlots.h"
#include "support/Exception.h"
#include "support/Strings.h"

#include <initializer_list>
#include <typeinfo>

namespace {

// Light parameters are plain numbers without units.
constexpr TCatalogueRow Number(const char* token, int simId, TSimValType type)
{
    return TCatalogueRow{.token = token, .simId = simId, .type = type};
}

const char* const LightTypeNames[] = {"0", "1"};

const TCatalogueRow LightTable[] = {
    {.token = "Type", .simId = 1195, .type = vttEnum, .names = LightTypeNames},
    {.token = "Conditions", .simId = 1097, .flags = cfSlot},
    Number("FadeIn", 1106, vttDouble),
    Number("FadeOut", 1107, vttDouble),
    Number("Cycle", 1112, vttInt),
    {.token = "States", .simId = 839, .flags = cfSlot},
};

const TCatalogueRow ConditionTable[] = {
    Number("Headlight", 1098, vttInt), Number("Unit", 1099, vttInt),      Number("Penalty", 1100, vttInt),
    Number("Control", 1101, vttInt),   Number("Service", 1102, vttInt),   Number("TimeOfDay", 1103, vttInt),
    Number("Weather", 893, vttInt),    Number("Coupling", 1197, vttInt),
};

const TCatalogueRow StateTable[] = {
    Number("Duration", 1108, vttDouble),
    Number("LightColour", 1109, vttCardinal),
    {.token = "Position", .simId = 38, .type = vttObject, .count = 3, .objClass = TVertexObj::NewInstance},
    {.token = "Azimuth", .simId = 1110, .type = vttObject, .count = 3, .objClass = TVertexObj::NewInstance},
    {.token = "Elevation", .simId = 134, .type = vttObject, .count = 3, .objClass = TVertexObj::NewInstance},
    Number("Angle", 2000, vttDouble),
    Number("Transition", 1111, vttInt),
    Number("Radius", 2001, vttDouble),
};

// Words of the generated light name, by the value of Unit and of Headlight.
const char* const UnitWords[] = {"", "stred", "pred", "zadni "};
const char* const HeadlightWords[] = {"", "vyp", "tlumene    ", "jasne       "};

// The array reference fixes the length at 4, so a table of another size does not compile. A value
// out of range gives the same empty word as 0.
const char* Word(const char* const (&words)[4], int value) { return value >= 0 && value < 4 ? words[value] : ""; }

// Values that must be equal, and values whose difference only makes two lights similar.
TLightComparisonType Strict(const TSimValue* a, const TSimValue* b) { return a->Compare(b) ? lctEqual : lctDifferent; }
TLightComparisonType Lenient(const TSimValue* a, const TSimValue* b) { return a->Compare(b) ? lctEqual : lctSimilar; }

TLightComparisonType CompareParams(const TCatalogue& mine, const TCatalogue& theirs,
                                   std::initializer_list<const char*> tokens,
                                   TLightComparisonType (*rule)(const TSimValue*, const TSimValue*))
{
    // Equal is the neutral start, so the result only moves when a pair differs. Each token must
    // exist in both catalogues, because the rules dereference what Value returns.
    TLightComparisonType result = lctEqual;
    for (const char* token : tokens)
        result = CombineComparison(result, rule(mine.Value(token), theirs.Value(token)));
    return result;
}

// Makes every parameter node of the catalogue equal to the source's node of the same token.
void AssignParams(const TCatalogue& target, const TCatalogue& source)
{
    // Slot nodes are skipped because they are whole child objects, which TLight::Assign copies
    // itself. A token the source lacks leaves the target's value as it was.
    for (const TCatalogueEntry& entry : target.Entries())
        if (entry.node && !(entry.row->flags & cfSlot))
            if (const TSimObjBase* from = source.Find(entry.row->token))
                entry.node->Assign(from);
}

}  // namespace

TLightComparisonType CombineComparison(TLightComparisonType a, TLightComparisonType b)
{
    // The checks run by severity, which the enum values do not follow: with different 0, equal 1
    // and similar 2, neither the minimum nor the maximum would give the right answer.
    if (a == lctDifferent || b == lctDifferent)
        return lctDifferent;
    if (a == lctSimilar || b == lctSimilar)
        return lctSimilar;
    return lctEqual;
}

// ---- TLightCondition ----

TLightCondition::TLightCondition(TSimObjBase* parent) : TSimObj(parent, "Conditions", 1097, false, vttNone, 0, 0, smNever)
{
    FParams.Build(this, ConditionTable);
}

void TLightCondition::DoSave(TCfgFile* file, int indent) const { FParams.Save(file, indent); }

void TLightCondition::Assign(const TSimObjBase* source)
{
    // A source of another class throws std::bad_cast here, before anything is changed. The other
    // Assign methods below start the same way.
    const auto& other = dynamic_cast<const TLightCondition&>(*source);
    TSimObj::Assign(source);
    AssignParams(FParams, other.FParams);
}

int TLightCondition::Get(std::string_view token) const
{
    const TSimValue* value = Condition(token);
    // An unknown token, an unset condition and a stored 0 all give 0, so callers cannot tell them
    // apart.
    return value && value->Assigned() ? value->GetIntVal() : 0;
}

TLightComparisonType TLightCondition::Compare(const TLightCondition* other) const
{
    // Unit alone can make two sets of conditions different; the other listed ones can lower the
    // result to similar at most. Headlight and Control take no part.
    return CombineComparison(CompareParams(FParams, other->FParams, {"Unit"}, Strict),
                             CompareParams(FParams, other->FParams,
                                           {"Penalty", "Service", "TimeOfDay", "Weather", "Coupling"}, Lenient));
}

// ---- TLightState ----

TLightState::TLightState(TSimObjBase* parent) : TSimObj(parent, "State", 840, false, vttNone, 0, 0, smNever)
{
    // TLightStates::GetItem tests this kind before its static_cast; without it every state would
    // come back as null.
    AddKind(nkLightState);
    FParams.Build(this, StateTable);
}

void TLightState::DoSave(TCfgFile* file, int indent) const { FParams.Save(file, indent); }

void TLightState::Assign(const TSimObjBase* source)
{
    const auto& other = dynamic_cast<const TLightState&>(*source);
    TSimObj::Assign(source);
    AssignParams(FParams, other.FParams);
}

TLightComparisonType TLightState::Compare(const TLightState* other) const
{
    if (!Position()->Compare(other->Position()))
        return lctDifferent;
    // Strict serves only as a test for equality here, since any difference is turned into similar.
    // Returning before Azimuth and Elevation are compared loses nothing, because Lenient cannot
    // give worse than similar.
    if (CompareParams(FParams, other->FParams, {"Angle", "LightColour", "Duration", "Radius", "Transition"}, Strict)
        != lctEqual)
        return lctSimilar;
    return CompareParams(FParams, other->FParams, {"Azimuth", "Elevation"}, Lenient);
}

// ---- TLightStates ----

TLightStates::TLightStates(TSimObjBase* parent) : TSimObjCollection(parent, "States", 839, "State") {}

TLightState* TLightStates::Add()
{
    auto* state = new TLightState(this);
    // Every state counts in the written number of states, so it is written even when empty.
    state->SetAlwaysSave(true);
    return state;
}

TLightState* TLightStates::GetItem(int index) const
{
    TSimObjBase* item = GetChild(index);
    return item && item->IsKind(nkLightState) ? static_cast<TLightState*>(item) : nullptr;
}

TLightState* TLightStates::FindByPos(const TSimValue* position) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (TLightState* state = GetItem(i); state && state->Position()->Compare(position))
            return state;
    return nullptr;
}

void TLightStates::Assign(const TSimObjBase* source)
{
    const auto& other = dynamic_cast<const TLightStates&>(*source);
    TSimObjCollection::Assign(source);
    for (int i = 0; i < other.GetCount(); ++i)
        if (const TLightState* state = other.GetItem(i))
            Add()->Assign(state);
}

// Pairs states by position, not by index, so the same states in another order still match as long
// as no position repeats. One equal and one similar pair give similar; a state here without a
// partner ends the comparison as different.
TLightComparisonType TLightStates::Compare(const TLightStates* other) const
{
    TLightComparisonType result = lctEqual;
    for (int i = 0; i < GetCount(); ++i) {
        const TLightState* state = GetItem(i);
        const TLightState* partner = other->FindByPos(state->Position());
        if (!partner)
            return lctDifferent;
        result = CombineComparison(result, state->Compare(partner));
        if (result == lctDifferent)
            return result;
    }
    return result;
}

TSimObjBase* TLightStates::QueryValueByName(std::string_view name)
{
    // Each matching call appends a new state, so the lookup must be made once per block read.
    return SameText(name, ItemName()) ? Add() : nullptr;
}

// ---- TLight ----

TLight::TLight(TSimObjBase* parent) : TSimObj(parent, "Light", 1096, false, vttNone, 0, 0, smNever)
{
    AddKind(nkLight);
    BuildWithSlots(FParams, this, LightTable, [this](const TCatalogueRow& row) -> TSimObjBase* {
        // The table has two slot rows, so whatever is not Conditions is States. A third slot row
        // needs its own branch, or it would replace FStates.
        if (SameText(row.token, "Conditions"))
            return FConditions = new TLightCondition(this);
        return FStates = new TLightStates(this);
    });
}

void TLight::DoSave(TCfgFile* file, int indent) const
{
    file->WriteLnFmtStr(indent, "comment ( %s )", GetLightName().c_str());
    FParams.Save(file, indent);
}

void TLight::Assign(const TSimObjBase* source)
{
    const auto& other = dynamic_cast<const TLight&>(*source);
    TSimObj::Assign(source);
    FConditions->Assign(other.FConditions);
    AssignParams(FParams, other.FParams);
    // The states are appended, so a target meant to match the source must start without any.
    FStates->Assign(other.FStates);
}

TLightComparisonType TLight::Compare(const TLight* other) const
{
    TLightComparisonType result = CompareParams(FParams, other->FParams, {"Type"}, Strict);
    result = CombineComparison(result, FConditions->Compare(other->FConditions));
    result = CombineComparison(result, CompareParams(FParams, other->FParams, {"FadeIn", "FadeOut", "Cycle"}, Lenient));
    return CombineComparison(result, FStates->Compare(other->FStates));
}

void TLight::AddComments(const TStrings& lines)
{
    for (int i = 0; i < lines.Count(); ++i)
        FComments.Add(lines.Strings(i));
}

bool TLight::IsAILight() const { return FConditions->Get("Control") == 1; }

std::string TLight::GetLightName() const
{
    if (!FLightName.empty())
        return FLightName;
    const TSimValue* type = Param("Type");
    if (type->Assigned() && type->GetEnumVal() == 1)
        return Format("Svet.kuzel #%d", FNumber);

    const char* aiWord = IsAILight() ? "AI " : "";
    const char* unitWord = Word(UnitWords, FConditions->Get("Unit"));
    const char* headlightWord = Word(HeadlightWords, FConditions->Get("Headlight"));
    const char* sideWord = "";
    if (const TLightState* first = FStates->GetItem(0)) {
        // Only the first state decides the side. Values from -0.05 to 0.05 inclusive count as the
        // middle.
        const double x = first->Position()->GetObjVal()->GetValue(0);
        sideWord = x < -0.05 ? "prave " : x > 0.05 ? "leve " : "stred";
    }
    // A composed name needs a unit word, a side word and at least one of the headlight and AI
    // words. Unit 2, Headlight 3 and x = 0.3 supply "pred", "leve " and the "jasne" word in that
    // order, while a light without states has no side word and gets the numbered name.
    if (*unitWord && *sideWord && (*headlightWord || *aiWord))
        return Format("%s%s %s %s", aiWord, unitWord, sideWord, headlightWord);
    return Format("Svetlo#%d", FNumber);
}

// ---- TLights ----

TLights::TLights(TSimObjBase* parent) : TSimObjCollection(parent, "Lights", 35, "Light") { AddKind(nkLights); }

TLight* TLights::Add()
{
    auto* light = new TLight(this);
    // The counter only rises, so numbers are not reused: after lights 1 to 3, deleting one still
    // makes the next number 4.
    light->SetNumber(FNextNumber++);
    // Every light counts in the written number of lights, so it is written even when empty.
    light->SetAlwaysSave(true);
    return light;
}

TLight* TLights::GetItem(int index) const
{
    TSimObjBase* item = GetChild(index);
    return item && item->IsKind(nkLight) ? static_cast<TLight*>(item) : nullptr;
}

TSimObjBase* TLights::QueryValueByName(std::string_view name) { return SameText(name, ItemName()) ? Add() : nullptr; }

// ---- tables ----

std::span<const TCatalogueRow> LightRows() { return LightTable; }
std::span<const TCatalogueRow> LightConditionRows() { return ConditionTable; }
std::span<const TCatalogueRow> LightStateRows() { return StateTable; }
