// The project from which chmcmd compiles the help file Corval.chm: one HTML page per worksheet
// function, command macro, category and table of argument codes, with links between them, a
// table of contents, a keyword index, full-text search, and a map from each help topic number to
// its page, so that the help opens there.
#pragma once

#include <string>
#include <vector>

#include "docs/help_links.h"

struct HelpPage {
    std::string file;      // relative to the project's folder, with forward slashes
    std::string title;
    std::string markdown;  // the page's text
    std::string document;  // the page of docs/ it comes from, which its "#heading" links name
    int topic = 0;         // its help topic number; 0 for a page opened only from the contents
    std::vector<std::string> keywords;  // its entries in the index
};

struct HelpChapter {
    std::string title;
    std::string file;  // the page the chapter's heading opens, one of `pages`; empty for none
    std::vector<HelpPage> pages;
};

inline constexpr const char* helpProjectFile = "Corval.hhp";
inline constexpr const char* helpMapFile = "Corval.h";
inline constexpr const char* helpFileName = "Corval.chm";

// Writes the start page, every page of the chapters, the contents, the index, the map and the project.
void writeHelpProject(const std::string& folder, const HelpPage& start, const std::vector<HelpChapter>& chapters,
                      const HelpLinks& links);
