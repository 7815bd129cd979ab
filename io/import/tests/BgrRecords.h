#pragma once
// BGR recordings written from the column positions of their 1024-byte text headers (byte
// offsets of the instrument's layout, independent of the reader's field tables): a blank
// record with texts placed at their columns, followed by the samples.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace io::bgrtest {

// Byte offsets of the columns the tests fill.
inline constexpr size_t RecordDigitAt = 120;
inline constexpr size_t DistanceAt = 126;
inline constexpr size_t SeparationAt = 140;
inline constexpr size_t RecXAt = 146;
inline constexpr size_t ShotXAt = 170;
inline constexpr size_t CmpxAt = 196;
inline constexpr size_t StackCountAt = 201;
inline constexpr size_t TimeRangeAt = 205;
inline constexpr size_t TimeIncrementAt = 211;   // BGRBHRU: 210
inline constexpr size_t FloatLetterAt = 275;
inline constexpr size_t EmrMarkerAt = 297;
inline constexpr size_t G1At = 297;
inline constexpr size_t G2At = 317;
inline constexpr size_t GroupsAt = 326;
inline constexpr size_t AmplitudeFactorAt = 594;
inline constexpr size_t C2At = 609;
inline constexpr size_t C3At = 616;
inline constexpr size_t StartTimeAt = 631;
inline constexpr size_t SampleCountAt = 638;
inline constexpr size_t BhruRecordLengthAt = 680;

// A record of blanks; the separators between the fields are read over, so blanks do for them.
inline std::string BlankRecord() { return std::string(1024, ' '); }

inline void Put(std::string& record, size_t offset, std::string_view text) { record.replace(offset, text.size(), text); }

// The 19 characters of one gain window: start and end in 5 characters, three dB terms in 2 and a
// last term in 3.
inline std::string Group(int start, int end, int p, int q, int r, int last = 0) {
  char text[32];
  std::snprintf(text, sizeof text, "%5d%5d%2d%2d%2d%3d", start, end, p, q, r, last);
  return text;
}

// A record of the BGREMR family with the timing of `samples` samples at `increment` ms from
// `startTime` ms (the time increment column holds microseconds).
inline std::string TimedRecord(int samples, double startTime = 0, int incrementMicro = 1000) {
  std::string record = BlankRecord();
  Put(record, TimeIncrementAt, std::to_string(incrementMicro));
  Put(record, TimeRangeAt, std::to_string(samples));
  char start[16];
  std::snprintf(start, sizeof start, "%6.1f", startTime);
  Put(record, StartTimeAt, start);
  Put(record, SampleCountAt, std::to_string(samples));
  return record;
}

// 16-bit samples, least or most significant byte first.
inline std::string Int16Samples(const std::vector<int>& values, bool mostSignificantFirst = false) {
  std::string bytes;
  for (const int v : values) {
    const auto word = static_cast<uint16_t>(v);
    const char low = static_cast<char>(word & 0xFF);
    const char high = static_cast<char>(word >> 8);
    bytes += mostSignificantFirst ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

}  // namespace io::bgrtest
