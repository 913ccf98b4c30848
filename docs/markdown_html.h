// The little Markdown the pages of docs/ use, as HTML for the help file: headings, paragraphs,
// lists, tables, indented code and inline code, emphasis and links.
#pragma once

#include <string>

std::string markdownToHtml(const std::string& markdown);
// A text with the characters HTML gives a meaning to written as entities.
std::string htmlEscaped(const std::string& text);
