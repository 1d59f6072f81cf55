#include "editor/engview/EngViewPages.h"

#include <array>
#include <initializer_list>

const TPageInfo PageInfos[PageCount] = {
    {"PageOverview", "Typ vozidla/Data"},
    {"PagePhysicals", "Fyz. veličiny"},
    {"PageDrives", "Podvozek"},
    {"PageCoupling1", "1. spřáhlo"},
    {"PageCoupling2", "2. spřáhlo"},
    {"PageBuffers", "Nárazník"},
    {"PageFreight", "Náklad/Náplně"},
    {"PageInside", "Interiér"},
    {"PageLights", "Světla"},
    {"PageBrakeSys", "Brzdový systém"},
    {"PageBrakeSettings1", "Brzdící ústrojí"},
    {"PageBrakeSettings2", "Nastavení"},
    {"PageEngBrakeVacuum", "Podtlaková brzda"},
    {"PageEngBrakeAir", "Tlaková brzda"},
    {"PageEngBrakeTrain", "Vlaková brzda"},
    {"PageEngBrakeEngine", "Lokomotivní brzda"},
    {"PageEngBrakeDynamic", "Dynamická brzda"},
    {"PageEngine", "Nastavení"},
    {"PageEngineControllers", "Ovladač"},
    {"PageMonitors", "Monitorování"},
    {"PageSteamEngine", "Nastavení"},
    {"PageHeater", "Topeniště/Kotel"},
    {"PageCylinder", "Válec/Pojistný ventil"},
    {"PageInjectors", "Parní injektor/Dmychadlo"},
    {"PageRegulator", "Regulátor rychlosti"},
    {"PageSteamEffects", "Efekty"},
    {"PageSteamVars", "Proměnné"},
    {"PageDieselEngine", "Nastavení"},
    {"PageDieselEffects", "Efekty"},
    {"PageDieselGearbox", "Převodovka"},
    {"PageEngineDescr", "Popis/Ovládání"},
};

static_assert(InitialPageMask == (PageRange(piOverview, piCoupling1) | PageRange(piBuffers, piFreight) |
                                  PageRange(piLights, piBrakeSettings2)));

TPageChange PagesForType(TWagonType wagonType, int engineType)
{
    const TPageMask enginePages = PageRange(piEngBrakeTrain, piEngineDescr);
    switch (wagonType) {
    case wtEngine: {
        const TPageMask common = PageBit(piInside) | PageBit(piEngBrakeTrain) | PageBit(piEngBrakeEngine) |
                                 PageRange(piEngine, piMonitors) | PageBit(piEngineDescr);
        switch (engineType) {
        case etSteam:
            return {common | PageRange(piSteamEngine, piSteamVars),
                    PageBit(piEngBrakeDynamic) | PageRange(piDieselEngine, piDieselGearbox)};
        case etDiesel:
            return {common | PageBit(piEngBrakeDynamic) | PageRange(piDieselEngine, piDieselGearbox),
                    PageRange(piSteamEngine, piSteamVars)};
        case etElectric:
            return {common | PageBit(piEngBrakeDynamic), PageRange(piSteamEngine, piDieselGearbox)};
        default:
            return {common, 0};
        }
    }
    case wtCarriage:
        return {PageBit(piInside), enginePages};
    default:
        return {0, enginePages};
    }
}

namespace {

constexpr int PageFilledIdLimit = 8 * 256;

struct TIdRange {
    int First, Last;
};

constexpr TIdRange PageFilledIds[] = {
    {35, 35},     {38, 38},     {134, 134},   {321, 321},   {839, 840},   {893, 893},
    {1056, 1081}, {1096, 1103}, {1106, 1112}, {1195, 1195}, {1197, 1197}, {2000, 2001},
};

constexpr std::array<uint8_t, PageFilledIdLimit / 8> BuildPageFilledBits()
{
    std::array<uint8_t, PageFilledIdLimit / 8> bits{};
    for (const TIdRange& range : PageFilledIds)
        for (int id = range.First; id <= range.Last; ++id)
            bits[id / 8] |= uint8_t(1u << (id % 8));
    return bits;
}

constexpr auto PageFilledBits = BuildPageFilledBits();

}  // namespace

bool IsFilledByPage(int simId)
{
    if (simId >= 10000)
        simId -= 10000;
    return simId >= 0 && simId < PageFilledIdLimit && (PageFilledBits[simId / 8] & (1u << (simId % 8))) != 0;
}
