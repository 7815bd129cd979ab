/*
 * Computes a section of RMS velocities over distance and depth from the models of a 2D model and
 * stores it as a trace file with its header. Each trace position is bracketed by a left and a
 * right model, whose RMS curves are blended with the bracket's weights. The shared file header
 * globals are saved first and then overwritten with the values of the new section. The traces go
 * through an atomic writer, and the header file follows only after the commit, because the trace
 * count and the velocity range are known only then.
 */
#include "velocity/VelocitySection.h"

#include <algorithm>
#include <cmath>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityModelBracket.h"

namespace velocity {
namespace {

// A layer pair whose top and bottom velocities differ by more than 1 % of the top's.
bool HasGradientLayer(const VelocityModel1D& model) {
  for (int32_t i = 1; i < std::min(model.Count, MaxVelocityPoints); i += 2) {
    // The limit is relative to the top velocity: with 2000 at the top, 2010 at the bottom passes
    // as constant and 2030 counts as a gradient. The loop stops before the half-space point.
    if (std::fabs(model.Velocities[i + 1] - model.Velocities[i]) > 0.01F * std::fabs(model.Velocities[i])) return true;
  }
  return false;
}

// The RMS velocity of one model from MinDepth down to each sample depth (index k - 1 for sample
// k): the same for every trace of a bracket, so it is computed once per bracket.
void SectionRmsTrace(const VelocityModel1D& model, const VelocitySectionGrid& grid, double depthStep,
                     std::vector<float>& trace) {
  trace.resize(static_cast<size_t>(grid.Samples));
  float totalTime = 0, intervalTime = 0, mean = 0, sum = 0;
  // Starting at MinDepth makes the first step 0 thick, so nothing above the section enters the
  // average.
  double previous = grid.MinDepth;
  for (int32_t k = 1; k <= grid.Samples; ++k) {
    // Computed from k instead of by repeated adding, so rounding errors do not pile up. The
    // velocity found at z stands for the whole step that ends there.
    const double z = grid.MinDepth + (k - 1) * depthStep;
    AddLayerToMeanVelocity(StepVelocityAt(model, z), static_cast<float>(z - previous), totalTime, intervalTime, mean,
                           sum, RmsVelocityMode);
    previous = z;
    trace[static_cast<size_t>(k - 1)] = mean;
  }
}

void SetSectionHeader(const VelocitySectionGrid& grid, double traceStep, double depthStep) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Provisional: the count is replaced by the number of traces really written once the file is
  // complete.
  h.NumberOfTraces = grid.Traces;
  h.NumberOfSamples = static_cast<uint16_t>(grid.Samples);
  h.TraceIncrement = static_cast<float>(traceStep);
  // The vertical axis of this file is depth, so the time fields carry the depth step, the first
  // depth and the distance unit.
  h.TimeIncrement = static_cast<float>(depthStep);
  h.DataFormat = shell::DataFormatOldFloat;
  h.ProfileDirection = "X";
  h.XStart = grid.MinDistance;
  h.XEnd = grid.MaxDistance;
  h.ProfileStart = grid.MinDistance;
  h.ProfileEnd = grid.MaxDistance;
  h.StartTime = grid.MinDepth;
  const std::string unit = h.DistanceDimension.Str();
  h.XAxisText = "distance [" + unit + "]";
  h.YAxisText = "depth [" + unit + "]";
  h.TimeDimension = h.DistanceDimension;
  h.PlotMode = "Pointmode";
  h.ReservedInt2 = 0;
  h.InputScaling = 1;
}

std::string SectionFileName(const std::string& name) {
  const std::string& project = shell::Globals.ProjectDir;
  // Without a name the section goes to one fixed file in the project folder itself, which the next
  // unnamed section replaces.
  if (name.empty()) return platform::JoinPath(project, "DUMMYDAT.DAT");
  return platform::JoinPath(shell::ProjectSubfolder(project, "ROHDATA"), name + ".DAT");
}

}  // namespace

VelocitySectionResult Write2DModelVelocitySection(const std::vector<std::string>& names, float distanceUnitPerMeter,
                                                  const VelocitySectionGrid& grid, const std::string& name) {
  VelocitySectionResult result;
  // The steps below divide by Traces - 1 and Samples - 1, hence at least 2 of both. A refusal here
  // comes before the header globals are touched.
  if (grid.Traces < 2 || grid.Samples < 2 || grid.Samples > shell::MaxNumberOfSamples) {
    platform::ShowError("x-points must be at least 2 and y-points 2 to " + std::to_string(shell::MaxNumberOfSamples));
    return result;
  }
  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::SaveFileHeaderGlobals();
  const double traceStep = (static_cast<double>(grid.MaxDistance) - grid.MinDistance) / (grid.Traces - 1);
  const double depthStep = (static_cast<double>(grid.MaxDepth) - grid.MinDepth) / (grid.Samples - 1);
  SetSectionHeader(grid, traceStep, depthStep);

  const LoadedModelList models =
      Read1DModelsOfList(names, {.Convert = false, .DistanceUnitPerMeter = distanceUnitPerMeter});
  // A list entry can be empty, so it is tested before it is used. The warning does not stop the
  // section.
  if (std::any_of(models.begin(), models.end(), [](const auto& m) { return m && HasGradientLayer(*m); })) {
    platform::ShowWarning("a vertical gradient found within any vel-file - gradient will be ignored");
  }

  result.FileName = SectionFileName(name);
  const std::string headerName = shell::HeaderFileNameFor(result.FileName);
  h.DataFileNames[5] = result.FileName;
  h.HeaderFileName = headerName;
  h.HeaderFileName2 = headerName;
  platform::AtomicFileWriter out;
  bool failed = !out.Begin(result.FileName, shell::TraceRecordLength());
  ModelBracket bracket;
  // A bracket that gets past the test below has at least one index above 0, so it differs from
  // this pair and the first trace computes both curves.
  int32_t leftIndex = -1, rightIndex = -1;
  std::vector<float> left, right;
  // Samples are stored from index 1, while the curves `left` and `right` start at 0.
  std::vector<float> trace(static_cast<size_t>(grid.Samples) + 1, 0.0F);
  for (int32_t j = 1; j <= grid.Traces && !failed; ++j) {
    BracketLoadedModels(models, grid.MinDistance + (j - 1) * traceStep, bracket);
    // With no model on either side no trace is written, so the file can hold fewer traces than the
    // grid asks for.
    if (bracket.LeftIndex <= 0 && bracket.RightIndex <= 0) continue;
    // The curves depend only on the two models, so they are kept while the bracket stays the same;
    // only the weights change from trace to trace.
    if (bracket.LeftIndex != leftIndex || bracket.RightIndex != rightIndex) {
      leftIndex = bracket.LeftIndex;
      rightIndex = bracket.RightIndex;
      SectionRmsTrace(bracket.Left, grid, depthStep, left);
      SectionRmsTrace(bracket.Right, grid, depthStep, right);
    }
    for (int32_t k = 1; k <= grid.Samples; ++k) {
      const auto i = static_cast<size_t>(k - 1);
      // The RMS velocities are blended, not the layer velocities: 2000 and 3000 with weights 0.25
      // and 0.75 give 2750.
      const float v = bracket.WLeft * left[i] + bracket.WRight * right[i];
      trace[static_cast<size_t>(k)] = v;
      result.MinVelocity = std::min(result.MinVelocity, v);
      result.MaxVelocity = std::max(result.MaxVelocity, v);
    }
    shell::WriteTrace(out.File(), trace, shell::Traces.TraceHeader, grid.Samples, result.FileName,
                      shell::TraceRecordLength(), failed);
    if (!failed) ++result.TracesWritten;
  }
  // The commit is tried only when no trace failed. After a failure the function returns without
  // writing a header file, though the header globals have already been changed.
  if (!failed) failed = !out.Commit();
  out.Abandon();
  out.IoResult();
  if (failed) return result;

  result.MinVelocity = std::max(result.MinVelocity, 0.0F);
  h.NumberOfTraces = result.TracesWritten;
  h.DataType = 0;
  // A section of one constant velocity keeps the level and scale already in the header, as the
  // range would divide by 0. Velocities from 1000 to 3000 give the level 2000 and the scale 4096 /
  // 2000 = 2.048.
  if (result.MinVelocity < result.MaxVelocity) {
    h.AmplitudeZeroLevel = (result.MinVelocity + result.MaxVelocity) / 2;
    h.PlotScale = 4096 / (result.MaxVelocity - result.MinVelocity);
  }
  h.OutputHeaderFileName = headerName;
  result.Written = shell::WriteFileHeader(false);
  return result;
}

}  // namespace velocity
