/*
 * Returns one console back end, built on first use, as the default.
 */
#include "platform/user_interface.h"

namespace platform {

UserInterface& defaultUserInterface()
{
    static ConsoleUserInterface console;
    return console;
}

}  // namespace platform
