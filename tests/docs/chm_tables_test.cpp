/*
 * Builds and reads the little-endian tables of a compiled help file. Each test assembles a table's
 * raw bytes by hand with dword and word, passes them to a reader or writer from chm_tables.h, and
 * checks what comes back. Strings are found by byte offset, so every expected offset below is
 * counted from the bytes assembled here.
 */
#include "docs/chm_tables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Four bytes with the lowest first, so dword(0x304E) gives 4E 30 00 00.
std::string dword(std::uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i) & 0xFF);
    return bytes;
}

// The low two bytes of the same little-endian layout, so word(6) is 06 00.
std::string word(std::uint16_t value) { return dword(value).substr(0, 2); }

// The inverse of dword: it folds the four bytes at `at` from the highest down. The unsigned char
// cast keeps a byte of 0x80 or more from spreading sign bits into the result.
std::uint32_t readDword(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

TEST(ChmTables, TheTopicMapLeadsEachTopicToItsPageAmongTheStrings)
{
    // Strings of chmcmd's filling their first block but for 12 bytes: "/index.htm" and its zero
    // fit, "/functions/PmtM.htm" would cross into the next block, so it starts there, as chmcmd
    // starts a string.
    const std::string chmcmdStrings = std::string(1, '\0') + std::string(4082, 'x') + '\0';
    // 1 + 4082 + 1 bytes leaves 12 bytes of a 4096-byte block.
    ASSERT_EQ(chmcmdStrings.size(), 4084u);
    const auto tables = withTopicMap(chmcmdStrings, {{1, "/index.htm"}, {103, "/functions/PmtM.htm"}});

    EXPECT_EQ(tables.strings.substr(0, chmcmdStrings.size()), chmcmdStrings) << "chmcmd's strings keep their offsets";
    // Two entries, each a topic and a name offset, make up the 16.
    EXPECT_EQ(readDword(tables.map, 0), 16u) << "the map's length after its first four bytes";
    const auto entries = topicMapEntries(tables.map);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].topic, 1u);
    // "/index.htm" and its zero take 11 bytes, from 4084 to 4094, so the name fits in the first
    // block.
    EXPECT_EQ(entries[0].nameOffset, 4084u);
    EXPECT_EQ(tableString(tables.strings, entries[0].nameOffset), "/index.htm");
    EXPECT_EQ(entries[1].topic, 103u);
    // From 4095 its 20 bytes would run to 4114, past 4096, so the name starts the next block and
    // byte 4095 is left over.
    EXPECT_EQ(entries[1].nameOffset, 4096u) << "not across the block";
    EXPECT_EQ(tableString(tables.strings, entries[1].nameOffset), "/functions/PmtM.htm");
    // The second name's 19 characters and its zero follow 4096.
    EXPECT_EQ(tables.strings.size(), 4096u + 20);

    // An empty table first gets its leading zero, so the first name lands at 1.
    const auto fromNothing = withTopicMap("", {{1, "/index.htm"}});
    EXPECT_EQ(topicMapEntries(fromNothing.map)[0].nameOffset, 1u) << "a table of strings starts with a zero";
}

TEST(ChmTables, TopicsGiveTheirTitlesAndPages)
{
    // #STRINGS: titles; #URLSTR: two offsets then each page's name; #URLTBL: an id, the topic's
    // index and the #URLSTR offset, for each topic; #TOPICS: 16 bytes a topic.
    const std::string strings = std::string(1, '\0') + "PmtM" + '\0';
    const std::string urlStrings = std::string(1, '\0') + dword(0) + dword(0) + "functions/PmtM.htm" + '\0' +
                                   dword(0) + dword(0) + "Corval.hhc" + '\0';
    // Two 12-byte entries. Topic 0's page record is at #URLSTR offset 1 and topic 1's is at 28,
    // where the second record's two dwords begin after the zero at 27 that ends
    // "functions/PmtM.htm".
    const std::string urlTable = dword(0) + dword(0) + dword(1) + dword(0) + dword(1) + dword(28);
    // One 16-byte topic record. The title's offset into #STRINGS sits at byte 4 and the byte
    // offset of its #URLTBL entry at byte 8.
    auto topic = [](std::uint32_t title, std::uint32_t url) {
        return dword(0) + dword(title) + dword(url) + word(6) + word(0);
    };
    // Offsets 0 and 12 pick the two #URLTBL entries in order. A title of 0xFFFFFFFF comes back as
    // an empty title.
    const std::string topics = topic(1, 0) + topic(0xFFFFFFFF, 12);

    const auto read = chmTopics(topics, urlTable, urlStrings, strings);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].title, "PmtM");
    EXPECT_EQ(read[0].page, "functions/PmtM.htm");
    EXPECT_EQ(read[1].title, "") << "a topic without a title";
    EXPECT_EQ(read[1].page, "Corval.hhc");

    // On its own this topic is index 0, but the entry at 12 names topic 1.
    EXPECT_THROW(chmTopics(topic(1, 12), urlTable, urlStrings, strings), std::runtime_error)
        << "a URL entry of another topic";
    // The table is 24 bytes long, so an entry at 40 lies outside it.
    EXPECT_THROW(chmTopics(topic(1, 40), urlTable, urlStrings, strings), std::runtime_error) << "beyond the table";
}

// One window as chmcmd writes it, 196 bytes, its texts at the offsets given.
std::string windowEntry(std::uint32_t name, std::uint32_t validFields, std::uint32_t properties,
                        std::uint32_t contents, std::uint32_t index)
{
    std::string entry(196, '\0');
    // Overwrites four bytes in place, so the entry stays 196 bytes long.
    auto put = [&](std::size_t at, std::uint32_t value) { entry.replace(at, 4, dword(value)); };
    put(0x00, 196);
    put(0x08, name);
    put(0x0C, validFields);
    put(0x10, properties);
    put(0x14, name);
    put(0x4C, 240);
    put(0x60, contents);
    put(0x64, index);
    put(0x68, 0);
    put(0x70, 0x304E);
    return entry;
}

TEST(ChmTables, WindowsGiveTheirPanesAndTheValidFieldsAreSetForEach)
{
    const std::string strings =
        std::string(1, '\0') + "main" + '\0' + "Corval.hhc" + '\0' + "Corval.hhk" + '\0' + "other" + '\0';
    // A count of 2 and an entry size of 196 head the table, followed by the entries, for 8 + 2 ×
    // 196 = 400 bytes. Names at 1 and 28, contents at 6 and index at 17 are offsets into
    // `strings`.
    const std::string windows =
        dword(2) + dword(196) + windowEntry(1, 0x536, 0x520, 6, 17) + windowEntry(28, 0, 0, 0, 0);

    const auto read = chmWindows(windows, strings);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].name, "main");
    EXPECT_EQ(read[0].validFields, 0x536u);
    EXPECT_EQ(read[0].properties, 0x520u);
    EXPECT_EQ(read[0].navigationWidth, 240u);
    EXPECT_EQ(read[0].buttons, 0x304Eu);
    EXPECT_EQ(read[0].contentsFile, "Corval.hhc");
    EXPECT_EQ(read[0].indexFile, "Corval.hhk");
    // The default file's offset is 0, which points at the table's leading zero, so it reads as
    // empty.
    EXPECT_EQ(read[0].defaultFile, "");
    EXPECT_EQ(read[1].name, "other");

    // Sets the field at 0x0C of both entries, whatever each held before.
    const std::string mended = windowsWithValidFields(windows, 0x132);
    const auto again = chmWindows(mended, strings);
    EXPECT_EQ(again[0].validFields, 0x132u);
    EXPECT_EQ(again[1].validFields, 0x132u);
    // Putting the two original values back, at the 8-byte header plus 0x0C into each entry, must
    // reproduce the input byte for byte.
    std::string onlyThose = mended;
    onlyThose.replace(8 + 0x0C, 4, dword(0x536));
    onlyThose.replace(8 + 196 + 0x0C, 4, dword(0));
    EXPECT_EQ(onlyThose, windows) << "nothing else changes";
    // 210 bytes hold the header, the first entry and only 6 bytes of the second entry.
    EXPECT_THROW(windowsWithValidFields(windows.substr(0, 210), 0x132), std::runtime_error) << "cut short";
}

TEST(ChmTables, TheSystemFileGivesAnEntryByItsCode)
{
    // After a leading dword come records, each a code word, a length word counting the bytes that
    // follow, and those bytes. Code 9 holds "HHA" and its zero, code 5 holds "main", and code 7
    // holds four zero bytes.
    const std::string system = dword(3) + word(9) + word(4) + "HHA" + '\0' + word(5) + word(5) + "main" + '\0' +
                               word(7) + word(4) + dword(0);
    EXPECT_EQ(chmSystemText(system, defaultWindowCode), "main");
    EXPECT_EQ(chmSystemText(system, 9), "HHA");
    // No record has code 0, and a code that is not found gives an empty string.
    EXPECT_EQ(chmSystemText(system, 0), "") << "no contents file named";
}

}  // namespace
