#include "addin/argument_name.h"

#include <gtest/gtest.h>

#include <string>

// Argument contexts recognise names by identity, so a name made again from a temporary text
// must still be the same name, and a different text never.
TEST(ArgumentName, TheSameTextIsTheSameNameHoweverItIsMade)
{
    const ArgumentName first = ArgumentName::intern("DayCount");
    const ArgumentName again = ArgumentName::intern(std::string("Day") + "Count");
    const ArgumentName other = ArgumentName::intern("DayCounts");
    EXPECT_EQ(first, again);
    EXPECT_FALSE(first == other);
    EXPECT_EQ(again.text(), "DayCount");
    EXPECT_EQ(std::string_view(other), "DayCounts");
}
