/*
 * Builds a 0/1 mask from a coverage profile, widens it at the top and in enclosed holes, and
 * multiplies the data profile by it trace by trace. The mask is finished before the data file is
 * opened. The result goes to a scratch file that is copied back only after every trace has been
 * written, so a failure while reading or masking leaves the data as it was. Both profiles are read
 * with the trace and sample counts of the shared header globals, which must therefore describe
 * them when the run starts.
 */
#include "modelling/RayCoverageMask.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScratchRewrite.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// 0/1 per sample of a profile, traces and samples from 1.
class CoverageMask {
 public:
  // Index 0 is left unused in both directions, hence the extra trace and sample. The sizes are
  // widened before the multiplication so that large profiles do not overflow 32 bits.
  CoverageMask(int32_t traces, int32_t samples)
      : samples_(samples), cells_((static_cast<std::size_t>(traces) + 1) * (static_cast<std::size_t>(samples) + 1), 0) {}
  uint8_t& operator()(int32_t t, int32_t s) {
    return cells_[static_cast<std::size_t>(t) * (static_cast<std::size_t>(samples_) + 1) + static_cast<std::size_t>(s)];
  }

 private:
  int32_t samples_;
  std::vector<uint8_t> cells_;
};

int32_t TopIndexOf(std::span<const int32_t> topIndex, int32_t t) {
  return static_cast<std::size_t>(t) < topIndex.size() ? topIndex[static_cast<std::size_t>(t)] : 0;
}

// Marks the sample below the top index inside the data's x range, and the first sample of a
// trace without top index between covered first samples.
void MarkTopSamples(CoverageMask& mask, int32_t traces, int32_t samples, std::span<const int32_t> topIndex,
                    const TTomographyRecord& tomography) {
  const double increment = shell::FileHeader.TraceIncrement;
  const float dataXMin = tomography.DataXMin, dataXMax = tomography.DataXMax;
  for (int32_t t = 1; t <= traces; ++t) {
    const int32_t top = TopIndexOf(topIndex, t);
    // The position is narrowed to float like the limits it is compared with. A limit of 0.1 is
    // held as about 0.1000000015, and a double x of 0.1 would otherwise fall just outside it.
    const auto x = static_cast<float>(tomography.XMin + (t - 1) * increment);
    // A top index of 5 marks sample 6. An index of 0 marks nothing here, nor does one equal to the
    // sample count, as there is no sample below it.
    if (x >= dataXMin && x <= dataXMax && top + 1 >= 2 && top + 1 <= samples) mask(t, top + 1) = 1;
    if (top != 0 || mask(t, 1) != 0) continue;
    bool before = false, after = false;
    for (int32_t u = 1; u < t && !before; ++u) before = mask(u, 1) != 0;
    for (int32_t u = t + 1; u <= traces && !after; ++u) after = mask(u, 1) != 0;
    if (before && after) mask(t, 1) = 1;
  }
}

// One pass over the inner traces and samples, in place: a hole with covered samples above and
// below it in its trace and left and right of it at its depth is covered.
void FillEnclosedHoles(CoverageMask& mask, int32_t traces, int32_t samples) {
  if (traces < 3 || samples < 3) return;
  const auto size = static_cast<std::size_t>(samples) + 1;
  std::vector<uint8_t> left(size, 0);      // a covered sample at this depth in a trace before t
  // Counts are kept instead of flags because traces are taken out again as the pass moves right; a
  // flag could not tell whether another covered trace remains.
  std::vector<int32_t> right(size, 0);     // covered samples at this depth in the traces after t
  for (int32_t s = 1; s <= samples; ++s) {
    left[static_cast<std::size_t>(s)] = mask(1, s);
    for (int32_t u = 3; u <= traces; ++u) right[static_cast<std::size_t>(s)] += mask(u, s);
  }
  for (int32_t t = 2; t <= traces - 1; ++t) {
    // Filling happens only above this sample, so it stays valid during the pass. In a trace
    // without coverage it remains 0 and nothing is filled.
    int32_t deepest = 0;  // the deepest covered sample of the trace; the pass fills above it only
    for (int32_t s = samples; s >= 1 && deepest == 0; --s) {
      if (mask(t, s) != 0) deepest = s;
    }
    bool above = mask(t, 1) != 0;
    for (int32_t s = 2; s <= samples - 1; ++s) {
      const auto i = static_cast<std::size_t>(s);
      // All four sides must be covered. If samples 1 and 4 are covered, with coverage left and
      // right at depth 2 but only left at depth 3, then sample 2 is filled and sample 3 stays
      // open.
      if (mask(t, s) == 0 && above && s < deepest && left[i] != 0 && right[i] > 0) mask(t, s) = 1;
      above = above || mask(t, s) != 0;
    }
    // Trace t joins the left side with its filled holes, so they count for the next trace. Trace t
    // + 1 leaves the right side before it is changed itself, so exactly what was counted is
    // subtracted.
    for (int32_t s = 1; s <= samples; ++s) {
      const auto i = static_cast<std::size_t>(s);
      left[i] = left[i] != 0 || mask(t, s) != 0;
      right[i] -= mask(t + 1, s);
    }
  }
}

bool ReadCoverage(const std::string& coverageFile, CoverageMask& mask, int32_t traces, int32_t samples) {
  platform::RecordFile in;
  if (!shell::OpenRewriteSource(in, coverageFile)) {
    platform::ShowError("error during opening inputfile " + coverageFile);
    return false;
  }
  std::vector<float> trace(static_cast<std::size_t>(samples) + 1, 0.0F);
  for (int32_t t = 1; t <= traces; ++t) {
    if (!shell::ReadTrace(in, trace, samples)) {
      platform::ShowError("error during reading inputfile " + coverageFile);
      return false;
    }
    for (int32_t s = 1; s <= samples; ++s) mask(t, s) = trace[static_cast<std::size_t>(s)] != 0 ? 1 : 0;
  }
  return true;
}

}  // namespace

bool RestrictToRayCoveredArea(const std::string& coverageFile, const std::string& dataFile,
                              std::span<const int32_t> topIndex, const TTomographyRecord& tomography) {
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  if (traces < 1 || samples < 1) return false;
  CoverageMask mask(traces, samples);
  if (!ReadCoverage(coverageFile, mask, traces, samples)) return false;
  // The top samples have to be marked first, because the filling uses them as covered neighbours.
  MarkTopSamples(mask, traces, samples, topIndex, tomography);
  FillEnclosedHoles(mask, traces, samples);

  platform::RecordFile in;
  if (!shell::OpenRewriteSource(in, dataFile)) {
    platform::ShowError("error during opening inputfile " + dataFile);
    return false;
  }
  shell::ScratchDataFile scratch;
  if (!scratch.Create(shell::Globals.ProjectDir)) {
    platform::ShowError("error during opening outputfile " + scratch.Path());
    return false;
  }
  const bool seismic = tomography.ModelType > 9;
  std::vector<float> trace(static_cast<std::size_t>(samples) + 1, 0.0F);
  bool failed = false;
  for (int32_t t = 1; t <= traces && !failed; ++t) {
    if (!shell::ReadTrace(in, trace, samples)) {
      platform::ShowError("error during reading inputfile " + dataFile);
      return false;
    }
    const bool hasTop = TopIndexOf(topIndex, t) != 0;
    // Going upwards means that the sample below is already masked and replaced, so a run of ones
    // is filled from its lower end: 1, 1, 1, 1500 becomes 1500 throughout. If the sample below was
    // masked to 0, the 0 is taken over instead.
    for (int32_t s = samples; s >= 1; --s) {
      float& v = trace[static_cast<std::size_t>(s)];
      v *= mask(t, s);
      if (seismic && hasTop && s < samples && std::fabs(v - 1.0F) <= 1e-5F) v = trace[static_cast<std::size_t>(s) + 1];
    }
    shell::WriteTrace(scratch.File(), trace, shell::Traces.TraceHeader, samples, scratch.Path(),
                      shell::TraceRecordLength(), failed);
  }
  // The data file is still open for reading and has to be closed before the scratch copy replaces
  // it.
  in.Close();
  in.ClearIoResult();
  return scratch.Finish(failed) && shell::CopyScratchBack(scratch.Path(), dataFile);
}

}  // namespace modelling
