#pragma once
// The absorbing margin of an elastic run with boundary type 1, 2 or 3. The paraxial edge
// conditions alone grow without bound at the ratios of the P- and S-wave velocities of ordinary
// rocks, so the grid reaches beyond the model's sides and bottom (and its top without a free
// surface) by a margin that carries the material of the nearest model node outward, and the
// edge condition of the boundary type holds on the margin's outer edge. At every step the
// current and the new level of each margin node are scaled by 1 - b, with b rising with the
// square of the distance from the model: every motion there decays, whatever its frequency (a
// damping term of the wave equation would leave the slowest and the fastest ones, among them
// those the edge conditions excite, as they are). A wave crossing the margin and back keeps
// exp(-4/3 MarginDampingFactor) of its amplitude and reaches the outer edge weak, and the ramp
// is gentle enough over a wavelength to send back little itself, so that neither the edge's own
// growth nor its echo comes back into the model. The model's nodes keep their indexes.
#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// The margin is at least this wide (nodes), and at least one wavelength of the fastest P wave
// at the edges at the longest period of the signal (ElasticMarginWidth).
inline constexpr int32_t MinElasticMarginWidth = 10;
// b at the outer edge is MarginDampingFactor (vp DT / DX) / (margin width): the share of the
// motion taken while a wave crosses one node there is about twice MarginDampingFactor over the
// width.
inline constexpr double MarginDampingFactor = 4.0;

// The margin's width in nodes on every absorbing side; 0 for boundary types 0 and 4.
int32_t ElasticMarginWidth(const FDRunState& state);

// After the model's material and the update range are set: Elastic.Margin (the width on the
// sides and the bottom, and on the top without a free surface), the displacement and material
// arrays widened by it, the material carried into it, Elastic.MarginDamping (b at each margin
// node, 0 in the model) and the update range widened over it but its outer edge, which takes
// the edge condition.
void AddElasticMargin(FDRunState& state);

// Scales the current and the new level of every margin node by 1 - MarginDamping.
void DampElasticMargin(FDRunState& state);

}  // namespace gridpulse
