/*
 * Builds a context's description part by part, skipping each empty part, so a default context
 * describes as empty text.
 */
#include "foundation/error_context.h"

std::string ErrorContext::describe() const
{
    std::string text;
    if (!name_.empty()) text += name_ + ": ";
    if (!variable_.empty()) text += "Variable " + variable_ + ". ";
    if (!message_.empty()) text += "Message: " + message_ + ". ";
    if (!className_.empty()) text += "Class '" + className_ + "'. ";
    return text;
}
