#include "docs/chm_topic_map.h"

#include <algorithm>
#include <stdexcept>

// The layout of a compiled help file (ITSF, version 3), as the Free Pascal CHM units read and write
// it: a header, a header section holding the file's size, a directory of fixed-size chunks
// listing every stored file by name with its content section, offset and length, then the content.
namespace {

constexpr std::size_t headerSectionOffsetAt = 0x38;  // ITSF: where the size section starts
constexpr std::size_t directoryOffsetAt = 0x48;      // ITSF: where the directory starts
constexpr std::size_t contentOffsetAt = 0x58;        // ITSF: where content section 0 starts
constexpr std::size_t fileSizeInHeaderSection = 8;
constexpr std::size_t chunkSizeAt = 0x10;      // ITSP
constexpr std::size_t densityAt = 0x14;        // ITSP: one quick reference every 1 + 2^density entries
constexpr std::size_t chunkCountAt = 0x2C;     // ITSP
constexpr std::size_t directoryHeaderSizeAt = 0x08;  // ITSP
constexpr std::size_t listingHeaderSize = 20;  // PMGL: signature, free space, 0, previous, next
constexpr std::size_t freeSpaceAt = 4;         // PMGL
constexpr const char* mapName = "/#IVB";
// chmcmd's note on how the file was made, the one entry a reader never asks for: left out when
// the map's entry needs its room.
constexpr const char* noteName = "/_#_README_#_";

std::uint64_t readLittle(const std::string& bytes, std::size_t at, int size)
{
    if (at + static_cast<std::size_t>(size) > bytes.size()) throw std::runtime_error("the help file is cut short");
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void writeLittle(std::string& bytes, std::size_t at, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// A directory number: seven bits a byte, the most significant first, the high bit set on all but
// the last byte.
std::uint64_t readNumber(const std::string& bytes, std::size_t& at)
{
    std::uint64_t value = 0;
    while (true) {
        if (at >= bytes.size()) throw std::runtime_error("the help file's directory is cut short");
        const auto byte = static_cast<unsigned char>(bytes[at++]);
        value = value << 7 | (byte & 0x7F);
        if ((byte & 0x80) == 0) return value;
    }
}

std::string numberBytes(std::uint64_t value)
{
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) != 0) bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return bytes;
}

std::string entryBytes(const ChmDirectoryEntry& entry)
{
    return numberBytes(entry.name.size()) + entry.name + numberBytes(entry.section) + numberBytes(entry.offset) +
           numberBytes(entry.length);
}

struct ListingChunk {
    std::size_t at;
    std::vector<ChmDirectoryEntry> entries;
};

ListingChunk readListingChunk(const std::string& chm, std::size_t at, std::size_t chunkSize)
{
    ListingChunk chunk{at, {}};
    const auto count = readLittle(chm, at + chunkSize - 2, 2);
    std::size_t next = at + listingHeaderSize;
    for (std::uint64_t i = 0; i < count; ++i) {
        ChmDirectoryEntry entry;
        const auto nameLength = readNumber(chm, next);
        entry.name = chm.substr(next, nameLength);
        next += nameLength;
        entry.section = readNumber(chm, next);
        entry.offset = readNumber(chm, next);
        entry.length = readNumber(chm, next);
        chunk.entries.push_back(entry);
    }
    return chunk;
}

// The chunk's entries written anew in place, with their quick references at the chunk's end as
// chmcmd places them: the offset of every (1 + 2^density)-th entry from the end of the header,
// the last two bytes the number of entries. False when they do not fit.
bool writeListingChunk(std::string& chm, const ListingChunk& chunk, std::size_t chunkSize, std::uint64_t density)
{
    const std::size_t spacing = 1 + (std::size_t{1} << density);
    std::string entries;
    std::vector<std::size_t> quickReferences;
    for (std::size_t i = 0; i < chunk.entries.size(); ++i) {
        if ((i + 1) % spacing == 0) quickReferences.push_back(entries.size());
        entries += entryBytes(chunk.entries[i]);
    }
    const std::size_t used = listingHeaderSize + entries.size();
    if (used + 2 * (quickReferences.size() + 1) > chunkSize) return false;
    std::fill(chm.begin() + static_cast<std::ptrdiff_t>(chunk.at + listingHeaderSize),
              chm.begin() + static_cast<std::ptrdiff_t>(chunk.at + chunkSize), '\0');
    chm.replace(chunk.at + listingHeaderSize, entries.size(), entries);
    writeLittle(chm, chunk.at + freeSpaceAt, chunkSize - used, 4);
    for (std::size_t k = 0; k < quickReferences.size(); ++k)
        writeLittle(chm, chunk.at + chunkSize - 2 - 2 * (k + 1), quickReferences[k], 2);
    writeLittle(chm, chunk.at + chunkSize - 2, chunk.entries.size(), 2);
    return true;
}

}  // namespace

std::vector<TopicMapEntry> topicMapEntries(const std::string& map)
{
    std::vector<TopicMapEntry> entries;
    for (std::size_t at = 4; at + 8 <= map.size(); at += 8)
        entries.push_back({static_cast<std::uint32_t>(readLittle(map, at, 4)),
                           static_cast<std::uint32_t>(readLittle(map, at + 4, 4))});
    return entries;
}

std::string topicMapBytes(const std::vector<TopicMapEntry>& entries)
{
    std::string map(4 + 8 * entries.size(), '\0');
    writeLittle(map, 0, map.size() - 4, 4);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        writeLittle(map, 4 + 8 * i, entries[i].topic, 4);
        writeLittle(map, 8 + 8 * i, entries[i].nameOffset, 4);
    }
    return map;
}

std::vector<TopicMapEntry> mappedInsideTheFile(const std::vector<TopicMapEntry>& entries, const std::string& strings,
                                               const std::string& folder)
{
    std::vector<TopicMapEntry> mapped;
    for (const auto& entry : entries) {
        if (strings.compare(entry.nameOffset, folder.size() + 1, folder + "/") != 0)
            throw std::runtime_error("the page of help topic " + std::to_string(entry.topic) + " is not named under " +
                                     folder);
        mapped.push_back({entry.topic, static_cast<std::uint32_t>(entry.nameOffset + folder.size())});
    }
    return mapped;
}

namespace {

struct Directory {
    std::uint64_t content;  // where content section 0 starts
    std::uint64_t chunkSize;
    std::uint64_t density;
    std::vector<std::size_t> listingChunks;  // where each starts
};

Directory directoryOf(const std::string& chm)
{
    if (chm.compare(0, 4, "ITSF") != 0 || readLittle(chm, 4, 4) < 3)
        throw std::runtime_error("not a compiled help file of version 3");
    const auto at = readLittle(chm, directoryOffsetAt, 8);
    if (chm.compare(at, 4, "ITSP") != 0) throw std::runtime_error("the help file has no directory");
    Directory directory{readLittle(chm, contentOffsetAt, 8), readLittle(chm, at + chunkSizeAt, 4),
                        readLittle(chm, at + densityAt, 4), {}};
    const auto chunkCount = readLittle(chm, at + chunkCountAt, 4);
    const auto firstChunk = at + readLittle(chm, at + directoryHeaderSizeAt, 4);
    for (std::uint64_t i = 0; i < chunkCount; ++i) {
        const std::size_t chunk = firstChunk + i * directory.chunkSize;
        if (chm.compare(chunk, 4, "PMGL") == 0) directory.listingChunks.push_back(chunk);
    }
    return directory;
}

}  // namespace

std::vector<ChmDirectoryEntry> chmDirectory(const std::string& chm)
{
    const Directory directory = directoryOf(chm);
    std::vector<ChmDirectoryEntry> entries;
    for (std::size_t at : directory.listingChunks) {
        const auto chunk = readListingChunk(chm, at, directory.chunkSize);
        entries.insert(entries.end(), chunk.entries.begin(), chunk.entries.end());
    }
    return entries;
}

std::string withTopicMap(const std::string& chm, const std::string& map)
{
    const Directory directory = directoryOf(chm);
    const auto content = directory.content;
    const auto chunkSize = directory.chunkSize;
    const auto density = directory.density;
    std::string result = chm;
    for (std::size_t at : directory.listingChunks) {
        ListingChunk chunk = readListingChunk(result, at, chunkSize);
        auto entry = std::find_if(chunk.entries.begin(), chunk.entries.end(),
                                  [](const ChmDirectoryEntry& e) { return e.name == mapName; });
        if (entry == chunk.entries.end()) continue;
        *entry = {mapName, 0, result.size() - content, map.size()};
        if (!writeListingChunk(result, chunk, chunkSize, density)) {
            std::erase_if(chunk.entries, [](const ChmDirectoryEntry& e) { return e.name == noteName; });
            if (!writeListingChunk(result, chunk, chunkSize, density))
                throw std::runtime_error("the help file's directory has no room for the topic map");
        }
        result += map;
        writeLittle(result, readLittle(chm, headerSectionOffsetAt, 8) + fileSizeInHeaderSection, result.size(), 8);
        return result;
    }
    throw std::runtime_error("the help file has no topic map");
}
