/*
 * Turns the header of a 3D radar data file and the text of its navigation file into plain structs,
 * without touching the samples. The header reader checks the fixed words against each other and
 * the file size before it looks at the text lines, so a caller can size its buffers from the
 * result. The navigation reader goes through its text once, sorting lines by the keys they
 * contain. Both take their numbers through one whole-word key search, and nothing is kept between
 * calls.
 */
#include "io/import/ThreeDRadarFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "headers/HeaderValueScan.h"
#include "headers/RadarHeaderText.h"
#include "io/import/OrderedBytes.h"
#include "platform/FileSystem.h"

namespace io {

namespace {

// Bytes of the fixed header words; text lines follow from here to the header length.
constexpr int64_t kFixedHeaderBytes = 60;
// A header of 60 to 68 bytes is accepted but has no text lines, so the time increment keeps its
// default of 1 ns.
constexpr int64_t kTextStart = 68;
// Header lengths beyond this are no header.
constexpr int64_t kLargestHeader = 1 << 24;

// The cast matters for bytes above 127: isalnum is undefined for negative values other than EOF.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The number after `key`="" in `line`, where the key stands as a whole word (so Heading= is not
// found inside DHeading=).
std::optional<double> KeyValue(const std::string& line, const std::string& key) {
  const std::string keyed = key + "=\"";
  for (size_t at = line.find(keyed); at != std::string::npos; at = line.find(keyed, at + 1)) {
    // With DHeading="3" Heading="40" the search for Heading first hits inside DHeading, where a D
    // stands before it, and goes on to the second hit, giving 40.
    if (at > 0 && IsNameChar(line[at - 1])) continue;
    double value = 0;
    if (ReadNumberAfterKey(line.substr(at), keyed, value)) return value;
    // The first whole-word hit decides; a later one on the same line is not tried when its number
    // is unreadable.
    return std::nullopt;
  }
  return std::nullopt;
}

// Asks for the equals sign only, not for a quote or number, so a line with a damaged value is
// still recognised by its key and can be counted as malformed.
bool HasKey(const std::string& line, const std::string& key) {
  const std::string keyed = key + "=";
  for (size_t at = line.find(keyed); at != std::string::npos; at = line.find(keyed, at + 1)) {
    if (at == 0 || !IsNameChar(line[at - 1])) return true;
  }
  return false;
}

}  // namespace

std::optional<ThreeDRadarHeader> ReadThreeDRadarHeader(const std::string& path, std::string& message) {
  std::error_code error;
  // The error_code overload reports a missing file through `error` instead of throwing; `size` is
  // used only after that test.
  const auto size = static_cast<int64_t>(std::filesystem::file_size(path, error));
  std::ifstream file(path, std::ios::binary);
  std::array<uint8_t, kFixedHeaderBytes> words{};
  if (error || !file) {
    message = "error during assigning import file " + path;
    return std::nullopt;
  }
  if (!file.read(reinterpret_cast<char*>(words.data()), kFixedHeaderBytes)) {
    message = "3D-Radar file " + path + " is too short for its header - the file is not converted";
    return std::nullopt;
  }
  const auto word = [&words](size_t at) { return LoadOrdered<int32_t>(words.data() + at, true); };
  ThreeDRadarHeader header;
  header.HeaderLength = word(4);
  header.Samples = word(8);
  header.Channels = word(12);
  header.Scans = word(16);
  const int32_t width = word(20);
  // Any width but 32 gives 8 for the moment; the width check below lets only 32 and 64 through.
  header.SampleBytes = width == 32 ? 4 : 8;
  const auto refuse = [&](const std::string& why) {
    message = "3D-Radar file " + path + ": " + why + " - the file is not converted";
    return std::nullopt;
  };
  if (header.HeaderLength < kFixedHeaderBytes || header.HeaderLength > std::min(size, kLargestHeader)) {
    return refuse("header length " + std::to_string(header.HeaderLength) + " does not fit the file");
  }
  if (width != 32 && width != 64) return refuse("sample width " + std::to_string(width) + " is neither 32 nor 64 bits");
  if (header.Samples < 1 || header.Samples > MaxRadarHeaderSamples) {
    return refuse("samples per scan " + std::to_string(header.Samples) + " outside 1..65500");
  }
  // Must come before the capacity check, which divides by the scan count.
  if (header.Channels < 1 || header.Scans < 1) {
    return refuse(std::to_string(header.Channels) + " channels of " + std::to_string(header.Scans) + " scans");
  }
  const int64_t dataBytes = size - header.HeaderLength;
  const int64_t scanBytes = static_cast<int64_t>(header.Samples) * header.SampleBytes;
  // Divides instead of multiplying, as the product of three large header words could overflow 64
  // bits. With 512 four-byte samples a scan takes 2048 bytes; 10240000 data bytes hold 5000 scans,
  // so 1000 scans per channel allow 5 channels. Surplus bytes are accepted.
  if (header.Channels > dataBytes / scanBytes / header.Scans) {
    return refuse(std::to_string(header.Channels) + " channels of " + std::to_string(header.Scans) +
                  " scans exceed the data of the file");
  }
  // The text lines between the fixed words and the samples.
  if (header.HeaderLength > kTextStart) {
    std::string text(static_cast<size_t>(header.HeaderLength - kTextStart), '\0');
    file.seekg(kTextStart);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      const std::string line = text.substr(start, end - start);
      for (const char* key : {"DeltaValueZ", "DeltaZ"}) {
        if (const std::optional<double> seconds = KeyValue(line, key); seconds && *seconds > 0) {
          // 2e-10 seconds become 0.2 ns. A later line overrides an earlier one, and DeltaZ
          // overrides DeltaValueZ within a line; zero and negative values leave the former value.
          header.TimeIncrement = static_cast<float>(*seconds * 1e9);
        }
      }
      start = end + 1;
    }
  }
  return header;
}

// For run1_1.bin this tries run1_.nav first and then run1_1.nav. The second path is returned
// without a check that it exists, so the caller learns that from the reader.
std::string ThreeDRadarNavigationPath(const std::string& dataPath) {
  if (dataPath.size() > 5) {
    const std::string named = CompanionFilePath(dataPath.substr(0, dataPath.size() - 5) + ".nav");
    if (platform::FileExists(named)) return named;
  }
  return CompanionFilePath(PathWithExtension(dataPath, ".nav"));
}

std::optional<ThreeDRadarNavigation> ReadThreeDRadarNavigation(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  ThreeDRadarNavigation nav;
  double velocitySum = 0;
  int64_t velocityCount = 0;
  bool channelsComplete = false;  // the line after the last channel line taken has been passed
  bool lastWasFinalChannel = false;
  std::string line;
  while (std::getline(file, line)) {
    // The line after the last channel line taken ends the channels and the mean velocity.
    if (lastWasFinalChannel) channelsComplete = true;
    lastWasFinalChannel = false;
    if (HasKey(line, "SampleSpacingX")) {
      if (const std::optional<double> spacing = KeyValue(line, "SampleSpacingX")) nav.SampleSpacing = *spacing;
    }
    if (HasKey(line, "TransverseOffset")) {
      // Channel lines beyond the limit are dropped without counting as malformed.
      if (channelsComplete) continue;
      const std::optional<double> offset = KeyValue(line, "TransverseOffset");
      const std::optional<double> time = KeyValue(line, "RelativeScanTime");
      if (!offset || !time) {
        ++nav.MalformedLines;
        continue;
      }
      nav.Channels.push_back({*offset, *time});
      // Becomes true only at channel 1024. With fewer channels channelsComplete stays false, and
      // the mean velocity covers all positions read.
      lastWasFinalChannel = static_cast<int32_t>(nav.Channels.size()) == MaxThreeDRadarChannels;
    } else if (HasKey(line, "Lat")) {
      ThreeDRadarPosition p;
      const std::optional<double> lat = KeyValue(line, "Lat");
      const std::optional<double> lon = KeyValue(line, "Lon");
      const std::optional<double> velocity = KeyValue(line, "Velocity");
      if (!lat || !lon || !velocity) {
        ++nav.MalformedLines;
        continue;
      }
      p.Lat = *lat;
      p.Lon = *lon;
      p.Velocity = *velocity;
      // Headings are optional and default to 0, unlike latitude, longitude and velocity, without
      // which the line is rejected.
      p.Heading = KeyValue(line, "Heading").value_or(0.0);
      p.DHeading = KeyValue(line, "DHeading").value_or(0.0);
      nav.Positions.push_back(p);
      if (!channelsComplete) {
        velocitySum += p.Velocity;
        ++velocityCount;
      }
    }
  }
  if (velocityCount > 0) nav.MeanVelocity = velocitySum / static_cast<double>(velocityCount);
  return nav;
}

}  // namespace io
