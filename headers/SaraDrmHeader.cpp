/*
 * Gathers the sample interval, sample count and positions in one pass over the text, storing part
 * in the shared header globals and returning the rest. Each line loses its blanks and capitals
 * before the keys are looked up, so spacing and case do not matter. Receivers are numbered in the
 * order in which their lines appear.
 */
#include "headers/SaraDrmHeader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "headers/HeaderValueScan.h"
#include "headers/RadarHeaderText.h"
#include "shell/profile/ProfileState.h"

namespace io {

namespace {

// A line without its blanks and tabs, lower-cased.
std::string PlainLine(std::string line) {
  std::erase_if(line, [](char c) { return c == ' ' || c == '\t'; });
  for (char& c : line) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return line;
}

}  // namespace

SaraDrmHeader ReadSaraDrmHeader(std::span<const uint8_t> bytes, bool readCoordinates) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  SaraDrmHeader header;
  int32_t receivers = 0;
  const std::string text(bytes.begin(), bytes.end());
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = PlainLine(text.substr(start, end - start));
    // After CR LF the next search starts at the LF and yields an empty line, which holds no key.
    start = end + 1;
    double value = 0;
    if (ReadNumberAfterKey(line, "sps=", value) && value != 0) h.TimeIncrement = static_cast<float>(1000 / value);
    if (ReadNumberAfterKey(line, "numerocampioni=", value)) {
      // The bound keeps the cast within 32 bits.
      header.samples = std::fabs(value) < 2e9 ? static_cast<int32_t>(std::nearbyint(value)) : 0;
    }
    if (ReadNumberAfterKey(line, "coordinatax=", value) && receivers < SaraDrmMaxReceivers) {
      // Index 0 stays unused: the first receiver goes to index 1, the last that fits to 128.
      header.receiverX[static_cast<size_t>(++receivers)] = value;
      if (readCoordinates && receivers == 1) h.XStart = value;
      if (readCoordinates && receivers > 1) h.XEnd = value;
    }
    if (ReadNumberAfterKey(line, "shotx=", value)) {
      header.shotX = value;
      if (readCoordinates) {
        h.ShotPosition = static_cast<float>(value);
        h.ZStart = value;
        h.ZEnd = 0;
      }
    }
  }
  // For 70000 samples the global gets 65500, while header.samples keeps 70000.
  h.NumberOfSamples = LimitedRadarSampleCount(header.samples);
  return header;
}

}  // namespace io
