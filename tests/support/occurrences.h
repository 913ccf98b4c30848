// How often a text holds a part, counting overlapping finds: how many times a trace shows a line.
#pragma once

#include <cstddef>
#include <string>

inline int occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}
