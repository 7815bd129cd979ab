#pragma once
// Progress for tests: records what a long operation reported, and can simulate a click on
// Cancel: once the position has reached the chosen value, the next ProcessPendingEvents sets
// CancelProcessing (the moment at which the program would see the click).
#include <optional>
#include <string>
#include <vector>

#include "platform/Progress.h"

namespace platform {

class RecordingProgress : public Progress {
 public:
  void Start(const std::string& caption, int maximum) override;
  void SetText(const std::string& text) override;
  void SetPosition(int position) override;
  void Finish() override;
  void ProcessPendingEvents() override;

  // Cancel once the position reaches `position`.
  void CancelAtPosition(int position) { cancelAt_ = position; }

  const std::vector<std::string>& Captions() const { return captions_; }
  int Maximum() const { return maximum_; }
  const std::vector<std::string>& Texts() const { return texts_; }
  const std::vector<int>& Positions() const { return positions_; }
  int FinishCount() const { return finishCount_; }
  int PendingEventCalls() const { return pendingEventCalls_; }
  bool Running() const { return running_; }  // started and not finished

 private:
  std::vector<std::string> captions_;
  std::vector<std::string> texts_;
  std::vector<int> positions_;
  int maximum_ = 0;
  int finishCount_ = 0;
  int pendingEventCalls_ = 0;
  bool running_ = false;
  std::optional<int> cancelAt_;
  bool cancelArmed_ = false;
};

// Installs a progress reporter for the lifetime of the guard and restores the previous one.
class ScopedProgress {
 public:
  explicit ScopedProgress(Progress& progress);
  ~ScopedProgress();
  ScopedProgress(const ScopedProgress&) = delete;
  ScopedProgress& operator=(const ScopedProgress&) = delete;

 private:
  Progress* previous_;
};

}  // namespace platform
