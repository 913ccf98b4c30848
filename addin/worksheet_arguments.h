// Converting the arguments of a worksheet call: each argument goes into its variable after the
// function's context has been pointed at the converter and the argument, so every failure
// names both.
#pragma once

#include "addin/converters.h"
#include "addin/converters_annual_sequence.h"
#include "addin/converters_range.h"
#include "foundation/error_context.h"
#include "platform/xlcall.h"

class WorksheetArguments {
public:
    explicit WorksheetArguments(ErrorContext& context) : context_(context) {}

    template <class T>
    void cell(const char* variable, T& target, LPXLOPER value)
    {
        context_.setNameAndVariable("AssignCell", variable);
        AssignCell(*value, target, context_);
    }
    template <class T>
    void cellOpt(const char* variable, T& target, LPXLOPER value, const ArgumentDefault<T>& fallback)
    {
        context_.setNameAndVariable("AssignCellOpt", variable);
        AssignCellOpt(*value, target, fallback.value, fallback.description, context_);
    }
    template <class T>
    void range(const char* variable, T& target, LPXLOPER value)
    {
        context_.setNameAndVariable("AssignRange", variable);
        AssignRange(*value, target, context_);
    }
    template <class T>
    void rangeOpt(const char* variable, T& target, LPXLOPER value)
    {
        context_.setNameAndVariable("AssignRangeOpt", variable);
        AssignRangeOpt(*value, target, context_);
    }
    // Time and Base make one period, converted under the name of Time.
    void timePeriod(const char* variable, TimePeriod& target, LPXLOPER time, LPXLOPER base)
    {
        context_.setNameAndVariable("AssignTP", variable);
        AssignTP(*time, target, *base, false, context_);
    }
    void annualSequence(const char* variable, AnnSeq& target, LPXLOPER value)
    {
        context_.setNameAndVariable("Assignannseq", variable);
        Assignannseq(*value, target, context_);
    }
    void annualSequenceOpt(const char* variable, AnnSeq& target, LPXLOPER value)
    {
        context_.setNameAndVariable("AssignannseqOpt", variable);
        AssignannseqOpt(*value, target, context_);
    }

private:
    ErrorContext& context_;
};
