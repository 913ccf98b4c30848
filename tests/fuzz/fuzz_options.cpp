/*
 * Turns the command-line words into Options, or throws UsageError naming the mistake. Every word
 * must be a known option, at most once, and each option but --help takes the next word as its
 * value. Numbers are parsed strictly by wholeNumber. Checks across options then follow: --help
 * must be alone, and --workbook needs --xll and at most sheetRows calls.
 */
#include "tests/fuzz/fuzz_options.h"

#include <charconv>
#include <limits>
#include <set>
#include <string>

#include "host/formula.h"

namespace fuzz {

std::string usage()
{
    // Raw strings are spliced with the largest seed and sheetRows, so the text states the limits
    // the parser enforces.
    return R"(Usage: worksheet_fuzz [--calls N] [--seed S] [--xll PATH [--workbook OUT.csv]]

Calls every worksheet function an add-in registers, through the host's Excel, and checks what
each call answers; at the end prints, per function, the share of calls that answered a value.

  --calls N           how many calls, at least 1 (default 20000)
  --seed S            the seed of the draws, from 0 to )" + std::to_string(std::numeric_limits<unsigned>::max()) + R"( (default 20261214)
  --xll PATH          the add-in to fuzz (default: the functions linked into this program)
  --workbook OUT.csv  calls nothing: writes the calls of the add-in --xll names, at most
                      )" + std::to_string(sheetRows) + R"(, one a row, as a workbook for corvalle run
  --help              shows this, given alone

Exit status: 0 for a clean run or the workbook written; 1 when a file the command line names
cannot serve (an --xll that cannot be loaded or is not an add-in, a --workbook that cannot be
written) or the run's own folder cannot be made in the folder for temporary files (on Linux
TMPDIR, else /tmp); 2 for a mistake on the command line, among them a --workbook that names a
file the run reads (the add-in, this program, the library it runs with); a failed check says
what failed on standard error and aborts.
)";
}

namespace {

// --help is the only option without a value.
const std::set<std::string> optionsWithValue{"--calls", "--seed", "--xll", "--workbook"};

// The whole of `text` as a number of at least `least`: no sign the type cannot take, no spaces,
// nothing after the digits.
template <typename Number>
Number wholeNumber(const std::string& option, const std::string& text, Number least)
{
    Number number{};
    const char* end = text.data() + text.size();
    // from_chars accepts no leading '+' or spaces, nor '-' for unsigned types. An out-of-range or
    // partly read value is rejected: "12x" stops at x, and "0" for --calls falls below 1.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || number < least)
        throw UsageError(option + " takes a whole number from " + std::to_string(least) + " to " +
                         std::to_string(std::numeric_limits<Number>::max()) + ", not '" + text + "'");
    return number;
}

}  // namespace

Options parseOptions(const std::vector<std::string>& arguments)
{
    Options options;
    std::set<std::string> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // Any word where an option is expected fails, including a value given without its option.
        if (word != "--help" && optionsWithValue.count(word) == 0)
            throw UsageError(word.size() > 1 && word.front() == '-' ? "unknown option " + word
                                                                    : "unexpected argument " + word);
        // A second value would silently take the first one's place.
        if (!given.insert(word).second) throw UsageError(word + " is given twice");
        if (word == "--help") {
            options.helpAsked = true;
            continue;
        }
        if (i + 1 == arguments.size()) throw UsageError(word + " needs a value");
        // The next word is always taken as the value, even when it looks like an option.
        const std::string& value = arguments[++i];
        // --calls is a long of at least 1 and --seed any unsigned. An empty number fails in
        // from_chars, so the empty-name check only reaches --xll and --workbook.
        if (word == "--calls") options.calls = wholeNumber(word, value, 1L);
        else if (word == "--seed") options.seed = wholeNumber(word, value, 0U);
        else if (value.empty()) throw UsageError(word + " is given an empty name");
        else if (word == "--xll") options.xll = value;
        else options.workbook = value;
    }
    // Whatever else was asked would not be done.
    if (options.helpAsked && arguments.size() > 1)
        throw UsageError("--help shows the usage and does nothing else: give it alone");
    // corvalle run calculates the workbook with the shipped add-in, which has none of the test
    // functions linked into this program.
    if (!options.workbook.empty() && options.xll.empty())
        throw UsageError("--workbook needs --xll PATH, the add-in whose functions the workbook calls");
    // The default call count also counts here when --calls is not given.
    if (!options.workbook.empty() && options.calls > sheetRows)
        throw UsageError("--workbook holds at most " + std::to_string(sheetRows) + " calls, not " +
                         std::to_string(options.calls));
    return options;
}

}  // namespace fuzz
