/*
 * Saves the cube settings as a list of integers and loads them back by position. The order in
 * which WriteCubeParameterFile emits the values is the index order that ReadCubeParameterFile
 * relies on, so the two must change together. The reader accepts shorter lists and reports through
 * flags which optional groups it found.
 */
#include "threed/CubeParameterFile.h"

#include <charconv>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "shell/text/TextRoutines.h"

namespace threed {
namespace {

constexpr size_t kCubeParametersAlwaysRead = 6;
// Counts 6 angles and scales, the magnification, 9 coordinates and the tolerance; it is also the
// index of the flip value that follows.
constexpr size_t kCubeIndividualCutEnd = 17;

// The integers of the lines up to the first line that holds none.
std::vector<int32_t> LeadingCubeParameterIntegers(const std::vector<std::string>& lines) {
  std::vector<int32_t> values;
  for (const std::string& line : lines) {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos) break;
    // std::from_chars takes no plus sign, so one is stepped over first.
    if (line[start] == '+') ++start;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(line.data() + start, line.data() + line.size(), value);
    // Trailing blanks and a carriage return are allowed, but 12.5 leaves .5 behind and ends the
    // list, as does a value beyond 32 bits.
    if (error != std::errc() || line.find_first_not_of(" \t\r", static_cast<size_t>(end - line.data())) != std::string::npos) {
      break;
    }
    values.push_back(value);
  }
  return values;
}

}  // namespace

std::string CubeParameterFileName(const std::string& projectDir) { return projectDir + "/Cube3DPar.txt"; }

bool WriteCubeParameterFile(const std::string& fileName, const CubeParameters& p) {
  std::string text;
  const auto line = [&text](int32_t value) { text += std::to_string(value) + "\r\n"; };
  for (const int32_t angle : p.Angles) line(angle);
  for (const int32_t scale : p.Scales) line(scale);
  line(p.Magnification);
  for (const int32_t point : p.IndividualCutPoints) line(point);
  line(p.IndividualCutTolerance);
  line(p.FlipZ ? 1 : 0);
  return platform::WriteFileAtomically(fileName, text) == 0;
}

std::optional<ReadCubeParameters> ReadCubeParameterFile(const std::string& fileName, const CubeParameters& current) {
  std::string content;
  const std::string path = platform::ResolvePathIgnoringCase(fileName).value_or(fileName);
  if (platform::ReadWholeFile(path, content) != 0) return std::nullopt;
  const std::vector<int32_t> v = LeadingCubeParameterIntegers(shell::SplitTextLines(content));
  if (v.size() < kCubeParametersAlwaysRead) return std::nullopt;
  ReadCubeParameters read;
  CubeParameters& p = read.Values;
  p = current;
  for (size_t i = 0; i < 3; ++i) {
    p.Angles[i] = v[i];
    p.Scales[i] = v[3 + i];
  }
  if (v.size() > kCubeParametersAlwaysRead) {
    p.Magnification = v[kCubeParametersAlwaysRead];
    read.HasMagnification = true;
  }
  // The cut is taken whole or not at all: 12 integers set the magnification and leave the cut as
  // it was.
  if (v.size() >= kCubeIndividualCutEnd) {
    for (size_t i = 0; i < p.IndividualCutPoints.size(); ++i) p.IndividualCutPoints[i] = v[7 + i];
    p.IndividualCutTolerance = v[16];
    read.HasIndividualCut = true;
  }
  if (v.size() > kCubeIndividualCutEnd) {
    p.FlipZ = v[kCubeIndividualCutEnd] == 1;
    read.HasFlipZ = true;
  }
  return read;
}

}  // namespace threed
