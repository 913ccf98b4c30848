// Inside a Windows add-in: the host's back end when a host program loaded the add-in through its
// stand-in callback library, else the Win32 dialogs.
#include <windows.h>

#include "platform/host_user_interface.h"
#include "platform/win32_user_interface.h"

namespace platform {
namespace {

const CorvalleUserInterfaceCalls* hostCalls()
{
    HMODULE callbacks = GetModuleHandleA("XLCALL32.DLL");
    if (callbacks == nullptr) return nullptr;
    auto find = reinterpret_cast<CorvalleHostUserInterfaceFunction>(
        reinterpret_cast<void*>(GetProcAddress(callbacks, corvalleHostUserInterfaceName)));
    return find != nullptr ? find() : nullptr;
}

UserInterface& chosenUserInterface()
{
    if (const CorvalleUserInterfaceCalls* calls = hostCalls()) {
        static HostUserInterface host(*calls);
        return host;
    }
    static Win32UserInterface dialogs;
    return dialogs;
}

}  // namespace

UserInterface& defaultUserInterface()
{
    // The callback library is loaded before the add-in and stays until after it, so one look suffices.
    static UserInterface& chosen = chosenUserInterface();
    return chosen;
}

}  // namespace platform
