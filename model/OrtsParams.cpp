#include "model/OrtsParams.h"

#include "format/CfgFile.h"
#include "support/Strings.h"

#include <QtGlobal>

namespace {

#define H(text) QT_TRANSLATE_NOOP("OrtsParams", text)

// Source: the Open Rails manual (open-rails.readthedocs.io), chapter "Open
// Rails Physics" with its parameter tables for train cars, diesel, electric
// and steam locomotives and brakes, and the train control system scripts of
// its rolling stock chapter. The manual's "Parameters and Tokens" page lists
// the same parameters in a spreadsheet. The hint says what the values are:
// the units the manual recommends, or the members it names.
const TOrtsParamRow OrtsTable[] = {
    // Wagon section: resistance, dimensions, adhesion
    {"Wagon", "ORTSDavis_A", H("síla (N, lbf)")},
    {"Wagon", "ORTSDavis_B", H("síla na rychlost (N/m/s, lbf/mph)")},
    {"Wagon", "ORTSDavis_C", H("síla na čtverec rychlosti (N/(m/s)^2, lbf/mph^2)")},
    {"Wagon", "ORTSBearingType", H("Roller, Friction nebo Low")},
    {"Wagon", "ORTSMergeSpeed", H("rychlost (m/s, km/h, mph)")},
    {"Wagon", "ORTSStandstillFriction", H("síla (N, lbf)")},
    {"Wagon", "ORTSTrackGauge", H("vzdálenost (m, mm, in)")},
    {"Wagon", "ORTSRigidWheelBase", H("vzdálenost (m, ft, in)")},
    {"Wagon", "ORTSUnbalancedSuperElevation", H("vzdálenost (in, m)")},
    {"Wagon", "ORTSLengthBogieCentre", H("vzdálenost (m, ft)")},
    {"Wagon", "ORTSLengthCarBody", H("vzdálenost (m, ft)")},
    {"Wagon", "ORTSLengthCouplerFace", H("vzdálenost (m, ft)")},
    {"Wagon", "ORTSNumberAxles", H("počet náprav")},
    {"Wagon", "ORTSNumberBogies", H("počet podvozků")},
    {"Wagon", "ORTSAdhesion", H("blok: ORTSCurtius_Kniffler ( A B C D ), ORTSSlipWarningThreshold ( % ), Wheelset ( … )")},
    {"Wagon", "ORTSPantographs", H("blok: Pantograph ( Delay ( s ) ) pro každý sběrač")},
    {"Wagon", "ORTSTenderWagonWaterMass", H("hmotnost (kg, lb)")},
    {"Wagon", "ORTSTenderWagonCoalMass", H("hmotnost (kg, lb)")},
    // Wagon section: brakes
    {"Wagon", "ORTSBrakeShoeFriction", H("tabulka: rychlost (km/h) a součinitel tření")},
    {"Wagon", "ORTSBrakeInsensitivity", H("změna tlaku (psi/s, bar/min)")},
    {"Wagon", "ORTSEmergencyValveActuationRate", H("změna tlaku (psi/s, bar/s)")},
    {"Wagon", "ORTSMainResPipeAuxResCharging", H("0 nebo 1")},
    // Wagon section: carriage heating
    {"Wagon", "ORTSWagonSpecialType", H("HeatingBoiler nebo Heated")},
    {"Wagon", "ORTSHeatingWindowDeratingFactor", H("podíl (0 až 1)")},
    {"Wagon", "ORTSHeatingCompartmentTemperatureSet", H("teplota (degC)")},
    {"Wagon", "ORTSHeatingCompartmentPipeAreaFactor", H("součinitel")},
    {"Wagon", "ORTSHeatingTrainPipeOuterDiameter", H("vzdálenost (in, mm)")},
    {"Wagon", "ORTSHeatingTrainPipeInnerDiameter", H("vzdálenost (in, mm)")},
    {"Wagon", "ORTSHeatingConnectingHoseOuterDiameter", H("vzdálenost (in, mm)")},
    {"Wagon", "ORTSHeatingConnectingHoseInnerDiameter", H("vzdálenost (in, mm)")},
    {"Wagon", "ORTSHeatingBoilerWaterUsage", H("tabulka: pára (lb/h) a voda (g-uk/h)")},
    {"Wagon", "ORTSHeatingBoilerFuelUsage", H("tabulka: pára (lb/h) a palivo (g-uk/h)")},
    {"Wagon", "ORTSHeatingBoilerWaterTankCapacity", H("objem (g-uk, l)")},
    {"Wagon", "ORTSHeatingBoilerFuelTankCapacity", H("objem (g-uk, l)")},
    // Engine section: train control and power supply
    {"Engine", "ORTSTrainControlSystem", H("soubor skriptu (.cs)")},
    {"Engine", "ORTSTrainControlSystemParameters", H("soubor parametrů (.ini)")},
    {"Engine", "ORTSTrainControlSystemSound", H("soubor zvuků (.sms)")},
    {"Engine", "ORTSCircuitBreaker", H("Manual nebo soubor skriptu (.cs)")},
    {"Engine", "ORTSCircuitBreakerClosingDelay", H("čas (s)")},
    {"Engine", "ORTSTractionCutOffRelay", H("Manual nebo soubor skriptu (.cs)")},
    {"Engine", "ORTSTractionCutOffRelayClosingDelay", H("čas (s)")},
    {"Engine", "ORTSPowerOnDelay", H("čas (s)")},
    {"Engine", "ORTSAuxPowerOnDelay", H("čas (s)")},
    {"Engine", "ORTSTractionMotorType", H("AC")},
    // Engine section: adhesion and traction
    {"Engine", "ORTSWheelSlipCausesThrottleDown", H("0 nebo 1")},
    {"Engine", "ORTSSlipControlSystem", H("Full")},
    {"Engine", "ORTSNumberDriveAxles", H("počet hnacích náprav")},
    {"Engine", "ORTSDriveWheelWeight", H("hmotnost (kg, t, lb)")},
    {"Engine", "ORTSWheelCrankAngleDifference", H("úhly klik (rad, deg)")},
    {"Engine", "ORTSMaxTractiveForceCurves", H("tabulky: regulátor (0 až 1), rychlost (m/s) a síla (N)")},
    {"Engine", "ORTSTractionCharacteristics", H("tabulka: rychlost (m/s) a síla (N)")},
    {"Engine", "ORTSSpeedOfMaxContinuousForce", H("rychlost (m/s, km/h, mph)")},
    {"Engine", "ORTSUnloadingSpeed", H("rychlost (m/s, km/h, mph)")},
    // Engine section: diesel engines and gearboxes
    {"Engine", "ORTSDieselEngines", H("blok: počet motorů a Diesel ( … ) pro každý")},
    {"Engine", "ORTSDieselEngineMaxPower", H("výkon (W, kW, hp)")},
    {"Engine", "ORTSDieselEngineGovenorRpM", H("otáčky za minutu")},
    {"Engine", "ORTSDieselTransmissionType", H("Mechanic nebo Electric")},
    {"Engine", "ORTSGearBoxType", H("A, B nebo C")},
    {"Engine", "ORTSMainClutchType", H("Friction, Fluid nebo Scoop")},
    {"Engine", "ORTSGearBoxFreeWheel", H("0 nebo 1")},
    {"Engine", "ORTSGearBoxTractiveForceAtSpeed", H("síla pro každý převodový stupeň (N, kN, lbf)")},
    {"Engine", "ORTSReverseGearboxIndication", H("0 nebo 1")},
    // Engine section: steam locomotives
    {"Engine", "ORTSSteamLocomotiveType", H("Simple, Compound nebo Geared")},
    {"Engine", "ORTSSteamBoilerType", H("Saturated nebo Superheated")},
    {"Engine", "ORTSEvaporationArea", H("plocha (ft^2, m^2)")},
    {"Engine", "ORTSSuperheatArea", H("plocha (ft^2, m^2)")},
    {"Engine", "ORTSGrateArea", H("plocha (ft^2, m^2)")},
    {"Engine", "ORTSFuelCalorific", H("výhřevnost (btu/lb, kJ/kg)")},
    {"Engine", "ORTSSteamFiremanMaxPossibleFiringRate", H("hmotnostní tok (lb/h, kg/h)")},
    {"Engine", "ORTSTractiveEffortFactor", H("součinitel (0,7 až 0,85)")},
    {"Engine", "ORTSSteamGearRatio", H("převodové poměry")},
    {"Engine", "ORTSSteamMaxGearPistonRate", H("zdvihy pístu za minutu")},
    {"Engine", "ORTSGearedTractiveEffortFactor", H("součinitel")},
    {"Engine", "ORTSBoilerSurfaceArea", H("plocha (ft^2, m^2)")},
    {"Engine", "ORTSFractionBoilerInsulated", H("podíl (méně než 1)")},
    {"Engine", "ORTSHeatCoefficientInsulation", H("součinitel vedení tepla (BTU/(ft^2·h)/(in/°F))")},
    {"Engine", "ORTSBoilerEvaporationRate", H("součinitel")},
    {"Engine", "ORTSBurnRate", H("tabulka")},
    {"Engine", "ORTSCylinderEfficiencyRate", H("součinitel")},
    {"Engine", "ORTSBoilerEfficiency", H("tabulka")},
    {"Engine", "ORTSCylinderExhaustOpen", H("podíl zdvihu")},
    {"Engine", "ORTSCylinderInitialPressure", H("tabulka")},
    {"Engine", "ORTSCylinderPortOpening", H("podíl")},
    {"Engine", "ORTSCylinderBackPressure", H("tabulka")},
    {"Engine", "ORTSLocomotiveDriveWheelOnlyBraking", H("0 nebo 1")},
    // Engine section: brakes
    {"Engine", "ORTSMainResChargingRate", H("změna tlaku (psi/s)")},
    {"Engine", "ORTSEngineBrakeReleaseRate", H("změna tlaku (psi/s)")},
    {"Engine", "ORTSEngineBrakeApplicationRate", H("změna tlaku (psi/s)")},
    {"Engine", "ORTSBrakePipeChargingRate", H("změna tlaku (psi/s)")},
    {"Engine", "ORTSBrakePipeQuickChargingRate", H("změna tlaku (psi/s)")},
    {"Engine", "ORTSBrakeServiceTimeFactor", H("čas (s)")},
    {"Engine", "ORTSBrakeEmergencyTimeFactor", H("čas (s)")},
    {"Engine", "ORTSBrakePipeTimeFactor", H("čas (s)")},
};

#undef H

std::string TrimmedText(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(std::move(line));
        if (end == std::string::npos)
            return lines;
        start = end + 1;
    }
}

}  // namespace

std::span<const TOrtsParamRow> OrtsParamRows() { return OrtsTable; }

const TOrtsParamRow* FindOrtsParam(std::string_view block, std::string_view token)
{
    for (const TOrtsParamRow& row : OrtsTable)
        if (SameText(row.block, block) && SameText(row.token, token))
            return &row;
    return nullptr;
}

TOrtsParam::TOrtsParam(TSimObjBase* parent, const std::string& name, const std::string& text)
    : TSimObjBase(parent, name, 0, true)
{
    SetText(text);
}

void TOrtsParam::SetText(const std::string& text)
{
    FText = TrimmedText(text);
    SetInline(FText.find('\n') == std::string::npos);
}

TSimObjBase* TOrtsParam::QueryValueByName(std::string_view) { return nullptr; }

void TOrtsParam::DoSave(TCfgFile* file, int indent) const
{
    if (Inline()) {
        file->WriteStr(0, FText);
        return;
    }
    // The lines keep their indentation relative to one another; the least
    // indented line after the first comes to the block's own level.
    const std::vector<std::string> lines = Lines(FText);
    size_t common = std::string::npos;
    for (size_t i = 1; i < lines.size(); ++i) {
        const size_t start = lines[i].find_first_not_of(" \t");
        if (start != std::string::npos)
            common = std::min(common, start);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        file->WriteLnStr(indent, i == 0 || common == std::string::npos ? line : line.substr(common));
    }
}

std::vector<TOrtsParam*> OrtsParamsOf(const TSimObjBase* block)
{
    std::vector<TOrtsParam*> params;
    for (int i = 0; block && i < block->ChildCount(); ++i)
        if (auto* param = dynamic_cast<TOrtsParam*>(block->GetChild(i)))
            params.push_back(param);
    return params;
}

TOrtsParam* FindOrtsParamNode(const TSimObjBase* block, std::string_view token)
{
    for (TOrtsParam* param : OrtsParamsOf(block))
        if (SameText(param->Name(), token))
            return param;
    return nullptr;
}

void SaveOrtsParams(const TSimObjBase* block, TCfgFile* file, int indent)
{
    for (const TOrtsParam* param : OrtsParamsOf(block))
        param->Save(file, indent, false);
}
