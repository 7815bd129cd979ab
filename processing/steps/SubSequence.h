#pragma once
// Steps that run other steps as short flows through the sequence runner ("Yo-Yo section", "VSP
// corridor stack", "suppress multiples", "data fusion"). SubSequenceCaller keeps what the flows
// overwrite of the caller when the step starts and puts all of it back when the step ends, also
// after a refusal or a failed or cancelled flow: the step and its parameters, the header
// globals with the input and output names and the processing history, the sequence window's
// list with its count, entry files, flow input and run options, the chosen file list with its folder, the
// second profile, the edit list and the 2D window's current pick set. Each flow writes its result into a
// scratch pair of the run, so that the step's own output is written only once it is complete.
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "processing/control/StepRoutines.h"
#include "processing/steps/StepScratchProfile.h"
#include "shell/profile/ProcessingStepRecord.h"

namespace processing {

// One entry of a planned flow: its step, the runner it belongs to (MenuCode 10 the
// trace-processing window, 0 the filter window), its parameters (from index 1) and its
// edit-curve file (none when empty).
struct SubSequenceEntry {
  std::string_view Name{};
  int32_t MenuCode = 0;
  std::array<int32_t, 9> IntParams{};
  std::array<float, 5> FloatParams{};
  std::string EditCurveFile{};
};

class SubSequenceCaller {
 public:
  // Keeps the caller's state.
  explicit SubSequenceCaller(StepRoutineCall& call);
  // Puts all of it back.
  ~SubSequenceCaller();
  SubSequenceCaller(const SubSequenceCaller&) = delete;
  SubSequenceCaller& operator=(const SubSequenceCaller&) = delete;

  // The step as the caller started it, and its input and output names (Output is read only by
  // the tests).
  const shell::ProcessingStep& Step() const;
  const std::string& Input() const;
  const std::string& Output() const;
  // The header globals of the input and the output names as the caller set them.
  void RestoreInputAndOutput() const;

  // A new scratch pair of this run in the project folder, removed when the run ends; null
  // with a message and Failed set when it cannot be created.
  std::unique_ptr<StepScratchProfile> NewScratch();

  // The sequence list cleared and filled with `entries` (all fields not given 0).
  static void Plan(std::span<const SubSequenceEntry> entries);
  // Runs the planned flow on `input` as file `fileIndex` of `fileCount`, its result under
  // `result`; the header globals describe `input` afterwards. False when the flow failed or
  // was cancelled (Cancel stays set then).
  bool Run(const std::string& input, const StepScratchProfile& result, int32_t fileIndex = 1, int32_t fileCount = 1);

  // The complete result of the step in `result` becomes the step's output: its header, with the
  // input's processing history and the step as the caller set it appended, written beside the
  // output name, and its traces moved under that name. False with a message and Failed set
  // when they cannot be put there.
  bool Deliver(const StepScratchProfile& result);

 private:
  struct Kept;
  StepRoutineCall& call_;
  std::unique_ptr<Kept> kept_;
};

}  // namespace processing
