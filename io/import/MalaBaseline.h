#pragma once
// The MALA baseline file (.obm) of a 3D survey: the baseline from start B to end E and, for each
// line file, its offset along the line, its angle and its position along the baseline. With
// "correct for baseline" every converted line is placed on the baseline by these values.
#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace io {

struct ObmBaselineEntry {
  std::string name;         // line file name with the sample extension, upper case kept as read
  double lineOffset = 0;    // distance along the line of its crossing with the baseline
  double angleDegrees = 0;  // direction of the line against the baseline
  double position = 0;      // distance of the crossing from the baseline start
};

struct ObmBaselineFile {
  double b1 = 0, b2 = 0, e1 = 0, e2 = 0;  // baseline start and end
  std::vector<ObmBaselineEntry> entries;
};

// The number at the end of a line of a baseline file (after a colon or the last character that
// cannot belong to a number); nothing when there is none.
std::optional<double> ExtractObmValue(const std::string& line);

// Reads a baseline file. Entry names get ".rd7" for `formatName` "MALA RD7", ".rd3" otherwise;
// an entry's angle defaults to `defaultAngle`. At most 5000 entries; reading stops at the end or
// at an entry without a line offset.
ObmBaselineFile ParseObmBaselineFile(std::istream& in, const std::string& formatName, double defaultAngle);

// The placement of the chosen files (index 1..count, 0 unused) on a baseline.
struct MalaBaseline {
  double b1 = 0, b2 = 0;  // baseline start
  double angle = 0;       // direction of the baseline from +x towards +y, radians
  std::vector<double> lineOffset, lineAngle, position;  // per chosen file; lineAngle in radians
};

// Asks for the baseline file of the chosen files ImportConversion.ImportFileList[1..count] and
// matches them with its entries. Nothing when the user cancels or declines: no file chosen, the
// file cannot be opened, a chosen file has no entry or the angles contradict the meandering.
// Switches the import's meandering off (with a message): the angles decide the direction.
std::optional<MalaBaseline> ReadObmBaselineFile();

// Start and end coordinates of converted file `n` of `traceCount` traces `traceIncrement` apart.
struct BaselineLineEnds {
  double xStart = 0, yStart = 0, xEnd = 0, yEnd = 0;
};
BaselineLineEnds PlaceLineOnBaseline(const MalaBaseline& baseline, int32_t n, int32_t traceCount, double traceIncrement);

}  // namespace io
