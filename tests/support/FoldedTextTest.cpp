// Names compared eight letters at a time must match exactly when SameText
// says they match, for every byte and every length around the steps of eight.
#include "support/FoldedText.h"

#include "support/Strings.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

TEST(FoldedText, AgreesWithSameTextOnEveryByteAndLength)
{
    // Each byte against each, alone and in the middle of a longer name, so
    // that the neighbours of A, Z, a and z and the bytes past 127 all show.
    for (int c = 0; c < 256; ++c)
        for (int d = 0; d < 256; ++d) {
            const std::string a(1, static_cast<char>(c)), b(1, static_cast<char>(d));
            ASSERT_EQ(foldedtext::SameLetters(a, b), SameText(a, b)) << c << " " << d;
            const std::string longA = "BrakeCyl" + a + "nderPressure", longB = "brakecyl" + b + "NDERPRESSURE";
            ASSERT_EQ(foldedtext::SameLetters(longA, longB), SameText(longA, longB)) << c << " " << d;
        }
    std::mt19937 random(25);
    const std::string letters = "aAzZ@[`{_09\x80\xC3\xA9";
    for (int round = 0; round < 20000; ++round) {
        const size_t length = random() % 26;
        std::string a, b;
        for (size_t i = 0; i < length; ++i) {
            const char c = letters[random() % letters.size()];
            a += c;
            // Mostly the same letter in either case, sometimes another one.
            const unsigned pick = random() % 8;
            b += pick == 0 ? letters[random() % letters.size()] : pick < 4 && c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
        }
        if (random() % 16 == 0)
            b += 'x';
        ASSERT_EQ(foldedtext::SameLetters(a, b), SameText(a, b)) << a << " / " << b;
    }
}
