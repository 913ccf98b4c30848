#include "docs/help_project.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "docs/generated_parts.h"
#include "docs/markdown_html.h"

namespace {

namespace fs = std::filesystem;

std::string pageHtml(const HelpPage& page, const HelpLinks& links)
{
    const LinkAddresses addresses{
        [&](const std::string& target) { return relativeLink(page.file, links.target(target, page.document)); },
        [&](const std::string& name) {
            const std::string file = links.nameTarget(name);
            return file.empty() || file == page.file ? std::string() : relativeLink(page.file, file);
        }};
    return "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title>" +
           htmlEscaped(page.title) + "</title>\n</head>\n<body>\n" + markdownToHtml(page.markdown, addresses) +
           "</body>\n</html>\n";
}

std::string sitemapObject(const std::string& name, const std::string& file)
{
    std::string text = "<object type=\"text/sitemap\"><param name=\"Name\" value=\"" + htmlEscaped(name) + "\">";
    if (!file.empty()) text += "<param name=\"Local\" value=\"" + file + "\">";
    return text + "</object>\n";
}

std::string contents(const HelpPage& start, const std::vector<HelpChapter>& chapters)
{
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
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Each keyword once, in alphabetical order, letter case ignored; a keyword of several pages lists
// them by title for the viewer to offer.
std::string index(const std::vector<const HelpPage*>& pages)
{
    std::map<std::string, std::pair<std::string, std::vector<const HelpPage*>>> keywords;
    for (const HelpPage* page : pages)
        for (const auto& keyword : page->keywords) {
            auto& [shown, pagesOfKeyword] = keywords[lowerCase(keyword)];
            if (shown.empty()) shown = keyword;
            if (std::find(pagesOfKeyword.begin(), pagesOfKeyword.end(), page) == pagesOfKeyword.end())
                pagesOfKeyword.push_back(page);
        }
    std::string text = "<html>\n<body>\n<ul>\n";
    for (const auto& [key, entry] : keywords) {
        const auto& [shown, pagesOfKeyword] = entry;
        text += "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + htmlEscaped(shown) + "\">";
        for (const HelpPage* page : pagesOfKeyword) {
            if (pagesOfKeyword.size() > 1)
                text += "<param name=\"Name\" value=\"" + htmlEscaped(page->title) + "\">";
            text += "<param name=\"Local\" value=\"" + page->file + "\">";
        }
        text += "</object>\n";
    }
    return text + "</ul>\n</body>\n</html>\n";
}

}  // namespace

void writeHelpProject(const std::string& folder, const HelpPage& start, const std::vector<HelpChapter>& chapters,
                      const HelpLinks& links)
{
    std::vector<const HelpPage*> pages = {&start};
    for (const auto& chapter : chapters)
        for (const auto& page : chapter.pages) pages.push_back(&page);

    fs::create_directories(folder);
    std::string files;
    std::string aliases;
    std::string map;
    for (const HelpPage* page : pages) {
        const fs::path path = fs::path(folder) / page->file;
        fs::create_directories(path.parent_path());
        writeTextFile(path.string(), pageHtml(*page, links));
        files += page->file + "\n";
        if (page->topic == 0) continue;
        const std::string symbol = "IDH_" + std::to_string(page->topic);
        aliases += symbol + "=" + page->file + "\n";
        map += "#define " + symbol + " " + std::to_string(page->topic) + "\n";
    }
    writeTextFile((fs::path(folder) / "Corval.hhc").string(), contents(start, chapters));
    writeTextFile((fs::path(folder) / "Corval.hhk").string(), index(pages));
    writeTextFile((fs::path(folder) / helpMapFile).string(), map);
    writeTextFile((fs::path(folder) / helpProjectFile).string(),
                  std::string("[OPTIONS]\nCompatibility=1.1 or later\nCompiled file=") + helpFileName +
                      "\nContents file=Corval.hhc\nIndex file=Corval.hhk\nDefault topic=" + start.file +
                      "\nDisplay compile progress=No\nFull-text search=Yes\n"
                      "Language=0x809 English (United Kingdom)\nTitle=" + start.title + "\n\n[FILES]\n" + files +
                      "\n[ALIAS]\n" + aliases + "\n[MAP]\n#include " + helpMapFile + "\n");
}
