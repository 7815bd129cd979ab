/*
 * Splits lines of geometry text into fields and stores them as the header geometry of a profile,
 * or shifts the geometry already there. CheckGeometryFileNames tests a whole geometry file against
 * the chosen input files, while SetGeometryForNextFile selects by sequence name how the next
 * output gets its geometry. Both parse through ParseLineAndComment, so even the check overwrites
 * comment pieces in the header. The shifting sequences start from the current header values, so
 * repeated calls add up; a geometry line replaces the values instead.
 */
#include "headers/GeometryFiles.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>
#include <vector>

#include "headers/HeaderValueScan.h"
#include "headers/IoState.h"
#include "platform/BinaryFile.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/text/TextRoutines.h"

namespace io {
namespace {

// Characters of a file name that count.
constexpr std::size_t kMaxNameLength = 80;
// Comment pieces 1..6 of 20 characters take the first 120 characters of a line's comment.
constexpr int kGeometryCommentPieces = 6;
// Longer lines are cut; the rest of such a line is passed over.
constexpr std::size_t kMaxLineLength = 4096;

bool IsFieldSeparator(char c) { return c == ' ' || c == '\t'; }

// The fields of a line separated by blanks or tabs, read one after the other.
class FieldReader {
 public:
  explicit FieldReader(const std::string& line) : line_(line) {}
  // The next field, empty at the end of the line.
  std::string Next() {
    while (at_ < line_.size() && IsFieldSeparator(line_[at_])) ++at_;
    const std::size_t start = at_;
    while (at_ < line_.size() && !IsFieldSeparator(line_[at_])) ++at_;
    // At the end of the line this is substr(size, 0), which is allowed and gives the empty field
    // that callers take as missing.
    return line_.substr(start, at_ - start);
  }
  // The field is used up even when it does not convert, so the next call goes on with the
  // following one. "12." is converted as "12.0".
  bool NextNumber(double& value) {
    std::string field = Next();
    if (!field.empty() && field.back() == '.') field += '0';
    return !field.empty() && ConvertPlainNumber(field, value);
  }
  bool NextNumber(float& value) {
    double number = 0;
    if (!NextNumber(number)) return false;
    value = static_cast<float>(number);
    return true;
  }
  bool NextInteger(int32_t& value) {
    const std::string field = Next();
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be digits with an optional minus: "12a" and "+5" fail, while "-3"
    // converts and is left to the caller's range check.
    return !field.empty() && error == std::errc() && end == field.data() + field.size();
  }
  // Everything after the last field read.
  std::string Rest() const { return line_.substr(at_); }

 private:
  // A reference, not a copy: the line must outlive the reader.
  const std::string& line_;
  std::size_t at_ = 0;
};

bool IsAxisLetter(const std::string& field) {
  return field.size() == 1 && std::string("XYZxyz").find(field[0]) != std::string::npos;
}

// Clearing bit 0x20 turns 'x' (0x78) into 'X' (0x58). This holds for letters only, so the field
// must have passed IsAxisLetter.
char UpperLetter(const std::string& field) { return static_cast<char>(field[0] & ~0x20); }

void StoreGeometryComment(const std::string& comment) {
  for (int piece = 1; piece <= kGeometryCommentPieces; ++piece) {
    const std::size_t from = static_cast<std::size_t>(piece - 1) * shell::ShortString::Capacity;
    // Pieces beyond the text are emptied, so nothing of an earlier, longer comment remains: 50
    // characters fill pieces 1 and 2 and half of 3, and 4 to 6 are cleared. The size test also
    // keeps substr from throwing.
    shell::FileHeader.CommentLines[piece] = from < comment.size() ? comment.substr(from, shell::ShortString::Capacity) : "";
  }
}

// Parses a line and stores its comment.
void ParseLineAndComment(const std::string& line, GeometryLineFields& fields, bool& error) {
  // ParseGeometryLine keeps the old comment when a line has none, so without this the previous
  // line's comment would be stored again. A line without a comment leaves the header's pieces as
  // they are.
  fields.Comment.clear();
  ParseGeometryLine(line, fields, error);
  if (!fields.Comment.empty()) StoreGeometryComment(fields.Comment);
}

// Header geometry from a valid line: the direction pair first, then the constant pair, so that
// equal letters leave the constant values.
void SetGeometryFromLine(const GeometryLineFields& fields) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.ProfileDirection = std::string(1, UpperLetter(fields.Direction));
  h.ProfileConstant = std::string(1, UpperLetter(fields.Constant));
  shell::SetProfileStartEnd(fields.DirectionStart, fields.DirectionEnd);
  shell::SetProfileConstantStartEnd(fields.ConstantStart, fields.ConstantEnd);
  if (h.FileNameSpec == "manual input" && !fields.ProfileName.empty()) {
    h.ProfileName = fields.ProfileName;
    shell::FileNaming.ManualFileName = h.ProfileName.Str();
  }
}

// Reads the next line (without its CR LF) of a text file; false at its end.
bool ReadTextLine(platform::BinaryFile& file, std::string& line) {
  // The flag tells an empty line from the end of the file: a lone line end returns true with an
  // empty line, and a last line without a line end is still delivered.
  line.clear();
  char c = 0;
  bool any = false;
  while (file.ReadSome(&c, 1) == 1) {
    any = true;
    if (c == '\n') break;
    if (line.size() < kMaxLineLength) line += c;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return any;
}

bool IsBlankLine(const std::string& line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return IsFieldSeparator(c) || c == '\r'; });
}

void MoveInlineLine(float lineDistance) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (ImportConversion.MoveReceivers) {
    double start = 0;
    double end = 0;
    shell::GetProfileStartEnd(start, end);
    shell::SetProfileStartEnd(start + lineDistance, end + lineDistance);
  }
  // A profile running along Z keeps its shot where it is, even when shots are to move.
  const bool alongZ = h.ProfileDirection == "Z" || h.ProfileDirection == "z";
  if (ImportConversion.MoveShots && !alongZ) {
    if (h.DataType == 5) h.ZEnd += lineDistance;
    if (h.DataType == 1 || h.DataType == 6) h.ZStart += lineDistance;
  }
  if (h.LineNumber <= 99 && h.FileNameSpec != "original name") ++h.LineNumber;
  ImportConversion.NextLineNumber = h.LineNumber;
}

// The sequence "geometry file": the geometry of the first valid line naming the input file.
void SetGeometryFromFile(const std::string& geometryFileName, const std::string& inputFileName, bool& error,
                         std::string& listLine) {
  platform::BinaryFile file;
  if (!file.Open(geometryFileName, platform::OpenMode::ReadOnly)) {
    error = true;
    platform::ShowError("error during opening geometry file" + geometryFileName);
    return;
  }
  GeometryLineFields fields;
  for (int32_t lineNumber = 1; lineNumber <= MaxGeometryLines && ReadTextLine(file, listLine); ++lineNumber) {
    // Each line sets the error flag anew, so a bad line before the matching one does no harm.
    // Blank lines are not passed over here and count as bad.
    ParseLineAndComment(listLine, fields, error);
    // The stored name holds at most 80 characters, so the wanted name is cut alike; otherwise a
    // longer one could not match.
    if (!error && shell::SameTextIgnoreCase(fields.Name, inputFileName.substr(0, kMaxNameLength))) {
      SetGeometryFromLine(fields);
      return;
    }
  }
}

}  // namespace

bool FileNameStaysInFolder(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // The colon rules out drive prefixes such as "C:a.dat". Dots inside a name are fine: "a..b"
  // passes.
  return name.find_first_of("/\\:") == std::string::npos;
}

void ShowNameOutsideFolder(const std::string& name) {
  platform::ShowError("file name leaves the input folder - please check " + name);
}

// "A.DT x Y 0 10. 5 5 P1 note" gives direction x from 0 to 10, constant Y from 5 to 5, profile
// name "P1" and the comment " note".
void ParseGeometryLine(const std::string& line, GeometryLineFields& fields, bool& error) {
  error = true;
  FieldReader reader(line);
  fields.Name = reader.Next().substr(0, kMaxNameLength);
  fields.Direction = reader.Next();
  fields.Constant = reader.Next();
  bool valid = FileNameStaysInFolder(fields.Name) && IsAxisLetter(fields.Direction) && IsAxisLetter(fields.Constant);
  // Reading stands before "&& valid" so that every number takes its field even after an earlier
  // failure; otherwise the profile name and the comment would be taken from the wrong place.
  valid = reader.NextNumber(fields.DirectionStart) && valid;
  valid = reader.NextNumber(fields.DirectionEnd) && valid;
  valid = reader.NextNumber(fields.ConstantStart) && valid;
  valid = reader.NextNumber(fields.ConstantEnd) && valid;
  fields.ProfileName = reader.Next();
  if (std::string rest = reader.Rest(); !rest.empty()) fields.Comment = std::move(rest);
  error = !valid;
}

void ParseMultiComponentLine(const std::string& line, MultiComponentFields& fields, bool& error) {
  if (line.empty()) return;
  error = true;
  FieldReader reader(line);
  fields.Name = reader.Next().substr(0, kMaxNameLength);
  // Here the chain stops at the first field that fails, and the later members keep their former
  // values.
  const bool valid = reader.NextNumber(fields.AngleOffset) && reader.NextNumber(fields.SecondValue) &&
                     reader.NextInteger(fields.Count);
  // The count must be checked before the loop, since it bounds the index into Angles, whose entry
  // 0 is not used.
  if (!valid || !FileNameStaysInFolder(fields.Name) || fields.Count < 0 || fields.Count > MaxMultiComponentChannels) {
    return;
  }
  for (int32_t i = 1; i <= fields.Count; ++i) {
    if (!reader.NextNumber(fields.Angles[i])) return;
  }
  error = false;
}

void CheckGeometryFileNames(bool& error, const std::string& geometryFileName) {
  error = false;
  platform::BinaryFile file;
  if (!file.Open(geometryFileName, platform::OpenMode::ReadOnly)) {
    error = true;
    return;
  }
  std::vector<std::string> names;
  std::string line;
  GeometryLineFields fields;
  for (int32_t lineNumber = 1; lineNumber <= MaxGeometryLines && ReadTextLine(file, line); ++lineNumber) {
    if (IsBlankLine(line)) continue;
    ParseLineAndComment(line, fields, error);
    if (error) {
      // The reason is shown before the general message, and only when a name was read at all.
      if (!fields.Name.empty() && !FileNameStaysInFolder(fields.Name)) ShowNameOutsideFolder(fields.Name);
      platform::ShowError("error during reading geometry file " + geometryFileName);
      return;
    }
    names.push_back(fields.Name);
  }
  const ImportConversionState& run = ImportConversion;
  for (int32_t i = 1; i <= std::min(run.ImportFileCount, MaxImportFiles); ++i) {
    // Cut to the same 80 characters as the names collected from the file.
    const std::string wanted = run.ImportFileList[i].substr(0, kMaxNameLength);
    const bool listed = std::any_of(names.begin(), names.end(),
                                    [&](const std::string& name) { return shell::SameTextIgnoreCase(name, wanted); });
    // The loop goes on after a missing file, so one message covers all of them.
    if (!listed) error = true;
  }
  if (error) platform::ShowError("at least one choosen file not found within the geometry file - please check");
}

void SetGeometryForNextFile(const std::string& sequence, const std::string& geometryFileName,
                            const std::string& inputFileName, float lineDistance, bool& error, std::string& listLine) {
  // The shifting sequences leave the error flag as the caller set it.
  if (sequence == "parallel lines" || sequence == "multichannel") {
    shell::ShiftProfileConstant(lineDistance);
  } else if (sequence == "inline lines") {
    MoveInlineLine(lineDistance);
  } else if (sequence == "geometry filelist") {
    GeometryLineFields fields;
    // Here the caller supplies the line; for "geometry file" the same parameter is the read buffer
    // and its former text is lost.
    ParseLineAndComment(listLine, fields, error);
    if (!error) {
      SetGeometryFromLine(fields);
    } else if (!fields.Name.empty() && !FileNameStaysInFolder(fields.Name)) {
      ShowNameOutsideFolder(fields.Name);
    }
  } else if (sequence == "geometry file") {
    SetGeometryFromFile(geometryFileName, inputFileName, error, listLine);
  }
}

}  // namespace io
