// The descriptors the program was given by whoever started it (a shell's 3>file), which the names
// of its descriptors (/dev/fd/N, /proc/self/fd/N) stand for: those open when the platform library
// is loaded, before the program opens any of its own. A descriptor the program opened itself (a
// folder held open on the way to a file) is not the caller's to name, whatever its number.
#pragma once

namespace platform {

// Whether `descriptor` is one the program was given.
bool wasGiven(int descriptor);

// Records the descriptors open now as those the program was given, in place of those it was
// started with: for a test that plays the caller, giving the program a descriptor as a shell does.
void recordGivenDescriptors();

}  // namespace platform
