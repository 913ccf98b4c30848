// The contexts arguments are converted under are kept from call to call, and the function's
// context is renamed for its bounds only after a failure: a failure must still name its step and
// leave the function's context there, a good call must end in the bounds step, and a message a
// converter once left must reach every later error of the function, whichever argument fails.
#include "addin/argument_contexts.h"

#include <string>

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "tests/addin/converter_fixture.h"

namespace {

using Host = testing_excel::SheetExcelHost;

class ArgumentContextsTest : public ConverterTest {};

CORVALLE_STDCALL LPXLOPER XLArgumentContextsTest(LPXLOPER, LPXLOPER, LPXLOPER) { return nullptr; }

TEST_F(ArgumentContextsTest, AFailureNamesItsStepAndAMessageLeftStaysForLaterCalls)
{
    // Declared here, in a table of its own, so that the message its context keeps reaches no other
    // test and a repeated run declares it afresh.
    RegistrationTable table;
    WorksheetFunction function(902, CV_PROCEDURE(XLArgumentContextsTest), "TheDate, Months, [Periods]", "CV - Test",
                               table);
    const auto call = [&](XLOPER theDate, XLOPER months, XLOPER periods) {
        TraceWindow::switchOn();
        TraceWindow::clear();
        function(
            [&](WorksheetArguments& in) {
                in.cell(CV_ARG(TheDate), &theDate);
                in.cell(CV_ARG(Months), &months);
                in.annualSequenceOpt(CV_ARG(Periods), &periods);
            },
            [](BoundChecks& bounds) { bounds.atMost(CV_ARG(Months), 12.0); }, [] { return 1.0; });
        const std::string errorLines = traceText();
        return errorLines.substr(errorLines.find("\r\n") + 2);
    };
    const XLOPER goodDate = excel.number(37438);
    const XLOPER badDate = excel.text("abc");
    const XLOPER months = excel.number(1);
    const XLOPER tooManyMonths = excel.number(13);
    const XLOPER illegalSequence = excel.number(3);
    const std::string message = "Message: Illegal single figure for a Date Sequence 3). ";

    struct Phase {
        const char* label;
        XLOPER theDate;
        XLOPER months;
        XLOPER periods;
        std::string error;
        std::string contextAfter;
    };
    const Phase phases[] = {
        {"a good call ends in the bounds step", goodDate, months, Host::missing(), "", "MaxMin: "},
        {"the first argument fails", badDate, months, Host::missing(),
         "Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. ",
         "AssignCell: Variable TheDate. "},
        {"the same call again", badDate, months, Host::missing(),
         "Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. ",
         "AssignCell: Variable TheDate. "},
        {"good again", goodDate, months, Host::missing(), "", "MaxMin: "},
        {"a bound fails", goodDate, tooManyMonths, Host::missing(),
         "Error LIB16: Value greater than maximum allowed value MaxMin: Variable Months. ",
         "MaxMin: Variable Months. "},
        {"good after the bound", goodDate, months, Host::missing(), "", "MaxMin: "},
        {"the sequence fails and leaves its message", goodDate, months, illegalSequence,
         "Error LIB10: Erroneous Annual Sequence AssignannseqOpt: Variable Periods. " + message,
         "AssignannseqOpt: Variable Periods. " + message},
        {"an earlier argument's error carries the message", badDate, months, Host::missing(),
         "Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. " + message,
         "AssignCell: Variable TheDate. " + message},
        {"a good call keeps the message", goodDate, months, Host::missing(), "", "MaxMin: " + message},
    };
    for (const Phase& phase : phases) {
        const std::string lines = call(phase.theDate, phase.months, phase.periods);
        if (phase.error.empty())
            EXPECT_EQ(lines.find("Error"), std::string::npos) << phase.label << ":\n" << lines;
        else
            EXPECT_NE(lines.find(phase.error), std::string::npos) << phase.label << ":\n" << lines;
        EXPECT_EQ(function.context().describe(), phase.contextAfter) << phase.label;
    }
}

}  // namespace
