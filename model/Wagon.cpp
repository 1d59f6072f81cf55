/*
 * Builds the parameter tree of a wagon section from one table, then reads, changes and writes the
 * section through that tree. The constructor creates an object for each slot row and keeps a
 * pointer to it in the wagon. While a file is read, QueryValueByName hands out the node for a
 * token and advances the coupling counters. On writing, Save frames the block and DoSave walks the
 * tree, with WritesChild using the wagon type and the coupling count to leave nodes out. The typed
 * getters and setters look up the same nodes by token, so a token changed in the table must be
 * changed there too.
 */
#include "model/Wagon.h"

#include "format/CfgFile.h"
#include "model/CatalogueSlots.h"
#include "model/OrtsParams.h"
#include "support/Strings.h"
#include "support/Units.h"

#include <algorithm>

namespace {

// Indexed by TWagonType, so the order must match the enum: SetType(wtFreight) stores index 1,
// which is "Freight" here.
const char* const WagonTypeNames[] = {"Engine", "Freight", "Carriage", "Tender"};

constexpr TCatalogueRow Text(const char* token, int simId)
{
    return TCatalogueRow{.token = token, .simId = simId, .type = vttString};
}

// Carries no unit family, so it suits counts, ratios and flags; quantities with a unit go through
// Measured.
constexpr TCatalogueRow Number(const char* token, int simId, TSimValType type, int count = 1)
{
    return TCatalogueRow{.token = token, .simId = simId, .type = type, .count = count};
}

constexpr TCatalogueRow Measured(const char* token, int simId, TConvFamily family, TConvType unit, TSaveMeasure save,
                                 int count = 1)
{
    return TCatalogueRow{
        .token = token, .simId = simId, .type = vttDouble, .count = count, .family = family, .unit = unit, .save = save};
}

// The three numbers belong to one TVertexObj, made through objClass, instead of being three plain
// doubles as in the "Size" row.
constexpr TCatalogueRow Vertex(const char* token, int simId)
{
    return TCatalogueRow{.token = token, .simId = simId, .type = vttObject, .count = 3, .family = cbDistance,
                         .unit = duMeters, .save = smAlways, .objClass = TVertexObj::NewInstance};
}

// A slot row holds no value type of its own: the object comes from the callback in the TWagon
// constructor. cfSlot is added whatever the caller passes, so a flags argument of 0 drops only
// cfBlock.
constexpr TCatalogueRow Section(const char* token, int simId, unsigned flags = cfBlock)
{
    return TCatalogueRow{.token = token, .simId = simId, .flags = cfSlot | flags};
}

// The values of one row differ in type here (a string, then two numbers), so each needs its own
// spec instead of a shared type with a count.
const TValueSpec FreightAnimValues[3] = {{vttString}, {vttDouble}, {vttDouble}};

// The alias numbers are set bits, not member indexes, because the row is a vttSet: "ep_brakes"
// gives 1 << 7 = 128. The brake system aliases below belong to a vttEnum row and hold plain
// indexes, so "ep_brake" gives 4 there.
const TAliasNames BrakeEquipmentAliases = {BrakeEquipmentAlias, BrakeEquipmentAliasObjs};
const TAliasNames BrakeSystemAliases = {BrakeSystemAlias, BrakeSystemAliasObjs};

// Pressure and pressure-change rates are converted to psi and psi/s on writing.
const TCatalogueRow WagonTable[] = {
    {.token = "Type", .simId = 581, .type = vttEnum, .names = WagonTypeNames},
    Text("Name", 1202),
    Text("WagonShape", 257),
    Text("Thumbnail", 543),
    Measured("Size", 240, cbDistance, duMeters, smAlways, 3),
    Vertex("CentreOfGravity", 241),
    Vertex("Centre", 228),
    Measured("MaxTilt", 236, cbAngle, auDegrees, smAlways),
    Measured("Mass", 242, cbMass, muKilograms, smAlways),
    Measured("WheelRadius", 258, cbDistance, duInches, smAlways),
    Section("InertiaTensor", 237, 0),
    Section("Coupling", 244),
    Section("Coupling", 244),
    Section("Buffers", 251),
    Number("Adheasion", 319, vttDouble, 4),
    Measured("DerailRailHeight", 265, cbDistance, duCentimeters, smAlways),
    Measured("DerailRailForce", 267, cbForce, fuKiloNewton, smAlways),
    Measured("DerailBufferForce", 266, cbForce, fuNewton, smAlways),
    Number("NumWheels", 297, vttInt),
    Section("Friction", 321),
    Number("AntiSlip", 539, vttBool),
    {.token = "BrakeEquipmentType", .simId = 345, .type = vttSet, .names = BrakeEquipmentNames,
     .aliases = BrakeEquipmentAliases},
    {.token = "BrakeSystemType", .simId = 346, .type = vttEnum, .names = BrakeSystemNames,
     .aliases = BrakeSystemAliases},
    Measured("MaxBrakeForce", 347, cbForce, fuNewton, smAlways),
    Measured("EmergencyBrakeResMaxPressure", 354, cbPressure, puPsi, smConvert),
    Number("TripleValveRatio", 358, vttDouble),
    Measured("MaxReleaseRate", 359, cbPressureFlow, puPsiPerSec, smConvert),
    Measured("MaxApplicationRate", 360, cbPressureFlow, puPsiPerSec, smConvert),
    Measured("MaxAuxilaryChargingRate", 361, cbPressureFlow, puPsiPerSec, smConvert),
    Measured("AuxilaryLeakRate", 357, cbPressureFlow, puPsiPerSec, smConvert),
    Measured("EmergencyBrakeTriggerRate", 355, cbPressureFlow, puPsiPerSec, smConvert),
    Measured("EmergencyResCapacity", 362, cbVolume, vuCubicFeet, smConvert),
    Measured("EmergencyResChargingRate", 363, cbPressureFlow, puPsiPerSec, smConvert),
    Number("EmergencyResVolumeMultiplier", 366, vttDouble),
    Measured("BrakeCylinderPressureForMaxBrakeBrakeForce", 365, cbPressure, puPsi, smConvert),
    Measured("BrakeAirPressureGainInResForOnePoundFromPipe", 378, cbPressure, puPsi, smConvert),
    Measured("RetainingValveSlowReleaseRate", 364, cbPressureFlow, puPsiPerSec, smConvert),
    Measured("QuickApplicationMagnification", 353, cbPressureFlow, puPsiPerSec, smConvert),
    Measured("QuickApplicationTriggerRate", 352, cbPressureFlow, puPsiPerSec, smConvert),
    Measured("QuickReleaseMagnification", 351, cbPressureFlow, puPsiPerSec, smConvert),
    Measured("QuickReleaseTriggerRate", 350, cbPressureFlow, puPsiPerSec, smConvert),
    Measured("MaxHandbrakeForce", 348, cbForce, fuNewton, smAlways),
    Number("NumberOfHandbrakeLeverSteps", 349, vttInt),
    Measured("BrakeDistributorApplicationRate", 372, cbPressureFlow, puPsiPerSec, smConvert),
    Measured("BrakeDistributorEmergencyResPressure", 370, cbPressure, puPsi, smConvert),
    Measured("BrakeDistributorFullServicePressure", 367, cbPressure, puPsi, smConvert),
    Measured("BrakeDistributorMaxAuxilaryResPressure", 369, cbPressure, puPsi, smConvert),
    Measured("BrakeDistributorNormalFullReleasePressure", 376, cbPressure, puPsi, smConvert),
    Measured("BrakeDistributorReleaseRate", 371, cbPressureFlow, puPsiPerSec, smConvert),
    Number("BrakeDistributorTrainPipeControlRatio", 375, vttDouble),
    Section("IntakePoint", 550, 0),
    {.token = "FreightAnim", .simId = 559, .count = 3, .values = FreightAnimValues},
    Section("Inside", 540),
    Number("PassengerCapacity", 1174, vttInt),
    Section("Lights", 35),
    Text("Sound", 2009),
    {.token = "ID", .simId = 9999, .type = vttNone, .flags = cfNotWritten},
};

}  // namespace

std::span<const TCatalogueRow> WagonRows() { return WagonTable; }

// The wagon node itself is a vttString, because its own value is the ident that follows the
// opening parenthesis.
TWagon::TWagon() : TSimObj(nullptr, "Wagon", 0, false, vttString, 0, 0, smNever)
{
    // Each Section row of the table needs a branch in this callback, with exactly the same token;
    // a token without one ends at the nullptr return.
    BuildWithSlots(FParams, this, WagonTable, [this](const TCatalogueRow& row) -> TSimObjBase* {
        const std::string_view token = row.token;
        if (token == "InertiaTensor")
            return FInertiaTensor = new TInertiaTensor(this);
        if (token == "Coupling") {
            // The table has two "Coupling" rows, so this branch runs twice. The first time
            // FCouplings[0] is still null and is filled with sptCoupling1; the second time it is
            // set, so FCouplings[1] is filled with sptCoupling2.
            TCoupling*& coupling = FCouplings[0] ? FCouplings[1] : FCouplings[0];
            return coupling = new TCoupling(this, FCouplings[0] ? sptCoupling2 : sptCoupling1);
        }
        if (token == "Buffers")
            return FBuffers = new TBuffers(this);
        if (token == "Friction")
            return FFriction = new TFriction(this);
        if (token == "IntakePoint")
            return FIntakePoints = new TIntakePoint(this);
        if (token == "Inside")
            return FInside = new TInside(this);
        if (token == "Lights")
            return FLights = new TLights(this);
        return nullptr;
    });
    // Looked up once and kept, since QueryValueByName compares it with nearly every token. This
    // can only happen after the tree has been built.
    FAntiSlip = FParams.Find("AntiSlip");
}

TWagonType TWagon::GetType() const
{
    const TSimValue* value = ParamValue("Type");
    // A wagon without a Type counts as an engine, which also makes WritesChild leave out its Name.
    return value->Assigned() ? static_cast<TWagonType>(value->GetEnumVal()) : wtEngine;
}

void TWagon::SetType(TWagonType type)
{
    // ChangeValue takes the new value through a pointer, so the enum is first stored in an int32_t
    // variable whose address can be passed.
    const int32_t index = type;
    ParamValue("Type")->ChangeValue(&index, true, 0, 0);
}

TBrakeSystem TWagon::GetBrakeSystem() const
{
    return static_cast<TBrakeSystem>(ParamValue("BrakeSystemType")->GetEnumVal());
}

void TWagon::SetBrakeSystem(TBrakeSystem system)
{
    const int32_t index = system;
    ParamValue("BrakeSystemType")->ChangeValue(&index, true, 0, 0);
}

TBrakeEquipments TWagon::GetBrakeEquipmentType() const { return ParamValue("BrakeEquipmentType")->GetSetVal(); }

void TWagon::SetBrakeEquipmentType(TBrakeEquipments equipment)
{
    // Keeps only bits that have a name. With 13 names the mask is (1 << 13) - 1 = 0x1FFF, so
    // 0x2080 is stored as 0x0080, which is beEPBrake alone.
    const uint32_t mask = equipment & ((1u << std::size(BrakeEquipmentNames)) - 1);
    ParamValue("BrakeEquipmentType")->ChangeValue(&mask, true, 0, 0);
}

// Reads the node's own value, not the "Name" parameter, which is a separate row of the table.
std::string TWagon::GetInternalIdent() const { return Value()->GetStringVal(); }

void TWagon::SetInternalIdent(const std::string& ident) { Value()->ChangeValue(&ident, true, 0, 0); }

TCoupling* TWagon::GetCoupling(int index) const { return index == 0 || index == 1 ? FCouplings[index] : nullptr; }

TSimObjBase* TWagon::QueryValueByName(std::string_view name)
{
    if (SameText(name, "Coupling")) {
        if (FCouplingsRead >= 2)
            return nullptr;
        // The read position picks the slot, while the count only ever grows here. After
        // RestartCouplings a single further section refills the first coupling, and a wagon that
        // already had two still counts two.
        TCoupling* coupling = FCouplings[FCouplingsRead++];
        FCouplingCount = std::max(FCouplingCount, FCouplingsRead);
        return coupling;
    }
    // Has to come before the inherited lookup, because finding the token is what sets the flag to
    // true.
    if (FAntiSlip->HasName(name)) {
        const bool flag = true;
        FAntiSlip->GetValue(0)->ChangeValue(&flag, true, 0, 0);
        return FAntiSlip;
    }
    return TSimObj::QueryValueByName(name);
}

void TWagon::Save(TCfgFile* file, int, bool blankLineAfter) const
{
    // Leaves the parenthesis open; WriteEndOfObj closes the block once the watermark and all
    // parameters are written.
    file->WriteLnFmtStr(0, "%s ( %s", GetName().c_str(), GetInternalIdent().c_str());
    file->WriteWatermark(&FCopyright);
    DoSave(file, 1);
    file->WriteEndOfObj(0);
    if (blankLineAfter)
        file->WriteLn(0);
}

bool TWagon::WritesChild(const TSimObjBase* child) const
{
    if (child->HasName("Name"))
        return GetType() != wtEngine;
    // Compared by pointer because both couplings share one token. The first coupling is written
    // even when the count is 0.
    if (child == FCouplings[1])
        return FCouplingCount > 1;
    return true;
}

void TWagon::DoSave(TCfgFile* file, int indent) const
{
    // The filter goes through the virtual WritesChild, so a derived class can change which nodes
    // are written without repeating this walk.
    FParams.Save(file, indent, {.include = [&](const TCatalogueEntry& entry) { return WritesChild(entry.node); }});
    // Comes last but still inside the block, as Save writes the closing line only after DoSave
    // returns.
    SaveOrtsParams(this, file, indent);
}
