// The 32 pages of the vehicle editor window: their order, container names and
// titles, the pages offered for each kind of vehicle, and the sim ids whose
// controls page code fills instead of the common filling.
#pragma once

#include "corvaneeditor_export.h"
#include "model/SimTypes.h"
#include "model/WagonTypes.h"

#include <cstdint>

enum TPageIndex : int {
    piOverview,
    piPhysicals,
    piDrives,
    piCoupling1,
    piCoupling2,
    piBuffers,
    piFreight,
    piInside,
    piLights,
    piBrakeSys,
    piBrakeSettings1,
    piBrakeSettings2,
    piEngBrakeVacuum,
    piEngBrakeAir,
    piEngBrakeTrain,
    piEngBrakeEngine,
    piEngBrakeDynamic,
    piEngine,
    piEngineControllers,
    piMonitors,
    piSteamEngine,
    piHeater,
    piCylinder,
    piInjectors,
    piRegulator,
    piSteamEffects,
    piSteamVars,
    piDieselEngine,
    piDieselEffects,
    piDieselGearbox,
    piEngineDescr,
    piOpenRails,
    PageCount
};

using TPageMask = uint32_t;

struct TPageInfo {
    const char* Name;   // the container's object name
    const char* Title;  // shown in the navigation tree and the page label
};

extern CORVANEEDITOR_EXPORT const TPageInfo PageInfos[PageCount];

constexpr TPageMask PageBit(int page) { return TPageMask(1) << page; }
// Pages first to last, both included.
constexpr TPageMask PageRange(int first, int last)
{
    TPageMask mask = 0;
    for (int i = first; i <= last; ++i)
        mask |= PageBit(i);
    return mask;
}

// Pages 0, 1, 2, 3, 5, 6, 8, 9, 10 and 11.
inline constexpr TPageMask InitialPageMask = 3951;

struct TPageChange {
    TPageMask Set = 0;
    TPageMask Clear = 0;
};

// The pages to offer and to withdraw for a wagon type and, for engines, the
// engine type (a number outside the engine types counts as "other").
CORVANEEDITOR_EXPORT TPageChange PagesForType(TWagonType wagonType, int engineType);

// True for the sim ids that page code fills (ids of the second coupling are
// tested after taking 10000 off).
CORVANEEDITOR_EXPORT bool IsFilledByPage(int simId);
