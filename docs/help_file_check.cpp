#include "docs/help_file_check.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "docs/chm_topic_map.h"
#include "docs/command_reference.h"
#include "docs/function_reference.h"
#include "docs/generated_parts.h"
#include "docs/help_project.h"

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

// A file stored in the compiled help Corval.chm of `folder`, as chmls (of the same package as
// chmcmd) extracts it.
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

}  // namespace

int mapHelpTopicsInsideTheFile(const std::string& folder)
{
    const fs::path project = fs::canonical(folder);
    const fs::path chm = project / helpFileName;
    const auto entries = topicMapEntries(storedFile(project, "/#IVB"));
    const auto mapped = mappedInsideTheFile(entries, storedFile(project, "/#STRINGS"), project.string());
    writeTextFile(chm.string(), withTopicMap(readTextFile(chm.string()), topicMapBytes(mapped)));
    return 0;
}

// What chmls reads back of the compiled file: the page of every function and command and the
// start page, each at its topic, the start page linking them all, an index and a search, and no
// page stored under a folder of the machine that built it.
int checkHelpFile(const std::string& chm)
{
    const fs::path folder = fs::temp_directory_path() / ("corvalle-help-check-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    // chmls writes the map beside the file it reads, named after it: it reads a copy.
    fs::copy_file(chm, folder / helpFileName);
    const std::string listing = commandOutput("cd '" + folder.string() + "' && chmls -n list " + helpFileName + " 2>&1");
    commandOutput("cd '" + folder.string() + "' && chmls extractalias " + helpFileName + " 2>&1");
    const fs::path mapFile = folder / "Corval.ali";
    const std::string aliases = fs::exists(mapFile) ? readTextFile(mapFile.string()) : "";
    std::string startPage;
    try {
        startPage = storedFile(folder, "/index.htm");
    } catch (const std::exception&) {
        // Named below as each page the start page does not link.
    }
    fs::remove_all(folder);

    int faults = 0;
    auto fault = [&](const std::string& text) {
        std::cerr << chm << ": " << text << '\n';
        ++faults;
    };
    std::istringstream names(listing);
    for (std::string name; std::getline(names, name);)
        if (name.ends_with(".htm") && std::count(name.begin(), name.end(), '/') > 2)
            fault("a page is stored under a folder of the machine that built it: " + name);
    auto checkPage = [&](std::string_view name, const std::string& page, int topic) {
        if (listing.find("/" + page + "\n") == std::string::npos) fault("no page /" + page);
        const std::string key = "helpid" + std::to_string(topic) + "=";
        const auto at = aliases.find(key);
        const auto end = aliases.find('\n', at);
        const std::string target = at == std::string::npos ? "" : aliases.substr(at + key.size(), end - at - key.size());
        if (target != "/" + page)
            fault("topic " + std::to_string(topic) + " opens \"" + target + "\", not the page /" + page);
        if (topic != startPageHelpTopic && startPage.find("href=\"" + page + "\"") == std::string::npos)
            fault("the start page does not link the page of " + std::string(name));
    };
    checkPage("the start", "index.htm", startPageHelpTopic);
    for (const auto& entry : functionReferences()) checkPage(entry.name, helpPageName(entry), entry.helpTopic);
    for (const auto& entry : commandReferences()) checkPage(entry.name, helpPageName(entry), entry.helpTopic);
    for (const std::string part : {"/Corval.hhk", "/$WWKeywordLinks/BTree", "/$FIftiMain"})
        if (listing.find(part + "\n") == std::string::npos) fault("no " + part + ": no index or no search");
    return faults == 0 ? 0 : 1;
}
