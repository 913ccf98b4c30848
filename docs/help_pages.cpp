#include "docs/help_pages.h"

#include <sstream>
#include <stdexcept>

#include "docs/command_reference.h"
#include "docs/generated_parts.h"
#include "docs/help_links.h"
#include "docs/help_project.h"

namespace {

// The sections of the page's own words before its first generated part, from its first
// second-level heading: the page's opening speaks of the page, not of the help file.
std::string sharedSections(const std::string& page)
{
    const auto from = page.find("\n## ");
    const auto to = page.find(generatedPartMarker);
    return from == std::string::npos || from > to ? std::string() : page.substr(from + 1, to - from - 1);
}

// The start page's opening in the help file's own words.
std::string startOpening(std::size_t functions, std::size_t commands)
{
    return "This help file has a page for each of the " + std::to_string(functions) +
           " worksheet functions of the add-in (what it computes, what each argument means and what an omitted one "
           "stands for, its result and a worked example), for each of its " + std::to_string(commands) +
           " command macros, and on the codes that arguments take and where the library differs from a "
           "spreadsheet's own functions. The contents list the pages by category; the Index tab finds a function, a "
           "command, an argument or a code by its name, and the Search tab any word. Each function's and command's "
           "page gives its help topic number.\n";
}

// A list of links to the pages, by their titles.
std::string pageList(const std::vector<HelpPage>& pages)
{
    std::string list;
    for (const auto& page : pages) list += "- [" + page.title + "](" + page.file + ")\n";
    return list;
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
// each code, an index entry of the page, without the marks that set it as code.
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
        std::string description = line.substr(before + 2, last - before - 2);
        std::erase(description, '`');
        description.erase(description.find_last_not_of(' ') + 1);
        descriptions.push_back(description);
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
    // The chapter's first page leads to the others, as its text says.
    const std::vector<HelpPage> others(chapter.pages.begin() + 1, chapter.pages.end());
    chapter.pages.front().markdown += "\n" + pageList(others);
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
std::vector<HelpChapter> functionChapters(HelpLinks& links, const FunctionsByCategory& categories,
                                         const ExampleValue& exampleValue)
{
    std::vector<HelpChapter> chapters;
    int number = 0;
    for (const auto& [category, entries] : categories) {
        const std::string categoryFile = "categories/" + std::to_string(++number) + ".htm";
        links.addTarget("functions.md#" + headingAnchor(category), categoryFile);
        std::string listing = "# " + category + "\n\n";
        HelpChapter chapter{category, categoryFile, {}};
        for (const auto* entry : entries) {
            const std::string name(entry->name);
            listing += "- `" + name + "`: " + std::string(entry->summary) + "\n";
            auto keywords = argumentNames(*entry);
            keywords.insert(keywords.begin(), {name, category});
            chapter.pages.push_back({helpPageName(*entry), name,
                                     functionEntryText(*entry, headingLink(category), 1, exampleValue(*entry)),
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
    const auto marker = page.find(std::string(generatedPartMarker) + part + " -->");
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
        chapter.pages.push_back({helpPageName(entry), name, commandEntryText(entry, 1, EntryReaders::excelUsers),
                                 "functions.md", entry.helpTopic, {name}});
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

}  // namespace

int writeHelpPages(const std::string& folder, const std::string& functionsPage, const std::string& argumentsPage,
                   const FunctionsByCategory& categories, const ExampleValue& exampleValue)
{
    HelpLinks links;
    std::vector<HelpChapter> chapters = functionChapters(links, categories, exampleValue);
    chapters.push_back(commandChapter(links, functionsPage));
    chapters.push_back(argumentChapter(argumentsPage, links));

    const std::string startFile = "index.htm";
    links.addTarget("functions.md", startFile);
    std::string start = "# " + headingTitle(functionsPage) + "\n\n" +
                        startOpening(functionReferences().size(), commandReferences().size()) + "\n" +
                        sharedSections(functionsPage);
    addHeadingTargets(start, "functions.md", startFile, links);
    for (const auto& chapter : chapters) start += "\n## " + chapter.title + "\n\n" + pageList(chapter.pages);
    writeHelpProject(folder, {startFile, pageTitle(functionsPage), start, "functions.md", startPageHelpTopic, {}},
                     chapters, links);
    return 0;
}
