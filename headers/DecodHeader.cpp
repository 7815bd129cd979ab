/*
 * Picks a few values out of the raw header bytes and derives the line, mark, time and sample
 * settings of the profile from them. The length check comes first because the reads use fixed
 * offsets. The header globals are set after the channel and sample checks, so a refused file
 * leaves them unchanged, although the two output counts may already be written.
 */
#include "headers/DecodHeader.h"

#include <algorithm>
#include <cstring>
#include <numbers>

#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// Words of the header, numbered from 1.
constexpr int32_t kPulsesPerRevolutionWord = 13;
constexpr int32_t kLineSpacingWord = 22;
constexpr int32_t kChannelCountWord = 61;
constexpr int32_t kSampleIntervalWord = 62;
constexpr int32_t kSamplesPlusFourWord = 66;
// Byte of the wheel radius (a single, in mm).
constexpr size_t kWheelRadiusByte = 1472;

// Copying the bytes avoids an unaligned read. Word 61, for example, starts at byte 120.
uint16_t DecodWord(std::span<const uint8_t> bytes, int32_t number) {
  uint16_t value = 0;
  std::memcpy(&value, bytes.data() + 2 * static_cast<size_t>(number - 1), sizeof value);
  return value;
}

}  // namespace

bool ReadDecodHeader(std::span<const uint8_t> bytes, const std::string& path, int32_t& channelCount,
                     int32_t& storedSamples) {
  if (bytes.size() < static_cast<size_t>(DecodHeaderBytes)) {
    platform::ShowError("the DECOD header of " + path + " is shorter than 1536 bytes - the file is not converted");
    return false;
  }
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const float unitsPerMeter = SeismicImport.DistanceUnitPerMeter;
  const int32_t pulses = DecodWord(bytes, kPulsesPerRevolutionWord);
  const int32_t lineSpacing = DecodWord(bytes, kLineSpacingWord);
  // A stored channel count of 0 is taken as one channel.
  channelCount = std::max<int32_t>(DecodWord(bytes, kChannelCountWord), 1);
  const int32_t intervalCode = DecodWord(bytes, kSampleIntervalWord);
  // The word counts four more than the samples: 516 gives 512, and 4 or less is refused below.
  storedSamples = DecodWord(bytes, kSamplesPlusFourWord) - 4;
  float radius = 0;
  std::memcpy(&radius, bytes.data() + kWheelRadiusByte, sizeof radius);

  if (channelCount > DecodMaxChannels) {
    platform::ShowError("DECOD header of " + path + " gives " + std::to_string(channelCount) +
                        " channels (at most 32) - the file is not converted");
    return false;
  }
  if (storedSamples < 1) {
    platform::ShowError("DECOD header of " + path + " gives no samples per trace - the file is not converted");
    return false;
  }
  h.LineIncrement = unitsPerMeter * 0.001F * static_cast<float>(lineSpacing);
  // The wheel's circumference in metres, shared among its pulses: a 100 mm radius with 100 pulses
  // gives about 0.00628 m. Without pulses the distance is 0, which also avoids the division by
  // zero.
  h.MarkDistance =
      pulses == 0 ? 0.0F : unitsPerMeter * static_cast<float>(2 * std::numbers::pi / 1000) * radius / static_cast<float>(pulses);
  if (ImportConversion.ReadTraceIncrement) {
    ImportConversion.TraceIncrementMissing = false;
  } else {
    h.TraceIncrement = 1;
    ImportConversion.TraceIncrementMissing = true;
  }
  // An interval code of 20 gives a time increment of 0.1.
  h.TimeIncrement = 5.0F * static_cast<float>(intervalCode) * 0.001F;
  // Only the header's count is capped; storedSamples keeps the full trace length for the caller.
  // The time range below follows the capped count.
  h.NumberOfSamples = static_cast<uint16_t>(std::min(storedSamples, MaxRadarHeaderSamples));
  h.TimeRange = h.TimeIncrement * static_cast<float>(h.NumberOfSamples);
  return true;
}

}  // namespace io
