/*
 * Tests CellValue's three text forms. parseTypedValue reads what a person typed into a cell.
 * display gives the text shown for a value. typed gives the text that parseTypedValue reads back
 * as the same value, without ever starting a formula.
 */
#include "host/cell_value.h"

#include <gtest/gtest.h>

#include "host/number_text.h"
#include "platform/xlcall.h"

namespace {

TEST(CellValue, TypedTextsReadAsAPersonMeansThem)
{
    struct Case {
        const char* typed;
        CellValue expected;
    };
    // Spaces alone read as blank, and spaces around a number are dropped. Booleans and error
    // values are read in any letter case. A leading apostrophe makes the rest text and is not
    // kept. Text that only starts like a number, or "inf", stays text.
    const Case cases[] = {
        {"", CellValue::blankValue()},
        {"   ", CellValue::blankValue()},
        {"12.5", CellValue::ofNumber(12.5)},
        {" -3 ", CellValue::ofNumber(-3)},
        {"+4e2", CellValue::ofNumber(400)},
        {"true", CellValue::ofBoolean(true)},
        {"FALSE", CellValue::ofBoolean(false)},
        {"#N/A", CellValue::ofError(xlerrNA)},
        {"#div/0!", CellValue::ofError(xlerrDiv0)},
        {"'12", CellValue::ofText("12")},
        {"12abc", CellValue::ofText("12abc")},
        {"Total amount", CellValue::ofText("Total amount")},
        {"inf", CellValue::ofText("inf")},
    };
    for (const auto& c : cases) EXPECT_EQ(parseTypedValue(c.typed), c.expected) << "typed: '" << c.typed << "'";
}

TEST(CellValue, DisplayWritesNumbersInTheirShortestExactForm)
{
    struct Case {
        CellValue value;
        const char* expected;
    };
    // Negative zero shows as 0. 120000000 keeps all its digits, while 1e21 is written with an
    // exponent.
    const Case cases[] = {
        {CellValue::ofNumber(0.1), "0.1"},
        {CellValue::ofNumber(1.0 / 3.0), "0.3333333333333333"},
        {CellValue::ofNumber(-0.0), "0"},
        {CellValue::ofNumber(45292), "45292"},
        {CellValue::ofNumber(120000000), "120000000"},
        {CellValue::ofNumber(1e21), "1e+21"},
        {CellValue::ofBoolean(true), "TRUE"},
        {CellValue::ofError(xlerrNum), "#NUM!"},
        {CellValue::ofError(xlerrName), "#NAME?"},
        {CellValue::ofText("a, b"), "a, b"},
        {CellValue::blankValue(), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.display(), c.expected);
    // Each number, including one far below 1e-300, must come back from its text as the very same
    // double.
    for (double number : {0.1, 1.0 / 3.0, 2.0 / 3.0 * 1e-300, 123456789.123})
        EXPECT_EQ(parseNumber(numberText(number)), number) << "round trip of " << numberText(number);
}

TEST(CellValue, TheTypedFormReadsBackAsTheSameValue)
{
    struct Case {
        CellValue value;
        const char* typed;
    };
    // An apostrophe is added only where the text would otherwise read as something else: a number,
    // a boolean, an error, a formula, an apostrophe, empty or all spaces, or the byte order mark.
    // " padded " and "Cash flow" need none.
    const Case cases[] = {
        {CellValue::ofText("Cash flow"), "Cash flow"},
        {CellValue::ofText(" padded "), " padded "},
        {CellValue::ofText("0042"), "'0042"},
        {CellValue::ofText(" 12.5"), "' 12.5"},
        {CellValue::ofText("true"), "'true"},
        {CellValue::ofText("#N/A"), "'#N/A"},
        {CellValue::ofText("=Con(1)"), "'=Con(1)"},
        {CellValue::ofText(" =x"), "' =x"},
        {CellValue::ofText("'quoted"), "''quoted"},
        {CellValue::ofText(""), "'"},
        {CellValue::ofText("  "), "'  "},
        {CellValue::ofText("\xEF\xBB\xBFmarked"), "'\xEF\xBB\xBFmarked"},
        {CellValue::ofNumber(0.1), "0.1"},
        {CellValue::ofNumber(-1250), "-1250"},
        {CellValue::ofBoolean(false), "FALSE"},
        {CellValue::ofError(xlerrNum), "#NUM!"},
        {CellValue::blankValue(), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.typed(), c.typed) << c.value.display();
        // No typed form starts a formula, so writing a text out and reading it back never turns it
        // into a calculation.
        EXPECT_FALSE(startsFormula(c.typed)) << c.typed;
        EXPECT_EQ(parseTypedValue(c.typed), c.value) << "typed: '" << c.typed << "'";
    }
}

}  // namespace
