// The fuzzer's command line. A mistyped one is refused rather than run with defaults: a run
// that fuzzed other calls than asked for, or none, must not end as a clean one.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace fuzz {

std::string usage();

struct Options {
    long calls = 20000;
    unsigned seed = 20261214;
    std::string xll;
    std::string workbook;
    bool helpAsked = false;
};

// A mistake on the command line, said in a few words.
class UsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The options of the arguments after the program's name; throws UsageError.
Options parseOptions(const std::vector<std::string>& arguments);

}  // namespace fuzz
