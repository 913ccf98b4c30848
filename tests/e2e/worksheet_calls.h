// Worksheet functions called through the corvalle program as a user calls them: once with good
// arguments, whose value is printed, and once with a bad one, which gives #NUM! and whose full
// error text the trace shows.
#pragma once

#include <functional>
#include <span>

#include "corvalle_program.h"

struct WorksheetCall {
    const char* label;
    const char* good;
    const char* value;
    const char* bad;
    const char* fullText;
};

using ProgramRun = std::function<Outcome(const std::vector<std::string>&)>;

inline void expectAnswersAndFailures(const ProgramRun& run, std::span<const WorksheetCall> calls)
{
    for (const WorksheetCall& c : calls) {
        const Outcome good = run({"eval", c.good});
        EXPECT_EQ(good.status, 0) << c.label << ": " << good.err;
        EXPECT_EQ(good.out, std::string(c.value) + "\n") << c.label << ": " << c.good;

        const Outcome bad = run({"--trace", "eval", c.bad});
        EXPECT_EQ(bad.out, "#NUM!\n") << c.label << ": " << c.bad;
        EXPECT_NE(bad.err.find(c.fullText), std::string::npos)
            << c.label << ": " << c.bad << "\nexpected in the trace: " << c.fullText << "\ntrace:\n" << bad.err;
    }
}
