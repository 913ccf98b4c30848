/*
 * Splits a day-count code into its main and stub conventions and names them from a table of seven
 * texts; any convention outside 0 to 6 is named as the default.
 */
#include "foundation/day_count_codes.h"

#include <array>

namespace {

constexpr int firstCompositeCode = 10;

constexpr std::array<const char*, 7> conventionTexts{
    "30/360",
    "Actual/Actual (365 or 366)",
    "Actual Days/360",
    "Actual Days/365",
    "30/360 (European)",
    "Actual Days/Actual Days In Month ('Decimal Year')",
    "Actual/Actual (Within Period)",
};
constexpr const char* defaultConventionText = "Default: Actual Days/Actual Days In Month ('Decimal Year')";

std::string conventionText(int convention)
{
    if (convention < 0 || convention >= static_cast<int>(conventionTexts.size())) return defaultConventionText;
    return conventionTexts[convention];
}

}  // namespace

void splitTensUnits(const int& code, int& main, int& stub)
{
    if (code < firstCompositeCode) {
        main = code;
        stub = code;
        return;
    }
    // For 13, main is 1 and stub is 3. For 17 the stub 7 lies outside the table, so it is
    // described with the default text.
    main = code / 10;
    stub = code % 10;
}

std::string describeDayCount(const int& code)
{
    int main = 0;
    int stub = 0;
    splitTensUnits(code, main, stub);
    if (code < firstCompositeCode) return conventionText(main);
    return "Main Period:" + conventionText(main) + ". Stub Periods:" + conventionText(stub) + ".";
}
