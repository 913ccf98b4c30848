// The argument variables: one object per name, built on first use, never cleared by a call.
#include "addin/argument_variables.h"

#include <gtest/gtest.h>

#include "foundation/errors.h"

namespace {

TEST(ArgumentVariables, PlainNumbersAreZeroUntilFilled)
{
    EXPECT_EQ(Base(), 0.0);
    EXPECT_EQ(Mnth(), 0);
    EXPECT_EQ(WhichOne(), 0);
    EXPECT_EQ(NPVCalcd(), 0.0);
}

TEST(ArgumentVariables, EachAccessorReturnsTheSameObject)
{
    EXPECT_EQ(&AnnualCashFlows(), &AnnualCashFlows());
    EXPECT_EQ(&TheDate(), &TheDate());
    EXPECT_EQ(&Time(), &Time());
    EXPECT_EQ(&Periods(), &Periods());
    EXPECT_EQ(&DayCount(), &DayCount());
    EXPECT_NE(&Start(), &Finish());
}

TEST(ArgumentVariables, ARangeReportsItsOwnName)
{
    const auto readPast = [](auto& range) {
        try {
            range.get(range.length() + 1);
        } catch (const outofrange& error) {
            return error.fullText();
        }
        return std::string("no error");
    };
    EXPECT_NE(readPast(AnnualCashFlows()).find("Variable AnnualCashFlows."), std::string::npos);
    EXPECT_NE(readPast(HolDates()).find("Variable HolDates."), std::string::npos);
    EXPECT_NE(readPast(Categories()).find("Variable Categories."), std::string::npos);
    EXPECT_NE(readPast(MSRange()).find("Variable MSRange."), std::string::npos);
    EXPECT_EQ(AnnualCashFlows().length(), 0) << "a range starts empty";
}

TEST(ArgumentVariables, ResettingRestoresTheDefaults)
{
    DayCount() = 150;
    EvenTimeInterval() = 3;
    Total() = 9;
    Start().setFromNumber(45000);
    AnnualRates().dimension(4);
    Periods().setType(13);
    Periods().applyPreset();

    resetArgumentVariables();
    EXPECT_EQ(DayCount(), 5);
    EXPECT_EQ(EvenTimeInterval(), 12);
    EXPECT_EQ(Total(), 0.0);
    EXPECT_TRUE(Start().isNull());
    EXPECT_EQ(AnnualRates().length(), 0);
    EXPECT_EQ(AnnualRates().columns(), 0);
    EXPECT_EQ(Periods().code(), 999);
    EXPECT_EQ(Periods().entries(), 4) << "the default calendar quarters";

    DayCount() = 0;
}

}  // namespace
