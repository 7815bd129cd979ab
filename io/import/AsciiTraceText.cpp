/*
 * Shared helpers of the text trace readers: splitting lines into values, preparing the global
 * trace record and reporting bad input. A reader calls StartTextTrace before it stores samples,
 * because that call clears both header and samples. The number and cut-off helpers show the
 * message themselves, so a reader only has to pass their false on.
 */
#include "io/import/AsciiTraceText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

#include "headers/IoState.h"
#include "io/import/ConversionRun.h"
#include "io/import/RadarTraceInput.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace io {

namespace {

// The characters of a matrix value, as a table: the line loop tests every character.
constexpr std::array<bool, 256> kNumberChars = [] {
  std::array<bool, 256> table{};
  for (const char c : std::string_view("+-.0123456789Ee")) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

// The cast matters where char is signed: a byte above 127 would otherwise give a negative index.
bool IsNumberChar(char c) { return kNumberChars[static_cast<unsigned char>(c)]; }

double LeadingNumberOfRun(const char* first, const char* last) {
  // from_chars accepts no leading plus sign. A lone "+" stays and reads as 0.
  if (*first == '+' && last - first > 1) ++first;
  double value = 0;
  const auto result = std::from_chars(first, last, value);
  // Only the start of a run has to be a number: "1.5-2" gives 1.5, while "E" or an overflowing
  // "1E999" gives 0.
  return result.ec == std::errc() ? value : 0.0;
}

}  // namespace

// Returns how many values the line holds, even beyond the capacity, so a call with null and
// capacity 0 just counts. Any other character separates: "3;4.5 x 7" gives 3, but the E in "TIME
// 5" counts as a value too, giving 2.
int32_t ParseMatrixLine(std::string_view line, float scaling, float* values, int32_t capacity) {
  const char* p = line.data();
  const char* const end = p + line.size();
  int32_t count = 0;
  while (p != end) {
    while (p != end && !IsNumberChar(*p)) ++p;
    if (p == end) break;
    const char* const start = p;
    while (p != end && IsNumberChar(*p)) ++p;
    if (count < capacity) values[count] = scaling * static_cast<float>(LeadingNumberOfRun(start, p));
    ++count;
  }
  return count;
}

void StartTextTrace(const ImportFrame& frame, int32_t ensemble) {
  shell::TTraceRecord& trace = shell::Traces.TraceHeader;
  // Resets only the header part of the record; the samples are cleared below, so a short line
  // leaves zeros at its end.
  static_cast<shell::TTraceHeader&>(trace) = shell::TTraceHeader{};
  trace.TraceNumber = frame.TraceCounter;
  trace.NumberOfSamples = std::min<int32_t>(shell::FileHeader.NumberOfSamples, MaxConvertedSamples);
  trace.EnsembleNumber = ensemble;
  trace.Gain = 1;
  std::fill_n(&shell::Traces.TraceBuffer[1], trace.NumberOfSamples, 0.0F);
}

bool CutOffTextTrace(const std::string& path, ImportFrame& frame) {
  ReportCutOffTrace(path, frame.FileTraceCounter);
  frame.Aborted = true;
  return false;
}

bool SettingsNumber(const std::string& text, double& value) {
  if (shell::TextToDouble(text, value)) return true;
  platform::ShowError("'" + text + "' is not a valid floating point value");
  return false;
}

bool SettingsInteger(const std::string& text, int32_t& value) {
  if (shell::TextToInteger(text, value)) return true;
  platform::ShowError("'" + text + "' is not a valid integer value");
  return false;
}

// The position counts from 1 and moves past the token, so repeated calls walk the line: "1.; 2"
// gives "1.0", "2", then an empty token at the end.
std::string NextLineToken(const std::string& line, int& position, std::string_view separators) {
  const auto isSeparator = [&](char c) { return separators.find(c) != std::string_view::npos; };
  const int length = static_cast<int>(line.size());
  while (position <= length && isSeparator(line[static_cast<size_t>(position - 1)])) ++position;
  const int start = position;
  while (position <= length && !isSeparator(line[static_cast<size_t>(position - 1)])) ++position;
  std::string token = line.substr(static_cast<size_t>(start - 1), static_cast<size_t>(position - start));
  if (!token.empty() && token.back() == '.') token += '0';
  return token;
}

void SetTextLineHeader(const char* sortingType, int32_t dataType, const char* distanceUnit) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ImportRun.DeriveTraceIncrement = false;
  h.SortingType = sortingType;
  h.DataType = dataType;
  h.ProfileDirection = "X";
  h.ProfileConstant = "Y";
  h.ZStart = h.ZEnd = 0;
  h.DistanceDimension = distanceUnit;
}

int32_t SampleCountOf(double value) {
  // Written as a negation so that NaN also gives 0.
  if (!(value > 0)) return 0;
  // Limited before the cast, since converting a double outside the integer range is undefined.
  return static_cast<int32_t>(std::min(value, static_cast<double>(MaxConvertedSamples)));
}

}  // namespace io
