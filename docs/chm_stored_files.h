// The topic map of a help file compiled by chmcmd, made to name pages inside the file.
//
// chmcmd (Free Pascal 3.2) records each topic of the [MAP] as the full path of the folder it compiled
// in followed by the page ("/build/x/project/functions/PmtM.htm"), while the page itself is stored
// as "/functions/PmtM.htm": a topic would open no page. The map (#IVB) is a list of topic numbers,
// each with the place of its page's name in the file's table of strings; the name chmcmd wrote ends
// in the page's own name, so the map is rewritten to point there, past the folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TopicMapEntry {
    std::uint32_t topic;
    std::uint32_t nameOffset;  // into the table of strings (#STRINGS)
};

// The entries of a map (#IVB) as chmcmd writes it: a length, then pairs of topic and offset.
std::vector<TopicMapEntry> topicMapEntries(const std::string& map);
std::string topicMapBytes(const std::vector<TopicMapEntry>& entries);

// Each offset moved past `folder` (the compiling folder, without its last slash) at the start of
// the name it points to, so that it points to "/functions/PmtM.htm"; throws when a name does not
// start with the folder.
std::vector<TopicMapEntry> mappedInsideTheFile(const std::vector<TopicMapEntry>& entries, const std::string& strings,
                                               const std::string& folder);

// A file stored in a compiled help file, as its directory lists it.
struct ChmDirectoryEntry {
    std::string name;
    std::uint64_t section;  // 0 stored as it is, 1 compressed
    std::uint64_t offset;   // in its section's content
    std::uint64_t length;

    bool operator==(const ChmDirectoryEntry&) const = default;
};

// The entries of every listing chunk of the directory, in order.
std::vector<ChmDirectoryEntry> chmDirectory(const std::string& chm);

// The compiled file `chm` (its bytes) with `map` as its topic map. The new map is stored
// uncompressed at the end of the file and the directory's entry for /#IVB points to it; the
// compressed copy is left unreferenced. Throws when the file is not as chmcmd writes it.
std::string withTopicMap(const std::string& chm, const std::string& map);
