#pragma once
// The files of one run of the layered-medium program for the velocity analysis window: the run
// name, the deck <project>/MODEL/<name>.rmr, the file list REFLECT.DAT beside it (the run's
// working folder) and the seismogram files <project>/ASCII/<name>.PSV and .SH.
#include <string>

namespace velocity {

// The run name padded with '_' to 8 characters; a longer name stays.
std::string PaddedRunName(std::string name);

// A run name names files inside the project's folders only: not empty, no folder separator,
// no "..". False after the message "invalid filename: " + the name.
bool CheckRunName(const std::string& name);

// The paths of a run in the project folder `project` (existing subfolders found in any case).
struct StratawaveRunPaths {
  std::string ModelFolder;  // the run's working folder, which holds the deck and REFLECT.DAT
  std::string Deck;
  std::string FileList;
  std::string PsvFile;
  std::string ShFile;
  // The three lines of REFLECT.DAT: the paths relative to ModelFolder.
  std::string DeckEntry, PsvEntry, ShEntry;
};
StratawaveRunPaths RunPathsOf(const std::string& project, const std::string& runName);

// The longest path the program reads from a line of REFLECT.DAT.
inline constexpr size_t kLongestFileListPath = 80;

// REFLECT.DAT's text, lines ended by CR LF.
std::string FileListText(const StratawaveRunPaths& paths);

}  // namespace velocity
