/*
 * Carries shot and receiver coordinates between the global file header, the texts of the edit
 * fields and the trace-header table. The header's DataType decides which axis the receivers run
 * along and so which header fields play which role; each direction of transfer has to use the same
 * assignment. The table can be filled from the header row by row, or the header can be derived
 * from the table's receiver range and first shot. Several functions change the global header
 * directly, so the order of reading and writing it matters.
 */
#include "io/headertables/TableFileHeaderCoordinates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "headers/imports/FileHeaderCoordinates.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace headers {

namespace {

// The header fields behind the five edits of `dataType`, in the order shot-pos., shot-offset,
// rec.start, rec.end, rec.offset.
struct CoordinateFields {
  // The pointers lead into the global header, so writing through them changes it at once. The shot
  // fields are float there and the receiver fields double.
  float* ShotPos;
  float* ShotOffs;
  double* RecStart;
  double* RecEnd;
  double* RecOffset;
};

// Types without a single shot give no fields, and the text functions then return false without
// touching anything.
std::optional<CoordinateFields> FieldsOf(int32_t dataType) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  switch (dataType) {
    case 1: return CoordinateFields{&h.ShotPosition, &h.ShotOffset, &h.XStart, &h.XEnd, &h.YStart};
    case 5:
    // Here the receivers run along y, so ShotOffset holds the shot's place on that axis and
    // ShotPosition its offset, the reverse of type 1. Type 7 does the same along z.
    case 6: return CoordinateFields{&h.ShotOffset, &h.ShotPosition, &h.YStart, &h.YEnd, &h.XStart};
    case 7: return CoordinateFields{&h.ShotOffset, &h.ShotPosition, &h.ZStart, &h.ZEnd, &h.XStart};
    default: return std::nullopt;
  }
}

// The strict conversion of the header edits: only a number is taken.
std::optional<double> StrictNumber(const std::string& text) {
  // Unfinished entries such as a lone minus sign are refused before the conversion is tried.
  if (text.empty() || text == "-" || text == "." || text == ",") return std::nullopt;
  return shell::TextToFloat(text);
}

}  // namespace

// These are the types for which FieldsOf gives fields and SingleShotTypeCaption a text; a new type
// has to be added in all three.
bool IsSingleShotType(int32_t dataType) { return dataType == 1 || (dataType >= 5 && dataType <= 7); }

std::string SingleShotTypeCaption(int32_t dataType) {
  switch (dataType) {
    case 1: return "data type: single shot";
    case 5: return "data type: single shot/borehole";
    case 6: return "data type: single shot/VSP";
    case 7: return "data type: single shot/borehole xyz";
    default: return {};
  }
}

bool FileHeaderCoordinatesToTexts(FileHeaderCoordinateTexts& texts) {
  const std::optional<CoordinateFields> f = FieldsOf(shell::FileHeader.DataType);
  if (!f) return false;
  texts.ShotPos = shell::FormatGeneral(*f->ShotPos, 7);
  texts.ShotOffs = shell::FormatGeneral(*f->ShotOffs, 7);
  texts.RecStart = shell::FormatGeneral(*f->RecStart, 7);
  texts.RecEnd = shell::FormatGeneral(*f->RecEnd, 7);
  texts.RecOffset = shell::FormatGeneral(*f->RecOffset, 7);
  return true;
}

bool TextsToFileHeaderCoordinates(const FileHeaderCoordinateTexts& texts) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::optional<CoordinateFields> f = FieldsOf(h.DataType);
  if (!f) return false;
  // All five texts are converted before the first field is written, so one bad entry leaves the
  // header unchanged.
  std::array<double, 5> numbers{};
  const std::array<const std::string*, 5> sources{&texts.ShotPos, &texts.ShotOffs, &texts.RecStart, &texts.RecEnd,
                                                  &texts.RecOffset};
  for (size_t i = 0; i < sources.size(); ++i) {
    const std::optional<double> number = StrictNumber(*sources[i]);
    if (!number) {
      platform::ShowError("'" + *sources[i] + "' is not a valid floating point value");
      return false;
    }
    numbers[i] = *number;
  }
  *f->ShotPos = static_cast<float>(numbers[0]);
  *f->ShotOffs = static_cast<float>(numbers[1]);
  *f->RecStart = numbers[2];
  *f->RecEnd = numbers[3];
  *f->RecOffset = numbers[4];
  // The remaining fields follow from the edited ones, so this comes after the writes above: for
  // type 1 the receiver offset has just gone into YStart and is copied to YEnd. The z pair, not
  // needed for the receivers, repeats the shot.
  if (h.DataType == 1) {
    h.YEnd = h.YStart;
    h.ZStart = h.ShotPosition;
    h.ZEnd = h.ShotOffset;
  } else if (h.DataType == 7) {
    h.XEnd = h.XStart;
    // Type 7 uses z for the receiver range, so the shot is repeated in the y pair instead.
    h.YStart = h.ShotPosition;
    h.YEnd = h.ShotOffset;
  } else {
    h.XEnd = h.XStart;
    h.ZStart = h.ShotPosition;
    h.ZEnd = h.ShotOffset;
  }
  // A start of 0 and an end of 46 with 24 traces give 46 / 23 = 2. A single trace keeps its old
  // increment, as the division would be by zero.
  if (h.NumberOfTraces >= 2) h.TraceIncrement = static_cast<float>((*f->RecEnd - *f->RecStart) / (h.NumberOfTraces - 1));
  return true;
}

bool UpdateTableFromFileHeader(TraceHeaderTable& table, const FromFileHeaderOptions& options,
                               shell::TTraceHeader& header) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Intervals are used only with a table of 12 columns; for any other layout the option has no
  // effect.
  const bool spread = options.NonEquidistantSpread && table.ColumnCount() == 12;
  const bool alongX = h.DataType == 1;
  double position = 0;
  bool headerChanged = false;
  for (int32_t r = 1; r <= table.TraceCount(); ++r) {
    double x = 0, y = 0, distance = 0;
    headerimport::CalcTraceCoordsFromFileHeader(r, 1, x, y, distance, false);
    header.Distance = distance;
    header.ShotX = h.ShotPosition;
    header.ShotY = h.ShotOffset;
    // The kept receivers are read back from the table because the midpoint below needs them and
    // the whole row is set from this header.
    header.RecX = options.OnlyShotCoordinates ? table.Value(ColumnRecX, r) : x;
    header.RecY = options.OnlyShotCoordinates ? table.Value(ColumnRecY, r) : y;
    if (spread) {
      const double interval = table.Value(ColumnRecInterval, r);
      // Row 1 gives the start and its own interval is not used. With a start of 0 and intervals 2
      // and 3 in rows 2 and 3, the positions are 0, 2 and 5.
      if (r == 1) {
        position = alongX ? header.RecX : header.RecY;
      } else {
        position += interval;
        if (alongX) {
          header.RecX = position;
        } else {
          header.RecY = position;
        }
        header.Distance = position;
      }
      // The header end is changed only after the last row's coordinates were calculated from it,
      // so all rows start from the same header. Positions 0, 2 and 5 with a header start of 0 give
      // an increment of 2.5.
      if (r == table.TraceCount() && r >= 2) {
        (alongX ? h.XEnd : h.YEnd) = position;
        const double start = alongX ? h.XStart : h.YStart;
        h.TraceIncrement = static_cast<float>((position - start) / (table.TraceCount() - 1));
        headerChanged = true;
      }
    }
    // Has to follow the spread, which may have moved the receiver.
    header.CMPX = (header.ShotX + header.RecX) / 2;
    header.CMPY = (header.ShotY + header.RecY) / 2;
    table.SetRowFromHeader(r, header);
  }
  return headerChanged;
}

bool DeriveFileHeaderFromTable(const TraceHeaderTable& table) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const int32_t rows = table.TraceCount();
  const auto single = [&table](int32_t column, int32_t row) { return static_cast<float>(table.Value(column, row)); };
  float a = 0, b = 0, c = 0;
  float minimum = 0, maximum = 0, minimumY = 0;
  float lastRecX = h.ShotOffset;
  const int32_t type = h.DataType;
  // The receiver coordinate whose range gives the start and end.
  const int32_t rangeColumn = (type == 5 || type == 6) ? ColumnRecY : type == 7 ? ColumnRecZ : ColumnRecX;
  // Row 1 seeds the minimum and maximum, so values that are all negative or all positive need no
  // special start value. An empty table leaves them 0.
  for (int32_t r = 1; r <= rows; ++r) {
    const float value = single(rangeColumn, r);
    minimum = r == 1 ? value : std::min(minimum, value);
    maximum = r == 1 ? value : std::max(maximum, value);
    const float recY = single(ColumnRecY, r);
    minimumY = r == 1 ? recY : std::min(minimumY, recY);
  }
  if (rows >= 1) {
    if (type == 5 || type == 6) {
      // a is the shot coordinate along the receiver axis, b the one across it and c the receivers'
      // offset. The switch below puts a into ShotOffset for types 5 to 7, but into ShotPosition
      // for the default types.
      a = single(ColumnShotY, 1);
      b = single(ColumnShotX, 1);
      c = single(ColumnRecX, 1);
    } else if (type == 7) {
      a = single(ColumnShotZ, 1);
      // The offset is the horizontal distance from shot to receiver in row 1: a shot at (3, 4) and
      // a receiver at (0, 0) give 5. c stays 0 and becomes XStart.
      b = std::sqrt(std::pow(single(ColumnShotX, 1) - single(ColumnRecX, 1), 2.0f) +
                    std::pow(single(ColumnShotY, 1) - single(ColumnRecY, 1), 2.0f));
    } else if (type != 0) {
      a = single(ColumnShotX, 1);
      b = single(ColumnShotY, 1);
      c = single(ColumnRecY, 1);
    }
  }
  if (type == 0 && rows >= 2) {
    // The profile's end is taken from the last row, not from the largest coordinate.
    lastRecX = single(ColumnRecX, rows);
    c = single(ColumnRecY, rows);
  }
  if (type == 0) {
    const char direction = headerimport::ProfileLetter(h.ProfileDirection);
    if ((direction == 'X' && minimum > lastRecX) || (direction == 'Y' && minimumY > c)) {
      platform::ShowInformation(
          "start coordinate in profile direction greater than endcoordinate - please flip the file before updating "
          "the fileheaders");
      return false;
    }
  }
  // The header is changed only from here on, so the return of false above leaves it as it was. For
  // the types other than 0 this zero remains when the header counts fewer than two traces.
  h.TraceIncrement = 0;
  switch (type) {
    case 5:
    case 6:
      h.YStart = minimum, h.YEnd = maximum, h.XStart = c, h.ZStart = b, h.ZEnd = a;
      h.ShotPosition = b, h.ShotOffset = a;
      break;
    case 7:
      h.ZStart = minimum, h.ZEnd = maximum, h.XStart = c, h.YStart = b, h.YEnd = a;
      h.ShotPosition = b, h.ShotOffset = a;
      break;
    case 0:
      h.YStart = minimumY, h.YEnd = c, h.XStart = minimum, h.XEnd = lastRecX;
      h.ZStart = h.ZEnd = 0;
      h.ShotPosition = h.ShotOffset = 0;
      break;
    default:
      h.XStart = minimum, h.XEnd = maximum, h.YStart = c, h.ZStart = a, h.ZEnd = b;
      h.ShotPosition = a, h.ShotOffset = b;
      break;
  }
  if (type == 0) {
    // Called only after the new start and end coordinates are in the header.
    shell::TraceIncrementFromCoordinates();
  } else if (h.NumberOfTraces >= 2) {
    // Divides by the header's trace count, not by the number of table rows.
    h.TraceIncrement = (maximum - minimum) / static_cast<float>(h.NumberOfTraces - 1);
  }
  return true;
}

// Looks at row 1 alone; an empty table or a type without a single shot reports no difference.
bool ShotPositionDiffersFromHeader(const TraceHeaderTable& table) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  if (table.TraceCount() < 1) return false;
  switch (h.DataType) {
    case 1: return table.Value(ColumnShotX, 1) != static_cast<double>(h.ShotPosition);
    case 5:
    case 6: return table.Value(ColumnShotY, 1) != static_cast<double>(h.ShotOffset);
    // Type 7 allows a tolerance: 10.005 against 10 counts as equal, 10.02 as different. The other
    // types compare exactly.
    case 7: return std::fabs(table.Value(ColumnShotZ, 1) - h.ShotOffset) >= 0.01;
    default: return false;
  }
}

}  // namespace headers
