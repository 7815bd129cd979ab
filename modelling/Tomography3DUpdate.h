#pragma once
// The model update of the 3D tomography after every iteration (within the change limit of each
// cell's class and the absolute slowness bounds, with a step back from the best model after a
// worse iteration), the box smoothing of the model, and the steps that finish the final model:
// the best model, the fill of cells that rays hardly reach and the normalised coverage.
#include "modelling/Tomography3DRun.h"

namespace modelling {

// One update of every cell: with `newBest` Slowness moves by ModelChangeA times UpdateSum /
// Coverage from itself (which becomes the best model); otherwise it steps from the best model by
// its last step (at least 1e-20) times ModelChangeB. Fixed cells (ChangeLimit < 0) keep their
// slowness; their best model and step change all the same.
void UpdateModel3D(Tomography3DRun& run, bool newBest);

// Box average of Slowness over x +- AverageX div 2, z +- AverageZ div 2 and y +- AverageX div 2
// cells inside the grid, fixed cells included; nothing when neither window is above 0.
void SmoothModel3D(Tomography3DRun& run);

// Slowness := BestSlowness and UpdateSum := Coverage in every cell.
void TakeBestModel3D(Tomography3DRun& run);

// Every cell whose coverage (in UpdateSum) is at most d / (10 MeanVariance) takes the
// coverage-weighted mean slowness of the smallest cube around it that holds more than
// d / MeanVariance (or of the whole grid), within its limits, and then counts as covered by
// d / MeanVariance for the cells after it. Cells run x by x, then z, then y.
void FillNoRayArea3D(Tomography3DRun& run);

// Coverage := Coverage MeanVariance / d: full cell crossings by rays of mean data accuracy.
void NormaliseCoverage3D(Tomography3DRun& run);

}  // namespace modelling
