#pragma once
// The 2D travel-time tomography: measured times between sources and receivers are inverted for a
// velocity (or permittivity) model on a regular square grid by simultaneous iterative
// reconstruction, with straight rays or, from a chosen iteration on, curved rays traced through
// the current model. The best model so far is kept, a worse iteration steps back from it, and
// stop tests end the run. The modelling window's tomography start calls it when "3D-tomography"
// is not checked.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "modelling/RayTracingRecord.h"
#include "modelling/TomographyRecord.h"
#include "modelling/TomographyRun.h"

namespace modelling {

// Seconds since local midnight; the run's time limit is measured with it.
using SecondsOfDayClock = std::function<int32_t()>;
int32_t LocalSecondsOfDay();

// Seconds from `start` to `now`, both seconds of a day; a run over midnight counts on.
int32_t ElapsedSecondsOfDay(int32_t start, int32_t now);

// The length factor of a run of spacing `spaceIncrement`: 0.001 above 10, 1000 below 0.01, else
// `current`.
float TomographyLengthScale(float spaceIncrement, float current);

// The stop tests after iteration run.Iteration (2 or later), in their order; each that holds adds
// its text to `memoLines`. Sets the elapsed seconds and the statistical misfit bounds of the run.
// True when the run stops.
bool CheckStopCriteria(TomographyRun& run, int32_t maxIterations, int32_t elapsedSeconds,
                       std::vector<std::string>& memoLines);

// Runs the tomography of `parameters` on the data file TomographyDataFileName. The grid of
// `parameters` and the bounds, spacing and positions of `rayParameters` are scaled by LengthScale
// in place; curved runs prepare `rayParameters` for the tracer and hand it `profileNumber`,
// `topographyIndex` (index 1..Nx: the deepest air node of each column of the start raster, 0 for
// none), `wavefrontTimeShift`, `firstWavefrontTable` and `secondCoordinate` (0: the data's y is
// the model's second axis, 1: its z). `error` is set when the run is refused or cancelled before
// a model was found. The model profile is written and shown after the start model is read and
// after every iteration; the final raster, the coverage raster and the report are written only at
// a normal end. `memoLines` receives the lines for the modelling window's memo;
// `clock` (the local time of day when empty) times the run.
void Run2DTomography(TTomographyRecord& parameters, bool& error, TRayTracingRecord& rayParameters,
                     int32_t profileNumber, const std::vector<int32_t>& topographyIndex, float& wavefrontTimeShift,
                     bool firstWavefrontTable, int32_t secondCoordinate, std::vector<std::string>& memoLines,
                     const SecondsOfDayClock& clock = {});

}  // namespace modelling
