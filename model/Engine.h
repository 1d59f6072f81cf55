// The engine section of an engine file: all engine parameters, the brake
// groups, monitoring devices, controllers, effects, engine variables,
// injectors and gearbox, written in the simulator's order for the engine type.
#pragma once

#include "corvane1_export.h"
#include "model/Catalogue.h"
#include "model/EngineCatalogue.h"
#include "model/SimObj.h"

#include <memory>
#include <string>

class TAirBrakes;
class TDynamicBrakes;
class TEffects;
class TEngineBrakesController;
class TEngineControllers;
class TEngVariables;
class TGearBox;
class TInjectors;
class TMonitors;
class TTrainBrakesController;
class TVacuumBrakes;

// Set of TBrakesEngineController, bit i = member i.
using TBrakesEngineControllers = unsigned;

class CORVANE1_EXPORT TEngine : public TSimObj {
public:
    TEngine();
    ~TEngine() override;

    // An unassigned Type reads as steam.
    TEngineType GetEngineType() const;
    // Assigns Type unless it already holds the type, and passes the type on
    // to the controllers and the engine variables.
    void SetEngineType(TEngineType type);
    // The Type value's change handler.
    void EngineTypeChanged(TSimValue* value);

    TBrakesEngineControllers GetBrakesEngineControllers() const;
    void SetBrakesEngineControllers(TBrakesEngineControllers controllers);

    std::string GetInternalIdent() const;
    void SetInternalIdent(const std::string& ident);

    int GetNumInjectors() const;
    TSimObjBase* GetInjectorSizes() const;
    TSimObjBase* GetInjectorTypes() const;
    // Index 0 or 1; none for any other index.
    TSimObjBase* GetInjectorLimits(int index) const;

    TEffects* GetEffects() const { return FEffects; }
    TEngVariables* GetEngVariables() const { return FEngVariables; }
    TEngineControllers* GetControllers() const { return FControllers; }
    TMonitors* GetMonitors() const { return FMonitors; }
    TInjectors* GetInjectors() const { return FInjectors.get(); }
    TGearBox* GetGearBox() const { return FGearBox.get(); }
    TAirBrakes* GetAirBrakes() const { return FAirBrakes; }
    TDynamicBrakes* GetDynamicBrakes() const { return FDynamicBrakes; }
    TEngineBrakesController* GetEngineBrakesController() const { return FEngineBrakesController; }
    TTrainBrakesController* GetTrainBrakesController() const { return FTrainBrakesController; }
    TVacuumBrakes* GetVacuumBrakes() const { return FVacuumBrakes; }

    // The node of a catalogue token (a parameter or an attached sub-object), or none.
    TSimObjBase* GetParam(std::string_view token) const { return FCatalogue.Find(token); }
    const TCatalogue& Catalogue() const { return FCatalogue; }

    // The injectors first (a feed rate token decides the injector's type),
    // then the standard lookup through the brake groups and the devices.
    TSimObjBase* QueryValueByName(std::string_view name) override;
    // `Engine ( <ident>`, the section one level deeper, `)`; indent and flag unused.
    void Save(TCfgFile* file, int indent, bool blankLineAfter) const override;
    void DoSave(TCfgFile* file, int indent) const override;

private:
    TSimObjBase* CreateMember(std::string_view slot);
    void SaveMember(std::string_view slot, TCfgFile* file, int indent, bool blankLineAfter,
                    TEngineType type) const;
    TSimValue* TypeValue() const;

    TCatalogue FCatalogue;  // the parameter nodes in written order; owned by the tree
    TSimObjBase* FType = nullptr;
    TSimObjBase* FBrakesEngineControllers = nullptr;

    // Sub-objects in the tree, owned by it.
    TEffects* FEffects = nullptr;
    TEngVariables* FEngVariables = nullptr;
    TEngineControllers* FControllers = nullptr;
    TMonitors* FMonitors = nullptr;
    TAirBrakes* FAirBrakes = nullptr;
    TDynamicBrakes* FDynamicBrakes = nullptr;
    TEngineBrakesController* FEngineBrakesController = nullptr;
    TTrainBrakesController* FTrainBrakesController = nullptr;
    TVacuumBrakes* FVacuumBrakes = nullptr;
    // Plain helpers whose parameter nodes are children of the engine.
    std::unique_ptr<TInjectors> FInjectors;
    std::unique_ptr<TGearBox> FGearBox;
};
