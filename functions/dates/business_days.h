// Dates moved to business days: a date plus years, months or days rolled forward, the next or
// previous business day, the test of one day, and sequence dates rolled. The switch chooses the
// days excluded (0 none, 10 weekends, 20 weekends and English bank holidays); the X forms also
// exclude the user's holidays, a sequence of days recurring every year and a list of dates.
//
// Every routine checks the BusDaySwitch variable (0 to 30), not its own switch argument, and
// rolls by its argument. A roll gives up after 30 days and answers the date it reached.
#pragma once

#include "foundation/calendar/annual_sequence.h"
#include "foundation/calendar/date.h"

Date DpYBD(const Date& date, const double& years, const int& busDaySwitch);
Date DPYBDX(const Date& date, const double& years, const int& busDaySwitch, const AnnSeq& holidays,
            const HolidayDates& holidayDates);
Date DpMBD(const Date& date, const double& months, const int& busDaySwitch);
Date DpMBDX(const Date& date, const double& months, const int& busDaySwitch, const AnnSeq& holidays,
            const HolidayDates& holidayDates);
// The days are truncated toward zero.
Date DpDBD(const Date& date, const double& days, const int& busDaySwitch);
Date DpDBDX(const Date& date, const double& days, const int& busDaySwitch, const AnnSeq& holidays,
            const HolidayDates& holidayDates);

// Switch 0 leaves the date where it is, even on one of the user's holidays.
Date NextBD(const Date& date, const int& busDaySwitch);
Date NextBDX(const Date& date, const int& busDaySwitch, const AnnSeq& holidays, const HolidayDates& holidayDates);
// Backward rolls test every day, switch 0 included, so PrevBDX steps back over the user's
// holidays where NextBDX with switch 0 stays put.
Date PrevBD(const Date& date, const int& busDaySwitch);
Date PrevBDX(const Date& date, const int& busDaySwitch, const AnnSeq& holidays, const HolidayDates& holidayDates);

bool IsBD(const Date& date, const int& busDaySwitch);
bool IsBDX(const Date& date, const int& busDaySwitch, const AnnSeq& holidays, const HolidayDates& holidayDates);

// The sequence date strictly after (before) the date, rolled by the sequence's own switch and
// then forward (backward) by the switch given.
Date NextDateSeqBD(const Date& date, const AnnSeq& sequence, const int& busDaySwitch);
Date NextDateSeqBDX(const Date& date, const AnnSeq& sequence, const int& busDaySwitch, const AnnSeq& holidays,
                    const HolidayDates& holidayDates);
Date PrevDateSeqBD(const Date& date, const AnnSeq& sequence, const int& busDaySwitch);
Date PrevDateSeqBDX(const Date& date, const AnnSeq& sequence, const int& busDaySwitch, const AnnSeq& holidays,
                    const HolidayDates& holidayDates);
