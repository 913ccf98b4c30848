// The product's fixed texts and the far-future date, shared by every module. Each text that has
// a value starts with a blank, because the dialogs that show them append them directly to a
// label.
#pragma once

#include "foundation/calendar/date.h"

inline constexpr const char buildStamp[] = "Corvalle 1.08 Tessel, Debian build";
inline constexpr const char versionText[] = " 1.08";
inline constexpr const char editionText[] = " Tessel";
inline constexpr const char productNameText[] = " Corvalle";
inline constexpr const char menuNameText[] = " &Corvalle";

// The step or growth date after the last one given. Built from the year 3000, which the date's
// year rule holds as 2999.
inline const Date dateLimit{3000, 1, 1};
