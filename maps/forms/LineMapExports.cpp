#include "maps/forms/LineMapExports.h"

#include <algorithm>
#include <functional>

#include "maps/forms/LineTable.h"
#include "maps/forms/LineTraceCache.h"
#include "picks/GeoExportText.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/numeric/Utm.h"
#include "shell/profile/TraceRecord.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace maps {
namespace {

struct MapPoint {
  double X = 0, Y = 0;
};

// A map position (a, b) = (x, y) as the drawing writes it.
MapPoint DxfPointOf(double a, double b, const DxfLineExportOptions& o) {
  if (!o.UtmConversion) return o.ExchangeXY ? MapPoint{b, a} : MapPoint{a, b};
  MapPoint p{a, b};
  const double latitude = o.LatitudeInX ? a : b;
  const double longitude = o.LatitudeInX ? b : a;
  std::string zone;
  bool error = false;
  shell::LatLonToUtm(p.Y, p.X, zone, latitude, longitude, error);
  return p;
}

bool BeginExport(platform::AtomicFileWriter& out, const std::string& outputFile) {
  if (out.Begin(outputFile)) return true;
  platform::ShowError("error during opening outputfile " + outputFile);
  return false;
}

bool ReadLineOrSay(const LineTableRow& line, const std::function<void(int32_t, const shell::TTraceHeader&)>& visit) {
  if (ReadLineTraces(line.DataFile, line.Header, visit)) return true;
  platform::ShowError("error during assigning datafile " + line.DataFile);
  return false;
}

}  // namespace

bool WriteLinesAsKml(const std::string& outputFile, std::span<const LineTableRow> lines,
                     const KmlLineExportOptions& o) {
  platform::AtomicFileWriter out;
  if (!BeginExport(out, outputFile)) return false;
  picks::ExportText text(out);
  picks::KmlDocument kml(text);
  kml.Begin(shell::UpperCaseText(FileNameOf(outputFile)));
  // Every placemark has the same style: its lines are made once.
  const std::string placemarkStart =
      "<Placemark>\r\n" +
      picks::KmlDocument::IconStyleLines(KmlLineIconAddress, picks::KmlColour(o.Red, o.Green, o.Blue), "0.2", "FFFFFFFF");
  const int32_t n = std::max(o.NthTrace, 1);
  for (const LineTableRow& line : lines) {
    const bool read = ReadLineOrSay(line, [&](int32_t trace, const shell::TTraceHeader& t) {
      if (trace % n != 0) return;
      double latitude = o.LatitudeInX ? t.RecX : t.RecY;
      double longitude = o.LatitudeInX ? t.RecY : t.RecX;
      if (o.UtmToDegree) shell::UtmToLatLon(latitude, longitude, o.UtmZone, latitude, longitude);
      text.Lines(placemarkStart);
      kml.Point(longitude, latitude);
      kml.Line("</Placemark>");
    });
    if (!read) return false;
  }
  kml.End();
  if (text.Commit()) return true;
  platform::ShowError("error during writing " + outputFile);
  return false;
}

double DxfRadiusOf(const std::string& text) {
  // An empty or half-typed text leaves the 1, a text that is no number gives it.
  double radius = 1;
  return shell::TextToDouble(text, radius) ? radius : 1;
}

bool WriteLinesAsDxf(const std::string& outputFile, std::span<const LineTableRow> lines, const LineMapView& view,
                     const picks::TotalLineGraphRecord& mapPicks, int32_t pickCount, const DxfLineExportOptions& o) {
  platform::AtomicFileWriter out;
  if (!BeginExport(out, outputFile)) return false;
  picks::ExportText text(out);
  picks::DxfText dxf(text);
  const MapPoint low = DxfPointOf(view.MapXMin, view.MapYMin, o);
  const MapPoint high = DxfPointOf(view.MapXMax, view.MapYMax, o);
  const double lowXY[] = {low.X, low.Y};
  const double highXY[] = {high.X, high.Y};
  dxf.HeaderAndTables(lowXY, highXY, 2);
  dxf.BeginEntities();
  int32_t g = 0;
  for (const LineTableRow& line : lines) {
    ++g;
    const int32_t colour = o.DifferentColors ? g : 1;
    MapPoint previous;
    const bool read = ReadLineOrSay(line, [&](int32_t trace, const shell::TTraceHeader& t) {
      const MapPoint p = DxfPointOf(t.RecX, t.RecY, o);
      if (!o.AsLines || trace > 1) {
        dxf.Group(0, o.AsLines ? "LINE" : "POINT");
        dxf.Group(8, g);
        dxf.Group(62, colour);
        dxf.Real(10, o.AsLines ? previous.X : p.X);
        dxf.Real(20, o.AsLines ? previous.Y : p.Y);
        if (o.AsLines) {
          dxf.Real(11, p.X);
          dxf.Real(21, p.Y);
        }
      }
      previous = p;
    });
    if (!read) return false;
  }
  const int32_t n = picks::ValidPickCount(pickCount, mapPicks);
  for (const int32_t code : picks::DistinctPickCodes(mapPicks, n)) {
    for (int32_t k = 0; k < n; ++k) {
      const picks::LineGraphValueRecord& pick = mapPicks.LineGraphValues[static_cast<std::size_t>(k)];
      if (pick.Code != code) continue;
      const MapPoint p = DxfPointOf(pick.ReceiverX, pick.ReceiverY, o);
      dxf.Group(0, "CIRCLE");
      dxf.Group(8, code);
      dxf.Group(62, code);
      dxf.Real(10, p.X);
      dxf.Real(20, p.Y);
      // The circle lies at the pick's receiver height.
      dxf.Real(30, pick.ReceiverZ);
      dxf.Real(40, o.Radius);
    }
  }
  dxf.EndEntities();
  if (text.Commit()) return true;
  platform::ShowError("error during writing " + outputFile);
  return false;
}

}  // namespace maps
