// Converters of annual date sequences: one number (a preset code, a business-day switch or one
// month.day value) or a range of such numbers, read in order until the first blank cell.
#pragma once

#include "foundation/error_context.h"
#include "platform/xlcall.h"

class AnnSeq;

// What a number given for an annual sequence stands for.
enum AnnSeqNumberClass { annSeqPreset = 0, annSeqBusDaySwitch = 1, annSeqMonthDay = 2, annSeqIllegal = 3 };

// Classifies x; a 0 becomes 4, the calendar quarters.
int classifyAnnSeqNumber(double& x);

// The context receives the message of an illegal number before errlibannseq is thrown.
void Assignannseq(const XLOPER& value, AnnSeq& sequence, ErrorContext& context);
// A missing sequence is the default calendar quarters, marked as not supplied.
void AssignannseqOpt(const XLOPER& value, AnnSeq& sequence, ErrorContext& context);

// A day of the year given where a month.day was meant becomes its remainder by 12; nothing
// calls it.
void rectifyAnnSeqEntry(double& x);

// One month.day cell of a range into entry `position`.
void CellToAnnSeqEntry(const XLOPER& cell, AnnSeq& sequence, const int& position, const ErrorContext& context);
