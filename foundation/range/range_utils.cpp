/*
 * Holds the single null Date that date views return for missing dates.
 */
#include "foundation/range/range_utils.h"

const Date& noDate()
{
    static const Date nullDate;
    return nullDate;
}
