#pragma once
// What a finite-difference run of the modelling window does before gridpulse starts: the output
// components it records, the scales of a total-wavefield run, and the geometry of every run of a
// constant-offset or CMP series.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "modelling/FDParameters.h"

namespace modelling {

// Output types of TFDParameterRecord::OutputType that the run tells apart.
inline constexpr int32_t FDOutputTotalWavefield = 2;
inline constexpr int32_t FDOutputSingleLine = 3;
inline constexpr int32_t FDOutputShotList = 4;
inline constexpr int32_t FDOutputConstantOffset = 5;
inline constexpr int32_t FDOutputCMP = 6;

// The checked output boxes of the panel: "ver.displacement", "hor.displacement" and the six
// "registration" boxes EX .. HZ.
struct FDOutputBoxes {
  bool VerDisplacement = false;
  bool HorDisplacement = false;
  std::array<bool, 6> Registration{};
};

// The two-letter result codes of a run of `modelType`: "WZ" and "UX" by the displacement boxes
// (10), "PT" (11), "SH" (12), else the checked ones of EX, EY, EZ, HX, HY, HZ.
std::vector<std::string> FDOutputComponents(int32_t modelType, const FDOutputBoxes& boxes);

// Results of more traces than this are refused before a total-wavefield run starts.
inline constexpr int64_t MaxTotalWavefieldTraces = 3000000;

// A total-wavefield run's output scales: nt = TMax / DeltaT (half that for an exploding
// reflector, SourceType 2) rounded half to even; XZScale and TimeScale at least 1; NX, NZ or nt
// above 8192 raise XZScale to max(NX, NZ) / 8192 + 1 and nt above 8192 TimeScale to
// nt / 8192 + 1, a larger old value kept. Returns the traces the run would write,
// (NX / XZScale + 1) (nt / TimeScale + 1).
int64_t RaiseTotalWavefieldScales(TFDParameterRecord& fd);

// The runs of a constant-offset (code 5) or CMP series (code 6), from the panel's record:
// Position (offset or CMP position) = SourceX, Increment = SourceZ, Vertical for a receiver line
// that spans less in x than in z, Start the first receiver (code 5) or the first trace's half
// offset (code 6), Count the receiver span by Increment rounded half to even plus 1 (0 for an
// Increment <= 0).
struct FDSeries {
  int32_t Code = FDOutputConstantOffset;
  double Position = 0;
  double Increment = 0;
  bool Vertical = false;
  double Start = 0;
  int32_t Count = 0;
};
FDSeries FDSeriesOf(const TFDParameterRecord& fd, int32_t code);

// The message line that announces the series: "<Count> calculations for CMP at <Position> with
// offsets from <2 Start> to <...>" or "<Count> calculations from <Start> to <...>".
std::string FDSeriesSummary(const FDSeries& series);

// The source and receiver line of run k (1 .. Count) of `series` into `fd`.
void PlaceFDSeriesRun(TFDParameterRecord& fd, const FDSeries& series, int32_t k);

// The output name of run k of a series or shot number k: `name` + k with leading zeros to four
// digits ("M0001"; from 10000 on the plain number).
std::string FDNumberedName(const std::string& name, int32_t k);

}  // namespace modelling
