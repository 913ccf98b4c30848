#include "functions/projections/adapters/rent_adapters.h"

#include "foundation/error_context.h"
#include "foundation/errors.h"
#include "foundation/trace.h"

namespace {

constexpr int upwardOnlyReviews = 0;
constexpr int openReviews = 1;
// Below 0, so the review keeps the rent when the market is lower; too small to discount a rise.
constexpr double upwardOnlyDiscount = -1e-12;
constexpr double openDiscount = 0.0;
constexpr int downRevNoteLevel = 3;

}  // namespace

double checkDownRev(const int& downRev, const ErrorContext& context)
{
    if (downRev == upwardOnlyReviews)
        return upwardOnlyDiscount;
    if (downRev == openReviews)
        return openDiscount;
    traceLine(downRevNoteLevel, [&] { return context.describe() + " : " + "Erroneous value for 'DownRev'"; });
    throw errlibbadnum(context);
}
