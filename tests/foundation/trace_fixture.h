// Tests that read the trace collector start from it switched on and empty, with a recording
// user interface in place of the console, and leave it switched off.
#pragma once

#include <gtest/gtest.h>

#include "foundation/trace.h"
#include "platform/user_interface.h"

class TraceFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous_ = platform::installUserInterface(&ui);
        TraceWindow::switchOn();
        TraceWindow::clear();
    }
    void TearDown() override
    {
        TraceWindow::switchOn();
        TraceWindow::clear();
        TraceWindow::switchOff();
        platform::installUserInterface(previous_);
    }

    static const std::string& traceText() { return TraceWindow::instance().text(); }

    platform::RecordingUserInterface ui;

private:
    platform::UserInterface* previous_ = nullptr;
};
