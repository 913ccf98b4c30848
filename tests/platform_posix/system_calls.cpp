/*
 * Defines renameat, renameat2, linkat, unlinkat, openat, statx, fsync and syncfs in the program,
 * so each call first goes to the matching function a test set in system_calls and, unless that
 * function answers it, goes on to the C library's own definition found with dlsym. takenBy turns
 * the function's answer into the call's result. A thread-local flag sends calls made while that
 * function runs straight to the system, so the function can rename or open files itself without
 * being called again.
 */
#include "system_calls.h"

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>

#include <cstdarg>
#include <optional>

namespace system_calls {

// Each is empty until a test sets it; while empty, every call of its kind goes straight to the
// system.
std::function<int(int folder, const char* name, unsigned flags)> renaming;
std::function<int(int folder, const char* name)> linking;
std::function<int(int folder, const char* name)> unlinking;
std::function<int(int folder, const char* name, int flags)> opening;
std::function<int(int folder, const char* name, int flags, struct statx* status)> lookingUp;
std::function<int(Sync sync, int file)> syncing;

}  // namespace system_calls

namespace {

// The C library's own function of that name.
template <class Function>
Function systemCall(const char* name)
{
    // RTLD_NEXT finds the next definition of `name` after this program's, which is the C
    // library's; it is looked up again on every call passed on.
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Whether a stand-in is at work: a call it makes itself (to make a file at the name, say) goes
// straight to the system.
thread_local bool standingIn = false;

// What a call the stand-in takes returns: 0 where it has it succeed, -1 with errno set where it
// fails it; nothing where the call goes on to the system.
template <class StandIn, class... Arguments>
std::optional<int> takenBy(const StandIn& standIn, Arguments... arguments)
{
    // While a test's function runs on this thread, nothing is sent to any function, so its own
    // renames or opens reach the system instead of calling it again.
    if (!standIn || standingIn) return std::nullopt;
    standingIn = true;
    const int said = standIn(arguments...);
    standingIn = false;
    // An answer of 0 passes the call on, `succeeded` (-1) returns 0 without the system, and any
    // other value is the errno: an answer of ENOSPC makes the call return -1 with errno set to
    // ENOSPC.
    if (said == 0) return std::nullopt;
    if (said == system_calls::succeeded) return 0;
    errno = said;
    return -1;
}

}  // namespace

extern "C" int renameat(int oldFolder, const char* oldName, int newFolder, const char* newName)
{
    // renameat has no flags, so the function sees 0, as for a renameat2 with no flags.
    if (const auto taken = takenBy(system_calls::renaming, newFolder, newName, 0u)) return *taken;
    return systemCall<int (*)(int, const char*, int, const char*)>("renameat")(oldFolder, oldName, newFolder, newName);
}

extern "C" int renameat2(int oldFolder, const char* oldName, int newFolder, const char* newName, unsigned flags)
{
    if (const auto taken = takenBy(system_calls::renaming, newFolder, newName, flags)) return *taken;
    return systemCall<int (*)(int, const char*, int, const char*, unsigned)>("renameat2")(oldFolder, oldName, newFolder,
                                                                                       newName, flags);
}

extern "C" int linkat(int oldFolder, const char* oldName, int newFolder, const char* newName, int flags)
{
    // Only where the link lands goes to the function; the source name and the flags go only to the
    // system.
    if (const auto taken = takenBy(system_calls::linking, newFolder, newName)) return *taken;
    return systemCall<int (*)(int, const char*, int, const char*, int)>("linkat")(oldFolder, oldName, newFolder, newName,
                                                                               flags);
}

extern "C" int unlinkat(int folder, const char* name, int flags)
{
    if (const auto taken = takenBy(system_calls::unlinking, folder, name)) return *taken;
    return systemCall<int (*)(int, const char*, int)>("unlinkat")(folder, name, flags);
}

extern "C" int openat(int folder, const char* name, int flags, ...)
{
    mode_t mode = 0;
    // The mode argument is there only when a file may be made. O_TMPFILE is several bits, so all
    // of them must match. In every other case the mode passed on is 0, which the system ignores.
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = static_cast<mode_t>(va_arg(arguments, unsigned));
        va_end(arguments);
    }
    if (const auto taken = takenBy(system_calls::opening, folder, name, flags)) return *taken;
    return systemCall<int (*)(int, const char*, int, ...)>("openat")(folder, name, flags, mode);
}

extern "C" int statx(int folder, const char* name, int flags, unsigned mask, struct statx* status)
{
    if (const auto taken = takenBy(system_calls::lookingUp, folder, name, flags, status)) return *taken;
    return systemCall<int (*)(int, const char*, int, unsigned, struct statx*)>("statx")(folder, name, flags, mask,
                                                                                         status);
}

extern "C" int fsync(int file)
{
    // fsync and syncfs share one function, and the Sync kind tells them apart.
    if (const auto taken = takenBy(system_calls::syncing, system_calls::Sync::file, file)) return *taken;
    return systemCall<int (*)(int)>("fsync")(file);
}

extern "C" int syncfs(int file)
{
    if (const auto taken = takenBy(system_calls::syncing, system_calls::Sync::fileSystem, file)) return *taken;
    return systemCall<int (*)(int)>("syncfs")(file);
}
