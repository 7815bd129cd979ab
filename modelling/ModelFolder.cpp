/*
 * Builds the paths of a model's files inside the project's MODEL folder, refuses names that could
 * lead out of it, and finds existing companions despite differing case.
 */
#include "modelling/ModelFolder.h"

#include <optional>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace modelling {

std::string ModelFolder() { return shell::ProjectSubfolder(shell::Globals.ProjectDir, "MODEL"); }

bool IsPlainModelName(const std::string& name) {
  // Two dots are refused anywhere, so "a..b" fails too, while "a.b" passes.
  return name.find_first_of("/\\") == std::string::npos && name.find("..") == std::string::npos;
}

bool ModelFolderFile(const std::string& modelName, const std::string& extension, std::string& path) {
  if (modelName.empty()) return false;
  if (!IsPlainModelName(modelName)) {
    platform::ShowError("invalid model name " + modelName + " - a model name must not hold a folder");
    return false;
  }
  path = platform::JoinPath(ModelFolder(), modelName + extension);
  return true;
}

std::string ExistingCompanionFile(const std::string& path) {
  // The exact name wins, so the folder is searched only when no such file exists.
  if (platform::FileExists(path)) return path;
  const std::string folder = platform::FolderOfPath(path);
  const std::optional<std::string> entry = platform::FindEntryInFolder(folder, platform::FileNameOfPath(path));
  return entry ? platform::JoinPath(folder, *entry) : path;
}

}  // namespace modelling
