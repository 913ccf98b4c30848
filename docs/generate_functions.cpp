// Writes docs/functions.md and the help file's project from the reference of every worksheet
// function (docs/function_reference.cpp) and command macro (docs/command_reference.cpp) and the
// add-in's registration table, which gives each function's name, argument text and category.
// Writing refuses a registered function or command without an entry, an entry the table does not
// register and an entry whose arguments are not the registered ones, so the page and the help
// cannot drift from the add-in.
//
//   generate_functions [--check] FILE                        the page (docs/generated_parts.h)
//   generate_functions --help-project FOLDER FUNCTIONS ARGUMENTS
//                                                            the help file's project, from the
//                                                            reference and the two pages
//   generate_functions --map-topics FOLDER                   makes the topic map of the help file
//                                                            chmcmd compiled in FOLDER name the
//                                                            pages inside it (docs/chm_topic_map.h)
//   generate_functions --check-help CHM                      exits 1 unless the compiled help
//                                                            holds every page and topic, links
//                                                            every page from its start, has an
//                                                            index and names no build folder
#include <unistd.h>

#include <algorithm>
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

#include "addin/registration_list.h"
#include "addin/registration_table.h"
#include "docs/chm_topic_map.h"
#include "docs/command_reference.h"
#include "docs/function_reference.h"
#include "docs/generated_parts.h"
#include "docs/help_links.h"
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
std::map<std::string, std::vector<const FunctionReference*>> entriesByCategory()
{
    const auto categories = checkedCategories();
    std::map<std::string, std::vector<const FunctionReference*>> chapters;
    for (const auto& entry : functionReferences()) chapters[categories.at(std::string(entry.name))].push_back(&entry);
    return chapters;
}

// A link to the heading of a category or an entry, on the page and in the help.
std::string headingLink(std::string_view heading)
{
    return "[" + std::string(heading) + "](#" + headingAnchor(heading) + ")";
}

std::string functionsPart()
{
    const auto chapters = entriesByCategory();
    std::string text;
    for (const auto& [category, entries] : chapters) {
        text += "- " + headingLink(category) + ":";
        for (std::size_t i = 0; i < entries.size(); ++i)
            text += std::string(i == 0 ? " " : ", ") + headingLink(entries[i]->name);
        text += "\n";
    }
    for (const auto& [category, entries] : chapters) {
        text += "\n## " + category + "\n";
        for (const auto* entry : entries) text += "\n" + functionEntryText(*entry, headingLink(category), 3);
    }
    return text;
}

std::string commandsPart()
{
    checkedCategories();
    std::string text;
    for (const auto& entry : commandReferences()) text += std::string(text.empty() ? "" : ", ") + headingLink(entry.name);
    text += "\n";
    for (const auto& entry : commandReferences()) text += "\n" + commandEntryText(entry, 3);
    return text;
}

// The text before the page's first generated part: what the page says in its own words.
std::string introduction(const std::string& page)
{
    const auto at = page.find(generatedMarker);
    return page.substr(0, at);
}

std::string headingTitle(const std::string& markdown)
{
    const auto line = markdown.substr(0, markdown.find('\n'));
    return line.substr(line.find(' ') + 1);
}

std::string pageTitle(const std::string& markdown)
{
    std::string title = headingTitle(markdown);
    std::erase(title, '`');
    return title;
}

// The names a heading sets as code: "Annual sequences: `Periods`, `CashBasis`" names two.
std::vector<std::string> codeNames(const std::string& heading)
{
    std::vector<std::string> names;
    for (auto open = heading.find('`'); open != std::string::npos; open = heading.find('`', open + 1)) {
        const auto close = heading.find('`', open + 1);
        if (close == std::string::npos) break;
        names.push_back(heading.substr(open + 1, close - open - 1));
        open = close;
    }
    return names;
}

// The last cell of each row of the tables whose first column is "code": the library's words for
// each code, an index entry of the page.
std::vector<std::string> codeDescriptions(const std::string& markdown)
{
    std::vector<std::string> descriptions;
    std::istringstream lines(markdown);
    bool inCodeTable = false;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("|")) {
            inCodeTable = false;
            continue;
        }
        if (line.starts_with("| code |")) {
            inCodeTable = true;
            continue;
        }
        const auto last = line.rfind(" |");
        const auto before = last == std::string::npos || last == 0 ? std::string::npos : line.rfind("| ", last - 1);
        if (!inCodeTable || line.starts_with("|---") || before == std::string::npos) continue;
        descriptions.push_back(line.substr(before + 2, last - before - 2));
    }
    return descriptions;
}

// The argument codes page cut at its second-level headings, one help page each; each page is the
// target of its heading's links and of the argument names its heading sets as code.
HelpChapter argumentChapter(const std::string& page, HelpLinks& links)
{
    HelpChapter chapter{pageTitle(page), "arguments/index.htm", {}};
    std::vector<std::string> sections;
    std::size_t at = 0;
    while (true) {
        const auto next = page.find("\n## ", at + 1);
        sections.push_back(page.substr(at == 0 ? 0 : at + 1, next == std::string::npos ? next : next - at));
        if (next == std::string::npos) break;
        at = next;
    }
    links.addTarget("arguments.md", chapter.file);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::string file = "arguments/" + (i == 0 ? std::string("index") : std::to_string(i)) + ".htm";
        const std::string heading = headingTitle(sections[i]);
        HelpPage help{file, pageTitle(sections[i]), sections[i], "arguments.md", 0, {pageTitle(sections[i])}};
        links.addTarget("arguments.md#" + headingAnchor(heading), file);
        for (const auto& name : codeNames(heading)) {
            links.addName(name, file);
            help.keywords.push_back(name);
        }
        for (const auto& description : codeDescriptions(sections[i])) help.keywords.push_back(description);
        chapter.pages.push_back(std::move(help));
    }
    return chapter;
}

std::vector<std::string> argumentNames(const FunctionReference& entry)
{
    std::vector<std::string> names;
    for (const auto& argument : entry.arguments) {
        std::string name(argument.name);
        std::erase(name, '[');
        std::erase(name, ']');
        names.push_back(name);
    }
    return names;
}

// A chapter per category, its heading opening a page that lists its functions.
std::vector<HelpChapter> functionChapters(HelpLinks& links)
{
    std::vector<HelpChapter> chapters;
    int number = 0;
    for (const auto& [category, entries] : entriesByCategory()) {
        const std::string categoryFile = "categories/" + std::to_string(++number) + ".htm";
        links.addTarget("functions.md#" + headingAnchor(category), categoryFile);
        std::string listing = "# " + category + "\n\n";
        HelpChapter chapter{category, categoryFile, {}};
        for (const auto* entry : entries) {
            const std::string name(entry->name);
            listing += "- `" + name + "`: " + std::string(entry->summary) + "\n";
            auto keywords = argumentNames(*entry);
            keywords.insert(keywords.begin(), {name, category});
            chapter.pages.push_back({helpPageName(*entry), name, functionEntryText(*entry, headingLink(category), 1),
                                     "functions.md", entry->helpTopic, keywords});
            links.addTarget("functions.md#" + headingAnchor(name), helpPageName(*entry));
            links.addName(name, helpPageName(*entry));
        }
        chapter.pages.insert(chapter.pages.begin(), {categoryFile, category, listing, "functions.md", 0, {category}});
        chapters.push_back(std::move(chapter));
    }
    return chapters;
}

// The section of the page in its own words that leads to a generated part: from the heading
// before the part's marker to the marker.
std::string sectionOfPart(const std::string& page, const std::string& part)
{
    const auto marker = page.find(std::string(generatedMarker) + part + " -->");
    const auto heading = page.rfind("\n## ", marker);
    if (marker == std::string::npos || heading == std::string::npos)
        throw std::runtime_error("the page has no section before its part " + part);
    return page.substr(heading + 1, marker - heading - 1);
}

// The commands' chapter, its heading opening the page's section on them with a list of the commands.
HelpChapter commandChapter(HelpLinks& links, const std::string& functionsPage)
{
    const std::string section = sectionOfPart(functionsPage, "commands");
    HelpChapter chapter{pageTitle(section), "commands/index.htm", {}};
    links.addTarget("functions.md#" + headingAnchor(headingTitle(section)), chapter.file);
    std::string listing = "# " + headingTitle(section) + section.substr(section.find('\n')) + "\n";
    for (const auto& entry : commandReferences())
        listing += "- `" + std::string(entry.name) + "`: " + std::string(entry.summary) + "\n";
    chapter.pages.push_back({chapter.file, chapter.title, listing, "functions.md", 0, {"command macros"}});
    for (const auto& entry : commandReferences()) {
        const std::string name(entry.name);
        chapter.pages.push_back({helpPageName(entry), name, commandEntryText(entry, 1), "functions.md", entry.helpTopic,
                                 {name}});
        links.addTarget("functions.md#" + headingAnchor(name), helpPageName(entry));
        links.addName(name, helpPageName(entry));
    }
    return chapter;
}

// The headings of a page's own words, which the start page holds.
void addHeadingTargets(const std::string& markdown, const std::string& document, const std::string& file,
                       HelpLinks& links)
{
    std::istringstream lines(markdown);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("#")) links.addTarget(document + "#" + headingAnchor(headingTitle(line)), file);
}

int writeHelp(const std::string& folder, const std::string& functionsPage, const std::string& argumentsPage)
{
    HelpLinks links;
    std::vector<HelpChapter> chapters = functionChapters(links);
    chapters.push_back(commandChapter(links, functionsPage));
    chapters.push_back(argumentChapter(argumentsPage, links));

    const std::string startFile = "index.htm";
    links.addTarget("functions.md", startFile);
    std::string start = introduction(functionsPage);
    addHeadingTargets(start, "functions.md", startFile, links);
    for (const auto& chapter : chapters) {
        start += "\n## " + chapter.title + "\n\n";
        for (const auto& page : chapter.pages) start += "- [" + page.title + "](" + page.file + ")\n";
    }
    writeHelpProject(folder, {startFile, pageTitle(functionsPage), start, "functions.md", startPageHelpTopic, {}},
                     chapters, links);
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

// A file stored in the compiled help Corval.chm of `folder`, as chmls (of the same package as
// chmcmd) extracts it.
std::string storedFile(const fs::path& folder, const std::string& name)
{
    const fs::path extracted = folder / "corvalle-extracted";
    fs::remove(extracted);
    commandOutput("cd '" + folder.string() + "' && chmls extract " + helpFileName + " '" + name + "' " +
                  extracted.filename().string() + " 2>&1");
    if (!fs::exists(extracted)) throw std::runtime_error("the help file has no " + name);
    std::string content = readTextFile(extracted.string());
    fs::remove(extracted);
    return content;
}

int mapTopics(const std::string& folder)
{
    const fs::path project = fs::canonical(folder);
    const fs::path chm = project / helpFileName;
    const auto entries = topicMapEntries(storedFile(project, "/#IVB"));
    const auto mapped = mappedInsideTheFile(entries, storedFile(project, "/#STRINGS"), project.string());
    writeTextFile(chm.string(), withTopicMap(readTextFile(chm.string()), topicMapBytes(mapped)));
    return 0;
}

// What chmls reads back of the compiled file: the page of every function and command and the
// start page, each at its topic, the start page linking them all, an index and a search, and no
// page stored under a folder of the machine that built it.
int checkHelp(const std::string& chm)
{
    const fs::path folder = fs::temp_directory_path() / ("corvalle-help-check-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // chmls writes the map beside the file it reads, named after it: it reads a copy.
    fs::copy_file(chm, folder / helpFileName);
    const std::string listing = commandOutput("cd '" + folder.string() + "' && chmls -n list " + helpFileName + " 2>&1");
    commandOutput("cd '" + folder.string() + "' && chmls extractalias " + helpFileName + " 2>&1");
    const fs::path mapFile = folder / "Corval.ali";
    const std::string aliases = fs::exists(mapFile) ? readTextFile(mapFile.string()) : "";
    std::string startPage;
    try {
        startPage = storedFile(folder, "/index.htm");
    } catch (const std::exception&) {
        // Named below as each page the start page does not link.
    }
    fs::remove_all(folder);

    int faults = 0;
    auto fault = [&](const std::string& text) {
        std::cerr << chm << ": " << text << '\n';
        ++faults;
    };
    std::istringstream names(listing);
    for (std::string name; std::getline(names, name);)
        if (name.ends_with(".htm") && std::count(name.begin(), name.end(), '/') > 2)
            fault("a page is stored under a folder of the machine that built it: " + name);
    auto checkPage = [&](std::string_view name, const std::string& page, int topic) {
        if (listing.find("/" + page + "\n") == std::string::npos) fault("no page /" + page);
        const std::string key = "helpid" + std::to_string(topic) + "=";
        const auto at = aliases.find(key);
        const auto end = aliases.find('\n', at);
        const std::string target = at == std::string::npos ? "" : aliases.substr(at + key.size(), end - at - key.size());
        if (target != "/" + page)
            fault("topic " + std::to_string(topic) + " opens \"" + target + "\", not the page /" + page);
        if (topic != startPageHelpTopic && startPage.find("href=\"" + page + "\"") == std::string::npos)
            fault("the start page does not link the page of " + std::string(name));
    };
    checkPage("the start", "index.htm", startPageHelpTopic);
    for (const auto& entry : functionReferences()) checkPage(entry.name, helpPageName(entry), entry.helpTopic);
    for (const auto& entry : commandReferences()) checkPage(entry.name, helpPageName(entry), entry.helpTopic);
    for (const std::string part : {"/Corval.hhk", "/$WWKeywordLinks/BTree", "/$FIftiMain"})
        if (listing.find(part + "\n") == std::string::npos) fault("no " + part + ": no index or no search");
    return faults == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "--help-project" && argc == 5)
            return writeHelp(argv[2], readTextFile(argv[3]), readTextFile(argv[4]));
        if (mode == "--map-topics" && argc == 3) return mapTopics(argv[2]);
        if (mode == "--check-help" && argc == 3) return checkHelp(argv[2]);
    } catch (const std::exception& error) {
        std::cerr << "generate_functions: " << error.what() << '\n';
        return 2;
    }
    return runPageGenerator("generate_functions", argc, argv,
                            {{"functions", functionsPart}, {"commands", commandsPart}}, regenerate);
}
