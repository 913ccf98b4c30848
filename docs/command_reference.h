// The modeller's reference of the add-in's command macros: what each does, what it reads from the
// companion workbook and how to run it, in the order of the registration list. A test runs each
// through the host and checks what the entry says it shows.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct CommandReference {
    std::string_view name;  // the name a macro runs
    int helpTopic;          // the help file opens the entry's page at this number
    std::string_view summary;
    int settingsRow;               // the row of the companion workbook's settings it reads; 0 for none
    std::string_view settingMeaning;  // what that cell holds
    // What `corvalle command NAME` writes on standard error in place of a window, a … standing for
    // the folder of the add-in; empty: nothing.
    std::string_view hostWrites;
};

std::span<const CommandReference> commandReferences();
// By name, letter case ignored; null when no entry has it.
const CommandReference* findCommandReference(std::string_view name);

// Who reads an entry: the help file speaks to Excel users, who have no `corvalle`;
// docs/functions.md and `corvalle functions NAME` also say what the host shows.
enum class EntryReaders { excelUsers, excelAndHostUsers };

// The entry (Markdown) under a heading of the given level.
std::string commandEntryText(const CommandReference& entry, int headingLevel, EntryReaders readers);
// The file name of the entry's page in the help file.
std::string helpPageName(const CommandReference& entry);
