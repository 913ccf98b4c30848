// Library routines read the worksheet's argument variables and write the trace collector: each
// test starts with the variables at the values of a fresh load and tracing on with an empty text.
#pragma once

#include <string>

#include "addin/argument_variables.h"
#include "foundation/calendar/annual_sequence.h"
#include "foundation/errors.h"
#include "tests/foundation/trace_fixture.h"
#include "tests/support/expected_failure.h"

class RoutineTest : public TraceFixture {
protected:
    void SetUp() override
    {
        TraceFixture::SetUp();
        resetArgumentVariablesToLoadState();
    }
    static bool traced(const std::string& line) { return traceText().find(line + "\r\n") != std::string::npos; }
    // A routine's result line comes after the notes of the services it calls.
    static bool tracedLast(const std::string& line)
    {
        const std::string last = line + "\r\n";
        const std::string& text = traceText();
        return text.size() >= last.size() && text.compare(text.size() - last.size(), last.size(), last) == 0;
    }
    // A preset code as the worksheet gives it: 1 annually, -1 in arrears, 4 quarterly, 13 quarter
    // days. The sequence's own notes are cleared, so the trace holds the routine's lines alone.
    static void usePreset(AnnSeq& sequence, int code)
    {
        sequence.setType(code);
        sequence.applyPreset();
        TraceWindow::clear();
    }
};
