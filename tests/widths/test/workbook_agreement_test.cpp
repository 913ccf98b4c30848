/*
 * Tests the workbook comparison: lastPlacesApart counts two doubles apart in last places of the
 * larger's spacing, compareWorkbooks classes a one-cell disagreement as date or count, error
 * against value, text or number, and actualDayCounts must hold some codes and lack others.
 */
#include "tests/widths/workbook_agreement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/number_text.h"
#include "tests/widths/tie_cases.h"

namespace {

TEST(WorkbookAgreement, LastPlacesAreCountedInTheLargersSpacing)
{
    const double one = 1, above = std::nextafter(1.0, 2.0);
    struct Case {
        const char* label;
        double a;
        double b;
        double apart;
    };
    // The spacing below 1 is 2^-53, half the 2^-52 above it, so nextafter(1, 0) is 0.5 places from
    // 1; opposite signs are infinitely apart, however small.
    const Case cases[] = {
        {"equal", 0.1, 0.1, 0},
        {"next above 1", one, above, 1},
        {"next below 1, in the spacing above it", one, std::nextafter(1.0, 0.0), 0.5},
        {"three places of a tenth", 0.1, 0.1 + 3 * (std::nextafter(0.1, 1.0) - 0.1), 3},
        {"zero and minus zero", 0.0, -0.0, 0},
        {"opposite signs", -1e-300, 1e-300, std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) EXPECT_EQ(lastPlacesApart(c.a, c.b), c.apart) << c.label;
}

TEST(WorkbookAgreement, DatesCountsTextsAndErrorsMustBeTheSameNumbersNearly)
{
    const double tenth = 0.1;
    // 4 and 6 spacings above 0.1 both agree at the default allowance; 0.1000000001 is about 1e-9
    // relative off and fails as a number.
    const double spacing = std::nextafter(tenth, 1.0) - tenth;
    struct Case {
        const char* label;
        const char* formula;
        std::string linux;
        std::string other;
        const char* what;  // empty where they agree
    };
    const Case cases[] = {
        {"the same text", "=DpMX(37510,-234,1)", "30388", "30388", ""},
        {"a date a day off", "=DpMX(37510,-234,1)", "30388", "30387", "date or count"},
        {"a count", "=DaysInMonth(36557)", "29", "28", "date or count"},
        {"an error against a value", "=IRRA({-100,230,-132})", "#NUM!", "0.1", "error against value"},
        {"a value against an error", "=PVM(1.7e308,1.976,1000,-3)", "1e+308", "#NUM!", "error against value"},
        {"another text", "=DayName(36557)", "Tuesday", "Monday", "text"},
        {"a rate in its last places", "=IRRA({-100,110})", "0.1", numberText(tenth + 4 * spacing), ""},
        {"a rate within what the maths libraries move", "=IRRA({-100,110})", "0.1", numberText(tenth + 6 * spacing), ""},
        {"a rate further off", "=IRRA({-100,110})", "0.1", "0.1000000001", "number"},
        {"an amount of another sign", "=PVM(100,0.1,3,1)", "-1e-300", "1e-300", "number"},
    };
    for (const Case& c : cases) {
        // Each workbook is one row of a label and a value, so the value sits in B1 and one formula
        // is counted.
        const Agreement agreement = compareWorkbooks({{"label", c.formula}}, {{"label", c.linux}}, {{"label", c.other}});
        EXPECT_EQ(agreement.formulas, 1) << c.label;
        // An empty `what` marks agreement; describe prints any disagreement found.
        if (*c.what == '\0') {
            EXPECT_TRUE(agreement.disagreements.empty()) << c.label << ": " << describe(agreement, 1);
            continue;
        }
        // ASSERT_EQ returns from the whole test, so element 0 is never read from an empty list.
        ASSERT_EQ(agreement.disagreements.size(), 1u) << c.label;
        EXPECT_EQ(agreement.disagreements[0].what, c.what) << c.label;
        EXPECT_EQ(agreement.disagreements[0].cell, "B1") << c.label;
    }
}

TEST(WorkbookAgreement, TheActualDayCountsAreThoseThatCountActualDaysAnywhere)
{
    const std::vector<int> codes = actualDayCounts();
    const auto holds = [&](int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
    // Codes in neither list are not checked.
    for (int code : {1, 2, 3, 6, 10, 13, 15, 16, 51, 56, 61, 63, 66})
        EXPECT_TRUE(holds(code)) << code;
    for (int code : {0, 4, 5, 7, 9, 40, 45, 50, 57, 99})
        EXPECT_FALSE(holds(code)) << code;
}

}  // namespace
