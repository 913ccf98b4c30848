// Writes docs/functions.md and the help file's project from the reference of every worksheet
// function (docs/function_reference.cpp) and the add-in's registration table, which gives each
// function's name, argument text and category. Writing refuses a registered function without an
// entry, an entry the table does not register and an entry whose arguments are not the
// registered ones, so the page and the help cannot drift from the add-in.
//
//   generate_functions [--check] FILE                        the page (docs/generated_parts.h)
//   generate_functions --help-project FOLDER FUNCTIONS ARGUMENTS
//                                                            the help file's project, from the
//                                                            reference and the two pages
//   generate_functions --check-help CHM                      exits 1 unless the compiled help
//                                                            holds every page and every topic
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "addin/registration_table.h"
#include "docs/function_reference.h"
#include "docs/generated_parts.h"
#include "docs/help_project.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* regenerate = "cmake --build --preset default --target function_docs";
constexpr std::string_view generatedMarker = "<!-- generated from the library: ";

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

// The category of each entry, after checking the reference against the registration table.
std::map<std::string, std::string> checkedCategories()
{
    const auto registered = registeredFunctions();
    std::map<std::string, std::string> categories;
    std::set<int> topics;
    for (const auto& entry : functionReferences()) {
        const std::string name(entry.name);
        const auto found = registered.find(name);
        if (found == registered.end())
            throw std::runtime_error("the reference has an entry for " + name + ", which the add-in does not register");
        if (argumentText(entry) != found->second.argumentText)
            throw std::runtime_error("the reference gives " + name + " the arguments \"" + argumentText(entry) +
                                     "\"; the add-in registers \"" + found->second.argumentText + "\"");
        if (entry.helpTopic <= 0 || !topics.insert(entry.helpTopic).second)
            throw std::runtime_error("the help topic " + std::to_string(entry.helpTopic) + " of " + name +
                                     " is not a number of its own");
        categories[name] = found->second.category;
    }
    for (const auto& [name, function] : registered)
        if (!categories.contains(name))
            throw std::runtime_error("the add-in registers " + name + ", which the reference has no entry for");
    return categories;
}

// The entries of each category, categories by name, entries in the order of the registration list.
std::map<std::string, std::vector<const FunctionReference*>> entriesByCategory()
{
    const auto categories = checkedCategories();
    std::map<std::string, std::vector<const FunctionReference*>> chapters;
    for (const auto& entry : functionReferences()) chapters[categories.at(std::string(entry.name))].push_back(&entry);
    return chapters;
}

std::string anchor(std::string_view name)
{
    std::string text;
    for (char c : name) text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string functionsPart()
{
    const auto chapters = entriesByCategory();
    std::string text;
    for (const auto& [category, entries] : chapters) {
        text += "- " + category + ":";
        for (std::size_t i = 0; i < entries.size(); ++i)
            text += std::string(i == 0 ? " " : ", ") + "[" + std::string(entries[i]->name) + "](#" +
                    anchor(entries[i]->name) + ")";
        text += "\n";
    }
    for (const auto& [category, entries] : chapters) {
        text += "\n## " + category + "\n";
        for (const auto* entry : entries) text += "\n" + functionEntryText(*entry, category, 3);
    }
    return text;
}

// The text before the page's first generated part: what the page says in its own words.
std::string introduction(const std::string& page)
{
    const auto at = page.find(generatedMarker);
    return page.substr(0, at);
}

std::string pageTitle(const std::string& markdown)
{
    const auto line = markdown.substr(0, markdown.find('\n'));
    std::string title = line.substr(line.find(' ') + 1);
    std::erase(title, '`');
    return title;
}

// The argument codes page cut at its second-level headings, one help page each.
HelpChapter argumentChapter(const std::string& page)
{
    HelpChapter chapter{pageTitle(page), {}};
    std::vector<std::string> sections;
    std::size_t at = 0;
    while (true) {
        const auto next = page.find("\n## ", at + 1);
        sections.push_back(page.substr(at == 0 ? 0 : at + 1, next == std::string::npos ? next : next - at));
        if (next == std::string::npos) break;
        at = next;
    }
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::string file = "arguments/" + (i == 0 ? std::string("index") : std::to_string(i)) + ".htm";
        chapter.pages.push_back({file, pageTitle(sections[i]), sections[i], 0, ""});
    }
    return chapter;
}

int writeHelp(const std::string& folder, const std::string& functionsPage, const std::string& argumentsPage)
{
    std::vector<HelpChapter> chapters;
    for (const auto& [category, entries] : entriesByCategory()) {
        HelpChapter chapter{category, {}};
        for (const auto* entry : entries)
            chapter.pages.push_back({helpPageName(*entry), std::string(entry->name),
                                     functionEntryText(*entry, category, 1), entry->helpTopic,
                                     "IDH_" + std::string(entry->name)});
        chapters.push_back(std::move(chapter));
    }
    chapters.push_back(argumentChapter(argumentsPage));
    std::string start = introduction(functionsPage);
    for (const auto& chapter : chapters) {
        start += "\n## " + chapter.title + "\n\n";
        for (const auto& page : chapter.pages) start += "- " + page.title + " (" + page.file + ")\n";
    }
    writeHelpProject(folder, {"index.htm", pageTitle(functionsPage), start, 0, ""}, chapters);
    return 0;
}

std::string commandOutput(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    char buffer[4096];
    while (const auto count = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, count);
    return output;
}

// Every function's page in the compiled file, and its topic number leading to a page of the
// file that is that function's, as chmls (of the same package as chmcmd) reads them back.
int checkHelp(const std::string& chm)
{
    const fs::path folder = fs::temp_directory_path() / ("corvalle-help-check-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // chmls writes the map beside the file it reads, named after it: it reads a copy.
    fs::copy_file(chm, folder / "Corval.chm");
    const std::string listing = commandOutput("cd '" + folder.string() + "' && chmls -n list Corval.chm 2>&1");
    commandOutput("cd '" + folder.string() + "' && chmls extractalias Corval.chm 2>&1");
    const fs::path mapFile = folder / "Corval.ali";
    const std::string aliases = fs::exists(mapFile) ? readTextFile(mapFile.string()) : "";
    fs::remove_all(folder);
    int faults = 0;
    auto fault = [&](const std::string& text) {
        std::cerr << chm << ": " << text << '\n';
        ++faults;
    };
    for (const auto& entry : functionReferences()) {
        const std::string page = "/" + helpPageName(entry);
        if (listing.find(page + "\n") == std::string::npos) fault("no page " + page);
        const std::string topic = "helpid" + std::to_string(entry.helpTopic) + "=";
        const auto at = aliases.find(topic);
        const auto end = aliases.find('\n', at);
        const std::string target =
            at == std::string::npos ? "" : aliases.substr(at + topic.size(), end - at - topic.size());
        if (!target.ends_with(page) || listing.find(target + "\n") == std::string::npos)
            fault("topic " + std::to_string(entry.helpTopic) + " does not open a page " + page + " of the file");
    }
    return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "--help-project" && argc == 5)
            return writeHelp(argv[2], readTextFile(argv[3]), readTextFile(argv[4]));
        if (mode == "--check-help" && argc == 3) return checkHelp(argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "generate_functions: " << error.what() << '\n';
        return 2;
    }
    return runPageGenerator("generate_functions", argc, argv, {{"functions", functionsPart}}, regenerate);
}
