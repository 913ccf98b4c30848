#include "docs/chm_stored_files.h"

#include <algorithm>
#include <cctype>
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
// chmcmd's note on how the file was made, the one entry a reader never asks for: left out when
// a file stored anew needs its room in the directory.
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

// The directory's order: names compared byte by byte with their letters in lower case.
bool sortsBefore(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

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

std::string withStoredFile(const std::string& chm, const std::string& name, const std::string& content)
{
    const Directory directory = directoryOf(chm);
    std::string result = chm;
    // The chunk that holds the name, or where it sorts: the last whose first entry does not sort after it.
    ListingChunk chunk{0, {}};
    for (std::size_t at : directory.listingChunks) {
        ListingChunk candidate = readListingChunk(result, at, directory.chunkSize);
        if (!candidate.entries.empty() && sortsBefore(name, candidate.entries.front().name)) break;
        chunk = std::move(candidate);
    }
    if (chunk.entries.empty()) throw std::runtime_error("the help file's directory has no place for " + name);
    const ChmDirectoryEntry stored{name, 0, result.size() - directory.content, content.size()};
    auto place = std::find_if(chunk.entries.begin(), chunk.entries.end(),
                              [&](const ChmDirectoryEntry& e) { return !sortsBefore(e.name, name); });
    if (place != chunk.entries.end() && place->name == name) *place = stored;
    else chunk.entries.insert(place, stored);
    if (!writeListingChunk(result, chunk, directory.chunkSize, directory.density)) {
        std::erase_if(chunk.entries, [](const ChmDirectoryEntry& e) { return e.name == noteName; });
        if (!writeListingChunk(result, chunk, directory.chunkSize, directory.density))
            throw std::runtime_error("the help file's directory has no room for " + name);
    }
    result += content;
    writeLittle(result, readLittle(chm, headerSectionOffsetAt, 8) + fileSizeInHeaderSection, result.size(), 8);
    return result;
}
