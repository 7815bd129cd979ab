#pragma once
// The normalising curve of a "normalize profiles" flow entry over several profiles.
#include <cstdint>

namespace processing {

// For entry `entryIndex` of Sequence.SequenceList: the mean, over the profiles
// Sequence.ChosenFileNames (in GlobalSettings.ImportDir), of their mean envelope curves, each
// sample averaged over the profiles that have it, into Sequence.NormalizingCurve; with a
// time-dependent curve median-smoothed over the smoothing range. The entry's normalising level
// becomes the curve's mean over its sample range. The last profile read stays the
// current input; the caller restores its own.
void CalcNormalizeCurveOverFiles(int32_t entryIndex);

}  // namespace processing
