// The lights of a vehicle: the Lights collection, each Light with its
// conditions and its list of states, the readable name the editor shows for a
// light, and the comparison that tells equal, similar and different lights apart.
#pragma once

#include "corvane1_export.h"
#include "model/Catalogue.h"
#include "model/SimObj.h"
#include "support/StringList.h"

#include <cstdint>
#include <span>
#include <string>

class TLight;
class TLightState;

enum TLightComparisonType : int32_t {
    lctDifferent = 0,
    lctEqual = 1,
    lctSimilar = 2,
};

// Combines outcomes: different if any is different, else similar if any is similar.
CORVANE1_EXPORT TLightComparisonType CombineComparison(TLightComparisonType a, TLightComparisonType b);

// The Conditions block of a light: when the light is on.
class CORVANE1_EXPORT TLightCondition : public TSimObj {
public:
    explicit TLightCondition(TSimObjBase* parent);

    void DoSave(TCfgFile* file, int indent) const override;
    void Assign(const TSimObjBase* source) override;
    TLightComparisonType Compare(const TLightCondition* other) const;

    // The condition of that token (Headlight, Unit, Control, ...).
    TSimValue* Condition(std::string_view token) const { return FParams.Value(token); }
    // The condition's integer, 0 when it is not set.
    int Get(std::string_view token) const;

    const TCatalogue& Params() const { return FParams; }

private:
    TCatalogue FParams;
};

// One phase of a light: position, colour, size and timing.
class CORVANE1_EXPORT TLightState : public TSimObj {
public:
    explicit TLightState(TSimObjBase* parent);

    void DoSave(TCfgFile* file, int indent) const override;
    void Assign(const TSimObjBase* source) override;
    TLightComparisonType Compare(const TLightState* other) const;

    TSimValue* Param(std::string_view token) const { return FParams.Value(token); }
    TSimValue* Position() const { return FParams.Value("Position"); }

    const TCatalogue& Params() const { return FParams; }

private:
    TCatalogue FParams;
};

// The States collection of a light.
class CORVANE1_EXPORT TLightStates : public TSimObjCollection {
public:
    explicit TLightStates(TSimObjBase* parent);

    TLightState* Add();
    TLightState* GetItem(int index) const;
    // The first state whose Position equals the given value.
    TLightState* FindByPos(const TSimValue* position) const;

    // Copies the collection's own settings and appends a copy of every state
    // of the source after the states already here.
    void Assign(const TSimObjBase* source) override;
    TLightComparisonType Compare(const TLightStates* other) const;
    // "State" adds a state; any other token is not allowed here.
    TSimObjBase* QueryValueByName(std::string_view name) override;
};

// One Light block.
class CORVANE1_EXPORT TLight : public TSimObj {
public:
    explicit TLight(TSimObjBase* parent);

    // The comment line with the light's name, then the parameters.
    void DoSave(TCfgFile* file, int indent) const override;
    // Copies the settings and parameters of the source light; its comments,
    // number and user-given name stay as they are.
    void Assign(const TSimObjBase* source) override;
    TLightComparisonType Compare(const TLight* other) const;

    void AddComment(const std::string& line) { FComments.Add(line); }
    void AddComments(const TStrings& lines);
    const TStrings& Comments() const { return FComments; }

    int Number() const { return FNumber; }
    void SetNumber(int number) { FNumber = number; }
    void SetLightName(const std::string& name) { FLightName = name; }
    const std::string& UserLightName() const { return FLightName; }
    // The user-given name, else a name made from the light's settings.
    std::string GetLightName() const;
    // True when the light is for computer-driven trains (Control 1).
    bool IsAILight() const;

    TSimValue* Param(std::string_view token) const { return FParams.Value(token); }
    TLightCondition* Conditions() const { return FConditions; }
    TLightStates* States() const { return FStates; }
    const TCatalogue& Params() const { return FParams; }

private:
    TCatalogue FParams;
    TLightCondition* FConditions = nullptr;
    TLightStates* FStates = nullptr;
    TStrings FComments;
    int FNumber = 0;
    std::string FLightName;
};

// The Lights collection of a wagon; numbers its lights from 1 on.
class CORVANE1_EXPORT TLights : public TSimObjCollection {
public:
    explicit TLights(TSimObjBase* parent);

    // A new last light with the next number.
    TLight* Add();
    TLight* GetItem(int index) const;
    // "Light" adds a light; any other token is not allowed here.
    TSimObjBase* QueryValueByName(std::string_view name) override;

    int NextNumber() const { return FNextNumber; }

private:
    int FNextNumber = 1;
};

// The catalogue tables, for callers that walk every parameter.
CORVANE1_EXPORT std::span<const TCatalogueRow> LightRows();
CORVANE1_EXPORT std::span<const TCatalogueRow> LightConditionRows();
CORVANE1_EXPORT std::span<const TCatalogueRow> LightStateRows();
