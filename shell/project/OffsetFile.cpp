/*
 * Both writers collect the whole text of the offset file in memory and pass it on in one atomic
 * write, so a failure before that point leaves the previous file as it was. One takes its values
 * from the shared CorrectOffsets tables, the other parses a source file and stops at the first
 * line it cannot use. OffsetLine gives both the same layout, WriteOffsetContent the same target
 * and error message.
 */
#include "shell/project/OffsetFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/IoResult.h"
#include "platform/Prompter.h"
#include "shell/state/ShellState.h"
#include "shell/text/LineFields.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace shell {
namespace {

constexpr const char* OffsetFileCreateError = "error during assigning Correct offset file CorrectOffset.txt";

// `value` with 6 decimals, right-aligned in 12 characters (wider when it needs more).
std::string OffsetValueText(double value) {
  char digits[400];  // room for the largest double in fixed notation
  // The longest result is a sign, 309 digits, the point and 6 decimals, 317 characters, so the
  // conversion cannot run out of room and its error code needs no test.
  const auto result = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 6);
  std::string text(digits, result.ptr);
  // 12.5 becomes "12.500000", 9 characters, and gets 3 blanks in front; a longer number keeps all
  // its digits.
  if (text.size() < 12) text.insert(0, 12 - text.size(), ' ');
  return text;
}

std::string OffsetLine(int64_t channel, double first, double second) {
  return std::to_string(channel) + ' ' + OffsetValueText(first) + ' ' + OffsetValueText(second) + "\r\n";
}

bool WriteOffsetContent(const std::string& content) {
  if (platform::WriteFileAtomically(CorrectOffsetFileName(), content) == platform::IoOk) return true;
  platform::ShowError(OffsetFileCreateError);
  return false;
}

// A whole field as a number written with '.' (the numeric columns of instrument files).
template <typename T>
std::optional<T> ParseInstrumentNumber(const std::string& field) {
  T value{};
  const char* end = field.data() + field.size();
  // std::from_chars accepts no leading '+', so it is stepped over: "+1.5" gives 1.5, while a lone
  // "+" stays in place and is rejected.
  const char* begin = field.data() + (field.size() > 1 && field[0] == '+' ? 1 : 0);
  const auto result = std::from_chars(begin, end, value);
  // The number must fill the field: "12a" is rejected instead of being read as 12, and "1.5" is no
  // valid channel.
  if (field.empty() || result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

// The offsets of one source line: channel, first and second value; nullopt when it does not
// hold them.
struct SourceOffsets {
  int32_t channel;
  double first;
  double second;
};

std::optional<SourceOffsets> ParseSourceLine(const std::string& line, bool textMode, int32_t lineIndex) {
  std::string fields[5];
  int position = 1;
  for (std::string& field : fields) NextFieldOfLine(line, field, position, ' ');
  // Text lines carry no channel number that is used; the caller's lineIndex, counted from 0,
  // stands in for it.
  if (textMode) {
    if (fields[2].empty() || fields[3].empty()) return std::nullopt;
    const auto first = TextToFloat(fields[2]);
    const auto second = TextToFloat(fields[3]);
    if (!first || !second || !std::isfinite(*first) || !std::isfinite(*second)) return std::nullopt;
    return SourceOffsets{lineIndex, *first, *second};
  }
  const auto channel = ParseInstrumentNumber<int32_t>(fields[0]);
  const auto first = ParseInstrumentNumber<double>(fields[1]);
  const auto second = ParseInstrumentNumber<double>(fields[2]);
  // The fourth number is not kept, but it must be a whole number for the line to count as valid.
  if (!channel || !first || !second || !ParseInstrumentNumber<int32_t>(fields[3])) return std::nullopt;
  // std::from_chars also reads "inf" and "nan", which must not reach the offset file.
  if (!std::isfinite(*first) || !std::isfinite(*second)) return std::nullopt;
  return SourceOffsets{*channel, *first, *second};
}

bool IsBlankOffsetSourceLine(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

std::string CorrectOffsetFileName() {
  std::string folder = platform::JoinPath(Globals.ProjectDir, "ASCII");
  if (const auto existing = platform::ResolvePathIgnoringCase(folder)) folder = *existing;
  return platform::JoinPath(folder, "CorrectOffset.txt");
}

void WriteCorrectOffsetFile(bool& failed, int32_t count) {
  std::string content;
  // Entry 0 of the tables is unused, so channel i is entry i, and the cap keeps i inside them. A
  // count of 0 or less writes an empty file.
  for (int32_t i = 1; i <= std::min(count, int32_t{MaxOffsetChannels}); ++i) {
    content += OffsetLine(i, CorrectOffsets.CorrectOffsetValues1[i], CorrectOffsets.CorrectOffsetValues2[i]);
  }
  if (!WriteOffsetContent(content)) failed = true;
}

void ConvertOriginalOffsetFile(const std::string& sourceFile, bool textMode, bool& failed) {
  failed = false;
  std::string source;
  if (platform::ReadWholeFile(sourceFile, source) != platform::IoOk) {
    platform::ShowError("error during assigning original ImpulseRadar or Mira Offset file" + sourceFile);
    failed = true;
    return;
  }
  std::string content;
  int32_t lineIndex = 0;
  for (const std::string& line : SplitTextLines(source)) {
    if (IsBlankOffsetSourceLine(line)) continue;
    const auto offsets = ParseSourceLine(line, textMode, lineIndex);
    // Returning here, before the write, means that a bad line late in the source discards the
    // lines already converted.
    if (!offsets) {
      platform::ShowError("invalid line in original ImpulseRadar or Mira Offset file " + sourceFile);
      failed = true;
      return;
    }
    // Channel 0 with first 0.25 and second -1.5 becomes channel 1 with 1.500000, then 0.250000.
    // The channel is widened to 64 bits before the addition, so the largest int32_t cannot
    // overflow.
    content += OffsetLine(int64_t{offsets->channel} + 1, -offsets->second, offsets->first);
    // Reached for converted lines only, so blank lines leave no gap in the channel numbers of text
    // mode.
    ++lineIndex;
  }
  if (!WriteOffsetContent(content)) failed = true;
}

}  // namespace shell
