// Processor time measured in the units of std::clock. Nothing in the add-in times itself with it:
// it is kept for timing a routine by hand.
#pragma once

class Stopwatch {
public:
    virtual ~Stopwatch() = default;

    void start();
    // The clock's ticks since start, truncated toward zero.
    long elapsed() const;

private:
    double start_ = 0;
};
