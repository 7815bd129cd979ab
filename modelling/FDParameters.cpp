/*
 * Sets defaults for the finite-difference parameters and converts them to and from text, with one
 * table of field indexes and formats serving both directions. Fields are reached as 4-byte slots
 * of the record's memory, so reordering or resizing the record's members changes what the table
 * means. Reading overlays the file's values on the defaults; writing first updates the caller's
 * record, then formats it and, for one signal type, appends the signal.
 */
#include "modelling/FDParameters.h"

#include <charconv>
#include <cstring>
#include <string_view>
#include <vector>

#include "modelling/DigitizedSignal.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"

namespace modelling {
namespace {

// The 49 lines of the .FDR text: the field of each by its index in the record (4 bytes each),
// and its format.
enum class LineFormat { F10_4, F12_6, I10 };
struct FDRLine {
  int field;
  LineFormat format;
};

constexpr int FirstReservedField = 45;  // fields 45..52 and 57..72 are not in the text
constexpr int DeltaZField = 53;

std::vector<FDRLine> FDRLines() {
  std::vector<FDRLine> lines;
  for (int f = 0; f <= 5; ++f) lines.push_back({f, LineFormat::F10_4});
  lines.push_back({6, LineFormat::F12_6});
  for (int f = 7; f <= 9; ++f) lines.push_back({f, LineFormat::I10});
  for (int f = 10; f <= 18; ++f) lines.push_back({f, LineFormat::F10_4});
  for (int f = 19; f <= 22; ++f) lines.push_back({f, LineFormat::F12_6});
  for (int f = 23; f < FirstReservedField; ++f) lines.push_back({f, LineFormat::I10});
  for (int f = DeltaZField; f <= 56; ++f) lines.push_back({f, LineFormat::F12_6});
  return lines;
}

// The 4 bytes of field `index` of the record.
unsigned char* FieldBytes(TFDParameterRecord& record, int index) {
  // Relies on the record consisting of 4-byte members without padding: index 20 is byte 80, where
  // TMax lies.
  return reinterpret_cast<unsigned char*>(&record) + 4 * index;
}

// Reserved31 is left alone, since it has a line of its own in the text.
void ClearReservedFields(TFDParameterRecord& record) {
  record.Reserved45.fill(0);
  record.Reserved57.fill(0);
}

// The number at the start of `line` (after blanks), as a Pascal read of one value takes it.
// False when the line holds no number of the type.
template <typename T>
bool ParseLeadingNumber(std::string_view line, T& value) {
  std::size_t p = line.find_first_not_of(" \t");
  if (p == std::string_view::npos) return false;
  // std::from_chars does not accept a leading plus sign.
  if (line[p] == '+') ++p;
  const char* end = line.data() + line.size();
  const auto [next, error] = std::from_chars(line.data() + p, end, value);
  if (error != std::errc{}) return false;
  // Only blanks or a CR may follow the number: 12.5 read as an integer stops at the point and is
  // refused. By then value may already be changed, so callers must not use it after false.
  return std::string_view(next, end - next).find_first_not_of(" \t\r") == std::string_view::npos;
}

std::string FieldText(TFDParameterRecord& record, const FDRLine& line) {
  unsigned char* bytes = FieldBytes(record, line.field);
  if (line.format == LineFormat::I10) {
    int32_t value;
    std::memcpy(&value, bytes, 4);
    return shell::IntegerField(value, 10);
  }
  float value;
  std::memcpy(&value, bytes, 4);
  return line.format == LineFormat::F10_4 ? shell::FixedField(value, 10, 4) : shell::FixedField(value, 12, 6);
}

}  // namespace

void InitFDParameters(TFDParameterRecord& record) {
  record = {};
  record.BoundaryCondition = 1;
  record.FDScheme = 1;
  record.OutputType = 2;
  record.SourceComponents[1] = 1;  // EY
  record.OutputComponents[1] = 1;
}

void ReadFDRFile(TFDParameterRecord& record, const std::string& fileName) {
  InitFDParameters(record);
  if (fileName.empty()) return;
  std::string content;
  if (platform::ReadWholeFile(ExistingCompanionFile(fileName), content) != 0) return;
  const std::vector<std::string> lines = shell::SplitTextLines(content);
  const std::vector<FDRLine> layout = FDRLines();
  for (std::size_t n = 0; n < layout.size() && n < lines.size(); ++n) {
    unsigned char* bytes = FieldBytes(record, layout[n].field);
    if (layout[n].format == LineFormat::I10) {
      int32_t value;
      // Reading ends at the first bad line; this field and the ones after it keep their defaults.
      if (!ParseLeadingNumber(lines[n], value)) break;
      std::memcpy(bytes, &value, 4);
    } else {
      float value;
      if (!ParseLeadingNumber(lines[n], value)) break;
      std::memcpy(bytes, &value, 4);
    }
  }
  ClearReservedFields(record);
  // Type 11 with boundary 1 comes back with 0, while a boundary of 12 is kept.
  if (record.ModelType >= FirstSeismicModelType && record.BoundaryCondition < 10) record.BoundaryCondition = 0;
}

bool WriteFDRFile(TFDParameterRecord& record, const std::string& modelName) {
  std::string path;
  // The path is settled first, so a refused name leaves the caller's record unchanged.
  if (!ModelFolderFile(modelName, ".FDR", path)) return false;
  // Set before the lines are formatted, so that the text and the caller's record agree.
  record.FDScheme = ModellingControls.FD3DCheckBox ? 11 : 1;
  ClearReservedFields(record);
  std::string text;
  for (const FDRLine& line : FDRLines()) text += FieldText(record, line) + "\r\n";
  if (record.SignalType == 3) {
    // Must come before DigitizedSignalText, which takes no argument and relies on the signal
    // prepared here.
    PrepareDigitizedSignal(record);
    text += DigitizedSignalText();
  }
  if (platform::WriteFileAtomically(path, text) != 0) {
    platform::ShowError("error during saving fd-parameter file " + path);
    return false;
  }
  return true;
}

}  // namespace modelling
