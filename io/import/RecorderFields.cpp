/*
 * Helpers that several import readers share to interpret text and binary header fields. The text
 * helpers fall back to 0 on input they cannot use, while SubBottomCountFits tests a sample count
 * against the whole file and shows a message when it fails. Time factors and options come from the
 * shared file header and import settings, so these must be set before the calls.
 */
#include "io/import/RecorderFields.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <optional>
#include <system_error>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "headers/CommentMarkerCodes.h"
#include "headers/IoState.h"
#include "io/import/FixedTraceLayout.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

double LeadingNumber(std::string_view text) {
  size_t start = text.find_first_not_of(" \t");
  if (start == std::string_view::npos) return 0;
  // std::from_chars takes a minus sign but no plus sign, so a plus is passed over here.
  if (text[start] == '+') ++start;
  double value = 0;
  const std::from_chars_result result = std::from_chars(text.data() + start, text.data() + text.size(), value);
  return result.ec == std::errc() && std::isfinite(value) ? value : 0;
}

int32_t LeadingWholeNumber(std::string_view text) {
  const double value = std::trunc(LeadingNumber(text));
  // Tested before the cast, since casting a double outside the range of int32_t is undefined.
  const bool fits = value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
  return fits ? static_cast<int32_t>(value) : 0;
}

double SubBottomTimeFactor() {
  const shell::ShortString& unit = shell::FileHeader.TimeDimension;
  const bool psNs = ImportSettings.PsNsTimeIncrement;
  if (unit == "ns") return psNs ? 1 : 1000000;
  // The micro sign is the single byte B5, so a unit written in UTF-8 would not match and would get
  // the factor 1 at the end.
  if (unit == "\xB5s") return psNs ? 1 : 1000;
  if (unit == "ps") return 1000;
  if (unit == "ms") return psNs ? 0.001 : 1;
  return 1;
}

uint16_t MarkerCodeOfNumber(int32_t number) {
  std::string text = std::to_string(number);
  uint16_t code = 0;
  GetCommentMarkerCode(text, code, "", ImportConversion.ConvertedDataFile);
  return code;
}

void TakeTraceClock(const uint8_t* header, bool swap, int32_t microseconds, shell::TTraceHeader& trace) {
  const auto clock = [](int16_t value) { return value >= 0 && value <= 254 ? value : 0; };
  const int16_t day = FieldAt<int16_t>(header, 158, swap);
  const int32_t hour = clock(FieldAt<int16_t>(header, 160, swap));
  const int32_t minute = clock(FieldAt<int16_t>(header, 162, swap));
  const int32_t second = clock(FieldAt<int16_t>(header, 164, swap));
  int32_t stamp = 0;
  // std::abs works on int here, so a day of -32768 gives 32768 and is taken as 0 without overflow.
  shell::EncodeHundredthsTime(stamp, std::abs(day) < 32000 ? day : 0, hour, minute, second, microseconds / 10000);
  trace.TimeStamp = stamp;
  // 14:05:09 with 250000 microseconds gives 50709.25 here and 25 hundredths in the stamp; the day
  // goes into the stamp alone.
  trace.TimeCollect = hour * 3600 + minute * 60 + second + microseconds / 1e6;
}

bool SubBottomCountFits(const std::string& path, int32_t sampleBytes, int64_t count, bool swap) {
  std::error_code error;
  const auto size = static_cast<int64_t>(std::filesystem::file_size(path, error));
  const FixedTraceLayout layout{0, error ? 0 : size, 240, sampleBytes};
  std::ifstream file(path, std::ios::binary);
  const TraceHeaderCount countAt = [&file, swap](int64_t position) -> std::optional<int64_t> {
    std::array<uint8_t, 240> header{};
    // A read beyond the end leaves the stream in a failed state in which later seeks fail too, so
    // each call clears it first.
    file.clear();
    file.seekg(position);
    if (!file.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()))) {
      return std::nullopt;
    }
    return FieldAt<int16_t>(header.data(), 114, swap);
  };
  if (ChooseTraceCount(layout, count, count, countAt)) return true;
  int64_t largest = 0;
  // Second chance for files whose traces differ in length: the counts are followed from header to
  // header. The value returned in `largest` is not used here.
  if (TraceHeaderCountsFillFile(layout, countAt, largest)) return true;
  platform::ShowError("number of samples per trace does not fit " + path + " - please check format");
  return false;
}

void ReportMissingTraces(const std::string& path, int32_t found, int32_t counted) {
  platform::ShowError(path + " holds " + std::to_string(found) + " of the " + std::to_string(counted) +
                      " traces its header counts - the traces there are converted");
}

}  // namespace io
