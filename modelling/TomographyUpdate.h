#pragma once
// The model update of the 2D tomography: after every iteration the back-projected sums become a
// new model, within the change limit of each cell's class and the absolute velocity bounds;
// a worse iteration steps back from the best model. Also the smoothing of the model, the fill of
// cells that rays do not reach and the two steps that prepare the final model and its coverage.
// All are called by the 2D tomography run (Run2DTomography).
#include "modelling/TomographyRun.h"

namespace modelling {

// The absolute slowness bounds of the run from MaxVelocity and MinVelocity (m/ns below model
// type 10, m/s from 10): 1/(v a) when v a > 0, else v a itself. A Max of 1e-6 or less and a Min
// of 0 or less never bite.
struct SlownessBounds {
  float Min = 0;
  float Max = 0;
};
SlownessBounds TomographySlownessBounds(const TTomographyRecord& parameters);

// Keeps slowness `s` within `changeLimit` percent (in velocity) of `reference` and within
// `bounds`; a limit of 100 or more keeps only the lower slowness bound.
float LimitSlowness(float s, float reference, float changeLimit, const SlownessBounds& bounds);

// One update of every cell: with `newBest` Slowness moves by ModelChangeA times UpdateSum /
// Coverage from itself (which becomes the best model); otherwise it steps from the best model by
// its last step times ModelChangeB. Fixed cells (ChangeLimit < 0) keep their slowness.
void UpdateModel(TomographyRun& run, bool newBest);

// Box average of Slowness over AverageX by AverageZ cells (halves truncated) below the
// topography; nothing when both are 0.
void SmoothModel(TomographyRun& run);

// "check no ray area": every cell of too little coverage below the topography, within the ignore
// ranges, takes the coverage-weighted mean slowness of a window grown around it. False, with
// "all values are zero" shown and nothing changed, when no cell is covered enough.
bool FillNoRayArea(TomographyRun& run);

// Slowness := BestSlowness and Coverage := 0 in every cell.
void RestoreBestModel(TomographyRun& run);

// Coverage := Coverage * MeanVariance / d in every cell.
void NormalizeCoverage(TomographyRun& run);

}  // namespace modelling
