#pragma once
// One run of the program in a working folder: the file list, the deck, the listing and the two
// coded seismogram files.
#include <ostream>
#include <string>

namespace stratawave {

// Exit status of a run.
constexpr int kRunCompleted = 0;
constexpr int kInputError = 1;     // missing or malformed file list, deck or card
constexpr int kDeckRefused = 2;    // values the program cannot run with, or too many frequencies

// Runs the program on "REFLECT.DAT" in `folder`, writing the listing to `listing` and input
// errors (one line naming file, line and columns) to `errors`. The output files are replaced
// only at the end of a complete run; until then the old ones stay as they were. The slowness
// loop runs on `threads` threads; the files do not depend on their number.
int ReflectivityMain(const std::string& folder, std::ostream& listing, std::ostream& errors, int threads);

}  // namespace stratawave
