// The little Markdown the pages of docs/ use, as HTML for the help file: headings, paragraphs,
// lists, tables, indented code and inline code, emphasis, links, and names set as code that
// have a page of their own, linked to it.
#pragma once

#include <functional>
#include <string>

// Where a page's links lead: `target` gives the address of a link's target ("arguments.md#...")
// and throws for one without a page; `name` gives the address of a name set as code, or an empty
// text when it has no page.
struct LinkAddresses {
    std::function<std::string(const std::string& target)> target;
    std::function<std::string(const std::string& name)> name;
};

std::string markdownToHtml(const std::string& markdown, const LinkAddresses& links);
// A text with the characters HTML gives a meaning to written as entities.
std::string htmlEscaped(const std::string& text);
