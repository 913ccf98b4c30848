// Worksheet calls through the corvalle program, as a user makes them: good calls with the value
// each gives, bad ones with #NUM! and the error text their trace holds.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "corvalle_program.h"

struct GoodCall {
    const char* label;
    const char* formula;
    double value;
};

struct BadCall {
    const char* label;
    const char* formula;
    const char* fullText;  // or its beginning
};

class WorksheetCalls : public CorvalleProgram {
protected:
    // Within 1e-12, relative to values beyond 1.
    template <std::size_t N>
    void expectValues(const GoodCall (&calls)[N])
    {
        for (const GoodCall& c : calls) {
            const Outcome good = run({"eval", c.formula});
            EXPECT_EQ(good.status, 0) << c.label << ": " << good.err;
            EXPECT_NEAR(std::stod(good.out), c.value, 1e-12 * std::max(1.0, std::fabs(c.value)))
                << c.label << ": " << c.formula << " gave " << good.out;
        }
    }
    template <std::size_t N>
    void expectFailures(const BadCall (&calls)[N])
    {
        for (const BadCall& c : calls) {
            const Outcome bad = run({"--trace", "eval", c.formula});
            EXPECT_EQ(bad.out, "#NUM!\n") << c.label << ": " << c.formula;
            EXPECT_NE(bad.err.find(c.fullText), std::string::npos)
                << c.label << ": " << c.formula << "\nexpected in the trace: " << c.fullText << "\ntrace:\n" << bad.err;
        }
    }
};
