/*
 * Extracts the amplitude factor and the time range from one field of a byte buffer. The bytes are
 * first cut down to that field, which is then split at commas, and the pieces are stripped to
 * number characters before parsing. The time range goes to the global file header, the factor to
 * the caller.
 */
#include "headers/OsuDz2Header.h"

#include <string>

#include "headers/RadarHeaderText.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

constexpr int32_t kFieldCount = 13;
constexpr float kDefaultAmplitudeFactor = 16;

// The characters of a number in the text: + - . digits E e.
std::string NumberCharacters(const std::string& text) {
  std::string kept;
  for (const char c : text) {
    if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e') kept += c;
  }
  return kept;
}

}  // namespace

float ReadOsuDz2Header(std::span<const uint8_t> bytes, bool readVoltScale) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  float factor = kDefaultAmplitudeFactor;
  h.TimeIncrement = 1;
  // Field 13: the bytes after the twelfth ';' up to and including the next one.
  std::string field;
  int32_t number = 1;
  for (const uint8_t byte : bytes) {
    if (number == kFieldCount && byte != ';') field += static_cast<char>(byte);
    // With fewer than twelve ';' the field stays empty and the factor stays 16.
    if (byte == ';' && ++number > kFieldCount) break;
  }
  std::string voltScale;
  std::string timeRange;
  int32_t commas = 0;
  // With readVoltScale, "a,b,0.01,5e-9" gives scale 0.01 and time 5e-9, hence factor 0.390625,
  // TimeRange 100 and increment 0.2.
  for (const char c : field) {
    if (c == ',') {
      ++commas;
    } else if (commas == 2) {
      voltScale += c;
    } else if (commas >= 3) {
      timeRange += c;
    }
  }
  voltScale = NumberCharacters(voltScale);
  timeRange = NumberCharacters(timeRange);
  if (!voltScale.empty() && readVoltScale) {
    const double scale = PointNumberOrZero(voltScale);
    factor = scale > 0 ? static_cast<float>(scale * 10 / 0.256) : kDefaultAmplitudeFactor;
  }
  // Without a time, the TimeRange already in the globals is kept and the increment below follows
  // from it.
  if (!timeRange.empty()) h.TimeRange = static_cast<float>(PointNumberOrZero(timeRange) * 2e10);
  h.NumberOfSamples = OsuDz2Samples;
  h.TimeIncrement = h.TimeRange / OsuDz2Samples;
  return factor;
}

}  // namespace io
