// A window's text, whatever its length.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

inline std::string textOf(HWND window)
{
    // Room for the reported length plus the null GetWindowTextA writes after the text.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    // Keeps only the characters actually copied.
    text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}
