/*
 * Turns the function reference's entries into text and finds an entry by name. `functionEntryText`
 * builds one entry's Markdown: a heading, an indented signature, its category and help topic, the
 * summary, an argument table, the result, and the example with the value it gives. `terminalText`
 * rewrites each Markdown link for a terminal as its text followed by the file it leads to. Name
 * matching lowers each byte with `std::tolower`.
 */
#include <algorithm>
#include <cctype>

#include "docs/function_reference.h"

bool sameNameIgnoringCase(std::string_view a, std::string_view b)
{
    // The size check comes first, so `std::equal` never reads past the end of `b`.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast keeps bytes above 127 from reaching `tolower` as negative values, which
               // it does not accept.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

namespace {

// Where a link's target leads a reader of the sources: a page of docs/, or a web address as it is.
std::string readersTarget(std::string_view target)
{
    if (target.find("://") != std::string_view::npos) return std::string(target);
    // "arguments.md#day-counts" gives "arguments.md". "#top" gives an empty page, which becomes
    // functions.md. With no '#', `find` returns npos and the whole target is kept.
    const std::string_view page = target.substr(0, target.find('#'));
    return "docs/" + std::string(page.empty() ? "functions.md" : page);
}

}  // namespace

std::string terminalText(std::string_view markdown)
{
    std::string text;
    std::size_t at = 0;
    while (at < markdown.size()) {
        const std::size_t open = markdown.find('[', at);
        const std::size_t middle = open == std::string_view::npos ? open : markdown.find("](", open);
        const std::size_t close = middle == std::string_view::npos ? middle : markdown.find(')', middle);
        // A bracket that opens no link (an optional argument, "[DayCount]") is text.
        if (close == std::string_view::npos || markdown.find('[', open + 1) < middle) {
            const std::size_t textEnd = open == std::string_view::npos ? markdown.size() : open + 1;
            text += markdown.substr(at, textEnd - at);
            at = textEnd;
            continue;
        }
        text += markdown.substr(at, open - at);
        text += markdown.substr(open + 1, middle - open - 1);
        text += ", " + readersTarget(markdown.substr(middle + 2, close - middle - 2));
        at = close + 1;
    }
    return text;
}

namespace {

std::string signature(const FunctionReference& entry)
{
    std::string text(entry.name);
    text += "(";
    for (std::size_t i = 0; i < entry.arguments.size(); ++i)
        text += (i > 0 ? ", " : "") + std::string(entry.arguments[i].name);
    return text + ")";
}

}  // namespace

const FunctionReference* findFunctionReference(std::string_view name)
{
    for (const auto& entry : functionReferences())
        if (sameNameIgnoringCase(entry.name, name)) return &entry;
    return nullptr;
}

std::string functionEntryText(const FunctionReference& entry, std::string_view category, int headingLevel,
                              std::string_view exampleValue)
{
    // Heading level 2 gives "## ".
    std::string text = std::string(static_cast<std::size_t>(headingLevel), '#') + " ";
    text += std::string(entry.name) + "\n\n";
    // The four-space indent makes the signature a Markdown code block.
    text += "    " + signature(entry) + "\n\n";
    text += "Category " + std::string(category) + "; help topic " + std::to_string(entry.helpTopic) + ".\n\n";
    text += std::string(entry.summary) + "\n\n";
    if (!entry.arguments.empty()) {
        text += "| argument | meaning |\n|---|---|\n";
        for (const auto& argument : entry.arguments)
            text += "| `" + std::string(argument.name) + "` | " + std::string(argument.meaning) + " |\n";
        text += "\n";
    }
    text += "Result: " + std::string(entry.result) + "\n\n";
    text += "Example: `" + std::string(entry.example) + "` gives `" + std::string(exampleValue) + "`.";
    if (!entry.exampleNote.empty()) text += " " + std::string(entry.exampleNote);
    return text + "\n";
}

std::string helpPageName(const FunctionReference& entry) { return "functions/" + std::string(entry.name) + ".htm"; }
