// The discounting worksheet functions as Excel calls them: an Excel that builds the argument
// values, the result read back, and the bound checks of the "MaxMin" step tried with a value at
// the bound and one beyond it.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "tests/addin/sheet_excel_host.h"
#include "tests/functions/routine_fixture.h"

class WorksheetCallTest : public RoutineTest {
protected:
    // The call with the bounded argument given: `good` passes, `bad` fails with the full text.
    struct BoundCase {
        const char* label;
        std::function<LPXLOPER(XLOPER*)> call;
        double good;
        double bad;
        const char* fullText;
    };

    XLOPER number(double value) { return excel.number(value); }
    XLOPER numbers(const std::vector<double>& values)
    {
        std::vector<XLOPER> cells;
        for (double v : values) cells.push_back(excel.number(v));
        return excel.array(cells, static_cast<int>(cells.size()));
    }
    static XLOPER missing() { return testing_excel::SheetExcelHost::missing(); }
    static XLOPER blank() { return testing_excel::SheetExcelHost::blank(); }
    // A column of cells, some of them blank.
    XLOPER column(const std::vector<XLOPER>& cells) { return excel.reference(cells, 1); }
    static double numberIn(const XLOPER* result)
    {
        return result != nullptr && result->xltype == xltypeNum ? result->val.num : -12345;
    }
    static bool failed(const XLOPER* result) { return result != nullptr && result->xltype == xltypeErr; }
    // A failing call shows the trace window, which switches tracing off: on again, and empty.
    static void restartTrace()
    {
        TraceWindow::switchOn();
        TraceWindow::clear();
    }

    template <std::size_t N>
    void expectBounds(const BoundCase (&cases)[N])
    {
        for (const BoundCase& c : cases) {
            XLOPER good = number(c.good), bad = number(c.bad);
            EXPECT_FALSE(failed(c.call(&good))) << c.label << " " << c.good;
            restartTrace();
            EXPECT_TRUE(failed(c.call(&bad))) << c.label << " " << c.bad;
            EXPECT_TRUE(traced(c.fullText)) << c.label << "\n" << traceText();
            restartTrace();
        }
    }

    testing_excel::SheetExcelHost excel;
};
