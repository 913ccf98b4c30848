#include "docs/chm_stored_files.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// How a failed comparison shows an entry.
void PrintTo(const ChmDirectoryEntry& e, std::ostream* os)
{
    *os << e.name << " (section " << e.section << ", offset " << e.offset << ", length " << e.length << ")";
}

namespace {

constexpr std::size_t chunkSize = 4096;
constexpr std::size_t directoryAt = 0x78;
constexpr std::size_t contentAt = directoryAt + 0x54 + chunkSize;

void putLittle(std::string& bytes, std::size_t at, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

std::uint64_t little(const std::string& bytes, std::size_t at, int size)
{
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::string number(std::uint64_t value)
{
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) != 0) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return bytes;
}

// A compiled help file as chmcmd lays it out: its header, the size section, a directory of one
// listing chunk holding `entries` with a quick reference to every fifth, and `content`.
std::string helpFile(const std::vector<ChmDirectoryEntry>& entries, const std::string& content)
{
    std::string file(contentAt, '\0');
    file.replace(0, 4, "ITSF");
    putLittle(file, 4, 3, 4);
    putLittle(file, 8, 0x60, 4);
    putLittle(file, 0x38, 0x60, 8);
    putLittle(file, 0x40, 0x18, 8);
    putLittle(file, 0x48, directoryAt, 8);
    putLittle(file, 0x50, 0x54 + chunkSize, 8);
    putLittle(file, 0x58, contentAt, 8);
    putLittle(file, 0x60, 0x1FE, 4);
    file.replace(directoryAt, 4, "ITSP");
    putLittle(file, directoryAt + 8, 0x54, 4);
    putLittle(file, directoryAt + 0x10, chunkSize, 4);
    putLittle(file, directoryAt + 0x14, 2, 4);
    putLittle(file, directoryAt + 0x2C, 1, 4);
    const std::size_t chunk = directoryAt + 0x54;
    file.replace(chunk, 4, "PMGL");
    std::size_t at = chunk + 20;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if ((i + 1) % 5 == 0) putLittle(file, chunk + chunkSize - 2 - 2 * ((i + 1) / 5), at - chunk - 20, 2);
        const auto& e = entries[i];
        const std::string bytes = number(e.name.size()) + e.name + number(e.section) + number(e.offset) + number(e.length);
        file.replace(at, bytes.size(), bytes);
        at += bytes.size();
    }
    putLittle(file, chunk + 4, chunkSize - (at - chunk), 4);
    putLittle(file, chunk + chunkSize - 2, entries.size(), 2);
    file += content;
    putLittle(file, 0x68, file.size(), 8);
    return file;
}

// The offset from the chunk's header of each entry a quick reference names, and the entries'
// own offsets, as a reader finds them.
void expectQuickReferences(const std::string& file, const char* label)
{
    const std::size_t chunk = directoryAt + 0x54;
    const auto count = little(file, chunk + chunkSize - 2, 2);
    std::vector<std::size_t> starts;
    std::size_t at = chunk + 20;
    auto read = [&] {
        std::uint64_t value = 0;
        for (unsigned char byte = 0x80; byte & 0x80; ++at) {
            byte = static_cast<unsigned char>(file[at]);
            value = value << 7 | (byte & 0x7F);
        }
        return value;
    };
    for (std::uint64_t i = 0; i < count; ++i) {
        starts.push_back(at - chunk - 20);
        at += read();
        read(), read(), read();
    }
    EXPECT_EQ(little(file, chunk + 4, 4), chunkSize - (at - chunk)) << label << ": the free space";
    for (std::size_t k = 1; k <= count / 5; ++k)
        EXPECT_EQ(little(file, chunk + chunkSize - 2 - 2 * k, 2), starts[5 * k - 1]) << label << ": quick reference " << k;
}

std::size_t entrySize(const ChmDirectoryEntry& e)
{
    return number(e.name.size()).size() + e.name.size() + number(e.section).size() + number(e.offset).size() +
           number(e.length).size();
}

// What the chunk's header, entries, quick references and count take.
std::size_t chunkUse(const std::vector<ChmDirectoryEntry>& entries)
{
    std::size_t used = 20 + 2 * (entries.size() / 5) + 2;
    for (const auto& e : entries) used += entrySize(e);
    return used;
}

// The map, the strings and chmcmd's note, then pages until `slack` bytes of the chunk are left.
std::vector<ChmDirectoryEntry> listing(bool withNote, std::size_t slack)
{
    std::vector<ChmDirectoryEntry> entries = {{"/", 0, 0, 0}, {"/#IVB", 1, 0, 12}, {"/#STRINGS", 1, 12, 40}};
    if (withNote) entries.push_back({"/_#_README_#_", 0, 0, 5});
    for (unsigned i = 0; chunkUse(entries) + 25 + 2 + slack <= chunkSize; ++i)
        entries.push_back({"/functions/F" + std::to_string(1000 + i) + ".htm", 1, 52 + 100u * i, 100});
    // The last page's name takes up what is left but the slack.
    while (chunkUse(entries) + slack < chunkSize) entries.back().name.insert(entries.back().name.size() - 4, "x");
    return entries;
}

TEST(ChmStoredFiles, AFileStoredAnewIsAtTheEndAndTheDirectoryLeadsThere)
{
    struct Case {
        const char* label;
        std::size_t slack;
        bool noteKept;
    };
    // Content of 20000 bytes puts the new copy where its offset takes three bytes, not the one of
    // the compressed copy's: its entry grows by two.
    const Case cases[] = {{"room in the chunk", 2, true}, {"a full chunk gives up chmcmd's note", 1, false}};
    const std::string strings = std::string("\0/index.htm\0", 12);
    for (const auto& c : cases) {
        auto entries = listing(true, c.slack);
        const std::string original = helpFile(entries, std::string(20000, 'c'));
        ASSERT_EQ(chmDirectory(original), entries) << c.label;
        const std::string patched = withStoredFile(original, "/#STRINGS", strings);

        EXPECT_EQ(patched.substr(original.size()), strings) << c.label;
        EXPECT_EQ(little(patched, 0x68, 8), patched.size()) << c.label << ": the file's size";
        entries[2] = {"/#STRINGS", 0, original.size() - contentAt, strings.size()};
        if (!c.noteKept) entries.erase(entries.begin() + 3);
        EXPECT_EQ(chmDirectory(patched), entries) << c.label;
        expectQuickReferences(patched, c.label);
    }
    EXPECT_THROW(withStoredFile(helpFile(listing(false, 1), std::string(20000, 'c')), "/#STRINGS", strings),
                 std::runtime_error)
        << "no room, and no note to give up";
    EXPECT_THROW(withStoredFile("not a help file", "/#STRINGS", strings), std::runtime_error);
}

TEST(ChmStoredFiles, AFileTheHelpLacksIsListedWhereItSorts)
{
    // The directory's order ignores letter case: "/#IVB" between "/#ITBITS" and "/#STRINGS", and
    // "/Corval.hhk" between "/commands/" and "/functions/".
    const std::vector<ChmDirectoryEntry> entries = {{"/", 0, 0, 0},           {"/#ITBITS", 0, 0, 0},
                                                    {"/#STRINGS", 1, 0, 40},  {"/commands/", 0, 0, 0},
                                                    {"/functions/", 0, 0, 0}, {"/functions/PmtM.htm", 1, 40, 100}};
    const std::string original = helpFile(entries, std::string(200, 'c'));
    const std::string map(12, 'm');
    const std::string index(7, 'k');
    const std::string patched = withStoredFile(withStoredFile(original, "/#IVB", map), "/Corval.hhk", index);
    auto expected = entries;
    expected.insert(expected.begin() + 2, {"/#IVB", 0, original.size() - contentAt, map.size()});
    expected.insert(expected.begin() + 5, {"/Corval.hhk", 0, original.size() + map.size() - contentAt, index.size()});
    EXPECT_EQ(chmDirectory(patched), expected);
    EXPECT_EQ(patched.substr(original.size()), map + index);
    expectQuickReferences(patched, "two files added");
    EXPECT_THROW(withStoredFile(original, "!before the first", map), std::runtime_error)
        << "a name before the directory's first has no chunk to go in";
}

}  // namespace
