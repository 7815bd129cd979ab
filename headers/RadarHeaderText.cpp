/*
 * Shared groundwork for the radar header readers: it finds and splits header files, parses their
 * numbers and stores results in the global file header. A reader works on the lines from
 * ReadRadarHeaderLines, cuts values out of them and converts these with the parsers, whose OrZero
 * forms turn unreadable text into 0. The clearing, comment and axis functions change
 * shell::FileHeader directly, so clearing has to come before a reader stores its own values.
 */
#include "headers/RadarHeaderText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>

#include "headers/HeaderValueScan.h"
#include "platform/FileSystem.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr size_t kCommentPieceLength = 20;

bool IsHeaderDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

template <typename T>
std::optional<T> ParseWholeHeaderNumber(std::string_view text) {
  // std::from_chars accepts no leading '+', so one is removed; "+-5" keeps it and is therefore
  // rejected.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text has to be used up: "12.5" and "12a" fail, as does a value too large for T, such
  // as 3000000000 for int32_t.
  if (text.empty() || result.ec != std::errc{} || result.ptr != end) return std::nullopt;
  return value;
}

// The blank-separated word `wanted` (1-based) of a line; empty when it has fewer.
std::string BlankSeparatedWord(std::string_view line, int32_t wanted) {
  int32_t number = 0;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    // The i > start test keeps trailing blanks from counting as a word.
    if (i > start && ++number == wanted) return std::string(line.substr(start, i - start));
  }
  return {};
}

}  // namespace

std::string CompanionFilePath(const std::string& path) {
  return platform::ResolvePathIgnoringCase(path).value_or(path);
}

std::string PathWithExtension(const std::string& path, std::string_view extension) {
  // Without a '/' find_last_of gives npos, and adding 1 wraps it to 0. A dot before nameStart
  // belongs to a directory: "dir.x/line" with ".RAD" becomes "dir.x/line.RAD".
  const size_t nameStart = path.find_last_of('/') + 1;
  const size_t dot = path.rfind('.');
  const size_t baseEnd = dot != std::string::npos && dot >= nameStart ? dot : path.size();
  return path.substr(0, baseEnd) + std::string(extension);
}

std::string UpperExtension(const std::string& path) {
  const size_t nameStart = path.find_last_of('/') + 1;
  const size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return {};
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return extension;
}

std::optional<std::vector<std::string>> ReadRadarHeaderLines(const std::string& path) {
  // Binary mode leaves the line ends untouched for the split below, which handles CR, LF and CR LF
  // itself.
  std::ifstream in(CompanionFilePath(path), std::ios::binary);
  if (!in) return std::nullopt;
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    // Blank lines are kept because readers find values by line number; a line end at the end of
    // the file adds no further line.
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    // CR LF counts as one line end; otherwise each such pair would insert a blank line and shift
    // the numbers.
    if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

// Takes the first word after the colon: "FREQUENCY: 500.5 MHz" gives "500.5". Only blanks separate
// words here, not tabs.
std::string RadarLineValue(std::string_view line) {
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos) return {};
  std::string value;
  for (size_t i = colon + 1; i < line.size(); ++i) {
    if (line[i] != ' ') {
      value += line[i];
    } else if (!value.empty()) {
      break;
    }
  }
  return value;
}

std::optional<double> ParsePointNumber(std::string_view text) {
  double value = 0;
  if (!ConvertPlainNumber(std::string(text), value)) return std::nullopt;
  return value;
}

std::optional<int32_t> ParseWholeNumber(std::string_view text) { return ParseWholeHeaderNumber<int32_t>(text); }

double PointNumberOrZero(std::string_view text) { return ParsePointNumber(text).value_or(0.0); }
int32_t WholeNumberOrZero(std::string_view text) { return ParseWholeNumber(text).value_or(0); }

int32_t RoundedTraceNumber(double value) {
  // The negated comparison also catches NaN. The limit stays below the int32_t maximum, since
  // casting a larger value would be undefined.
  if (!(std::fabs(value) < 2e9)) return 0;
  return static_cast<int32_t>(std::nearbyint(value));
}

float RadarAntennaFrequency(std::string_view value, std::string_view wholeLine) {
  // Tries ever looser readings until one parses: the value as it stands, with commas as points,
  // then with only its digits and points kept.
  std::optional<double> frequency = ParsePointNumber(value);
  std::string pointed(value);
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  if (!frequency) frequency = ParsePointNumber(pointed);
  if (!frequency) {
    std::string kept;
    std::copy_if(pointed.begin(), pointed.end(), std::back_inserter(kept),
                 [](char c) { return IsHeaderDigit(c) || c == '.'; });
    // A value without digits or points, for instance from a line lacking a colon, is replaced by
    // the line's second word: "ANTENNA 500" supplies "500".
    if (kept.empty()) {
      kept = BlankSeparatedWord(wholeLine, 2);
      std::replace(kept.begin(), kept.end(), ',', '.');
    }
    frequency = ParsePointNumber(kept);
  }
  const float megahertz = static_cast<float>(frequency.value_or(0.0));
  // Values below 5 are taken as gigahertz: 1.6 becomes 1600, while 5 stays 5.
  return megahertz < 5 ? megahertz * 1000 : megahertz;
}

float TimeIncrementOfFrequency(double megahertz) {
  // An unreadable frequency arrives as 0 and gives increment 0 instead of a division by zero; 500
  // gives 2.
  return megahertz == 0 ? 0.0F : static_cast<float>(1000.0 / megahertz);
}

uint16_t LimitedRadarSampleCount(int32_t samples) {
  // Clamping comes before the cast, because a negative or too large count would wrap around in
  // uint16_t.
  return static_cast<uint16_t>(std::clamp(samples, 0, MaxRadarHeaderSamples));
}

void ClearRadarHeaderValues(bool incrementAndShotOffset) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.StartTime = 0;
  h.ShotPosition = 0;
  h.SRDistance = 0;
  h.NominalFrequency = 0;
  h.MarkDistance = 0;
  // With false, TraceIncrement and ShotOffset keep their earlier values.
  if (incrementAndShotOffset) {
    h.TraceIncrement = 0;
    h.ShotOffset = 0;
  }
}

void AddHeaderCommentLine(const std::string& text, int32_t& index) {
  // A skipped text leaves index unchanged, so empty lines use up no comment slot.
  if (text.empty() || index < 1 || index > shell::NumberOfCommentPieces) return;
  std::string piece = text.substr(0, kCommentPieceLength);
  if (piece.size() < kCommentPieceLength) piece += ' ';
  shell::FileHeader.CommentLines[static_cast<size_t>(index)] = piece;
  ++index;
}

void SetHeaderCommentPieces(const std::string& text) {
  for (size_t piece = 0; piece < shell::NumberOfCommentPieces; ++piece) {
    const size_t start = piece * kCommentPieceLength;
    // Slots past the end of the text keep their contents, and substr is never called with a start
    // beyond it. A text of 45 characters fills slots 1 to 3 with 20, 20 and 5.
    if (start >= text.size()) break;
    shell::FileHeader.CommentLines[piece + 1] = std::string_view(text).substr(start, kCommentPieceLength);
  }
}

namespace {

// The start and end of the profile axis of the Part's rule; null without one.
std::pair<double*, double*> RadarProfileAxis() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const char letter = h.ProfileDirection.Empty()
                          ? '\0'
                          : static_cast<char>(std::toupper(static_cast<unsigned char>(h.ProfileDirection.View()[0])));
  // The order of the tests matters: DataType 1 or 2 selects X even when the direction letter is Y
  // or Z.
  if (letter == 'X' || h.DataType == 1 || h.DataType == 2) return {&h.XStart, &h.XEnd};
  if (letter == 'Y' || h.DataType == 5 || h.DataType == 6) return {&h.YStart, &h.YEnd};
  if (letter == 'Z') return {&h.ZStart, &h.ZEnd};
  return {nullptr, nullptr};
}

}  // namespace

void SetRadarProfileAxis(double start, double end) {
  const auto [axisStart, axisEnd] = RadarProfileAxis();
  // Without a matching axis the positions are dropped.
  if (!axisStart) return;
  *axisStart = start;
  *axisEnd = end;
}

void GetRadarProfileAxis(double& start, double& end) {
  const auto [axisStart, axisEnd] = RadarProfileAxis();
  // Without an axis both become 0, so a caller's end > start test is false.
  start = axisStart ? *axisStart : 0;
  end = axisEnd ? *axisEnd : 0;
}

}  // namespace io
