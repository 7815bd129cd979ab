/*
 * Turns columns of floats into fixed-width raster text and reads such text back in two ways.
 * RasterTextReader splits the text at blanks, while RasterColumnReader cuts the lines it gets from
 * TextFileLines at character positions, which also works where neighbouring values touch. Both
 * ways work on a string buffer with a read position: a refill drops the consumed front, keeps the
 * unfinished tail and appends the next block. Once a read delivers nothing, `ended_` stays set and
 * what is left in the buffer is used up.
 */
#include "modelling/RasterFileText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "modelling/ModelFolder.h"
#include "shell/text/FieldTexts.h"

namespace modelling {
namespace {

constexpr int32_t RasterIntegerWidth = 12;
constexpr std::size_t RasterReadChunk = 1 << 20;

bool IsRasterBlank(char c) { return c == ' ' || c == '\r' || c == '\n' || c == '\t'; }

}  // namespace

void AppendRasterColumnText(std::string& text, std::span<const float> values, int32_t width, int32_t decimals) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    shell::AppendFixedField(text, values[i], width, decimals);
    // The second condition closes a partly filled last line: 23 values give lines of 10, 10 and 3,
    // while 20 give two lines and no empty third.
    if ((i + 1) % RasterValuesPerLine == 0 || i + 1 == values.size()) text += "\r\n";
  }
}

void AppendRasterColumnIntegers(std::string& text, std::span<const float> values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<int64_t>(std::nearbyint(values[i]))).ptr;
    const auto length = static_cast<int32_t>(end - digits);
    // Padding goes in front, so numbers align right. One of 12 or more characters is appended
    // whole and without a blank before it.
    if (length < RasterIntegerWidth) text.append(static_cast<std::size_t>(RasterIntegerWidth - length), ' ');
    text.append(digits, end);
    if ((i + 1) % RasterValuesPerLine == 0 || i + 1 == values.size()) text += "\r\n";
  }
}

RasterTextReader::RasterTextReader(platform::BinaryFile& file) : file_(file) {
  file_.Flush();
  ended_ = !file_.Seek(0);
}

// Returns true only when bytes were added. It moves the unread tail to the front and sets
// `position_` to 0, so indices taken before the call no longer hold and ReadColumn scans again.
bool RasterTextReader::Fill() {
  if (ended_) return false;
  buffer_.erase(0, position_);
  position_ = 0;
  const std::size_t kept = buffer_.size();
  buffer_.resize(kept + RasterReadChunk);
  const std::int64_t got = file_.ReadSome(buffer_.data() + kept, RasterReadChunk);
  buffer_.resize(kept + static_cast<std::size_t>(std::max<std::int64_t>(got, 0)));
  if (got <= 0) ended_ = true;
  return got > 0;
}

bool RasterTextReader::ReadColumn(std::span<float> values) {
  std::fill(values.begin(), values.end(), 0.0F);
  for (float& value : values) {
    // A value is complete once a blank follows it or the file has ended.
    for (;;) {
      while (position_ < buffer_.size() && IsRasterBlank(buffer_[position_])) ++position_;
      std::size_t end = position_;
      while (end < buffer_.size() && !IsRasterBlank(buffer_[end])) ++end;
      // Text that stops at the buffer's end may be cut: "12.3" could go on with "45" in the next
      // block. It is therefore taken as complete only after a failed Fill has set `ended_`.
      if (end < buffer_.size() || (ended_ && end > position_)) {
        const auto result = std::from_chars(buffer_.data() + position_, buffer_.data() + end, value);
        if (result.ec != std::errc() || result.ptr != buffer_.data() + end) return false;
        position_ = end;
        break;
      }
      if (!Fill() && end == position_) return false;
    }
  }
  return true;
}

bool ParseRasterNumber(std::string_view field, float& value) {
  std::size_t first = 0;
  while (first < field.size() && IsRasterBlank(field[first])) ++first;
  std::size_t last = field.size();
  while (last > first && IsRasterBlank(field[last - 1])) --last;
  if (first == last) return false;
  // from_chars takes no leading '+', which exponent texts of other writers may have.
  if (field[first] == '+') ++first;
  const char* begin = field.data() + first;
  const char* end = field.data() + last;
  const auto result = std::from_chars(begin, end, value);
  // The whole trimmed field must be one number, so "12 34" is refused, as are "inf" and "nan",
  // which from_chars itself accepts.
  return result.ec == std::errc() && result.ptr == end && std::isfinite(value);
}

bool TextFileLines::Open(const std::string& path) {
  buffer_.clear();
  position_ = 0;
  ended_ = false;
  return file_.Open(ExistingCompanionFile(path), platform::OpenMode::ReadOnly);
}

bool TextFileLines::Next(std::string_view& line) {
  for (;;) {
    const std::size_t lineEnd = buffer_.find('\n', position_);
    // A last line without a line end is still delivered, but a file ending in LF yields no extra
    // empty line, because `position_` then equals the buffer size.
    if (lineEnd != std::string::npos || (ended_ && position_ < buffer_.size())) {
      const std::size_t end = lineEnd == std::string::npos ? buffer_.size() : lineEnd;
      line = std::string_view(buffer_).substr(position_, end - position_);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      position_ = lineEnd == std::string::npos ? buffer_.size() : lineEnd + 1;
      return true;
    }
    if (ended_ || !file_.IsOpen()) return false;
    // Moving the buffer invalidates the view handed out by the previous call.
    buffer_.erase(0, position_);
    position_ = 0;
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + RasterReadChunk);
    const std::int64_t got = file_.ReadSome(buffer_.data() + kept, RasterReadChunk);
    buffer_.resize(kept + static_cast<std::size_t>(std::max<std::int64_t>(got, 0)));
    if (got <= 0) ended_ = true;
  }
}

bool RasterColumnReader::Open(const std::string& path, int32_t width) {
  width_ = std::max(1, width);
  return lines_.Open(path);
}

bool RasterColumnReader::ReadColumn(std::span<float> values) {
  std::fill(values.begin(), values.end(), 0.0F);
  const auto width = static_cast<std::size_t>(width_);
  std::string_view line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::size_t j = i % RasterValuesPerLine;
    if (j == 0 && !lines_.Next(line)) return false;
    // With width 12, node 13 has j = 3 and takes characters 36 to 47 of the column's second line.
    // A line too short for the field gives an empty one, which ParseRasterNumber refuses.
    const std::string_view field = j * width < line.size() ? line.substr(j * width, width) : std::string_view();
    if (!ParseRasterNumber(field, values[i])) return false;
  }
  return true;
}

}  // namespace modelling
