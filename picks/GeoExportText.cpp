/*
 * Builds KML and DXF text in memory and passes it to an AtomicFileWriter in blocks. KmlDocument
 * and DxfText hold no text themselves: they lay out lines in a shared ExportText, which must
 * outlive them. ExportText remembers the first failed write in written_, so callers need no check
 * at each line and learn the outcome from Commit, which has to come last.
 */
#include "picks/GeoExportText.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <unordered_set>

#include "platform/AtomicFileWriter.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace picks {
namespace {

// Room of the distinct-code list.
constexpr std::size_t kMaxPickLayers = 3000000;

// Text collected before it is written out.
constexpr std::size_t kExportBlockBytes = 1 << 20;

// Clamping keeps the result at two digits, which is what the buffer has room for: 300 gives "FF"
// and -5 gives "00".
std::string HexByte(int32_t value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", std::clamp(value, 0, 255));
  return text;
}

// Appends the line of a group code, right-aligned in 3 characters.
void AppendDxfCode(std::string& text, int32_t code) {
  // Code 0 becomes "  0" and code 10 becomes " 10".
  if (code >= 0 && code < 100) {
    // The codes of the drawings, written without a conversion.
    const char line[] = {' ', code >= 10 ? static_cast<char>('0' + code / 10) : ' ', static_cast<char>('0' + code % 10),
                         '\r', '\n'};
    text.append(line, sizeof line);
    return;
  }
  text += shell::IntegerField(code, 3);
  text += "\r\n";
}

}  // namespace

void ExportText::Line(std::string_view line) {
  text_ += line;
  text_ += "\r\n";
  if (text_.size() >= kExportBlockBytes) Flush();
}

void ExportText::Lines(std::string_view lines) {
  if (out_ != nullptr && lines.size() >= kExportBlockBytes) {  // a long text goes out as it is
    // What was collected earlier has to go out first, or the long text would overtake it in the
    // file.
    Flush();
    // After one failed write the short circuit skips the later ones, so no block follows a gap.
    written_ = written_ && out_->File().Bytes().Write(lines.data(), lines.size());
    return;
  }
  text_ += lines;
  if (text_.size() >= kExportBlockBytes) Flush();
}

void ExportText::EndLine() {
  text_ += "\r\n";
  if (text_.size() >= kExportBlockBytes) Flush();
}

void ExportText::Flush() {
  // Without a writer the text is kept, as the caller still has to fetch it with Text().
  if (out_ == nullptr) return;
  written_ = written_ && out_->File().Bytes().Write(text_);
  // Cleared after a failed write too, so a broken export does not keep growing in memory.
  text_.clear();
}

bool ExportText::Commit() {
  // Flushed before written_ is tested, since this last write can fail as well; the target is then
  // not replaced.
  Flush();
  // An export can be made again from the project at any time: it is not waited for on the disk.
  return out_ != nullptr && written_ && out_->Commit(platform::AtomicFileWriter::Durability::Recreatable);
}

// The byte order is reversed against RGB: (255, 128, 0) gives "FF0080FF".
std::string KmlColour(int32_t red, int32_t green, int32_t blue) {
  return "FF" + HexByte(blue) + HexByte(green) + HexByte(red);
}

void KmlDocument::Begin(const std::string& name) {
  Line(R"(<?xml version="1.0" standalone="yes"?>)");
  Line(R"(<kml creator="sonvexw" xmlns="http://earth.google.com/kml/2.0">)");
  Line("<Document>");
  Line("<name>" + name + "</name>");
  Line("<Folder>");
}

void KmlDocument::End() {
  Line("</Folder>");
  Line("</Document>");
  Line("</kml>");
}

void KmlDocument::IconStyle(const std::string& href, const std::string& colour, const std::string& scale,
                            const std::string& labelColour) {
  text_.Lines(IconStyleLines(href, colour, scale, labelColour));
}

// Uses no state of a document, so a caller can build the text once and append it repeatedly
// through ExportText::Lines.
std::string KmlDocument::IconStyleLines(const std::string& href, const std::string& colour, const std::string& scale,
                                        const std::string& labelColour) {
  std::string lines;
  const auto line = [&lines](const std::string& text) { lines += text + "\r\n"; };
  for (const char* tag : {"<Style>", "<IconStyle>", "<Icon>"}) line(tag);
  line("<href>" + href + "</href>");
  line("</Icon>");
  line("<color>" + colour + "</color>");
  line("<colorMode>normal</colorMode>");
  line("<scale>" + scale + "</scale>");
  for (const char* tag : {"</IconStyle>", "<LabelStyle>"}) line(tag);
  line("<color>" + labelColour + "</color>");
  for (const char* tag : {"</LabelStyle>", "</Style>"}) line(tag);
  return lines;
}

void KmlDocument::Point(double longitude, double latitude) {
  // The pieces go straight into the buffer, and the closing Lines call makes the check for a full
  // block. The field width 0 keeps padding blanks out of the tuple.
  std::string& text = text_.Text();
  text += "<Point>\r\n<coordinates>";
  shell::AppendFixedField(text, longitude, 0, 10);
  text += ',';
  shell::AppendFixedField(text, latitude, 0, 10);
  text_.Lines("</coordinates>\r\n</Point>\r\n");
}

void DxfText::Group(int32_t code, std::string_view value) {
  AppendDxfCode(text_.Text(), code);
  text_.Line(value);
}

void DxfText::Group(int32_t code, int32_t value) {
  char digits[16];
  // to_chars writes no terminator, so the length comes from the end it returns; 16 characters hold
  // any int32_t, which needs 11 at most.
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  Group(code, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void DxfText::Real(int32_t code, double value) {
  const shell::GlobalSettingsState& settings = shell::GlobalSettings;
  std::string& text = text_.Text();
  AppendDxfCode(text, code);
  shell::AppendFixedField(text, value, settings.PickPlaces, settings.PickDecimalPlaces);
  text_.EndLine();
}

// `low` and `high` must each hold at least `dimensions` values; the k-th coordinate, counted from
// 0, goes under code 10 * (k + 1).
void DxfText::HeaderAndTables(const double* low, const double* high, int32_t dimensions) {
  Group(0, "SECTION");
  Group(2, "HEADER");
  Group(9, "$ACADVER");
  Group(1, "AC1009");
  Group(9, "$TEXTSIZE");
  Group(40, "1.000");
  Group(9, "$EXTMIN");
  for (int32_t k = 0; k < dimensions; ++k) Real(10 * (k + 1), low[k]);
  Group(9, "$EXTMAX");
  for (int32_t k = 0; k < dimensions; ++k) Real(10 * (k + 1), high[k]);
  Group(0, "ENDSEC");
  Group(0, "SECTION");
  Group(2, "TABLES");
  Group(0, "ENDSEC");
}

// The section opened here stays open for the caller's entities until EndEntities, after which
// nothing more may be added.
void DxfText::BeginEntities() {
  Group(0, "SECTION");
  Group(2, "ENTITIES");
}

void DxfText::EndEntities() {
  Group(0, "ENDSEC");
  Group(0, "EOF");
}

std::vector<int32_t> DistinctPickCodes(const TotalLineGraphRecord& picks, int32_t count) {
  std::vector<int32_t> codes;
  std::unordered_set<int32_t> seen;
  const int32_t n = ValidPickCount(count, picks);
  for (int32_t k = 1; k <= n && codes.size() < kMaxPickLayers; ++k) {
    const int32_t code = picks.LineGraphValues[static_cast<std::size_t>(k - 1)].Code;
    // The set answers whether a code was seen and the vector keeps the order: codes 5, 3, 5, 7
    // give 5, 3, 7.
    if (seen.insert(code).second) codes.push_back(code);
  }
  return codes;
}

}  // namespace picks
