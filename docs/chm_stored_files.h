// The files stored in a compiled help file: its directory, and a file of it stored anew, so that
// the build can mend a table chmcmd writes (docs/chm_tables.h) without compressing it again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// The compiled file `chm` (its bytes) with `content` as its stored file `name` ("/#STRINGS"). The
// content is stored uncompressed at the end of the file and the directory's entry for the name,
// added in its sorted place when the file has none, points to it; an old copy is left
// unreferenced. Throws when the file is not as chmcmd writes it or its directory has no room.
std::string withStoredFile(const std::string& chm, const std::string& name, const std::string& content);
