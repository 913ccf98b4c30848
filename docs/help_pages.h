// The pages of the help file: a start page in the words of docs/functions.md that links every
// page, a page per category listing its functions, per worksheet function and command macro from
// the reference, and per section of docs/arguments.md, with the names set as code linked to their
// pages and each page's index entries.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "docs/function_reference.h"

// The entries of each category, categories by name.
using FunctionsByCategory = std::map<std::string, std::vector<const FunctionReference*>>;

// What an entry's worked example gives, as `corvalle eval` prints it.
using ExampleValue = std::function<std::string(const FunctionReference&)>;

// Writes the help file's project into `folder` from the two pages of docs/ and the reference;
// throws for a link that leads to no page. Returns the exit status.
int writeHelpPages(const std::string& folder, const std::string& functionsPage, const std::string& argumentsPage,
                   const FunctionsByCategory& categories, const ExampleValue& exampleValue);
