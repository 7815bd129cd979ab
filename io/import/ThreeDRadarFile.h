#pragma once
// The data and navigation files of a multichannel 3D radar array. The data file starts with a
// header of big-endian 32-bit integers (bytes 4-7 the header length H, 8-11 the samples per
// scan, 12-15 the channels, 16-19 the scans per channel, 20-23 the sample width in bits) and,
// from byte 68 to H, text lines of which DeltaValueZ="..." or DeltaZ="..." gives the sample
// interval in seconds; from H on the samples follow as little-endian singles (64-bit samples
// use their first four bytes), channel after channel, scan after scan. The navigation text
// (.nav) gives the scan spacing (SampleSpacingX="..."), one line per channel
// (TransverseOffset="..." RelativeScanTime="...") and one position line per scan
// (Lat="..." Lon="..." Velocity="..." Heading="..." DHeading="...").
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace io {

struct ThreeDRadarHeader {
  int64_t HeaderLength = 0;
  int32_t Samples = 0;       // per scan
  int32_t Channels = 0;
  int32_t Scans = 0;         // per channel
  int32_t SampleBytes = 4;   // 4 for 32-bit samples, 8 for 64-bit ones
  float TimeIncrement = 1;   // ns; 1 when the text lines give none
};

// Reads the header of `path`; nullopt with `message` set when the file cannot be read or its
// header does not describe data the file holds (header length, sample count up to 65500,
// channels, scans, a sample width of 32 or 64 bits, the samples within the file's size).
std::optional<ThreeDRadarHeader> ReadThreeDRadarHeader(const std::string& path, std::string& message);

// Most channel lines a navigation file gives.
inline constexpr int32_t MaxThreeDRadarChannels = 1024;

struct ThreeDRadarChannel {
  double TransverseOffset = 0;
  double RelativeScanTime = 0;
};

struct ThreeDRadarPosition {
  double Lat = 0, Lon = 0, Velocity = 0, Heading = 0, DHeading = 0;
};

struct ThreeDRadarNavigation {
  std::optional<double> SampleSpacing;     // the last SampleSpacingX line
  std::vector<ThreeDRadarChannel> Channels;  // at most MaxThreeDRadarChannels
  std::vector<ThreeDRadarPosition> Positions;  // one per scan, in scan order
  double MeanVelocity = 0;   // of the positions before the line after the last channel line taken
  int32_t MalformedLines = 0;  // channel and position lines whose numbers could not be read
};

// The navigation file of the data file `dataPath`: its path less the last five characters plus
// ".nav" or, when there is none, the data path with the extension ".nav", either in any case.
std::string ThreeDRadarNavigationPath(const std::string& dataPath);

// Reads the navigation text; nullopt when the file cannot be read.
std::optional<ThreeDRadarNavigation> ReadThreeDRadarNavigation(const std::string& path);

}  // namespace io
