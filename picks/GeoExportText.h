#pragma once
// The text of the geographic exports: KML documents of point placemarks for a globe viewer and
// R12 DXF drawings. The pick exports and the line map's exports write through these, so that
// their files read alike. The text goes out through an AtomicFileWriter a megabyte at a time:
// a failed or abandoned export leaves nothing under the target's name, and a complete one is
// put in place without waiting for the disk (it can be made again at any time).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pickfiles/PickRecord.h"

namespace platform {
class AtomicFileWriter;
}

namespace picks {

// Lines ended by CR LF, collected and written out to the writer's file in blocks.
class ExportText {
 public:
  explicit ExportText(platform::AtomicFileWriter& out) : out_(&out) {}
  // A text that is only collected, never written: a part made on another thread, handed on to
  // the file's text with Lines.
  ExportText() = default;
  void Line(std::string_view line);
  // Text of whole lines, each already ended by CR LF.
  void Lines(std::string_view lines);
  // The text collected so far, for a writer that appends the pieces of a line itself and then
  // ends it with EndLine.
  std::string& Text() { return text_; }
  void EndLine();
  // Writes out what is left and puts the file in place; false when a write or the commit failed
  // (the target is then as it was), and for a text that is only collected.
  bool Commit();

 private:
  void Flush();

  platform::AtomicFileWriter* out_ = nullptr;
  std::string text_;
  bool written_ = true;
};

// The KML colour of an opaque RGB colour: "FF" + blue + green + red, two upper-case hex digits
// each ("FF0000FF" for pure red).
std::string KmlColour(int32_t red, int32_t green, int32_t blue);

class KmlDocument {
 public:
  explicit KmlDocument(ExportText& text) : text_(text) {}
  void Line(std::string_view line) { text_.Line(line); }
  // The XML declaration, the kml element, the document named `name` and its folder.
  void Begin(const std::string& name);
  // Closes the folder, the document and the kml element.
  void End();
  // A style of the icon at `href` in `colour` ("AABBGGRR") at `scale`, labels in `labelColour`.
  void IconStyle(const std::string& href, const std::string& colour, const std::string& scale,
                 const std::string& labelColour);
  // The lines of that style as one text, for a writer that repeats it at every placemark.
  static std::string IconStyleLines(const std::string& href, const std::string& colour, const std::string& scale,
                                    const std::string& labelColour);
  // A point element; each coordinate with 10 decimals and no blanks inside the tuple, longitude
  // first ("7.5000000000,47.2500000000"): some KML readers take a tuple with blanks in it for a
  // latitude of 0.
  void Point(double longitude, double latitude);

 private:
  ExportText& text_;
};

// Group codes right-aligned in 3 characters ("  0", " 10"), reals right-aligned in the field
// of the pick settings (PickPlaces wide, PickDecimalPlaces decimals).
class DxfText {
 public:
  explicit DxfText(ExportText& text) : text_(text) {}
  void Group(int32_t code, std::string_view value);
  void Group(int32_t code, int32_t value);
  void Real(int32_t code, double value);
  // The header section (version AC1009, text size 1, the extents from `low` to `high`, each of
  // `dimensions` coordinates under the codes 10, 20 and 30) and the empty tables section.
  void HeaderAndTables(const double* low, const double* high, int32_t dimensions);
  void BeginEntities();
  // Closes the entities section and the file.
  void EndEntities();

 private:
  ExportText& text_;
};

// The distinct codes of picks 1..count in the order of their first pick (at most 3,000,000): the
// layers of the picks in a DXF drawing.
std::vector<int32_t> DistinctPickCodes(const TotalLineGraphRecord& picks, int32_t count);

}  // namespace picks
