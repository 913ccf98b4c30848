// A shell test: a recording Excel and a recording user interface installed, tracing off and empty.
#pragma once

#include <gtest/gtest.h>

#include "foundation/trace.h"
#include "platform/user_interface.h"
#include "tests/addin/recording_excel_host.h"

// SetUp installs the recording user interface and TearDown puts back the previous one. Both leave
// tracing off and the trace empty.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousUi_ = platform::installUserInterface(&ui);
        resetTrace();
    }
    void TearDown() override
    {
        resetTrace();
        platform::installUserInterface(previousUi_);
    }
    static void resetTrace()
    {
        TraceWindow::switchOn();
        TraceWindow::clear();
        TraceWindow::switchOff();
    }
    // The number of events of one kind that the recording user interface has collected.
    std::size_t count(platform::RecordingUserInterface::Kind kind) const { return ui.eventsOf(kind).size(); }

    testing_excel::RecordingExcelHost excel;
    platform::RecordingUserInterface ui;

private:
    platform::UserInterface* previousUi_ = nullptr;
};
