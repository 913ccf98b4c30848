// The contexts arguments are converted under are kept from call to call: a failure must still
// name its step, leave the function's context there, and a message a converter once left must
// reach every later error of the function, whichever argument fails.
#include "addin/argument_contexts.h"

#include <string>

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "tests/addin/converter_fixture.h"

namespace {

using Host = testing_excel::SheetExcelHost;

class ArgumentContextsTest : public ConverterTest {};

TEST_F(ArgumentContextsTest, AFailureNamesItsStepAndAMessageLeftStaysForLaterCalls)
{
    // Declared here, so that the message its context keeps reaches no other test.
    WorksheetFunction function({902, "XLArgumentContextsTest", "RRR", "ArgumentContextsTest", "TheDate, [Periods]",
                                "1", "CV - Test"});
    const auto call = [&](XLOPER theDate, XLOPER periods) {
        TraceWindow::switchOn();
        TraceWindow::clear();
        function(
            [&](WorksheetArguments& in) {
                in.cell(CV_ARG(TheDate), &theDate);
                in.annualSequenceOpt(CV_ARG(Periods), &periods);
            },
            [](BoundChecks&) {}, [] { return 1.0; });
        const std::string errorLines = traceText();
        return errorLines.substr(errorLines.find("\r\n") + 2);
    };
    const XLOPER goodDate = excel.number(37438);
    const XLOPER badDate = excel.text("abc");
    const XLOPER illegalSequence = excel.number(3);
    const std::string message = "Message: Illegal single figure for a Date Sequence 3). ";

    struct Phase {
        const char* label;
        XLOPER theDate;
        XLOPER periods;
        std::string error;
        std::string contextAfter;
    };
    const Phase phases[] = {
        {"a good call ends in the bounds step", goodDate, Host::missing(), "", "MaxMin: "},
        {"the first argument fails", badDate, Host::missing(),
         "Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. ",
         "AssignCell: Variable TheDate. "},
        {"the same call again", badDate, Host::missing(),
         "Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. ",
         "AssignCell: Variable TheDate. "},
        {"good again", goodDate, Host::missing(), "", "MaxMin: "},
        {"the sequence fails and leaves its message", goodDate, illegalSequence,
         "Error LIB10: Erroneous Annual Sequence AssignannseqOpt: Variable Periods. " + message,
         "AssignannseqOpt: Variable Periods. " + message},
        {"an earlier argument's error carries the message", badDate, Host::missing(),
         "Error INP08: Expected a number, didn't get one AssignCell: Variable TheDate. " + message,
         "AssignCell: Variable TheDate. " + message},
        {"a good call keeps the message", goodDate, Host::missing(), "", "MaxMin: " + message},
    };
    for (const Phase& phase : phases) {
        const std::string lines = call(phase.theDate, phase.periods);
        if (phase.error.empty())
            EXPECT_EQ(lines.find("Error"), std::string::npos) << phase.label << ":\n" << lines;
        else
            EXPECT_EQ(lines.rfind(phase.error, 0), 0u) << phase.label << ":\n" << lines;
        EXPECT_EQ(function.context().describe(), phase.contextAfter) << phase.label;
    }
}

}  // namespace
