#include "editor/navigation/PageHierarchy.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

uint32_t Mask(std::initializer_list<int> pages)
{
    uint32_t mask = 0;
    for (int page : pages)
        mask |= 1u << page;
    return mask;
}

// The tree as indented lines: "  " per level, "[n]" for a page node.
void Outline(const TNavNode& node, int depth, std::string& out)
{
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + node.Title;
    if (node.Page >= 0)
        out += " [" + std::to_string(node.Page) + "]";
    out += "\n";
    for (const TNavNode& child : node.Children)
        Outline(child, depth + 1, out);
}

std::string Outline(const TNavNode& root)
{
    std::string out;
    Outline(root, 0, out);
    return out;
}

constexpr uint32_t StartMask = 3951;  // a fresh editor window

TEST(PageHierarchy, TableHasBalancedGroupsAndEveryPageOnce)
{
    int depth = 0;
    uint32_t seen = 0;
    for (const TPageHierarchy& entry : PageHierarchy()) {
        if (entry.Page == phGroupOpen)
            ++depth;
        else if (entry.Page == phGroupClose)
            --depth;
        else {
            EXPECT_EQ(seen & (1u << entry.Page), 0u) << "page " << entry.Page << " listed twice";
            seen |= 1u << entry.Page;
        }
        EXPECT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    // All 32 pages, the Open Rails page last.
    EXPECT_EQ(seen, 0xFFFFFFFFu);
    EXPECT_EQ(PageHierarchy().size(), 42u);
    EXPECT_EQ(PageHierarchy().back().Page, 31);
}

TEST(PageHierarchy, FreightWagonWithAirBrake)
{
    // A freight wagon: the start mask without the engine pages, and the air
    // brake page that its brake system switches on.
    const TNavNode root = BuildPageTree("wagon.wag", (StartMask | Mask({13})) & ~Mask({7}));
    EXPECT_EQ(Outline(root),
              "wagon.wag\n"
              "  Typ vozidla/Data [0]\n"
              "  Fyz. veličiny [1]\n"
              "  Podvozek [2]\n"
              "  Spřáhla/Nárazníky\n"
              "    1. spřáhlo [3]\n"
              "    Nárazník [5]\n"
              "  Náklad/Náplně [6]\n"
              "  Světla [8]\n"
              "  Brzdy\n"
              "    Brzdový systém [9]\n"
              "    Brzdící ústrojí [10]\n"
              "    Nastavení [11]\n"
              "    Tlaková brzda [13]\n");
}

TEST(PageHierarchy, DieselEngine)
{
    const uint32_t mask = StartMask | Mask({4, 7, 13, 14, 15, 16, 17, 18, 19, 27, 28, 29, 30});
    EXPECT_EQ(Outline(BuildPageTree("diesel.eng", mask)),
              "diesel.eng\n"
              "  Typ vozidla/Data [0]\n"
              "  Fyz. veličiny [1]\n"
              "  Podvozek [2]\n"
              "  Spřáhla/Nárazníky\n"
              "    1. spřáhlo [3]\n"
              "    2. spřáhlo [4]\n"
              "    Nárazník [5]\n"
              "  Náklad/Náplně [6]\n"
              "  Interiér [7]\n"
              "  Světla [8]\n"
              "  Brzdy\n"
              "    Brzdový systém [9]\n"
              "    Brzdící ústrojí [10]\n"
              "    Nastavení [11]\n"
              "    Tlaková brzda [13]\n"
              "    Vlaková brzda [14]\n"
              "    Lokomotivní brzda [15]\n"
              "    Dynamická brzda [16]\n"
              "  Lokomotiva\n"
              "    Nastavení [17]\n"
              "    Ovladač [18]\n"
              "    Monitorování [19]\n"
              "    Motorová loko\n"
              "      Nastavení [27]\n"
              "      Efekty [28]\n"
              "      Převodovka [29]\n"
              "    Popis/Ovládání [30]\n");
}

TEST(PageHierarchy, GroupRules)
{
    // Nothing of a group visible: the whole group is skipped, and the walk
    // goes on after its close marker.
    const TNavNode bare = BuildPageTree("x", Mask({0, 6}));
    ASSERT_EQ(bare.Children.size(), 2u);
    EXPECT_EQ(bare.Children[1].Title, "Náklad/Náplně");

    // Only the second coupling visible: the group shows, and the entry right
    // after its title comes along without its own test.
    const TNavNode coupling2 = BuildPageTree("x", Mask({4}));
    ASSERT_EQ(coupling2.Children.size(), 1u);
    EXPECT_EQ(Outline(coupling2.Children[0]), "Spřáhla/Nárazníky\n  1. spřáhlo [3]\n  2. spřáhlo [4]\n");

    // The engine group looks only up to its first close marker: the steam
    // group inside it counts as not visible, so the description page alone
    // does not show the group (and its page lands at the top).
    EXPECT_EQ(Outline(BuildPageTree("x", Mask({30}))), "x\n  Popis/Ovládání [30]\n");

    // A steam page alone shows the engine group with its first page, and
    // the steam group with its first page.
    EXPECT_EQ(Outline(BuildPageTree("x", Mask({22}))),
              "x\n  Lokomotiva\n    Nastavení [17]\n    Parní loko\n      Nastavení [20]\n      Válec/Pojistný ventil [22]\n");
}

TEST(PageHierarchy, JoinedTitle)
{
    EXPECT_EQ(JoinPageTitle({"Lokomotiva", "Motorová loko", "Převodovka"}), "Lokomotiva - Motorová loko - Převodovka");
    EXPECT_EQ(JoinPageTitle({"Světla"}), "Světla");
    EXPECT_EQ(JoinPageTitle({}), "");
}

}  // namespace
