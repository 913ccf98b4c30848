#include "system_calls.h"

#include <dlfcn.h>

namespace system_calls {

std::function<void(int folder, const char* name)> renaming;

}  // namespace system_calls

extern "C" int renameat(int oldFolder, const char* oldName, int newFolder, const char* newName)
{
    if (system_calls::renaming) system_calls::renaming(newFolder, newName);
    using Renameat = int (*)(int, const char*, int, const char*);
    const auto system = reinterpret_cast<Renameat>(::dlsym(RTLD_NEXT, "renameat"));
    return system(oldFolder, oldName, newFolder, newName);
}
