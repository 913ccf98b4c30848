/*
 * Rebuilds a page by replacing the text after each generated-part begin marker, up to the end
 * marker, with what that part's function gives now. runPageGenerator reads the file, passes it
 * through regenerated, and either writes the result back or, under --check, compares it with the
 * file and reports the first differing line. It returns 0 on success, 1 for a stale page and 2 for
 * bad usage or any error. The table and code helpers build Markdown pieces for the parts to use.
 */
#include "docs/generated_parts.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

// A begin-marker line closes with this after the part's name, so the name is whatever lies between
// generatedPartMarker and it.
constexpr std::string_view beginMarkerEnd = " -->";
constexpr std::string_view endMarker = "<!-- end of generated text -->";

// The first line on which the page differs from what the library gives now, both ways.
std::string firstDifference(const std::string& page, const std::string& current)
{
    std::istringstream pageLines(page);
    std::istringstream currentLines(current);
    std::string was;
    std::string now;
    for (int number = 1;; ++number) {
        const bool morePage = static_cast<bool>(std::getline(pageLines, was));
        const bool moreCurrent = static_cast<bool>(std::getline(currentLines, now));
        if (!morePage && !moreCurrent) return "";
        if (was != now || morePage != moreCurrent)
            return "line " + std::to_string(number) + " reads\n  " + (morePage ? was : "(nothing)") +
                   "\nwhere the library gives\n  " + (moreCurrent ? now : "(nothing)") + "\n";
    }
}

}  // namespace

std::string regenerated(const std::string& content, const GeneratedParts& parts)
{
    std::istringstream lines(content);
    std::string result;
    std::string line;
    while (std::getline(lines, line)) {
        result += line + "\n";
        if (!line.starts_with(generatedPartMarker)) continue;
        const std::string name =
            line.substr(generatedPartMarker.size(), line.size() - generatedPartMarker.size() - beginMarkerEnd.size());
        const auto part = parts.find(name);
        if (part == parts.end()) throw std::runtime_error("no generated part is called " + name);
        result += part->second();
        // The old lines up to the end marker are dropped unread, and the end marker is written
        // afresh below.
        bool ended = false;
        while (!ended && std::getline(lines, line)) ended = line == endMarker;
        if (!ended) throw std::runtime_error("the generated part " + name + " has no end marker");
        result += std::string(endMarker) + "\n";
    }
    return result;
}

std::string readTextFile(const std::string& path)
{
    // Binary mode keeps line endings as they are on disk, so --check compares the exact bytes.
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

void writeTextFile(const std::string& path, const std::string& content)
{
    std::ofstream out(path, std::ios::binary);
    out << content;
    out.close();
    // Closing first makes a failed final flush show in the stream state.
    if (!out) throw std::runtime_error("cannot write " + path);
}

int runPageGenerator(const char* program, int argc, char** argv, const GeneratedParts& parts,
                     const std::string& regenerateCommand)
{
    // Checking needs exactly "--check FILE"; either way the file is the last argument.
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << "usage: " << program << " [--check] FILE\n";
        return 2;
    }
    const std::string path = argv[argc - 1];
    try {
        const std::string content = readTextFile(path);
        const std::string current = regenerated(content, parts);
        if (!check) {
            writeTextFile(path, current);
            return 0;
        }
        if (current == content) return 0;
        std::cerr << path << " does not say what the library gives now; regenerate it with " << regenerateCommand
                  << '\n' << firstDifference(content, current);
        return 1;
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return 2;
    }
}

std::string tableRow(const std::vector<std::string>& cells)
{
    std::string line = "|";
    for (const auto& cell : cells) line += " " + cell + " |";
    return line + "\n";
}

std::string tableHeader(const std::vector<std::string>& titles)
{
    std::string rule = "|";
    // One rule cell per title, so two titles give "|---|---|".
    for (std::size_t i = 0; i < titles.size(); ++i) rule += "---|";
    return tableRow(titles) + rule + "\n";
}

std::string codeText(const std::string& text) { return "`" + text + "`"; }
