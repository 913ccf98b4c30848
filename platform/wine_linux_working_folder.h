// The folder a relative name starts from where Wine runs the program on Linux: Windows' working
// folder, which the system holds open for the program, walked from as the Linux build walks from
// Linux's working folder, which Linux holds by the folder itself. A relative name is never looked
// up again by the working folder's name: another user who renames that folder and puts a link at
// its name while the values are made leads the program nowhere, and the values go to the folder
// the run began in, under its new name, as on Linux. For the Windows implementations of platform/
// only.
#pragma once

#include <optional>
#include <string>

#include "platform/wine_linux_calls.h"

namespace platform {

// Linux's descriptor of Windows' working folder, which Wine opens as the program starts (and as
// the program sets another) and holds by the folder itself; not open where Windows holds none.
LinuxDescriptor heldWorkingFolder();

// A relative name as the walk takes it from `workingFolder`, held: the relative path to its full
// Windows name `path`, which Windows made from the working folder's name by the text alone (a
// `..` climbs from the folder the text names, a last `.` goes, and a name's last dots and spaces),
// each name spelt as Wine finds it in the folder held (Wine's lookup ignores case) where it finds
// it. Nothing where `path` lies under another root than the working folder's name.
std::optional<std::string> walkedFromWorkingFolder(const std::wstring& path, int workingFolder);

}  // namespace platform
