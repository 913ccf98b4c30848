/*
 * Writes the help project that chmcmd compiles: each page as an HTML file under the folder, then
 * the contents tree, the keyword index, the topics file and the .hhp project that names them.
 * writeHelpProject gathers the start page and every chapter page into one list of pointers. The
 * page loop and the index both read that list, so each page is written and listed in [FILES] once,
 * and is indexed under each of its keywords. pageHtml turns each page's Markdown into HTML, with
 * every address made relative to that page's own file. The contents and the window line are built
 * from the start page and the chapters alone.
 */
#include "docs/help_project.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>

#include "docs/generated_parts.h"
#include "docs/help_window.h"
#include "docs/markdown_html.h"

namespace {

namespace fs = std::filesystem;

std::string pageHtml(const HelpPage& page, const HelpLinks& links)
{
    // A link target is resolved together with the page's source document, so a bare "#heading"
    // link finds its heading in the document the page came from. The file found is then made
    // relative to this page.
    const LinkAddresses addresses{
        [&](const std::string& target) { return relativeLink(page.file, links.target(target, page.document)); },
        [&](const std::string& name) {
            // A name set as code links only to a page other than this one. Both an empty file and
            // the page itself give an empty address, which the Markdown converter leaves as plain
            // code.
            const std::string file = links.nameTarget(name);
            return file.empty() || file == page.file ? std::string() : relativeLink(page.file, file);
        }};
    return "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title>" +
           htmlEscaped(page.title) + "</title>\n</head>\n<body>\n" + markdownToHtml(page.markdown, addresses) +
           "</body>\n</html>\n";
}

// One sitemap object as the .hhc and .hhk pages write it. An empty file gives an entry with no
// page to open.
std::string sitemapObject(const std::string& name, const std::string& file)
{
    std::string text = "<object type=\"text/sitemap\"><param name=\"Name\" value=\"" + htmlEscaped(name) + "\">";
    if (!file.empty()) text += "<param name=\"Local\" value=\"" + file + "\">";
    return text + "</object>\n";
}

std::string contents(const HelpPage& start, const std::vector<HelpChapter>& chapters)
{
    // The start page is the first top-level entry, and each chapter follows with its pages nested
    // beneath it.
    std::string text = "<html>\n<body>\n<ul>\n<li>" + sitemapObject(start.title, start.file);
    for (const auto& chapter : chapters) {
        text += "<li>" + sitemapObject(chapter.title, chapter.file) + "<ul>\n";
        for (const auto& page : chapter.pages)
            if (page.file != chapter.file) text += "<li>" + sitemapObject(page.title, page.file);
        text += "</ul>\n";
    }
    return text + "</ul>\n</body>\n</html>\n";
}

std::string lowerCase(std::string text)
{
    // The cast to unsigned char keeps std::tolower defined for bytes above 127, such as those of
    // UTF-8 text.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Each keyword once, in alphabetical order, letter case ignored; a keyword of several pages lists
// them by title for the viewer to offer.
std::string index(const std::vector<const HelpPage*>& pages)
{
    // The map is keyed by the lower-cased keyword, so "NPV" and "npv" merge. The pair holds the
    // first spelling met, which is the one shown, and then the pages in the order they were found.
    std::map<std::string, std::pair<std::string, std::vector<const HelpPage*>>> keywords;
    for (const HelpPage* page : pages)
        for (const auto& keyword : page->keywords) {
            auto& [shown, pagesOfKeyword] = keywords[lowerCase(keyword)];
            if (shown.empty()) shown = keyword;
            // A page that lists the same keyword twice, in any letter case, is recorded only once.
            if (std::find(pagesOfKeyword.begin(), pagesOfKeyword.end(), page) == pagesOfKeyword.end())
                pagesOfKeyword.push_back(page);
        }
    std::string text = "<html>\n<body>\n<ul>\n";
    for (const auto& [key, entry] : keywords) {
        const auto& [shown, pagesOfKeyword] = entry;
        text += "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + htmlEscaped(shown) + "\">";
        for (const HelpPage* page : pagesOfKeyword) {
            // With one page, the keyword's own Name is enough. With several, each Local is
            // preceded by that page's title: two pages give Name=keyword, Name=title1,
            // Local=file1, Name=title2, Local=file2.
            if (pagesOfKeyword.size() > 1)
                text += "<param name=\"Name\" value=\"" + htmlEscaped(page->title) + "\">";
            text += "<param name=\"Local\" value=\"" + page->file + "\">";
        }
        text += "</object>\n";
    }
    return text + "</ul>\n</body>\n</html>\n";
}

std::string hex(std::uint32_t value)
{
    // Sixteen bytes hold "0x", at most eight hex digits of a 32-bit value, and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// The window as the project's [WINDOWS] gives it: name, title, contents, index, default and home
// pages, two jump buttons left out, the navigation pane's style and width, the buttons, the place
// on the screen, and the fields left to the viewer.
std::string windowLine(const HelpPage& start)
{
    using namespace help_window;
    // The five commas after the home page leave four fields empty for the two jump buttons. The
    // rectangle goes in brackets as left, top, right, bottom; here [40,40,1040,760] gives a window
    // 1000 wide and 720 high.
    return std::string(name) + "=\"" + start.title + "\",\"" + contentsFile + "\",\"" + indexFile + "\",\"" +
           start.file + "\",\"" + start.file + "\",,,,," + hex(properties) + "," + std::to_string(navigationWidth) +
           "," + hex(buttons) + ",[" + std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(right) +
           "," + std::to_string(bottom) + "],,,,,,,0";
}

}  // namespace

void writeHelpProject(const std::string& folder, const HelpPage& start, const std::vector<HelpChapter>& chapters,
                      const HelpLinks& links)
{
    // The start page leads the list, so it is written first and listed first in [FILES]. The
    // pointers stay valid because chapters is not changed while they are in use.
    std::vector<const HelpPage*> pages = {&start};
    for (const auto& chapter : chapters)
        for (const auto& page : chapter.pages) pages.push_back(&page);

    fs::create_directories(folder);
    std::string files;
    std::string topics;
    for (const HelpPage* page : pages) {
        const fs::path path = fs::path(folder) / page->file;
        // Creating each page's parent folder lets a file such as functions/AnnGrow.htm land in its
        // subfolder.
        fs::create_directories(path.parent_path());
        writeTextFile(path.string(), pageHtml(*page, links));
        files += page->file + "\n";
        // Only pages with a nonzero topic go into the topics file, one "number file" line each. A
        // page reached only from the contents gets no line.
        if (page->topic != 0) topics += std::to_string(page->topic) + " " + page->file + "\n";
    }
    writeTextFile((fs::path(folder) / contentsFile).string(), contents(start, chapters));
    writeTextFile((fs::path(folder) / indexFile).string(), index(pages));
    writeTextFile((fs::path(folder) / helpTopicsFile).string(), topics);
    // [OPTIONS] names the compiled file, the contents, the index, the default topic and the
    // window; [WINDOWS] holds the window line; and [FILES] lists every page written above.
    writeTextFile((fs::path(folder) / helpProjectFile).string(),
                  std::string("[OPTIONS]\nCompatibility=1.1 or later\nCompiled file=") + helpFileName +
                      "\nContents file=" + contentsFile + "\nIndex file=" + indexFile + "\nDefault topic=" +
                      start.file + "\nDefault Window=" + help_window::name +
                      "\nDisplay compile progress=No\nFull-text search=Yes\n"
                      // The index as the .hhk page the viewer reads: chmcmd's binary index adds a topic
                      // for each page it names, titled by its first keyword.
                      "Binary Index=No\n"
                      "Language=0x809 English (United Kingdom)\nTitle=" + start.title + "\n\n[WINDOWS]\n" +
                      windowLine(start) + "\n\n[FILES]\n" + files);
}
