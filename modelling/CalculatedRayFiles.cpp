/*
 * Converts node indices, times and ray paths of a finished ray-tracing run into a binary pick file
 * and a text ray file, and merges the two leg files of a reflection into one. Both writers step
 * through the receivers from entry 1, because entry 0 is the source. Ray text is built completely
 * in memory and then written at once. Joining compares whole text lines, so it depends on both
 * legs being printed in the same line format.
 */
#include "modelling/CalculatedRayFiles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "modelling/ModelFolder.h"
#include "modelling/RasterFileText.h"
#include "modelling/SourceReceiverPlacement.h"
#include "pickfiles/PickRecord.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/GlobalSettings.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace modelling {
namespace {

constexpr int kRayFieldWidth = 14;
// The time below which the first point of a ray is written.
constexpr double kFirstRayPointLimit = 99999999.0;
// Characters of a first-leg line that the joining compares.
constexpr std::size_t kJoinedLineChars = 80;

// Node 1 lies on the start: with start 10 and h = 0.5, node 5 is at 12 and node 0 at 9.5.
double RayNodeCoordinate(double start, int32_t node, double h) { return start + (node - 1) * h; }

void AppendRayField(std::string& text, double value) {
  const std::string field = shell::FixedField(value, kRayFieldWidth, 6);
  // A longer number is cut to its first 14 characters, which keeps the columns in place.
  text.append(field, 0, kRayFieldWidth);
}

std::string RayPointLine(const CalculatedRunResults& run, GridNode node, double time) {
  const TRayTracingRecord& r = run.Record;
  std::string line;
  AppendRayField(line, RayNodeCoordinate(r.ZMin, node.Z, r.DeltaX));
  AppendRayField(line, RayNodeCoordinate(r.XMin, node.X, r.DeltaX));
  line += "    0.000000";
  AppendRayField(line, time);
  line += " /";
  return line;
}

bool WriteRayTextFile(const std::string& path, const std::string& text, const char* what) {
  if (platform::WriteFileAtomically(path, text) == 0) return true;
  platform::ShowError(std::string("error during writing ") + what + " " + path);
  return false;
}

}  // namespace

std::string CalculatedPickFilePath(const std::string& outputName, int32_t reflectionNumber) {
  const std::string name = reflectionNumber >= 1 ? outputName + "R" + std::to_string(reflectionNumber) : outputName;
  return platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "LINEDATA"), name + ".PCK");
}

std::string ReflectionLegFilePath(int32_t leg) {
  const std::string name = leg == 1 ? "dummy01.nra" : "dummy02.nra";
  return ExistingCompanionFile(platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII"), name));
}

bool WriteCalculatedPicks(const CalculatedRunResults& run, const std::string& path) {
  const TRayTracingRecord& r = run.Record;
  const double h = r.DeltaX;
  const int32_t n = static_cast<int32_t>(run.Nodes.size());
  // A step of 0 would never advance the loop below, hence the minimum of 1.
  const int32_t step = std::max(1, r.OutputScale);
  const ReceiverLine line = UsedReceiverLine(r);
  // Distance is measured from the start coordinate on the axis along which the receiver line is
  // longer; x wins a tie. For a line from x = 10 to 50 at constant depth, a receiver at x = 30
  // gets 10 + 20 = 30.
  const bool alongZ = std::fabs(line.ZEnd - line.ZStart) > std::fabs(line.XEnd - line.XStart);
  const double base = alongZ ? line.ZStart : line.XStart;
  const GridNode source = run.Nodes.empty() ? GridNode{} : run.Nodes[0];
  const double sourceDepth = RayNodeCoordinate(r.ZMin, source.Z, h);

  picks::TotalLineGraphRecord set;
  set.LineGraphHeader.TimeDimension = r.ModelType >= 10 ? "ms" : "ns";
  set.LineGraphHeader.DistanceDimension = shell::ModDefDistDimText();
  for (int32_t k = 1; k < n; k += step) {
    const GridNode node = run.Nodes[static_cast<std::size_t>(k)];
    const double x = RayNodeCoordinate(r.XMin, node.X, h);
    const double depth = RayNodeCoordinate(r.ZMin, node.Z, h);
    const float time = run.Grid.TimeAt(node);
    picks::LineGraphValueRecord& pick = set.LineGraphValues.emplace_back();
    pick.SourceX = RayNodeCoordinate(r.XMin, source.X, h);
    (run.SecondCoordinate == 1 ? pick.SourceZ : pick.SourceY) = sourceDepth;
    pick.ReceiverX = x;
    (run.SecondCoordinate == 1 ? pick.ReceiverZ : pick.ReceiverY) = depth;
    pick.Distance = base + std::hypot(x - line.XStart, depth - line.ZStart);
    pick.Time = time == UnsetTravelTime ? 0.0 : static_cast<double>(time);
    // The receiver's index, not a running count: a step of 5 gives 1, 6, 11.
    pick.TraceNumber = k;
    pick.Code = run.ReflectionNumber;
    pick.ProfileNumber = run.ProfileNumber;
  }
  set.LineGraphHeader.NoOfPoints = static_cast<int32_t>(set.LineGraphValues.size());

  platform::AtomicFileWriter out;
  if (!out.Begin(path)) {
    out.IoResult();
    platform::ShowError("error during opening pick file " + path);
    return false;
  }
  platform::BinaryFile& file = out.File().Bytes();
  const bool written = file.Write(&set.LineGraphHeader, sizeof(picks::LineGraphHeaderRecord)) &&
                       file.Write(set.LineGraphValues.data(),
                                  sizeof(picks::LineGraphValueRecord) * set.LineGraphValues.size());
  if (!written || !out.Commit()) {
    out.IoResult();
    platform::ShowError("error during writing pick file " + path);
    return false;
  }
  return true;
}

void WriteRayFile(const CalculatedRunResults& run, const std::string& path) {
  std::string text = "/\r\n";
  const int32_t n = static_cast<int32_t>(run.Nodes.size());
  const int32_t step = std::max(1, run.Record.OutputScale);
  const int32_t pointStep = std::max(1, run.Record.Discretization);
  // Without rays only the framing slashes are written. Points is indexed like Nodes, so it needs
  // an entry for every receiver index used here.
  for (int32_t k = 1; run.Rays && k < n; k += step) {
    const std::vector<GridNode>& points = run.Rays->Points[static_cast<std::size_t>(k)];
    double lastTime = kFirstRayPointLimit;
    for (int32_t p = 1; p <= run.Rays->Capacity && static_cast<std::size_t>(p) <= points.size(); p += pointStep) {
      const GridNode node = points[static_cast<std::size_t>(p - 1)];
      // An index of 0 or less in either direction ends the ray.
      if (node.X <= 0 || node.Z <= 0) break;
      const double time = run.Grid.TimeAt(node);
      // Times must fall strictly along the written ray: 40, 38, 39, 35 is written as 40, 38, 35.
      if (time >= lastTime) continue;
      text += RayPointLine(run, node, time) + "\r\n";
      lastTime = time;
    }
    text += "/\r\n";
  }
  text += "/\r\n/\r\n";
  WriteRayTextFile(path, text, "ray file");
}

bool JoinReflectionRays(const std::string& path) {
  TextFileLines firstLegs;
  TextFileLines secondLegs;
  if (!firstLegs.Open(ReflectionLegFilePath(1)) || !secondLegs.Open(ReflectionLegFilePath(2))) return false;
  std::vector<std::string> list;
  std::unordered_map<std::string, std::size_t> firstOccurrence;  // the search from the list's start
  std::string_view line;
  while (firstLegs.Next(line)) {
    // A line from RayPointLine has at most 56 characters (three fields of 14, 12 for y, 2 for the
    // slash), so this cut leaves it whole and able to match.
    list.emplace_back(line.substr(0, std::min(line.size(), kJoinedLineChars)));
    // For a repeated line the earliest index is kept.
    firstOccurrence.try_emplace(list.back(), list.size() - 1);
  }

  std::string text = "/\r\n";
  secondLegs.Next(line);  // the head line
  bool lastWasSlash = true;
  bool restOfBlockSkipped = false;
  while (secondLegs.Next(line)) {
    if (line == "/") {
      // Two slashes in a row end the reading. Because the flag starts true, a leg file of slashes
      // alone stops here at once.
      if (lastWasSlash) break;
      text += "/\r\n";
      lastWasSlash = true;
      restOfBlockSkipped = false;
      continue;
    }
    lastWasSlash = false;
    if (restOfBlockSkipped) continue;
    text.append(line);
    text += "\r\n";
    const auto match = firstOccurrence.find(std::string(line));
    if (match == firstOccurrence.end()) continue;
    // A second leg A, B, C and a first leg B, D, E give A, B, D, E: the shared point is written
    // once, and the flag set below drops C. A second leg without a match is kept whole.
    for (std::size_t i = match->second + 1; i < list.size() && list[i] != "/"; ++i) text += list[i] + "\r\n";
    restOfBlockSkipped = true;
  }
  text += "/\r\n/\r\n";
  return WriteRayTextFile(path, text, "ray file");
}

}  // namespace modelling
