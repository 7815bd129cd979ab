#pragma once
// A 2D line from a 3D-file: the shot and receiver coordinates of its traces, the traces that lie
// on a line along x or y (within a deviation to one side), and the 2D profile pair written from
// them. The 3D-file is described by the header globals; they are the same afterwards.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace maps {

struct TraceCoordinates {
  double ShotX = 0, ShotY = 0, ShotZ = 0;
  double RecX = 0, RecY = 0, RecZ = 0;
};

// The coordinates of traces 1..NumberOfTraces of `dataFile`, read with the record length of the
// current header. None, after "error during assigning datafile " + name, when it cannot be opened.
std::optional<std::vector<TraceCoordinates>> ReadTraceCoordinates(const std::string& dataFile);

enum class LineOrientation { AlongX, AlongY };

// The traces (1-based, in file order) on the line at `lateralPosition` across it: their receiver
// lies on it, and their shot on it or, for a deviation D other than 0, up to |D| to the side of
// D's sign. Coordinates are compared as single-precision values, as the grid shows them.
std::vector<int32_t> TracesOnLine(const std::vector<TraceCoordinates>& traces, LineOrientation orientation,
                                  float lateralPosition, float maxDeviation);

// The output pair of "2D-filename" `name` in `rawDataFolder`: name.DAT and name.PAR. None, after
// its message, when the name is empty, holds a path separator or names the input.
struct ExtractionOutput {
  std::string DataFile;
  std::string HeaderFile;
};
std::optional<ExtractionOutput> ExtractionOutputFor(const std::string& rawDataFolder, const std::string& name,
                                                    const std::string& inputFile);

// Writes `traces` of `inputFile` into the output pair, the header that of the input with their
// count and the receivers of the first and last of them as the line's start and end. False after
// a message when the input cannot be read or a file cannot be written; then no output file is
// left and existing ones are as they were.
bool WriteLineFrom3DFile(const std::string& inputFile, const std::vector<int32_t>& traces,
                         const ExtractionOutput& output);

}  // namespace maps
