/*
 * Fills the path members of the run state from consecutive lines, so a line's position alone
 * decides which path it sets.
 */
#include "engines/gridpulse/FileList.h"

#include <algorithm>

#include "engines/gridpulse/TextInput.h"

namespace gridpulse {
namespace {

std::string PathOfLine(TextInput& input) {
  std::string path = input.NextLine();
  // On a line of blanks find_last_not_of returns npos, whose + 1 wraps to 0, so the whole line is
  // erased.
  path.erase(path.find_last_not_of(' ') + 1);
  if (path.size() > PathLength) {
    input.Fail("the path is longer than " + std::to_string(PathLength) + " characters");
  }
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace

void ReadFileList(FDRunState& state) {
  TextInput input(FileListName);
  state.FDRPath = PathOfLine(input);
  state.RasterPathP = PathOfLine(input);
  state.RasterPathS = PathOfLine(input);
  state.RasterPathD = PathOfLine(input);
  state.RasterPathQ = PathOfLine(input);
  state.RasterPathI = PathOfLine(input);
  for (int k = 1; k <= 6; ++k) state.OutputPath[k] = PathOfLine(input);
}

}  // namespace gridpulse
