/*
 * Writes geometry text files with one line per trace, taking the numbers of each line from a
 * callback. The text goes through an atomic writer, so the target path receives it only at the
 * commit, after the last trace. The geometry-array variant only limits the trace count and hands
 * over a callback that reads the global CMP arrays.
 */
#include "io/headertables/ShotGeometryFile.h"

#include <algorithm>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/text/FieldTexts.h"
#include "velocity/VelocityState.h"

namespace headers {

bool WriteShotGeometryLines(const std::string& path, int32_t traceCount, const ShotGeometryLineValues& valuesOf) {
  platform::AtomicFileWriter out;
  if (!out.Begin(path)) {
    out.IoResult();
    platform::ShowError("error during assigning file " + path);
    return false;
  }
  std::vector<double> values;
  std::string line;
  for (int32_t trace = 1; trace <= traceCount; ++trace) {
    // One vector serves all traces; without emptying it, a callback that appends would repeat the
    // previous trace's values.
    values.clear();
    valuesOf(trace, values);
    line = std::to_string(trace);
    for (const double value : values) {
      line += ' ';
      shell::AppendScientificField(line, value, 14);
    }
    line += "\r\n";
    out.File().Bytes().Write(line.data(), static_cast<int64_t>(line.size()));
  }
  if (!out.Commit()) {
    out.IoResult();
    platform::ShowError("error during writing " + path);
    return false;
  }
  return true;
}

bool WriteGeometryArraysShotFile(const std::string& path, int32_t traceCount) {
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  // The arrays are indexed by trace (entry 0 unused).
  const auto held = static_cast<int32_t>(
      std::min({g.GeometryDistance.size(), g.GeometryShotX.size(), g.GeometryShotY.size(),
                g.GeometryReceiverX.size(), g.GeometryReceiverY.size()}));
  // The shortest array decides: 101 entries allow traces 1..100. Empty arrays give held - 1 = -1,
  // which max lifts to 0, so clamp keeps a valid range and no line is written.
  return WriteShotGeometryLines(path, std::clamp(traceCount, 0, std::max(held - 1, 0)),
                                [&g](int32_t trace, std::vector<double>& values) {
                                  const auto t = static_cast<size_t>(trace);
                                  values = {g.GeometryDistance[t], g.GeometryShotX[t], g.GeometryShotY[t],
                                            g.GeometryReceiverX[t], g.GeometryReceiverY[t]};
                                });
}

}  // namespace headers
