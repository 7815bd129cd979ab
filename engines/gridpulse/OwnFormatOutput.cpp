/*
 * Builds the own-format parameter headers and trace records as byte strings in memory, then writes
 * them to the files of the component in OutputSelector. The line and snapshot builders each fill a
 * HeaderValues with what differs between them, and HeaderBytes lays out the common block around
 * it. A trace record joins TraceHeader with samples picked from OutputTraceSamples. The caller
 * therefore has to set OutputSelector, the header words and the samples before it asks for a
 * write.
 */
#include "engines/gridpulse/OwnFormatOutput.h"

#include <array>
#include <bit>
#include <cstdint>

#include "engines/gridpulse/Console.h"

namespace gridpulse {
namespace {

// Collects the fields in call order without padding, so the order of the calls is the file layout.
class ByteWriter {
 public:
  void Int16(int16_t v) { Unsigned(static_cast<uint16_t>(v), 2); }
  void Int32(int32_t v) { Unsigned(static_cast<uint32_t>(v), 4); }
  void Single(float v) { Unsigned(std::bit_cast<uint32_t>(v), 4); }
  // A short string of 20 characters: the length byte 20, then the text padded with blanks.
  void ShortString20(const std::string& text) {
    bytes_ += static_cast<char>(20);
    // Twenty blanks are appended before the cut, so "Y" becomes Y and 19 blanks, while a longer
    // text loses everything after its twentieth character.
    bytes_ += (text + std::string(20, ' ')).substr(0, 20);
  }
  std::string& Bytes() { return bytes_; }

 private:
  void Unsigned(uint32_t v, int size) {
    // The low byte goes first by shifting, whatever the byte order of the machine: 0x0102 is
    // stored as 02 01.
    for (int b = 0; b < size; ++b) bytes_ += static_cast<char>((v >> (8 * b)) & 0xFF);
  }
  std::string bytes_;
};

// The values of one parameter file that differ between line and snapshot output.
struct HeaderValues {
  // Fields that a builder does not set stay zero and are written as zero.
  int16_t NumberOfSamples = 0;
  int32_t TraceCount = 0;
  std::array<float, 20> Reals{};
  float ShotOffset = 0;
};

// Positions within the twenty reals that follow the two 32-bit counts; they are part of the file
// layout and must not be renumbered.
enum RealIndex { TraceIncrement = 0, TimeIncrement = 1, StartTime = 3, XStart = 7, YStart = 8, XEnd = 10,
                 YEnd = 11, ShotPosition = 14, LineIncrement = 17 };

// Offset of ShotOffset among the 414 four-byte values that end the header (bytes 924-927).
constexpr int ShotOffsetSlot = (924 - 540) / 4;

// The parts add up to OldHeaderSize: 20 strings of 21 bytes (420), 16 words (32), two 32-bit
// integers (8), 20 reals (80) and 414 more values (1656) give 2196. Byte 540 is where the last
// group begins, so ShotOffset falls into its slot 96.
std::string HeaderBytes(const FDRunState& s, const HeaderValues& v) {
  ByteWriter w;
  for (int slot = 0; slot < 20; ++slot) {
    switch (slot) {
      case 1: w.ShortString20(s.ProfileDirectionText); break;
      case 2: w.ShortString20(s.CrossDirectionText); break;
      case 3: w.ShortString20(s.OutputTitleText); break;
      case 12: w.ShortString20(s.LengthUnitText); break;
      case 13: w.ShortString20(s.TimeUnitText); break;
      default: w.ShortString20(s.BlankText); break;
    }
  }
  std::array<int16_t, 16> words{};
  words[0] = v.NumberOfSamples;
  words[8] = 1;  // data format: old 32 bit floating point
  words[12] = s.SourceType == 0 ? 1 : 0;
  for (int16_t word : words) w.Int16(word);
  w.Int32(v.TraceCount);
  w.Int32(0);
  for (float real : v.Reals) w.Single(real);
  for (int slot = 0; slot < 414; ++slot) w.Single(slot == ShotOffsetSlot ? v.ShotOffset : 0.0f);
  return w.Bytes();
}

// Seconds to nanoseconds for electromagnetic runs; seismic runs keep milliseconds.
float TimeUnitScale(const FDRunState& s) { return s.ModelType < 10 ? 1e9f : 1.0f; }

}  // namespace

std::string LineFileHeaderBytes(const FDRunState& s) {
  HeaderValues v;
  v.NumberOfSamples = static_cast<int16_t>(s.LineSampleCount);
  v.TraceCount = s.LineTraceCount;
  v.Reals[TraceIncrement] = static_cast<float>(s.XZScale) * s.DXCopy;
  // DT is multiplied by TimeScale because just every TimeScale-th step is stored, and by
  // TimeFactor to undo the halved times of source type 2. With DT = 1e-10 s, TimeScale 2 and
  // TimeFactor 1 an electromagnetic run gets 0.2 ns.
  v.Reals[TimeIncrement] = (s.TimeFactor * (static_cast<float>(s.TimeScale) * s.DT)) * TimeUnitScale(s);
  v.Reals[XStart] = s.RecXStart;
  v.Reals[YStart] = s.RecZStart;
  v.Reals[XEnd] = s.RecXEnd;
  v.Reals[YEnd] = s.RecZEnd;
  if (s.SourceType == 0) {
    v.Reals[ShotPosition] = s.SourceX;
    v.ShotOffset = s.SourceZ;
    // For a line along the other axis the profile coordinate is z, so the start, end and shot
    // positions trade places with their x counterparts.
    if (s.ProfileDirectionText == "Y") {
      v.Reals[XStart] = s.RecZStart;
      v.Reals[YStart] = s.RecXStart;
      v.Reals[XEnd] = s.RecZEnd;
      v.Reals[YEnd] = s.RecXEnd;
      v.Reals[ShotPosition] = s.SourceZ;
      v.ShotOffset = s.SourceX;
    }
  }
  return HeaderBytes(s, v);
}

std::string SnapshotFileHeaderBytes(const FDRunState& s) {
  HeaderValues v;
  v.NumberOfSamples = static_cast<int16_t>(s.NZOut);
  // Snapshots follow one another in a single trace file, each adding NXOut columns.
  v.TraceCount = s.NTOut * s.NXOut;
  v.Reals[TraceIncrement] = static_cast<float>(s.XZScale) * s.DXCopy;
  // The samples of a snapshot trace run down in depth, so the sample interval is a length and
  // StartTime takes the top depth ZMin. The time between two snapshots goes into LineIncrement
  // instead.
  v.Reals[TimeIncrement] = static_cast<float>(s.XZScale) * s.DXCopy;
  v.Reals[StartTime] = s.ZMin;
  v.Reals[XStart] = s.XMin;
  v.Reals[XEnd] = s.XMax;
  v.Reals[LineIncrement] = ((s.TimeFactor * s.DT) * static_cast<float>(s.TimeScale)) * TimeUnitScale(s);
  return HeaderBytes(s, v);
}

void WriteSnapshotFileHeader(FDRunState& s) { s.ParameterFiles[s.OutputSelector].WriteBytes(SnapshotFileHeaderBytes(s)); }

void WriteOwnFormatLineHeader(FDRunState& s) {
  PrintLine(s, {"2D-line", std::to_string(s.LineSampleCount)});
  s.ParameterFiles[s.OutputSelector].WriteBytes(LineFileHeaderBytes(s));
}

std::string OwnFormatTraceBytes(const FDRunState& s) {
  const OwnFormatTraceHeader& h = s.TraceHeader;
  ByteWriter w;
  // The number, six words and marker take 16 bytes, the time stamp 4 and the eleven reals 44,
  // which makes the 64 of OldTraceHeaderSize.
  w.Int16(h.TraceNumber);
  for (int k = 1; k <= 6; ++k) w.Int16(h.Words[k]);
  w.Int16(h.Marker);
  w.Int32(h.TimeStamp);
  for (float v : {h.TimeDelay, h.ShotZ, h.Distance, h.ShotX, h.ShotY, h.RecX, h.RecY, h.CmpX, h.CmpY, h.RecZ,
                  h.LineSlope}) {
    w.Single(v);
  }
  if (s.OutputType == 3) {
    // Steps after the last full multiple of TimeScale are dropped: NT = 10 with TimeScale 4 gives
    // two samples, from steps 4 and 8.
    const int32_t n = s.NT / s.TimeScale;
    for (int32_t m = 1; m <= n; ++m) w.Single(s.OutputTraceSamples[static_cast<std::size_t>(m) * s.TimeScale]);
  } else {
    // Both margins are left out. NZ = 200, AbsorbWidth 50 and XZScale 2 give 51 samples, from the
    // nodes 50, 52, ... 150.
    const int32_t n = (s.NZ - 2 * s.AbsorbWidth + s.XZScale) / s.XZScale;
    for (int32_t m = 0; m < n; ++m) w.Single(s.OutputTraceSamples[s.AbsorbWidth + static_cast<std::size_t>(m) * s.XZScale]);
  }
  return w.Bytes();
}

void WriteOwnFormatTrace(FDRunState& s) { s.TraceFiles[s.OutputSelector].WriteBytes(OwnFormatTraceBytes(s)); }

}  // namespace gridpulse
