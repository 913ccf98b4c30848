/*
 * Joins an error's code text and its context's description, code first.
 */
#include "foundation/errors.h"

std::string cls_exception::fullText() const
{
    return code_ + context_.describe();
}
