#pragma once
// An input text file read line by line with fixed-width fields. Every failure (missing file,
// end of file, a field that is not a number) ends the run with a message that names the file
// and the line.
#include <cstdint>
#include <fstream>
#include <string>

namespace gridpulse {

class TextInput {
 public:
  // Opens `path` for reading; a missing or unreadable file ends the run.
  explicit TextInput(const std::string& path);

  // The next line without its line end (CR LF or LF); the end of the file ends the run.
  const std::string& NextLine();
  // The number of the line last read (1 for the first), 0 before the first.
  int64_t LineNumber() const { return lineNumber_; }
  const std::string& Path() const { return path_; }

  // Fields of the line last read; `what` names the value in the message of a bad field.
  int32_t IntegerAt(std::size_t start, std::size_t width, const char* what) const;
  float RealAt(std::size_t start, std::size_t width, int impliedDecimals, const char* what) const;

  // Ends the run with `message` about the line last read.
  [[noreturn]] void Fail(const std::string& message) const;

 private:
  std::string path_;
  std::ifstream in_;
  std::string line_;
  int64_t lineNumber_ = 0;
};

}  // namespace gridpulse
