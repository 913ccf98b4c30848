// The window the help viewer opens the help file in, as the help project defines it ([WINDOWS]):
// the contents, index and search tabs beside the page, and the usual buttons. The flags are those
// of HTML Help's window type (HH_WINTYPE), as its public header names them.
#pragma once

#include <cstdint>

namespace help_window {

inline constexpr const char* name = "main";

// HHWIN_PROP_TRI_PANE: a navigation pane beside the page, whose tabs are the contents and the
// index the window names; HHWIN_PROP_TAB_SEARCH adds the search; HHWIN_PROP_AUTO_SYNC keeps the
// contents on the page shown.
inline constexpr std::uint32_t threePanes = 0x20;
inline constexpr std::uint32_t searchTab = 0x400;
inline constexpr std::uint32_t followsThePage = 0x100;
inline constexpr std::uint32_t properties = threePanes | searchTab | followsThePage;

// HHWIN_BUTTON_EXPAND (hide or show the tabs), _BACK, _FORWARD, _HOME, _OPTIONS and _PRINT.
inline constexpr std::uint32_t buttons = 0x2 | 0x4 | 0x8 | 0x40 | 0x1000 | 0x2000;

inline constexpr int navigationWidth = 240;
inline constexpr int left = 40;
inline constexpr int top = 40;
inline constexpr int right = 1040;
inline constexpr int bottom = 760;

// HHWIN_PARAM_PROPERTIES, _RECT, _NAV_WIDTH and _TB_FLAGS: the fields the window gives.
inline constexpr std::uint32_t validFields = 0x2 | 0x10 | 0x20 | 0x100;

}  // namespace help_window
