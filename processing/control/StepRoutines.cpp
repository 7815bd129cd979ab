#include "processing/control/StepRoutines.h"

#include <string>

#include "processing/control/ProcessingControlState.h"

namespace processing {

void InstallStepRoutine(std::string_view name, StepRoutine routine) {
  InstalledStepRoutines.insert_or_assign(std::string(name), routine);
}

StepRoutine FindStepRoutine(std::string_view name) {
  const auto found = InstalledStepRoutines.find(name);
  return found == InstalledStepRoutines.end() ? nullptr : found->second;
}

void InstallVelocityFileRoutine(VelocityFileRoutine routine) { InstalledVelocityFileRoutine = routine; }

VelocityFileRoutine FindVelocityFileRoutine() { return InstalledVelocityFileRoutine; }

}  // namespace processing
