/*
 * Pins the date limit to 1 January 2999, and checks that each display text begins with a blank and
 * that the edition text is given exactly.
 */
#include "foundation/constants.h"

#include <gtest/gtest.h>

namespace {

TEST(Constants, DateLimitIsTheFirstOfJanuary2999)
{
    EXPECT_EQ(dateLimit, Date(2999, 1, 1));
    EXPECT_GT(dateLimit, Date(2998, 12, 31));
}

TEST(Constants, TextsWithAValueStartWithABlank)
{
    for (const char* text : {versionText, editionText, productNameText, menuNameText})
        EXPECT_EQ(text[0], ' ') << text;
    EXPECT_STREQ(editionText, " Tessel");
}

}  // namespace
