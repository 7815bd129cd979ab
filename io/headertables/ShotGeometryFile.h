#pragma once
// The shot geometry text file (*.DST): one line per trace, the trace number and then its values,
// each after a blank as the 23-character default real text, lines ended by CR LF.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace headers {

// The values of the line of trace `trace`.
using ShotGeometryLineValues = std::function<void(int32_t trace, std::vector<double>& values)>;

// Writes the lines of traces 1..traceCount into `path`, replaced as a whole. Shows "error during
// assigning file " + path when it cannot be created and "error during writing " + path when
// writing fails, and returns false then (the file that stood there stays).
bool WriteShotGeometryLines(const std::string& path, int32_t traceCount, const ShotGeometryLineValues& valuesOf);

// The shot geometry file of the CMP geometry arrays: distance, shot x, shot y, receiver x and
// receiver y of traces 1..traceCount (at most the traces the arrays hold). Called by the CMP
// panel's "save on AsciiFile" (the 2D window's geometry tab).
bool WriteGeometryArraysShotFile(const std::string& path, int32_t traceCount);

}  // namespace headers
