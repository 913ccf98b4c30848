// The modeller's reference of every worksheet function: what it computes, what each argument
// means and what an omitted one stands for, its result, its help topic and a worked example.
// The names, argument texts and categories are the registration table's; a test checks that each
// entry's arguments are the registered ones. What an example gives is not written here: wherever
// an entry is shown, the worksheet function calculates it, so the entry shows its value to the
// last digit.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct ArgumentReference {
    std::string_view name;  // as the argument text gives it, optional ones in square brackets
    std::string_view meaning;
};

struct FunctionReference {
    std::string_view name;  // the name typed in a cell
    int helpTopic;          // the help file opens the entry's page at this number
    std::string_view summary;
    std::span<const ArgumentReference> arguments;
    std::string_view result;
    std::string_view example;      // a call `corvalle eval` reads
    std::string_view exampleNote;  // how to read the example; may be empty
};

// The help topic of the help file's start page, which the help opens for the topic a companion
// workbook holds by default.
inline constexpr int startPageHelpTopic = 1;

// In the order of the registration list.
std::span<const FunctionReference> functionReferences();
// By the name typed in a cell, letter case ignored; null when no entry has it.
const FunctionReference* findFunctionReference(std::string_view name);

// Whether two names are the same, letter case ignored, as Excel matches names.
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// The entry as docs/functions.md, the help file and `corvalle functions NAME` show it (Markdown),
// under a heading of the given level, with the value its example gives as `corvalle eval` prints it.
std::string functionEntryText(const FunctionReference& entry, std::string_view category, int headingLevel,
                              std::string_view exampleValue);
// An entry as a terminal shows it to a reader: each Markdown link becomes its text and the file
// it leads to, "[Day counts](arguments.md#day-counts-daycount)" is "Day counts, docs/arguments.md"
// (a link to a heading of the same page leads to docs/functions.md, the page of the entries).
std::string terminalText(std::string_view markdown);
// The file name of the entry's page in the help file.
std::string helpPageName(const FunctionReference& entry);
