#include "docs/help_file_check.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

#include "docs/chm_stored_files.h"
#include "docs/chm_tables.h"
#include "docs/command_reference.h"
#include "docs/function_reference.h"
#include "docs/generated_parts.h"
#include "docs/help_project.h"
#include "docs/help_window.h"

namespace {

namespace fs = std::filesystem;

std::string commandOutput(const std::string& command)
{
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    char buffer[4096];
    while (const auto count = std::fread(buffer, 1, sizeof buffer, pipe.get())) output.append(buffer, count);
    return output;
}

// A file stored in the compiled help Corval.chm of `folder`, as chmls extracts it.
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

// What chmls reads back of a copy of the file (chmls writes beside the file it reads): its
// listing, its topic map as chmls resolves it, and every stored file, by name.
struct ReadBack {
    std::string listing;  // one name a line
    std::string aliases;  // helpidN=page, a line each
    std::map<std::string, std::string> files;
};

ReadBack readBack(const std::string& chm)
{
    const fs::path folder = fs::temp_directory_path() / ("corvalle-help-check-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(chm, folder / helpFileName);
    ReadBack file;
    const std::string in = "cd '" + folder.string() + "' && ";
    file.listing = commandOutput(in + "chmls -n list " + helpFileName + " 2>&1");
    commandOutput(in + "chmls extractalias " + helpFileName + " 2>&1");
    if (fs::exists(folder / "Corval.ali")) file.aliases = readTextFile((folder / "Corval.ali").string());
    commandOutput(in + "chmls extractall " + helpFileName + " stored 2>&1");
    for (const auto& entry : fs::recursive_directory_iterator(folder / "stored"))
        if (entry.is_regular_file())
            file.files["/" + entry.path().lexically_relative(folder / "stored").generic_string()] =
                readTextFile(entry.path().string());
    fs::remove_all(folder);
    return file;
}

std::string storedOrEmpty(const ReadBack& file, const std::string& name)
{
    const auto found = file.files.find(name);
    return found == file.files.end() ? std::string() : found->second;
}

// The text of a page's <title>, its entities read.
std::string pageTitle(const std::string& html)
{
    const auto open = html.find("<title>");
    const auto close = html.find("</title>");
    if (open == std::string::npos || close == std::string::npos) return {};
    std::string title = html.substr(open + 7, close - open - 7);
    for (const auto& [entity, character] : {std::pair<std::string, std::string>{"&lt;", "<"}, {"&gt;", ">"},
                                            {"&quot;", "\""}, {"&amp;", "&"}})
        for (auto at = title.find(entity); at != std::string::npos; at = title.find(entity, at + 1))
            title.replace(at, entity.size(), character);
    return title;
}

class Faults {
public:
    explicit Faults(const std::string& chm) : chm_(chm) {}
    void operator()(const std::string& text)
    {
        std::cerr << chm_ << ": " << text << '\n';
        ++count_;
    }
    int count() const { return count_; }

private:
    std::string chm_;
    int count_ = 0;
};

void checkPagesAndTopicNumbers(const ReadBack& file, Faults& fault)
{
    const std::string startPage = storedOrEmpty(file, "/index.htm");
    auto checkPage = [&](std::string_view name, const std::string& page, int topic) {
        if (!file.files.contains("/" + page)) fault("no page /" + page);
        const std::string key = "helpid" + std::to_string(topic) + "=";
        const auto at = file.aliases.find(key);
        const auto end = file.aliases.find('\n', at);
        const std::string target =
            at == std::string::npos ? "" : file.aliases.substr(at + key.size(), end - at - key.size());
        if (target != "/" + page)
            fault("topic " + std::to_string(topic) + " opens \"" + target + "\", not the page /" + page);
        if (topic != startPageHelpTopic && startPage.find("href=\"" + page + "\"") == std::string::npos)
            fault("the start page does not link the page of " + std::string(name));
    };
    checkPage("the start", "index.htm", startPageHelpTopic);
    for (const auto& entry : functionReferences()) checkPage(entry.name, helpPageName(entry), entry.helpTopic);
    for (const auto& entry : commandReferences()) checkPage(entry.name, helpPageName(entry), entry.helpTopic);
}

// The window the file opens in by default shows the contents, the index and the search, each of
// them stored in the file.
void checkWindow(const ReadBack& file, Faults& fault)
{
    if (!file.files.contains("/$FIftiMain")) fault("no /$FIftiMain: nothing to search");
    const std::string strings = storedOrEmpty(file, "/#STRINGS");
    const std::string wanted = chmSystemText(storedOrEmpty(file, "/#SYSTEM"), defaultWindowCode);
    const auto windows = file.files.contains("/#WINDOWS") ? chmWindows(file.files.at("/#WINDOWS"), strings)
                                                          : std::vector<ChmWindow>{};
    const auto window =
        std::find_if(windows.begin(), windows.end(), [&](const ChmWindow& w) { return w.name == wanted; });
    if (wanted.empty() || window == windows.end()) {
        fault("no window of its own: the viewer shows only the contents");
        return;
    }
    if ((window->validFields & help_window::validFields) != help_window::validFields)
        fault("the viewer does not take the window's panes and buttons: its valid fields are " +
              std::to_string(window->validFields));
    if ((window->properties & help_window::threePanes) == 0) fault("the window has no pane for the tabs");
    if ((window->properties & help_window::searchTab) == 0) fault("the window has no Search tab");
    for (const auto& [tab, page] : {std::pair<std::string, std::string>{"Contents", window->contentsFile},
                                    {"Index", window->indexFile}})
        if (page.empty() || !file.files.contains("/" + page))
            fault("the window's " + tab + " tab names \"" + page + "\", which the file does not hold");
}

// Each page has one topic, titled as the page is, and every topic names a file the help holds.
void checkTopics(const ReadBack& file, Faults& fault)
{
    std::map<std::string, int> topicsOfPage;
    for (const auto& topic : chmTopics(storedOrEmpty(file, "/#TOPICS"), storedOrEmpty(file, "/#URLTBL"),
                                       storedOrEmpty(file, "/#URLSTR"), storedOrEmpty(file, "/#STRINGS"))) {
        const std::string page = "/" + topic.page;
        if (!file.files.contains(page)) {
            fault("the topic \"" + topic.title + "\" names no page of the file (\"" + topic.page + "\")");
            continue;
        }
        if (!page.ends_with(".htm")) continue;
        ++topicsOfPage[page];
        const std::string title = pageTitle(file.files.at(page));
        if (topic.title != title)
            fault("the topic of " + page + " is titled \"" + topic.title + "\", not \"" + title + "\"");
    }
    for (const auto& [name, content] : file.files)
        if (name.ends_with(".htm") && topicsOfPage[name] != 1)
            fault("the page " + name + " has " + std::to_string(topicsOfPage[name]) + " topics");
}

// No name of a page is a path of the machine that built the file, and no stored file holds the
// folder it was compiled in.
void checkNoBuildFolder(const ReadBack& file, const std::string& builtIn, Faults& fault)
{
    std::istringstream names(file.listing);
    for (std::string name; std::getline(names, name);)
        if (name.ends_with(".htm") && std::count(name.begin(), name.end(), '/') > 2)
            fault("a page is stored under a folder of the machine that built it: " + name);
    const std::string strings = storedOrEmpty(file, "/#STRINGS");
    for (std::size_t at = 0; at < strings.size();) {
        const auto end = strings.find('\0', at);
        const std::string text = strings.substr(at, end == std::string::npos ? end : end - at);
        if (text.ends_with(".htm") && !file.files.contains(text.starts_with("/") ? text : "/" + text))
            fault("a page is named by a path that is not in the file: " + text);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    if (builtIn.empty()) return;
    for (const auto& [name, content] : file.files)
        if (content.find(builtIn) != std::string::npos)
            fault(name + " holds the folder the file was built in, " + builtIn);
}

// The help file speaks to Excel users: no page tells of the host program that plays Excel here,
// of what it writes on standard error, or of Linux.
void checkSpeaksToExcelUsers(const ReadBack& file, Faults& fault)
{
    for (const auto& [name, content] : file.files) {
        if (!name.ends_with(".htm")) continue;
        for (const char* word : {"corvalle", "standard error", "Linux"})
            if (content.find(word) != std::string::npos) fault("the page " + name + " speaks of " + word);
    }
}

// The text between the tags of a page, without what its <code> and <pre> elements hold: the text
// HTML shows with each run of blanks merged into one.
std::string textOutsideCode(const std::string& page)
{
    std::string text;
    for (std::size_t at = 0; at < page.size();) {
        if (page[at] != '<') {
            text += page[at++];
            continue;
        }
        const auto tagEnd = page.find('>', at);
        if (tagEnd == std::string::npos) break;
        const std::string tag = page.substr(at, tagEnd + 1 - at);
        at = tagEnd + 1;
        if (tag == "<code>" || tag.starts_with("<pre")) {
            const auto close = page.find(tag == "<code>" ? "</code>" : "</pre>", at);
            if (close == std::string::npos) break;
            at = close;
            text += "(code)";
        }
    }
    return text;
}

// Every blank shows. Of a text set as code, none is at either end of a <code> element or next to
// another, where HTML would drop or merge it (the texts of annual sequences and payments per year
// end in one, or hold two); and no other text holds two blanks in a row, which HTML would show as
// one: such a text belongs in code.
void checkBlanksKept(const ReadBack& file, Faults& fault)
{
    const std::string open = "<code>";
    const std::string close = "</code>";
    for (const auto& [name, content] : file.files) {
        if (!name.ends_with(".htm")) continue;
        for (auto at = content.find(open); at != std::string::npos; at = content.find(open, at + 1)) {
            const auto end = content.find(close, at);
            const std::string code = content.substr(at + open.size(), end - at - open.size());
            if (code.starts_with(' ') || code.ends_with(' ') || code.find("  ") != std::string::npos)
                fault("the page " + name + " drops a blank of the code \"" + code + "\"");
        }
        const std::string text = textOutsideCode(content);
        if (const auto twice = text.find("  "); twice != std::string::npos) {
            const auto from = twice < 30 ? 0 : twice - 30;
            fault("the page " + name + " merges two blanks in a row outside code: \"" + text.substr(from, 60) + "\"");
        }
    }
}

}  // namespace

int finishHelpFile(const std::string& folder)
{
    const fs::path project = fs::canonical(folder);
    std::vector<HelpTopic> topics;
    std::istringstream lines(readTextFile((project / helpTopicsFile).string()));
    for (HelpTopic topic{}; lines >> topic.topic >> topic.page;) {
        topic.page.insert(0, "/");
        topics.push_back(topic);
    }
    const auto [strings, map] = withTopicMap(storedFile(project, "/#STRINGS"), topics);
    const std::string windows = windowsWithValidFields(storedFile(project, "/#WINDOWS"), help_window::validFields);
    const fs::path chm = project / helpFileName;
    std::string file = readTextFile(chm.string());
    for (const auto& [name, content] : {std::pair<std::string, std::string>{"/#STRINGS", strings},
                                        {"/#IVB", map}, {"/#WINDOWS", windows}})
        file = withStoredFile(file, name, content);
    writeTextFile(chm.string(), file);
    return 0;
}

int checkHelpFile(const std::string& chm, const std::string& builtIn)
{
    const ReadBack file = readBack(chm);
    Faults fault(chm);
    checkPagesAndTopicNumbers(file, fault);
    checkWindow(file, fault);
    checkTopics(file, fault);
    checkSpeaksToExcelUsers(file, fault);
    checkBlanksKept(file, fault);
    checkNoBuildFolder(file, builtIn.empty() ? builtIn : fs::weakly_canonical(builtIn).string(), fault);
    return fault.count() == 0 ? 0 : 1;
}
