/*
 * Reserves a data file under a unique name, derives the header name from it, and deletes both on
 * destruction unless the pair is kept.
 */
#include "processing/steps/StepScratchProfile.h"

#include "platform/FileSystem.h"
#include "platform/UniqueFile.h"

namespace processing {

StepScratchProfile::~StepScratchProfile() {
  if (kept_ || dataPath_.empty()) return;
  platform::DeleteFile(dataPath_);
  platform::DeleteFile(headerPath_);
}

bool StepScratchProfile::Create(const std::string& projectDir) {
  int ioResult = 0;
  dataPath_ = platform::CreateUniqueFile(projectDir, "DUMMY", ".DAT", ioResult);
  if (dataPath_.empty()) return false;
  // Swaps the last three characters: DUMMYab12cd.DAT gives DUMMYab12cd.PAR.
  headerPath_ = dataPath_.substr(0, dataPath_.size() - 3) + "PAR";
  return true;
}

}  // namespace processing
