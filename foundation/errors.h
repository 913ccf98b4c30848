// The add-in's one family of errors. Each error class fixes a code text and carries a copy of
// the context it was raised from; a worksheet function reads it only through fullText().
#pragma once

#include <string>

#include "foundation/error_context.h"

// The base of the error family: a code text and a context, both set once by raiseFrom in a derived
// constructor and read back only through fullText().
class cls_exception {
public:
    // Copying stays allowed because throwing an error by value, as errlibbadbase(context_), may
    // copy it. Assignment is removed, so an error's code and context change only through
    // raiseFrom.
    cls_exception(const cls_exception&) = default;
    cls_exception& operator=(const cls_exception&) = delete;
    // Virtual, so an error destroyed through a cls_exception pointer also runs the derived
    // destructor.
    virtual ~cls_exception() = default;

    // The code text, then the context's description when it has one.
    std::string fullText() const;

protected:
    // Only a derived class can build the base. Built this way, its code and context stay empty
    // until raiseFrom fills them, and fullText() of such an error is the empty text.
    cls_exception() = default;
    // Copies the context rather than referring to it. The error therefore keeps the routine,
    // variable and message as they stood when it was raised, even after the caller's context
    // changes or goes away.
    void raiseFrom(const char* codeText, const ErrorContext& context)
    {
        code_ = codeText;
        context_ = context;
    }

private:
    // Set from the catalogue's text. Each catalogue text ends in a blank, so the description of
    // the context can follow it directly.
    std::string code_;
    // A full copy of the raising routine's context, owned by the error.
    ErrorContext context_;
};

// The catalogue: class, code text. The texts are the system's own, typos included.
#define CORVALLE_ERROR_CATALOGUE(X)                                                                            \
    X(errlibdateoutofrange, "Error LIB01: Date out of acceptable range (years 1900 - 3000) ")                     \
    X(errlibnonsensicaldate, "Error LIB02: Nonsensical date generated internally (eg day/month of value zero) ")  \
    X(errlibstring, "Error LIB03: Internal string error ")                                                        \
    X(errlibnoconverge, "Error LIB04: Routine didn't converge ")                                                  \
    X(errlibnotbracketed, "Error LIB05: Root not bracketed ")                                                     \
    X(errlibunexpected, "Error LIB06: Control flowed to an unexpected part of the routine ")                     \
    X(errlibbadexponentiation, "Error LIB07: Illegal Exponentiation ")                                            \
    X(errlibinfiniteresult,                                                                                       \
      "Error LIB08: Infinite result.  Probably caused by a divide by zero.  There is no sensible result the "     \
      "function can return. ")                                                                                    \
    X(errlibannseq, "Error LIB10: Erroneous Annual Sequence ")                                                    \
    X(errlibmax, "Error LIB16: Value greater than maximum allowed value ")                                        \
    X(errlibmin, "Error LIB17: Value less than minimum allowed value ")                                           \
    X(errlibbadbase,                                                                                              \
      "Error LIB18: Bad Base - the base ofa timeperiod must be in exact months(<1900), a decimal year(>1900) or " \
      "a datenumber (>3000).  It cannot for example be a fraction less than 1. ")                                 \
    X(errlibbadnum, "Error LIB19: Bad number - Number out of range ")                                             \
    X(errlibbadlistprogression, "Error LIB20: Bad List Progression ")                                             \
    X(errliblookupfailed, "Error LIB21: Lookup failed ")                                                          \
    X(errlibillegalswitch, "Error LIB22: Illegal Switch ")                                                        \
    X(errlibmaxrevs, "Error LIB33: Exceeded Maximum Reviews or SubPeriods per period ")                           \
    X(errlibnotone, "Error LIB34: Need at least 1 value ina range to compute this calculation ")                  \
    X(errlibnovalidanswer, "Error LIB35: No valid answer possible ")                                              \
    X(errlibillegaldaycount, "Error LIB36: Illegal Daycount Specification ")                                      \
    X(errliboveriterated,                                                                                         \
      "Error LIB37: Over-Iterated.  The function iterated to its maximum and stuill has not found the answer. ")  \
    X(errlibconstructorerror, "Error LIB39: Constructor Error ")                                                  \
    X(errlibmindate, "Error LIB40: Date less than minimum allowed value ")                                        \
    X(errlibbaddistribution, "Error LIB41: Bad Distribution Specifiers ")                                         \
    X(errlibnonsenseinputs, "Error LIB42: Nonsensical inputs ")                                                   \
    X(errlibnopayback, "Error LIB43: No payback date exists (cumulative cashflow never goes +ve) ")               \
    X(errinput, "Error INP01: Error value in Input ")                                                             \
    X(outofrange, "Error INP02: Out Of Range ")                                                                   \
    X(toolkiterror, "Error INP04: Error arising from Excel Development Kit ")                                     \
    X(inputerror, "Error INP05: General Input Error ")                                                            \
    X(notnumeric, "Error INP08: Expected a number, didn't get one ")                                              \
    X(notaref, "Error INP09: Expected a cell or range reference, didn't get one ")                                \
    X(missingarg, "Error INP10: An argument that is mandatory was missing ")                                      \
    X(notbool, "Error INP11: Expected a boolean value, didn't get one ")                                          \
    X(inputerrorrange, "Error INP13: General input error in a range ")                                            \
    X(errinputrange, "Error INP14: An error value existed in a range. ")                                          \
    X(illegalannualsequence, "Error INP15: Illegal Annual Sequence ")                                             \
    X(uncalc, "Error INP18: UnCalced Cell ")

// Declares one error class for a catalogue entry: the code text as a class constant, and a
// constructor that takes the context and passes both to raiseFrom. The constructor is explicit, so
// a context never turns into an error by itself.
#define CORVALLE_DECLARE_ERROR(className, text)                                            \
    class className : public cls_exception {                                               \
    public:                                                                                \
        static constexpr const char* codeText = text;                                      \
        explicit className(const ErrorContext& context) { raiseFrom(codeText, context); } \
        className(const className&) = default;                                             \
    };
// Expands the catalogue into one class per entry. For example, errlibbadbase raised from a context
// that holds only the class TimePeriod reads as its code text followed by "Class 'TimePeriod'. ".
CORVALLE_ERROR_CATALOGUE(CORVALLE_DECLARE_ERROR)
#undef CORVALLE_DECLARE_ERROR

// Named by the worksheet functions' handlers but never raised.
class illegalvalue : public cls_exception {};
// Like illegalvalue, this class has no constructor that calls raiseFrom, so its code and context
// stay empty and fullText() gives the empty text.
class outputerror : public cls_exception {};
// The same holds here: only the type of the error carries meaning.
class functionerror : public cls_exception {};
