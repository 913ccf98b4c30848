/*
 * Checks how an error context builds its description from a routine name, a variable, a class and
 * a message, and how its setters, copies and assignment keep those four texts apart. The
 * description gives the name with a colon, then the variable, then the message, then the quoted
 * class, and each piece ends in a blank.
 */
#include "foundation/error_context.h"

#include <gtest/gtest.h>

namespace {

struct DescribeCase {
    const char* label;
    const char* name;
    const char* variable;
    const char* className;
    const char* message;
    const char* expected;
};

// A part is left out only when its text is empty, so blanks are printed. A message gets a full
// stop added after it as given, so a message that already ends in a stop shows two.
const DescribeCase describeCases[] = {
    {"all empty", "", "", "", "", ""},
    {"routine alone ends in a blank", "IRRA", "", "", "", "IRRA: "},
    {"bounds check", "MaxMin", "DayCount", "", "", "MaxMin: Variable DayCount. "},
    {"range access: two full stops together", "", "Unspecified", "Range", "Position 5 beyond length 3.",
     "Variable Unspecified. Message: Position 5 beyond length 3.. Class 'Range'. "},
    {"class alone", "", "", "Date", "", "Class 'Date'. "},
    {"message keeps its leading blank", "", "", "Date", " (Value was 500)",
     "Message:  (Value was 500). Class 'Date'. "},
    {"blanks are not empty", " ", " ", " ", " ", " : Variable  . Message:  . Class ' '. "},
    {"message comes before the class", "Con", "Base", "TimePeriod", "m",
     "Con: Variable Base. Message: m. Class 'TimePeriod'. "},
};

TEST(ErrorContext, DescribesOnlyItsNonEmptyParts)
{
    for (const auto& c : describeCases) {
        ErrorContext context(c.name, c.variable);
        context.setClass(c.className);
        context.setMessage(c.message);
        EXPECT_EQ(context.describe(), c.expected) << c.label;
    }
}

TEST(ErrorContext, SettersReplaceOneTextEach)
{
    ErrorContext context;
    context.setName("AssignRange");
    context.setVariable("AnnualCashFlows");
    context.setMessage("kept");
    context.setNameAndVariable("MaxMin", "");
    EXPECT_EQ(context.name(), "MaxMin");
    EXPECT_EQ(context.variable(), "") << "an empty variable replaces the earlier one";
    EXPECT_EQ(context.message(), "kept") << "the message is never reset by a new step";
    EXPECT_EQ(context.className(), "");
    EXPECT_EQ(context.describe(), "MaxMin: Message: kept. ");
}

TEST(ErrorContext, CopiesAreIndependentAndAssignmentReplacesEveryText)
{
    ErrorContext original("IRRA", "Guess");
    // The copy is taken before the message is set, so its description must not show 'later'.
    const ErrorContext copy = original;
    original.setMessage("later");
    EXPECT_EQ(copy.describe(), "IRRA: Variable Guess. ");

    ErrorContext target;
    target.setMessage("old message");
    target.setClass("Date");
    // Assigning a fresh context clears the message and class set earlier, and leaves only the
    // routine name.
    target = ErrorContext("Con", "");
    EXPECT_EQ(target.describe(), "Con: ");
}

}  // namespace
