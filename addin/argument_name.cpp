#include "addin/argument_name.h"

#include <set>

ArgumentName ArgumentName::intern(std::string_view text)
{
    // A node-based set: its strings never move, so their addresses serve as the names' identity.
    static std::set<std::string, std::less<>> names;
    auto found = names.find(text);
    if (found == names.end()) found = names.emplace(text).first;
    return ArgumentName(&*found);
}
