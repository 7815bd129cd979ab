/*
 * Reads the parameter file in its fixed order, one value a line, and derives the numbers the run
 * works with. The derivations build on each other through the run state: DeriveTimeValues converts
 * units and sets the scheme, DeriveStepValues uses both to get the source length and the margins,
 * and the index functions add those margins to their results. DeriveTimeValues scales its inputs
 * in place, so it must run once per read.
 */
#include "engines/gridpulse/RunParameters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engines/gridpulse/RunError.h"
#include "engines/gridpulse/TextInput.h"

namespace gridpulse {
namespace {

// Grid sizes beyond this are no model the engine can hold.
constexpr int32_t LargestCellCount = 100000;

// One value a line: reals F10.4 or F12.6, integers I10.
float ReadF10(TextInput& in, const char* what) {
  in.NextLine();
  return in.RealAt(0, 10, 4, what);
}
float ReadF12(TextInput& in, const char* what) {
  in.NextLine();
  return in.RealAt(0, 12, 6, what);
}
int32_t ReadI10(TextInput& in, const char* what) {
  in.NextLine();
  return in.IntegerAt(0, 10, what);
}

int32_t ReadCellCount(TextInput& in, const char* what, int32_t lowest) {
  const int32_t count = ReadI10(in, what);
  // The count is checked before anything is sized by it; NY may be 0, whereas NX and NZ need at
  // least one cell.
  if (count < lowest || count > LargestCellCount) {
    in.Fail(std::string(what) + " must lie between " + std::to_string(lowest) + " and " +
            std::to_string(LargestCellCount));
  }
  return count;
}

void ReadDigitizedSignal(TextInput& in, FDRunState& s) {
  const int32_t count = ReadI10(in, "the number of signal values");
  if (count < 0 || count > MaxDigitizedSamples) {
    in.Fail("the digitized signal must hold 0 to " + std::to_string(MaxDigitizedSamples) + " values");
  }
  // Values are stored from index 1 and slot 0 stays zero, so the array is one longer than the
  // signal.
  s.DigitizedSignal.assign(static_cast<std::size_t>(count) + 1, 0.0f);
  for (int32_t n = 1; n <= count; ++n) s.DigitizedSignal[n] = ReadF12(in, "a signal value");
}

// Truncation toward zero of a step count, kept within the integer range.
int32_t TruncatedSteps(float v) {
  if (std::isnan(v)) return 0;
  // 2147483520 is the largest float below 2^31; converting anything larger to int32_t would be
  // undefined.
  if (v >= 2147483520.0f) return INT32_MAX;
  return static_cast<int32_t>(std::max(v, -2147483520.0f));
}

}  // namespace

int32_t NearestInt(float v) {
  // Far outside any grid; kept within the integer range.
  constexpr float Limit = 1e9f;
  v = std::clamp(v, -Limit, Limit);
  // Adding half with the sign of v before truncating gives 3 for 2.5 and -3 for -2.5.
  return static_cast<int32_t>(v >= 0.0f ? v + 0.5f : v - 0.5f);
}



void ReadRunParameters(FDRunState& s) {
  TextInput in(s.FDRPath);
  s.XMin = ReadF10(in, "x min");
  s.XMax = ReadF10(in, "x max");
  s.ZMin = ReadF10(in, "z min");
  s.ZMax = ReadF10(in, "z max");
  s.YMin = ReadF10(in, "y min");
  s.YMax = ReadF10(in, "y max");
  s.DX = ReadF12(in, "the grid spacing");
  // The negated comparison refuses a NaN as well as zero and negative values.
  if (!(s.DX > 0.0f)) in.Fail("the grid spacing must be positive");
  s.DY = s.DZ = s.DXCopy = s.DX;
  s.NX = ReadCellCount(in, "NX", 1);
  s.NZ = ReadCellCount(in, "NZ", 1);
  s.NY = ReadCellCount(in, "NY", 0);
  s.SourceX = ReadF10(in, "source x");
  s.SourceZ = ReadF10(in, "source z");
  s.SourceY = ReadF10(in, "source y");
  s.RecXStart = ReadF10(in, "receiver x start");
  s.RecZStart = ReadF10(in, "receiver z start");
  // The line has to be consumed even though its value is dropped, or every later value would be
  // read from the wrong line.
  ReadF10(in, "an unused value");
  s.RecXEnd = ReadF10(in, "receiver x end");
  s.RecZEnd = ReadF10(in, "receiver z end");
  ReadF10(in, "an unused value");
  s.FirstOutputTime = ReadF12(in, "the first output time");
  s.TMax = ReadF12(in, "the maximum time");
  s.DT = ReadF12(in, "the time step");
  if (!(s.DT > 0.0f)) in.Fail("the time step must be positive");
  s.DTCopy = s.DT;
  s.SignalPeriod = ReadF12(in, "the signal period");
  // The scalings are used as divisors and loop strides later, so anything below 1 is raised to 1.
  s.XZScale = std::max(ReadI10(in, "the xz-scaling"), 1);
  s.TimeScale = std::max(ReadI10(in, "the time scaling"), 1);
  s.SourceType = ReadI10(in, "the source type");
  if (s.SourceType < 0 || s.SourceType > 2) in.Fail("the source type must be 0, 1 or 2");
  s.SignalType = ReadI10(in, "the signal type");
  if (s.SignalType < 0 || s.SignalType > 7) in.Fail("the signal type must lie between 0 and 7");
  s.BoundaryType = ReadI10(in, "the boundary conditions");
  s.FreeSurface = ReadI10(in, "the free surface");
  s.ModelType = ReadI10(in, "the model type");
  if (s.ModelType == 10 && s.SourceType == 2) in.Fail("the exploding reflector is not available for elastic modelling");
  s.FDScheme = ReadI10(in, "the FD scheme");
  ReadI10(in, "an unused value");
  s.OutputType = ReadI10(in, "the output type");
  for (int c = 1; c <= 6; ++c) s.SourceComponent[c] = ReadI10(in, "a source flag");
  for (int c = 1; c <= 6; ++c) s.OutputComponent[c] = ReadI10(in, "an output flag");
  ReadF12(in, "the z spacing");
  ReadF12(in, "the y spacing");
  s.MinFrequency = ReadF12(in, "the min.frequency");
  s.MaxFrequency = ReadF12(in, "the max.frequency");
  if (s.SignalType == 7 && s.MinFrequency == s.MaxFrequency) {
    in.Fail("a Klauder sweep needs different min. and max. frequencies");
  }
  // The signal follows the fixed values in the file, so it must be read last.
  if (s.SignalType == 3) ReadDigitizedSignal(in, s);
}

void DeriveTimeValues(FDRunState& s) {
  // The exploding reflector is computed with half the times and double the frequencies; TimeFactor
  // = 2 turns the step back into full time for the output.
  if (s.SourceType == 2) {
    s.SignalPeriod = s.SignalPeriod * 0.5f;
    s.TMax = s.TMax * 0.5f;
    s.MinFrequency = s.MinFrequency * 2.0f;
    s.MaxFrequency = s.MaxFrequency * 2.0f;
  }
  if (s.ModelType < 10) {
    // Electromagnetic input is in nanoseconds and is calculated in seconds: a time step of 0.05
    // becomes 5e-11. Seismic times keep their unit.
    s.TMax = s.TMax * 1e-9f;
    s.DT = s.DT * 1e-9f;
    s.SignalPeriod = s.SignalPeriod * 1e-9f;
    s.FirstOutputTime = s.FirstOutputTime * 1e-9f;
    s.TimeUnitFactor = 1e9f;
  } else {
    s.TimeUnitFactor = 1.0f;
  }
  // Frequencies are brought to cycles per time unit of the run: 100 becomes 1e8 per second in an
  // electromagnetic run, and 60 becomes 0.06 per millisecond in a seismic one.
  s.MaxFrequency = 0.001f * s.MaxFrequency * s.TimeUnitFactor;
  s.MinFrequency = s.MinFrequency * 0.001f * s.TimeUnitFactor;
  s.AngularFrequency = s.SignalPeriod > 0.0f ? (1.0f / s.SignalPeriod) * TwoPi : 0.0f;
  switch (s.FDScheme) {
    case 0: case 2: s.SchemeOrder = 2; s.SchemeDims = 2; break;
    case 1: case 3: s.SchemeOrder = 4; s.SchemeDims = 2; break;
    case 10: case 12: s.SchemeOrder = 2; s.SchemeDims = 3; break;
    case 11: case 13: s.SchemeOrder = 4; s.SchemeDims = 3; break;
    default: break;
  }
  const float steps = (1.0f / s.DT) * s.TMax;
  // This also stops a NaN or an infinite step count, which the truncation below would otherwise
  // turn into an ordinary number.
  if (!(steps < 2147483520.0f)) throw RunError("the run needs too many time steps: " + std::to_string(steps));
  s.NT = TruncatedSteps(steps);
}

void DeriveStepValues(FDRunState& s) {
  // Lengths beyond the integer range stay at its end: the source is then on for the whole run.
  const int32_t steps = TruncatedSteps((1.0f / s.DT) * s.SignalPeriod);
  const auto times = [steps](int64_t factor) {
    // The product is formed in 64 bits: 3,000,000 steps times 1000 would overflow 32 bits and is
    // cut to INT32_MAX.
    return static_cast<int32_t>(std::clamp<int64_t>(steps * factor, INT32_MIN, INT32_MAX));
  };
  switch (s.SignalType) {
    case 4: s.SignalSteps = times(2); break;
    case 5: s.SignalSteps = times(3); break;
    case 6: s.SignalSteps = times(1000); break;
    case 2: s.SignalSteps = TruncatedSteps(static_cast<float>(steps) * 1.5f); break;
    default: s.SignalSteps = steps; break;
  }
  // Taken before the digitized length replaces SignalSteps, so for signal type 3 the half length
  // still comes from the signal period.
  s.SignalHalfSteps = s.SignalSteps / 2;
  // The unused slot 0 is not counted.
  if (s.SignalType == 3) s.SignalSteps = static_cast<int32_t>(s.DigitizedSignal.size()) - 1;
  s.TimeFactor = s.SourceType == 2 ? 2.0f : 1.0f;

  // Margins exist for electromagnetic runs with boundary types 1 to 4; seismic runs keep 0. A 3D
  // scheme halves them, so 100 becomes 50, and uses the same width in y.
  int32_t n = 0;
  if (s.ModelType < 10 && (s.BoundaryType == 1 || s.BoundaryType == 2)) n = 50;
  if (s.ModelType < 10 && (s.BoundaryType == 3 || s.BoundaryType == 4)) n = 100;
  if (s.SchemeDims == 3) {
    n /= 2;
    s.AbsorbWidthY = n;
  }
  s.AbsorbWidth = n;

  // Snapshot columns are counted by their model index, so that the first lies at XMin.
  s.NXOut = s.NX / s.XZScale + 1;
  s.NZOut = (s.NZ + s.XZScale) / s.XZScale;
  // Rounded up because snapshots fall on steps 1, 1 + TimeScale and so on: NT = 10 with TimeScale
  // 4 gives 3, for steps 1, 5 and 9.
  s.NTOut = (s.NT + s.TimeScale - 1) / s.TimeScale;
}

void DeriveReceiverIndexes(FDRunState& s) {
  const float inverse = 1.0f / s.DX;
  const int32_t n = s.AbsorbWidth;
  // Indexes count from the outer edge of the margin: 12.5 from XMin at a spacing of 0.5 with a
  // margin of 50 is node 75. DeriveStepValues must have set AbsorbWidth.
  s.RecXStartIndex = n + NearestInt((s.RecXStart - s.XMin) * inverse);
  s.RecXEndIndex = n + NearestInt((s.RecXEnd - s.XMin) * inverse);
  s.RecZStartIndex = n + NearestInt((s.RecZStart - s.ZMin) * inverse);
  s.RecZEndIndex = n + NearestInt((s.RecZEnd - s.ZMin) * inverse);
}

void DeriveSourceZIndex(FDRunState& s) {
  s.SourceZIndex = s.AbsorbWidth + NearestInt((s.SourceZ - s.ZMin) * (1.0f / s.DX));
}

}  // namespace gridpulse
