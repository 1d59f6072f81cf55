/*
 * Pairs a fixed table of Open Rails parameters with tree nodes that hold such a parameter as raw
 * text. FindOrtsParam tells whether a block knows a token; a TOrtsParam trims the text it is given
 * and decides from what is left between one line and a block. The nodes hang among the other
 * children of their block and are told apart by their kind. Searching and saving both go through
 * OrtsParamsOf, so they see the same nodes in the same order, and a removed node stays in the
 * tree.
 */
#include "model/OrtsParams.h"

#include "format/CfgFile.h"
#include "support/Strings.h"

#include <QtGlobal>

namespace {


// Source: the Open Rails manual (open-rails.readthedocs.io), chapter "Open
// Rails Physics" with its parameter tables for train cars, diesel, electric
// and steam locomotives and brakes, and the train control system scripts of
// its rolling stock chapter. The manual's "Parameters and Tokens" page lists
// the same parameters in a spreadsheet. The hint says what the values are:
// the units the manual recommends, or the members it names.
const TOrtsParamRow OrtsTable[] = {
    // Wagon section: resistance, dimensions, adhesion
    {"Wagon", "ORTSDavis_A", QT_TRANSLATE_NOOP("OrtsParams", "síla (N, lbf)")},
    {"Wagon", "ORTSDavis_B", QT_TRANSLATE_NOOP("OrtsParams", "síla na rychlost (N/m/s, lbf/mph)")},
    {"Wagon", "ORTSDavis_C", QT_TRANSLATE_NOOP("OrtsParams", "síla na čtverec rychlosti (N/(m/s)^2, lbf/mph^2)")},
    {"Wagon", "ORTSBearingType", QT_TRANSLATE_NOOP("OrtsParams", "Roller, Friction nebo Low")},
    {"Wagon", "ORTSMergeSpeed", QT_TRANSLATE_NOOP("OrtsParams", "rychlost (m/s, km/h, mph)")},
    {"Wagon", "ORTSStandstillFriction", QT_TRANSLATE_NOOP("OrtsParams", "síla (N, lbf)")},
    {"Wagon", "ORTSTrackGauge", QT_TRANSLATE_NOOP("OrtsParams", "vzdálenost (m, mm, in)")},
    {"Wagon", "ORTSRigidWheelBase", QT_TRANSLATE_NOOP("OrtsParams", "vzdálenost (m, ft, in)")},
    {"Wagon", "ORTSUnbalancedSuperElevation", QT_TRANSLATE_NOOP("OrtsParams", "vzdálenost (in, m)")},
    {"Wagon", "ORTSLengthBogieCentre", QT_TRANSLATE_NOOP("OrtsParams", "vzdálenost (m, ft)")},
    {"Wagon", "ORTSLengthCarBody", QT_TRANSLATE_NOOP("OrtsParams", "vzdálenost (m, ft)")},
    {"Wagon", "ORTSLengthCouplerFace", QT_TRANSLATE_NOOP("OrtsParams", "vzdálenost (m, ft)")},
    {"Wagon", "ORTSNumberAxles", QT_TRANSLATE_NOOP("OrtsParams", "počet náprav")},
    {"Wagon", "ORTSNumberBogies", QT_TRANSLATE_NOOP("OrtsParams", "počet podvozků")},
    {"Wagon", "ORTSAdhesion", QT_TRANSLATE_NOOP("OrtsParams", "blok: ORTSCurtius_Kniffler ( A B C D ), ORTSSlipWarningThreshold ( % ), Wheelset ( … )")},
    {"Wagon", "ORTSPantographs", QT_TRANSLATE_NOOP("OrtsParams", "blok: Pantograph ( Delay ( s ) ) pro každý sběrač")},
    {"Wagon", "ORTSTenderWagonWaterMass", QT_TRANSLATE_NOOP("OrtsParams", "hmotnost (kg, lb)")},
    {"Wagon", "ORTSTenderWagonCoalMass", QT_TRANSLATE_NOOP("OrtsParams", "hmotnost (kg, lb)")},
    // Wagon section: brakes
    {"Wagon", "ORTSBrakeShoeFriction", QT_TRANSLATE_NOOP("OrtsParams", "tabulka: rychlost (km/h) a součinitel tření")},
    {"Wagon", "ORTSBrakeInsensitivity", QT_TRANSLATE_NOOP("OrtsParams", "změna tlaku (psi/s, bar/min)")},
    {"Wagon", "ORTSEmergencyValveActuationRate", QT_TRANSLATE_NOOP("OrtsParams", "změna tlaku (psi/s, bar/s)")},
    {"Wagon", "ORTSMainResPipeAuxResCharging", QT_TRANSLATE_NOOP("OrtsParams", "0 nebo 1")},
    // Wagon section: carriage heating
    {"Wagon", "ORTSWagonSpecialType", QT_TRANSLATE_NOOP("OrtsParams", "HeatingBoiler nebo Heated")},
    {"Wagon", "ORTSHeatingWindowDeratingFactor", QT_TRANSLATE_NOOP("OrtsParams", "podíl (0 až 1)")},
    {"Wagon", "ORTSHeatingCompartmentTemperatureSet", QT_TRANSLATE_NOOP("OrtsParams", "teplota (degC)")},
    {"Wagon", "ORTSHeatingCompartmentPipeAreaFactor", QT_TRANSLATE_NOOP("OrtsParams", "součinitel")},
    {"Wagon", "ORTSHeatingTrainPipeOuterDiameter", QT_TRANSLATE_NOOP("OrtsParams", "vzdálenost (in, mm)")},
    {"Wagon", "ORTSHeatingTrainPipeInnerDiameter", QT_TRANSLATE_NOOP("OrtsParams", "vzdálenost (in, mm)")},
    {"Wagon", "ORTSHeatingConnectingHoseOuterDiameter", QT_TRANSLATE_NOOP("OrtsParams", "vzdálenost (in, mm)")},
    {"Wagon", "ORTSHeatingConnectingHoseInnerDiameter", QT_TRANSLATE_NOOP("OrtsParams", "vzdálenost (in, mm)")},
    {"Wagon", "ORTSHeatingBoilerWaterUsage", QT_TRANSLATE_NOOP("OrtsParams", "tabulka: pára (lb/h) a voda (g-uk/h)")},
    {"Wagon", "ORTSHeatingBoilerFuelUsage", QT_TRANSLATE_NOOP("OrtsParams", "tabulka: pára (lb/h) a palivo (g-uk/h)")},
    {"Wagon", "ORTSHeatingBoilerWaterTankCapacity", QT_TRANSLATE_NOOP("OrtsParams", "objem (g-uk, l)")},
    {"Wagon", "ORTSHeatingBoilerFuelTankCapacity", QT_TRANSLATE_NOOP("OrtsParams", "objem (g-uk, l)")},
    // Engine section: train control and power supply
    {"Engine", "ORTSTrainControlSystem", QT_TRANSLATE_NOOP("OrtsParams", "soubor skriptu (.cs)")},
    {"Engine", "ORTSTrainControlSystemParameters", QT_TRANSLATE_NOOP("OrtsParams", "soubor parametrů (.ini)")},
    {"Engine", "ORTSTrainControlSystemSound", QT_TRANSLATE_NOOP("OrtsParams", "soubor zvuků (.sms)")},
    {"Engine", "ORTSCircuitBreaker", QT_TRANSLATE_NOOP("OrtsParams", "Manual nebo soubor skriptu (.cs)")},
    {"Engine", "ORTSCircuitBreakerClosingDelay", QT_TRANSLATE_NOOP("OrtsParams", "čas (s)")},
    {"Engine", "ORTSTractionCutOffRelay", QT_TRANSLATE_NOOP("OrtsParams", "Manual nebo soubor skriptu (.cs)")},
    {"Engine", "ORTSTractionCutOffRelayClosingDelay", QT_TRANSLATE_NOOP("OrtsParams", "čas (s)")},
    {"Engine", "ORTSPowerOnDelay", QT_TRANSLATE_NOOP("OrtsParams", "čas (s)")},
    {"Engine", "ORTSAuxPowerOnDelay", QT_TRANSLATE_NOOP("OrtsParams", "čas (s)")},
    {"Engine", "ORTSTractionMotorType", QT_TRANSLATE_NOOP("OrtsParams", "AC")},
    // Engine section: adhesion and traction
    {"Engine", "ORTSWheelSlipCausesThrottleDown", QT_TRANSLATE_NOOP("OrtsParams", "0 nebo 1")},
    {"Engine", "ORTSSlipControlSystem", QT_TRANSLATE_NOOP("OrtsParams", "Full")},
    {"Engine", "ORTSNumberDriveAxles", QT_TRANSLATE_NOOP("OrtsParams", "počet hnacích náprav")},
    {"Engine", "ORTSDriveWheelWeight", QT_TRANSLATE_NOOP("OrtsParams", "hmotnost (kg, t, lb)")},
    {"Engine", "ORTSWheelCrankAngleDifference", QT_TRANSLATE_NOOP("OrtsParams", "úhly klik (rad, deg)")},
    {"Engine", "ORTSMaxTractiveForceCurves", QT_TRANSLATE_NOOP("OrtsParams", "tabulky: regulátor (0 až 1), rychlost (m/s) a síla (N)")},
    {"Engine", "ORTSTractionCharacteristics", QT_TRANSLATE_NOOP("OrtsParams", "tabulka: rychlost (m/s) a síla (N)")},
    {"Engine", "ORTSSpeedOfMaxContinuousForce", QT_TRANSLATE_NOOP("OrtsParams", "rychlost (m/s, km/h, mph)")},
    {"Engine", "ORTSUnloadingSpeed", QT_TRANSLATE_NOOP("OrtsParams", "rychlost (m/s, km/h, mph)")},
    // Engine section: diesel engines and gearboxes
    {"Engine", "ORTSDieselEngines", QT_TRANSLATE_NOOP("OrtsParams", "blok: počet motorů a Diesel ( … ) pro každý")},
    {"Engine", "ORTSDieselEngineMaxPower", QT_TRANSLATE_NOOP("OrtsParams", "výkon (W, kW, hp)")},
    {"Engine", "ORTSDieselEngineGovenorRpM", QT_TRANSLATE_NOOP("OrtsParams", "otáčky za minutu")},
    {"Engine", "ORTSDieselTransmissionType", QT_TRANSLATE_NOOP("OrtsParams", "Mechanic nebo Electric")},
    {"Engine", "ORTSGearBoxType", QT_TRANSLATE_NOOP("OrtsParams", "A, B nebo C")},
    {"Engine", "ORTSMainClutchType", QT_TRANSLATE_NOOP("OrtsParams", "Friction, Fluid nebo Scoop")},
    {"Engine", "ORTSGearBoxFreeWheel", QT_TRANSLATE_NOOP("OrtsParams", "0 nebo 1")},
    {"Engine", "ORTSGearBoxTractiveForceAtSpeed", QT_TRANSLATE_NOOP("OrtsParams", "síla pro každý převodový stupeň (N, kN, lbf)")},
    {"Engine", "ORTSReverseGearboxIndication", QT_TRANSLATE_NOOP("OrtsParams", "0 nebo 1")},
    // Engine section: steam locomotives
    {"Engine", "ORTSSteamLocomotiveType", QT_TRANSLATE_NOOP("OrtsParams", "Simple, Compound nebo Geared")},
    {"Engine", "ORTSSteamBoilerType", QT_TRANSLATE_NOOP("OrtsParams", "Saturated nebo Superheated")},
    {"Engine", "ORTSEvaporationArea", QT_TRANSLATE_NOOP("OrtsParams", "plocha (ft^2, m^2)")},
    {"Engine", "ORTSSuperheatArea", QT_TRANSLATE_NOOP("OrtsParams", "plocha (ft^2, m^2)")},
    {"Engine", "ORTSGrateArea", QT_TRANSLATE_NOOP("OrtsParams", "plocha (ft^2, m^2)")},
    {"Engine", "ORTSFuelCalorific", QT_TRANSLATE_NOOP("OrtsParams", "výhřevnost (btu/lb, kJ/kg)")},
    {"Engine", "ORTSSteamFiremanMaxPossibleFiringRate", QT_TRANSLATE_NOOP("OrtsParams", "hmotnostní tok (lb/h, kg/h)")},
    {"Engine", "ORTSTractiveEffortFactor", QT_TRANSLATE_NOOP("OrtsParams", "součinitel (0,7 až 0,85)")},
    {"Engine", "ORTSSteamGearRatio", QT_TRANSLATE_NOOP("OrtsParams", "převodové poměry")},
    {"Engine", "ORTSSteamMaxGearPistonRate", QT_TRANSLATE_NOOP("OrtsParams", "zdvihy pístu za minutu")},
    {"Engine", "ORTSGearedTractiveEffortFactor", QT_TRANSLATE_NOOP("OrtsParams", "součinitel")},
    {"Engine", "ORTSBoilerSurfaceArea", QT_TRANSLATE_NOOP("OrtsParams", "plocha (ft^2, m^2)")},
    {"Engine", "ORTSFractionBoilerInsulated", QT_TRANSLATE_NOOP("OrtsParams", "podíl (méně než 1)")},
    {"Engine", "ORTSHeatCoefficientInsulation", QT_TRANSLATE_NOOP("OrtsParams", "součinitel vedení tepla (BTU/(ft^2·h)/(in/°F))")},
    {"Engine", "ORTSBoilerEvaporationRate", QT_TRANSLATE_NOOP("OrtsParams", "součinitel")},
    {"Engine", "ORTSBurnRate", QT_TRANSLATE_NOOP("OrtsParams", "tabulka")},
    {"Engine", "ORTSCylinderEfficiencyRate", QT_TRANSLATE_NOOP("OrtsParams", "součinitel")},
    {"Engine", "ORTSBoilerEfficiency", QT_TRANSLATE_NOOP("OrtsParams", "tabulka")},
    {"Engine", "ORTSCylinderExhaustOpen", QT_TRANSLATE_NOOP("OrtsParams", "podíl zdvihu")},
    {"Engine", "ORTSCylinderInitialPressure", QT_TRANSLATE_NOOP("OrtsParams", "tabulka")},
    {"Engine", "ORTSCylinderPortOpening", QT_TRANSLATE_NOOP("OrtsParams", "podíl")},
    {"Engine", "ORTSCylinderBackPressure", QT_TRANSLATE_NOOP("OrtsParams", "tabulka")},
    {"Engine", "ORTSLocomotiveDriveWheelOnlyBraking", QT_TRANSLATE_NOOP("OrtsParams", "0 nebo 1")},
    // Engine section: brakes
    {"Engine", "ORTSMainResChargingRate", QT_TRANSLATE_NOOP("OrtsParams", "změna tlaku (psi/s)")},
    {"Engine", "ORTSEngineBrakeReleaseRate", QT_TRANSLATE_NOOP("OrtsParams", "změna tlaku (psi/s)")},
    {"Engine", "ORTSEngineBrakeApplicationRate", QT_TRANSLATE_NOOP("OrtsParams", "změna tlaku (psi/s)")},
    {"Engine", "ORTSBrakePipeChargingRate", QT_TRANSLATE_NOOP("OrtsParams", "změna tlaku (psi/s)")},
    {"Engine", "ORTSBrakePipeQuickChargingRate", QT_TRANSLATE_NOOP("OrtsParams", "změna tlaku (psi/s)")},
    {"Engine", "ORTSBrakeServiceTimeFactor", QT_TRANSLATE_NOOP("OrtsParams", "čas (s)")},
    {"Engine", "ORTSBrakeEmergencyTimeFactor", QT_TRANSLATE_NOOP("OrtsParams", "čas (s)")},
    {"Engine", "ORTSBrakePipeTimeFactor", QT_TRANSLATE_NOOP("OrtsParams", "čas (s)")},
    // Sub-blocks. Source: the same physics chapter, section "Coupler Slack"
    // (advanced couplers): the Spring block of a Wagon's Coupling takes these
    // beside or instead of Stiffness, r0 and Break; each holds two values.
    // The block is named by its own token, so a Spring of the Buffers accepts
    // them as well, as Open Rails reads them from either.
    {"Spring", "ORTSTensionStiffness", QT_TRANSLATE_NOOP("OrtsParams", "dvě síly (N, kN, lbf)")},
    {"Spring", "ORTSTensionR0", QT_TRANSLATE_NOOP("OrtsParams", "dvě vzdálenosti (m, cm, mm, in)")},
    {"Spring", "ORTSTensionSlack", QT_TRANSLATE_NOOP("OrtsParams", "dvě vzdálenosti (m, cm, mm, in)")},
    {"Spring", "ORTSCompressionStiffness", QT_TRANSLATE_NOOP("OrtsParams", "dvě síly (N, kN, lbf)")},
    {"Spring", "ORTSCompressionR0", QT_TRANSLATE_NOOP("OrtsParams", "dvě vzdálenosti (m, cm, mm, in)")},
    {"Spring", "ORTSCompressionSlack", QT_TRANSLATE_NOOP("OrtsParams", "dvě vzdálenosti (m, cm, mm, in)")},
    {"Spring", "ORTSBreak", QT_TRANSLATE_NOOP("OrtsParams", "dvě síly (N, kN, lbf)")},
    // The Engine's EngineControllers: the ejectors of a vacuum brake and the
    // steam heating valve, which the physics chapter's vacuum brake and steam
    // heating sections add as controllers of the usual form.
    {"EngineControllers", "ORTSLargeEjector", QT_TRANSLATE_NOOP("OrtsParams", "ovladač: min max krok výchozí NumNotches ( … )")},
    {"EngineControllers", "ORTSSmallEjector", QT_TRANSLATE_NOOP("OrtsParams", "ovladač: min max krok výchozí NumNotches ( … )")},
    {"EngineControllers", "ORTSSteamHeat", QT_TRANSLATE_NOOP("OrtsParams", "ovladač: min max krok výchozí NumNotches ( … )")},
};

#undef H

// Cuts spaces, tabs and line ends from both ends and leaves the inside alone: "  a b \n" has its
// first kept character at 2 and its last at 4, so the three characters "a b" remain.
std::string TrimmedText(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks has no first character to keep. Returning here also guarantees
    // that the search from the back finds one.
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Splits at line feeds and drops one carriage return before each, so "a\r\nb" gives "a" and "b".
// The result has at least one entry: empty text gives one empty line, and text ending in a line
// feed gives an empty last line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        // The last line has no end to subtract from, so the count stays npos, which substr takes
        // as the rest of the text. If the text ends in a line feed, start equals its length, which
        // substr still accepts and answers with an empty string.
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

// The span views the static table, so its rows stay valid for the whole run. The macro around the
// hints merely marks them for the translation tools: a row holds the untranslated text, and a
// caller that shows it has to look up the translation.
std::span<const TOrtsParamRow> OrtsParamRows() { return OrtsTable; }

// The block is part of the key: "ORTSBreak" is found under "Spring" but not under "Wagon". A
// linear scan returns the first matching row as a pointer into the static table, which the caller
// must not free.
const TOrtsParamRow* FindOrtsParam(std::string_view block, std::string_view token)
{
    for (const TOrtsParamRow& row : OrtsTable)
        if (SameText(row.block, block) && SameText(row.token, token))
            return &row;
    return nullptr;
}

// The node gets id 0, so lookups by id pass over it, and the base class lookup by name asks the
// node itself instead of comparing its name. The inline flag passed here is provisional, as
// SetText sets it from the text.
TOrtsParam::TOrtsParam(TSimObjBase* parent, const std::string& name, const std::string& text)
    : TSimObjBase(parent, name, 0, true)
{
    // OrtsParamsOf casts by this kind without a further check, so nodes of another class must not
    // carry it.
    AddKind(nkOrtsParam);
    SetText(text);
}

void TOrtsParam::SetText(const std::string& text)
{
    // Trimming has to come before the test for line breaks: "\n 5 \n" becomes "5" and is written
    // on one line, while a break between two values remains and makes a block.
    FText = TrimmedText(text);
    SetInline(FText.find('\n') == std::string::npos);
}

// The base version would return the node for its own token, and a reader could then go on to fill
// it with values beside the raw text.
TSimObjBase* TOrtsParam::QueryValueByName(std::string_view) { return nullptr; }

// Writes what stands between the parentheses. Save of the base class writes the token and the
// parentheses themselves, and for a block it passes an indent one level deeper than the token's.
void TOrtsParam::DoSave(TCfgFile* file, int indent) const
{
    if (Inline()) {
        // The token and the opening parenthesis already stand on this line, so the text follows
        // without an indent and without a line end.
        file->WriteStr(0, FText);
        return;
    }
    // The lines keep their indentation relative to one another; the least
    // indented line after the first comes to the block's own level.
    const std::vector<std::string> lines = Lines(FText);
    // Here npos means that no line with text has been seen yet; as the largest size_t it gives way
    // to any real position in the min below.
    size_t common = std::string::npos;
    // The first line is left out because trimming has cut its indentation: counting it would make
    // the least indent 0 and leave the other lines too far right.
    for (size_t i = 1; i < lines.size(); ++i) {
        // With "0 1\n    2 3\n      4 5" the positions are 4 and 6, so 4 characters are cut: the
        // second line starts at the block's level and the third two spaces further in. A tab
        // counts as one character, like a space.
        const size_t start = lines[i].find_first_not_of(" \t");
        if (start != std::string::npos)
            common = std::min(common, start);
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // Blank lines are dropped. The skip also protects the cut below: a blank line may be
        // shorter than common, and substr would throw for it, whereas a later line with text
        // begins at common or behind it.
        if (line.find_first_not_of(" \t") == std::string::npos)
            continue;
        file->WriteLnStr(indent, i == 0 || common == std::string::npos ? line : line.substr(common));
    }
}

// Gathers the children in list order, removed ones included, and gives an empty result for a null
// block. The vector holds plain pointers: the nodes still belong to the block, and a pointer dies
// with its node.
std::vector<TOrtsParam*> OrtsParamsOf(const TSimObjBase* block)
{
    // No catalogue row is one of them: the rows not built yet need not be.
    std::vector<TOrtsParam*> params;
    if (block)
        for (TSimObjBase* child : block->BuiltChildren())
            if (child->IsKind(nkOrtsParam))
                params.push_back(static_cast<TOrtsParam*>(child));
    return params;
}

// Returns the first node with that token, or null. Since removed nodes are found too, a caller
// must look at Removed() before it treats the parameter as present, and can bring one back with
// SetRemoved(false) instead of adding a second of the same name.
TOrtsParam* FindOrtsParamNode(const TSimObjBase* block, std::string_view token)
{
    for (TOrtsParam* param : OrtsParamsOf(block))
        if (SameText(param->Name(), token))
            return param;
    return nullptr;
}

// Removed nodes need no test in the loop, because Save asks IsUsed before it writes anything. The
// indent is that of the parameters themselves, not of the block around them, and a null block
// writes nothing.
void SaveOrtsParams(const TSimObjBase* block, TCfgFile* file, int indent)
{
    for (const TOrtsParam* param : OrtsParamsOf(block))
        param->Save(file, indent, false);
}
