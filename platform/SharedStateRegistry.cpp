#include "platform/SharedStateRegistry.h"

#include <vector>

namespace platform {
namespace {

// Built while the state headers' registrars are initialised, in whatever order they run.
std::vector<void (*)()>& Resets() {
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

bool RegisterSharedStateReset(void (*reset)()) {
  Resets().push_back(reset);
  return true;
}

void ResetSharedState() {
  for (void (*reset)() : Resets()) reset();
}

}  // namespace platform
