#pragma once
// Progress of long operations and the one cancel flag that every long loop polls.
#include <string>

namespace platform {

class Progress {
 public:
  virtual ~Progress() = default;
  virtual void Start(const std::string& caption, int maximum) = 0;
  virtual void SetText(const std::string& text) = 0;   // e.g. "processing trace no: 50 of 700 traces"
  virtual void SetPosition(int position) = 0;
  virtual void Finish() = 0;
  // Lets pending window messages be handled (a click on Cancel among them).
  virtual void ProcessPendingEvents() = 0;
};

// The progress reporter in use; a silent one until the program or a test installs another.
// SetProgress(nullptr) returns to the silent one; the reporter installed is not owned.
Progress& CurrentProgress();
void SetProgress(Progress* progress);

// The global cancel flag: set by the Cancel button of the progress window and by a failed
// external program; cleared by the operation that starts a long loop.
extern bool CancelProcessing;

}  // namespace platform
