// The tables chmcmd (Free Pascal 3.2) writes into a compiled help file, read from their bytes as a
// help viewer reads them, and the ones the build writes itself:
//
// - #IVB, the topic map: each help topic number with the offset of its page's name in #STRINGS,
//   the file's strings, each ending in a zero byte. chmcmd would name each page of the project's
//   [MAP] by the full path of the folder it compiled in ("/build/x/project/functions/PmtM.htm"),
//   so that every copy of the file carried the builder's folders, while the page is stored as
//   "/functions/PmtM.htm". So the project has no [MAP], and the build adds the map and the names.
// - #WINDOWS, the windows the viewer opens the file in. chmcmd marks as valid the fields of the
//   project's window that were left empty, not those given, so the viewer would not take the
//   panes and buttons the window asks for: the build sets them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A string of a table at `offset`, up to its zero byte; empty beyond the table.
std::string tableString(const std::string& table, std::uint32_t offset);

// One entry of the topic map (#IVB): a help topic number and the offset in #STRINGS of its page.
struct TopicMapEntry {
    std::uint32_t topic;
    std::uint32_t nameOffset;
};
// The entries of a map as chmcmd writes it: a length, then pairs of topic and offset.
std::vector<TopicMapEntry> topicMapEntries(const std::string& map);

// A help topic and its page, as stored ("/functions/PmtM.htm").
struct HelpTopic {
    std::uint32_t topic;
    std::string page;
};
// `strings` with the name of each topic's page added as chmcmd adds a string (none across a block
// of 4096 bytes), and the topic map that leads to them.
struct TopicMapTables {
    std::string strings;
    std::string map;
};
TopicMapTables withTopicMap(const std::string& strings, const std::vector<HelpTopic>& topics);

// A topic of #TOPICS: the title the viewer lists it by (#STRINGS; empty for none) and its page
// (#URLTBL leads to #URLSTR, which names it without the leading slash).
struct ChmTopic {
    std::string title;
    std::string page;
};
std::vector<ChmTopic> chmTopics(const std::string& topics, const std::string& urlTable, const std::string& urlStrings,
                                const std::string& strings);

// A window of #WINDOWS, as HTML Help's window type (HH_WINTYPE) has it; its texts from #STRINGS.
struct ChmWindow {
    std::string name;
    std::string title;
    std::uint32_t validFields = 0;       // HHWIN_PARAM_ flags
    std::uint32_t properties = 0;        // HHWIN_PROP_ flags: the panes and tabs
    std::uint32_t navigationWidth = 0;
    std::uint32_t buttons = 0;           // HHWIN_BUTTON_ flags
    std::string contentsFile;
    std::string indexFile;
    std::string defaultFile;
};
std::vector<ChmWindow> chmWindows(const std::string& windows, const std::string& strings);
// `windows` with the valid fields of every window set to `validFields`.
std::string windowsWithValidFields(const std::string& windows, std::uint32_t validFields);

// The text of an entry of #SYSTEM by its code (5: the default window); empty when it has none.
std::string chmSystemText(const std::string& system, std::uint16_t code);
inline constexpr std::uint16_t defaultWindowCode = 5;
