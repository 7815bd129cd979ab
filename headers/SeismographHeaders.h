#pragma once
// The file headers of the NWF, CSP, BISON-2 and ABEM seismographs, and the search for a key in
// a binary file (the external gain of YOKOGAWA recordings). Each reader fills the header
// globals from the opened file and returns what the conversion needs beyond them; the counts
// are returned as the file gives them, the limit of the stored samples is the conversion's.
#include <cstdint>
#include <istream>
#include <string_view>

namespace io {

inline constexpr int32_t NwfHeaderBytes = 16;
inline constexpr int32_t CspHeaderBytes = 512;
inline constexpr int32_t AbemHeaderBytes = 2048;

// NWF: NumberOfTraces, TimeIncrement (1000 / the sampling frequency in MHz) and StartTime;
// returns the samples per trace, 0 when the file is shorter than its header.
int32_t ReadNwfHeader(std::istream& file);

// CSP: TimeIncrement (ms of the file in the time unit of the import) and StartTime; returns the
// samples per trace, 0 when the file is shorter than its header.
int32_t ReadCspHeader(std::istream& file);

// Sample layouts of BISON-2 traces.
enum class Bison2Layout : int32_t { Words = 0, Integers = 1, Blocks = 2 };

struct Bison2Header {
  Bison2Layout layout = Bison2Layout::Words;
  int64_t headerBytes = 0;       // where the traces begin
  int32_t samplesPerTrace = 0;
  int32_t traceCount = 0;        // the traces the header counts
};

// BISON-2: the text header and the text trace headers at the start of the data file; sets
// NumberOfTraces, NumberOfSamples (at most 65500), TimeIncrement and StartTime.
Bison2Header ReadBison2Header(std::istream& file);

// The positions the ABEM header gives: its first three values, the shot and the first and the
// last receiver.
struct AbemGeometry {
  double shot = 0;
  double firstReceiver = 0;
  double lastReceiver = 0;
  int32_t receiverCount = 24;
};

// ABEM: the text header at the start of the file; sets NumberOfTraces (24), NumberOfSamples
// (1000), TimeIncrement from the time-window code, StartTime and, with "read coordinates", the
// start and end of the profile by the data type.
AbemGeometry ReadAbemHeader(std::istream& text);

// Searches `file` from its position for `key`; returns the position just after the first
// occurrence, or 0 (with the file at its end) when there is none.
int64_t FindKeyInBinaryFile(std::istream& file, std::string_view key);

}  // namespace io
