/*
 * Creates a uniquely named folder below the model folder for one run and later deletes it with its
 * contents; an empty path marks a failed creation, and removal then does nothing.
 */
#include "modelling/FDRunFolder.h"

#include <filesystem>
#include <system_error>

#include "modelling/ModelFolder.h"
#include "platform/Prompter.h"
#include "platform/UniqueFile.h"

namespace modelling {

std::string CreateFDRunFolder() {
  const std::string models = ModelFolder();
  int ioResult = 0;
  std::string folder = platform::CreateUniqueFolder(models, "FDRUN", ioResult);
  if (folder.empty()) platform::ShowError("error during creating the FD-run folder in " + models);
  return folder;
}

void RemoveFDRunFolder(const std::string& folder) {
  if (folder.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}

}  // namespace modelling
