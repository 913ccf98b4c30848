// The file a whole-file write fills before it takes the place of the file it replaces.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/posix_descriptor.h"
#include "platform/whole_file.h"

namespace platform {

// A draft lies in the folder of the file it will replace, so that it takes that file's place in
// one step, or in the folder of the new file it will become. Where the file system makes files
// without a name (and /proc, or privilege, lets one be linked into a folder), the draft has none
// while it is written, and nothing is left of it however the program ends; only for the moment
// of replacing an existing file is it given a short hidden name (".cv" and eight hex digits),
// which the replacing takes away (an exchange of names leaves the replaced file there for the
// moment it is looked at, and it goes with it). Elsewhere it has such a name from the start.
// Nothing is removed but the draft and the file it displaced, each known by what the system knows
// it by (device and number) and looked at just before: a file another program put at a name
// meanwhile stays. While it has a name, a signal that would end the program and comes from
// outside it (SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGXCPU, a real-time signal and
// the like) removes it before it ends the program as it would have; one that comes while the
// draft takes the file's place waits until it has, or until what it displaced is put back; a
// signal the program ignores or handles itself is left to it. Only an end without a say
// (SIGKILL) or a crash (SIGSEGV, SIGABRT and the other signals of a fault) leaves the draft
// behind. One draft at a time.
class Draft {
public:
    enum class Kind { unnamedWherePossible, named };

    // A new draft in the folder open as `folder`, made as any file is made with the permissions
    // `mode`: the folder's default access list, or else the umask, takes from them what it takes
    // from any new file.
    Draft(int folder, mode_t mode, Kind kind = Kind::unnamedWherePossible);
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

    // Puts the draft in the place of the file `name` of its folder. `lastLook` is called just
    // before the file there is replaced and may throw, which keeps that file. Where the file
    // system exchanges two names in one step, the draft takes the place so, and `lookAtDisplaced`
    // is given the name in the folder that what it displaced has then, before that goes: it gives
    // what the system knows the file it found there by, which alone is then removed, and may
    // throw, which puts that back in its place (where the name still holds the draft, or nothing)
    // and keeps the draft, so that a file put at the name, or changed, after the last look is
    // never replaced. Without it, what is at that name just after the exchange is taken for what
    // the draft displaced. Where anything is then left where it does not belong (a refusal thrown
    // on, or none), displacedLeft(), holdsTheName() and tookAnother() say what. Elsewhere (EINVAL,
    // ENOSYS) the draft is renamed over the name, and that instant remains. False, with errno set,
    // when the system refused.
    bool putInPlace(const std::string& name, const std::function<void()>& lastLook,
                    const std::function<FileIdentity(const char* displaced)>& lookAtDisplaced = {});

    // Why what the draft displaced stays at name() (the system's errno: EEXIST where another file
    // took the name meanwhile): not put back after a refusal, or not removed once the draft is in
    // place; 0 where it does not.
    int displacedLeft() const { return displacedLeft_; }
    // Whether the name the draft took held it when looked at, once what it displaced could not be
    // put back: false where another program removed or replaced it meanwhile.
    bool holdsTheName() const { return holdsTheName_; }
    // Whether putting back what the draft displaced took a file put at the name meanwhile, in
    // the draft's place, which is then at name().
    bool tookAnother() const { return tookAnother_; }

    // Makes the draft the file `name` of its folder where no file has that name, never replacing
    // one put there meanwhile. False, with errno set (EEXIST where a file has the name now), when
    // the system refused.
    bool putAsNewFile(const std::string& name);

    // Closes the draft and removes its name, if it has one and still holds it (another file put
    // there meanwhile stays); false, with errno set, when its folder keeps it (an append-only
    // folder): it then stays where name() says.
    bool remove();

private:
    bool exchangeInto(const char* name, const std::function<FileIdentity(const char* displaced)>& lookAtDisplaced);
    void putBack(const char* name);
    bool hold(int file);
    std::optional<FileIdentity> identityAt(const char* name) const;
    bool removeIfHeld(const char* name, const FileIdentity& identity) const;
    bool linkUnnamed(const char* name);
    bool nameUnnamed();
    bool renameUnlessTaken(const char* name);
    void newName();
    void arm();
    void disarm();

    int folder_;
    Descriptor file_;
    FileIdentity identity_;
    bool named_ = false;
    char name_[16] = {};
    int displacedLeft_ = 0;
    bool holdsTheName_ = false;
    bool tookAnother_ = false;
};

}  // namespace platform
