/*
 * Runs one 2D travel-time inversion from the scaling of its inputs to the written results. Setup
 * and FirstPass prepare and check the inputs, then Iterate repeats a ray pass, its evaluation and
 * the smoothing until stop_ is set, and Finish sends one more pass through the restored best
 * model. The passes share run_ for the model and its sums, and files_.NextDataLine as read
 * position, which has to be back at 0 before a straight pass reads the data again. A run ends
 * early through error_, through ended_ or, for a bad data line, by a plain return.
 */
#include "modelling/Tomography2D.h"

#include <algorithm>

#include "modelling/ModellingState.h"
#include "modelling/TomographyCurvedRays.h"
#include "modelling/TomographyInputs.h"
#include "modelling/TomographyProfile.h"
#include "modelling/TomographyRays.h"
#include "modelling/TomographyResults.h"
#include "modelling/TomographyUpdate.h"
#include "platform/FileSystem.h"
#include "platform/PlatformState.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

constexpr int32_t TomographyProgressRays = 20;
constexpr int32_t TomographyProgressStep = 100;

// Multiplies the lengths of both records by LengthScale; the ray record is set to FD tracing.
void ScaleTomographyRecords(TTomographyRecord& parameters, TRayTracingRecord& ray) {
  const float scale = LengthScale;
  parameters.XMin = parameters.XMin * scale;
  parameters.YMin = parameters.YMin * scale;
  parameters.ZMin = parameters.ZMin * scale;
  // TomographyLengthScale has to read this spacing before it changes: 20 lies above 10, gives the
  // factor 0.001 and becomes 0.02.
  parameters.SpaceIncrement = parameters.SpaceIncrement * scale;
  for (double* length : {&ray.XMin, &ray.XMax, &ray.ZMin, &ray.ZMax, &ray.YMin, &ray.YMax, &ray.DeltaX, &ray.SourceX,
                         &ray.SourceZ, &ray.SourceY, &ray.RecXStart, &ray.RecZStart, &ray.RecYStart, &ray.RecXEnd,
                         &ray.RecZEnd, &ray.RecYEnd}) {
    *length *= scale;
  }
  ray.TracingType = 1;
}

// One run from its setup to its release.
class Tomography2DRunner {
 public:
  Tomography2DRunner(TTomographyRecord& parameters, bool& error, TRayTracingRecord& rayParameters,
                     std::vector<std::string>& memoLines, const SecondsOfDayClock& clock)
      : parameters_(parameters), error_(error), rayParameters_(rayParameters), memo_(memoLines),
        clock_(clock ? clock : SecondsOfDayClock(LocalSecondsOfDay)) {}

  void Run(const CurvedRayContext& context);

 private:
  bool Setup();
  bool FirstPass();
  void Iterate();
  bool IterationPass();
  void StraightPass();
  void ShowRayProgress(int32_t rays);
  void BreakOffIteration();
  void EvaluateIteration();
  void Finish();
  void FinalStraightPass();
  bool Curved() const { return run_.Parameters.CurvedRay != 0; }
  int32_t Elapsed() const { return ElapsedSecondsOfDay(startSeconds_, clock_()); }

  TTomographyRecord& parameters_;
  // Only set to true in this class, so it has to come in as false: EvaluateIteration does nothing
  // while it is set.
  bool& error_;
  TRayTracingRecord& rayParameters_;
  std::vector<std::string>& memo_;
  SecondsOfDayClock clock_;
  TomographyRun run_;
  TomographyFileNames names_;
  TomographyInputFiles files_;
  CurvedRayContext curved_;
  int32_t maxIterations_ = 0;
  int32_t startSeconds_ = 0;
  int32_t dataLines_ = 0;
  int32_t progressSteps_ = 0;
  bool stop_ = false;
  bool rayLoopStop_ = false;
  bool ended_ = false;  // the run ended inside a pass, without outputs
};

void Tomography2DRunner::Run(const CurvedRayContext& context) {
  curved_ = context;
  memo_.clear();
  // A bad data line returns here with error_ unchanged, whereas the failures in Setup set it.
  if (!Setup() || !FirstPass()) return;
  StoreVelocityProfile(run_);
  if (Curved()) {
    curved_.Record = rayParameters_;  // the ray panel's solver settings, the grid set below
    if (!PrepareCurvedRays(run_, files_, curved_, TomographyDataFileName, dataLines_)) return;
    rayParameters_ = curved_.Record;
  }
  curved_.StartIteration = CurvedStartIteration(run_.Parameters, maxIterations_);
  stop_ = false;
  run_.Iteration = 0;
  // Drops a cancel left from before this run, which would otherwise break off a straight iteration
  // 1 at its first report.
  platform::CancelProcessing = false;
  rayLoopStop_ = false;
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("tomography", dataLines_);
  progress.SetPosition(0);
  Iterate();
  progress.Finish();
  if (error_ || ended_) return;
  memo_.emplace_back("tomography finished after");
  memo_.push_back(std::to_string(run_.Iteration) + " iterations");
  memo_.push_back("final model has been stored under " +
                  platform::JoinPath(platform::JoinPath(shell::Globals.ProjectDir, "rohdata"),
                                     ModellingControls.FinalModelEdit + ".DAT"));
}

bool Tomography2DRunner::Setup() {
  LengthScale = TomographyLengthScale(parameters_.SpaceIncrement, LengthScale);
  ScaleTomographyRecords(parameters_, rayParameters_);
  startSeconds_ = clock_();
  maxIterations_ = std::min<int32_t>(parameters_.MaxIterations, MaxTomographyIterations);
  if (!MakeTomographyFileNames(parameters_, names_) || !CreateTomographyRun(run_, parameters_)) {
    error_ = true;
    return false;
  }
  // With ForceIteration every iteration starts out as its own best; otherwise the entries start at
  // 0.
  for (int32_t i = 1; i <= MaxTomographyIterations + 1; ++i) {
    run_.Statistics.BestIteration[static_cast<std::size_t>(i)] = parameters_.ForceIteration != 0 ? i : 0;
  }
  // The shorter length counts, so that a short or empty topography list is not read past its end.
  const std::size_t columns = std::min(curved_.TopographyIndex.size(), run_.TopographyIndex.size());
  std::copy_n(curved_.TopographyIndex.begin(), columns, run_.TopographyIndex.begin());
  if (!OpenTomographyFiles(names_, TomographyDataFileName, files_)) {
    error_ = true;
    return false;
  }
  ReadModelClassLists(run_);
  // Every ray is weighted by 1 / sigma^2 of its data class: a class without a deviation would
  // divide by 0.
  for (int32_t c = 1; c <= std::max(1, run_.DataClassCount); ++c) {
    if (run_.DataClassSigma[static_cast<std::size_t>(c)] <= 0) {
      platform::ShowError("def. data-variance must be greater than 0");
      error_ = true;
      return false;
    }
  }
  if (!ReadStartRasters(run_, files_)) {
    error_ = true;
    return false;
  }
  return true;
}

// Reads every line once before the first iteration, so that bad data stops the run before a pass
// has begun, and counts the lines for the progress range. The loop relies on ReadTravelTimeLine to
// move NextDataLine on.
bool Tomography2DRunner::FirstPass() {
  double variances = 0;
  int32_t counter = 0;
  files_.NextDataLine = 0;
  while (files_.NextDataLine < files_.DataLines.size()) {
    ++counter;
    std::string errorText;
    if (!ReadTravelTimeLine(run_, files_, curved_.SecondCoordinate, errorText)) {
      platform::ShowError(errorText.empty() ? "error found in traveltime data - tomography will be cancelled"
                                            : errorText + " - tomography will be cancelled");
      return false;
    }
    variances += run_.Ray.Variance;
  }
  dataLines_ = counter;
  // Variances of 1, 4 and 4 give a mean of 3; without data lines it is 1, which avoids a division
  // by 0.
  run_.MeanVariance = counter < 1 ? 1.0F : static_cast<float>(variances / counter);
  return true;
}

// The round in which stop_ is set also leads to Finish, so the last model is not smoothed here
// before the best one is restored.
void Tomography2DRunner::Iterate() {
  while (!stop_) {
    ++run_.Iteration;
    if (!IterationPass()) {
      ended_ = true;
      return;
    }
    EvaluateIteration();
    if (!stop_) {
      const int32_t n = run_.Iteration;
      // Filling starts one iteration before the curved rays: with StartIteration 4 the model left
      // by iteration 3 is filled first, since iteration 4 traces through it.
      if (Curved() && n >= curved_.StartIteration - 1 && run_.Parameters.CheckNoRayArea != 0) FillNoRayArea(run_);
      SmoothModel(run_);
      StoreVelocityProfile(run_);
    } else {
      Finish();
    }
  }
}

// The pass of the iteration; false when a curved pass ended the run.
bool Tomography2DRunner::IterationPass() {
  const int32_t n = run_.Iteration;
  progressSteps_ = 0;
  platform::CurrentProgress().SetText("tomography started\n\niteration: " + std::to_string(n));
  files_.NextDataLine = 0;
  run_.RayCounter = 0;
  run_.Statistics.Misfit[static_cast<std::size_t>(n)] = 0;
  ClearBackProjection(run_);
  if (Curved() && n >= curved_.StartIteration) {
    return RunCurvedPass(run_, files_, curved_, false, [this](int32_t rays, int32_t) { ShowRayProgress(rays); });
  }
  StraightPass();
  return true;
}

void Tomography2DRunner::StraightPass() {
  std::string errorText;
  while (files_.NextDataLine < files_.DataLines.size() && !rayLoopStop_) {
    ++run_.RayCounter;
    if (!ReadTravelTimeLine(run_, files_, curved_.SecondCoordinate, errorText)) {
      --run_.RayCounter;
      break;
    }
    TraceStraightRay(run_);
    if (StraightRayResidual(run_)) {
      RayPathLength(run_);
      // A ray without length has no path to spread its residual over, so it adds nothing to the
      // misfit or the sums.
      if (run_.Ray.PathLength > 0) {
        AddMisfit(run_);
        BackProjectResidual(run_);
        BackProjectWeight(run_);
      }
    }
    const bool last = files_.NextDataLine >= files_.DataLines.size();
    if (run_.RayCounter % TomographyProgressRays == 0 || last) {
      ShowRayProgress(run_.RayCounter);
      if (platform::CancelProcessing) BreakOffIteration();
    }
  }
}

void Tomography2DRunner::ShowRayProgress(int32_t rays) {
  platform::Progress& progress = platform::CurrentProgress();
  progress.SetText("tomography started\n\niteration: " + std::to_string(run_.Iteration) + "\nray: " +
                   std::to_string(rays));
  // Capped, because the steps grow by 100 at a time and would pass the range given to Start.
  progress.SetPosition(std::min(dataLines_, ++progressSteps_ * TomographyProgressStep));
  progress.ProcessPendingEvents();
}

// A cancel seen in the straight pass: from iteration 3 on the interrupted iteration competes with
// the misfit of the rays it read; earlier there is no model to keep.
void Tomography2DRunner::BreakOffIteration() {
  rayLoopStop_ = true;
  if (run_.Iteration > 2) {
    FindBestIteration(run_.Statistics, run_.Iteration);
    const auto n = static_cast<std::size_t>(run_.Iteration);
    UpdateModel(run_, run_.Statistics.BestIteration[n] == run_.Iteration);
    // The result is dropped because stop_ is set below in either case; the call is needed for the
    // elapsed seconds, the misfit bounds and the memo lines.
    CheckStopCriteria(run_, maxIterations_, Elapsed(), memo_);
  } else {
    platform::ShowWarning("tomography broken off before 2. iteration was finished - no new model found");
    error_ = true;
  }
  stop_ = true;
  // Lowered last, since the calls above index the statistics by the interrupted iteration: a
  // cancel in iteration 5 is evaluated as 5 and leaves 4.
  --run_.Iteration;
}

void Tomography2DRunner::EvaluateIteration() {
  // BreakOffIteration has already evaluated a cancelled iteration; doing it again would use the
  // lowered number.
  if (stop_ || error_) return;
  const int32_t n = run_.Iteration;
  // Iteration 1 has no predecessor to compare with, so it counts as the best. No stop test
  // follows, hence even a limit of 1 leads to a second iteration.
  if (n == 1) {
    run_.Statistics.BestIteration[1] = 1;
    UpdateModel(run_, true);
    return;
  }
  if (Curved() && n == curved_.StartIteration) SaveStraightMisfits(run_, curved_);
  FindBestIteration(run_.Statistics, run_.Iteration);
  UpdateModel(run_, run_.Statistics.BestIteration[static_cast<std::size_t>(n)] == n);
  stop_ = CheckStopCriteria(run_, maxIterations_, Elapsed(), memo_);
}

void Tomography2DRunner::Finish() {
  // A cancel in iteration 1 or 2 arrives here with error_ set and must write no results.
  if (error_) return;
  RestoreBestModel(run_);
  if (Curved()) {
    const auto showShot = [](int32_t, int32_t shot) {
      platform::Progress& progress = platform::CurrentProgress();
      progress.SetText("tomography started\n\nfinal model\nshot: " + std::to_string(shot));
      progress.ProcessPendingEvents();
    };
    if (!RunCurvedPass(run_, files_, curved_, true, showShot)) {
      ended_ = true;
      return;
    }
  } else {
    FinalStraightPass();
  }
  if (run_.Parameters.CheckNoRayArea != 0) FillNoRayArea(run_);
  SmoothModel(run_);
  NormalizeCoverage(run_);
  WriteFinalRasters(run_, names_);
  StoreVelocityProfile(run_);
  if (Curved()) RestoreStraightMisfits(run_, curved_);
  WriteTomographyReport(run_, names_);
}

// The final coverage of straight rays through the best model: weights only.
void Tomography2DRunner::FinalStraightPass() {
  files_.NextDataLine = 0;
  std::string errorText;
  while (files_.NextDataLine < files_.DataLines.size()) {
    if (!ReadTravelTimeLine(run_, files_, curved_.SecondCoordinate, errorText)) break;
    TraceStraightRay(run_);
    RayPathLength(run_);
    if (run_.Ray.PathLength > 0) BackProjectWeight(run_);
  }
}

}  // namespace

void Run2DTomography(TTomographyRecord& parameters, bool& error, TRayTracingRecord& rayParameters,
                     int32_t profileNumber, const std::vector<int32_t>& topographyIndex, float& wavefrontTimeShift,
                     bool firstWavefrontTable, int32_t secondCoordinate, std::vector<std::string>& memoLines,
                     const SecondsOfDayClock& clock) {
  // Filled for straight runs too: Setup copies TopographyIndex, and the reading of the data lines
  // uses SecondCoordinate.
  CurvedRayContext context;
  context.ProfileNumber = profileNumber;
  context.TopographyIndex = topographyIndex;
  context.WavefrontTimeShift = wavefrontTimeShift;
  context.FirstWavefrontTable = firstWavefrontTable;
  context.SecondCoordinate = secondCoordinate;
  Tomography2DRunner(parameters, error, rayParameters, memoLines, clock).Run(context);
}

}  // namespace modelling
