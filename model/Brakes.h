// The brake groups of an engine section: air, vacuum and dynamic brakes and
// the engine and train brake controllers. A group is no section of the file:
// its parameters are written straight into the engine section, each token
// being the group's prefix followed by the parameter's own token.
#pragma once

#include "corvane1_export.h"
#include "model/Catalogue.h"
#include "model/SimObj.h"

#include <cstdint>
#include <span>
#include <string>

// The brakes an engine's brake handles work (the engine's BrakesEngineControllers set).
enum TBrakesEngineController : int32_t {
    becCombined,
    becTrain,
    becIndependent,
    becDynamic,
    becSteam,
    becBlended,
    becHand,
};

// File tokens, bit = TBrakesEngineController.
extern CORVANE1_EXPORT const char* const BrakesEngineControllerNames[7];

// A group of prefixed parameters: no token, sim id 0 (so that name lookup
// looks through it), no value, and no lines of its own when written.
class CORVANE1_EXPORT TBrakesBase : public TSimObj {
public:
    TBrakesBase(TSimObjBase* parent, const std::string& prefix);

    // Writes the parameters only; the blank-line flag is ignored.
    void Save(TCfgFile* file, int indent, bool blankLineAfter) const override;
    // The assigned parameters in written order, one line each at indent.
    void DoSave(TCfgFile* file, int indent) const override;

    // The group's parameters in written order.
    const TCatalogue& Params() const { return FParams; }
    // The parameter of that file token (with or without the group prefix), or none.
    TSimObjBase* Param(std::string_view token) const;

protected:
    TCatalogue FParams;
};

class CORVANE1_EXPORT TAirBrakes : public TBrakesBase {
public:
    explicit TAirBrakes(TSimObjBase* parent);
};

class CORVANE1_EXPORT TDynamicBrakes : public TBrakesBase {
public:
    explicit TDynamicBrakes(TSimObjBase* parent);
};

class CORVANE1_EXPORT TVacuumBrakes : public TBrakesBase {
public:
    explicit TVacuumBrakes(TSimObjBase* parent);
};

// The parameters both brake controllers share; index 0 takes the sim ids of
// the train brake controller, index 1 those of the engine brake controller.
class CORVANE1_EXPORT TBrakesController : public TBrakesBase {
public:
    TBrakesController(TSimObjBase* parent, int index, const std::string& prefix);

    int Index() const { return FIndex; }

private:
    int FIndex;
};

class CORVANE1_EXPORT TEngineBrakesController : public TBrakesController {
public:
    explicit TEngineBrakesController(TSimObjBase* parent);
};

class CORVANE1_EXPORT TTrainBrakesController : public TBrakesController {
public:
    explicit TTrainBrakesController(TSimObjBase* parent);
};

// The catalogue tables, for callers that walk every parameter.
CORVANE1_EXPORT std::span<const TCatalogueRow> AirBrakesRows();
CORVANE1_EXPORT std::span<const TCatalogueRow> DynamicBrakesRows();
CORVANE1_EXPORT std::span<const TCatalogueRow> VacuumBrakesRows();
CORVANE1_EXPORT std::span<const TCatalogueRow> BrakesControllerRows();
// The sim ids of BrakesControllerRows for the controller index (0 train, 1 engine).
CORVANE1_EXPORT std::span<const int> BrakesControllerSimIds(int index);
