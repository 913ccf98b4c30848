// Converting the arguments of a worksheet call: each argument goes into its variable under a
// context named after the converter and the argument, so every failure names both; a failure
// leaves the function's context named so too.
#pragma once

#include <string>
#include <vector>

#include "addin/argument_contexts.h"
#include "addin/converters.h"
#include "addin/converters_annual_sequence.h"
#include "addin/converters_range.h"
#include "foundation/error_context.h"
#include "platform/xlcall.h"

class WorksheetArguments {
public:
    WorksheetArguments(ErrorContext& context, ArgumentContexts& argumentContexts)
        : context_(context), argumentContexts_(argumentContexts)
    {
    }
    // Converts nothing: writes down, in order, the name of each argument a conversion would take.
    WorksheetArguments(ErrorContext& context, ArgumentContexts& argumentContexts, std::vector<std::string>& names)
        : context_(context), argumentContexts_(argumentContexts), names_(&names)
    {
    }

    template <class T>
    void cell(ArgumentName variable, T& target, LPXLOPER value)
    {
        convert(assignCellName, variable, [&](ErrorContext& context) { AssignCell(*value, target, context); });
    }
    template <class T>
    void cellOpt(ArgumentName variable, T& target, LPXLOPER value, const ArgumentDefault<T>& fallback)
    {
        convert(assignCellOptName, variable, [&](ErrorContext& context) {
            AssignCellOpt(*value, target, fallback.value, fallback.description, context);
        });
    }
    template <class T>
    void range(ArgumentName variable, T& target, LPXLOPER value)
    {
        convert(assignRangeName, variable, [&](ErrorContext& context) { AssignRange(*value, target, context); });
    }
    template <class T>
    void rangeOpt(ArgumentName variable, T& target, LPXLOPER value)
    {
        convert(assignRangeOptName, variable, [&](ErrorContext& context) { AssignRangeOpt(*value, target, context); });
    }
    // Time and Base make one period, converted under the name of Time.
    void timePeriod(ArgumentName variable, TimePeriod& target, LPXLOPER time, LPXLOPER base)
    {
        convert(assignTPName, variable, [&](ErrorContext& context) { AssignTP(*time, target, *base, false, context); });
        if (names_ != nullptr) names_->push_back(baseName);
    }
    void annualSequence(ArgumentName variable, AnnSeq& target, LPXLOPER value)
    {
        convert(assignannseqName, variable, [&](ErrorContext& context) { Assignannseq(*value, target, context); });
    }
    void annualSequenceOpt(ArgumentName variable, AnnSeq& target, LPXLOPER value)
    {
        convert(assignannseqOptName, variable,
                [&](ErrorContext& context) { AssignannseqOpt(*value, target, context); });
    }

private:
    template <class Converter>
    void convert(ArgumentName converter, ArgumentName variable, Converter&& converterCall)
    {
        if (names_ != nullptr) {
            names_->push_back(variable.text());
            return;
        }
        ErrorContext& context = argumentContexts_.at(position_++, converter, variable, context_);
        try {
            converterCall(context);
        } catch (...) {
            // The function's context is left where the failing step stood, with any message
            // the converter wrote, and the kept contexts are made again from it next time.
            context_ = context;
            argumentContexts_.forget();
            throw;
        }
    }

    // The converters' names.
    static inline const ArgumentName assignCellName = ArgumentName::intern("AssignCell");
    static inline const ArgumentName assignCellOptName = ArgumentName::intern("AssignCellOpt");
    static inline const ArgumentName assignRangeName = ArgumentName::intern("AssignRange");
    static inline const ArgumentName assignRangeOptName = ArgumentName::intern("AssignRangeOpt");
    static inline const ArgumentName assignTPName = ArgumentName::intern("AssignTP");
    static inline const ArgumentName assignannseqName = ArgumentName::intern("Assignannseq");
    static inline const ArgumentName assignannseqOptName = ArgumentName::intern("AssignannseqOpt");
    // The argument that the period's conversion takes after Time.
    static constexpr const char* baseName = "Base";

    ErrorContext& context_;
    ArgumentContexts& argumentContexts_;
    std::size_t position_ = 0;
    std::vector<std::string>* names_ = nullptr;
};
