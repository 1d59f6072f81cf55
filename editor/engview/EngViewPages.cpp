/*
 * Holds the editor's page table and answers two questions from constant data: which page bits to
 * switch for a vehicle, and whether a sim id belongs to page code. PagesForType returns a pair of
 * masks and changes nothing itself, so applying them is left to its caller. The id test reads a
 * bitmap that is built from a short list of ranges during compilation. Everything here depends on
 * the numbering in TPageIndex, since a page's index is both its row in the table and its bit in a
 * mask.
 */
#include "editor/engview/EngViewPages.h"

#include <QtGlobal>

#include <array>
#include <initializer_list>

// Rows must stay in TPageIndex order, because nothing ties a row to its index except position.
// Titles are stored untranslated and merely marked for lookup in the TFrmEngView context. Several
// pages share the title "Nastavení", so a title does not identify a page, while the names are
// distinct.
const TPageInfo PageInfos[PageCount] = {
    {"PageOverview", QT_TRANSLATE_NOOP("TFrmEngView", "Typ vozidla/Data")},
    {"PagePhysicals", QT_TRANSLATE_NOOP("TFrmEngView", "Fyz. veličiny")},
    {"PageDrives", QT_TRANSLATE_NOOP("TFrmEngView", "Podvozek")},
    {"PageCoupling1", QT_TRANSLATE_NOOP("TFrmEngView", "1. spřáhlo")},
    {"PageCoupling2", QT_TRANSLATE_NOOP("TFrmEngView", "2. spřáhlo")},
    {"PageBuffers", QT_TRANSLATE_NOOP("TFrmEngView", "Nárazník")},
    {"PageFreight", QT_TRANSLATE_NOOP("TFrmEngView", "Náklad/Náplně")},
    {"PageInside", QT_TRANSLATE_NOOP("TFrmEngView", "Interiér")},
    {"PageLights", QT_TRANSLATE_NOOP("TFrmEngView", "Světla")},
    {"PageBrakeSys", QT_TRANSLATE_NOOP("TFrmEngView", "Brzdový systém")},
    {"PageBrakeSettings1", QT_TRANSLATE_NOOP("TFrmEngView", "Brzdící ústrojí")},
    {"PageBrakeSettings2", QT_TRANSLATE_NOOP("TFrmEngView", "Nastavení")},
    {"PageEngBrakeVacuum", QT_TRANSLATE_NOOP("TFrmEngView", "Podtlaková brzda")},
    {"PageEngBrakeAir", QT_TRANSLATE_NOOP("TFrmEngView", "Tlaková brzda")},
    {"PageEngBrakeTrain", QT_TRANSLATE_NOOP("TFrmEngView", "Vlaková brzda")},
    {"PageEngBrakeEngine", QT_TRANSLATE_NOOP("TFrmEngView", "Lokomotivní brzda")},
    {"PageEngBrakeDynamic", QT_TRANSLATE_NOOP("TFrmEngView", "Dynamická brzda")},
    {"PageEngine", QT_TRANSLATE_NOOP("TFrmEngView", "Nastavení")},
    {"PageEngineControllers", QT_TRANSLATE_NOOP("TFrmEngView", "Ovladač")},
    {"PageMonitors", QT_TRANSLATE_NOOP("TFrmEngView", "Monitorování")},
    {"PageSteamEngine", QT_TRANSLATE_NOOP("TFrmEngView", "Nastavení")},
    {"PageHeater", QT_TRANSLATE_NOOP("TFrmEngView", "Topeniště/Kotel")},
    {"PageCylinder", QT_TRANSLATE_NOOP("TFrmEngView", "Válec/Pojistný ventil")},
    {"PageInjectors", QT_TRANSLATE_NOOP("TFrmEngView", "Parní injektor/Dmychadlo")},
    {"PageRegulator", QT_TRANSLATE_NOOP("TFrmEngView", "Regulátor rychlosti")},
    {"PageSteamEffects", QT_TRANSLATE_NOOP("TFrmEngView", "Efekty")},
    {"PageSteamVars", QT_TRANSLATE_NOOP("TFrmEngView", "Proměnné")},
    {"PageDieselEngine", QT_TRANSLATE_NOOP("TFrmEngView", "Nastavení")},
    {"PageDieselEffects", QT_TRANSLATE_NOOP("TFrmEngView", "Efekty")},
    {"PageDieselGearbox", QT_TRANSLATE_NOOP("TFrmEngView", "Převodovka")},
    {"PageEngineDescr", QT_TRANSLATE_NOOP("TFrmEngView", "Popis/Ovládání")},
    {"PageOpenRails", QT_TRANSLATE_NOOP("TFrmEngView", "Open Rails")},
};

// Ties the decimal mask to the enum: bits 0-3, 5 and 6 give 111, bits 8-11 give 3840, together
// 3951. Moving one of these pages in TPageIndex stops the build here.
static_assert(InitialPageMask == (PageRange(piOverview, piCoupling1) | PageRange(piBuffers, piFreight) |
                                  PageRange(piLights, piBrakeSettings2)));

TPageChange PagesForType(TWagonType wagonType, int engineType)
{
    // Bits 14 to 30. The vacuum and air brake pages (12, 13) and Open Rails (31) lie outside, so
    // no result of this function touches them.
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
        // An engine of another kind gets the common pages and an empty Clear mask, so no change is
        // requested for the steam, diesel and dynamic brake pages.
        default:
            return {common, 0};
        }
    }
    case wtCarriage:
        return {PageBit(piInside), enginePages};
    // Unlike a carriage, other wagon types do not get piInside set, and it is not cleared either.
    default:
        return {0, enginePages};
    }
}

namespace {

// One bit per id, 256 bytes in total. A listed id of 2048 or more would index past the array,
// which the constexpr evaluation rejects at compile time.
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
    // Id 11056 becomes 1056, which is byte 132, bit 0, and is found. The offset comes off once, so
    // 20035 becomes 10035 and fails the limit below; negative ids fail before the array is
    // indexed.
    if (simId >= 10000)
        simId -= 10000;
    return simId >= 0 && simId < PageFilledIdLimit && (PageFilledBits[simId / 8] & (1u << (simId % 8))) != 0;
}
