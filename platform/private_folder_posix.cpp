#include "platform/private_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "platform/posix_stop_signals.h"

namespace platform {

std::string makePrivateFolder(const std::string& prefix)
{
    // As mktemp(1) does: in the folder TMPDIR names when it is set, else in /tmp.
    const char* named = std::getenv("TMPDIR");
    const bool fromVariable = named != nullptr && *named != '\0';
    const std::string temporary = fromVariable ? named : "/tmp";
    // mkdtemp creates the folder exclusively, with permissions for its owner only.
    std::string folder = (std::filesystem::path(temporary) / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(folder.data()) == nullptr)
        throw std::runtime_error("cannot make a folder in " + temporary +
                                 (fromVariable ? ", the folder TMPDIR names: " : ": ") + std::strerror(errno));
    return folder;
}

namespace {

// The folder the handler removes; written before the handler is installed, read only by it.
char interruptedFolder[4096];

// Only calls a signal handler may make: the folder's entries are listed by the system call
// itself, since readdir may allocate. Then the stop ends the program as the system's default
// action, the only one this handler takes the place of, would have.
void removeFolderAndEnd(int signalNumber)
{
    const int folder = ::open(interruptedFolder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        alignas(8) char entries[4096];
        long length = 0;
        while ((length = ::syscall(SYS_getdents64, folder, entries, sizeof entries)) > 0) {
            for (long at = 0; at < length;) {
                const auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
                at += entry->d_reclen;
                const char* name = entry->d_name;
                if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
                ::unlinkat(folder, name, 0);
            }
        }
        ::close(folder);
        ::rmdir(interruptedFolder);
    }
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

}  // namespace

void removeWhenInterrupted(const std::string& folder)
{
    if (folder.empty() || folder.size() >= sizeof interruptedFolder) return;
    folder.copy(interruptedFolder, folder.size());
    interruptedFolder[folder.size()] = '\0';
    struct sigaction action {};
    action.sa_handler = removeFolderAndEnd;
    // A second stop waits until the first has removed the folder.
    action.sa_mask = stopSignals();
    for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
        struct sigaction current {};
        if (isStopSignal(signalNumber) && ::sigaction(signalNumber, nullptr, &current) == 0 && endsTheProgram(current))
            ::sigaction(signalNumber, &action, nullptr);
    }
}

}  // namespace platform
