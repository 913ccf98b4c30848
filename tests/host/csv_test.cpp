#include "host/csv.h"

#include <gtest/gtest.h>

namespace {

TEST(Csv, QuotedFieldsHoldCommasQuotesAndLineEnds)
{
    const CsvRows rows = parseCsv("a,\"=Con(A1, B1)\",\"say \"\"hi\"\"\"\r\n,\"two\nlines\",x\"y\n\nlast");
    const CsvRows expected{{"a", "=Con(A1, B1)", "say \"hi\""}, {"", "two\nlines", "x\"y"}, {""}, {"last"}};
    EXPECT_EQ(rows, expected);
}

TEST(Csv, WritingAndReadingAgainGivesTheSameFields)
{
    const CsvRows rows{{"plain", "with, comma", "with \"quote\"", " padded "}, {"", "line\nend"}};
    EXPECT_EQ(parseCsv(writeCsv(rows)), rows);
    EXPECT_EQ(writeCsv({{"1", "a,b"}}), "1,\"a,b\"\n");
}

}  // namespace
