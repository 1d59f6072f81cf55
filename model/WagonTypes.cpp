#include "model/WagonTypes.h"

#include <QtGlobal>

const char* const BrakeSystemNames[8] = {
    "Vacuum_single_pipe", "Vacuum_twin_pipe", "Air_single_pipe", "Air_twin_pipe",
    "EP",                 "ECP",              "Air_piped",       "Vacuum_piped",
};
const char* const BrakeSystemAlias[2] = {"Single_pipe_vacuum", "ep_brake"};
const int BrakeSystemAliasObjs[2] = {bsVacuumSinglePipe, bsEP};

const char* const BrakeEquipmentNames[13] = {
    "handbrake",
    "retainer_3_position",
    "retainer_4_position",
    "vacuum_brake",
    "single_valve",
    "triple_valve",
    "graduated_release_triple_valve",
    "ep_brake",
    "ecp_brake",
    "auxilary_reservoir",
    "emergency_brake_reservoir",
    "distributor",
    "air_twin_pipe",
};
const char* const BrakeEquipmentAlias[1] = {"ep_brakes"};
const int BrakeEquipmentAliasObjs[1] = {static_cast<int>(BrakeEquipmentBit(beEPBrake))};

const char* const FreightTypeNames[8] = {
    "FreightGrain", "FreightCoal", "FreightGravel", "FreightSand",
    "FuelWater",    "FuelCoal",    "FuelDiesel",    "SpecialMail",
};

// The built-in names are replaced by the user-interface texts right below;
// both definitions are in this file, so the order of the two is fixed.
std::string FreightTypesAlias[8] = {"Korn", "Kohle", "Kies", "Sand", "Wasser", "Kohle", "Diesel", "Post"};

namespace {

// The texts of the user interface for grain, coal, gravel, sand and water;
// fuel coal shows the same word as freight coal.
// Marked for the translation files; the editor shows them translated.
const char* const FreightResourceStrings[5] = {QT_TRANSLATE_NOOP("FreightTypes", "Zrní"), QT_TRANSLATE_NOOP("FreightTypes", "Uhlí"),
                                               QT_TRANSLATE_NOOP("FreightTypes", "Štěrk"), QT_TRANSLATE_NOOP("FreightTypes", "Písek"),
                                               QT_TRANSLATE_NOOP("FreightTypes", "Voda")};
const char* const DieselResourceString = QT_TRANSLATE_NOOP("FreightTypes", "Nafta");
const char* const MailResourceString = QT_TRANSLATE_NOOP("FreightTypes", "Pošta");

struct TFreightNamesLoader {
    TFreightNamesLoader()
    {
        for (int i = 0; i < 5; ++i)
            FreightTypesAlias[i] = FreightResourceStrings[i];
        FreightTypesAlias[ftFuelCoal] = FreightTypesAlias[ftFreightCoal];
        FreightTypesAlias[ftFuelDiesel] = DieselResourceString;
        FreightTypesAlias[ftSpecialMail] = MailResourceString;
    }
};

const TFreightNamesLoader FreightNamesLoader;

}  // namespace
