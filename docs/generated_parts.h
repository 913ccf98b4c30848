// A page of docs/ whose tables a program writes: a generated part runs from a line
// "<!-- generated from the library: NAME -->" to the line "<!-- end of generated text -->";
// everything else in the file is left as written.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The line that opens a generated part, up to its name.
inline constexpr std::string_view generatedPartMarker = "<!-- generated from the library: ";

using GeneratedParts = std::map<std::string, std::function<std::string()>>;

// The file with every generated part made anew; throws on a part without its end or an unknown
// name.
std::string regenerated(const std::string& content, const GeneratedParts& parts);

std::string readTextFile(const std::string& path);
void writeTextFile(const std::string& path, const std::string& content);

// The command line of a page's generator: "PROGRAM FILE" rewrites the generated parts of FILE,
// "PROGRAM --check FILE" exits 1 when they are not what the library gives now and names the
// command that writes them anew. Returns the exit status.
int runPageGenerator(const char* program, int argc, char** argv, const GeneratedParts& parts,
                     const std::string& regenerateCommand);

// Markdown: a row of a table, a table's heading row with its rule, a text set as code.
std::string tableRow(const std::vector<std::string>& cells);
std::string tableHeader(const std::vector<std::string>& titles);
std::string codeText(const std::string& text);
