#pragma once
// The largest stable time step of the schemes for the fastest wave of the model, and the stop
// of a run whose field is no longer finite (electromagnetic) or beyond its bound (seismic).
#include <functional>
#include <initializer_list>

#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// DX / (v sqrt(dims) (9/8 + 1/24)) for the fourth-order electromagnetic scheme, DX / (v
// sqrt(dims)) for the second-order one, with v the largest wave speed 1/sqrt(eps mu) of the
// absolute materials.
double StableTimeStepLimit(const FDRunState& state);

// Prints a warning when DT exceeds `limit` (the run goes on, and ends when the field is no
// longer finite).
void WarnAboutUnstableTimeStep(FDRunState& state, double limit);
// The same with the electromagnetic limit; needs Eps and Mu in absolute units.
void WarnAboutUnstableTimeStep(FDRunState& state);
// The same for a seismic run: the limit DX / (v sqrt(2) stencil), with the scheme's factor
// `stencil` (1 for the second-order schemes, ScalarStencilFactor) and v the largest
// sqrt(squaredVelocity(x, z)) over the nodes 0..NX by 0..NZ (m/ms); no warning when v is 0.
void WarnAboutUnstableSeismicTimeStep(FDRunState& state, double stencil,
                                      const std::function<double(int32_t x, int32_t z)>& squaredVelocity);

// The square of the velocity a uniform medium would need for the weight `stencilWeight` of a
// node's own value in its second-order update (ScalarStencilWeight, ElasticStencilWeight):
// weight / (8 StepFactor). Added to the check of a seismic run, it takes the densities into
// account: a light node beside a dense one needs a shorter step than its velocity says.
double StencilSquaredVelocity(const FDRunState& state, double stencilWeight);

// A seismic field stays within FieldBoundFactor times what its sources have put in
// (Scalar.InjectedTotal): a stable scheme spreads, reflects and transmits the waves, it does not
// make them grow by orders of magnitude. Every FieldBoundInterval steps and at the last one,
// ends the run naming the step and the node when a value of `fields` (the model's nodes and
// those of an absorbing margin) is beyond that bound or not finite; the outputs of a stopped run
// are discarded.
inline constexpr double FieldBoundFactor = 1000.0;
inline constexpr int32_t FieldBoundInterval = 8;
void StopUnboundedSeismicField(const FDRunState& state, std::initializer_list<const HaloGrid*> fields);

// Ends the run: the field is no longer finite after TimeStep.
[[noreturn]] void StopNonFiniteRun(const FDRunState& state);

}  // namespace gridpulse
