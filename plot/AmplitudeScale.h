#pragma once
// The amplitude scale of the current plot mode, stepped by the scale buttons and keys of the
// windows that show sections.

namespace plot {

// Multiplies the amplitude scale of the current plot mode by (1 + step): WiggleScale or, with
// trace normalisation, WiggleScaleNorm in wiggle mode (a whole number that moves by at least 1
// and stays at least 1); PlotScale or PlotScaleNormalized in point mode.
void ChangeAmplitudeScale(float step);

}  // namespace plot
