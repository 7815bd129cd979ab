#pragma once
// The header of a RADAN .DZT file, one per channel: counts and sampling in fixed fields, then,
// walked byte by byte up to the data offset, the range-gain area, the text area (comment
// lines) and the processing history (gain values when no range gain is given).
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <string>

#include "shell/profile/ProfileState.h"

namespace io {

// Bytes of the fixed part of a DZT header before the walk.
inline constexpr int32_t RadanFixedHeaderBytes = 128;
inline constexpr int32_t RadanMaxChannels = 32;
// Data offset of 32-bit files whose header gives less.
inline constexpr int32_t RadanForcedDataOffset = 1024;

// The little-endian value of type T at `offset` of `size` bytes (0 where the bytes end first).
template <typename T>
T RadanField(const uint8_t* bytes, size_t size, size_t offset) {
  T value{};
  if (offset + sizeof value <= size) std::memcpy(&value, bytes + offset, sizeof value);
  return value;
}

// What one header gives beside the header globals.
struct RadanChannelHeader {
  int32_t DataOffset = 0;       // bytes of this header (16-bit field; 1024 when forced)
  bool ForcedDataOffset = false;
  int32_t Samples = 0;          // samples per trace
  int32_t Bits = 0;             // bits per sample
  int32_t Channels = 0;         // channel count of the file (the first header's)
  int64_t End = 0;              // file position after this header
};

// Reads the header that starts at the current position of `in` into the header globals (a
// further channel's header leaves the file's own values: channel count, comments when
// "single header" is on). Sample counts of 0 or above 65500 and widths other than 8, 16 and
// 32 bits give a message naming `path` and false.
bool ReadRadanHeader(std::istream& in, bool firstChannel, const std::string& path, RadanChannelHeader& header);

// The header values one channel's header gives, kept per channel so that each channel's profile
// gets its own sample count, sampling, gain curve and comments.
struct RadanHeaderValues {
  uint16_t NumberOfSamples = 0;
  float ScansPerSecond = 0;
  float TraceIncrement = 0;
  bool TraceIncrementFromHeader = false;  // the header gave scans per metre (and the option took them)
  float MarkDistance = 0;
  double StartTime = 0;
  float ShotPosition = 0, SRDistance = 0, NominalFrequency = 0;
  float TimeRange = 0, TimeIncrement = 0;
  shell::ShortString AcquisitionDate;
  std::array<shell::ShortString, shell::NumberOfCommentPieces + 1> CommentLines{};
  int32_t GainCount = 0;
  std::array<float, 2 * shell::NumberOfGainPoints + 1> GainCurve{};
};

// The values the last header read left in the header globals.
RadanHeaderValues CaptureRadanHeaderValues();
// Puts `values` back into the header globals; a trace increment only when the header gave one,
// so that an increment derived from the line stays.
void ApplyRadanHeaderValues(const RadanHeaderValues& values);

// The marker thresholds (ImportSettings) fitted to the sample width of the data.
void FitRadanMarkerThresholds(int32_t bits);

}  // namespace io
