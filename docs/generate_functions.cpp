// Writes docs/functions.md and the help file's project from the reference of every worksheet
// function (docs/function_reference.cpp) and command macro (docs/command_reference.cpp) and the
// add-in's registration table, which gives each function's name, argument text and category.
// Writing refuses a registered function or command without an entry, an entry the table does not
// register and an entry whose arguments are not the registered ones, so the page and the help
// cannot drift from the add-in. What each worked example gives is calculated by the worksheet
// functions linked into it, through the host's Excel (docs/linked_worksheet.h).
//
//   generate_functions [--check] FILE                        the page (docs/generated_parts.h)
//   generate_functions --help-project FOLDER FUNCTIONS ARGUMENTS
//                                                            the help file's project, from the
//                                                            reference and the two pages
//   generate_functions --finish-help FOLDER                  completes the help file chmcmd
//                                                            compiled in FOLDER (docs/chm_tables.h)
//   generate_functions --check-help CHM [FOLDER]             exits 1 unless the compiled help
//                                                            holds every page and topic, links
//                                                            every page from its start, shows
//                                                            its index and search, has one
//                                                            topic per page, names no build
//                                                            folder (nor FOLDER, where compiled)
//                                                            and speaks to Excel users only
#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "addin/registration_list.h"
#include "addin/registration_table.h"
#include "docs/command_reference.h"
#include "docs/function_reference.h"
#include "docs/generated_parts.h"
#include "docs/help_file_check.h"
#include "docs/help_links.h"
#include "docs/help_pages.h"
#include "docs/linked_worksheet.h"

namespace {

constexpr const char* regenerate = "cmake --build --preset default --target function_docs";

struct Registered {
    std::string argumentText;
    std::string category;
};

std::string columnText(const RegistrationTable::Row& row, RegistrationTable::Column column)
{
    return std::string(row[column] + 1);  // past the length byte's placeholder
}

// The worksheet functions the add-in registers, by name.
std::map<std::string, Registered> registeredFunctions()
{
    std::map<std::string, Registered> functions;
    for (const auto* row = RegistrationTable::instance().rows(); (*row)[0] != nullptr; ++row) {
        if (columnText(*row, RegistrationTable::macroType) != "1") continue;
        functions[columnText(*row, RegistrationTable::functionText)] = {
            columnText(*row, RegistrationTable::argumentText), columnText(*row, RegistrationTable::category)};
    }
    return functions;
}

std::string argumentText(const FunctionReference& entry)
{
    std::string text;
    for (const auto& argument : entry.arguments) text += (text.empty() ? "" : ", ") + std::string(argument.name);
    return text;
}

// The help topics of the start page, the functions and the commands, each a number of its own.
void checkTopics()
{
    std::set<int> topics = {startPageHelpTopic};
    auto take = [&](std::string_view name, int topic) {
        if (topic <= 0 || !topics.insert(topic).second)
            throw std::runtime_error("the help topic " + std::to_string(topic) + " of " + std::string(name) +
                                     " is not a number of its own");
    };
    for (const auto& entry : functionReferences()) take(entry.name, entry.helpTopic);
    for (const auto& entry : commandReferences()) take(entry.name, entry.helpTopic);
}

// The commands' entries are those the registration list registers, in its order.
void checkCommands()
{
    const auto entries = commandReferences();
    if (entries.size() != registration_list::commands.size())
        throw std::runtime_error("the reference has " + std::to_string(entries.size()) + " command entries; the add-in "
                                 "registers " + std::to_string(registration_list::commands.size()) + " commands");
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].name != registration_list::commands[i])
            throw std::runtime_error("the reference's command entry " + std::string(entries[i].name) + " stands where "
                                     "the add-in registers " + std::string(registration_list::commands[i]));
}

// The category of each entry, after checking the reference against the registration table.
std::map<std::string, std::string> checkedCategories()
{
    const auto registered = registeredFunctions();
    std::map<std::string, std::string> categories;
    for (const auto& entry : functionReferences()) {
        const std::string name(entry.name);
        const auto found = registered.find(name);
        if (found == registered.end())
            throw std::runtime_error("the reference has an entry for " + name + ", which the add-in does not register");
        if (argumentText(entry) != found->second.argumentText)
            throw std::runtime_error("the reference gives " + name + " the arguments \"" + argumentText(entry) +
                                     "\"; the add-in registers \"" + found->second.argumentText + "\"");
        categories[name] = found->second.category;
    }
    for (const auto& [name, function] : registered)
        if (!categories.contains(name))
            throw std::runtime_error("the add-in registers " + name + ", which the reference has no entry for");
    checkCommands();
    checkTopics();
    return categories;
}

// The entries of each category, categories by name, entries in the order of the registration list.
FunctionsByCategory entriesByCategory()
{
    const auto categories = checkedCategories();
    FunctionsByCategory chapters;
    for (const auto& entry : functionReferences()) chapters[categories.at(std::string(entry.name))].push_back(&entry);
    return chapters;
}

// What the entry's example gives, calculated by the worksheet function.
ExampleValue calculatedBy(LinkedWorksheet& worksheet)
{
    return [&worksheet](const FunctionReference& entry) { return worksheet.value(std::string(entry.example)); };
}

std::string functionsPart(LinkedWorksheet& worksheet)
{
    const auto chapters = entriesByCategory();
    const ExampleValue exampleValue = calculatedBy(worksheet);
    std::string text;
    for (const auto& [category, entries] : chapters) {
        text += "- " + headingLink(category) + ":";
        for (std::size_t i = 0; i < entries.size(); ++i)
            text += std::string(i == 0 ? " " : ", ") + headingLink(entries[i]->name);
        text += "\n";
    }
    for (const auto& [category, entries] : chapters) {
        text += "\n## " + category + "\n";
        for (const auto* entry : entries)
            text += "\n" + functionEntryText(*entry, headingLink(category), 3, exampleValue(*entry));
    }
    return text;
}

std::string commandsPart()
{
    checkedCategories();
    std::string text;
    for (const auto& entry : commandReferences()) text += std::string(text.empty() ? "" : ", ") + headingLink(entry.name);
    text += "\n";
    for (const auto& entry : commandReferences())
        text += "\n" + commandEntryText(entry, 3, EntryReaders::excelAndHostUsers);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "--help-project" && argc == 5) {
            LinkedWorksheet worksheet;
            return writeHelpPages(argv[2], readTextFile(argv[3]), readTextFile(argv[4]), entriesByCategory(),
                                  calculatedBy(worksheet));
        }
        if (mode == "--finish-help" && argc == 3) return finishHelpFile(argv[2]);
        if (mode == "--check-help" && (argc == 3 || argc == 4)) return checkHelpFile(argv[2], argc == 4 ? argv[3] : "");
        LinkedWorksheet worksheet;
        return runPageGenerator(
            "generate_functions", argc, argv,
            {{"functions", [&worksheet] { return functionsPart(worksheet); }}, {"commands", commandsPart}}, regenerate);
    } catch (const std::exception& error) {
        std::cerr << "generate_functions: " << error.what() << '\n';
        return 2;
    }
}
