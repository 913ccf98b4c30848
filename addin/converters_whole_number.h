// Where a whole number is expected, a number is truncated toward zero; one that does not fit
// 32 bits after that (or is not a number at all) is refused rather than left undefined.
#pragma once

inline bool truncatesIntoInt(const double& x)
{
    constexpr double belowInt = -2147483649.0;
    constexpr double aboveInt = 2147483648.0;
    return x > belowInt && x < aboveInt;
}
