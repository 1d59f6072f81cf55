/*
 * Checks TStrings as a list of texts with an object slot beside each, and its conversion from and
 * to one text with line ends.
 */
#include "support/StringList.h"
#include "support/Exception.h"

#include <gtest/gtest.h>

TEST(StringList, ObjectSlotsFollowTheirStrings)
{
    int a = 1, b = 2;
    TStrings list;
    list.Add("first", &a);
    list.Add("third");
    list.Insert(1, "second", &b);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Strings(1), "second");
    EXPECT_EQ(list.Objects(1), &b);
    EXPECT_EQ(list.IndexOfObject(&a), 0);
    // Moves the later entries down together with their slots. Two remain, so index 2 is now out of
    // range and throws, and THIRD is found at 1 whatever its case.
    list.Delete(0);
    EXPECT_EQ(list.Strings(0), "second");
    EXPECT_EQ(list.IndexOfObject(&a), -1);
    EXPECT_EQ(list.IndexOf("THIRD"), 1);
    EXPECT_THROW(list.Strings(2), Exception);
    EXPECT_THROW(list.Insert(5, "x"), Exception);
}

TEST(StringList, TextSplitsAtEveryLineEnd)
{
    TStrings list;
    list.SetText("a\r\nb\nc\rd");
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Strings(3), "d");
    EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\nd\r\n");
    // The last line end closes the empty second line and doesn't open a third.
    list.SetText("x\r\n\r\n");
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Strings(1), "");
}
