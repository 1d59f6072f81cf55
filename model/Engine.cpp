/*
 * Assembles the engine section from a catalogue of parameters and sub-objects, and writes it back
 * in the order of that catalogue. Slot rows call back into the engine, which creates the matching
 * member at that point. The Type value steers the rest: changes to it are passed to the
 * controllers and the engine variables, and on saving it selects what the effects block contains.
 * The injectors and the gearbox are not tree nodes themselves, so reading tokens and saving treat
 * them separately.
 */
#include "model/Engine.h"

#include "format/CfgFile.h"
#include "model/Brakes.h"
#include "model/CatalogueSlots.h"
#include "model/Effects.h"
#include "model/EngVariables.h"
#include "model/EngineControllers.h"
#include "model/GearBox.h"
#include "model/Injectors.h"
#include "model/Monitors.h"
#include "model/OrtsParams.h"

namespace {

// The type a Type value stands for; an unassigned one stands for steam.
TEngineType EngineTypeOf(const TSimValue* value)
{
    if (!value->Assigned())
        return etSteam;
    const int index = value->GetEnumVal();
    // Any index other than diesel or electric also falls back to steam, so callers never get a
    // value outside the three types.
    return index == etDiesel || index == etElectric ? static_cast<TEngineType>(index) : etSteam;
}

}  // namespace

TEngine::TEngine() : TSimObj(nullptr, "Engine", 0, false, vttString, 0, 0, smNever)
{
    // Runs CreateMember for the slot rows, so the sub-object pointers are set only once this call
    // returns.
    BuildWithSlots(FCatalogue, this, EngineCatalogue(),
                   [this](const TCatalogueRow& row) { return CreateMember(row.token); });
    FType = GetParam("Type");
    FBrakesEngineControllers = GetParam("BrakesEngineControllers");
    // Installed after the build because the handler uses FControllers and FEngVariables without
    // checking them.
    TypeValue()->SetOnChange([this](TSimValue* value) { EngineTypeChanged(value); });
}

// Defined here, where TInjectors and TGearBox are complete types; the header only declares them,
// and unique_ptr needs the full type to delete its object.
TEngine::~TEngine() = default;

// The sub-object of a slot; none for the plain helpers, whose parameter nodes
// are children of the engine.
TSimObjBase* TEngine::CreateMember(std::string_view slot)
{
    if (slot == EngineSlot::Effects)
        return FEffects = new TEffects(this);
    if (slot == EngineSlot::AirBrakes)
        return FAirBrakes = new TAirBrakes(this);
    if (slot == EngineSlot::VacuumBrakes)
        return FVacuumBrakes = new TVacuumBrakes(this);
    if (slot == EngineSlot::EngineBrakesController)
        return FEngineBrakesController = new TEngineBrakesController(this);
    if (slot == EngineSlot::TrainBrakesController)
        return FTrainBrakesController = new TTrainBrakesController(this);
    if (slot == EngineSlot::DynamicBrakes)
        return FDynamicBrakes = new TDynamicBrakes(this);
    if (slot == EngineSlot::Monitors)
        return FMonitors = new TMonitors(this);
    // Starts as steam, which matches how an unassigned Type is read.
    if (slot == EngineSlot::Controllers)
        return FControllers = new TEngineControllers(this, etSteam);
    if (slot == EngineSlot::EngineVariables)
        return FEngVariables = new TEngVariables(this);
    if (slot == EngineSlot::GearBox)
        FGearBox = std::make_unique<TGearBox>(this);
    else if (slot == EngineSlot::Injectors)
        FInjectors = std::make_unique<TInjectors>(this);
    // Also reached after creating the gearbox or the injectors: with no node returned,
    // BuildWithSlots attaches nothing for them.
    return nullptr;
}

TSimValue* TEngine::TypeValue() const
{
    return FType->GetValue(0);
}

TEngineType TEngine::GetEngineType() const
{
    return EngineTypeOf(TypeValue());
}

void TEngine::SetEngineType(TEngineType type)
{
    TSimValue* value = TypeValue();
    // The Assigned test matters for steam: an unassigned Type already reads as steam, but setting
    // steam must still store it so that it becomes an explicit value.
    if (value->Assigned() && value->GetEnumVal() == type)
        return;
    const int index = type;
    value->ChangeValue(&index, true, 0, 0);
    FControllers->SetEngineType(type);
    // The cast relies on both enums having the same order, so electric becomes evtInvalid and no
    // variables are written.
    FEngVariables->SetVarType(static_cast<TEngVarType>(type));
}

void TEngine::EngineTypeChanged(TSimValue* value)
{
    const TEngineType type = EngineTypeOf(value);
    // Takes the type from the value passed in, so a Type that has lost its value puts both objects
    // back to steam.
    FControllers->SetEngineType(type);
    FEngVariables->SetVarType(static_cast<TEngVarType>(type));
}

TBrakesEngineControllers TEngine::GetBrakesEngineControllers() const
{
    return FBrakesEngineControllers->GetValue(0)->GetSetVal();
}

void TEngine::SetBrakesEngineControllers(TBrakesEngineControllers controllers)
{
    const uint32_t mask = controllers;
    FBrakesEngineControllers->GetValue(0)->ChangeValue(&mask, true, 0, 0);
}

std::string TEngine::GetInternalIdent() const
{
    return Value()->GetStringVal();
}

void TEngine::SetInternalIdent(const std::string& ident)
{
    Value()->ChangeValue(&ident, true, 0, 0);
}

int TEngine::GetNumInjectors() const
{
    return FInjectors->GetCount();
}

TSimObjBase* TEngine::GetInjectorSizes() const
{
    return FInjectors->GetSizes();
}

TSimObjBase* TEngine::GetInjectorTypes() const
{
    return FInjectors->GetTypes();
}

TSimObjBase* TEngine::GetInjectorLimits(int index) const
{
    // Other indexes are turned away before the injectors are asked, so they give null.
    const TInjector* injector = index == 0 || index == 1 ? FInjectors->GetItem(index) : nullptr;
    return injector ? injector->GetLimits() : nullptr;
}

TSimObjBase* TEngine::QueryValueByName(std::string_view name)
{
    // The injectors object is no child of the engine, so the standard look-up would not ask it.
    if (TSimObjBase* param = FInjectors->QueryValueByName(name))
        return param;
    return TSimObj::QueryValueByName(name);
}

void TEngine::Save(TCfgFile* file, int, bool) const
{
    // The identifier is the engine's own string value and goes on the opening line, which is why
    // this override replaces the base Save.
    file->WriteLnFmtStr(0, "%s ( %s", GetName().c_str(), GetInternalIdent().c_str());
    DoSave(file, 1);
    file->WriteEndOfObj(0);
}

void TEngine::DoSave(TCfgFile* file, int indent) const
{
    const TEngineType type = GetEngineType();
    TCatalogueSaveOptions options;
    options.engineType = type;
    // The catalogue calls this back for its slot rows, letting the engine write members that need
    // the engine type or have no node. The type is read once, so the whole section is saved for
    // the same one.
    options.saveSlot = [this, type](const TCatalogueEntry& entry, TCfgFile* target, int level) {
        SaveMember(entry.row->token, target, level, (entry.row->flags & cfBlankAfter) != 0, type);
    };
    FCatalogue.Save(file, indent, options);
    SaveOrtsParams(this, file, indent);
}

void TEngine::SaveMember(std::string_view slot, TCfgFile* file, int indent, bool blankLineAfter, TEngineType type) const
{
    // Effects, gearbox and injectors must be tested before the general look-up: the first needs
    // the engine type, the other two have no node of their own to find. For an electric engine the
    // cast gives setNone, which writes the Effects block with neither inner block. A slot without
    // a node writes nothing.
    if (slot == EngineSlot::Effects)
        // Writes its own empty line after it.
        FEffects->Save(file, indent, static_cast<TSpecialEffectType>(type));
    else if (slot == EngineSlot::GearBox)
        FGearBox->Save(file, indent, blankLineAfter);
    else if (slot == EngineSlot::Injectors)
        FInjectors->Save(file, indent, blankLineAfter);
    else if (const TSimObjBase* node = FCatalogue.Find(slot))
        node->Save(file, indent, blankLineAfter);
}
