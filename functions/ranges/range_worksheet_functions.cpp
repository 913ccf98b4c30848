/*
 * Registers three worksheet functions and implements each as one call on its WorksheetFunction
 * object. A first lambda binds the raw worksheet arguments into the named argument variables,
 * noBounds fills the bounds step, and a second lambda computes the result from those variables
 * with the range statistics and sums.
 */
#include "functions/ranges/range_worksheet_functions.h"

#include "addin/argument_variables.h"
#include "addin/worksheet_function.h"
#include "functions/common/variable_checks.h"
#include "foundation/range/range_utils.h"
#include "functions/ranges/sums/range_statistics.h"
#include "functions/ranges/sums/range_sums.h"

namespace {

const char* const category = "CV - Range Operations";

// Each object pairs an exported procedure with its argument names, as the worksheet shows them,
// and the shared category.
WorksheetFunction weightAv(CV_PROCEDURE(XLWeightAv), "Values, Weights", category);
WorksheetFunction sumCat(CV_PROCEDURE(XLSumCat), "Values, Categories, ChosenCategory", category);
WorksheetFunction sumCats(CV_PROCEDURE(XLSumCats), "Values, Categories, ChosenCategories", category);

}  // namespace

// The paired ranges are cut to the shorter of their lengths, so a routine reads a companion no
// further than the range it scans.
LPXLOPER XLWeightAv(LPXLOPER values, LPXLOPER weights)
{
    return weightAv(
        [&](WorksheetArguments& arguments) {
            arguments.range(CV_ARG(Values), values);
            arguments.range(CV_ARG(Weights), weights);
            conform(args::Weights(), args::Values());
        },
        noBounds, [] { return WeightAv(args::Values(), args::Weights()); });
}

LPXLOPER XLSumCat(LPXLOPER values, LPXLOPER categories, LPXLOPER chosenCategory)
{
    return sumCat(
        [&](WorksheetArguments& arguments) {
            arguments.range(CV_ARG(Values), values);
            arguments.range(CV_ARG(Categories), categories);
            arguments.cell(CV_ARG(ChosenCategory), chosenCategory);
            // The conform call follows the bindings it reads. ChosenCategory is a single cell
            // here, and in XLSumCats the ChosenCategories range is a list of choices, not paired
            // with Values, so only Categories is conformed.
            conform(args::Categories(), args::Values());
        },
        noBounds, [] { return SumCat(args::Values(), args::Categories(), args::ChosenCategory()); });
}

LPXLOPER XLSumCats(LPXLOPER values, LPXLOPER categories, LPXLOPER chosenCategories)
{
    return sumCats(
        [&](WorksheetArguments& arguments) {
            arguments.range(CV_ARG(Values), values);
            arguments.range(CV_ARG(Categories), categories);
            arguments.range(CV_ARG(ChosenCategories), chosenCategories);
            conform(args::Categories(), args::Values());
        },
        noBounds, [] { return SumCats(args::Values(), args::Categories(), args::ChosenCategories()); });
}
