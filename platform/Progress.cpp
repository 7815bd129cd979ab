#include "platform/Progress.h"

namespace platform {
namespace {

class SilentProgress : public Progress {
 public:
  void Start(const std::string&, int) override {}
  void SetText(const std::string&) override {}
  void SetPosition(int) override {}
  void Finish() override {}
  void ProcessPendingEvents() override {}
};

// File-local: the stateless fallback of CurrentProgress.
SilentProgress silentProgress;
// File-local: reached only through SetProgress; its installer removes it, so no reset may clear it.
Progress* installedProgress = nullptr;

}  // namespace

Progress& CurrentProgress() { return installedProgress != nullptr ? *installedProgress : silentProgress; }

void SetProgress(Progress* progress) { installedProgress = progress; }

}  // namespace platform
