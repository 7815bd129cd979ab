/*
 * Replaces the separate result files of the shots by one pick file and, on request, one ray file.
 * The picks come from the record in memory, while the ray texts are read back from disk and strung
 * together. Deletion runs last, since until then the shot files are the source of those texts.
 */
#include "modelling/DataShotFileJoin.h"

#include "modelling/CalculatedRayFiles.h"
#include "modelling/ModelFolder.h"
#include "modelling/RayFiles.h"
#include "pickfiles/PickFile.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace modelling {

namespace {

void DeleteShotFiles(const std::string& shot, const DataShotFileJoin& join) {
  std::vector<std::string> files = {CalculatedPickFilePath(shot, 0)};
  if (join.Rays) files.push_back(RayFilePath(shot));
  if (join.Network) {
    files.push_back(platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII"), shot + ".NTT"));
    for (const char* extension : {".NSO", ".NRE"}) {
      std::string path;
      if (ModelFolderFile(shot, extension, path)) files.push_back(path);
    }
  }
  for (const std::string& file : files) platform::DeleteFile(ExistingCompanionFile(file));
}

}  // namespace

bool JoinDataShotFiles(picks::TotalLineGraphRecord& calc, int32_t count, const DataShotFileJoin& join) {
  int32_t written = picks::ValidPickCount(count, calc);
  bool failed = false;
  picks::SavePickFile(written, calc, failed, join.JoinedName);
  if (failed) return false;
  if (join.Rays) {
    // All texts are gathered before the write, because the joined path can be that of a shot with
    // the same name.
    std::string joined;
    for (const std::string& shot : join.ShotNames) {
      std::string rays;
      if (platform::ReadWholeFile(ExistingCompanionFile(RayFilePath(shot)), rays) == 0) joined += rays;
    }
    const std::string path = RayFilePath(join.JoinedName);
    if (platform::WriteFileAtomically(path, joined) != 0) {
      platform::ShowError("error during writing ray file " + path);
      return false;
    }
  }
  for (const std::string& shot : join.ShotNames) {
    // With shots A and B joined as A, only B's files go, as A's path now holds the joined result.
    if (shot != join.JoinedName) DeleteShotFiles(shot, join);
  }
  return true;
}

}  // namespace modelling
