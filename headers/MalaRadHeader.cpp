/*
 * Turns the text lines of a MALA header into the global file header and the caller's output values
 * or, for the grid header, into a returned struct. The .RAD reader first clears part of the
 * globals, then goes through the lines once, taking values by line number and channel data by key.
 * Time range and profile axis are settled after that pass, because they combine values from
 * different lines. Channel offsets travel in vectors indexed from 1 into the shared correction
 * tables before the offset file is written.
 */
#include "headers/MalaRadHeader.h"

#include <algorithm>
#include <string_view>

#include "headers/IoState.h"
#include "headers/RadarHeaderText.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/OffsetFile.h"
#include "shell/project/ProjectState.h"

namespace io {

namespace {

constexpr int32_t kMaxMalaChannels = 32;
constexpr size_t kMalaCommentLine = 18;

// The value of a comma-layout line: its non-blank characters before the first ','.
std::string CommaLayoutValue(std::string_view line) {
  // Blanks inside the number go too: "5 12,3" yields "512". A line without a comma is taken whole.
  std::string value;
  for (const char c : line.substr(0, line.find(','))) {
    if (c != ' ') value += c;
  }
  return value;
}

// The first `count` blank-separated numbers after the ':' of a line (0 for missing ones).
std::vector<float> OffsetsAfterColon(std::string_view line, int32_t count) {
  // Slot 0 stays unused so that channel k sits at index k; the 33 slots suffice because the caller
  // limits count to 32.
  std::vector<float> offsets(static_cast<size_t>(kMaxMalaChannels) + 1, 0.0F);
  const size_t colon = line.find(':');
  size_t i = colon == std::string_view::npos ? line.size() : colon + 1;
  for (int32_t k = 1; k <= count; ++k) {
    while (i < line.size() && line[i] == ' ') ++i;
    const size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    offsets[static_cast<size_t>(k)] = static_cast<float>(PointNumberOrZero(line.substr(start, i - start)));
  }
  return offsets;
}

}  // namespace

void ReadMalaRadHeader(const std::vector<std::string>& lines, int32_t& samples, int32_t& dcOffset,
                       bool readCoordinates, bool readTraceIncrement, int32_t& channelCount) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  ClearRadarHeaderValues(true);
  samples = 0;
  dcOffset = 0;
  channelCount = 1;
  std::vector<float> xOffsets(kMaxMalaChannels + 1, 0.0F);
  std::vector<float> yOffsets(kMaxMalaChannels + 1, 0.0F);
  bool xOffsetsRead = false;
  double startPosition = 0;
  double stopPosition = 0;

  const bool commaLayout = !lines.empty() && lines[0].find(',') != std::string::npos;
  for (size_t number = 1; number <= lines.size(); ++number) {
    const std::string& line = lines[number - 1];
    const std::string value = commaLayout ? CommaLayoutValue(line) : RadarLineValue(line);
    const std::string_view key = std::string_view(line).substr(0, line.find(':'));
    if (commaLayout) {
      switch (number) {
        case 1: h.TimeIncrement = TimeIncrementOfFrequency(PointNumberOrZero(value)); break;
        case 6: samples = WholeNumberOrZero(value); break;
        case 9: h.StartTime = PointNumberOrZero(value); break;
        case 29: dcOffset = WholeNumberOrZero(value); break;
        default: break;
      }
    } else {
      switch (number) {
        case 1: samples = WholeNumberOrZero(value); break;
        case 2: h.TimeIncrement = TimeIncrementOfFrequency(PointNumberOrZero(value)); break;
        case 11: h.TraceIncrement = static_cast<float>(PointNumberOrZero(value)); break;
        case 15: h.NominalFrequency = RadarAntennaFrequency(value, line); break;
        case 17: h.SRDistance = static_cast<float>(PointNumberOrZero(value)); break;
        case kMalaCommentLine:
          // The comment may contain blanks, so it is cut from the line itself; value ends at the
          // first blank after a word.
          if (line.find(':') != std::string::npos) SetHeaderCommentPieces(line.substr(line.find(':') + 1));
          break;
        case 23: h.NumberOfTraces = WholeNumberOrZero(value); break;
        case 24: stopPosition = PointNumberOrZero(value); break;
        case 26: startPosition = PointNumberOrZero(value); break;
        default: break;
      }
    }
    if (key == "NUMBER_OF_CH") {
      // Offsets are read with the count known so far, so this line has to come before the offset
      // lines; otherwise only channel 1 gets its offset. A count of 40, 0 or unreadable text
      // becomes 1.
      channelCount = WholeNumberOrZero(RadarLineValue(line));
      if (channelCount > kMaxMalaChannels || channelCount < 1) channelCount = 1;
    } else if (key == "CH_X_OFFSETS") {
      xOffsets = OffsetsAfterColon(line, channelCount);
      xOffsetsRead = true;
    } else if (key == "CH_Y_OFFSETS") {
      yOffsets = OffsetsAfterColon(line, channelCount);
    }
  }
  // The caller's samples keeps the stored count while the global one is limited: 70000 stored
  // samples give 65500 here, and the time range below covers just those.
  h.NumberOfSamples = LimitedRadarSampleCount(samples);

  // Missing Y offsets do not prevent writing; they go out as 0.
  if (ImportConversion.CorrectForOffset && xOffsetsRead && !RadarImportOptions.UseCorrectOffsetFile) {
    WriteMalaChannelOffsets(channelCount, xOffsets, yOffsets);
  }
  h.TimeRange = h.TimeIncrement * h.NumberOfSamples;
  if (readCoordinates) {
    SetRadarProfileAxis(startPosition, stopPosition);
    h.TraceIncrement = 0;
  } else if (!readTraceIncrement) {
    h.TraceIncrement = 0;
  }
}

void WriteMalaChannelOffsets(int32_t channelCount, const std::vector<float>& xOffsets,
                             const std::vector<float>& yOffsets) {
  // The minus 1 accounts for the unused slot 0: vectors of 33 entries allow at most 32 channels.
  const int32_t count = std::min<int32_t>(channelCount, static_cast<int32_t>(std::min(xOffsets.size(), yOffsets.size())) - 1);
  for (int32_t k = 1; k <= count; ++k) {
    // The order is crossed: Y goes to the first table, X to the second.
    shell::CorrectOffsets.CorrectOffsetValues1[static_cast<size_t>(k)] = yOffsets[static_cast<size_t>(k)];
    shell::CorrectOffsets.CorrectOffsetValues2[static_cast<size_t>(k)] = xOffsets[static_cast<size_t>(k)];
  }
  bool failed = false;
  shell::WriteCorrectOffsetFile(failed, count);
}

MalaRd6Grid ReadMalaRd6GridHeader(const std::vector<std::string>& lines) {
  // Takes a 1-based line number and gives empty text past the end, so a short file leaves the
  // whole-number fields at 0.
  const auto value = [&lines](size_t number) {
    return number <= lines.size() ? RadarLineValue(lines[number - 1]) : std::string();
  };
  MalaRd6Grid grid;
  grid.Line2 = WholeNumberOrZero(value(2));
  grid.Line3 = PointNumberOrZero(value(3));
  grid.Line4 = PointNumberOrZero(value(4));
  grid.TraceIncrement = PointNumberOrZero(value(5));
  grid.LineIncrement = PointNumberOrZero(value(6));
  grid.TracesAlongX = WholeNumberOrZero(value(7));
  grid.TracesAlongY = WholeNumberOrZero(value(8));
  return grid;
}

}  // namespace io
