/*
 * Finds, creates and checks the subfolders of a project, with ProjectSubfolder as the one place
 * that turns a subfolder name into a path, so creating and checking accept the same existing
 * spellings.
 */
#include "shell/project/ProjectTree.h"

#include <optional>

#include "platform/FileSystem.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

// Created in this order; ORIGINAL is created but not checked.
constexpr const char* kProjectSubfolders[] = {"ROHDATA", "PROCDATA", "ASCII", "LINEDATA", "MODEL", "ORIGINAL"};
// Covers the leading entries 0..4 of the list, which works only while ORIGINAL stays last.
constexpr int kCheckedProjectSubfolders = 5;

}  // namespace

std::string ProjectSubfolder(const std::string& projectDir, const std::string& name) {
  if (projectDir.empty()) return "/" + name;  // never a folder relative to the working folder
  const std::optional<std::string> entry = platform::FindEntryInFolder(projectDir, name);
  if (entry) {
    const std::string path = platform::JoinPath(projectDir, *entry);
    // A plain file may bear the name too; it is not taken as the subfolder.
    if (platform::FolderExists(path)) return path;
  }
  return platform::JoinPath(projectDir, name);
}

void CreateProjectSubdirectories(const std::string& folder) {
  if (Globals.CrossholeMode && !Globals.CrossholeProjectTree) return;
  if (platform::FolderExists(folder)) {
    for (const char* name : kProjectSubfolders) {
      const std::string path = ProjectSubfolder(folder, name);
      if (!platform::FolderExists(path)) platform::CreateFolder(path);
    }
  }
  // Resolved after the creation step, and set even when the project folder does not exist.
  FileNaming.RawDataDir = ProjectSubfolder(folder, "ROHDATA") + "/";
}

void CheckProjectSubdirectories(const std::string& folder, bool& missing) {
  missing = false;
  for (int i = 0; i < kCheckedProjectSubfolders; ++i) {
    if (!platform::FolderExists(ProjectSubfolder(folder, kProjectSubfolders[i]))) missing = true;
  }
}

}  // namespace shell
