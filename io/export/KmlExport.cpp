/*
 * Writes one data file as KML, either as a ground overlay that shows an image in a latitude and
 * longitude box, or as one coloured icon per sample. ExportKmlFile opens input and output, has the
 * box worked out, and then writes the overlay or the icons between the opening and closing tags.
 * Box and icons may both read the traces, through the shared TraceHeader and TraceBuffer, so the
 * file is set back in between. All text passes through KmlText, which remembers a failed write
 * until Finish.
 */
#include "io/export/KmlExport.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "headers/IoState.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "plot/ColorMapping.h"
#include "plot/PlotState.h"
#include "shell/numeric/Utm.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/text/FieldTexts.h"
#include "threed/ThreeDState.h"

namespace io {
namespace {

// Bytes of KML text gathered before they are written out.
constexpr size_t kKmlWriteBlock = 1 << 20;

// The KML text, written out in blocks; lines end in CR LF.
class KmlText {
 public:
  // Keeps only a reference, so the writer must outlive this object.
  explicit KmlText(platform::AtomicFileWriter& out) : out_(out) {}
  void Line(std::string_view line) {
    text_ += line;
    text_ += "\r\n";
    if (text_.size() >= kKmlWriteBlock) Flush();
  }
  // The number as a fixed-point text of width 15 with 10 decimals.
  static std::string Coordinate(double value) { return shell::FixedField(value, 15, 10); }
  // Writes out the rest and puts the file in place; false when any write failed.
  bool Finish() {
    // Nothing else writes the last part of the text, so leaving out Finish loses it and the file
    // is not put in place.
    Flush();
    return written_ && out_.Commit();
  }

 private:
  void Flush() {
    // After one failed write the later ones are skipped, but the text is still cleared, so the
    // buffer does not grow while the export runs on.
    written_ = written_ && out_.File().Bytes().Write(text_);
    text_.clear();
  }
  platform::AtomicFileWriter& out_;
  std::string text_;
  bool written_ = true;
};

// Latitude and longitude of the pair (u, v): u the latitude or northing.
std::pair<double, double> KmlLatLon(double u, double v) {
  const threed::KmlExportControlsState& o = threed::KmlExportControls;
  double latitude = u;
  double longitude = v;
  // Without the conversion the pair passes through unchanged and is taken as degrees.
  if (o.KMLUtmToDegreeConversion) shell::UtmToLatLon(u, v, o.KMLUtmToDegreeZoneCombo, latitude, longitude);
  return {latitude, longitude};
}

// The corners of the box: north, south, east, west.
struct KmlBox {
  double North = 0;
  double South = 0;
  double East = 0;
  double West = 0;
};

// The box of the receiver coordinates of all traces: x in the latitude direction, y in the
// longitude direction, whatever the latitude choice says.
void ReceiverExtent(platform::RecordFile& data, double& a, double& b, double& c, double& d) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::TTraceRecord& trace = shell::Traces.TraceHeader;
  for (int32_t i = 1; i <= h.NumberOfTraces; ++i) {
    // A trace that cannot be read ends the search without a message; the extent found so far is
    // used, or zeros when it was the first trace.
    if (!shell::ReadTrace(data, shell::Traces.TraceBuffer, h.NumberOfSamples)) break;
    // The first trace sets the start values; otherwise the zeros of the caller would count, and
    // receivers from 500 to 600 would get a minimum of 0.
    if (i == 1) {
      a = b = trace.RecX;
      c = d = trace.RecY;
    }
    a = std::max(a, double{trace.RecX});
    b = std::min(b, double{trace.RecX});
    c = std::max(c, double{trace.RecY});
    d = std::min(d, double{trace.RecY});
  }
}

KmlBox KmlBoxOf(platform::RecordFile& data) {
  const threed::KmlExportControlsState& o = threed::KmlExportControls;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Position of the last trace, one increment less than the count suggests: start 0, 101 traces
  // and increment 0.5 give 50.
  const double profileEnd = h.ProfileStart + (h.NumberOfTraces - 1) * double{h.TraceIncrement};
  const double endTime = h.StartTime + (h.NumberOfSamples - 1) * double{h.TimeIncrement};
  double a = 0, b = 0, c = 0, d = 0;
  if (o.KMLUseTraceHeaderCoordinates) {
    ReceiverExtent(data, a, b, c, d);
  } else if (o.KMLLatitudeCoordinate == 0) {
    a = h.ProfileStart, b = profileEnd, c = h.StartTime, d = endTime;
  } else {
    a = h.StartTime, b = endTime, c = h.ProfileStart, d = profileEnd;
  }
  // From here a and c hold the larger values, whatever the sign of the increments, so a and c give
  // the north-east corner and b and d the south-west one.
  if (b > a) std::swap(a, b);
  if (d > c) std::swap(c, d);
  const auto [north, east] = KmlLatLon(a, c);
  const auto [south, west] = KmlLatLon(b, d);
  // ReceiverExtent has moved through the traces; WriteKmlIcons reads on from the current position
  // and needs the first trace.
  shell::SeekRecord64(data, 0);
  return {north, south, east, west};
}

// `text` with the characters that XML reserves written as entities.
std::string XmlText(const std::string& text) {
  // Quotes stay as they are, since these texts stand between tags and not in attributes.
  std::string escaped;
  for (const char ch : text) {
    if (ch == '&') escaped += "&amp;";
    else if (ch == '<') escaped += "&lt;";
    else if (ch == '>') escaped += "&gt;";
    else escaped += ch;
  }
  return escaped;
}

void WriteKmlOverlay(KmlText& kml, const KmlBox& box, const std::string& imageFile) {
  for (const char* line : {"<GroundOverlay>", "<name>GroundOverlay.kml</name>", "<color>7fffffff</color>",
                           "<drawOrder>1</drawOrder>", "<Icon>"}) {
    kml.Line(line);
  }
  kml.Line("<href>" + XmlText(imageFile) + "</href>");
  for (const char* line : {"<refreshMode>onInterval</refreshMode>", "<refreshInterval>86400</refreshInterval>",
                           "<viewBoundScale>1.00</viewBoundScale>", "</Icon>", "<LatLonBox>"}) {
    kml.Line(line);
  }
  kml.Line("<north>" + KmlText::Coordinate(box.North) + "</north>");
  kml.Line("<south>" + KmlText::Coordinate(box.South) + "</south>");
  kml.Line("<east>" + KmlText::Coordinate(box.East) + "</east>");
  kml.Line("<west>" + KmlText::Coordinate(box.West) + "</west>");
  for (const char* line : {"<rotation>0</rotation>", "</LatLonBox>", "</GroundOverlay>"}) kml.Line(line);
}

// "FF" and the blue, green and red bytes of the palette colour of `value`.
std::string KmlSampleColour(float value) {
  const plot::TColorTable& table = plot::Palettes.ColorTable;
  // The clamp keeps the index inside the palette arrays for values beyond the colour range.
  const size_t index = static_cast<size_t>(std::clamp(plot::ValueToColorIndex(value, 0, 0, false, 0), 0,
                                                      plot::ColorTableSize - 1));
  char text[9];
  // KML orders colour bytes as opacity, blue, green, red, hence blue first; FF is fully opaque.
  // The eight digits and the closing zero fill the buffer exactly.
  std::snprintf(text, sizeof text, "FF%02X%02X%02X", table.Blue[index], table.Green[index], table.Red[index]);
  return text;
}

void WriteKmlIcon(KmlText& kml, double latitude, double longitude, float value, const std::string& scale) {
  kml.Line("<Placemark>");
  kml.Line("<Point>");
  // KML wants the longitude first, the reverse of this function's parameters.
  kml.Line("<coordinates>" + KmlText::Coordinate(longitude) + "," + KmlText::Coordinate(latitude) + "</coordinates>");
  for (const char* line : {"</Point>", "<Style>", "<IconStyle>", "<Icon>"}) kml.Line(line);
  kml.Line("<href>" + XmlText(threed::KmlExportControls.KMLIconAddress) + "</href>");
  kml.Line("</Icon>");
  kml.Line("<color>" + KmlSampleColour(value) + "</color>");
  kml.Line("<colorMode>normal</colorMode>");
  kml.Line("<scale>" + scale + "</scale>");
  for (const char* line : {"</IconStyle>", "<LabelStyle>", "<color>FFFFFFFF</color>", "</LabelStyle>", "</Style>",
                           "</Placemark>"}) {
    kml.Line(line);
  }
}

// One icon per sample, trace by trace; false after a message when a trace could not be read.
bool WriteKmlIcons(KmlText& kml, platform::RecordFile& data, const std::string& dataFile) {
  const threed::KmlExportControlsState& o = threed::KmlExportControls;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const shell::TTraceRecord& trace = shell::Traces.TraceHeader;
  // An icon size of 10 gives 0.500; it is the same for all icons and so is formatted once.
  const std::string scale = shell::FixedField(o.KLMIconSize * 0.05, 5, 3);
  for (int32_t i = 1; i <= h.NumberOfTraces; ++i) {
    if (!shell::ReadTrace(data, shell::Traces.TraceBuffer, h.NumberOfSamples)) {
      platform::ShowError("error during reading inputfile " + dataFile);
      return false;
    }
    const double distance = h.ProfileStart + (i - 1) * double{h.TraceIncrement};
    for (int32_t j = 1; j <= h.NumberOfSamples; ++j) {
      // Samples are counted from 1 in the trace buffer.
      const float value = shell::Traces.TraceBuffer[static_cast<size_t>(j)];
      if (o.KMLIgnoreZeroValues && value == 0) continue;
      // With header coordinates all samples of a trace fall on the same point; otherwise the time
      // separates them.
      const double p = o.KMLUseTraceHeaderCoordinates ? trace.RecX : distance;
      const double q = o.KMLUseTraceHeaderCoordinates ? trace.RecY : h.StartTime + (j - 1) * double{h.TimeIncrement};
      // Choice 0 takes p as latitude, any other choice takes q. Unlike in the box, this also holds
      // for header coordinates.
      const auto [latitude, longitude] = o.KMLLatitudeCoordinate == 0 ? KmlLatLon(p, q) : KmlLatLon(q, p);
      WriteKmlIcon(kml, latitude, longitude, value, scale);
    }
  }
  return true;
}

}  // namespace

void ExportKmlFile(const std::string& dataFile, const std::string& imageFile) {
  platform::RecordFile data;
  // The input is opened first, so an unreadable data file leaves the output untouched.
  // ExportRun.OutputFileName must be set before the call.
  if (!shell::OpenTraceFile(data, dataFile)) return;  // the message is shown
  const std::string& output = ExportRun.OutputFileName;
  platform::AtomicFileWriter out;
  if (!out.Begin(output)) {
    platform::ShowError("error during opening outputfile " + output);
    return;
  }
  KmlText kml(out);
  kml.Line(R"(<?xml version="1.0" standalone="yes"?>)");
  kml.Line(R"(<kml creator="sonvexw" xmlns="http://earth.google.com/kml/2.0">)");
  kml.Line("<Document>");
  kml.Line("<name>" + XmlText(shell::ExtractFileNameUpper(output)) + "</name>");
  kml.Line("<Folder>");
  const KmlBox box = KmlBoxOf(data);
  if (threed::KmlExportControls.KMLCreateBox == 0) {
    WriteKmlOverlay(kml, box, imageFile);
  } else if (!WriteKmlIcons(kml, data, dataFile)) {
    // Leaves without Finish, so a half-written file is not put in place.
    return;
  }
  for (const char* line : {"</Folder>", "</Document>", "</kml>"}) kml.Line(line);
  if (!kml.Finish()) platform::ShowError("error during writing outputfile " + output);
}

}  // namespace io
