/*
 * Checks the catalogue of error classes: each class's code text, how its full text joins that code
 * text to the context's description, that an error keeps the context it was built from, and which
 * handler in the worksheet functions' catch sequence takes each class. Compile-time checks then
 * require that no listed class derives from another and that the family's root does not derive
 * from std::exception, so the order of the handlers cannot decide which one catches.
 */
#include "foundation/errors.h"

#include <stdexcept>
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "tests/support/expected_failure.h"

namespace {

// Raises the class from the context and reads the full text from its own handler.
#define ERROR_CASE(className, text)                                                        \
    {                                                                                      \
        #className,                                                                        \
            [](const ErrorContext& context) {                                              \
                return failureText<className>([&] { throw className(context); });          \
            },                                                                             \
            text                                                                           \
    }

// One row per error class. It holds the class name for failure messages, a function that throws
// the class from a given context and returns the text its handler reads, and the code text
// expected from an empty context.
struct CatalogueCase {
    const char* className;
    // A plain function pointer is enough because the catalogue's lambdas capture nothing.
    std::string (*raiseAndRead)(const ErrorContext&);
    const char* codeText;
};

// Each code text ends in a blank, so the context's description can follow it directly.
const CatalogueCase catalogue[] = {
    ERROR_CASE(errlibdateoutofrange, "Error LIB01: Date out of acceptable range (years 1900 - 3000) "),
    ERROR_CASE(errlibnonsensicaldate, "Error LIB02: Nonsensical date generated internally (eg day/month of value zero) "),
    ERROR_CASE(errlibstring, "Error LIB03: Internal string error "),
    ERROR_CASE(errlibnoconverge, "Error LIB04: Routine didn't converge "),
    ERROR_CASE(errlibnotbracketed, "Error LIB05: Root not bracketed "),
    ERROR_CASE(errlibunexpected, "Error LIB06: Control flowed to an unexpected part of the routine "),
    ERROR_CASE(errlibbadexponentiation, "Error LIB07: Illegal Exponentiation "),
    ERROR_CASE(errlibinfiniteresult, "Error LIB08: Infinite result.  Probably caused by a divide by zero.  There is no sensible result the function can return. "),
    ERROR_CASE(errlibannseq, "Error LIB10: Erroneous Annual Sequence "),
    ERROR_CASE(errlibmax, "Error LIB16: Value greater than maximum allowed value "),
    ERROR_CASE(errlibmin, "Error LIB17: Value less than minimum allowed value "),
    ERROR_CASE(errlibbadbase, "Error LIB18: Bad Base - the base ofa timeperiod must be in exact months(<1900), a decimal year(>1900) or a datenumber (>3000).  It cannot for example be a fraction less than 1. "),
    ERROR_CASE(errlibbadnum, "Error LIB19: Bad number - Number out of range "),
    ERROR_CASE(errlibbadlistprogression, "Error LIB20: Bad List Progression "),
    ERROR_CASE(errliblookupfailed, "Error LIB21: Lookup failed "),
    ERROR_CASE(errlibillegalswitch, "Error LIB22: Illegal Switch "),
    ERROR_CASE(errlibmaxrevs, "Error LIB33: Exceeded Maximum Reviews or SubPeriods per period "),
    ERROR_CASE(errlibnotone, "Error LIB34: Need at least 1 value ina range to compute this calculation "),
    ERROR_CASE(errlibnovalidanswer, "Error LIB35: No valid answer possible "),
    ERROR_CASE(errlibillegaldaycount, "Error LIB36: Illegal Daycount Specification "),
    ERROR_CASE(errliboveriterated, "Error LIB37: Over-Iterated.  The function iterated to its maximum and stuill has not found the answer. "),
    ERROR_CASE(errlibconstructorerror, "Error LIB39: Constructor Error "),
    ERROR_CASE(errlibmindate, "Error LIB40: Date less than minimum allowed value "),
    ERROR_CASE(errlibbaddistribution, "Error LIB41: Bad Distribution Specifiers "),
    ERROR_CASE(errlibnonsenseinputs, "Error LIB42: Nonsensical inputs "),
    ERROR_CASE(errlibnopayback, "Error LIB43: No payback date exists (cumulative cashflow never goes +ve) "),
    ERROR_CASE(errinput, "Error INP01: Error value in Input "),
    ERROR_CASE(outofrange, "Error INP02: Out Of Range "),
    ERROR_CASE(toolkiterror, "Error INP04: Error arising from Excel Development Kit "),
    ERROR_CASE(inputerror, "Error INP05: General Input Error "),
    ERROR_CASE(notnumeric, "Error INP08: Expected a number, didn't get one "),
    ERROR_CASE(notaref, "Error INP09: Expected a cell or range reference, didn't get one "),
    ERROR_CASE(missingarg, "Error INP10: An argument that is mandatory was missing "),
    ERROR_CASE(notbool, "Error INP11: Expected a boolean value, didn't get one "),
    ERROR_CASE(inputerrorrange, "Error INP13: General input error in a range "),
    ERROR_CASE(errinputrange, "Error INP14: An error value existed in a range. "),
    ERROR_CASE(illegalannualsequence, "Error INP15: Illegal Annual Sequence "),
    ERROR_CASE(uncalc, "Error INP18: UnCalced Cell "),
};
#undef ERROR_CASE

TEST(ErrorCatalogue, EachClassCarriesItsCodeText)
{
    for (const auto& c : catalogue) {
        // An empty context adds nothing to the code text; a context holding only a routine name
        // adds 'IRRA: ', trailing blank included.
        EXPECT_EQ(c.raiseAndRead(ErrorContext()), c.codeText) << c.className;
        EXPECT_EQ(c.raiseAndRead(ErrorContext("IRRA", "")), std::string(c.codeText) + "IRRA: ") << c.className;
    }
}

TEST(ErrorCatalogue, FullTextIsTheCodeTextFollowedByTheDescription)
{
    struct Case {
        const char* label;
        std::string fullText;
        const char* expected;
    };
    ErrorContext maxMin("MaxMin", "DayCount");
    ErrorContext depreciate("Depreciate", "Base");
    ErrorContext range("", "Unspecified");
    range.setClass("Range");
    range.setMessage("Position 5 beyond length 3.");
    ErrorContext date;
    date.setClass("Date");
    date.setMessage(" (Value was 500)");
    // Each full text is the code text followed by the description exactly as the context tests
    // produce it. The doubled full stop after the range message and the doubled blank before
    // '(Value was 500)' must therefore survive.
    const Case cases[] = {
        {"empty context", uncalc(ErrorContext()).fullText(), "Error INP18: UnCalced Cell "},
        {"routine only", errlibnotbracketed(ErrorContext("IRRA", "")).fullText(), "Error LIB05: Root not bracketed IRRA: "},
        {"bounds check of a worksheet function", errlibmax(maxMin).fullText(),
         "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. "},
        {"bounds check of a routine", errlibmin(depreciate).fullText(),
         "Error LIB17: Value less than minimum allowed value Depreciate: Variable Base. "},
        {"value object with a message", outofrange(range).fullText(),
         "Error INP02: Out Of Range Variable Unspecified. Message: Position 5 beyond length 3.. Class 'Range'. "},
        {"date message with a leading blank", errlibmindate(date).fullText(),
         "Error LIB40: Date less than minimum allowed value Message:  (Value was 500). Class 'Date'. "},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fullText, c.expected) << c.label;
}

TEST(ErrorCatalogue, AnErrorKeepsTheContextItWasRaisedFrom)
{
    ErrorContext context("IRRA", "Guess");
    // The error is built before the context changes, so its text must still show the variable
    // Guess and no message. The copy must carry the same text.
    const errlibnoconverge error(context);
    context.setMessage("changed after the throw");
    context.setVariable("");
    const errlibnoconverge copy(error);
    EXPECT_EQ(error.fullText(), "Error LIB04: Routine didn't converge IRRA: Variable Guess. ");
    EXPECT_EQ(copy.fullText(), error.fullText());
}

// The worksheet functions' handlers, in their order; returns which one caught.
std::string ladder(void (*raise)())
{
    // Handlers are tried from top to bottom. The family handler takes any class not named above
    // it, the catch-all takes anything else, and "none" means raise returned normally.
    try {
        raise();
    } catch (const uncalc&) {
        return "uncalc";
    } catch (const outofrange&) {
        return "outofrange";
    } catch (const illegalvalue&) {
        return "illegalvalue";
    } catch (const toolkiterror&) {
        return "toolkiterror";
    } catch (const inputerror&) {
        return "inputerror";
    } catch (const outputerror&) {
        return "outputerror";
    } catch (const functionerror&) {
        return "functionerror";
    } catch (const notnumeric&) {
        return "notnumeric";
    } catch (const notaref&) {
        return "notaref";
    } catch (const missingarg&) {
        return "missingarg";
    } catch (const notbool&) {
        return "notbool";
    } catch (const errinput&) {
        return "errinput";
    } catch (const cls_exception&) {
        // The library errors and the range input error have no handler of their own here, so they
        // end in this family handler.
        return "cls_exception";
    } catch (...) {
        // A standard exception lies outside the family, so only the catch-all can take it.
        return "any other";
    }
    return "none";
}

TEST(ErrorCatalogue, EachErrorReachesTheHandlerOfItsOwnClassOrTheFamilyHandler)
{
    struct Case {
        const char* label;
        void (*raise)();
        const char* handler;
    };
    // Each case throws from an empty context, since only the class decides which handler catches.
    const Case cases[] = {
        {"uncalc", [] { throw uncalc(ErrorContext()); }, "uncalc"},
        {"outofrange", [] { throw outofrange(ErrorContext()); }, "outofrange"},
        {"errinput", [] { throw errinput(ErrorContext()); }, "errinput"},
        {"missingarg", [] { throw missingarg(ErrorContext()); }, "missingarg"},
        {"a library error", [] { throw errlibinfiniteresult(ErrorContext()); }, "cls_exception"},
        {"a range input error", [] { throw inputerrorrange(ErrorContext()); }, "cls_exception"},
        {"a standard exception", [] { throw std::runtime_error("x"); }, "any other"},
    };
    for (const auto& c : cases) EXPECT_EQ(ladder(c.raise), c.handler) << c.label;
}

// No class of the family is a kind of another, so the handlers' order never decides.
template <class Error, class... Others>
constexpr int kindsOf()
{
    // Counts how many of Others are Error or a base of it. std::is_base_of is true for a class and
    // itself, so a list holding Error once gives 1 only when no other member is a base of Error.
    return (0 + ... + int(std::is_base_of_v<Others, Error>));
}

template <class... Errors>
constexpr bool eachIsOnlyItself()
{
    // Each class must derive from cls_exception and be counted exactly once over the whole list,
    // by its own entry. A class derived from another listed class would count 2 and fail.
    return (... && (std::is_base_of_v<cls_exception, Errors> && kindsOf<Errors, Errors...>() == 1));
}

// Turns each catalogue entry into its type name followed by a comma, so that the three handler
// classes outside the catalogue can be appended.
#define AS_TYPE(className, text) className,
static_assert(eachIsOnlyItself<CORVALLE_ERROR_CATALOGUE(AS_TYPE) illegalvalue, outputerror, functionerror>());
// The family is outside the std::exception hierarchy, so a handler for std::exception never takes
// one of its errors.
static_assert(!std::is_base_of_v<std::exception, cls_exception>);
#undef AS_TYPE

}  // namespace
