/*
 * Checks the lookup of a character's class in a separator list and the building of such a list
 * from compact text. A list holds the characters, a 0, and then one class for each character in
 * the same order.
 */
#include "support/SepList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SepList, DefaultListClasses)
{
    for (uint32_t blank : {'\t', '\n', '\r', ' '})
        EXPECT_EQ(IsWhiteSpace(blank, SplDefault), 1) << blank;
    for (uint32_t separator : {',', '(', ')', '/', '#'})
        EXPECT_EQ(IsWhiteSpace(separator, SplDefault), 2) << separator;
    EXPECT_EQ(IsWhiteSpace('a', SplDefault), 0);
    EXPECT_EQ(IsWhiteSpace('"', SplDefault), 0);
    EXPECT_EQ(IsWhiteSpace(0, SplDefault), 0);
    // Nine characters come first, so index 9 holds the 0 that ends them.
    EXPECT_EQ(SplDefault[9], 0u);
}

TEST(SepList, BuildFromCompactText)
{
    // Three characters, the separator, then "254 3 1": three entries of class 1.
    const std::string text = std::string("\t\n ") + '\xff' + std::string("\xfe\x03\x01", 3);
    // The filler 99 shows which entries were left untouched.
    std::vector<uint32_t> values(10, 99);
    // The count is 3 characters, the 0 and 3 classes.
    ASSERT_EQ(BuildSeparatorList(values.data(), 9, text), 7);
    EXPECT_EQ(values, (std::vector<uint32_t>{'\t', '\n', ' ', 0, 1, 1, 1, 99, 99, 99}));
    EXPECT_EQ(IsWhiteSpace('\n', values.data()), 1);

    // high bounds the entries written; a 0 byte or a 254 group with a 0 ends the text.
    std::vector<uint32_t> small(3, 99);
    // high is the last index that may be written, so 1 allows two entries.
    EXPECT_EQ(BuildSeparatorList(small.data(), 1, text), 2);
    EXPECT_EQ(small[2], 99u);
    EXPECT_EQ(BuildSeparatorList(values.data(), 9, std::string("ab\0cd", 5)), 2);
    // A group with count 0, with class 0 or cut short adds nothing, which leaves only the a.
    EXPECT_EQ(BuildSeparatorList(values.data(), 9, std::string("a\xfe\x00\x05z", 5)), 1);
    EXPECT_EQ(BuildSeparatorList(values.data(), 9, std::string("a\xfe\x02\x00z", 5)), 1);
    EXPECT_EQ(BuildSeparatorList(values.data(), 9, std::string("a\xfe\x02", 3)), 1);
}
