/*
 * Runs the 3D inversion on straight rays, holding its state in one Tomography3DRun.
 * Run3DTomography sizes the grid, reads the classes, rasters and rays, lets IterateTomography3D
 * alternate ray passes and model updates, and writes the final results only for a model better
 * than the start. The classes have to be read before the rasters and data lines, which take their
 * limits and variances from them. The rays are parsed once and kept in run.Rays, so the passes
 * need no text.
 */
#include "modelling/Tomography3D.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "modelling/ModellingState.h"
#include "modelling/Tomography3DInputs.h"
#include "modelling/Tomography3DRays.h"
#include "modelling/Tomography3DResults.h"
#include "modelling/Tomography3DUpdate.h"
#include "modelling/TomographyInputs.h"
#include "modelling/TomographyProfile.h"
#include "platform/PlatformState.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/state/MemoryCheck.h"

namespace modelling {
namespace {

constexpr double Tomography3DQuestionMegabytes = 2048;
constexpr int32_t Tomography3DProgressStep = 100;

// Megabytes of the cell arrays (28 bytes a node) and the ray lists (50 bytes a node of the axes).
double Tomography3DMegabytes(const Tomography3DRun& run) {
  // Doubles keep the product from overflowing int32_t. A grid of 500 x 500 x 300 nodes takes 2100
  // MB and asks the user first, one of 400 x 400 x 400 takes 1792 and does not.
  const double nodes = static_cast<double>(run.Nx) * run.Ny * run.Nz;
  return std::nearbyint((nodes * 28 + (static_cast<double>(run.Nx) + run.Ny + run.Nz) * 50) / 1000000);
}

// The memory question, the check against the physical memory and the cell arrays.
bool CreateTomography3DGrid(Tomography3DRun& run) {
  const double megabytes = Tomography3DMegabytes(run);
  if (megabytes > Tomography3DQuestionMegabytes &&
      !platform::AskYesNo("program needs more than 2 Bbyte memory - go on?")) {
    return false;
  }
  // Both checks come before the allocation, so a refused run has taken no cell memory.
  if (!shell::MemoryBytesAccepted(static_cast<uint64_t>(std::max(0.0, megabytes) * 1000000))) return false;
  if (CreateTomography3DCells(run)) return true;
  platform::ShowError("tomography grid of " + std::to_string(run.Nx) + " x " + std::to_string(run.Ny) + " x " +
                      std::to_string(run.Nz) + " nodes cannot be created");
  return false;
}

// The first pass: every data line becomes a ray. A bad line or too many lines are shown and end
// the run.
bool ReadTomography3DRays(Tomography3DRun& run, TomographyInputFiles& files) {
  run.Rays.clear();
  run.Rays.reserve(std::min<std::size_t>(files.DataLines.size(), MaxTomography3DRays));
  double variances = 0;
  for (const std::string& line : files.DataLines) {
    // Tested before the line is parsed: exactly MaxTomography3DRays lines pass, one more ends the
    // run.
    if (run.Rays.size() >= static_cast<std::size_t>(MaxTomography3DRays)) {
      platform::ShowError("max. number " + std::to_string(MaxTomography3DRays) + " of rays reached");
      return false;
    }
    Tomography3DRay ray;
    std::string errorText;
    if (!ParseTomography3DLine(run, line, ray, errorText)) {
      platform::ShowError(errorText.empty() ? "error found in traveltime data - tomography will be cancelled"
                                            : errorText + " - tomography will be cancelled");
      return false;
    }
    run.Rays.push_back(ray);
    variances += ray.Variance;
  }
  // The text is no longer needed once parsed, and releasing it makes room for the passes.
  files.DataLines = {};
  run.RayCounter = static_cast<int32_t>(run.Rays.size());
  run.MeanVariance = run.Rays.empty() ? 1.0F : static_cast<float>(variances / static_cast<double>(run.Rays.size()));
  run.RayLength.assign(run.Rays.size(), 0.0F);
  return true;
}

std::string Tomography3DProgressText(int32_t iteration, int32_t rays) {
  std::string text = "tomography started\n\niteration: " + std::to_string(iteration);
  if (rays > 0) text += "\nray: " + std::to_string(rays);
  return text;
}

// One pass of the current iteration with the progress window; true when it was cancelled.
bool RunTomography3DIteration(Tomography3DRun& run) {
  platform::Progress& progress = platform::CurrentProgress();
  progress.SetText(Tomography3DProgressText(run.Iteration, 0));
  int32_t steps = 0;
  const Tomography3DPassResult pass = RunTomography3DPass(run, run.Rays, [&](int32_t rays) {
    progress.SetText(Tomography3DProgressText(run.Iteration, rays));
    // run.RayCounter is still the full ray count here, as it is only replaced after the pass.
    progress.SetPosition(std::min(run.RayCounter, ++steps * Tomography3DProgressStep));
    progress.ProcessPendingEvents();
    return platform::CancelProcessing;
  });
  run.RayCounter = pass.Rays;
  return pass.Cancelled;
}


// The run after the first pass: iterations until a stop test or a cancel. False when a cancel in
// iteration 1 or 2 left no model.
bool IterateTomography3D(Tomography3DRun& run, int32_t maxIterations) {
  // A steady clock keeps the time limit right across midnight and changes of the system time.
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [start] {
    return static_cast<int32_t>(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count());
  };
  TomographyStatistics& st = run.Statistics;
  run.Iteration = 0;
  run.Stop = false;
  while (!run.Stop) {
    ++run.Iteration;
    const auto n = static_cast<std::size_t>(run.Iteration);
    if (RunTomography3DIteration(run)) {
      run.Stop = true;
      --run.Iteration;
      // Tested after the decrement: a cancel in iteration 2 leaves 1 and no model, one in
      // iteration 3 leaves 2 and lets the run finish with its best model.
      if (run.Iteration < 2) {
        platform::ShowWarning("tomography broken off before 2. iteration was finished - no new model found");
        return false;
      }
      // The interrupted iteration tested its model on part of the rays only: the run ends with the
      // best model of the iterations before it, which their updates have kept.
      return true;
    }
    bool newBest = true;
    if (run.Iteration == 1) {
      st.BestIteration[1] = 1;
    } else {
      FindBestIteration(run.Statistics, run.Iteration);
      newBest = st.BestIteration[n] == run.Iteration;
    }
    // Comes before the stop test, so that the last iteration is also taken into account when the
    // best model is kept.
    UpdateModel3D(run, newBest);
    if (run.Iteration >= 2) run.Stop = Tomography3DStops(run, maxIterations, elapsed());
    // After a stop the model is left alone, because Run3DTomography takes the best one and writes
    // it itself.
    if (!run.Stop) {
      SmoothModel3D(run);
      WriteModelDataFile3D(run);
    }
  }
  return true;
}

}  // namespace

bool Tomography3DStops(Tomography3DRun& run, int32_t maxIterations, int32_t elapsedSeconds) {
  const TomographyStatistics& st = run.Statistics;
  const TTomographyRecord& p = run.Parameters;
  const int32_t n = run.Iteration;
  const auto at = [](int32_t i) { return static_cast<std::size_t>(i); };
  run.ElapsedSeconds = elapsedSeconds;
  const double m = run.RayCounter;
  // For 200 rays the square root of 400 is 20, so the bounds are 180 and 220.
  run.LowerMisfitBound = m - std::sqrt(2 * m);
  run.UpperMisfitBound = m + std::sqrt(2 * m);
  // With the best iteration at 6 and a ConvergenceSearch of 3, iteration 9 stops the run.
  bool stop = n >= maxIterations || elapsedSeconds > p.MaxTime ||
              n - st.BestIteration[at(n)] >= static_cast<int32_t>(p.ConvergenceSearch);
  // The best iteration has to have moved on twice in a row, so this test looks at shrinking gains,
  // not at setbacks. With Threshold 0.1 and misfits of 500, 400 and 395, 0.1 * 100 exceeds 5 and
  // the run stops.
  if (n > 4 && st.BestIteration[at(n)] > st.BestIteration[at(n - 1)] &&
      st.BestIteration[at(n - 1)] > st.BestIteration[at(n - 2)] &&
      p.Threshold * std::abs(st.Misfit[at(n - 1)] - st.Misfit[at(n - 2)]) > std::abs(st.Misfit[at(n)] - st.Misfit[at(n - 1)])) {
    stop = true;
  }
  if (p.StatCriterium != 0 && run.UpperMisfitBound > st.Misfit[at(n)]) stop = true;
  return stop;
}

void Run3DTomography(const TTomographyRecord& parameters, bool& error, std::vector<std::string>& memoLines) {
  memoLines.clear();
  Tomography3DRun run;
  SetTomography3DGrid(run, parameters);
  const int32_t maxIterations = std::min<int32_t>(parameters.MaxIterations, MaxTomographyIterations);
  TomographyFileNames names;
  TomographyInputFiles files;
  if (!CreateTomography3DGrid(run) || !MakeTomographyFileNames(parameters, names) ||
      !OpenTomographyFiles(names, TomographyDataFileName, files)) {
    error = true;
    return;
  }
  ReadTomographyClassLists(parameters, run.ModelClassChange, run.ModelClassCount, run.DataClassSigma,
                           run.DataClassCount);
  if (!ReadTomography3DRasters(run, files)) {
    error = true;
    return;
  }
  // A bad line has been shown already and leaves error as it was.
  if (!ReadTomography3DRays(run, files)) return;
  WriteModelDataFile3D(run);
  platform::CancelProcessing = false;
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("tomography", run.RayCounter);
  const bool modelFound = IterateTomography3D(run, maxIterations);
  progress.Finish();
  if (!modelFound) {
    error = true;
    return;
  }
  const int32_t best = run.Statistics.BestIteration[static_cast<std::size_t>(run.Iteration)];
  memoLines = {"tomography finished after", std::to_string(run.Iteration) + " iterations"};
  // Iteration 1 traced the start model itself, so a best of 1 means that no update improved on it,
  // and the result rasters and report stay untouched.
  if (best <= 1) {
    memoLines.emplace_back("no better model than the start model found");
    return;
  }
  TakeBestModel3D(run);
  if (parameters.CheckNoRayArea != 0) FillNoRayArea3D(run);
  NormaliseCoverage3D(run);
  std::string storedUnder;
  // Each step runs only if the one before succeeded, so the memo names the model only when it was
  // stored.
  if (WriteTomography3DResults(run, names) && WriteModelDataFile3D(run) && TomographyProfilePath(storedUnder)) {
    memoLines.push_back("final model has been stored under " + storedUnder);
  }
}

}  // namespace modelling
