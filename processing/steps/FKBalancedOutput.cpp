/*
 * Brings a finished run's traces to the mean level of its input by diverting the run to scratch
 * files and copying them afterwards. Redirect has to come before the run opens its output, Add
 * gathers the levels while the traces pass, and Finish needs the scratch files complete. The real
 * output names are kept in this object meanwhile and go back to the globals whether or not Finish
 * is reached.
 */
#include "processing/steps/FKBalancedOutput.h"

#include <cmath>

#include "platform/Prompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"

namespace processing {
namespace {

// Element 0 is skipped because the arrays count samples from 1.
double AbsoluteSum(const FilterArray& samples, int32_t count) {
  double sum = 0;
  for (int32_t i = 1; i <= count; ++i) sum += std::abs(samples[static_cast<size_t>(i)]);
  return sum;
}

}  // namespace

bool BalancedFKOutput::Redirect(StepRun& run) {
  if (!active_) return true;
  if (!scratch_.Create(shell::Globals.ProjectDir)) {
    run.Refuse("error during opening output file " + shell::Globals.ProjectDir);
    return false;
  }
  output_ = shell::Globals.OutputFileName;
  outputHeader_ = shell::FileHeader.OutputHeaderFileName;
  shell::Globals.OutputFileName = scratch_.DataPath();
  shell::FileHeader.OutputHeaderFileName = scratch_.HeaderPath();
  redirected_ = true;
  return true;
}

// Clearing the flag turns a second call into a no-op, as when the destructor follows Finish.
void BalancedFKOutput::RestoreNames() {
  if (!redirected_) return;
  shell::Globals.OutputFileName = output_;
  shell::FileHeader.OutputHeaderFileName = outputHeader_;
  redirected_ = false;
}

void BalancedFKOutput::Add(const FilterArray& input, int32_t inputSamples, const FilterArray& output,
                           int32_t outputSamples) {
  if (!active_) return;
  inputSum_ += AbsoluteSum(input, inputSamples);
  outputSum_ += AbsoluteSum(output, outputSamples);
  inputCount_ += inputSamples;
  outputCount_ += outputSamples;
}

void BalancedFKOutput::Finish(StepRoutineCall& call) {
  if (!active_) return;
  // Comes before the failure check so that a failed run gives the names back too.
  RestoreNames();
  if (call.Failed) return;
  const double inputMean = inputCount_ > 0 ? inputSum_ / static_cast<double>(inputCount_) : 0;
  const double outputMean = outputCount_ > 0 ? outputSum_ / static_cast<double>(outputCount_) : 0;
  // Stays set when the scratch traces cannot be read back.
  shell::Traces.WriteError = true;
  // With an input mean of 200 and an output mean of 50, the samples are multiplied by 4.
  shell::CopyDataFile(scratch_.DataPath(), output_, true, inputMean, static_cast<float>(outputMean));
  if (shell::Traces.WriteError) {
    platform::ShowError("error during writing file " + output_);
    call.Failed = true;
    return;
  }
  if (!shell::WriteFileHeader(false)) call.Failed = true;
}

}  // namespace processing
