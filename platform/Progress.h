#pragma once
// Progress of long operations and the one cancel flag that every long loop polls (in
// PlatformState.h).
#include <string>

#include "platform/PlatformState.h"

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

}  // namespace platform
