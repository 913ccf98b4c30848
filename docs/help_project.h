// The project from which chmcmd compiles the help file Corval.chm: one HTML page per worksheet
// function, command macro, category and table of argument codes, with links between them, a
// table of contents, a keyword index, full-text search and the window that shows them; and the
// help topic number of each page, which the build maps to its page in the compiled file so that
// the help opens there (docs/chm_tables.h).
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
// The topic of each page, a line "107 functions/AnnGrow.htm" each.
inline constexpr const char* helpTopicsFile = "Corval.topics";
inline constexpr const char* helpFileName = "Corval.chm";
inline constexpr const char* contentsFile = "Corval.hhc";
inline constexpr const char* indexFile = "Corval.hhk";

// Writes the start page, every page of the chapters, the contents, the index, the topics and the project.
void writeHelpProject(const std::string& folder, const HelpPage& start, const std::vector<HelpChapter>& chapters,
                      const HelpLinks& links);
