#pragma once
// A text file read line by line from its start, for the imports of text formats. Lines end with
// CR LF, LF or CR alone; the end of the file ends the last line too. The file is read in large
// blocks, so that long files of short lines cost little more than their bytes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ReadAheadFile.h"

namespace io {

class TextLineInput {
 public:
  // Opens `path` at its start; false when it cannot be opened.
  bool Open(const std::string& path);
  // Back to the start of the file opened last; false when it cannot be opened again.
  bool Rewind();
  void Close();

  // True when no character is left (also when nothing is open).
  bool AtEnd() const { return consumed_ >= size_; }
  // line := the next line without its end; false, with an empty line, when no character is left.
  bool ReadLine(std::string& line);
  // Passes over the next line; false when no character is left.
  bool SkipLine();
  // Number of the line read last (1 for the first line of the file).
  int64_t LineNumber() const { return lineNumber_; }
  // False when the end of the file cut off the line read last before its line end.
  bool LineEnded() const { return lineEnded_; }

 private:
  bool Fill();  // false when the file has no further bytes
  // Appends the characters up to the line end to `line` (when not null) and passes the end.
  bool TakeLine(std::string* line);

  static constexpr std::size_t kBlockSize = std::size_t{1} << 20;
  std::string path_;
  platform::ReadAheadFile file_;
  std::unique_ptr<char[]> block_;
  std::size_t length_ = 0;   // bytes in the block
  std::size_t position_ = 0; // next byte of the block
  int64_t size_ = 0;         // bytes of the file
  int64_t consumed_ = 0;     // bytes passed over
  int64_t lineNumber_ = 0;
  bool lineEnded_ = true;
};

// The numbers at the start of `line`, separated by blanks or tabs: at most `most`, up to the
// first item that is no number (written with '.' as the decimal point, exponent allowed).
std::vector<double> LeadingNumbers(const std::string& line, std::size_t most);

}  // namespace io
