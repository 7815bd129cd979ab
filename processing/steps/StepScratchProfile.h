#pragma once
// A scratch profile pair of a step run in the project folder: a data file "DUMMY" + six letters
// or digits + ".DAT", created exclusively so that runs of other program instances never share
// it, and its header beside it (".PAR"). Both are removed when the run ends, unless the pair is
// kept for a window that reads it afterwards.
#include <string>

namespace processing {

class StepScratchProfile {
 public:
  StepScratchProfile() = default;
  ~StepScratchProfile();
  StepScratchProfile(const StepScratchProfile&) = delete;
  StepScratchProfile& operator=(const StepScratchProfile&) = delete;

  // Reserves a new pair in `projectDir` (the data file created empty). False when it cannot be
  // created; nothing is left behind then.
  bool Create(const std::string& projectDir);
  const std::string& DataPath() const { return dataPath_; }
  const std::string& HeaderPath() const { return headerPath_; }
  // Leaves the pair in place when the run ends.
  void Keep() { kept_ = true; }

 private:
  std::string dataPath_;
  std::string headerPath_;
  bool kept_ = false;
};

}  // namespace processing
