/*
 * Reads and writes the internal tables of a compiled help file, each held as a string of bytes
 * with little-endian words. Offsets in one table point into another: topic records point to URL
 * records, URL records to page names, and titles and window fields to the #STRINGS table, and
 * tableString resolves each such offset to its NUL-terminated text. withTopicMap builds a topic
 * map and the strings it points to, keeping each string inside a 4096-byte block. The other
 * functions read topics, windows and #SYSTEM entries, or rewrite one field of every window. A read
 * that runs past a table's end throws std::runtime_error.
 */
#include "docs/chm_tables.h"

#include <stdexcept>

namespace {

// The layouts as Free Pascal's CHM units write them.
constexpr std::size_t topicSize = 16;          // #TOPICS: contents offset, title, URL-table offset, flags
// Offsets of the title and URL-table fields within each 16-byte #TOPICS record.
constexpr std::size_t topicTitleAt = 4;
constexpr std::size_t topicUrlAt = 8;
constexpr std::size_t urlTopicAt = 4;          // #URLTBL: an id, the topic's index, the #URLSTR offset
constexpr std::size_t urlStringAt = 8;
constexpr std::size_t urlStringTextAt = 8;     // #URLSTR: two offsets, then the page's name
// The #WINDOWS header holds the window count at 0 and each record's size at 4; the field offsets
// below are taken within one record.
constexpr std::size_t windowsHeaderSize = 8;   // #WINDOWS: the count of windows and each one's size
constexpr std::size_t windowNameAt = 0x08;
constexpr std::size_t windowValidFieldsAt = 0x0C;
constexpr std::size_t windowPropertiesAt = 0x10;
constexpr std::size_t windowTitleAt = 0x14;
constexpr std::size_t windowNavigationWidthAt = 0x4C;
constexpr std::size_t windowContentsAt = 0x60;
constexpr std::size_t windowIndexAt = 0x64;
constexpr std::size_t windowDefaultAt = 0x68;
constexpr std::size_t windowButtonsAt = 0x70;
// An offset with this value names no string, and tableString returns an empty string for it.
constexpr std::uint32_t noString = 0xFFFFFFFF;
constexpr std::size_t stringsBlock = 4096;     // #STRINGS: no string crosses a block

// Assembles size bytes little-endian, for example the bytes 0x34 0x12 into 0x1234; #SYSTEM uses a
// size of 2.
std::uint32_t readWord(const std::string& bytes, std::size_t at, int size = 4)
{
    if (at + static_cast<std::size_t>(size) > bytes.size()) throw std::runtime_error("a help table is cut short");
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// Always writes four bytes over bytes that already exist, so callers make room first.
void writeWord(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// Every window record is taken to have the one size stored in the header.
std::size_t windowSize(const std::string& windows) { return readWord(windows, 4); }

}  // namespace

// Returns empty for noString or for an offset past the end; otherwise the text runs to the next
// NUL, or to the end when there is none.
std::string tableString(const std::string& table, std::uint32_t offset)
{
    if (offset == noString || offset >= table.size()) return {};
    const auto end = table.find('\0', offset);
    return table.substr(offset, end == std::string::npos ? std::string::npos : end - offset);
}

// Skips the leading length word, then reads (topic, offset) pairs of 8 bytes each; a trailing
// partial pair is ignored.
std::vector<TopicMapEntry> topicMapEntries(const std::string& map)
{
    std::vector<TopicMapEntry> entries;
    for (std::size_t at = 4; at + 8 <= map.size(); at += 8)
        entries.push_back({readWord(map, at), readWord(map, at + 4)});
    return entries;
}

TopicMapTables withTopicMap(const std::string& strings, const std::vector<HelpTopic>& topics)
{
    // An empty table begins with one NUL, so offset 0 reads as an empty string and the first page
    // lands at offset 1 or later.
    TopicMapTables tables{strings.empty() ? std::string(1, '\0') : strings, std::string(4, '\0')};
    for (const auto& [topic, page] : topics) {
        // When the page and its NUL would cross a block, the rest of the block is filled with
        // NULs: at size 4090, a 9-byte page finds 6 bytes left and starts at 4096.
        const std::size_t blockLeft = stringsBlock - tables.strings.size() % stringsBlock;
        if (page.size() + 1 > blockLeft) tables.strings.append(blockLeft, '\0');
        // Grows the map by 8 zero bytes first, because writeWord writes only over existing bytes.
        tables.map += std::string(8, '\0');
        writeWord(tables.map, tables.map.size() - 8, topic);
        writeWord(tables.map, tables.map.size() - 4, static_cast<std::uint32_t>(tables.strings.size()));
        tables.strings += page + '\0';
    }
    // The leading word is the byte length of the pairs: two topics give a map of 20 bytes and a
    // word of 16.
    writeWord(tables.map, 0, static_cast<std::uint32_t>(tables.map.size() - 4));
    return tables;
}

std::vector<ChmTopic> chmTopics(const std::string& topics, const std::string& urlTable, const std::string& urlStrings,
                                const std::string& strings)
{
    std::vector<ChmTopic> result;
    for (std::size_t at = 0; at + topicSize <= topics.size(); at += topicSize) {
        const std::uint32_t url = readWord(topics, at + topicUrlAt);
        // The URL record must name the topic at this record's position; otherwise the tables
        // disagree and the call throws.
        if (readWord(urlTable, url + urlTopicAt) != result.size())
            throw std::runtime_error("topic " + std::to_string(result.size()) + "'s page names another topic");
        result.push_back({tableString(strings, readWord(topics, at + topicTitleAt)),
                          tableString(urlStrings, readWord(urlTable, url + urlStringAt) + urlStringTextAt)});
    }
    return result;
}

std::vector<ChmWindow> chmWindows(const std::string& windows, const std::string& strings)
{
    std::vector<ChmWindow> result;
    const std::uint32_t count = readWord(windows, 0);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = windowsHeaderSize + i * windowSize(windows);
        auto text = [&](std::size_t field) { return tableString(strings, readWord(windows, at + field)); };
        result.push_back({text(windowNameAt), text(windowTitleAt), readWord(windows, at + windowValidFieldsAt),
                          readWord(windows, at + windowPropertiesAt), readWord(windows, at + windowNavigationWidthAt),
                          readWord(windows, at + windowButtonsAt), text(windowContentsAt), text(windowIndexAt),
                          text(windowDefaultAt)});
    }
    return result;
}

// Works on a copy; reading each field from the original first throws on a short table before
// anything is written.
std::string windowsWithValidFields(const std::string& windows, std::uint32_t validFields)
{
    std::string result = windows;
    const std::uint32_t count = readWord(windows, 0);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t at = windowsHeaderSize + i * windowSize(windows) + windowValidFieldsAt;
        readWord(windows, at);
        writeWord(result, at, validFields);
    }
    return result;
}

std::string chmSystemText(const std::string& system, std::uint16_t code)
{
    // A version, then entries of a code, a length and that many bytes.
    for (std::size_t at = 4; at + 4 <= system.size();) {
        const std::uint32_t entryCode = readWord(system, at, 2);
        const std::uint32_t length = readWord(system, at + 2, 2);
        // The substr bounds the text to this entry's length, so a string without a NUL does not
        // run into the next entry; the first matching code wins.
        if (entryCode == code) return tableString(system.substr(at + 4, length), 0);
        at += 4 + length;
    }
    return {};
}
