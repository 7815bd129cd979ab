/*
 * Carries a window of traces from file into one shared matrix and takes it to the
 * frequency-wavenumber domain and back. The window is first widened to powers of two and stored in
 * the global Section, then the file is opened, the matrix allocated, the traces read in and the
 * axes transformed one after the other. Reading and both transforms rely on that state, so the
 * window has to be set and the matrix sized before they run. The axis increments are worked out
 * separately and change no shared state.
 */
#include "signal/FKTransforms.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "signal/FKAxisTransforms.h"

namespace processing {

// Converts to thousandths of a metre or foot: 1 INCH is 1000 / 12 = 83.33 thousandths of a foot.
// The walsh test stands between the metric and imperial units, so FOOT and INCH keep factor 1
// there.
float FKDistanceFactor(bool walsh) {
  const auto& unit = shell::FileHeader.DistanceDimension;
  if (unit == "METER") return 1000;
  if (unit == "CM") return 10;
  if (walsh) return 1;
  if (unit == "FOOT") return 1000;
  if (unit == "INCH") return 1000.0F / 12;
  return 1;
}

namespace {

// Each row is a group of its own with one vector, as innerCount stays 1. matrix[1] + 1 skips row 0
// and column 0, so the first real part is element [1][1].
FKVectorSet FKRows(int32_t nt) {
  auto& matrix = Section.SectionMatrix;
  return {.first = matrix[1] + 1, .pointStride = 2, .outerStride = matrix.Columns(), .points = nt};
}

// The trace distance of the readers: in thousandths of a metre or foot in mode 0, in metres or
// feet in mode 1.
float FKTraceDistance(int32_t mode) {
  const float dx = shell::FileHeader.TraceIncrement * FKDistanceFactor(false);
  return mode == 1 ? dx * 0.001F : dx;
}

// The same matrix seen across: successive points lie one row length apart, and the next column
// starts 2 floats on, past the imaginary part.
FKVectorSet FKColumns(int32_t ns) {
  auto& matrix = Section.SectionMatrix;
  return {.first = matrix[1] + 1, .pointStride = matrix.Columns(), .outerStride = 2, .points = ns};
}

}  // namespace

bool SetSectionWindow(int32_t& firstTrace, int32_t lastTrace, int32_t& firstSample, int32_t lastSample, int32_t& nt,
                      int32_t& ns) {
  firstTrace = std::max(firstTrace, 1);
  firstSample = std::max(firstSample, 1);
  // A refused window leaves Section as it was, though the two starts may already be clipped.
  if (!(lastSample > firstSample && lastTrace > firstTrace)) return false;
  Section.FKFirstTrace = firstTrace;
  Section.FKFirstSample = firstSample;
  ns = shell::NextPowerOfTwo(std::abs(lastSample - firstSample + 1));
  nt = shell::NextPowerOfTwo(std::abs(lastTrace - firstTrace + 1));
  // Traces 1..100 give nt = 128 and a last trace of 128.
  Section.FKLastTrace = Section.FKFirstTrace + nt - 1;
  Section.FKLastSample = Section.FKFirstSample + ns - 1;
  return true;
}

bool OpenSectionInput(platform::RecordFile& file) {
  const std::string& name = shell::FileHeader.DataFileNames[1];
  if (file.Open(name, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) return true;
  platform::ShowError("error during assigning inputfile " + name);
  return false;
}

bool SetUpSectionReader(platform::RecordFile& file, int32_t rows, int32_t columns, bool showProgress) {
  if (!OpenSectionInput(file)) return false;
  if (showProgress) platform::CurrentProgress().SetText("array will be created - please wait ");
  Section.SpectrumFileName.clear();
  return Section.SectionMatrix.Resize(rows, columns);
}

void ReadSectionWindowTraces(platform::RecordFile& file, int32_t readLimit, int32_t nt, bool showProgress,
                             const std::function<void(int32_t, const shell::SampleArray&)>& store) {
  const auto& header = shell::FileHeader;
  // Nothing is sought when the window starts at trace 1, so the file must still stand at its first
  // record, as after opening.
  if (Section.FKFirstTrace > 1 && Section.FKFirstTrace <= header.NumberOfTraces) {
    shell::SeekRecord64(file, Section.FKFirstTrace - 1);
  }
  auto& progress = platform::CurrentProgress();
  auto& buffer = shell::Traces.TraceBuffer;
  const int32_t samples = header.NumberOfSamples;
  for (int32_t l = Section.FKFirstTrace; l <= Section.FKLastTrace; ++l) {
    if (showProgress && l % 50 == 0) {
      progress.SetText("read trace no: " + std::to_string(l) + " of " + std::to_string(nt) + " traces");
    }
    // A trace missing from a short file counts as zero, like one beyond the window.
    if (!(l <= readLimit && l <= header.NumberOfTraces && shell::ReadTrace(file, buffer, samples))) {
      std::fill(buffer.begin() + 1, buffer.begin() + 1 + samples, 0.0F);
    }
    store(l, buffer);
  }
}

void FKTransformForward(float& maxAmplitude, int32_t nt, int32_t ns, bool& stop) {
  stop = false;
  maxAmplitude = 0;
  int position = 0;
  platform::CurrentProgress().SetPosition(0);
  const std::string of = " of ";
  RunFKPass(FKRows(nt), ns, {.direction = 1, .zeroPoint = nt / 2 + 1, .scale = FKAxisScale(nt)}, position, stop,
            [&](int32_t r) {
              return "transform in frequency range - no: " + std::to_string(r) + of + std::to_string(ns) + " points";
            });
  // Only this second pass yields the finished spectrum, so the modulus is tracked here and not in
  // the row pass.
  maxAmplitude = RunFKPass(
      FKColumns(ns), nt, {.direction = 1, .zeroPoint = 1, .scale = FKAxisScale(ns), .trackMaximum = true}, position,
      stop, [&](int32_t c) {
        return "transform in kx range - no: " + std::to_string(c) + of + std::to_string(nt) + " traces";
      });
}

void FKTransformInverse(int32_t& dummy, int32_t nt, int32_t ns, bool& stop, const FKInverseStages& stages) {
  stop = false;
  dummy = 0;
  int position = 0;
  platform::CurrentProgress().SetPosition(0);
  const std::string of = " of ";
  // Uses the same 1/sqrt(N) per axis as the forward transform, so a round trip returns the data
  // unscaled, less the components zeroed there. Columns go first, so BeforeColumns still sees the
  // full spectrum.
  RunFKPass(FKColumns(ns), nt, {.direction = -1, .scale = FKAxisScale(ns), .before = stages.BeforeColumns}, position,
            stop, [&](int32_t c) {
    return "transform in x range - no: " + std::to_string(c) + of + std::to_string(nt) + " traces";
  });
  RunFKPass(FKRows(nt), ns, {.direction = -1, .scale = FKAxisScale(nt), .after = stages.AfterRows}, position, stop,
            [&](int32_t r) {
    return "transform in time range - no: " + std::to_string(r) + of + std::to_string(ns) + " data points";
  });
}

FKTransformGrid FKGridOfWindow(const TraceSampleWindow& window, int32_t mode) {
  FKTransformGrid grid;
  const int32_t firstTrace = std::max(window.FirstTrace, 1);
  const int32_t firstSample = std::max(window.FirstSample, 1);
  if (!(window.LastSample > firstSample && window.LastTrace > firstTrace)) return grid;
  grid.Ns = shell::NextPowerOfTwo(std::abs(window.LastSample - firstSample + 1));
  grid.Nt = shell::NextPowerOfTwo(std::abs(window.LastTrace - firstTrace + 1));
  const float dt = shell::FileHeader.TimeIncrement;
  const float unitFactor = mode == 1 ? 1 : 1000;
  // Meaningful only for a positive dt and trace distance, which TransformFileToFK tests after its
  // call.
  grid.FrequencyIncrement = unitFactor / (static_cast<float>(grid.Ns) * dt);
  // The mode leaves this increment alike, as the factor and the distance both shrink by 1000: 128
  // traces of 0.05 METER give 1000 / 6400 or 1 / 6.4, both 0.15625.
  grid.WavenumberIncrement = unitFactor / (static_cast<float>(grid.Nt) * FKTraceDistance(mode));
  grid.SampleIncrement = dt;
  return grid;
}

FKTransformGrid TransformFileToFK(const TraceSampleWindow& window, int32_t mode, bool& error) {
  auto& header = shell::FileHeader;
  error = false;
  if (mode == 1 && header.StartTime != 0) {
    error = true;
    header.OutputHeaderFileName.clear();
    return {};
  }
  // Kept from before the widening: traces after it up to FKLastTrace enter as zeros even if the
  // file holds them.
  const int32_t readLimit = window.LastTrace;
  int32_t firstTrace = window.FirstTrace;
  int32_t firstSample = window.FirstSample;
  int32_t nt = 0;
  int32_t ns = 0;
  if (!SetSectionWindow(firstTrace, window.LastTrace, firstSample, window.LastSample, nt, ns)) {
    error = true;
    return {};
  }
  FKTransformGrid grid = FKGridOfWindow(window, mode);
  if (header.TimeIncrement <= 0 || FKTraceDistance(mode) <= 0 || ns <= 0 || nt <= 0) {
    error = true;
    return grid;
  }
  // ns and nt are powers of two, so the largest count that passes is 262144. The test precedes the
  // allocation of the matrix.
  if (ns > MaxFKPoints || nt > MaxFKPoints) {
    platform::ShowError("max. number of 325000" + std::string(ns > MaxFKPoints ? " samples" : " traces") +
                        " exceeded");
    error = true;
    return grid;
  }
  platform::RecordFile file;
  if (!SetUpSectionReader(file, ns + 1, 2 * (nt + 1), true)) {
    error = true;
    return grid;
  }
  auto& matrix = Section.SectionMatrix;
  ReadSectionWindowTraces(file, readLimit, nt, true, [&](int32_t trace, const shell::SampleArray& buffer) {
    // The first trace goes to column 1, the second to column 3; the imaginary columns between them
    // keep the zeros from the allocation.
    const int32_t column = 2 * (trace - Section.FKFirstTrace + 1) - 1;
    if (mode == 10) {
      for (int32_t r = 1; r <= ns; ++r) matrix[r][column] = 1000;
      return;
    }
    // Unlike the added traces, added samples are taken from the file as far as it has them; rows
    // past NumberOfSamples stay 0.
    const int32_t lastRow = std::min<int32_t>(header.NumberOfSamples, Section.FKLastSample);
    for (int32_t i = Section.FKFirstSample; i <= lastRow; ++i) {
      matrix[i - Section.FKFirstSample + 1][column] = buffer[i];
    }
  });
  file.Close();
  if (mode == 10) return grid;
  // A cancelled transform comes back with error set, and MaxAmplitude then need not cover the
  // whole spectrum, so callers must test error first.
  FKTransformForward(grid.MaxAmplitude, nt, ns, error);
  return grid;
}

}  // namespace processing
