// Converting the arguments of a worksheet call: each argument goes into its variable after the
// function's context has been pointed at the converter and the argument, so every failure
// names both.
#pragma once

#include <string>

#include "addin/converters.h"
#include "addin/converters_annual_sequence.h"
#include "addin/converters_range.h"
#include "foundation/error_context.h"
#include "platform/xlcall.h"

class WorksheetArguments {
public:
    explicit WorksheetArguments(ErrorContext& context) : context_(context) {}

    template <class T>
    void cell(const std::string& variable, T& target, LPXLOPER value)
    {
        context_.setNameAndVariable(assignCellName, variable);
        AssignCell(*value, target, context_);
    }
    template <class T>
    void cellOpt(const std::string& variable, T& target, LPXLOPER value, const ArgumentDefault<T>& fallback)
    {
        context_.setNameAndVariable(assignCellOptName, variable);
        AssignCellOpt(*value, target, fallback.value, fallback.description, context_);
    }
    template <class T>
    void range(const std::string& variable, T& target, LPXLOPER value)
    {
        context_.setNameAndVariable(assignRangeName, variable);
        AssignRange(*value, target, context_);
    }
    template <class T>
    void rangeOpt(const std::string& variable, T& target, LPXLOPER value)
    {
        context_.setNameAndVariable(assignRangeOptName, variable);
        AssignRangeOpt(*value, target, context_);
    }
    // Time and Base make one period, converted under the name of Time.
    void timePeriod(const std::string& variable, TimePeriod& target, LPXLOPER time, LPXLOPER base)
    {
        context_.setNameAndVariable(assignTPName, variable);
        AssignTP(*time, target, *base, false, context_);
    }
    void annualSequence(const std::string& variable, AnnSeq& target, LPXLOPER value)
    {
        context_.setNameAndVariable(assignannseqName, variable);
        Assignannseq(*value, target, context_);
    }
    void annualSequenceOpt(const std::string& variable, AnnSeq& target, LPXLOPER value)
    {
        context_.setNameAndVariable(assignannseqOptName, variable);
        AssignannseqOpt(*value, target, context_);
    }

private:
    // The converters' names, made once: the context takes a copy of one at every argument.
    static inline const std::string assignCellName{"AssignCell"};
    static inline const std::string assignCellOptName{"AssignCellOpt"};
    static inline const std::string assignRangeName{"AssignRange"};
    static inline const std::string assignRangeOptName{"AssignRangeOpt"};
    static inline const std::string assignTPName{"AssignTP"};
    static inline const std::string assignannseqName{"Assignannseq"};
    static inline const std::string assignannseqOptName{"AssignannseqOpt"};

    ErrorContext& context_;
};
