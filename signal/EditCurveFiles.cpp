/*
 * Edit curves live in one shared table, shell::EditValues, which is written to and read from text
 * files here and also generated, sorted and thinned. The step name decides both the file name and
 * the row layout; saving gets that name as an argument, whereas loading takes it from the current
 * step. Rows count from 1 up to table.Count and spread over three parallel columns, TraceNumbers,
 * Values and Values2, which have to be moved together. Removing duplicates and separating equal
 * numbers compare neighbouring rows only, so the table should be sorted before either is called.
 */
#include "signal/EditCurveFiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/profile/ProcessingStepRecord.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/scans/EditPointTable.h"
#include "shell/state/GlobalState.h"
#include "shell/text/FieldTexts.h"

namespace processing {
namespace {

// Position rows hold two reals, the position and its value; TraceList rows hold an integer trace
// number and a real. Empty steps get a file without rows and load nothing, and None marks a step
// without a curve file.
enum class EditCurveKind { None, Position, TraceList, Empty };

struct EditCurveStep {
  std::string_view step;
  std::string_view file;
  EditCurveKind kind;
};

// Names must match exactly, including case. Steps with the same file stem, such as the two fk
// filters, share one file per extension, so saving one replaces the other's curve. Keep the array
// size equal to the number of rows: spare entries would have an empty step name, which an empty
// argument would then match.
constexpr std::array<EditCurveStep, 16> kEditCurveSteps{{
    {"manual gain (y)", "ygain", EditCurveKind::Position},
    {"manual gain (x)", "xgain", EditCurveKind::Position},
    {"static correction", "correct", EditCurveKind::Position},
    {"correct for 2 layers", "correct", EditCurveKind::Position},
    {"muting", "muting", EditCurveKind::Position},
    {"fk filter", "fkfilt", EditCurveKind::Position},
    {"fk filter-lineparts", "fkfilt", EditCurveKind::Position},
    {"reverse polarity", "reverse", EditCurveKind::TraceList},
    {"swap 2 timeblocks", "swap2blocks", EditCurveKind::TraceList},
    {"set to zero", "setzero", EditCurveKind::TraceList},
    {"remove", "remove", EditCurveKind::TraceList},
    {"extract", "extract", EditCurveKind::TraceList},
    {"interpolate", "interpol", EditCurveKind::TraceList},
    {"move", "move", EditCurveKind::TraceList},
    {"insert zero traces", "insert0", EditCurveKind::TraceList},
    {"split file", "split", EditCurveKind::TraceList},
}};

// The Walsh and marker steps are handled apart from the table because their file names are built
// differently; for markers the extension argument becomes the base name, so "ABC" gives "ABC.MAR".
constexpr std::string_view kWalshStep = "2D-Walsh filter";
constexpr std::string_view kMarkerStep = "markerinterpol";
constexpr std::string_view kYGainStep = "manual gain (y)";

EditCurveKind KindOfEditCurveStep(std::string_view stepName) {
  if (stepName == kWalshStep) return EditCurveKind::Empty;
  if (stepName == kMarkerStep) return EditCurveKind::TraceList;
  for (const auto& entry : kEditCurveSteps) {
    if (entry.step == stepName) return entry.kind;
  }
  return EditCurveKind::None;
}

// " d.ddddddddddddddE+dddd": 23 characters with the sign position.
std::string FormatEditCurveReal(float value) { return shell::ScientificField(value, 14); }

// After a y-gain curve was saved or loaded, the profile records it as its gain source.
void NoteYGainCurveFile(const std::string& fileName) {
  // The recorded name is cut to 20 characters.
  shell::FileHeader.SourceFileName = shell::ExtractFileNameUpper(fileName).substr(0, 20);
  shell::StepGlobals.CurrentStep.IntParams[1] = 1;
}

// Next blank- or tab-separated field of `line` from `position`; empty at the end of the line.
std::string_view NextEditCurveField(std::string_view line, size_t& position) {
  while (position < line.size() && (line[position] == ' ' || line[position] == '\t')) ++position;
  const size_t start = position;
  while (position < line.size() && line[position] != ' ' && line[position] != '\t') ++position;
  return line.substr(start, position - start);
}

// The whole field must be a number: "1.5x" is refused, and on refusal value stays as it was. The
// copy into a string is needed because strtod expects a terminating zero, which a string_view
// lacks.
bool ParseEditCurveReal(std::string_view field, float& value) {
  if (field.empty()) return false;
  const std::string text(field);
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return false;
  value = static_cast<float>(parsed);
  return true;
}

bool ParseEditCurveInteger(std::string_view field, int32_t& value) {
  if (field.empty()) return false;
  const std::string text(field);
  char* end = nullptr;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  // "12.5" fails because parsing stops at the point. Numbers too large even for long long are
  // refused as well, since strtoll then returns its extreme value, which lies outside the int32_t
  // range.
  if (end != text.c_str() + text.size() || parsed < INT32_MIN || parsed > INT32_MAX) return false;
  value = static_cast<int32_t>(parsed);
  return true;
}

// Counts whole increments from the origin, so the origin itself gives 0: with origin 10 and
// increment 0.5, position 12 gives 4. A non-positive or NaN increment, or a NaN result, also gives
// 0.
int32_t EditCurvePositionIndex(float position, double origin, double increment) {
  if (!(increment > 0)) return 0;
  const double index = std::nearbyint((position - origin) / increment);
  return std::isnan(index) ? 0 : static_cast<int32_t>(std::clamp(index, -2147483648.0, 2147483647.0));
}

}  // namespace

std::string EditCurveFileName(std::string_view stepName, const std::string& extension) {
  const std::string& folder = shell::Globals.ProjectDir;
  if (stepName == kMarkerStep) return folder + "/" + extension + ".MAR";
  if (stepName == kWalshStep) return folder + "/Walsh2D." + extension;
  for (const auto& entry : kEditCurveSteps) {
    if (entry.step == stepName) return folder + "/" + std::string(entry.file) + "." + extension;
  }
  return {};
}

void SaveEditCurveFile(std::string_view stepName, const std::string& extension,
                       const std::vector<std::string>* markerComments) {
  const std::string fileName = EditCurveFileName(stepName, extension);
  // A step without a curve file yields an empty name, and nothing is written.
  if (fileName.empty()) return;
  const auto& table = shell::EditValues;
  const EditCurveKind kind = KindOfEditCurveStep(stepName);
  const int32_t count = std::clamp(table.Count, 0, shell::EditPointCapacity);
  std::string content;
  for (int32_t i = 1; i <= count && kind != EditCurveKind::Empty; ++i) {
    if (kind == EditCurveKind::Position) {
      // The position goes first although it sits in Values2; LoadEditCurveFile reads the fields in
      // the same order.
      content += FormatEditCurveReal(table.Values2[i]) + " " + FormatEditCurveReal(table.Values[i]);
    } else {
      content += std::to_string(table.TraceNumbers[i]) + " " + FormatEditCurveReal(table.Values[i]);
      if (stepName == kMarkerStep && markerComments != nullptr && static_cast<size_t>(i) < markerComments->size()) {
        const std::string& cell = (*markerComments)[static_cast<size_t>(i)];
        const size_t prefix = std::to_string(i).size();
        // A marker cell begins with its row number, which is dropped by length without being
        // compared: in row 12, "12A" is written as "A". A cell no longer than the number adds just
        // a blank. Loading reads two fields per line, so these comments are not read back.
        if (!cell.empty()) content += " " + (cell.size() > prefix ? cell.substr(prefix) : std::string());
      }
    }
    content += "\r\n";
  }
  if (platform::WriteFileAtomically(fileName, content) != 0) {
    platform::ShowError("error during opening file " + fileName);
    // Returning here keeps the gain source in the header unchanged when the write fails.
    return;
  }
  if (stepName == kYGainStep) NoteYGainCurveFile(fileName);
}

void LoadEditCurveFile(const std::string& fileName) {
  if (fileName.empty()) return;
  const std::string stepName = shell::StepGlobals.CurrentStep.StepName.Str();
  std::string content;
  {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) {
      platform::ShowError("error during reading file " + fileName);
    } else {
      std::ostringstream buffer;
      buffer << in.rdbuf();
      content = buffer.str();
    }
  }
  const EditCurveKind kind = KindOfEditCurveStep(stepName);
  // This check precedes any change to the table, so a step without rows to load leaves the points
  // in place.
  if (kind != EditCurveKind::Position && kind != EditCurveKind::TraceList) return;

  auto& table = shell::EditValues;
  const auto& header = shell::FileHeader;
  table.Count = 0;
  shell::EditPointAppender appender(table);
  size_t lineStart = 0;
  while (lineStart < content.size()) {
    size_t lineEnd = content.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = content.size();
    std::string_view line(content.data() + lineStart, lineEnd - lineStart);
    // Saved lines end in CR LF; without this the CR would stick to the last field and make its
    // number unreadable.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lineStart = lineEnd + 1;

    // The row is taken before the line is parsed, so a blank line inside the file uses one up too.
    // Once no row is available the line is skipped, and the overflow is reported after the loop.
    const int32_t k = appender.Append();
    if (k == 0) continue;
    size_t position = 0;
    // A field that is no number ends the reading of its line; the fields keep their values.
    if (kind == EditCurveKind::Position) {
      if (ParseEditCurveReal(NextEditCurveField(line, position), table.Values2[k])) {
        ParseEditCurveReal(NextEditCurveField(line, position), table.Values[k]);
      }
      // Positions of a y-gain curve are times and are counted along the samples; those of the
      // other steps are counted along the traces of the profile.
      table.TraceNumbers[k] = stepName == kYGainStep
                                  ? EditCurvePositionIndex(table.Values2[k], header.StartTime, header.TimeIncrement)
                                  : EditCurvePositionIndex(table.Values2[k], header.ProfileStart, header.TraceIncrement);
    } else if (ParseEditCurveInteger(NextEditCurveField(line, position), table.TraceNumbers[k])) {
      ParseEditCurveReal(NextEditCurveField(line, position), table.Values[k]);
    }
  }
  appender.ReportOverflow();
  if (stepName == kYGainStep) NoteYGainCurveFile(fileName);
}

// Adds one row per group, with the first trace in TraceNumbers and that trace plus the width in
// Values. For ProfileStart 0, TraceIncrement 0.5, start 10, end 20, interval 5 and length 1, first
// is 21, last 41, step 10 and width 3, giving 21/24, 31/34 and 41/44. Without reset the rows
// follow those already present.
void GenerateEditTraceGroups(bool reset, float start, float end, float interval, float length) {
  auto& table = shell::EditValues;
  if (reset) table.Count = 0;
  const double increment = shell::FileHeader.TraceIncrement;
  if (increment == 0) return;
  const double origin = shell::FileHeader.ProfileStart;
  const auto roundedIndex = [](double x) {
    // Limiting to 1e9 keeps the later sums and the cast to int32_t in range; NaN counts as 0.
    return std::isnan(x) ? int64_t{0} : static_cast<int64_t>(std::nearbyint(std::clamp(x, -1e9, 1e9)));
  };
  const int64_t first = roundedIndex((start - origin) / increment) + 1;
  const int64_t last = roundedIndex((end - origin) / increment) + 1;
  // A step of at least 1 guarantees that the loop ends, even for an interval of 0.
  const int64_t step = std::max<int64_t>(roundedIndex(interval / increment), 1);
  const int64_t width = std::max<int64_t>(roundedIndex(length / increment) + 1, 1);
  for (int64_t t = first; t <= last && table.Count < shell::EditPointCapacity; t += step) {
    ++table.Count;
    table.TraceNumbers[table.Count] = static_cast<int32_t>(t);
    table.Values[table.Count] = static_cast<float>(t + width);
  }
}

void SortEditValues() {
  auto& table = shell::EditValues;
  const int32_t count = std::clamp(table.Count, 0, shell::EditPointCapacity);
  for (int32_t a = 1; a <= count; ++a) {
    for (int32_t b = a + 1; b <= count; ++b) {
      // Rows whose number is 0 or negative take no part and keep their places: 5, 0, 3 becomes 3,
      // 0, 5.
      if (table.TraceNumbers[b] < table.TraceNumbers[a] && table.TraceNumbers[a] > 0 && table.TraceNumbers[b] > 0) {
        std::swap(table.TraceNumbers[a], table.TraceNumbers[b]);
        std::swap(table.Values[a], table.Values[b]);
        std::swap(table.Values2[a], table.Values2[b]);
      }
    }
  }
}

// An empty table returns 1e20 and -1e20, a minimum above the maximum, by which a caller can
// recognise it. NaN values are passed over, since every comparison with them is false.
void GetEditValueRange(float& minValue, float& maxValue) {
  minValue = 1e20F;
  maxValue = -1e20F;
  const auto& table = shell::EditValues;
  const int32_t count = std::clamp(table.Count, 0, shell::EditPointCapacity);
  for (int32_t i = 1; i <= count; ++i) {
    minValue = std::min(minValue, table.Values[i]);
    maxValue = std::max(maxValue, table.Values[i]);
  }
}

void RemoveDuplicateEditValues() {
  auto& table = shell::EditValues;
  const int32_t count = std::clamp(table.Count, 0, shell::EditPointCapacity);
  int32_t removed = 0;
  int32_t i = 2;
  while (i <= count) {
    // The first row of a run survives. After a removal i stays put, because the row moved up must
    // be compared too: 4, 4, 4, 7 becomes 4, 4, 7, 0, then 4, 7, 0, 0, and Count ends at 2. The
    // test for 0 keeps the cleared rows at the end from counting as duplicates, which would make
    // the loop run forever.
    if (table.TraceNumbers[i] != 0 && table.TraceNumbers[i] == table.TraceNumbers[i - 1]) {
      std::copy(table.TraceNumbers.begin() + i + 1, table.TraceNumbers.begin() + count + 1,
                table.TraceNumbers.begin() + i);
      std::copy(table.Values.begin() + i + 1, table.Values.begin() + count + 1, table.Values.begin() + i);
      std::copy(table.Values2.begin() + i + 1, table.Values2.begin() + count + 1, table.Values2.begin() + i);
      table.TraceNumbers[count] = 0;
      table.Values[count] = 0;
      table.Values2[count] = 0;
      ++removed;
    } else {
      ++i;
    }
  }
  table.Count = count - removed;
}

void SeparateEqualEditTraceNumbers() {
  auto& table = shell::EditValues;
  const int32_t count = std::clamp(table.Count, 0, shell::EditPointCapacity);
  for (int32_t i = 2; i <= count; ++i) {
    // The raised number is what the next row is compared with, so 7, 7, 8 becomes 7, 8, 9. Rows
    // numbered 0 are left alone.
    if (table.TraceNumbers[i] != 0 && table.TraceNumbers[i] == table.TraceNumbers[i - 1]) ++table.TraceNumbers[i];
  }
}

}  // namespace processing
