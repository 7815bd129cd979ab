/*
 * Appends what a long operation reports to lists and counters that can be read afterwards. A
 * simulated cancel takes two steps: SetPosition arms it, and the next ProcessPendingEvents raises
 * CancelProcessing.
 */
#include "platform/RecordingProgress.h"

namespace platform {

void RecordingProgress::Start(const std::string& caption, int maximum) {
  captions_.push_back(caption);
  maximum_ = maximum;
  running_ = true;
}

void RecordingProgress::SetText(const std::string& text) { texts_.push_back(text); }

void RecordingProgress::SetPosition(int position) {
  positions_.push_back(position);
  if (cancelAt_ && position >= *cancelAt_) cancelArmed_ = true;
}

void RecordingProgress::Finish() {
  ++finishCount_;
  running_ = false;
}

void RecordingProgress::ProcessPendingEvents() {
  ++pendingEventCalls_;
  if (cancelArmed_) {
    CancelProcessing = true;
    // Disarming and dropping the threshold makes the cancel fire once; later positions arm nothing
    // until CancelAtPosition is called again.
    cancelArmed_ = false;
    cancelAt_.reset();
  }
}

ScopedProgress::ScopedProgress(Progress& progress) : previous_(&CurrentProgress()) { SetProgress(&progress); }
ScopedProgress::~ScopedProgress() { SetProgress(previous_); }

}  // namespace platform
