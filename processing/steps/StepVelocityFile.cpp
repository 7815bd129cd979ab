/*
 * Turns the velocity choice of the current step into something the step can read.
 * PrepareStepVelocities picks one of two paths by the model kind: a velocity profile is recorded
 * by name and then resampled or shown, while a model or adaptation file is read first and then
 * written out as the project's velocity file. Step, input header and project folder come from
 * shell globals, so these must be set before the call.
 */
#include "processing/steps/StepVelocityFile.h"

#include <string_view>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "plot/Units.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/VelocityFile2D.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "velocity/AdaptationFiles.h"
#include "velocity/VelocityFileResampling.h"
#include "velocity/VelocityModelFiles.h"
#include "velocity/VelocityState.h"

namespace processing {
namespace {

// Reads the 2D model (source 0) or the adaptation file (source 1) of the step; false after the
// reader's message.
bool ReadVelocitySource(const std::string& modelFile, int32_t source) {
  if (source == VelocityFromModels) return velocity::Read2DModelFile(modelFile, velocity::TwoDModelNames);
  // Any other source reads nothing and counts as success, so the caller goes on to the generation
  // with that source number.
  if (source != VelocityFromAdaptations) return true;
  bool error = false;
  float xWeight = 0;
  velocity::LoadAdaptationFile(modelFile, error, xWeight, true);
  return !error;
}

// The velocity profile `modelFile` on the input's traces and samples as the project's velocity
// file.
bool ResampleOntoInput(const std::string& modelFile) {
  // This copy supplies the target geometry below and is put back after the resampling on success
  // and failure alike, so the step still finds its input's header.
  const shell::FileHeaderGlobals kept = shell::FileHeader;
  float f1 = 1;
  float f2 = 1;
  shell::ShortString unit;
  // Only f1 goes into the request, as its UnitFactor; f2 and unit just receive the call's other
  // results.
  plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
  const velocity::VelocityFileResampling request{.SourceName = modelFile,
                                                 .TargetName = ProjectVelocityFileName(),
                                                 .TargetStart = static_cast<float>(kept.ProfileStart),
                                                 .TargetStartTime = 0,
                                                 .TargetTraceIncrement = kept.TraceIncrement,
                                                 .TargetSampleInterval = kept.TimeIncrement,
                                                 .TargetTraces = kept.NumberOfTraces,
                                                 .TargetSamples = kept.NumberOfSamples,
                                                 .TargetTimeDimension = kept.TimeDimension,
                                                 .UnitFactor = f1};
  // Comparing the message count before and after tells whether the resampling has already reported
  // its failure; the general message appears only if it has not, so the user gets neither silence
  // nor two messages.
  const long shown = platform::ShownMessageCount();
  const bool written = velocity::Resample2DVelocityFile(request);
  shell::FileHeader = kept;
  if (!written && platform::ShownMessageCount() == shown) {
    platform::ShowError("error during opening inputfile " + modelFile);
  }
  return written;
}

// The project's velocity file from the velocity source just read, with its log lines.
bool GenerateProjectVelocityFile(int32_t source, VelocityFileCaller caller, bool meanVelocity) {
  const std::string name = ProjectVelocityFileName();
  std::vector<std::string>& log = ProcessingStatus.LogLines;
  // The assignment replaces all earlier log lines, so it must come before the generation.
  log = {"generate 2D-velocity file", "from input file: " + shell::FileHeader.DataFileNames[1],
         "velocity file: " + name};
  const bool window = caller == VelocityFileCaller::FilterWindow;
  return Generate2DVelocityFile({.VelocityFileName = name,
                                 .SourceKind = source,
                                 .ShowResult = window,
                                 .ShowMode = window ? 1 : 0,
                                 .ReadInput = true,
                                 .DepthModels = true,
                                 .MeanVelocity = meanVelocity});
}

}  // namespace

std::string ProjectVelocityFileName() {
  return platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA"), "VELOC0001.DAT");
}

bool PrepareStepVelocities(const std::string& modelFile, VelocityFileCaller caller) {
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  const std::string_view name = step.StepName.View();
  const int32_t kind = step.IntParams[VelocityModelParams::ModelKind];
  const bool profileSource = kind == 2 || kind == 3;
  const bool window = caller == VelocityFileCaller::FilterWindow;
  // "3D-Kirchh. 2D-vel." skips this branch although its kinds are also 2 and 3, because there they
  // mean a model or an adaptation file.
  if (profileSource && name != "3D-Kirchh. 2D-vel.") {
    SecondProfile.SecondProfileFile = modelFile;
    // Returns before the image call, so this step shows no profile here even from the filter
    // window.
    if (name == "FD-migration") return ResampleOntoInput(modelFile);
    if (window) ShowVelocityFileImage(name == "prestack migration" ? 2 : 1, modelFile);
    return true;
  }
  // Example: kind 3 of "3D-Kirchh. 2D-vel." gives source 1, the adaptation file; a kind outside 2
  // and 3 is passed on unchanged.
  const int32_t source = profileSource ? kind - 2 : kind;
  if (!ReadVelocitySource(modelFile, source)) return false;
  // Tested after the read, so an unreadable model still gives false; in a flow the same step goes
  // on to write the project's velocity file.
  if (window && name == "prestack migration") return true;
  return GenerateProjectVelocityFile(source, caller, name != "FD-migration");
}

}  // namespace processing
