// Converters of single worksheet values into argument variables. Each looks at the Excel value's
// type, fills its target or throws an input error built from the caller's context, and writes a
// warning to the trace whenever it has to assume something.
#pragma once

#include <string>

#include "foundation/error_context.h"
#include "platform/xlcall.h"

class Date;
class MiniString;
class TimePeriod;

// The default an omitted optional argument takes, and the words the trace gives for it. The
// words are a string made once, at load: every call hands them to the converter by reference.
template <class T>
struct ArgumentDefault {
    T value;
    std::string description;
};

inline const ArgumentDefault<int> DayCountDefault{5, "Decimal Year (ACTM/12): ActualMonths / 12"};
inline const ArgumentDefault<int> BusDaySwitchDefault{0, "No Business Days: no days excluded"};
inline const ArgumentDefault<int> FcstSwitchOptDefault{0, "Instantaneous value at a a point in time"};
inline const ArgumentDefault<int> ReviewMonthsOptDefault{12, "Reviews every 12 months"};
inline const ArgumentDefault<double> FVOptDefault{0.0, "Zero future value ie ignore"};
inline const ArgumentDefault<double> PmtsPerYearOptDefault{
    -1.0, "The usual case for financial functions in general.  Payment at the end of the year."};

// A mandatory single value: a reference must name one cell; an array is refused.
void AssignCell(const XLOPER& value, double& target, const ErrorContext& context);
void AssignCell(const XLOPER& value, int& target, const ErrorContext& context);
// The second integer type: the same 32-bit rules as int.
void AssignCell(const XLOPER& value, long& target, const ErrorContext& context);
void AssignCell(const XLOPER& value, Date& target, const ErrorContext& context);
void AssignCell(const XLOPER& value, bool& target, const ErrorContext& context);
void AssignCell(const XLOPER& value, std::string& target, const ErrorContext& context);
void AssignCell(const XLOPER& value, MiniString& target, const ErrorContext& context);

// An optional single value: a missing argument takes the default; a blank given directly is refused.
void AssignCellOpt(const XLOPER& value, double& target, const double& fallback, const std::string& description,
                   const ErrorContext& context);
void AssignCellOpt(const XLOPER& value, int& target, const int& fallback, const std::string& description,
                   const ErrorContext& context);
void AssignCellOpt(const XLOPER& value, bool& target, const bool& fallback, const std::string& description,
                   const ErrorContext& context);
void AssignCellOpt(const XLOPER& value, std::string& target, const std::string& fallback,
                   const std::string& description, const ErrorContext& context);

// The period of Time and Base. With `years` set, a Base below 1900 counts years, not months.
void AssignTP(const XLOPER& time, TimePeriod& period, const XLOPER& base, const bool& years,
              const ErrorContext& context);

// The inner converters, for one value or one cell of a reference.
void CellToDouble(const XLOPER& value, double& target, const ErrorContext& context);
void CellToInteger(const XLOPER& value, int& target, const ErrorContext& context);
void CellToInt(const XLOPER& value, long& target, const ErrorContext& context);
void CellToDate(const XLOPER& value, Date& target, const ErrorContext& context);
void CellToBool(const XLOPER& value, bool& target, const ErrorContext& context);
void CellToString(const XLOPER& value, std::string& target, const ErrorContext& context);
void CellToCountedString(const XLOPER& value, MiniString& target, const ErrorContext& context);
void CellToDoubleOpt(const XLOPER& value, double& target, const double& fallback, const std::string& description,
                     const ErrorContext& context);
void CellToIntOpt(const XLOPER& value, int& target, const int& fallback, const std::string& description,
                  const ErrorContext& context);
void CellToBoolOpt(const XLOPER& value, bool& target, const bool& fallback, const std::string& description,
                   const ErrorContext& context);
void CellToStringOpt(const XLOPER& value, std::string& target, const std::string& fallback,
                     const std::string& description, const ErrorContext& context);
