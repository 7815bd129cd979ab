/*
 * Loads single traces into the shared Wavelets slots and turns them into a shaping filter or a
 * reference trace. ReadWaveletIntoSlot fills the slots and WaveletsLoaded tells whether a step has
 * what it needs, so both come before the two functions that use the data.
 */
#include "processing/control/ShapingWaveletFiles.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "signal/Levinson.h"
#include "signal/ProcessingState.h"

namespace processing {

bool ReadWaveletIntoSlot(const std::string& fileName, int32_t slot) {
  Wavelets.EnsureAllocated();
  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.HeaderFileName = shell::HeaderFileNameFor(fileName);
  // Must come first: the sample count and interval used below are taken from the header globals.
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  platform::RecordFile file;
  FilterArray trace{};
  const int32_t samples = std::min<int32_t>(header.NumberOfSamples, shell::MaxNumberOfSamples);
  // All checks finish before the slot is touched, which is why a failure keeps the earlier
  // wavelet.
  if (header.HeaderReadError || !file.Open(fileName, platform::OpenMode::ReadOnly, shell::TraceRecordLength()) ||
      !shell::ReadTrace(file, trace, samples)) {
    platform::ShowError("error during reading file " + fileName);
    return false;
  }
  std::vector<double>& wavelet = Wavelets.ShapingWavelets[static_cast<std::size_t>(slot)];
  // Clears the tail of a longer predecessor: when 300 samples replace 500, elements 301 to 500
  // become 0.
  std::fill(wavelet.begin(), wavelet.end(), 0.0);
  std::copy(trace.begin() + 1, trace.begin() + 1 + samples, wavelet.begin() + 1);
  Wavelets.ShapingWaveletLengths[static_cast<std::size_t>(slot)] = samples;
  if (slot <= 2) Wavelets.ShapingWaveletIntervals[static_cast<std::size_t>(slot)] = header.TimeIncrement;
  return true;
}

bool WaveletsLoaded(bool bothSlots) {
  const auto loaded = [](std::size_t slot) {
    // An empty buffer counts as not loaded, whatever its length entry says.
    return !Wavelets.ShapingWavelets[slot].empty() && Wavelets.ShapingWaveletLengths[slot] >= 1;
  };
  return loaded(1) && (!bothSlots || loaded(2));
}

void DesignShapingFilterFromWavelets(float filterTime, float timeIncrement, ShapingFilterState& state) {
  const double ratio = timeIncrement > 0 ? std::trunc(static_cast<double>(filterTime) / timeIncrement) : 0.0;
  // A filterTime of 10 at an increment of 0.5 gives ratio 20 and la 21. A non-positive increment
  // gives la 1. Clamping while still a double keeps a huge quotient from overflowing the cast.
  const int32_t la = static_cast<int32_t>(std::clamp(ratio, 0.0, shell::MaxNumberOfSamples - 1.0)) + 1;
  Wavelets.ShapingWaveletLengths[3] = la;
  const int32_t lb = Wavelets.ShapingWaveletLengths[2];
  const int32_t ld = Wavelets.ShapingWaveletLengths[1];
  const std::vector<double>& input = Wavelets.ShapingWavelets[2];
  const std::vector<double>& desired = Wavelets.ShapingWavelets[1];
  const auto lags = static_cast<std::size_t>(la) + lb + ld;
  state.Filter.assign(static_cast<std::size_t>(la) + 1, 0.0);
  std::vector<double> output(lags, 0.0);
  std::vector<double> errors(lags, 0.0);
  std::vector<double> work(3 * static_cast<std::size_t>(la) + 1, 0.0);
  const ShapingFilterDesign design = DesignShapingFilter({input, desired, state.Filter, output, errors, work}, lb, ld, la);
  state.FilterLength = design.FilterLength;
  state.DesiredLength = ld;
}

void TakeExternalReferenceTrace(FilterArray& reference, int32_t samples) {
  const std::vector<double>& trace = Wavelets.ShapingWavelets[1];
  // Samples start at index 1, so the limit is one below the shorter buffer's size: sizes 1001 and
  // 801 allow 800. A negative count copies nothing, and elements of reference past n keep their
  // values.
  const int32_t n = std::clamp<int32_t>(samples, 0, static_cast<int32_t>(std::min(reference.size(), trace.size())) - 1);
  for (int32_t s = 1; s <= n; ++s) {
    reference[static_cast<std::size_t>(s)] = static_cast<float>(trace[static_cast<std::size_t>(s)]);
  }
}

}  // namespace processing
