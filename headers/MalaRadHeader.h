#pragma once
// The text headers of MALA profiles: the .RAD header of RAMAC, RD3, RD7 and RD6 data (lines
// known by their number, in a colon and in an older comma layout, with the keyed channel lines
// of multichannel antennas) and the .RHD grid header of RD6 data.
#include <cstdint>
#include <string>
#include <vector>

namespace io {

// Reads a .RAD header into the header globals. `samples` gets the stored samples per trace
// (NumberOfSamples at most 65500 of them); `dcOffset` the integer of line 29 of the comma
// layout (0 otherwise), which the conversion subtracts from 16-bit samples; `channelCount`
// the channels of "NUMBER_OF_CH" (1 without it or above 32). With readCoordinates the start
// and stop positions become the profile axis and the trace increment 0; without it and
// without readTraceIncrement the trace increment is 0. The channel offsets of the header go
// to the project's CorrectOffset.txt when RadarImportOptions asks for it.
void ReadMalaRadHeader(const std::vector<std::string>& lines, int32_t& samples, int32_t& dcOffset,
                       bool readCoordinates, bool readTraceIncrement, int32_t& channelCount);

// Writes channels 1..channelCount of the header's offsets to CorrectOffset.txt: the
// "CH_Y_OFFSETS" value along the profile, the "CH_X_OFFSETS" value across it.
void WriteMalaChannelOffsets(int32_t channelCount, const std::vector<float>& xOffsets,
                             const std::vector<float>& yOffsets);

// The values of an RD6 grid header (.RHD), by line.
struct MalaRd6Grid {
  int32_t Line2 = 0;
  double Line3 = 0;
  double Line4 = 0;
  double TraceIncrement = 0;       // line 5
  double LineIncrement = 0;        // line 6
  int32_t TracesAlongX = 0;        // line 7: traces of a line along X
  int32_t TracesAlongY = 0;        // line 8: traces of a line along Y
};
MalaRd6Grid ReadMalaRd6GridHeader(const std::vector<std::string>& lines);

}  // namespace io
