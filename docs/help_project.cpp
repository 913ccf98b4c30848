#include "docs/help_project.h"

#include <filesystem>

#include "docs/generated_parts.h"
#include "docs/markdown_html.h"

namespace {

namespace fs = std::filesystem;

std::string pageHtml(const HelpPage& page)
{
    return "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title>" +
           htmlEscaped(page.title) + "</title>\n</head>\n<body>\n" + markdownToHtml(page.markdown) + "</body>\n</html>\n";
}

std::string contentsEntry(const HelpPage& page)
{
    return "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + htmlEscaped(page.title) +
           "\"><param name=\"Local\" value=\"" + page.file + "\"></object>\n";
}

std::string contents(const HelpPage& start, const std::vector<HelpChapter>& chapters)
{
    std::string text = "<html>\n<body>\n<ul>\n" + contentsEntry(start);
    for (const auto& chapter : chapters) {
        text += "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"" + htmlEscaped(chapter.title) +
                "\"></object>\n<ul>\n";
        for (const auto& page : chapter.pages) text += contentsEntry(page);
        text += "</ul>\n";
    }
    return text + "</ul>\n</body>\n</html>\n";
}

}  // namespace

void writeHelpProject(const std::string& folder, const HelpPage& start, const std::vector<HelpChapter>& chapters)
{
    std::vector<const HelpPage*> pages = {&start};
    for (const auto& chapter : chapters)
        for (const auto& page : chapter.pages) pages.push_back(&page);

    std::string files;
    std::string aliases;
    std::string map;
    for (const HelpPage* page : pages) {
        const fs::path path = fs::path(folder) / page->file;
        fs::create_directories(path.parent_path());
        writeTextFile(path.string(), pageHtml(*page));
        files += page->file + "\n";
        if (page->topic == 0) continue;
        aliases += page->symbol + "=" + page->file + "\n";
        map += "#define " + page->symbol + " " + std::to_string(page->topic) + "\n";
    }
    writeTextFile((fs::path(folder) / "Corval.hhc").string(), contents(start, chapters));
    writeTextFile((fs::path(folder) / helpMapFile).string(), map);
    writeTextFile((fs::path(folder) / helpProjectFile).string(),
                  "[OPTIONS]\nCompatibility=1.1 or later\nCompiled file=Corval.chm\nContents file=Corval.hhc\n"
                  "Default topic=" + start.file + "\nDisplay compile progress=No\n"
                  "Language=0x809 English (United Kingdom)\nTitle=" + start.title + "\n\n[FILES]\n" + files +
                  "\n[ALIAS]\n" + aliases + "\n[MAP]\n#include " + helpMapFile + "\n");
}
