#include "docs/help_project.h"

#include <filesystem>

#include "docs/generated_parts.h"
#include "docs/markdown_html.h"

namespace {

namespace fs = std::filesystem;

std::string pageHtml(const HelpPage& page)
{
    return "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n<title>" +
           htmlEscaped(page.title) + "</title>\n</head>\n<body>\n" + markdownToHtml(page.markdown) +
           "</body>\n</html>\n";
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

    fs::create_directories(folder);
    // chmcmd names the page of a topic by the project's full path (the folder chmcmd runs in,
    // with its links resolved) followed by the page's file, not by the file alone; a copy of each
    // such page stored under that full path is where the help then opens.
    const std::string topicFolder = fs::canonical(folder).relative_path().generic_string() + "/";
    auto write = [&](const std::string& file, const HelpPage& page) {
        const fs::path path = fs::path(folder) / file;
        fs::create_directories(path.parent_path());
        writeTextFile(path.string(), pageHtml(page));
        return file + "\n";
    };
    std::string files;
    std::string aliases;
    std::string map;
    for (const HelpPage* page : pages) {
        files += write(page->file, *page);
        if (page->topic == 0) continue;
        files += write(topicFolder + page->file, *page);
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
