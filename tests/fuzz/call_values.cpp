/*
 * Draws the argument values of one fuzzed call from a seeded generator and keeps everything those
 * values point into alive until forget runs: counted texts, array cells, reference lists and the
 * sheets handed to the host. begin must come first, because it clears the previous call, reseeds,
 * and fixes the anchor date, period start and range length that the plausible draws share. Each
 * reference becomes cells on a fresh sheet, and the first single-sheet one is also made the host's
 * current sheet; referencedCells reads those cells back. Every number passing through number or
 * reference sets the non-finite flag when it is a NaN or an infinity.
 */
#include "tests/fuzz/call_values.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace fuzz {
namespace {

constexpr int mostCells = 1001;  // one more than any range variable holds
constexpr int longestText = 255;

// Day serials of 1 January 1990 and 31 December 2040: the dates a model mostly spans.
constexpr double firstModelDay = 32874;
constexpr double lastModelDay = 51501;
constexpr double daysInTenYears = 3652;
constexpr double monthsInTenYears = 120;
// A month.day value: the month, then the day as hundredths (3.25 is 25 March).
constexpr double dayAsMonthFraction = 100;
// February is kept at 28 days, so a drawn month.day is never 2.29.
constexpr int daysInMonths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The default fill leaves the value zeroed apart from its type. A capturing lambda deduces its own
// Fill type instead of converting to the function pointer.
template <class Fill = void (*)(XLOPER&)>
XLOPER ofType(XlWord type, Fill fill = [](XLOPER&) {})
{
    XLOPER value{};
    value.xltype = type;
    fill(value);
    return value;
}

XLOPER missing() { return ofType(xltypeMissing); }

}  // namespace

// The order of the draws below is fixed, so the same seed yields the same anchor, range length and
// every later pick.
void CallValues::begin(unsigned seed)
{
    forget();
    random_.seed(seed);
    heldNonFinite_ = false;
    // A whole day serial between the two bounds. The period start begins there, so a base drawn
    // before any period start still has a start to follow.
    anchor_ = std::round(uniform(firstModelDay, lastModelDay));
    periodStart_ = anchor_;
    // Out of 10 calls, 7 take 1 to 12 cells, 2 take 13 to 60 and 1 takes 61 to 400.
    rangeLength_ = pick(10) < 7 ? 1 + pick(12) : (pick(3) < 2 ? 13 + pick(48) : 61 + pick(340));
}

void CallValues::forget()
{
    // Sheets leave the host before sheets_ destroys them, and the current sheet is cleared, so the
    // host is not left pointing at current_.
    for (Sheet& sheet : sheets_) excel_.removeSheet(sheet);
    excel_.setCurrentSheet(nullptr);
    excel_.takeUncalculatedCells();
    sheets_.clear();
    lists_.clear();
    texts_.clear();
    arrays_.clear();
    current_ = nullptr;
}

XLOPER CallValues::any()
{
    // Out of 12: three numbers; one each of text, boolean (0, 1 or 2), error, missing and nil; two
    // references; one array; one odd type.
    switch (pick(12)) {
    case 0:
    case 1:
    case 2: return number(anyNumber());
    case 3: return text(anyText());
    case 4: return ofType(xltypeBool, [&](XLOPER& v) { v.val.xbool = static_cast<XlWord>(pick(3)); });
    case 5: return ofType(xltypeErr, [&](XLOPER& v) { v.val.err = anyErrorCode(); });
    case 6: return missing();
    case 7: return ofType(xltypeNil);
    case 8:
    case 9: {
        const auto [rows, columns] = blockShape();
        // Hostile references pass true, so one cell in ten of them may be left uncalculated.
        return reference(rows, columns, cellsOf(rows * columns, &CallValues::anyCell), oneIn(3), true);
    }
    case 10: {
        const auto [rows, columns] = blockShape();
        return arrayConstant(rows, columns, cellsOf(rows * columns, &CallValues::anyCell));
    }
    default: return oddType();
    }
}

XLOPER CallValues::modest()
{
    // Out of 20: one anything, two missing, three references to modest cells, and fourteen modest
    // numbers.
    switch (pick(20)) {
    case 0: return any();
    case 1:
    case 2: return missing();
    case 3:
    case 4:
    case 5: {
        const auto [rows, columns] = blockShape();
        return reference(rows, columns, cellsOf(rows * columns, &CallValues::modestCell), oneIn(3), true);
    }
    default: return number(modestNumber());
    }
}

XLOPER CallValues::number(double x)
{
    if (!std::isfinite(x)) heldNonFinite_ = true;
    return ofType(xltypeNum, [x](XLOPER& v) { v.val.num = x; });
}

XLOPER CallValues::text(const std::string& characters)
{
    // The count is one leading byte, which anyText's limit of 255 fits. texts_ is a list, so a
    // pointer into an earlier entry stays valid as more texts are added.
    texts_.push_back(std::string(1, static_cast<char>(characters.size())) + characters);
    char* counted = texts_.back().data();
    return ofType(xltypeStr, [counted](XLOPER& v) { v.val.str = counted; });
}

double CallValues::anyNumber()
{
    static const double specials[] = {0.0, -0.0, 1.0, -1.0, 0.5, 2.7, -2.7, 3.25, -6.3, 12.31, 12.32, 13,
                                      20, 25, 50, 51, 99, 100, 150, 1899.5, 1900, 2003.5, 3000, 3001, 37257,
                                      45000, 2958465, 1e9, 2147483648.0, -2147483649.0, 1e308, -1e308,
                                      1.0 / 0.0, -1.0 / 0.0, 0.0 / 0.0, 4.9e-324};
    // A third each: a listed special (infinities and a NaN among them), a whole number from -30 to
    // 80000, or a real number within ±100000.
    switch (pick(3)) {
    case 0: return specials[pick(static_cast<int>(std::size(specials)))];
    case 1: return std::uniform_int_distribution<int>(-30, 80000)(random_);
    default: return uniform(-1e5, 1e5);
    }
}

double CallValues::modestNumber()
{
    static const double typical[] = {0, 1, 2, 4, 5, 12, 13, 3.25, 0.05, 37257, 37438, 45000, 2003.5};
    return typical[pick(static_cast<int>(std::size(typical)))];
}

std::string CallValues::anyText()
{
    // From 0 to 255 characters, each byte any of the 256 values.
    std::string characters(static_cast<std::size_t>(pick(longestText + 1)), ' ');
    for (char& c : characters) c = static_cast<char>(pick(256));
    return characters;
}

XlWord CallValues::anyErrorCode()
{
    static const XlWord codes[] = {xlerrNull, xlerrDiv0, xlerrValue, xlerrRef, xlerrName, xlerrNum, xlerrNA, 99};
    return codes[pick(static_cast<int>(std::size(codes)))];
}

CellValue CallValues::anyCell()
{
    switch (pick(8)) {
    case 0: return CellValue::ofText(anyText());
    case 1: return CellValue::blankValue();
    case 2: return CellValue::ofError(anyErrorCode());
    case 3: return CellValue::ofBoolean(pick(2) == 1);
    default: return CellValue::ofNumber(anyNumber());
    }
}

XLOPER CallValues::oddType()
{
    static const XlWord types[] = {0, 32, xltypeInt, 0x1000 | xltypeNum, 0x4000 | xltypeStr, 0xFFFF};
    // Only the type code is set; the value stays zeroed.
    return ofType(types[pick(static_cast<int>(std::size(types)))]);
}

std::pair<int, int> CallValues::blockShape()
{
    // For example, count 7 with 3 columns gives (7 + 2) / 3 = 3 rows: 9 cells, of which the last 2
    // are left blank.
    const int count = oneIn(4) ? 1 + pick(mostCells) : 1 + pick(8);
    const int columns = 1 + pick(std::min(count, widestBlock_));
    return {(count + columns - 1) / columns, columns};
}

CallValues::Cells CallValues::cellsOf(int count, CellMaker cell)
{
    Cells cells;
    // Cells are drawn in order, so one seed always fills the same block the same way.
    for (int i = 0; i < count; ++i) cells.push_back((this->*cell)());
    return cells;
}

Sheet& CallValues::newSheet(int rows, int columns, const Cells& cells)
{
    // Each sheet is numbered by how many this call already holds, with an empty rows × columns
    // grid.
    sheets_.emplace_back("[Fuzz.csv]Sheet" + std::to_string(sheets_.size() + 1),
                         CsvRows(static_cast<std::size_t>(rows), std::vector<std::string>(columns)));
    Sheet& sheet = sheets_.back();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Row-major: with 3 columns, row 1 column 2 takes value 5.
            const std::size_t index = static_cast<std::size_t>(row * columns + column);
            // A block wider than its values leaves its last cells blank.
            if (index < cells.size()) sheet.cell(row, column)->value = cells[index];
        }
    excel_.addSheet(sheet);
    return sheet;
}

XLOPER CallValues::reference(int rows, int columns, const Cells& cells, bool singleSheet, bool mayBeUncalculated)
{
    for (const CellValue& cell : cells)
        if (cell.kind == CellValue::Kind::number && !std::isfinite(cell.number)) heldNonFinite_ = true;
    // Every area starts at the sheet's first cell.
    const XLREF area{0, static_cast<XlWord>(rows - 1), 0, static_cast<std::uint8_t>(columns - 1)};
    // An uncalculated cell is one cell in ten at most and only when allowed; one random cell is
    // marked pending.
    const bool uncalculated = mayBeUncalculated && oneIn(10);
    if (singleSheet && current_ == nullptr) {
        // A single-sheet reference reads the sheet being calculated: one per call.
        current_ = &newSheet(rows, columns, cells);
        if (uncalculated) current_->cell(pick(rows), pick(columns))->state = Cell::State::pending;
        excel_.setCurrentSheet(current_);
        return ofType(xltypeSRef, [&](XLOPER& v) {
            v.val.sref.count = 1;
            v.val.sref.ref = area;
        });
    }
    Sheet& sheet = newSheet(rows, columns, cells);
    if (uncalculated) sheet.cell(pick(rows), pick(columns))->state = Cell::State::pending;
    // The XLMREF is held by unique_ptr, so the pointer stored in the value stays put as more lists
    // are pushed.
    lists_.push_back(std::make_unique<XLMREF>(XLMREF{1, {area}}));
    XLMREF* list = lists_.back().get();
    return ofType(xltypeRef, [&](XLOPER& v) {
        v.val.mref.lpmref = list;
        v.val.mref.idSheet = sheet.id();
    });
}

ValueGrid CallValues::referencedCells(const XLOPER& reference)
{
    Sheet* sheet = current_;
    XLREF area = reference.val.sref.ref;
    if (reference.xltype == xltypeRef) {
        // Only the first area of the list is read, on the drawn sheet whose id matches. A
        // single-sheet reference keeps current_ and its own area.
        area = reference.val.mref.lpmref->reftbl[0];
        for (Sheet& drawn : sheets_)
            if (drawn.id() == reference.val.mref.idSheet) sheet = &drawn;
    }
    ValueGrid cells;
    for (int row = area.rwFirst; row <= area.rwLast; ++row) {
        cells.emplace_back();
        for (int column = area.colFirst; column <= area.colLast; ++column) {
            const Cell* cell = sheet->cell(row, column);
            // A cell the sheet does not hold reads as blank.
            cells.back().push_back(cell == nullptr ? CellValue::blankValue() : cell->value);
        }
    }
    return cells;
}

XLOPER CallValues::arrayConstant(int rows, int columns, const Cells& values)
{
    // arrays_ is a list, so this vector never moves. Its data pointer is taken only after every
    // push, so growth inside the loop cannot stale it.
    arrays_.emplace_back();
    std::vector<XLOPER>& cells = arrays_.back();
    for (int i = 0; i < rows * columns; ++i) {
        const CellValue value = i < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i)]
                                                                    : CellValue::blankValue();
        switch (value.kind) {
        case CellValue::Kind::number: cells.push_back(number(value.number)); break;
        case CellValue::Kind::text: cells.push_back(text(value.text)); break;
        case CellValue::Kind::boolean:
            // A boolean cell keeps its truth in the number field.
            cells.push_back(ofType(xltypeBool, [&](XLOPER& v) { v.val.xbool = value.number != 0; }));
            break;
        case CellValue::Kind::error:
            cells.push_back(ofType(xltypeErr, [&](XLOPER& v) { v.val.err = static_cast<XlWord>(value.error); }));
            break;
        case CellValue::Kind::blank: cells.push_back(ofType(xltypeNil)); break;
        }
    }
    return ofType(xltypeMulti, [&](XLOPER& v) {
        v.val.array.lparray = cells.data();
        v.val.array.rows = static_cast<XlWord>(rows);
        v.val.array.columns = static_cast<XlWord>(columns);
    });
}

// Plausible values.

XLOPER CallValues::plausible(const ArgumentKind& kind)
{
    // An optional argument is left out one time in four. Of the rest, one in forty gets an edge
    // value.
    if (kind.optional && oneIn(4)) return missing();
    if (oneIn(40)) return edge(kind);
    switch (kind.shape) {
    case Shape::number:
    case Shape::wholeNumber: return single(drawNumber(*kind.profile));
    case Shape::date: return single(drawDate());
    case Shape::periodStart:
        // Later period bases count from this start, so the order in which a function's arguments
        // are drawn decides which start they see.
        periodStart_ = drawDate();
        return single(periodStart_);
    case Shape::periodBase: return single(drawBase());
    case Shape::annualSequence: return drawSequence();
    case Shape::numberRange:
    case Shape::dateRange:
    case Shape::wholeNumberRange: return drawRange(kind);
    case Shape::unknown: break;
    }
    // Arguments of unknown shape get hostile values.
    return any();
}

double CallValues::drawNumber(const NumberProfile& profile)
{
    // Half the time a typical value. Otherwise a whole number is floored, and any other is rounded
    // to 4 decimals: 3.14159 becomes 3.1416.
    if (pick(2) == 0) return oneOf(profile.typical);
    const double x = uniform(profile.low, profile.high);
    return profile.whole ? std::floor(x) : std::round(x * 10000) / 10000;
}

// A whole day within ten years either side of the anchor.
double CallValues::drawDate() { return anchor_ + std::round(uniform(-daysInTenYears, daysInTenYears)); }

// Mostly whole months, else a finish date after the start as a day serial.
double CallValues::drawBase()
{
    static const std::vector<double> typicalMonths = {1, 3, 6, 12, 12, 24, 36, 60};
    // Out of 10: three typical month counts (12 listed twice, so drawn more often), three any
    // month count from 1 to 119, and four a finish date.
    switch (pick(10)) {
    case 0:
    case 1:
    case 2: return oneOf(typicalMonths);
    case 3:
    case 4:
    case 5: return std::floor(uniform(1, monthsInTenYears));
    // A finish 1 to 3652 days after the latest period start.
    default: return periodStart_ + std::round(uniform(1, daysInTenYears));
    }
}

// Month.day values in ascending order, each a real day of its month.
std::vector<double> CallValues::drawMonthDays()
{
    std::vector<double> values;
    // One to six draws. Duplicates are dropped after sorting, so fewer may remain.
    const int count = 1 + pick(6);
    for (int i = 0; i < count; ++i) {
        const int month = 1 + pick(12);
        const int day = 1 + pick(daysInMonths[month - 1]);
        // Month 3, day 25 gives 3.25.
        values.push_back(month + day / dayAsMonthFraction);
    }
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// A preset, a business-day switch or one month.day as a number; else a list of cells: perhaps
// a preset and a switch, the month.days (the first negative for payments in arrears), perhaps a
// blank cell after which nothing is read.
XLOPER CallValues::drawSequence()
{
    static const std::vector<double> presets = {0, 1, 2, 4, 12, 13, 14, 17, 19, -1, -2, -4, -12};
    static const std::vector<double> busDaySwitches = {20, 30, 50};
    // Half the time a single number; otherwise a laid-out list of cells.
    switch (pick(6)) {
    case 0: return single(oneOf(presets));
    case 1: return single(oneOf(busDaySwitches));
    case 2: return single(oneOf(drawMonthDays()));
    default: break;
    }
    Cells cells;
    if (oneIn(5)) cells.push_back(CellValue::ofNumber(oneOf(presets)));
    if (oneIn(5)) cells.push_back(CellValue::ofNumber(oneOf(busDaySwitches)));
    const std::vector<double> monthDays = drawMonthDays();
    const bool inArrears = oneIn(4);
    for (double monthDay : monthDays)
        cells.push_back(CellValue::ofNumber(inArrears && cells.empty() ? -monthDay : monthDay));
    // One list in five ends in a blank followed by a preset, which is never read.
    if (oneIn(5)) {
        cells.push_back(CellValue::blankValue());
        cells.push_back(CellValue::ofNumber(oneOf(presets)));
    }
    return laidOut(cells);
}

XLOPER CallValues::drawRange(const ArgumentKind& kind)
{
    // Ranges of one call mostly share a length, so dates and their values pair up.
    const int length = pick(4) == 0 ? 1 + pick(rangeLength_ + 3) : rangeLength_;
    Cells cells;
    if (kind.shape == Shape::dateRange) {
        // Dates start up to ten years before the anchor and rise by 1 to 400 days each.
        double day = anchor_ - std::round(uniform(0, daysInTenYears));
        for (int i = 0; i < length; ++i) {
            cells.push_back(CellValue::ofNumber(day));
            day += std::round(uniform(1, 400));
        }
        // Dates that stop early: the values beyond them have no date.
        if (oneIn(8)) cells.back() = CellValue::blankValue();
    }
    else if (kind.profile->outlayFirst) {
        // An outlay of 1000 to 10000 comes first as a negative, followed by returns of 5% to 60%
        // of it.
        const double outlay = std::round(uniform(1000, 10000));
        cells.push_back(CellValue::ofNumber(-outlay));
        for (int i = 1; i < length; ++i) cells.push_back(CellValue::ofNumber(std::round(outlay * uniform(0.05, 0.6))));
    }
    else {
        for (int i = 0; i < length; ++i) cells.push_back(CellValue::ofNumber(drawNumber(*kind.profile)));
    }
    // Half of the one-cell ranges are passed as a plain number.
    if (length == 1 && oneIn(2)) return number(cells.front().number);
    return laidOut(cells);
}

XLOPER CallValues::laidOut(const Cells& cells)
{
    const int count = static_cast<int>(cells.size());
    int rows = count;
    int columns = 1;
    // A column by default; one time in four a row.
    if (oneIn(4)) std::swap(rows, columns);
    else if (oneIn(8) && count > 2) {
        columns = 2;
        rows = (count + 1) / 2;
    }
    // A row wider than the widest block allowed is turned back into a column.
    if (columns > widestBlock_) std::swap(rows, columns);
    // Out of 10: three array constants, one single-sheet reference, six references to other
    // sheets. None may be uncalculated.
    switch (pick(10)) {
    case 0:
    case 1:
    case 2: return arrayConstant(rows, columns, cells);
    case 3: return reference(rows, columns, cells, true);
    default: return reference(rows, columns, cells, false);
    }
}

XLOPER CallValues::single(double x)
{
    // Seven times in eight a plain number; otherwise a one-cell reference, half of them
    // single-sheet.
    if (pick(8) != 0) return number(x);
    return reference(1, 1, {CellValue::ofNumber(x)}, oneIn(2));
}

// Values at or just beyond what the functions accept, and what a modeller gets wrong: a bound,
// an empty cell, a left-out argument, a period that ends before it starts.
XLOPER CallValues::edge(const ArgumentKind& kind)
{
    static const std::vector<double> oddDates = {0, -1, 1, 60, 1899.5, 1900, 3000, 3001, 401768};
    static const std::vector<double> oddBases = {0, -1, 0.5, 1899.5, 1900, 3000};
    static const std::vector<double> illegalSequenceNumbers = {3, 10, 51, -13, 0.5, 12.32, 13.5};
    // A quarter each: a left-out argument, or a reference to one blank cell. The other half
    // depends on the shape.
    switch (pick(4)) {
    case 0: return missing();
    case 1: return reference(1, 1, {CellValue::blankValue()}, false);
    default: break;
    }
    switch (kind.shape) {
    case Shape::number:
    case Shape::wholeNumber:
        // A number kind whose profile lists no edges falls through to a modest value.
        if (!kind.profile->edges.empty()) return number(oneOf(kind.profile->edges));
        break;
    case Shape::date:
    case Shape::periodStart: return number(oneOf(oddDates));
    case Shape::periodBase:
        // Half the time an odd base; otherwise a finish 1 to 3652 days before the start, so the
        // period ends before it begins.
        return number(oneIn(2) ? oneOf(oddBases) : periodStart_ - std::round(uniform(1, daysInTenYears)));
    case Shape::annualSequence: return number(oneOf(illegalSequenceNumbers));
    case Shape::numberRange:
    case Shape::wholeNumberRange:
    case Shape::dateRange: {
        // The most a range holds, or one more.
        const int count = mostCells - 1 + pick(2);
        // 1000 or 1001 rows in one column, every cell holding the same drawn date.
        Cells cells(static_cast<std::size_t>(count), CellValue::ofNumber(drawDate()));
        return reference(count, 1, cells, false);
    }
    case Shape::unknown: break;
    }
    return modest();
}

}  // namespace fuzz
