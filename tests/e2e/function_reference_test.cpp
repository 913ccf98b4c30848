// The reference of every worksheet function, as a person reads it: each worked example gives
// what its entry says when the add-in calculates it, and `corvalle functions NAME` prints the
// entry.
#include <cmath>
#include <cstdlib>

#include "docs/function_reference.h"
#include "tests/e2e/corvalle_program.h"

namespace {

using FunctionReferenceTest = CorvalleProgram;

// A number when the whole text is one.
bool readNumber(const std::string& text, double& number)
{
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size();
}

TEST_F(FunctionReferenceTest, EveryWorkedExampleGivesTheValueItsEntryStates)
{
    for (const auto& entry : functionReferences()) {
        const std::string example(entry.example);
        SCOPED_TRACE(example);
        ASSERT_TRUE(example.starts_with(std::string(entry.name) + "(")) << "the example calls its own function";
        const Outcome outcome = run({"-q", "eval", example});
        ASSERT_EQ(outcome.status, 0) << outcome.err;
        std::string shown = outcome.out;
        if (!shown.empty() && shown.back() == '\n') shown.pop_back();
        const std::string stated(entry.exampleValue);
        double expected = 0;
        double actual = 0;
        if (readNumber(stated, expected)) {
            ASSERT_TRUE(readNumber(shown, actual)) << "gave " << shown;
            EXPECT_NEAR(actual, expected, 1e-6 * std::max(1.0, std::fabs(expected)));
        }
        else {
            EXPECT_EQ(shown, stated);
        }
    }
}

TEST_F(FunctionReferenceTest, FunctionsWithANamePrintsItsEntryUnderItsRegisteredCategory)
{
    const Outcome outcome = run({"functions", "grow"});
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_TRUE(outcome.out.starts_with("# Grow\n\n    Grow(TheDate, StartingValue, GrowthDates, GrowthRates, "
                                        "[ReviewMonthsOpt])\n"))
        << outcome.out;
    EXPECT_NE(outcome.out.find("Category CV - Instantaneous Level Projections; help topic 131."), std::string::npos);
    EXPECT_NE(outcome.out.find("Omitted: 12, yearly reviews."), std::string::npos) << "the default that changes results";

    const Outcome unknown = run({"functions", "Growth"});
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "corvalle: no worksheet function is called Growth\n");
    EXPECT_EQ(run({"functions", "Grow", "Con"}).status, 2);
}

TEST_F(FunctionReferenceTest, FunctionsSaysWhereTheReferenceIs)
{
    const Outcome outcome = run({"functions"});
    EXPECT_NE(outcome.out.find("docs/functions.md"), std::string::npos);
    EXPECT_NE(outcome.out.find("corvalle functions NAME"), std::string::npos);
}

}  // namespace
