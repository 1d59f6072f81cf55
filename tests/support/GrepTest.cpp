#include "support/Grep.h"

#include <gtest/gtest.h>

TEST(Grep, CompareRep)
{
    struct Case {
        const char* text;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"ABC", "ABC*", false},  // a star needs a character
        {"ABC", "AB*", true},
        {"A", "A?XYZ", true},  // "?" at the text's end ends the match
        {"AC", "A*C", false},
        {"ABC", "A*C", true},
        {"abc", "A[X,B]C", true},
        {"ABC", "A[A-C]C", true},
        {"ABC", "A[X-Z]C", false},
        {"ABC", "", false},
        {"", "*", false},
        {"Brake", "brake", true},
        {"Brake", "brak", false},
        {"Brakes", "brake", false},
        {"MaxBrakeForce", "*brake*", true},
        {"MaxBrakeForce", "*Force", true},
        {"MaxBrakeForceForce", "*Force", true},
        {"ABD", "A[BC]D", true},  // further characters of an item are alternatives
        {"ACD", "A[XBC]D", true},
        {"ADD", "A[B,C]D", false},
        {"ABD", "A[C-A]D", false},  // a reversed range matches only its first character
        {"ACD", "A[C-A]D", true},
        {"ABC", "A[B", false},  // the set never closes
        {"ABC", "A[A-CX]C", false},  // after a range only a comma may follow
        {"A?C", "A*?C", false},  // the character after a star is literal
        {"AB?C", "A*?C", true},
        {"AXC", "A?C", true},
        {"AB", "A?C", false},
        {"ÄB", "äB", false},  // only a-z fold
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareRep(c.text, c.pattern), c.matches) << c.text << " ~ " << c.pattern;

    EXPECT_TRUE(CompareRep(nullptr, nullptr));
    EXPECT_FALSE(CompareRep(nullptr, "*"));
    EXPECT_FALSE(CompareRep("A", nullptr));
}
