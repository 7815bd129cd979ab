/*
 * Splits a file into lines from one reused block, which Fill reloads once its bytes are used up.
 * ReadLine and SkipLine share TakeLine, so skipped lines are counted and ended by the same rules.
 * position_ (in the block) and consumed_ (in the file) must advance together, because AtEnd looks
 * only at consumed_.
 */
#include "headers/TextLineInput.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "headers/HeaderValueScan.h"

namespace io {

bool TextLineInput::Open(const std::string& path) {
  Close();
  path_ = path;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return false;
  const auto size = std::filesystem::file_size(path, error);
  if (error || !file_.Open(path, 0, static_cast<int64_t>(size))) return false;
  // Set only after a successful open; otherwise the zeros from Close remain and AtEnd is true.
  size_ = static_cast<int64_t>(size);
  if (!block_) block_ = std::make_unique<char[]>(kBlockSize);
  return true;
}

// Passes a copy because Open assigns path_; Close leaves path_ as it is.
bool TextLineInput::Rewind() { return Open(std::string(path_)); }

void TextLineInput::Close() {
  file_.Close();
  length_ = position_ = 0;
  size_ = consumed_ = lineNumber_ = 0;
  lineEnded_ = true;
}

bool TextLineInput::Fill() {
  if (position_ < length_) return true;
  if (AtEnd()) return false;
  length_ = file_.Read(block_.get(), kBlockSize);
  position_ = 0;
  // A file that yields fewer bytes than its size (a read error) ends here.
  if (length_ == 0) size_ = consumed_;
  return length_ > 0;
}

bool TextLineInput::TakeLine(std::string* line) {
  if (line) line->clear();
  // Checked before counting, so a call at the end of the file leaves LineNumber and LineEnded
  // unchanged.
  if (!Fill()) return false;
  ++lineNumber_;
  lineEnded_ = false;
  while (Fill()) {
    const char* start = block_.get() + position_;
    const char* end = block_.get() + length_;
    // The first CR or LF (searched as whole blocks: most lines are short and files long).
    const void* lineFeed = std::memchr(start, '\n', static_cast<std::size_t>(end - start));
    const char* stop = lineFeed ? static_cast<const char*>(lineFeed) : end;
    // Searching only up to the LF makes the earlier end win: "ab\rcd\n" gives "ab" first.
    const void* carriageReturn = std::memchr(start, '\r', static_cast<std::size_t>(stop - start));
    if (carriageReturn) stop = static_cast<const char*>(carriageReturn);
    if (line) line->append(start, stop);
    const auto taken = static_cast<std::size_t>(stop - start);
    position_ += taken;
    consumed_ += static_cast<int64_t>(taken);
    // The line goes on in the next block; if there is none, the loop ends with lineEnded_ still
    // false.
    if (stop == end) continue;
    // Copied now, since the Fill below may overwrite the block.
    const char lineEnd = *stop;
    lineEnded_ = true;
    ++position_;
    ++consumed_;
    // CR and LF may lie in different blocks; without this Fill the LF would count as an extra
    // empty line.
    if (lineEnd == '\r' && Fill() && block_[position_] == '\n') {
      ++position_;
      ++consumed_;
    }
    break;
  }
  return true;
}

bool TextLineInput::ReadLine(std::string& line) { return TakeLine(&line); }

bool TextLineInput::SkipLine() { return TakeLine(nullptr); }

std::vector<double> LeadingNumbers(const std::string& line, std::size_t most) {
  std::vector<double> numbers;
  std::size_t position = 0;
  while (numbers.size() < most) {
    position = line.find_first_not_of(" \t", position);
    if (position == std::string::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t", position), line.size());
    double value = 0;
    // "12 7.5 abc 3" gives 12 and 7.5; the 3 is not reached.
    if (!ConvertPlainNumber(line.substr(position, end - position), value)) break;
    numbers.push_back(value);
    position = end;
  }
  return numbers;
}

}  // namespace io
