// The file a whole-file write fills before it takes the place of the file it replaces.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "platform/posix_descriptor.h"

namespace platform {

// A draft lies in the folder of the file it will replace, so that it takes that file's place in
// one step. Where the file system makes files without a name (and /proc, or privilege, lets one
// be linked into a folder), the draft has none while it is written, and nothing is left of it
// however the program ends; only for the moment of replacing an existing file is it given a
// short hidden name (".cv" and eight hex digits), which the replacing takes away. Elsewhere it
// has such a name from the start. While it has a name, SIGINT, SIGTERM and SIGHUP remove it
// before they end the program as they would have, and a signal the program ignores stays
// ignored: only an end without a say (SIGKILL, a crash) leaves it behind. One draft at a time.
class Draft {
public:
    enum class Kind { unnamedWherePossible, named };

    // A new draft in the folder open as `folder`, with exactly the permissions given.
    Draft(int folder, mode_t permissions, Kind kind = Kind::unnamedWherePossible);
    // Removes the draft unless it is in place.
    ~Draft();
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    int file() const { return file_.get(); }
    // False, with errno set, when no draft could be made.
    bool isOpen() const { return file_.isOpen(); }
    // Whether it has a name in its folder at the moment, and which.
    bool isNamed() const { return named_; }
    const char* name() const { return name_; }

    // Puts the draft in the place of `name`, a file of its folder or none. `lastLook` is called
    // just before an existing file is replaced and may throw, which keeps that file. False, with
    // errno set, when the system refused.
    bool putInPlace(const std::string& name, const std::function<void()>& lastLook);

private:
    bool linkUnnamed(const char* name);
    bool nameUnnamed();
    void newName();
    void arm();
    void disarm();

    int folder_;
    Descriptor file_;
    bool named_ = false;
    char name_[16] = {};
};

}  // namespace platform
