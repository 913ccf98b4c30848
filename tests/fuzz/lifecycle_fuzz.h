// The add-in's life as Excel may drive it around worksheet calls: every entry point before
// xlAutoOpen, worksheet calls before it, after the add-in is closed and unregistered, and after
// xlAutoOpen twice. Nothing may crash, and the calls answer after reopening as they did before.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/host_excel.h"
#include "tests/fuzz/call_runner.h"
#include "tests/fuzz/fuzz_calls.h"

namespace fuzz {

class Lifecycle {
public:
    using Lookup = std::function<void*(const std::string&)>;

    // `messageBoxes` counts the message boxes the add-in showed.
    Lifecycle(HostExcel& excel, Lookup lookup, CallRunner& runner, const int& messageBoxes);

    // Every command macro, xlAutoClose, xlAutoRemove and xlAddInManagerInfo before the add-in
    // is opened, and then the given worksheet functions.
    void beforeOpen(const std::vector<Target>& functions);
    // xlAutoOpen: the worksheet functions it registered.
    std::vector<Target> open();
    // Calls made after opening, after closing (unregistered) and after opening twice answer alike.
    void closeAndReopen(const std::vector<Target>& functions);

private:
    std::vector<Outcome> callEach(const std::vector<Target>& functions, const std::string& when);
    void expectSame(const std::vector<Outcome>& before, const std::vector<Outcome>& after,
                    const std::vector<Target>& functions, const std::string& when);
    int runEntry(const char* name);

    HostExcel& excel_;
    Lookup lookup_;
    CallRunner& runner_;
    const int& messageBoxes_;
};

// The worksheet functions the host has registered.
std::vector<Target> registeredFunctions(const HostExcel& excel);
// The worksheet functions of the registration table linked into this program, found by `lookup`
// before anything is registered.
std::vector<Target> declaredFunctions(const Lifecycle::Lookup& lookup);

}  // namespace fuzz
