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

SilentProgress silentProgress;
Progress* installedProgress = nullptr;

}  // namespace

bool CancelProcessing = false;

Progress& CurrentProgress() { return installedProgress != nullptr ? *installedProgress : silentProgress; }

void SetProgress(Progress* progress) { installedProgress = progress; }

}  // namespace platform
