/*
 * Turns Markdown headings into anchors and links, and maps link targets and code names to the help
 * pages that hold them. `target` resolves a bare "#anchor" against the linking document and throws
 * when nothing is registered. `nameTarget` strips brackets around a name and gives empty when it
 * is unknown.
 */
#include "docs/help_links.h"

#include <cctype>
#include <stdexcept>

std::string headingAnchor(std::string_view heading)
{
    std::string anchor;
    for (char c : heading) {
        const auto letter = static_cast<unsigned char>(c);
        // Punctuation other than '-' and '_' is dropped, and so is any byte outside ASCII.
        if (std::isalnum(letter) || c == '-' || c == '_') anchor += static_cast<char>(std::tolower(letter));
        else if (c == ' ') anchor += '-';
    }
    return anchor;
}

std::string headingLink(std::string_view heading)
{
    return "[" + std::string(heading) + "](#" + headingAnchor(heading) + ")";
}

void HelpLinks::addTarget(const std::string& target, const std::string& file) { targets_[target] = file; }

// emplace keeps the first file given for a name, while addTarget lets a later file replace an
// earlier one.
void HelpLinks::addName(const std::string& name, const std::string& file) { names_.emplace(name, file); }

std::string HelpLinks::target(const std::string& target, const std::string& document) const
{
    if (target.starts_with("http://") || target.starts_with("https://") || target.ends_with(".htm")) return target;
    // "#pmtm" linked from "functions.md" is looked up as "functions.md#pmtm".
    const auto found = targets_.find(target.starts_with("#") ? document + target : target);
    if (found == targets_.end()) throw std::runtime_error("a link of " + document + " leads to " + target +
                                                          ", which the help file has no page for");
    return found->second;
}

std::string HelpLinks::nameTarget(const std::string& name) const
{
    const auto first = name.find_first_not_of('[');
    const auto last = name.find_last_not_of(']');
    if (first == std::string::npos) return {};
    // "[DayCount]" is looked up as "DayCount".
    const auto found = names_.find(name.substr(first, last - first + 1));
    return found == names_.end() ? std::string() : found->second;
}

std::string relativeLink(const std::string& from, const std::string& to)
{
    if (to.starts_with("http://") || to.starts_with("https://")) return to;
    std::string link = to;
    // Each slash of `from` is one folder to climb: from "arguments/1.htm", "index.htm" becomes
    // "../index.htm".
    for (char c : from)
        if (c == '/') link = "../" + link;
    return link;
}
