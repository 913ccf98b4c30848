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

// One function called twice: with good arguments, for the value as the program shows it, and with
// a bad one, for the error text its trace holds.
struct CallPair {
    const char* label;
    const char* good;
    const char* value;
    const char* bad;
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
        for (const BadCall& c : calls)
            expectFailure(c.label, c.formula, c.fullText);
    }
    template <std::size_t N>
    void expectAnswersAndFailures(const CallPair (&calls)[N])
    {
        for (const CallPair& c : calls) {
            const Outcome good = run({"eval", c.good});
            EXPECT_EQ(good.status, 0) << c.label << ": " << good.err;
            EXPECT_EQ(good.out, std::string(c.value) + "\n") << c.label << ": " << c.good;
            expectFailure(c.label, c.bad, c.fullText);
        }
    }

private:
    void expectFailure(const char* label, const char* formula, const char* fullText)
    {
        const Outcome bad = run({"--trace", "eval", formula});
        EXPECT_EQ(bad.out, "#NUM!\n") << label << ": " << formula;
        EXPECT_NE(bad.err.find(fullText), std::string::npos)
            << label << ": " << formula << "\nexpected in the trace: " << fullText << "\ntrace:\n" << bad.err;
    }
};
