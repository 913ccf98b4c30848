/*
 * Calls a procedure at a bare address by casting it to a function pointer with exactly as many
 * LPXLOPER parameters as there are arguments, picked by a fold over every count from 0 to
 * maximumArguments.
 */
#include "host/procedure_call.h"

#include <utility>

namespace {

template <std::size_t... Index>
LPXLOPER callWith(void* address, const std::vector<LPXLOPER>& arguments, std::index_sequence<Index...>)
{
    using Procedure = LPXLOPER(CORVALLE_STDCALL*)(decltype((void)Index, LPXLOPER{})...);
    return reinterpret_cast<Procedure>(address)(arguments[Index]...);
}

template <std::size_t... Count>
LPXLOPER callByCount(void* address, const std::vector<LPXLOPER>& arguments, std::index_sequence<Count...>)
{
    LPXLOPER result = nullptr;
    ((arguments.size() == Count ? (result = callWith(address, arguments, std::make_index_sequence<Count>{}), true)
                                : false) ||
     ...);
    return result;
}

}  // namespace

LPXLOPER callWorksheetFunction(void* address, const std::vector<LPXLOPER>& arguments)
{
    return callByCount(address, arguments, std::make_index_sequence<maximumArguments + 1>{});
}

short callCommand(void* address) { return reinterpret_cast<short(CORVALLE_STDCALL*)()>(address)(); }
