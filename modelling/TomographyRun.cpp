/*
 * Prepares the state of a run and searches its statistics for the least misfit.
 * CreateTomographyRun must succeed before cells are indexed, because it gives the arrays their
 * size. FindBestIteration fills the entries that CheckStopCriteria later compares.
 */
#include "modelling/TomographyRun.h"

#include <algorithm>

namespace modelling {

void TomographyCellArray::Allocate(int32_t nx, int32_t nz) {
  // The column stride of Index, so it must change together with the size: with nz = 5 node (2, 3)
  // is element 1 * 5 + 2 = 7.
  nz_ = nz;
  values_.assign(static_cast<std::size_t>(nx) * static_cast<std::size_t>(nz), 0.0F);
}

void TomographyCellArray::Fill(float value) { std::fill(values_.begin(), values_.end(), value); }

bool CreateTomographyRun(TomographyRun& run, const TTomographyRecord& scaledParameters) {
  run.Parameters = scaledParameters;
  const int32_t nx = scaledParameters.NX + 1;
  const int32_t nz = scaledParameters.NZ + 1;
  // On a refusal only Parameters has changed; grid and arrays keep their former content.
  if (nx < 1 || nz < 1 || nx > MaxTomographyXNodes || scaledParameters.SpaceIncrement <= 0) return false;
  run.Nx = nx;
  run.Nz = nz;
  run.D = scaledParameters.SpaceIncrement;
  run.XMin = scaledParameters.XMin;
  run.ZMin = scaledParameters.ZMin;
  for (TomographyCellArray* cells : {&run.StartSlowness, &run.ChangeLimit, &run.Slowness, &run.Coverage,
                                     &run.BestSlowness, &run.Step, &run.UpdateSum}) {
    cells->Allocate(nx, nz);
  }
  run.TopographyIndex.assign(static_cast<std::size_t>(nx) + 1, 0);
  run.Segments.assign(4 * (static_cast<std::size_t>(nx) + static_cast<std::size_t>(nz) + 4), TomographySegment{});
  run.SegmentCount = 0;
  run.Iteration = 0;
  run.Statistics = {};
  return true;
}

double FindBestIteration(TomographyStatistics& statistics, int32_t iteration) {
  const auto n = static_cast<std::size_t>(iteration);
  double best = statistics.Misfit[1];
  statistics.BestIteration[1] = 1;
  for (std::size_t i = 1; i <= n; ++i) {
    // The strict comparison lets the earliest of equal misfits win: 9, 4, 4 gives BestIteration[3]
    // = 2.
    if (statistics.Misfit[i] < best) {
      best = statistics.Misfit[i];
      statistics.BestIteration[n] = static_cast<int32_t>(i);
    }
  }
  return best;
}

}  // namespace modelling
