#include "processing/control/StepRoutines.h"

#include <string>

#include "processing/control/ProcessingControlState.h"

namespace processing {
namespace {

// The key of the time-slice routine among the installed routines; no step bears this name.
constexpr std::string_view kTimeSliceRoutineKey = "time slices of 3D-file";
// The key of the routine that writes one time slice as a section; no step bears this name.
constexpr std::string_view kTimeSliceSectionRoutineKey = "time slice section of 3D-file";

}  // namespace

void InstallStepRoutine(std::string_view name, StepRoutine routine) {
  InstalledStepRoutines.insert_or_assign(std::string(name), routine);
}

StepRoutine FindStepRoutine(std::string_view name) {
  const auto found = InstalledStepRoutines.find(name);
  return found == InstalledStepRoutines.end() ? nullptr : found->second;
}

bool IsTimeSliceStep(std::string_view name) { return name == "2D-Walsh filter" || name == "speckle filter"; }

void InstallTimeSliceRoutine(StepRoutine routine) { InstallStepRoutine(kTimeSliceRoutineKey, routine); }

StepRoutine FindTimeSliceRoutine() { return FindStepRoutine(kTimeSliceRoutineKey); }

void InstallTimeSliceSectionRoutine(StepRoutine routine) { InstallStepRoutine(kTimeSliceSectionRoutineKey, routine); }

StepRoutine FindTimeSliceSectionRoutine() { return FindStepRoutine(kTimeSliceSectionRoutineKey); }

void InstallVelocityFileRoutine(VelocityFileRoutine routine) { InstalledVelocityFileRoutine = routine; }

VelocityFileRoutine FindVelocityFileRoutine() { return InstalledVelocityFileRoutine; }

}  // namespace processing
