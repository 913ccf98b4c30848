// The argument variables: one object per name, built on first use, never cleared by a call.
#include "addin/argument_variables.h"

#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "tests/support/expected_failure.h"

namespace {

// Holds only while nothing earlier in the process has filled these variables, since each accessor
// returns one object that no call clears.
TEST(ArgumentVariables, PlainNumbersAreZeroUntilFilled)
{
    EXPECT_EQ(args::Base(), 0.0);
    EXPECT_EQ(args::Mnth(), 0);
    EXPECT_EQ(args::WhichOne(), 0);
    EXPECT_EQ(args::NPVCalcd(), 0.0);
}

TEST(ArgumentVariables, EachAccessorReturnsTheSameObject)
{
    EXPECT_EQ(&args::AnnualCashFlows(), &args::AnnualCashFlows());
    EXPECT_EQ(&args::TheDate(), &args::TheDate());
    EXPECT_EQ(&args::Time(), &args::Time());
    EXPECT_EQ(&args::Periods(), &args::Periods());
    EXPECT_EQ(&args::DayCount(), &args::DayCount());
    EXPECT_NE(&args::Start(), &args::Finish());
}

TEST(ArgumentVariables, ARangeReportsItsOwnName)
{
    // Reading one past the last element throws outofrange, whose text must name the range's own
    // variable.
    const auto readPast = [](auto& range) { return failureText<outofrange>([&] { range.get(range.length() + 1); }); };
    EXPECT_NE(readPast(args::AnnualCashFlows()).find("Variable AnnualCashFlows."), std::string::npos);
    EXPECT_NE(readPast(args::HolDates()).find("Variable HolDates."), std::string::npos);
    EXPECT_NE(readPast(args::Categories()).find("Variable Categories."), std::string::npos);
    EXPECT_NE(readPast(args::MSRange()).find("Variable MSRange."), std::string::npos);
    EXPECT_EQ(args::AnnualCashFlows().length(), 0) << "a range starts empty";
}

TEST(ArgumentVariables, ResettingRestoresTheDefaults)
{
    args::DayCount() = 150;
    args::EvenTimeInterval() = 3;
    args::Total() = 9;
    args::Start().setFromNumber(45000);
    args::AnnualRates().dimension(4);
    // Type 13 with its preset gives the reset a non-default Periods to undo.
    args::Periods().setType(13);
    args::Periods().applyPreset();

    resetArgumentVariables();
    EXPECT_EQ(args::DayCount(), 5);
    EXPECT_EQ(args::EvenTimeInterval(), 12);
    EXPECT_EQ(args::Total(), 0.0);
    EXPECT_TRUE(args::Start().isNull());
    EXPECT_EQ(args::AnnualRates().length(), 0);
    EXPECT_EQ(args::AnnualRates().columns(), 0);
    // After the reset Periods has code 999 and four entries.
    EXPECT_EQ(args::Periods().code(), 999);
    EXPECT_EQ(args::Periods().entries(), 4) << "the default calendar quarters";

    // DayCount is set to 0 after its default was checked, since these objects outlive this test.
    args::DayCount() = 0;
}

}  // namespace
