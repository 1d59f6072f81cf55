/*
 * Holds the page table and turns it into the navigation tree for a given mask of visible pages.
 * BuildPageTree reads the flat table once from front to back, keeping the open groups on a stack
 * whose top receives the next node. Order therefore carries the structure: moving an entry or a
 * marker changes which group a page belongs to and which pages decide whether a group appears.
 * JoinPageTitle makes a label out of the titles along a path in such a tree.
 */
#include "editor/navigation/PageHierarchy.h"

namespace {

// QT_TRANSLATE_NOOP only marks the text for translation; the titles are loaded through
// LoadResString when the tree is built.
const TResStringRec SPageOverview = {QT_TRANSLATE_NOOP("ResString", "Typ vozidla/Data")};
const TResStringRec SPagePhysicals = {QT_TRANSLATE_NOOP("ResString", "Fyz. veličiny")};
const TResStringRec SPageDrives = {QT_TRANSLATE_NOOP("ResString", "Podvozek")};
const TResStringRec SGroupCouplings = {QT_TRANSLATE_NOOP("ResString", "Spřáhla/Nárazníky")};
const TResStringRec SPageCoupling1 = {QT_TRANSLATE_NOOP("ResString", "1. spřáhlo")};
const TResStringRec SPageCoupling2 = {QT_TRANSLATE_NOOP("ResString", "2. spřáhlo")};
const TResStringRec SPageBuffers = {QT_TRANSLATE_NOOP("ResString", "Nárazník")};
const TResStringRec SPageFreight = {QT_TRANSLATE_NOOP("ResString", "Náklad/Náplně")};
const TResStringRec SPageInside = {QT_TRANSLATE_NOOP("ResString", "Interiér")};
const TResStringRec SPageLights = {QT_TRANSLATE_NOOP("ResString", "Světla")};
const TResStringRec SGroupBrakes = {QT_TRANSLATE_NOOP("ResString", "Brzdy")};
const TResStringRec SPageBrakeSys = {QT_TRANSLATE_NOOP("ResString", "Brzdový systém")};
const TResStringRec SPageBrakeSettings1 = {QT_TRANSLATE_NOOP("ResString", "Brzdící ústrojí")};
const TResStringRec SPageSettings = {QT_TRANSLATE_NOOP("ResString", "Nastavení")};
const TResStringRec SPageBrakeVacuum = {QT_TRANSLATE_NOOP("ResString", "Podtlaková brzda")};
const TResStringRec SPageBrakeAir = {QT_TRANSLATE_NOOP("ResString", "Tlaková brzda")};
const TResStringRec SPageBrakeTrain = {QT_TRANSLATE_NOOP("ResString", "Vlaková brzda")};
const TResStringRec SPageBrakeEngine = {QT_TRANSLATE_NOOP("ResString", "Lokomotivní brzda")};
const TResStringRec SPageBrakeDynamic = {QT_TRANSLATE_NOOP("ResString", "Dynamická brzda")};
const TResStringRec SGroupEngine = {QT_TRANSLATE_NOOP("ResString", "Lokomotiva")};
const TResStringRec SPageControllers = {QT_TRANSLATE_NOOP("ResString", "Ovladač")};
const TResStringRec SPageMonitors = {QT_TRANSLATE_NOOP("ResString", "Monitorování")};
const TResStringRec SGroupSteam = {QT_TRANSLATE_NOOP("ResString", "Parní loko")};
const TResStringRec SPageHeater = {QT_TRANSLATE_NOOP("ResString", "Topeniště/Kotel")};
const TResStringRec SPageCylinder = {QT_TRANSLATE_NOOP("ResString", "Válec/Pojistný ventil")};
const TResStringRec SPageInjectors = {QT_TRANSLATE_NOOP("ResString", "Parní injektor/Dmychadlo")};
const TResStringRec SPageRegulator = {QT_TRANSLATE_NOOP("ResString", "Regulátor rychlosti")};
const TResStringRec SPageEffects = {QT_TRANSLATE_NOOP("ResString", "Efekty")};
const TResStringRec SPageSteamVars = {QT_TRANSLATE_NOOP("ResString", "Proměnné")};
const TResStringRec SGroupDiesel = {QT_TRANSLATE_NOOP("ResString", "Motorová loko")};
const TResStringRec SPageGearbox = {QT_TRANSLATE_NOOP("ResString", "Převodovka")};
const TResStringRec SPageDescr = {QT_TRANSLATE_NOOP("ResString", "Popis/Ovládání")};
const TResStringRec SPageOpenRails = {QT_TRANSLATE_NOOP("ResString", "Open Rails")};

// The numbers are bit positions in the visible-pages mask, and each of 0 to 31 occurs once. Titles
// do repeat, such as SPageSettings for 11, 17, 20 and 27, so a page is identified by its number
// and not by its title.
const TPageHierarchy Hierarchy[] = {
    {&SPageOverview, 0},
    {&SPagePhysicals, 1},
    {&SPageDrives, 2},
    {&SGroupCouplings, phGroupOpen},
    {&SPageCoupling1, 3},
    {&SPageCoupling2, 4},
    {&SPageBuffers, 5},
    {nullptr, phGroupClose},
    {&SPageFreight, 6},
    {&SPageInside, 7},
    {&SPageLights, 8},
    {&SGroupBrakes, phGroupOpen},
    {&SPageBrakeSys, 9},
    {&SPageBrakeSettings1, 10},
    {&SPageSettings, 11},
    {&SPageBrakeVacuum, 12},
    {&SPageBrakeAir, 13},
    {&SPageBrakeTrain, 14},
    {&SPageBrakeEngine, 15},
    {&SPageBrakeDynamic, 16},
    {nullptr, phGroupClose},
    {&SGroupEngine, phGroupOpen},
    {&SPageSettings, 17},
    {&SPageControllers, 18},
    {&SPageMonitors, 19},
    {&SGroupSteam, phGroupOpen},
    {&SPageSettings, 20},
    {&SPageHeater, 21},
    {&SPageCylinder, 22},
    {&SPageInjectors, 23},
    {&SPageRegulator, 24},
    {&SPageEffects, 25},
    {&SPageSteamVars, 26},
    {nullptr, phGroupClose},
    {&SGroupDiesel, phGroupOpen},
    {&SPageSettings, 27},
    {&SPageEffects, 28},
    {&SPageGearbox, 29},
    {nullptr, phGroupClose},
    {&SPageDescr, 30},
    {nullptr, phGroupClose},
    // Every vehicle's, after the engine pages.
    {&SPageOpenRails, 31},
};

// The range test comes first because shifting by a negative count or by 32 and more is undefined.
// It also makes the group markers, being negative, count as not visible.
bool PageVisible(uint32_t mask, int32_t page) { return page >= 0 && page < 32 && (mask & (1u << page)) != 0; }

}  // namespace

std::span<const TPageHierarchy> PageHierarchy() { return Hierarchy; }

// With only bit 22 set, the scan from SGroupEngine meets page 22 before the first close marker, so
// that group appears with page 17 taken untested. SGroupSteam follows inside it with page 20, also
// untested, and page 22. SGroupDiesel finds none of its pages and is left out.
TNavNode BuildPageTree(const std::string& rootTitle, uint32_t visibleMask, std::span<const TPageHierarchy> table)
{
    TNavNode root;
    root.Title = rootTitle;
    std::vector<TNavNode*> parents{&root};
    const size_t count = table.size();
    // Needs an entry with a title, so it must not be called for a close marker.
    auto addChild = [&](const TPageHierarchy& entry) -> TNavNode& {
        TNavNode& node = parents.back()->Children.emplace_back();
        node.Title = LoadResString(entry.Title);
        node.Page = entry.Page;
        return node;
    };
    for (size_t i = 0; i < count; ++i) {
        const TPageHierarchy& entry = table[i];
        if (entry.Page == phGroupClose) {
            // The table's last close marker pairs with no group of its own:
            // the root stays the parent.
            if (parents.size() > 1)
                parents.pop_back();
        } else if (entry.Page == phGroupOpen) {
            size_t close = i + 1;
            bool shown = false;
            // Stops at the first close marker even if a nested group opened in between. For
            // SGroupEngine that covers pages 17 to 26; the diesel pages 27 to 29 and page 30 have
            // no say in whether it appears.
            for (; close < count && table[close].Page != phGroupClose; ++close)
                shown = shown || PageVisible(visibleMask, table[close].Page);
            if (!shown) {
                // Continues behind the close marker, as a group that was never pushed must not be
                // popped. Without SGroupEngine, a visible SGroupDiesel thus hangs directly below
                // the root.
                i = close;
                continue;
            }
            TNavNode& group = addChild(entry);
            // Children are added to the group only once it is on the parent
            // stack; nothing is appended to its parent meanwhile, so the
            // reference stays valid.
            parents.push_back(&group);
            // Only a page is taken this way; a marker is left to the main loop. Advancing i keeps
            // the page from being added a second time.
            if (i + 1 < count && table[i + 1].Page >= 0) {
                ++i;
                addChild(table[i]);
            }
        } else if (PageVisible(visibleMask, entry.Page)) {
            addChild(entry);
        }
    }
    return root;
}

// The path tells pages with equal titles apart: "Efekty" appears under both the steam and the
// diesel group. An empty list gives an empty string.
std::string JoinPageTitle(const std::vector<std::string>& titlesFromTop)
{
    std::string title;
    for (const std::string& part : titlesFromTop) {
        // Tests the text so far and not the position, so empty leading titles leave no stray
        // separator: "" and "A" give "A".
        if (!title.empty())
            title += " - ";
        title += part;
    }
    return title;
}
