/*
 * Checks the helpers that fill a TStrings from arrays of C strings, numbers, std::string, TVarRec
 * and resource strings. One list is reused from call to call without being cleared, so each
 * comparison also shows that the old content is gone.
 */
#include "support/StrListHelpers.h"

#include <gtest/gtest.h>

#include <vector>

TEST(StrListHelpers, ListsAreReplacedByTheArray)
{
    TStrings list;
    list.Add("old");
    const char* const names[] = {"Steam", "Diesel", "Electric"};
    StringArrayToStrList(list, names);
    EXPECT_EQ(list.Text(), "Steam\r\nDiesel\r\nElectric\r\n");

    // Just the addresses matter here; the slots hold the pointers as given.
    int a = 0, b = 0;
    void* const objects[] = {&a, &b};
    StringArrayToStrList2(list, names, objects);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Objects(1), &b);
    EXPECT_EQ(list.Objects(2), nullptr);  // beyond the objects array

    const int values[] = {3, -1};
    ArrayToStrList(list, values);
    EXPECT_EQ(list.Text(), "3\r\n-1\r\n");

    const std::vector<std::string> texts{"x", "y"};
    ArrayToStrList(list, texts);
    EXPECT_EQ(list.Text(), "x\r\ny\r\n");
}

TEST(StrListHelpers, ConstAndResourceArrays)
{
    TStrings list;
    int dummy = 0;
    // The number, the fraction and the text become lines. The bool and the pointer add none, not
    // even an empty one, so five values give three lines.
    const TVarRec values[] = {TVarRec(7), TVarRec(2.5), TVarRec(std::string("t")), TVarRec(true), TVarRec(static_cast<const void*>(&dummy))};
    ConstArrayToStrList(list, values);
    EXPECT_EQ(list.Text(), "7\r\n2.5\r\nt\r\n");

    static const TResStringRec first = {"&Vypnuto:"};
    static const TResStringRec second = {"&Zapnuto:"};
    const PResStringRec resources[] = {&first, &second};
    ArrayToStrList(list, resources);
    EXPECT_EQ(list.Text(), "&Vypnuto:\r\n&Zapnuto:\r\n");
}
