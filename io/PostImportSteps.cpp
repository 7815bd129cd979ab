/*
 * Clears both result flags and passes on the profile start and end found by
 * shell::GetProfileStartEnd.
 */
#include "io/PostImportSteps.h"

#include "io/IoState.h"
#include "shell/profile/ProfileCoordinates.h"

namespace io {

void RunPostImportSteps(bool& profileFlipped, double& lineStart, double& lineEnd) {
  ImportConversion.PostImportDone = false;
  profileFlipped = false;
  shell::GetProfileStartEnd(lineStart, lineEnd);
}

}  // namespace io
