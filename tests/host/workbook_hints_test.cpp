/*
 * Tests workbookHint, which returns at most one line of hint for a CSV file whose rows look
 * separated by semicolons or tabs, or that hold no formula. Each case gives the hint's expected
 * beginning, or null for no hint.
 */
#include "host/workbook_hints.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkbookHints, FilesOfAnotherListStyleOrWithoutFormulasGetOneLine)
{
    struct Case {
        const char* label;
        CsvRows rows;
        const char* hint;  // its beginning; null for none
    };
    const Case cases[] = {
        {"semicolons", {{"What;Value"}, {"day;=DayName(36526)"}, {"", ""}}, "book.csv looks separated by semicolons"},
        {"semicolons with decimal commas", {{"rate;1", "5"}, {"=Con(1;2", "5)"}},
         "book.csv looks separated by semicolons"},
        {"tabs", {{"What\tValue"}, {"day\t=DayName(36526)"}}, "book.csv looks separated by tabs"},
        {"no formula", {{"What", "Value"}, {"rate", "1.5"}}, "book.csv holds no formula"},
        {"nothing at all", {}, "book.csv holds no formula"},
        {"a text with a semicolon", {{"Note", "rent; reviewed"}, {"day", "=DayName(36526)"}, {"x", "1"}}, nullptr},
        {"a formula after blanks", {{"What", "  =DayName(36526)"}}, nullptr},
    };
    for (const auto& c : cases) {
        const auto hint = workbookHint("book.csv", c.rows);
        if (c.hint == nullptr) {
            // gtest streams the message only on failure, which here means a hint exists, so *hint
            // is never read when it is empty.
            EXPECT_FALSE(hint) << c.label << ": " << *hint;
            continue;
        }
        ASSERT_TRUE(hint) << c.label;
        // rfind with position 0 returns 0 only when the hint starts with the expected text, so
        // only that beginning is pinned.
        EXPECT_EQ(hint->rfind(c.hint, 0), 0u) << c.label << ": " << *hint;
    }
}

}  // namespace
