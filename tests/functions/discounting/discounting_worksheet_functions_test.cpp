// The worksheet functions of the category "CV - Discounted Cash Flow" as Excel calls them: their
// rows, the trimming of dated flows, their bound checks, and a variable left by an earlier call.
#include "functions/discounting/discounting_worksheet_functions.h"

#include <functional>
#include <string>
#include <vector>

#include "addin/argument_variables.h"
#include "addin/registration_table.h"
#include "tests/addin/sheet_excel_host.h"
#include "tests/functions/routine_fixture.h"

namespace {

const double serial1January2001 = 36892;
const double serial1January2002 = 37257;

class DiscountingWorksheetTest : public RoutineTest {
protected:
    XLOPER number(double value) { return excel.number(value); }
    XLOPER numbers(const std::vector<double>& values)
    {
        std::vector<XLOPER> cells;
        for (double v : values) cells.push_back(excel.number(v));
        return excel.array(cells, static_cast<int>(cells.size()));
    }
    static XLOPER missing() { return testing_excel::SheetExcelHost::missing(); }
    static XLOPER blank() { return testing_excel::SheetExcelHost::blank(); }
    // A column of cells, some of them blank.
    XLOPER column(const std::vector<XLOPER>& cells) { return excel.reference(cells, 1); }
    static double numberIn(const XLOPER* result) { return result != nullptr && result->xltype == xltypeNum ? result->val.num : -12345; }
    static bool failed(const XLOPER* result) { return result != nullptr && result->xltype == xltypeErr; }

    testing_excel::SheetExcelHost excel;
};

TEST(DiscountingWorksheetRows, EachFunctionHasItsRowTypeAndArguments)
{
    struct Case {
        int row;
        const char* procedure;
        const char* typeText;
        const char* argumentText;
    };
    const Case cases[] = {
        {0, "XLIRRA", "RR", "AnnualCashFlows"},
        {1, "XLPVA", "RRRRRRR", "NPVDate, DiscountRateAPR, AnnualCashFlows, StartAnnDate, [DayCount], [Periods]"},
        {22, "XLCorrectionM", "RRR", "DiscountRateAPR, PmtsPerYear"},
        {23, "XLIRRM", "RRR", "AnnualCashFlows, PmtsPerYear"},
        {24, "XLNPVM", "RRRRRR", "NPVDate, DiscountRateAPR, AnnualCashFlows, StartAnnDate, PmtsPerYear"},
        {25, "XLPVOne", "RRRRRR", "TheDate, NPVDate, DiscountRateAPR, [DayCount], [Periods]"},
        {26, "XLPVOneQ", "RRRR", "TheDate, NPVDate, DiscountRateAPR"},
        {27, "XLIRRE", "RRR", "EvenCashFlows, EvenTimeInterval"},
        {28, "XLPVE", "RRRRRR", "NPVDate, DiscountRateAPR, EvenCashFlows, EvenTimeStart, EvenTimeInterval"},
        {45, "XLIRRT", "RRRRR", "Dates, Cashflows, [DayCount], [Periods]"},
        {46, "XLPVT", "RRRRRRR", "NPVDate, DiscountRateAPR, Dates, Cashflows, [DayCount], [Periods]"},
    };
    const auto text = [](const RegistrationTable::Row& row, int column) { return std::string(row[column] + 1); };
    const RegistrationTable& table = RegistrationTable::instance();
    for (const Case& c : cases) {
        int index = 0;
        while (index < table.rowCount() && table.number(index) != RegistrationTable::commandCount + c.row) ++index;
        ASSERT_LT(index, table.rowCount()) << c.procedure;
        const RegistrationTable::Row& row = table.rows()[index];
        EXPECT_EQ(text(row, RegistrationTable::procedure), c.procedure);
        EXPECT_EQ(text(row, RegistrationTable::typeText), c.typeText) << c.procedure;
        EXPECT_EQ(text(row, RegistrationTable::functionText), std::string(c.procedure + 2)) << c.procedure;
        EXPECT_EQ(text(row, RegistrationTable::argumentText), c.argumentText) << c.procedure;
        EXPECT_EQ(text(row, RegistrationTable::category), "CV - Discounted Cash Flow") << c.procedure;
    }
    EXPECT_NE(&XLIRRA, nullptr);
}

TEST_F(DiscountingWorksheetTest, ACallTracesTheRootFinderAndTheRate)
{
    XLOPER flows = numbers({-100, 110});
    EXPECT_NEAR(numberIn(XLIRRA(&flows)), 0.1, 1e-12);
    const std::string& trace = traceText();
    const std::size_t complete = trace.find("-------------------- IRRA Input Complete --------------------\r\n");
    const std::size_t result = trace.find("IRRA:  : Solve.  Result = 0.1 Iterations Required = ");
    const std::size_t rate = trace.find("IRRA:  : IRRAPR=0.1\r\n-------------------- IRRA Concluded");
    EXPECT_LT(complete, result) << trace;
    EXPECT_LT(result, rate) << trace;
    EXPECT_NE(trace.find(" out of 1000\r\n"), std::string::npos) << trace;
}

// Dated flows are cut to their last date before the checks: five dates, or seven whose last two
// are blank, leave five flows of seven.
TEST_F(DiscountingWorksheetTest, DatedFlowsAreCutToTheirDates)
{
    const std::vector<double> flows = {-100, 0, 0, 0, 146.41, 999, 999};
    std::vector<XLOPER> fiveDates, sevenDates;
    for (int year = 0; year < 5; ++year) fiveDates.push_back(number(serial1January2001 + 365.25 * year));
    sevenDates = fiveDates;
    sevenDates.push_back(blank());
    sevenDates.push_back(blank());
    for (const std::vector<XLOPER>* dateCells : {&fiveDates, &sevenDates}) {
        TraceWindow::clear();
        XLOPER dates = column(*dateCells), cashflows = numbers(flows), dayCount = missing(), periods = missing();
        EXPECT_NEAR(numberIn(XLIRRT(&dates, &cashflows, &dayCount, &periods)), 0.1, 1e-6);
        EXPECT_EQ(args::Cashflows().length(), 5);
        EXPECT_EQ(args::Dates().length(), 5);
        const std::string& trace = traceText();
        const std::size_t warning = trace.find(
            "Warning - a range element was ignored because there was no corresponding date (range size=5)\r\n");
        EXPECT_LT(warning, trace.find("IRRT Input Complete")) << trace;
    }
}

TEST_F(DiscountingWorksheetTest, BoundsAreCheckedInTheMaxMinStep)
{
    XLOPER date = number(serial1January2001), later = number(serial1January2002), flows = numbers({-100, 110}),
           none = missing(), dates = numbers({serial1January2001, serial1January2002});
    struct Case {
        const char* label;
        std::function<LPXLOPER(XLOPER*)> call;
        double good;
        double bad;
        const char* fullText;
    };
    const char* const rateTooLow = "Error LIB17: Value less than minimum allowed value MaxMin: Variable DiscountRateAPR. ";
    const char* const tooFewPayments = "Error LIB17: Value less than minimum allowed value MaxMin: Variable PmtsPerYear. ";
    const char* const tooManyPayments =
        "Error LIB16: Value greater than maximum allowed value MaxMin: Variable PmtsPerYear. ";
    const char* const negativeInterval =
        "Error LIB17: Value less than minimum allowed value MaxMin: Variable EvenTimeInterval. ";
    const char* const dayCountTooHigh = "Error LIB16: Value greater than maximum allowed value MaxMin: Variable DayCount. ";
    XLOPER rate = number(0.1), payments = number(12), interval = number(12);
    const Case cases[] = {
        {"PVA rate", [&](XLOPER* v) { return XLPVA(&date, v, &flows, &date, &none, &none); }, -0.999999, -1, rateTooLow},
        {"PVA DayCount", [&](XLOPER* v) { return XLPVA(&date, &rate, &flows, &date, v, &none); }, 99, 100,
         dayCountTooHigh},
        {"CorrectionM rate", [&](XLOPER* v) { return XLCorrectionM(v, &payments); }, -0.999999, -1, rateTooLow},
        {"CorrectionM payments", [&](XLOPER* v) { return XLCorrectionM(&rate, v); }, 1000000, 1000001, tooManyPayments},
        {"IRRM payments", [&](XLOPER* v) { return XLIRRM(&flows, v); }, -1000000, -1000001, tooFewPayments},
        {"NPVM payments", [&](XLOPER* v) { return XLNPVM(&date, &rate, &flows, &date, v); }, 0, 1000001,
         tooManyPayments},
        {"PVOne rate", [&](XLOPER* v) { return XLPVOne(&later, &date, v, &none, &none); }, -0.999999, -1, rateTooLow},
        {"PVOneQ rate", [&](XLOPER* v) { return XLPVOneQ(&later, &date, v); }, -0.999999, -1, rateTooLow},
        {"IRRE interval", [&](XLOPER* v) { return XLIRRE(&flows, v); }, 0, -1, negativeInterval},
        {"PVE interval", [&](XLOPER* v) { return XLPVE(&date, &rate, &flows, &date, v); }, 0, -1, negativeInterval},
        {"PVE rate", [&](XLOPER* v) { return XLPVE(&date, v, &flows, &date, &interval); }, -0.999999, -1, rateTooLow},
        {"IRRT DayCount", [&](XLOPER* v) { return XLIRRT(&dates, &flows, v, &none); }, 99, 100, dayCountTooHigh},
        {"PVT rate", [&](XLOPER* v) { return XLPVT(&date, v, &dates, &flows, &none, &none); }, -0.999999, -1,
         rateTooLow},
    };
    for (const Case& c : cases) {
        XLOPER good = number(c.good), bad = number(c.bad);
        EXPECT_FALSE(failed(c.call(&good))) << c.label << " " << c.good;
        TraceWindow::switchOn();
        TraceWindow::clear();
        EXPECT_TRUE(failed(c.call(&bad))) << c.label << " " << c.bad;
        EXPECT_TRUE(traced(c.fullText)) << c.label << "\n" << traceText();
        TraceWindow::switchOn();
    }
}

// IRRM does not fill DiscountRateAPR, yet its adjustment factor checks it: a rate a failed call
// left there fails it, until a call stores a rate within bounds.
TEST_F(DiscountingWorksheetTest, ARateLeftByAFailedCallFailsTheRateOfReturn)
{
    XLOPER date = number(serial1January2001), flows = numbers({-100, 110}), none = missing(), badRate = number(-2),
           boundRate = number(-0.999999), payments = number(12);
    EXPECT_TRUE(failed(XLPVA(&date, &badRate, &flows, &date, &none, &none)));
    TraceWindow::switchOn();
    TraceWindow::clear();
    EXPECT_TRUE(failed(XLIRRM(&flows, &payments)));
    EXPECT_TRUE(traced("Error LIB17: Value less than minimum allowed value CorrectionM: Variable DiscountRateAPR. "))
        << traceText();
    EXPECT_FALSE(failed(XLPVOneQ(&date, &date, &boundRate)));
    EXPECT_NEAR(numberIn(XLIRRM(&flows, &payments)), 0.1, 1e-12);
}

}  // namespace
