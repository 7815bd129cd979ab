/*
 * Reads a layer file into a pair of points per layer and, when replacing, puts the caller's
 * velocities into a text copy of that file. Points, title and copy text are built in locals in a
 * single pass. The copy is written next, and the caller's arrays change only after that write has
 * succeeded, so the order of these steps must stay.
 */
#include "velocity/WinMaswModels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/text/TextRoutines.h"
#include "velocity/PointNumbers.h"

namespace velocity {
namespace {

constexpr int kMaxLayers = MaxVelocityPoints / 2;

struct LayoutColumns {
  int Velocity;  // 1-based column of the velocity
  int Consumed;  // columns a layer line holds
};

LayoutColumns ColumnsOf(WinMaswLayout layout) {
  return layout == WinMaswLayout::SVelocity ? LayoutColumns{2, 4} : LayoutColumns{5, 7};
}

bool ReadLine(std::ifstream& file, std::string& line) {
  if (!std::getline(file, line)) return false;
  // The file is opened in binary mode, so the carriage return of a CR LF line end is still there.
  // Left in place, it would keep a blank line from counting as empty and ending the layer list.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Returns exactly `wanted` entries however short the line is, so the caller can index its columns
// unchecked.
std::vector<std::string> LineTokens(const std::string& line, int wanted) {
  std::vector<std::string> tokens;
  int position = 1;
  for (int i = 0; i < wanted; ++i) tokens.push_back(shell::GetNextToken(line, position));
  return tokens;
}

float NumberOf(const std::string& token) { return PointDecimalNumber(token).value_or(0); }

// The velocity as the copy writes it: fixed notation without decimals.
std::string WholeNumberText(float value) {
  // The largest float has 39 digits in this notation, so 64 characters hold every value.
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
  return text;
}

std::string BaseNameOf(const std::string& path) {
  std::string name = platform::FileNameOfPath(path);
  const size_t dot = name.rfind('.');
  // Only the last extension goes: LINE.A.MOD gives LINE.A. A name whose only dot is its first
  // character stays whole.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

bool HasFolderPart(const std::string& name) {
  return name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
         name.find("..") != std::string::npos;
}

}  // namespace

bool ReadOrReplaceWinMASWModel(const std::string& fileName, std::string& title, VelocityPointArray& velocities,
                               VelocityPointArray& depths, int32_t& count, WinMaswLayout layout, bool replace,
                               float distanceUnitPerMeter) {
  replace = replace && layout == WinMaswLayout::PVelocity;
  std::ifstream file;
  if (platform::FileExists(fileName)) file.open(fileName, std::ios::binary);
  if (!file.is_open()) {
    for (int i = 1; i <= MaxVelocityPoints; ++i) {
      depths[i] = 0;
      if (!replace) velocities[i] = 0;
    }
    count = 0;
    platform::ShowError("1D-velocityfile " + fileName + " not found - velocities set to 0");
    return false;
  }

  std::optional<std::string> copyPath;
  if (replace) {
    std::string name = shell::UpperCaseText(BaseNameOf(fileName));
    // With a cancelled or empty name copyPath stays unset, but `replace` stays true, so the layers
    // below still take the caller's velocities.
    if (platform::AskText("winMASW-velocity model", "enter new filename", name) && !name.empty()) {
      if (HasFolderPart(name)) {
        platform::ShowError("invalid filename " + name + " - no folder allowed");
        return false;
      }
      copyPath = platform::JoinPath(platform::FolderOfPath(fileName), name + ".MOD");
    }
  }

  // The model is built aside, so that a refused copy leaves the caller's model as it was.
  VelocityPointArray newVelocities{};
  VelocityPointArray newDepths{};
  std::string newTitle;
  ReadLine(file, newTitle);
  std::string copy = newTitle + "\r\n";
  const LayoutColumns columns = ColumnsOf(layout);
  int layers = 0;
  std::string line;
  while (ReadLine(file, line) && !line.empty()) {
    // Further lines reuse the last layer's index, yet each is still appended to the copy.
    if (layers < kMaxLayers) ++layers;
    const int k = layers;
    std::vector<std::string> tokens = LineTokens(line, columns.Consumed);
    float velocity = replace ? velocities[2 * k] : NumberOf(tokens[columns.Velocity - 1]);
    if (replace) tokens[columns.Velocity - 1] = WholeNumberText(velocity);
    // Comes after the copy's text is set: a model velocity of 0 is written as 0 but kept as 0.001
    // in the points.
    if (velocity <= 0) velocity = 0.001F;
    newVelocities[2 * k - 1] = newVelocities[2 * k] = velocity;
    newDepths[2 * k - 1] = k == 1 ? 0 : newDepths[2 * k - 2];
    // Thicknesses 5 and 10 with a factor of 1 give depths 0, 5, 5, 15 and a count of 3.
    newDepths[2 * k] = newDepths[2 * k - 1] + NumberOf(tokens[0]) * distanceUnitPerMeter;
    // The 0 stands in for an empty column, which would otherwise vanish between the blanks and
    // shift the later columns.
    for (const std::string& token : tokens) copy += " " + (token.empty() ? std::string("0") : token);
    copy += "\r\n";
  }
  file.close();

  if (copyPath && platform::WriteFileAtomically(*copyPath, copy) != 0) {
    platform::ShowError("error during assignment of file " + *copyPath);
    return false;
  }
  title = newTitle;
  // Past the last layer the depths are 0; so are the velocities of a plain read, while a
  // replacing read keeps the model's.
  for (int i = 1; i <= MaxVelocityPoints; ++i) {
    depths[i] = newDepths[i];
    if (!replace || i <= 2 * layers) velocities[i] = newVelocities[i];
  }
  count = 2 * layers - 1;
  return true;
}

}  // namespace velocity
