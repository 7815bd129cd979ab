#pragma once
// The one way a run ends early: a message for the console's error stream. The program's entry
// catches it, prints the message as one line and exits with a non-zero status; files written
// so far stay as they are.
#include <stdexcept>
#include <string>

namespace gridpulse {

class RunError : public std::runtime_error {
 public:
  explicit RunError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace gridpulse
