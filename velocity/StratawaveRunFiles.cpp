/*
 * Checks and pads run names and builds from them the paths of one run, both as the application
 * opens them and as REFLECT.DAT lists them.
 */
#include "velocity/StratawaveRunFiles.h"

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/project/ProjectTree.h"

namespace velocity {

namespace {

constexpr size_t kShortestRunName = 8;

}  // namespace

// "RUN1" becomes "RUN1____".
std::string PaddedRunName(std::string name) {
  while (name.size() < kShortestRunName) name += '_';
  return name;
}

bool CheckRunName(const std::string& name) {
  // ".." is refused anywhere, so "a..b" fails too. A zero character would end the name early in C
  // file calls.
  const bool valid = !name.empty() && name.find_first_of("/\\") == std::string::npos &&
                     name.find("..") == std::string::npos && name.find('\0') == std::string::npos;
  if (!valid) platform::ShowError("invalid filename: " + name);
  return valid;
}

StratawaveRunPaths RunPathsOf(const std::string& project, const std::string& runName) {
  StratawaveRunPaths paths;
  paths.ModelFolder = shell::ProjectSubfolder(project, "MODEL");
  const std::string ascii = shell::ProjectSubfolder(project, "ASCII");
  paths.Deck = paths.ModelFolder + "/" + runName + ".rmr";
  paths.FileList = paths.ModelFolder + "/REFLECT.DAT";
  paths.PsvFile = ascii + "/" + runName + ".PSV";
  paths.ShFile = ascii + "/" + runName + ".SH";
  // The folder name is taken from the path found, so the relative entry has the same upper and
  // lower case as the folder on disk.
  const std::string asciiEntry = "../" + platform::FileNameOfPath(ascii) + "/";
  paths.DeckEntry = runName + ".rmr";
  paths.PsvEntry = asciiEntry + runName + ".PSV";
  paths.ShEntry = asciiEntry + runName + ".SH";
  return paths;
}

std::string FileListText(const StratawaveRunPaths& paths) {
  return paths.DeckEntry + "\r\n" + paths.PsvEntry + "\r\n" + paths.ShEntry + "\r\n";
}

}  // namespace velocity
