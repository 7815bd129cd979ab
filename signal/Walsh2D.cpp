/*
 * Fills the shared Section.SectionMatrix with a window of trace samples and turns it in place into
 * its Walsh spectrum. TransformFileToWalsh settles the window and its counts first, reads the
 * traces into 0-based rows, then hands the matrix to WalshTransform2D. The spectrum stays in the
 * matrix and the returned grid carries only counts and increments, so the two belong together
 * until the matrix is filled again. When error is set, no spectrum was computed.
 */
#include "signal/Walsh2D.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "platform/RecordFile.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/numeric/WalshTransform.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "signal/FKTransforms.h"

namespace processing {
namespace {

// Columns gathered together so that each row of the matrix is read once per block.
constexpr int32_t WalshColumnBlock = 16;

}  // namespace

void WalshTransform2D(int32_t nRows, int32_t nCols, bool inverse) {
  auto& matrix = Section.SectionMatrix;
  const int32_t noScale = inverse ? 1 : 0;
  for (int32_t j = 0; j < nRows; ++j) {
    shell::FastWalshTransform(std::span<float>(matrix[j], static_cast<size_t>(nCols)), nCols, noScale);
  }
  // Column b of a block lies contiguously from b * nRows on, as the transform needs it; with 1024
  // rows, column 3 starts at 3072.
  std::vector<float> work(static_cast<size_t>(WalshColumnBlock) * nRows);
  for (int32_t k0 = 0; k0 < nCols; k0 += WalshColumnBlock) {
    // Narrower than a block only when nCols is below 16, such as 8, or no multiple of it.
    const int32_t count = std::min(WalshColumnBlock, nCols - k0);
    for (int32_t j = 0; j < nRows; ++j) {
      for (int32_t b = 0; b < count; ++b) work[static_cast<size_t>(b) * nRows + j] = matrix[j][k0 + b];
    }
    for (int32_t b = 0; b < count; ++b) {
      shell::FastWalshTransform(std::span<float>(&work[static_cast<size_t>(b) * nRows], static_cast<size_t>(nRows)),
                                nRows, noScale);
    }
    for (int32_t j = 0; j < nRows; ++j) {
      for (int32_t b = 0; b < count; ++b) matrix[j][k0 + b] = work[static_cast<size_t>(b) * nRows + j];
    }
  }
}

WalshTransformGrid TransformFileToWalsh(const TraceSampleWindow& window, bool showProgress, bool& error) {
  WalshTransformGrid grid;
  // References into grid, so the counts set by SetSectionWindow reach the caller directly.
  int32_t& nt = grid.Nt;
  int32_t& ns = grid.Ns;
  auto& header = shell::FileHeader;
  error = false;
  const float dt = header.TimeIncrement;
  const float dx = header.TraceIncrement * FKDistanceFactor(true);
  const int32_t readLimit = window.LastTrace;
  int32_t firstTrace = window.FirstTrace;
  int32_t firstSample = window.FirstSample;
  if (!SetSectionWindow(firstTrace, window.LastTrace, firstSample, window.LastSample, nt, ns)) {
    error = true;
    return grid;
  }
  grid.SampleSequencyIncrement = 1000 / (static_cast<float>(ns) * dt);
  grid.TraceSequencyIncrement = 1000 / (static_cast<float>(nt) * dx);
  grid.SampleIncrement = dt;
  if (dt <= 0 || dx <= 0 || ns <= 0 || nt <= 0) {
    error = true;
    return grid;
  }
  platform::RecordFile file;
  if (!SetUpSectionReader(file, nt, ns, showProgress)) {
    error = true;
    return grid;
  }
  auto& matrix = Section.SectionMatrix;
  ReadSectionWindowTraces(file, readLimit, nt, showProgress, [&](int32_t trace, const shell::SampleArray& buffer) {
    // The window may be extended past the trace end: with 1000 samples and a window 1..1024,
    // columns 1000..1023 are not written here.
    const int32_t lastRow = std::min<int32_t>(header.NumberOfSamples, Section.FKLastSample);
    for (int32_t i = Section.FKFirstSample; i <= lastRow; ++i) {
      matrix[trace - Section.FKFirstTrace][i - Section.FKFirstSample] = buffer[i];
    }
  });
  file.Close();
  WalshTransform2D(nt, ns, false);
  return grid;
}

}  // namespace processing
