// Enumerations of the wagon section and the vocabularies that wagon and
// engine share: brake systems, brake equipment and freight types, with the
// alternative spellings that files use for some of them.
#pragma once

#include "corvane1_export.h"

#include <cstdint>
#include <string>

enum TWagonType : int32_t { wtEngine, wtFreight, wtCarriage, wtTender };

enum TCouplingType : int32_t { ctBar, ctAutomatic, ctChain };

// Selects the sim ids of a spring and its coupling: the first coupling, the
// second coupling (ids of the first plus 10000) or the buffers.
enum TSpringType : int32_t { sptCoupling1, sptCoupling2, sptBuffers };

enum TFreightType : int32_t {
    ftFreightGrain,
    ftFreightCoal,
    ftFreightGravel,
    ftFreightSand,
    ftFuelWater,
    ftFuelCoal,
    ftFuelDiesel,
    ftSpecialMail,
};

enum TBrakeSystem : int32_t {
    bsVacuumSinglePipe,
    bsVaccumTwinPipe,
    bsAirSinglePipe,
    bsAirTwinPipe,
    bsEP,
    bsECP,
    bsAirPiped,
    bsVacuumPiped,
};

enum TBrakeEquipment : int32_t {
    beHandbrake,
    beRetainer3Pos,
    beRetainer4Pos,
    beVacuumBrake,
    beSingleValve,
    beTripleValve,
    beGraduatedReleaseTripleValve,
    beEPBrake,
    beECPBrake,
    beAuxiliaryReservoir,
    beEmergencyBrakeReservoir,
    beDistributor,
    beAirTwinPipe,
};

// A set of brake equipment: bit i stands for TBrakeEquipment i.
using TBrakeEquipments = uint32_t;

constexpr TBrakeEquipments BrakeEquipmentBit(TBrakeEquipment item) { return TBrakeEquipments(1) << item; }

// File tokens, index = TBrakeSystem.
extern CORVANE1_EXPORT const char* const BrakeSystemNames[8];
// Further tokens accepted when reading, with the member each stands for.
extern CORVANE1_EXPORT const char* const BrakeSystemAlias[2];
extern CORVANE1_EXPORT const int BrakeSystemAliasObjs[2];

// File tokens, bit = TBrakeEquipment.
extern CORVANE1_EXPORT const char* const BrakeEquipmentNames[13];
// Further tokens accepted when reading, with the set bits each stands for.
extern CORVANE1_EXPORT const char* const BrakeEquipmentAlias[1];
extern CORVANE1_EXPORT const int BrakeEquipmentAliasObjs[1];

// File tokens of the freight types, index = TFreightType.
extern CORVANE1_EXPORT const char* const FreightTypeNames[8];
// The name the editor shows for each freight type, in the user-interface
// language (filled when the library is loaded).
extern CORVANE1_EXPORT std::string FreightTypesAlias[8];
