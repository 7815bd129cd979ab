#pragma once
// The curved-ray passes of the 2D tomography: from a chosen iteration on (and in the final
// coverage pass) every shot's rays follow the current model. The data file is sorted into shots;
// for each shot the finite-difference ray tracer gets the current slowness and returns the travel
// times of the shot and the path back from every receiver, whose residual and cells then enter
// the back-projection. Called by Run2DTomography.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "modelling/FDRayTracingRun.h"
#include "modelling/RayBackTracing.h"
#include "modelling/RayTracingRecord.h"
#include "modelling/TomographyInputs.h"
#include "modelling/TomographyRun.h"
#include "modelling/TravelTimeGrid.h"

namespace modelling {

inline constexpr int32_t MaxCurvedTomographyRays = 50000;

// One entry of a shot: slot 0 the source, slot j its receiver j. Times and variances in working
// units; node numbers are the rounded grid coordinates.
struct CurvedRaySlot {
  float Time = 0;
  float Variance = 0;
  int32_t NodeX = 0, NodeZ = 0;
  float GridX = 0, GridZ = 0;
};

// A shot in hand: its slots, the travel-time field (the slowness on the way in, rows 0..Nx + 1 of
// Nz + 2 values) and the paths the tracer returned for its receivers.
struct CurvedShot {
  std::vector<CurvedRaySlot> Slots;
  GridTable Times;
  RayPaths Paths;
};

// What the curved passes keep for the whole run.
struct CurvedRayContext {
  TRayTracingRecord Record;  // prepared by SetupCurvedRayParameters
  // Passed on to the tracer unchanged.
  int32_t ProfileNumber = 1;
  std::vector<int32_t> TopographyIndex;
  float WavefrontTimeShift = 0;
  bool FirstWavefrontTable = true;
  int32_t SecondCoordinate = 0;
  int32_t StartIteration = 0;  // the first iteration with curved rays (0: none)
  // The straight-ray misfits while curved rays run, 1..MaxTomographyIterations.
  std::array<double, MaxTomographyIterations + 2> SavedMisfit{};
};

// The first iteration with curved rays: StartCurvedRay when it lies within 1..maxIterations, else
// 1; 0 without CurvedRay.
int32_t CurvedStartIteration(const TTomographyRecord& parameters, int32_t maxIterations);

// The tracer's record from the scaled tomography grid: bounds, spacing and intervals, output
// "dummy_tomo", the start model as model name, rays (exact, cell-based solver) and FD tracing.
void SetupCurvedRayParameters(const TTomographyRecord& scaled, TRayTracingRecord& record);

// The preparation before the first iteration: more than MaxCurvedTomographyRays lines are refused
// ("max ray number restricted to 50000"), then the data file is sorted into shots. False when the
// run must end.
bool PrepareCurvedRays(TomographyRun& run, TomographyInputFiles& files, CurvedRayContext& context,
                       const std::string& dataFile, int32_t lineCount);

// Residual, statistics, corrected total length and segment list of receiver j of `shot` after its
// tracing; the end corrections reach from the path's end cells to off-node sources and receivers.
void CurvedRayResidual(TomographyRun& run, const CurvedShot& shot, int32_t j);

// Keeps iterations 1..n's misfits (n the first curved iteration) and lets the first curved
// iteration be the best one; RestoreStraightMisfits puts the straight ones back for the report.
void SaveStraightMisfits(TomographyRun& run, CurvedRayContext& context);
void RestoreStraightMisfits(TomographyRun& run, const CurvedRayContext& context);

// Reports the pass's progress: the ray counter (iterations) or the shot number (final pass).
using CurvedPassProgress = std::function<void(int32_t rays, int32_t shot)>;

// One curved pass over all shots: an iteration's (residuals and back-projection, run.RayCounter
// counting the rays) or, with `finalPass`, the final coverage pass (weights only; the tracer also
// writes its pick and ray files). Shots are traced in parallel; their sums are added in shot
// order, so the model does not depend on the number of threads. False, after "error - curved ray
// not allowed if only one shot is present", when one shot holds all data lines. `threads` caps
// the shots traced at once (0: as many as the machine's parallel width; the benchmark compares
// with 1).
bool RunCurvedPass(TomographyRun& run, TomographyInputFiles& files, CurvedRayContext& context, bool finalPass,
                   const CurvedPassProgress& progress, int32_t threads = 0);

}  // namespace modelling
