#pragma once
// 3D radar data and navigation files written from their layout: big-endian header words, text
// lines from byte 68 to the header length, then little-endian singles channel after channel,
// scan after scan. Sample i of scan s of channel c holds 1000 * c + 10 * s + i (all from 1), so
// every written trace tells where it came from.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace io::radartest {

struct ThreeDRadarLayout {
  int32_t headerLength = 60;
  int32_t samples = 4;
  int32_t channels = 3;
  int32_t scans = 5;
  int32_t width = 32;
  std::string text;  // lines from byte 68 (header lengths above 68)
};

inline float ThreeDRadarSample(int32_t channel, int32_t scan, int32_t sample) {
  return static_cast<float>(1000 * channel + 10 * scan + sample);
}

inline void PutBigEndian(std::string& bytes, size_t at, int32_t value) {
  const auto u = static_cast<uint32_t>(value);
  for (int k = 0; k < 4; ++k) bytes[at + static_cast<size_t>(k)] = static_cast<char>(u >> (24 - 8 * k));
}

inline std::string ThreeDRadarData(const ThreeDRadarLayout& l) {
  std::string bytes(static_cast<size_t>(l.headerLength), '\0');
  PutBigEndian(bytes, 4, l.headerLength);
  PutBigEndian(bytes, 8, l.samples);
  PutBigEndian(bytes, 12, l.channels);
  PutBigEndian(bytes, 16, l.scans);
  PutBigEndian(bytes, 20, l.width);
  if (l.headerLength > 68) bytes.replace(68, std::min(l.text.size(), bytes.size() - 68), l.text.substr(0, bytes.size() - 68));
  for (int32_t c = 1; c <= l.channels; ++c) {
    for (int32_t s = 1; s <= l.scans; ++s) {
      for (int32_t i = 1; i <= l.samples; ++i) {
        const float value = ThreeDRadarSample(c, s, i);
        char raw[4];
        std::memcpy(raw, &value, 4);
        bytes.append(raw, 4);
        if (l.width == 64) bytes.append("\x7f\x7f\x7f\x7f", 4);  // the unused second value
      }
    }
  }
  return bytes;
}

// A navigation text with the channels' transverse offsets and scan times and `positions`
// position lines (latitude 50 + scan / 100, longitude 8 + scan / 100, velocity 2).
inline std::string ThreeDRadarNavigationText(const std::vector<double>& offsets, int32_t positions,
                                             double spacing = 0.05) {
  std::string text = "SampleSpacingX=\"" + std::to_string(spacing) + "\"\n";
  for (size_t k = 0; k < offsets.size(); ++k) {
    text += "Channel TransverseOffset=\"" + std::to_string(offsets[k]) + "\" RelativeScanTime=\"" +
            std::to_string(0.01 * static_cast<double>(k)) + "\"\n";
  }
  for (int32_t s = 1; s <= positions; ++s) {
    text += "Lat=\"" + std::to_string(50 + s / 100.0) + "\" Lon=\"" + std::to_string(8 + s / 100.0) +
            "\" Velocity=\"2\" Heading=\"90\" DHeading=\"1\"\n";
  }
  return text;
}

}  // namespace io::radartest
