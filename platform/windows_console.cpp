#include "platform/windows_console.h"

#include <atomic>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string>

#include "platform/windows_text.h"
#include "platform/wine_linux_calls.h"

namespace platform {
namespace {

// Bytes wait until their character is whole.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {}

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        pending_.append(text, static_cast<std::size_t>(count));
        return count;
    }
    int sync() override
    {
        std::size_t whole = pending_.size();
        // Back over a character whose last bytes are still to come.
        for (std::size_t back = 1; back <= 3 && back <= whole; ++back) {
            const unsigned char byte = static_cast<unsigned char>(pending_[whole - back]);
            if ((byte & 0xC0) != 0x80) {
                const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
                if (length > back) whole -= back;
                break;
            }
        }
        // Bytes that are not UTF-8 show as the replacement character rather than stop the output.
        const std::wstring text = wideText(pending_.substr(0, whole));
        pending_.erase(0, whole);
        return writeAll(text) ? 0 : -1;
    }

private:
    // A console may take fewer characters than it is given, and says how many: the rest follows.
    // One that takes none is refusing, whatever it answers.
    bool writeAll(const std::wstring& text)
    {
        for (std::size_t done = 0; done < text.size();) {
            DWORD written = 0;
            if (!WriteConsoleW(console_, text.data() + done, static_cast<DWORD>(text.size() - done), &written, nullptr) ||
                written == 0)
                return false;
            done += written;
        }
        return true;
    }

    HANDLE console_;
    std::string pending_;
};

// Taken by each step a stop must not cut, and by the stop, which keeps it until the end.
SRWLOCK uncutSteps = SRWLOCK_INIT;

class StepUnderway {
public:
    StepUnderway() { AcquireSRWLockExclusive(&uncutSteps); }
    ~StepUnderway() { ReleaseSRWLockExclusive(&uncutSteps); }
    StepUnderway(const StepUnderway&) = delete;
    StepUnderway& operator=(const StepUnderway&) = delete;
};

// Whether SIGQUIT is taken as Ctrl+C, once stops are taken. Constant-initialised: it may be set in a
// program's earliest initialiser, before its runtime initialises anything.
std::optional<bool> quitTakenAsInterrupt;

// The thread that asked to be watched, the thread that watches it, and what is said when it ends
// first (endOnConsoleStop). Set once, before the watch begins.
HANDLE watchedThread = nullptr;
HANDLE watchingThread = nullptr;
std::string stoppedMessage;

// Set once the program ends by its own choice (a stop, the end of main): every thread then ends
// with it, the watched one too, in no order the watch could rely on.
std::atomic<bool> ending{false};

// What the watching thread ends with when it has nothing more to watch; Wine's SIGQUIT ends a
// thread with 0.
constexpr DWORD watchDone = 1;

bool endedBySigquit(HANDLE thread)
{
    DWORD status = STILL_ACTIVE;
    return GetExitCodeThread(thread, &status) && status == 0 && !ending;
}

// Ends the program as a stop from outside ends it, saying so. The thread that stopped may have
// held the runtime's locks: the message goes straight to the system.
void endAsStopped()
{
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), stoppedMessage.data(), static_cast<DWORD>(stoppedMessage.size()),
              &written, nullptr);
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
}

// An end of the whole program ends each thread with the program's status, not 0. A watched thread
// that ends while the program ends by its own choice was ended by SIGQUIT on its way out, perhaps
// holding the loader's lock, which a thread returning takes: this one then ends without it, and,
// as the last, ends the program with STATUS_CONTROL_C_EXIT.
DWORD WINAPI endWhenWatchedThreadEnds(void*)
{
    if (WaitForSingleObject(watchedThread, INFINITE) != WAIT_OBJECT_0) return watchDone;
    if (endedBySigquit(watchedThread)) endAsStopped();
    TerminateThread(GetCurrentThread(), STATUS_CONTROL_C_EXIT);
    return watchDone;
}

}  // namespace

// The program ends as a stop from outside ends it: nothing of its own runs on the way out, which
// could meet the other thread's work half done.
BOOL WINAPI endWhenStepIsDone(DWORD)
{
    const StepUnderway waited;
    ending = true;
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
    // An end refused (a test's stand-in for it) leaves the program as it was.
    ending = false;
    return TRUE;
}

void takeConsoleStops()
{
    if (quitTakenAsInterrupt) return;
    SetConsoleCtrlHandler(endWhenStepIsDone, TRUE);
    quitTakenAsInterrupt = handleQuitAsInterrupt();
}

void endOnConsoleStop(const std::string& message)
{
    takeConsoleStops();
    // A SIGQUIT taken as Ctrl+C ends no thread, and none needs watching.
    if (*quitTakenAsInterrupt) return;
    stoppedMessage = message;
    std::atexit([] { ending = true; });
    if (DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &watchedThread,
                        SYNCHRONIZE | THREAD_QUERY_LIMITED_INFORMATION, FALSE, 0))
        watchingThread = CreateThread(nullptr, 64 * 1024, endWhenWatchedThreadEnds, nullptr,
                                      STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
}

void runUncut(const std::function<void()>& step)
{
    if (watchingThread != nullptr && endedBySigquit(watchingThread)) endAsStopped();
    const StepUnderway underway;
    step();
}

// The buffer lives as long as the process: the runtime flushes the streams after every static
// object is gone.
void writeToConsoleAsText(std::ostream& stream, DWORD handleName)
{
    const HANDLE handle = GetStdHandle(handleName);
    DWORD mode = 0;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) stream.rdbuf(new ConsoleBuffer(handle));
}

}  // namespace platform
