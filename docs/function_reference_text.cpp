#include <algorithm>
#include <cctype>

#include "docs/function_reference.h"

bool sameNameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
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

std::string functionEntryText(const FunctionReference& entry, std::string_view category, int headingLevel)
{
    std::string text = std::string(static_cast<std::size_t>(headingLevel), '#') + " ";
    text += std::string(entry.name) + "\n\n";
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
    text += "Example: `" + std::string(entry.example) + "` gives `" + std::string(entry.exampleValue) + "`.";
    if (!entry.exampleNote.empty()) text += " " + std::string(entry.exampleNote);
    return text + "\n";
}

std::string helpPageName(const FunctionReference& entry) { return "functions/" + std::string(entry.name) + ".htm"; }
