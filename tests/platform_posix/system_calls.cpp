#include "system_calls.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>

#include <cstdarg>

namespace system_calls {

std::function<int(int folder, const char* name, unsigned flags)> renaming;
std::function<int(int folder, const char* name)> linking;
std::function<int(int folder, const char* name, int flags)> opening;
std::function<int(Sync sync, int file)> syncing;

}  // namespace system_calls

namespace {

// The C library's own function of that name.
template <class Function>
Function systemCall(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Whether a stand-in is at work: a call it makes itself (to make a file at the name, say) goes
// straight to the system.
thread_local bool standingIn = false;

// Whether the stand-in fails the call, errno then set as it says.
template <class StandIn, class... Arguments>
bool failedBy(const StandIn& standIn, Arguments... arguments)
{
    if (!standIn || standingIn) return false;
    standingIn = true;
    const int reason = standIn(arguments...);
    standingIn = false;
    if (reason != 0) errno = reason;
    return reason != 0;
}

}  // namespace

extern "C" int renameat(int oldFolder, const char* oldName, int newFolder, const char* newName)
{
    if (failedBy(system_calls::renaming, newFolder, newName, 0u)) return -1;
    return systemCall<int (*)(int, const char*, int, const char*)>("renameat")(oldFolder, oldName, newFolder, newName);
}

extern "C" int renameat2(int oldFolder, const char* oldName, int newFolder, const char* newName, unsigned flags)
{
    if (failedBy(system_calls::renaming, newFolder, newName, flags)) return -1;
    return systemCall<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(oldFolder, oldName, newFolder,
                                                                                       newName, flags);
}

extern "C" int linkat(int oldFolder, const char* oldName, int newFolder, const char* newName, int flags)
{
    if (failedBy(system_calls::linking, newFolder, newName)) return -1;
    return systemCall<int (*)(int, const char*, int, const char*, int)>("linkat")(oldFolder, oldName, newFolder, newName,
                                                                               flags);
}

extern "C" int openat(int folder, const char* name, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, unsigned));
        va_end(arguments);
    }
    if (failedBy(system_calls::opening, folder, name, flags)) return -1;
    return systemCall<int (*)(int, const char*, int, ...)>("openat")(folder, name, flags, mode);
}

extern "C" int fsync(int file)
{
    if (failedBy(system_calls::syncing, system_calls::Sync::file, file)) return -1;
    return systemCall<int (*)(int)>("fsync")(file);
}

extern "C" int syncfs(int file)
{
    if (failedBy(system_calls::syncing, system_calls::Sync::fileSystem, file)) return -1;
    return systemCall<int (*)(int)>("syncfs")(file);
}
