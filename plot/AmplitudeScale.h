#pragma once
// The amplitude scale of the current plot mode, stepped by the scale buttons and keys of the
// windows that show sections.

#include <string>

namespace plot {

// Multiplies the amplitude scale of the current plot mode by (1 + step): WiggleScale or, with
// trace normalisation, WiggleScaleNorm in wiggle mode (a whole number that moves by at least 1
// and stays at least 1); PlotScale or PlotScaleNormalized in point mode.
void ChangeAmplitudeScale(float step);

// The amplitude scale of the current plot mode, the one ChangeAmplitudeScale steps.
double AmplitudeScaleOfPlotMode();
// Stores a typed text into that scale (WiggleScaleNorm as a whole number, the others as reals);
// the half-typed texts "", "-", "." and "," leave it unchanged. A text that is no number leaves
// it unchanged too and gives false after its error message.
bool StoreAmplitudeScaleText(const std::string& text);

// Before a wiggle window opens: a WiggleScale not above 0 without trace normalisation becomes
// 0.01, with the information "wigglescale < 0 - set to 0.01".
void KeepWiggleScalePositive();

}  // namespace plot
