// What the converter tests share: a stand-in Excel holding cells, the user interface recorded,
// tracing on and empty, and one way of naming every kind of worksheet value.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "tests/addin/sheet_excel_host.h"
#include "tests/foundation/trace_fixture.h"
#include "tests/support/expected_failure.h"

// Kinds of worksheet value a converter may meet.
enum class Given {
    number,          // 2.5 (or the case's own number)
    text,            // "abc"
    boolean,         // TRUE
    notAvailable,    // #N/A
    divideByZero,    // #DIV/0!
    valueError,      // #VALUE!
    blank,           // a blank value given directly
    missing,         // an omitted argument
    cellReference,   // a reference to one cell holding the case's number
    emptyCell,       // a reference to one empty cell
    localReference,  // a single-sheet reference to one cell holding the case's number
    twoCells,        // a reference to two cells
    arrayConstant,   // {the case's number}
    uncalculated,    // a reference to a cell not yet calculated
    typeZero,        // a value of type 0
    integerType,     // Excel's integer type, which no converter takes
};

class ConverterTest : public TraceFixture {
protected:
    void TearDown() override
    {
        TraceFixture::TearDown();
        EXPECT_EQ(excel.outstanding(), 0u) << "every array Excel handed out must be freed";
    }

    XLOPER value(Given given, double number = 2.5)
    {
        using Host = testing_excel::SheetExcelHost;
        switch (given) {
        case Given::number: return excel.number(number);
        case Given::text: return excel.text("abc");
        case Given::boolean: return Host::boolean(true);
        case Given::notAvailable: return Host::error(xlerrNA);
        case Given::divideByZero: return Host::error(xlerrDiv0);
        case Given::valueError: return Host::error(xlerrValue);
        case Given::blank: return Host::blank();
        case Given::missing: return Host::missing();
        case Given::cellReference: return excel.reference({excel.number(number)}, 1);
        case Given::emptyCell: return excel.reference({Host::blank()}, 1);
        case Given::localReference: return excel.reference({excel.number(number)}, 1, false, true);
        case Given::twoCells: return excel.reference({excel.number(number), excel.number(number)}, 2);
        case Given::arrayConstant: return excel.array({excel.number(number)}, 1);
        case Given::uncalculated: return excel.reference({excel.number(number)}, 1, true);
        case Given::typeZero: return Host::ofType(0);
        case Given::integerType: return Host::ofType(xltypeInt);
        }
        return Host::missing();
    }

    // What a conversion gave: its rendered value, or the full text of what it threw.
    static std::string outcome(const std::function<std::string()>& convert)
    {
        std::string rendered;
        const std::string failure = failureText([&] { rendered = convert(); });
        return failure == noErrorText ? rendered : failure;
    }

    testing_excel::SheetExcelHost excel;
};

// An expected outcome starts with this text: a rendered value, or an error's code text.
inline ::testing::AssertionResult startsWith(const std::string& actual, const std::string& expected)
{
    if (actual.rfind(expected, 0) == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got \"" << actual << "\", expected it to start with \"" << expected
                                         << "\"";
}

// One line as the trace collector keeps it, or nothing.
inline std::string traced(const std::string& line) { return line.empty() ? line : line + "\r\n"; }
