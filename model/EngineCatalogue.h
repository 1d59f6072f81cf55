// The engine section's catalogue: every parameter, sub-object slot and empty
// line of the section in written order, with the engine types each row is
// written for. TEngine builds its parameter nodes from it and writes by it.
#pragma once

#include "corvane1_export.h"
#include "model/Catalogue.h"

#include <span>

// Tokens of the enumerated engine parameters, member index = position.
CORVANE1_EXPORT extern const char* const EngineTypeNames[3];
CORVANE1_EXPORT extern const char* const DieselEngineTypeNames[3];
CORVANE1_EXPORT extern const char* const RegulatorValveTypeNames[2];
CORVANE1_EXPORT extern const char* const CylinderCocksOperationNames[2];

enum TDieselEngineType { detElectrical, detHydraulical, detMechanical };
enum TRegulatorValveType { rvtSinglePort, rvtTwinPort };

// Slot tokens of the engine's sub-objects (not file tokens).
namespace EngineSlot {
inline constexpr const char* Effects = "Effects";
inline constexpr const char* AirBrakes = "AirBrakes";
inline constexpr const char* VacuumBrakes = "VacuumBrakes";
inline constexpr const char* EngineBrakesController = "EngineBrakesController";
inline constexpr const char* TrainBrakesController = "TrainBrakesController";
inline constexpr const char* DynamicBrakes = "DynamicBrakes";
inline constexpr const char* GearBox = "GearBox";
inline constexpr const char* Injectors = "Injectors";
inline constexpr const char* Monitors = "Monitors";
inline constexpr const char* Controllers = "EngineControllers";
inline constexpr const char* EngineVariables = "EngineVariables";
}  // namespace EngineSlot

CORVANE1_EXPORT std::span<const TCatalogueRow> EngineCatalogue();
