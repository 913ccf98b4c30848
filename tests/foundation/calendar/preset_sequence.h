// Fills a sequence from a preset code the way the argument converters do.
#pragma once

#include "foundation/calendar/annual_sequence.h"

inline void fillPreset(AnnSeq& seq, const int& code, const int& busDaySwitch = 0)
{
    seq.reset();
    seq.setBusDaySwitch(busDaySwitch);
    seq.setType(code);
    seq.applyPreset();
}
