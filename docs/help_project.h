// The project from which chmcmd compiles the help file Corval.chm: one HTML page per worksheet
// function and per table of argument codes, a table of contents, and a map from each function's
// help topic number to its page, so that the help opens there.
#pragma once

#include <string>
#include <vector>

struct HelpPage {
    std::string file;      // relative to the project's folder, with forward slashes
    std::string title;
    std::string markdown;  // the page's text
    int topic = 0;         // its help topic number; 0 for a page opened only from the contents
    std::string symbol;    // the map's name of the topic
};

struct HelpChapter {
    std::string title;
    std::vector<HelpPage> pages;
};

inline constexpr const char* helpProjectFile = "Corval.hhp";
inline constexpr const char* helpMapFile = "Corval.h";

// Writes the start page, every page of the chapters, the contents, the map and the project.
void writeHelpProject(const std::string& folder, const HelpPage& start, const std::vector<HelpChapter>& chapters);
