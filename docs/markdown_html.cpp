/*
 * Converts the small Markdown subset of docs/ into HTML one block at a time. markdownToHtml splits
 * the text into lines and picks a block kind from each line's start: tables, code and lists are
 * gathered until their lines end, and other lines are joined into paragraphs. Text inside a block
 * goes through inlineHtml, which first splits out code spans, then escapes the plain parts, turns
 * ** pairs into bold, and lastly turns [text](target) into links. A code span is linked to its
 * name's page when links.name gives an address. The LinkAddresses callbacks decide every address,
 * and a throw from target ends the whole conversion.
 */
#include "docs/markdown_html.h"

#include <sstream>
#include <vector>

namespace {

bool isTableLine(const std::string& line) { return line.starts_with("|"); }
bool isListLine(const std::string& line) { return line.starts_with("- "); }
// Four leading spaces make indented code. List continuation lines use two spaces, and this test
// tells the two apart.
bool isCodeLine(const std::string& line) { return line.starts_with("    "); }
// A line of only spaces, or an empty line, counts as blank.
bool isBlank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }
bool isHeading(const std::string& line) { return line.starts_with("#"); }

// Each ** of the plain parts of a text, which code spans separate, as <b> and </b> in turn: a bold
// text may begin or end with a code span ("**`DpMX` moves ...**"). An odd count leaves them as typed.
void markBold(std::vector<std::string>& plainParts)
{
    const std::string marker = "**";
    std::size_t count = 0;
    for (const auto& part : plainParts)
        for (auto at = part.find(marker); at != std::string::npos; at = part.find(marker, at + marker.size())) ++count;
    // The markers are counted before any is replaced, so an unmatched ** never opens a <b> that is
    // not closed. Three markers, for example, leave the text unchanged.
    if (count % 2 != 0) return;
    bool open = false;
    for (auto& part : plainParts)
        for (auto at = part.find(marker); at != std::string::npos; at = part.find(marker, at)) {
            const std::string tag = open ? "</b>" : "<b>";
            part.replace(at, marker.size(), tag);
            at += tag.size();
            // The search resumes just past the inserted tag. The open flag carries across parts,
            // so a ** before a code span pairs with a ** after it.
            open = !open;
        }
}

// A code span as HTML: a blank HTML would drop (at either end) or merge (before another blank)
// is a non-breaking space, so that a text set as code shows each of its blanks, and one blank
// in each run stays a place where a line may break.
std::string codeSpanHtml(const std::string& code)
{
    const std::string escaped = htmlEscaped(code);
    std::string html;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        // A space stays a plain space only when it is neither first nor last and is followed by a
        // non-space. In "a  b" the first space becomes &nbsp; and the second stays; " x" gives
        // "&nbsp;x".
        const bool shownAsItIs = escaped[i] != ' ' || (i > 0 && i + 1 < escaped.size() && escaped[i + 1] != ' ');
        html += shownAsItIs ? std::string(1, escaped[i]) : "&nbsp;";
    }
    return "<code>" + html + "</code>";
}

std::string anchorTag(const std::string& address, const std::string& label)
{
    // Only the address is escaped, because every label arrives already escaped as plain text or
    // already built as code-span HTML.
    return "<a href=\"" + htmlEscaped(address) + "\">" + label + "</a>";
}

// [text](target): a link to the address the page's links give.
std::string linked(const std::string& text, const LinkAddresses& links)
{
    std::string result;
    std::size_t at = 0;
    while (true) {
        const auto open = text.find('[', at);
        const auto middle = open == std::string::npos ? open : text.find("](", open);
        const auto close = middle == std::string::npos ? middle : text.find(')', middle);
        // A [ with no "](" and ")" after it ends the search, and the rest is copied as typed; "see
        // [x" stays unchanged.
        if (close == std::string::npos) return result + text.substr(at);
        const std::string label = text.substr(open + 1, middle - open - 1);
        const std::string target = text.substr(middle + 2, close - middle - 2);
        // The text before the [ is kept, and the target goes to links.target, which throws when
        // the target has no page.
        result += text.substr(at, open - at) + anchorTag(links.target(target), label);
        at = close + 1;
    }
}

std::string inlineHtml(const std::string& text, const LinkAddresses& links)
{
    // Code spans first, so that stars and brackets inside them stay as typed.
    std::vector<std::string> plainParts;
    std::vector<std::string> codes;
    // Plain parts and codes alternate at backtick pairs, so "a`b`c" gives the parts "a" and "c"
    // and the code "b", and there is always one more part than codes. An unmatched backtick stays
    // inside the last plain part.
    for (std::size_t at = 0;;) {
        const auto begin = text.find('`', at);
        const auto end = begin == std::string::npos ? begin : text.find('`', begin + 1);
        // Plain parts are escaped here, before bold and links, so the <b> and <a> tags added later
        // are not escaped.
        plainParts.push_back(htmlEscaped(text.substr(at, end == std::string::npos ? std::string::npos : begin - at)));
        if (end == std::string::npos) break;
        codes.push_back(text.substr(begin + 1, end - begin - 1));
        at = end + 1;
    }
    markBold(plainParts);
    std::string result;
    for (std::size_t i = 0; i < plainParts.size(); ++i) {
        result += linked(plainParts[i], links);
        // No code follows the last plain part, so the loop stops there.
        if (i == codes.size()) break;
        const std::string codeHtml = codeSpanHtml(codes[i]);
        // The name is looked up unescaped, exactly as typed between the backticks.
        const std::string address = links.name(codes[i]);
        result += address.empty() ? codeHtml : anchorTag(address, codeHtml);
    }
    return result;
}

std::vector<std::string> tableCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    bool inCode = false;
    // Starting at 1 skips the leading pipe, and a pipe inside a code span stays in its cell. Text
    // after the last pipe is dropped, so "| a | b |" gives the two cells "a" and "b".
    for (std::size_t i = 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '`') inCode = !inCode;
        if (c == '|' && !inCode) {
            const auto first = cell.find_first_not_of(' ');
            const auto last = cell.find_last_not_of(' ');
            // Cells are trimmed of spaces, and a cell of only spaces becomes empty.
            cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
            cell.clear();
        }
        else {
            cell += c;
        }
    }
    return cells;
}

std::string tableHtml(const std::vector<std::string>& lines, const LinkAddresses& links)
{
    std::string html = "<table border=\"1\" cellpadding=\"3\">\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == 1) continue;  // the rule under the heading row
        // The first line is the heading row; every row after the rule is a data row.
        const char* tag = i == 0 ? "th" : "td";
        html += "<tr>";
        for (const auto& cell : tableCells(lines[i]))
            html += std::string("<") + tag + ">" + inlineHtml(cell, links) + "</" + tag + ">";
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

}  // namespace

std::string htmlEscaped(const std::string& text)
{
    std::string result;
    for (char c : text) {
        if (c == '&') result += "&amp;";
        else if (c == '<') result += "&lt;";
        else if (c == '>') result += "&gt;";
        else if (c == '"') result += "&quot;";
        else result += c;
    }
    return result;
}

std::string markdownToHtml(const std::string& markdown, const LinkAddresses& links)
{
    std::vector<std::string> lines;
    std::istringstream stream(markdown);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);

    std::string html;
    std::size_t i = 0;
    auto block = [&](bool (*belongs)(const std::string&)) {
        std::vector<std::string> taken;
        while (i < lines.size() && belongs(lines[i])) taken.push_back(lines[i++]);
        return taken;
    };
    while (i < lines.size()) {
        const std::string& line = lines[i];
        // A line that begins with <!-- is skipped on its own, as a blank line is.
        if (isBlank(line) || line.starts_with("<!--")) {
            ++i;
        }
        else if (isHeading(line)) {
            // The characters before the first space give the level, capped at 6; "## Notes" gives
            // h2 with the text "Notes".
            const auto level = std::min<std::size_t>(line.find(' '), 6);
            const std::string tag = "h" + std::to_string(level);
            html += "<" + tag + ">" + inlineHtml(line.substr(level + 1), links) + "</" + tag + ">\n";
            ++i;
        }
        else if (isTableLine(line)) {
            html += tableHtml(block(isTableLine), links);
        }
        else if (isCodeLine(line)) {
            html += "<pre>";
            // Blank lines inside indented code stay in the block. Each line loses its four-space
            // indent, and a line of four characters or fewer becomes an empty line.
            for (const auto& code : block([](const std::string& l) { return isCodeLine(l) || isBlank(l); }))
                html += htmlEscaped(code.size() > 4 ? code.substr(4) : "") + "\n";
            html += "</pre>\n";
        }
        else if (isListLine(line)) {
            html += "<ul>\n";
            while (i < lines.size() && isListLine(lines[i])) {
                std::string item = lines[i++].substr(2);
                // A line indented by at least two spaces but not four continues the current item,
                // joined with one space.
                while (i < lines.size() && lines[i].starts_with("  ") && !isCodeLine(lines[i]))
                    item += " " + lines[i++].substr(2);
                html += "<li>" + inlineHtml(item, links) + "</li>\n";
            }
            html += "</ul>\n";
        }
        else {
            std::string paragraph = lines[i++];
            // A paragraph runs on until a blank line or the start of a heading, table, list or
            // comment. Indented lines do not end it, so they join the paragraph.
            while (i < lines.size() && !isBlank(lines[i]) && !isHeading(lines[i]) && !isTableLine(lines[i]) &&
                   !isListLine(lines[i]) && !lines[i].starts_with("<!--"))
                paragraph += " " + lines[i++];
            html += "<p>" + inlineHtml(paragraph, links) + "</p>\n";
        }
    }
    return html;
}
