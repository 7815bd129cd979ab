#pragma once
// The two ways a run ends early on bad input: a file or card the reader cannot take, and a deck
// whose values the program refuses before any output file is touched.
#include <stdexcept>
#include <string>

namespace stratawave {

// A missing or unreadable file, or a card that does not match its format. The message names
// the file, the line and the columns.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A deck that reads cleanly but holds values the program cannot run with (more distances or
// layers than its arrays hold, a trace length that is not a power of two, ...). The message is
// the listing line that explains the refusal.
class DeckRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace stratawave
