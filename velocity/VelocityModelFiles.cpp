/*
 * Reads and writes the text files of velocity models: a 1D file has a title, a dimension line, a
 * position line and then one depth and velocity per line; a 2D file has a count and then the names
 * of 1D files. Points are stored from index 1, and a model's Count is one less than its number of
 * points, which reader and writer both rely on. The readers and the 1D writer report file errors
 * to the user and return false. Get2DModelRanges reads every listed file through ListedModelPath
 * and Read1DVelocityFile.
 */
#include "velocity/VelocityModelFiles.h"

#include <algorithm>
#include <fstream>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"
#include "velocity/PointNumbers.h"

namespace velocity {
namespace {

// Characters of a 1D velocity file name in a 2D model file.
constexpr size_t MaxModelNameLength = 80;

// A number of a model file; 0 when the text is not a number.
float ModelFileNumber(const std::string& token) { return PointDecimalNumber(token).value_or(0); }

// One line of a text file without its line end; false at the end of the file.
bool ReadModelLine(std::ifstream& file, std::string& line) {
  if (!std::getline(file, line)) return false;
  // Files are opened in binary mode, so the carriage return is still there. Left in place, it
  // would keep a blank line from being empty, and the point loop would not stop at it.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Factor from velocities per second to velocities per time unit of the current profile.
float PerSecondToTimeUnit() {
  const shell::ShortString& time = shell::FileHeader.TimeDimension;
  // 2000 per second becomes 2 per millisecond. Texts not matched here leave velocities as they
  // are.
  if (time == "MSEK" || time == "MSEC" || time == "ms") return 0.001F;
  if (time == "\xB5s") return 0.000001F;
  return 1;
}

}  // namespace

void ClearVelocityModel(VelocityPointArray& velocities, VelocityPointArray& depths) {
  for (int i = 1; i <= MaxVelocityPoints; ++i) {
    velocities[i] = 0;
    depths[i] = 0;
  }
}

bool Read1DVelocityFile(const std::string& fileName, bool convert, float distanceUnitPerMeter, VelocityModel1D& model) {
  // Cleared before the file is opened, so a failed read leaves zero velocities and not the points
  // of the model read before into the same object.
  ClearVelocityModel(model.Velocities, model.Depths);
  model.Count = 0;
  std::ifstream file;
  if (platform::FileExists(fileName)) file.open(fileName, std::ios::binary);
  if (!file.is_open()) {
    platform::ShowError("1D-velocityfile " + fileName + " not found - velocities set to 0");
    return false;
  }
  std::string line;
  model.Title.clear();
  ReadModelLine(file, model.Title);
  // At the end of a file getline may leave the string untouched; without clearing, a short file
  // would have its previous line taken again.
  line.clear();
  ReadModelLine(file, line);
  model.Dimension = line;  // the first 20 characters
  line.clear();
  ReadModelLine(file, line);
  int tokenPosition = 1;
  model.Position = ModelFileNumber(shell::GetNextToken(line, tokenPosition));
  model.Position2 = ModelFileNumber(shell::GetNextToken(line, tokenPosition));

  const float velocityFactor = convert ? PerSecondToTimeUnit() : 1;
  int points = 0;
  while (ReadModelLine(file, line) && !line.empty()) {
    // Past the array limit the index stays at the last point, so further lines overwrite it and
    // the last line of the file wins.
    if (points < MaxVelocityPoints) ++points;
    tokenPosition = 1;
    model.Depths[points] = ModelFileNumber(shell::GetNextToken(line, tokenPosition)) * distanceUnitPerMeter;
    float velocity = ModelFileNumber(shell::GetNextToken(line, tokenPosition));
    // Zero, negative and unreadable velocities get a small positive value, applied before the unit
    // factor, so that no velocity is stored as zero.
    if (velocity <= 0) velocity = 0.001F;
    model.Velocities[points] = velocity * velocityFactor;
  }
  // Three point lines give Count 2, and a file without points gives -1; loops running up to Count
  // or Count + 1 then do nothing.
  model.Count = points - 1;
  return true;
}

bool Write1DVelocityFile(const std::string& fileName, const VelocityModel1D& model, float distanceUnitPerMeter,
                         bool askOverwrite) {
  // Declining the overwrite returns false without a message, just as a failed write returns false
  // after one.
  if (askOverwrite && platform::FileExists(fileName) &&
      !platform::AskYesNo("file " + fileName + " already exists - overwrite?")) {
    return false;
  }
  std::string text = model.Title + "\r\n" + std::string(model.Dimension.View()) + "\r\n" +
                     shell::FixedField(model.Position, 10, 4) + shell::FixedField(model.Position2, 10, 4) + "\r\n";
  // Undoes the scaling of the reader for depths, with 1 in place of a factor that cannot be
  // divided by. Velocities are written in the unit the model holds, also when they were converted
  // on reading.
  const float perMeter = distanceUnitPerMeter > 0 ? distanceUnitPerMeter : 1;
  for (int32_t i = 1; i <= std::min(model.Count + 1, MaxVelocityPoints); ++i) {
    text += shell::FixedField(model.Depths[i] / perMeter, 10, 4) + shell::FixedField(model.Velocities[i], 10, 4) + "\r\n";
  }
  // The text is complete before the file is touched, so an error while building it cannot leave a
  // half written model.
  if (platform::WriteFileAtomically(fileName, text) != 0) {
    platform::ShowError("error during assignment of file " + fileName);
    return false;
  }
  return true;
}

bool Read2DModelFile(const std::string& fileName, std::vector<std::string>& names) {
  std::ifstream file;
  if (platform::FileExists(fileName)) file.open(fileName, std::ios::binary);
  if (!file.is_open()) {
    platform::ShowError("error during opening 2D-file");
    return false;
  }
  // Reached only once the file is open; before that the caller's list is left as it was.
  names.clear();
  std::string line;
  ReadModelLine(file, line);
  int tokenPosition = 1;
  const int announced = static_cast<int>(ModelFileNumber(shell::GetNextToken(line, tokenPosition)));
  const int wanted = std::min(announced, MaxTwoDModelNames);
  // The count in the first line is an upper limit: fewer names are accepted, lines beyond it are
  // ignored, and an unreadable count reads as 0 and ends in the message below. A blank line within
  // the count is taken as a name.
  while (static_cast<int>(names.size()) < wanted && ReadModelLine(file, line)) {
    names.push_back(line.substr(0, MaxModelNameLength));
  }
  if (names.empty()) {
    platform::ShowError("no 1D-models found");
    return false;
  }
  return true;
}

std::string TwoDModelListText(const std::vector<std::string>& names) {
  std::string text = shell::IntegerField(static_cast<int64_t>(names.size()), 4) + "\r\n";
  for (const std::string& name : names) text += name + "\r\n";
  return text;
}

// An exact match comes first, then one that differs in case. If neither exists the plain path is
// returned, so the reader's error message shows the name as listed.
std::string ListedModelPath(const std::string& folder, const std::string& name) {
  const std::string path = platform::JoinPath(folder, name);
  if (platform::FileExists(path)) return path;
  return platform::ResolvePathIgnoringCase(path).value_or(path);
}

void Get2DModelRanges(const std::vector<std::string>& names, const std::string& rawDataFolder,
                      float distanceUnitPerMeter, VelocityModel1D& work, float& minPosition, float& maxPosition,
                      float& minDepth, float& maxDepth) {
  minPosition = minDepth = 1e20F;
  maxPosition = maxDepth = -1e20F;
  for (const std::string& name : names) {
    Read1DVelocityFile(ListedModelPath(rawDataFolder, name), true, distanceUnitPerMeter, work);
    minPosition = std::min(minPosition, work.Position);
    maxPosition = std::max(maxPosition, work.Position);
    for (int32_t i = 1; i <= std::min(work.Count, MaxVelocityPoints); ++i) {
      minDepth = std::min(minDepth, work.Depths[i]);
      maxDepth = std::max(maxDepth, work.Depths[i]);
    }
  }
  // An empty list returns with the minima above the maxima.
  if (names.empty()) return;
  // The lower margin uses the maximum already widened: positions 0 to 100 become -11 to 110, so
  // swapping the two lines changes the result.
  maxPosition += 0.1F * (maxPosition - minPosition);
  minPosition -= 0.1F * (maxPosition - minPosition);
  // A single position has no width to widen, so 50 becomes 49 to 51.
  if (minPosition == maxPosition) {
    minPosition -= 1;
    maxPosition += 1;
  }
  // The depth axis starts at 0 whatever minimum was found, and gets a tenth more at the bottom: 20
  // becomes 22.
  minDepth = 0;
  maxDepth += 0.1F * maxDepth;
}

}  // namespace velocity
