/*
 * Turns the text layouts of pick files into picks appended to a set, then settles the set's units
 * and trace numbers. LoadPickTextFile holds the whole file in memory and runs one reader per
 * layout; the reader moves a PickTextCursor over the text and hands each finished pick to a
 * PickSink, stopping when the sink refuses one. The readers share the global file header, which
 * the 3D tomography reader can cause to be replaced. Units are settled only after reading, and
 * last the trace numbers are derived from the distances or the distances from the trace numbers,
 * except for 3D tomography.
 */
#include "pickfiles/PickTextFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "pickfiles/PickState.h"
#include "pickfiles/PickTextScan.h"
#include "pickfiles/PickTraceCheck.h"
#include "platform/BinaryFile.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

constexpr int32_t kMaxMatrixSources = 65536;

// Adds picks to the set being read and stops the read at the pick limit.
class PickSink {
 public:
  PickSink(int32_t& count, TotalLineGraphRecord& picks, const std::string& fileName)
      : count_(count), picks_(picks), fileName_(fileName) {
    // The vector gets exactly count_ entries, so that the next push_back lands at index count_ and
    // the two stay in step. With a count of 0 the old picks go; with 3 the first new pick becomes
    // element 3.
    picks_.LineGraphValues.resize(static_cast<size_t>(count_));
  }
  bool Add(const LineGraphValueRecord& pick) {
    if (count_ >= MaxPicksPerSet) {
      platform::ShowError("too many picks in file " + fileName_);
      return false;
    }
    picks_.LineGraphValues.push_back(pick);
    ++count_;
    return true;
  }

 private:
  // The caller's own count and set change during the read, so picks added before a stop stay in
  // them. All three referenced objects must outlive the sink.
  int32_t& count_;
  TotalLineGraphRecord& picks_;
  const std::string& fileName_;
};

// The bytes of a whole text file (not zeroed first: the files reach tens of megabytes).
struct FileText {
  std::unique_ptr<char[]> bytes;
  size_t size = 0;
  std::string_view View() const { return {bytes.get(), size}; }
};

bool ReadFileText(const std::string& fileName, FileText& text) {
  platform::BinaryFile file;
  if (!file.Open(fileName, platform::OpenMode::ReadOnly)) return false;
  const int64_t size = file.Size();
  if (size < 0) return false;
  text.bytes.reset(new char[static_cast<size_t>(size)]);
  const int64_t got = file.ReadSome(text.bytes.get(), static_cast<size_t>(size));
  if (got < 0) return false;
  // The view covers the bytes actually got, not those allocated, because the buffer starts
  // uninitialised and a short read leaves its tail unset.
  text.size = static_cast<size_t>(got);
  return true;
}

// A new pick of codes 3 to 7: every field 0 but the velocity.
LineGraphValueRecord VelocityPick() {
  LineGraphValueRecord pick;
  pick.Velocity = PickSets.ActPickVelocity;
  return pick;
}

// Rounds to single precision but hands back a double, so a time read as 0.1 is kept as the float
// nearest to 0.1.
double AsSingle(double value) { return static_cast<float>(value); }

// Rounds to the nearest integer, ties to the even one in the default rounding mode: 2.5 gives 2
// and 3.5 gives 4. NaN, infinities and values beyond the int32 range give 0, since converting them
// would be undefined; NaN fails the comparison by itself.
int32_t RoundToInt(double value) {
  const double rounded = std::nearbyint(value);
  return std::fabs(rounded) < 2147483647.0 ? static_cast<int32_t>(rounded) : 0;
}

// Reads `n` reals into values[0..n-1]; they may run on into the next lines.
bool ReadReals(PickTextCursor& cursor, double* values, int n) {
  for (int k = 0; k < n; ++k) {
    if (!cursor.ReadReal(values[k])) return false;
  }
  return true;
}

void ReadDistanceTimeList(PickTextCursor& cursor, PickSink& sink) {
  double v[2];
  // RestOfLineEmpty has to be asked before ReadReals, which skips line ends and would run across
  // an empty line instead of ending the list there.
  while (!cursor.AtEnd() && !cursor.RestOfLineEmpty() && ReadReals(cursor, v, 2)) {
    // Drops whatever follows the two values, so "12.5 30 7" gives distance 12.5 and time 30, and
    // the next pick starts on a fresh line.
    cursor.SkipLine();
    LineGraphValueRecord pick;
    pick.ReceiverX = pick.Distance = v[0];
    pick.Time = AsSingle(v[1]);
    if (!sink.Add(pick)) return;
  }
}

// The trace whose shot is nearest to the pick's source, among equal shots the one whose
// receiver is nearest to the pick's receiver, the first one of equals.
int32_t FindTraceByShotReceiver(const shell::ShotReceiverCoordinates& c, const LineGraphValueRecord& pick) {
  int32_t best = 1;
  double bestShot = std::numeric_limits<double>::infinity();
  double bestReceiver = bestShot;
  for (size_t i = 1; i < c.ShotX.size(); ++i) {
    const double shot = std::hypot(c.ShotX[i] - pick.SourceX, c.ShotY[i] - pick.SourceY, c.ShotZ[i] - pick.SourceZ);
    const double receiver =
        std::hypot(c.RecX[i] - pick.ReceiverX, c.RecY[i] - pick.ReceiverY, c.RecZ[i] - pick.ReceiverZ);
    // The receiver decides only on exact equality of the shot distances. With shot and receiver
    // distances (2, 9), (2, 4) and (3, 0) for traces 1 to 3, trace 2 wins. Strict comparisons keep
    // the earlier trace among full ties.
    if (shot < bestShot || (shot == bestShot && receiver < bestReceiver)) {
      best = static_cast<int32_t>(i);
      bestShot = shot;
      bestReceiver = receiver;
    }
  }
  return best;
}

void ReadTomography3D(PickTextCursor& cursor, PickSink& sink, bool& failed, bool checkTraces) {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const bool crosshole = shell::Globals.CrossholeMode;
  shell::ShotReceiverCoordinates coordinates;
  const bool withCoordinates = !crosshole && !header.DataFileNames[1].empty() && checkTraces;
  if (withCoordinates) {
    shell::ReadShotReceiverCoordinates(header.DataFileNames[1], coordinates, failed);
    if (failed) return;
  }
  // The coordinate read replaced the header globals by those of the data file's header.
  const double profileStart = shell::FileHeader.ProfileStart;
  const double traceIncrement = shell::FileHeader.TraceIncrement;
  double v[8];
  while (!cursor.AtEnd() && !cursor.RestOfLineEmpty() && ReadReals(cursor, v, 8)) {
    cursor.SkipLine();
    LineGraphValueRecord pick = VelocityPick();
    pick.Time = AsSingle(v[0]);
    pick.SourceX = v[2];
    pick.SourceY = v[3];
    pick.SourceZ = v[4];
    pick.ReceiverX = v[5];
    pick.ReceiverY = v[6];
    pick.ReceiverZ = v[7];
    // The second value of a line has two meanings: the trace number in crosshole mode, the pick
    // code otherwise.
    if (crosshole) {
      pick.TraceNumber = RoundToInt(v[1]);
    } else {
      pick.Code = RoundToInt(v[1]);
      pick.TraceNumber = withCoordinates ? FindTraceByShotReceiver(coordinates, pick) : 1;
    }
    // With a known trace the distance follows from its number: start 10, increment 0.5 and trace 5
    // give 12. Without one the receiver x stands in. The 1.0 makes the subtraction run in double.
    pick.Distance = crosshole || withCoordinates ? profileStart + (pick.TraceNumber - 1.0) * traceIncrement
                                                 : static_cast<double>(pick.ReceiverX);
    if (!sink.Add(pick)) return;
  }
}

void ReadTomography2D(PickTextCursor& cursor, PickSink& sink, bool checkTraces) {
  const std::string_view direction = shell::FileHeader.ProfileDirection.View();
  // The test for an empty direction must precede direction[0], which would otherwise read outside
  // the view.
  const bool alongY = checkTraces && !direction.empty() && (direction[0] == 'Y' || direction[0] == 'y');
  double v[6];
  while (!cursor.AtEnd() && !cursor.RestOfLineEmpty() && ReadReals(cursor, v, 6)) {
    cursor.SkipLine();
    LineGraphValueRecord pick = VelocityPick();
    pick.Time = AsSingle(v[0]);
    pick.Code = RoundToInt(v[1]);
    pick.SourceX = v[2];
    pick.SourceY = v[3];
    pick.ReceiverX = v[4];
    pick.ReceiverY = v[5];
    pick.Distance = alongY ? pick.ReceiverY : pick.ReceiverX;
    if (!sink.Add(pick)) return;
  }
}

// The numbers of a matrix line: tokens between tabs and blanks, commas taken as points,
// tokens that are no number skipped.
void MatrixNumbers(std::string_view line, std::vector<double>& numbers, size_t most) {
  numbers.clear();
  size_t position = 0;
  std::string token;
  while (position < line.size() && numbers.size() < most) {
    while (position < line.size() && (line[position] == ' ' || line[position] == '\t')) ++position;
    const size_t start = position;
    while (position < line.size() && line[position] != ' ' && line[position] != '\t') ++position;
    // Only blanks were left before the end of the line, so there is no further token.
    if (start == position) break;
    token.assign(line.substr(start, position - start));
    for (char& c : token) {
      if (c == ',') c = '.';
    }
    double value = 0;
    // A skipped token leaves no gap: "x 1,5 20" gives 1.5 and 20, so a text label in front of the
    // numbers does no harm to their order.
    if (ParseRealToken(token, value)) numbers.push_back(value);
  }
}

// The first line holds the source x values, the second the source z values, and each later line a
// receiver x, a receiver z and one time per source. With source x 0 and 10, the line "5 1 20 30"
// gives two picks at receiver (5, 1): time 20 from source x 0 and time 30 from source x 10.
void ReadTravelTimeMatrix(PickTextCursor& cursor, PickSink& sink) {
  std::vector<double> sourceX, sourceZ, numbers;
  if (cursor.AtEnd()) return;
  MatrixNumbers(cursor.ReadLine(), sourceX, kMaxMatrixSources);
  if (cursor.AtEnd()) return;
  MatrixNumbers(cursor.ReadLine(), sourceZ, kMaxMatrixSources);
  while (!cursor.AtEnd()) {
    // Two more numbers than sources are allowed, for the receiver's x and z. Lines with fewer than
    // three numbers, empty ones included, add no pick and do not end the read.
    MatrixNumbers(cursor.ReadLine(), numbers, kMaxMatrixSources + 2);
    for (size_t k = 2; k < numbers.size(); ++k) {
      LineGraphValueRecord pick = VelocityPick();
      const size_t source = k - 2;
      // Times beyond the listed sources are still taken, with 0 as the source coordinate.
      pick.SourceX = source < sourceX.size() ? sourceX[source] : 0;
      pick.SourceZ = source < sourceZ.size() ? sourceZ[source] : 0;
      pick.ReceiverX = pick.Distance = numbers[0];
      pick.ReceiverZ = numbers[1];
      pick.Time = AsSingle(numbers[k]);
      if (!sink.Add(pick)) return;
    }
  }
}

// The number of values on a line selects its layout, so values are read strictly within the line.
// Up to 6 values carry no coordinates, 7 to 9 add a receiver, and 10 or more add a source and a
// receiver.
void ReadColumnLayout(PickTextCursor& cursor, PickSink& sink) {
  while (!cursor.AtEnd() && !cursor.RestOfLineEmpty()) {
    // Counted from 1 to match the columns, leaving element 0 unused. The zeros matter: a time or
    // amplitude column that a short line lacks is read as 0.
    std::array<double, 13> v{};  // values 1..12 of the line
    int j = 0;
    bool bad = false;
    double value = 0;
    while (cursor.ReadRealOnLine(value, bad)) {
      // Values after the twelfth are consumed but neither stored nor counted, so a longer line is
      // handled as one of 12.
      if (j < 12) v[static_cast<size_t>(++j)] = value;
    }
    if (bad) return;
    cursor.SkipLine();
    LineGraphValueRecord pick = VelocityPick();
    pick.Distance = v[1];
    int timeColumn = 3, amplitudeColumn = 5, codeColumn = 6;
    if (j >= 10) {
      pick.SourceX = v[3];
      pick.SourceY = v[4];
      pick.SourceZ = v[5];
      pick.ReceiverX = v[6];
      pick.ReceiverY = v[7];
      pick.ReceiverZ = v[8];
      timeColumn = 9, amplitudeColumn = 11, codeColumn = 12;
    } else if (j >= 7) {
      pick.ReceiverX = v[3];
      pick.ReceiverY = v[4];
      pick.ReceiverZ = v[5];
      timeColumn = 6, amplitudeColumn = 8, codeColumn = 9;
    }
    pick.Time = AsSingle(v[static_cast<size_t>(timeColumn)]);
    pick.Amplitude = static_cast<float>(v[static_cast<size_t>(amplitudeColumn)]);
    // A code is taken only when the line reaches exactly to its column: 9 values give the code
    // from column 9, while 8 leave the record's initial code.
    if (j == codeColumn) pick.Code = RoundToInt(v[static_cast<size_t>(codeColumn)]);
    if (!sink.Add(pick)) return;
  }
}

void ReadPickDifferences(PickTextCursor& cursor, PickSink& sink) {
  double p[7], c[4];
  while (!cursor.AtEnd() && !cursor.RestOfLineEmpty() && ReadReals(cursor, p, 7)) {
    std::fill(std::begin(c), std::end(c), 0.0);
    // The four coordinates are optional. Asking for the rest of the line first keeps ReadReals
    // from taking them out of the next line's pick; once they have begun, all four must follow.
    if (!cursor.RestOfLineEmpty() && !ReadReals(cursor, c, 4)) return;
    cursor.SkipLine();
    LineGraphValueRecord pick = VelocityPick();
    pick.SourceX = c[0];
    pick.SourceY = c[1];
    pick.ReceiverX = c[2];
    pick.ReceiverY = c[3];
    pick.Code = RoundToInt(p[6]);
    // One line gives two picks that share coordinates and code. With p[0] = 100 and p[1] = 4 the
    // first lies at 96 with time p[4], the second at 100 with time p[5].
    pick.Distance = p[0] - AsSingle(p[1]);
    pick.Time = AsSingle(p[4]);
    if (!sink.Add(pick)) return;
    pick.Distance = p[0];
    pick.Time = AsSingle(p[5]);
    if (!sink.Add(pick)) return;
  }
}

// What a free-format line gave.
struct FreeFormatLine {
  bool WrongValueCount = false;
  bool NotANumber = false;
  bool GaveTraceNumbers = false;
};

// Returns the next token and leaves position behind it; an empty view means that the line is used
// up. Runs of separators count as one, and since a comma separates, "3,5" is two tokens.
std::string_view FreeFormatToken(std::string_view line, size_t& position) {
  const auto separates = [](char c) { return c == ',' || c == ' ' || c == '\t' || c == '\r'; };
  while (position < line.size() && separates(line[position])) ++position;
  const size_t start = position;
  while (position < line.size() && !separates(line[position])) ++position;
  return line.substr(start, position - start);
}

FreeFormatLine ReadFreeFormatPickLine(std::string_view line, LineGraphValueRecord& pick) {
  using Q = FreeAsciiQuantity;
  const FreeAsciiColumns& columns = PickTexts.FreeAscii;
  // The quantities in the order in which a column takes its tokens.
  static constexpr Q kReadOrder[] = {Q::TraceNumber,  Q::ShotX,      Q::ShotY,         Q::ShotZ,
                                     Q::RecX,         Q::RecY,       Q::RecZ,          Q::ProfileDistance,
                                     Q::ProfileConstant, Q::TravelTimes, Q::Depths,     Q::Elevations,
                                     Q::Velocities,   Q::Amplitudes, Q::PickCodes,     Q::OriginalFileNames};
  FreeFormatLine result;
  bool gaveTrace = false, gaveDistance = false, gaveTime = false;
  double depth = 0;
  size_t position = 0;
  std::string_view token;
  // Tokens are taken from left to right by column number. Quantities sharing a column take
  // successive tokens in kReadOrder, and a column without a quantity takes none.
  for (int32_t column = 1; column <= columns.FreeAsciiColumnCount; ++column) {
    for (Q q : kReadOrder) {
      if (columns.ColumnOf(q) != column) continue;
      token = FreeFormatToken(line, position);
      // The name uses up its token but is not parsed, so text there does not mark the line as bad.
      if (q == Q::OriginalFileNames) continue;
      double value = 0;
      // An empty token is no number either, so a line that is too short is marked here as well.
      if (!ParseRealToken(token, value)) {
        result.NotANumber = true;
        continue;
      }
      switch (q) {
        case Q::TraceNumber: pick.TraceNumber = RoundToInt(value), gaveTrace = true; break;
        case Q::ShotX: pick.SourceX = value; break;
        case Q::ShotY: pick.SourceY = value; break;
        case Q::ShotZ: pick.SourceZ = value; break;
        case Q::RecX: pick.ReceiverX = value; break;
        case Q::RecY: pick.ReceiverY = value; break;
        case Q::RecZ: pick.ReceiverZ = value; break;
        case Q::ProfileDistance: pick.Distance = value, gaveDistance = true; break;
        case Q::TravelTimes: pick.Time = value, gaveTime = true; break;
        case Q::Depths: depth = value; break;
        case Q::Velocities: pick.Velocity = static_cast<float>(value); break;
        case Q::Amplitudes: pick.Amplitude = static_cast<float>(value); break;
        case Q::PickCodes: pick.Code = RoundToInt(value); break;
        default: break;  // profile constant and elevation are not stored
      }
    }
    if (column == columns.FreeAsciiColumnCount) {
      size_t rest = position;
      // The count is wrong when the last token taken was empty (too few values) or another one
      // follows (too many). The look ahead works on a copy of position.
      result.WrongValueCount = token.empty() || !FreeFormatToken(line, rest).empty();
    }
  }
  // A depth replaces a missing time only, as the two-way time: depth 5 at velocity 0.5 gives 20.
  // Without a positive velocity the time stays as it was.
  if (!gaveTime && depth != 0) {
    const float velocity = PickTexts.PlotOptionsVelocity ? PickTexts.PlotOptionsVelocity() : 0.0F;
    if (velocity > 0) pick.Time = 2 * depth / velocity;
  }
  result.GaveTraceNumbers = gaveTrace && !gaveDistance;
  return result;
}

// Returns whether the last line read gave trace numbers only.
bool ReadFreeFormat(PickTextCursor& cursor, PickSink& sink) {
  bool gaveTraceNumbers = false;
  bool firstLine = true;
  int32_t skipped = 0;
  while (!cursor.AtEnd() && !cursor.RestOfLineEmpty()) {
    LineGraphValueRecord pick;
    const FreeFormatLine line = ReadFreeFormatPickLine(cursor.ReadLine(), pick);
    if (firstLine && line.WrongValueCount) {
      platform::ShowWarning(
          "number of parameters within one line of ASCII-pck file does not coincide with actual settings within "
          "the pick save menu");
    }
    firstLine = false;
    if (line.NotANumber) {
      ++skipped;
      continue;
    }
    // Only lines that are kept get here, so the last of them decides for the whole set whether
    // distances are computed from trace numbers.
    gaveTraceNumbers = line.GaveTraceNumbers;
    if (!sink.Add(pick)) break;
  }
  if (skipped > 0) {
    platform::ShowWarning(std::to_string(skipped) + " lines of ASCII-pck file skipped - a value is not a number");
  }
  return gaveTraceNumbers;
}

// Step 4 of every text read: the set's units and the global ones agree.
void TakeOverUnits(TotalLineGraphRecord& picks) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  LineGraphHeaderRecord& own = picks.LineGraphHeader;
  if (!own.TimeDimension.Empty()) {
    header.TimeDimension = own.TimeDimension;
  } else if (header.TimeDimension.Empty()) {
    header.TimeDimension = "ms";
  }
  // Copied back after the header's unit is settled, so a set without a time unit receives the
  // header's or the default.
  own.TimeDimension = header.TimeDimension;
  if (!own.DistanceDimension.Empty()) {
    header.DistanceDimension = own.DistanceDimension;
  } else {
    own.DistanceDimension = "METER";
    header.DistanceDimension = "METER";
  }
}

}  // namespace

bool TomographyFileIs2D(const std::string& fileName, bool& failed) {
  FileText content;
  if (!ReadFileText(fileName, content)) {
    platform::ShowError("error during assing datafile " + fileName);
    failed = true;
    return false;
  }
  PickTextCursor cursor(content.View());
  int numbers = 0;
  bool bad = false;
  double value = 0;
  while (numbers < 8 && cursor.ReadRealOnLine(value, bad)) ++numbers;
  return numbers < 8;
}

void LoadPickTextFile(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const std::string& fileName,
                      bool resetCount, int32_t format, bool checkTraces) {
  FileText content;
  if (!ReadFileText(fileName, content)) {
    platform::ShowError("error during opening ASCII pick file " + fileName);
    return;
  }
  if (format == 3 || format == 4) {
    const bool is2D = TomographyFileIs2D(fileName, failed);
    if (failed) return;
    // The file's content overrides the requested format: 3 and 4 are interchangeable for the
    // caller.
    format = is2D ? 4 : 3;
  }
  if (resetCount) count = 0;
  count = ValidPickCount(count, picks);
  // The cursor only views the text, so content has to live until the reader has finished.
  PickTextCursor cursor(content.View());
  // Room for a pick a line (two for the difference layout), up to the set's limit.
  const size_t lines = cursor.LinesLeft() * (format == 7 ? 2 : 1);
  // A matrix line holds a pick for each source, so its line count says little about the room
  // needed.
  if (format != 5) {
    picks.LineGraphValues.reserve(static_cast<size_t>(count) + std::min(lines, static_cast<size_t>(MaxPicksPerSet)));
  }
  PickSink sink(count, picks, fileName);
  bool gaveTraceNumbers = false;
  switch (format) {
    case 2: ReadDistanceTimeList(cursor, sink); break;
    case 3: ReadTomography3D(cursor, sink, failed, checkTraces); break;
    case 4: ReadTomography2D(cursor, sink, checkTraces); break;
    case 5: ReadTravelTimeMatrix(cursor, sink); break;
    case 6: ReadColumnLayout(cursor, sink); break;
    case 7: ReadPickDifferences(cursor, sink); break;
    default: gaveTraceNumbers = ReadFreeFormat(cursor, sink); break;
  }
  // After a failed coordinate read neither units nor trace numbers are touched. The flag is never
  // cleared here, so the caller must pass it in as false.
  if (failed) return;
  TakeOverUnits(picks);
  // The 3D reader has set trace numbers already, and recomputing them from distances would
  // overwrite them.
  if (format == 3) return;
  if (format == 8 && gaveTraceNumbers) {
    RecalcPickDistances(count, picks);
  } else {
    RecalcPickTraceNumbers(count, picks);
  }
}

}  // namespace picks
