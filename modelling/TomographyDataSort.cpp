/*
 * Puts the data lines into shot order, on disk and in memory. Each line gets a key of three node
 * numbers, an index list is sorted by these keys, and one walk through it builds the new text and
 * marks where the source node changes. The sorted lines reach `files` only after the file has been
 * replaced, so file, lines and shot table agree on success. The grid origin and spacing in `run`
 * must be set before the call.
 */
#include "modelling/TomographyDataSort.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <vector>

#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace modelling {
namespace {

// Source x, source second coordinate and receiver x of a line as node numbers.
using TomographyShotKey = std::array<int32_t, 3>;

TomographyShotKey TomographyLineKey(const TomographyRun& run, const std::string& line, int32_t secondCoordinate) {
  std::vector<std::string> tokens;
  for (std::size_t at = 0;;) {
    at = line.find_first_not_of(", \t", at);
    if (at == std::string::npos) break;
    const std::size_t end = std::min(line.find_first_of(", \t", at), line.size());
    tokens.push_back(line.substr(at, end - at));
    at = end;
  }
  // Positions count from 1, as the columns do; a missing or unreadable number counts as 0, so
  // every line gets a key.
  const auto value = [&tokens](std::size_t position) {
    const std::optional<double> v = position <= tokens.size() ? shell::TextToFloat(tokens[position - 1]) : std::nullopt;
    return v.value_or(0.0);
  };
  // With LengthScale 1, XMin 10 and D 0.5, x = 12 gives 2 / 0.5 + 1 = node 5. Sources that round
  // to the same node belong to one shot.
  const auto node = [&run](double v, float min) { return shell::RoundHalfEven((v * LengthScale - min) / run.D) + 1; };
  const std::size_t second = secondCoordinate == 1 ? 5 : 4;
  return {node(value(3), run.XMin), node(value(second), run.ZMin), node(value(6), run.XMin)};
}

}  // namespace

bool SortTravelTimeFile(TomographyRun& run, TomographyInputFiles& files, const std::string& dataFile,
                        int32_t lineCount, int32_t secondCoordinate) {
  // Entry 0 is a filler that lets shots count from 1.
  run.ShotStart.assign(1, 0);
  run.ShotCount = 0;
  std::string content;
  if (platform::ReadWholeFile(ExistingCompanionFile(dataFile), content) != 0) {
    platform::ShowError("error during reading tomography datafile - please check");
    return false;
  }
  std::vector<std::string> lines = shell::SplitTextLines(content);
  const auto count = static_cast<std::size_t>(std::max(0, lineCount));
  if (lines.size() < count) {
    platform::ShowError("error during reading tomography data");
    return true;
  }
  // Lines past the count are dropped here and do not return to the rewritten file.
  lines.resize(count);
  std::vector<TomographyShotKey> keys;
  keys.reserve(count);
  for (const std::string& line : lines) keys.push_back(TomographyLineKey(run, line, secondCoordinate));
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  // A single carriage return anywhere in the file selects CR LF for every line.
  const char* lineEnd = content.find('\r') != std::string::npos ? "\r\n" : "\n";
  std::string sorted;
  std::vector<std::string> sortedLines;
  sortedLines.reserve(count);
  for (std::size_t m = 0; m < count; ++m) {
    const std::size_t line = order[m];
    sorted += lines[line];
    sorted += lineEnd;
    // The text is moved out after it was appended above; the comparison below needs just the keys.
    sortedLines.push_back(std::move(lines[line]));
    // The receiver x, key 2, orders lines within a shot but starts none. Source nodes (3,1),
    // (3,1), (7,1) give ShotStart 0, 1, 3 and ShotCount 2.
    const bool newShot = m == 0 || keys[line][0] != keys[order[m - 1]][0] || keys[line][1] != keys[order[m - 1]][1];
    if (newShot && run.ShotCount < MaxTomographyShots) {
      run.ShotStart.push_back(static_cast<int32_t>(m + 1));
      ++run.ShotCount;
    }
  }
  if (platform::WriteFileAtomically(ExistingCompanionFile(dataFile), sorted) != 0) {
    platform::ShowError("error during sorting tomography datafile - file must not be read only - please check");
    // The shot table describes the sorted order, which the file did not take on, so it is emptied
    // again.
    run.ShotStart.assign(1, 0);
    run.ShotCount = 0;
    return false;
  }
  files.DataLines = std::move(sortedLines);
  files.NextDataLine = 0;
  return true;
}

}  // namespace modelling
