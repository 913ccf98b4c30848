// The worksheet functions of the category "CV - Range Operations" as Excel calls them: their rows
// and the cutting of paired ranges to a common length before the routine reads them.
#include "functions/ranges/range_worksheet_functions.h"

#include "addin/registration_list.h"
#include "addin/registration_table.h"
#include "tests/addin/sheet_excel_host.h"
#include "tests/functions/ranges/range_test_support.h"

namespace {

// Finds each procedure's row by its number in the registration table and checks its columns; the
// function text is the procedure name without its first two characters, so XLWeightAv registers as
// WeightAv.
TEST(RangeWorksheetFunctionRows, EachFunctionRegistersItsRow)
{
    struct Case {
        const char* procedure;
        const char* typeText;
        const char* argumentText;
    };
    const Case cases[] = {
        {"XLWeightAv", "RRR", "Values, Weights"},
        {"XLSumCat", "RRRR", "Values, Categories, ChosenCategory"},
        {"XLSumCats", "RRRR", "Values, Categories, ChosenCategories"},
    };
    // Each cell is read from its second character onward, so the first character of every stored
    // column text is skipped.
    const auto column = [](const RegistrationTable::Row& row, int column) { return std::string(row[column] + 1); };
    const RegistrationTable& table = RegistrationTable::instance();
    for (const Case& c : cases) {
        int index = 0;
        while (index < table.rowCount() && table.number(index) != registration_list::rowOf(c.procedure)) ++index;
        ASSERT_LT(index, table.rowCount()) << c.procedure << " is not in the table";
        const RegistrationTable::Row& row = table.rows()[index];
        EXPECT_EQ(column(row, RegistrationTable::procedure), c.procedure);
        EXPECT_EQ(column(row, RegistrationTable::typeText), c.typeText) << c.procedure;
        EXPECT_EQ(column(row, RegistrationTable::functionText), std::string(c.procedure + 2)) << c.procedure;
        EXPECT_EQ(column(row, RegistrationTable::argumentText), c.argumentText) << c.procedure;
        EXPECT_EQ(column(row, RegistrationTable::macroType), "1") << c.procedure;
        EXPECT_EQ(column(row, RegistrationTable::category), "CV - Range Operations") << c.procedure;
    }
    // Their places among the 57 rows follow XLMkPmts and XLTStepC.
    EXPECT_EQ(registration_list::rowOf("XLWeightAv"), registration_list::rowOf("XLMkPmts") + 1);
    EXPECT_EQ(registration_list::rowOf("XLSumCat"), registration_list::rowOf("XLTStepC") + 1);
    EXPECT_EQ(registration_list::rowOf("XLSumCats"), registration_list::rowOf("XLSumCat") + 1);
}

class RangeWorksheetFunctionsTest : public RoutineTest {
protected:
    testing_excel::SheetExcelHost excel;

    // Builds an array XLOPER of the given numbers, one number cell per value, through the sheet
    // host.
    XLOPER row(std::initializer_list<double> values)
    {
        std::vector<XLOPER> cells;
        for (double value : values) cells.push_back(excel.number(value));
        return excel.array(cells, static_cast<int>(cells.size()));
    }
};

// The shorter range sets the length of both; the other keeps nothing beyond it.
TEST_F(RangeWorksheetFunctionsTest, PairedRangesAreCutToTheShorter)
{
    // Values 2 and 4 with weights 0.5 each give 3; the third value, 100, is dropped, as
    // args::Values shows length 2.
    XLOPER values = row({2, 4, 100}), weights = row({0.5, 0.5});
    EXPECT_EQ(XLWeightAv(&values, &weights)->val.num, 3);
    EXPECT_EQ(args::Values().length(), 2);
    XLOPER longWeights = row({1, 3, 100, 100}), twoValues = row({5, 6});
    // (5 x 1 + 6 x 3) / (1 + 3) = 23 / 4 = 5.75: only the first two weights are read.
    EXPECT_EQ(XLWeightAv(&twoValues, &longWeights)->val.num, (5 + 18) / 4.0);
    EXPECT_EQ(args::Weights().length(), 2);

    XLOPER categories = row({1, 2, 1, 1}), chosen = excel.number(1), chosenList = row({1, 2, 2});
    XLOPER threeValues = row({10, 20, 30});
    // After cutting to three values the categories are 1, 2, 1, so category 1 sums 10 + 30 = 40.
    EXPECT_EQ(XLSumCat(&threeValues, &categories, &chosen)->val.num, 40);
    EXPECT_EQ(args::Categories().length(), 3);
    // The repeated 2 in the chosen list adds 20 twice, giving 80.
    EXPECT_EQ(XLSumCats(&threeValues, &categories, &chosenList)->val.num, 40 + 20 + 20);
    EXPECT_EQ(args::ChosenCategories().length(), 3) << "the chosen categories keep their own length";
}

TEST_F(RangeWorksheetFunctionsTest, ACallTracesItsBracketsAndItsRoutine)
{
    // The chosen 7.9 is truncated to 7 with a warning, so the sum takes positions 1 and 3: 1 + 3 =
    // 4.
    XLOPER values = row({1, 2, 3}), categories = row({7, 8, 7}), chosen = excel.number(7.9);
    EXPECT_EQ(XLSumCat(&values, &categories, &chosen)->val.num, 4);
    // The trace runs in this order: opening bracket, input warnings, input complete, the routine's
    // result, closing bracket.
    EXPECT_EQ(traceText(), "-------------------- SumCat Initialised    -------------------------\r\n"
                           "AssignCell: Variable ChosenCategory.  : Warning - Floating point number (7.9) truncated "
                           "to integer 7 on input.\r\n"
                           "-------------------- SumCat Input Complete --------------------\r\n"
                           "SumCat:  : Result=4\r\n"
                           "-------------------- SumCat Concluded      ---------------------\r\n");
}

}  // namespace
