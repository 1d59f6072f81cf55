/*
 * Checks the EngineVariables line of nine numbers and its repair when a tenth is read. The reader
 * asks GetItemValue for a place and, on null, calls OnError, which may drop the fifth number to
 * make room. That happens once per object. The variable type decides how many of the values are
 * written.
 */
#include "model/EngVariables.h"

#include "model/EngineTestSupport.h"

#include <gtest/gtest.h>

using enginetest::Lines;
using modeltest::Saved;

namespace {

std::string Written(const TEngVariables& variables)
{
    return Saved(variables);
}

// Reads one number into value index `index` the way the document reader
// does: ask for the value, and when there is none let the error handler try
// to make room and ask again. Returns whether the number was stored; the
// handler's message goes to `message`.
bool ReadNumber(TEngVariables& variables, int index, double number, std::string& message)
{
    TSimValue* value = variables.GetItemValue(index);
    if (!value && variables.OnError()) {
        bool handled = false;
        variables.OnError()(index, handled, message);
        // The same index is asked for again: after the repair, index 9 answers although just nine
        // values remain.
        if (handled)
            value = variables.GetItemValue(index);
    }
    if (!value)
        return false;
    value->SetDoubleVal(number);
    return true;
}

}  // namespace

TEST(EngVariables, TenthNumberDropsTheFifth)
{
    TEngVariables variables(nullptr);
    std::vector<std::string> messages;
    for (int i = 0; i < 10; ++i) {
        std::string message;
        EXPECT_TRUE(ReadNumber(variables, i, i + 1, message)) << i;
        if (!message.empty())
            messages.push_back(message);
    }
    // The message comes with index 9 alone, and that number is still stored: 5 is gone and 10
    // takes the last place.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Je povoleno pouze 9 parametrů. Dodatečné parametry budou odstraněny.");
    EXPECT_EQ(Written(variables), Lines({"EngineVariables ( 1 2 3 4 6 7 8 9 10 )"}));
}

TEST(EngVariables, EleventhNumberIsRefusedWithoutMessage)
{
    TEngVariables variables(nullptr);
    std::string message;
    for (int i = 0; i < 10; ++i)
        ReadNumber(variables, i, i + 1, message);

    std::string eleventh;
    // The handler declines index 10, leaving the text empty and the nine values as they were.
    EXPECT_FALSE(ReadNumber(variables, 10, 11, eleventh));
    EXPECT_EQ(eleventh, "");
    EXPECT_EQ(Written(variables), Lines({"EngineVariables ( 1 2 3 4 6 7 8 9 10 )"}));
}

TEST(EngVariables, RepairHappensOnceInTheObjectsLife)
{
    TEngVariables variables(nullptr);
    std::string message;
    for (int i = 0; i < 10; ++i)
        ReadNumber(variables, i, i + 1, message);

    // A second EngineVariables line with ten numbers read into the same object.
    variables.Unused();
    std::string second;
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(ReadNumber(variables, i, 10 * (i + 1), second));
    // The repair was spent on the first line, so index 9 is refused and 100 is lost; the first
    // nine stay, 50 included.
    EXPECT_FALSE(ReadNumber(variables, 9, 100, second));
    EXPECT_EQ(second, "");
    EXPECT_EQ(Written(variables), Lines({"EngineVariables ( 10 20 30 40 50 60 70 80 90 )"}));
}

TEST(EngVariables, HandlerDeclinesOtherIndexes)
{
    TEngVariables variables(nullptr);
    for (int index : {8, 10, 11}) {
        // Starts as true to show that the handler itself clears the flag.
        bool handled = true;
        std::string message;
        variables.ErrorHandler(index, handled, message);
        EXPECT_FALSE(handled) << index;
        EXPECT_EQ(message, "") << index;
    }
    EXPECT_EQ(variables.GetRepairs(), 0);
    EXPECT_EQ(variables.GetItemValue(9), nullptr);
}

TEST(EngVariables, WrittenValuesFollowTheVariableType)
{
    TEngVariables variables(nullptr);
    variables.SetVariable(0, 5);
    variables.SetVariable(1, 7);
    EXPECT_EQ(Written(variables), Lines({"EngineVariables ( 5 7 0 0 0 0 0 0 0 )"}));
    // The diesel type writes the first value alone; the second is kept and can still be read.
    variables.SetVarType(evtDiesel);
    EXPECT_EQ(Written(variables), Lines({"EngineVariables ( 5 )"}));
    EXPECT_DOUBLE_EQ(variables.GetVariable(1), 7);
}

TEST(EngVariables, NothingAssignedWritesNothing)
{
    TEngVariables variables(nullptr);
    EXPECT_EQ(Written(variables), "");
}
