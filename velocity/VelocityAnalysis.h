#pragma once
// A velocity analysis of the CMP gather of the velocity analysis window: semblance,
// unnormalized correlation, constant-velocity panels or constant-velocity stack over a range of
// trial velocities, written as a profile file pair that the window shows in its analysis image.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Progress.h"
#include "velocity/AdjacentCmpStack.h"
#include "velocity/GatherCache.h"

namespace velocity {

enum class VelocityAnalysisKind : int32_t { Semblance = 1, Correlation = 2, CvPanels = 3, CvStack = 4 };

struct VelocityAnalysisParameters {
  VelocityAnalysisKind Kind = VelocityAnalysisKind::Semblance;
  float MinVelocity = 0, MaxVelocity = 0, VelocityStep = 0;  // display velocity unit
  int32_t FirstTrace = 1, LastTrace = 1, TraceStep = 1;
  float TimeWindow = 0;  // time unit
  float ShotPosition = 0;
  int32_t AdjacentCount = 10;       // "nr.of adjacent CMP's" of the CV stack
  float VelocityTimeFactor = 1;     // display velocity into the internal unit: divided by it
  float DistancePerBaseUnit = 1;
  float VelocityUnitFactor = 1;     // velocity unit times time unit into distance units
  // Per sample the long offset factor (1-based; empty: the approximation is off).
  std::vector<float> Heterogeneity;
  std::string ResultFile;           // data file; its header: the last three characters "PAR"
  std::string CorrelationScratch;   // the raw correlation records
  std::string XAxisText;
  int32_t Threads = 0;              // 0: all workers
};

enum class VelocityAnalysisOutcome { NotRun, Written, Cancelled, Failed };

struct VelocityAnalysisResult {
  VelocityAnalysisOutcome Outcome = VelocityAnalysisOutcome::NotRun;
  float MinValue = 1e20F, MaxValue = -1e20F;
  int32_t TracesWritten = 0;
};

// The number of trial velocities: Round((max - min) / step) + 1, none without a positive step.
int32_t TrialVelocityCount(float minVelocity, float maxVelocity, float step);

// The long offset factor of each sample, from the RMS and the mean velocity of the window's
// model (1-based, samples 1..samples at the given time axis).
std::vector<float> CalcHeterogeneityTrace(const NmoModelState& model, int32_t samples, double sampleInterval,
                                          float timeWindow, float velocityUnitFactor);

// Runs the analysis on `gatherFile`. Nothing is written for a run that ends before its scan
// (no gather, no trace or trial velocity; the too large gather with its message); a cancelled
// or failed run leaves no result file and the file that stood there unchanged. The header
// globals describe the gather again afterwards.
VelocityAnalysisResult RunVelocityAnalysis(GatherCache& gathers, NeighbourWalkCache& walk,
                                           const std::string& gatherFile, VelocityAnalysisParameters parameters,
                                           platform::Progress& progress);

}  // namespace velocity
