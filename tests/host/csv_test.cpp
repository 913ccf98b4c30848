/*
 * Tests parseCsv and writeCsv: quoted fields, line ends inside quotes, a leading byte order mark,
 * the error for a quote never closed, and that writing then reading gives back the same rows.
 */
#include "host/csv.h"

#include <gtest/gtest.h>

namespace {

TEST(Csv, QuotedFieldsHoldCommasQuotesAndLineEnds)
{
    // \r\n and \n both end a row. A doubled quote inside quotes is one quote, and the quote in x"y
    // is kept as written. The empty line is a row of one empty field, and "last" has no line end
    // yet is still read.
    const CsvRows rows = parseCsv("a,\"=Con(A1, B1)\",\"say \"\"hi\"\"\"\r\n,\"two\nlines\",x\"y\n\nlast");
    const CsvRows expected{{"a", "=Con(A1, B1)", "say \"hi\""}, {"", "two\nlines", "x\"y"}, {""}, {"last"}};
    EXPECT_EQ(rows, expected);
}

TEST(Csv, AByteOrderMarkAtTheStartBelongsToNoCell)
{
    const CsvRows expected{{"=Con(1)", "2"}};
    EXPECT_EQ(parseCsv("\xEF\xBB\xBF=Con(1),2\n"), expected);
}

TEST(Csv, AQuoteNeverClosedIsReportedWithItsLine)
{
    struct Case {
        const char* content;
        const char* message;
    };
    const Case cases[] = {
        {"a,b\n\"=Con(1,\n2\n", "the quote opened on line 2 is never closed"},
        {"\"", "the quote opened on line 1 is never closed"},
        {"x\n\"two\nlines\",\"open", "the quote opened on line 3 is never closed"},
    };
    for (const auto& c : cases) {
        try {
            parseCsv(c.content);
            ADD_FAILURE() << c.content << " was read";
        }
        catch (const CsvError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.content;
        }
    }
}

TEST(Csv, WritingAndReadingAgainGivesTheSameFields)
{
    const CsvRows rows{{"plain", "with, comma", "with \"quote\"", " padded "}, {"", "line\nend"}};
    EXPECT_EQ(parseCsv(writeCsv(rows)), rows);
    // Only the field holding a comma is quoted, and the row ends with \n alone.
    EXPECT_EQ(writeCsv({{"1", "a,b"}}), "1,\"a,b\"\n");
}

}  // namespace
