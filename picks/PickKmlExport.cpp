#include "picks/PickKmlExport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/numeric/Utm.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace picks {
namespace {

std::string Hex2(int value) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", std::clamp(value, 0, 255));
  return text;
}

// "FF" + blue + green + red of value t between mid - half and mid + half.
std::string ValueColour(double t, double mid, double half) {
  const auto share = [half](double d) { return half == 0 ? 0 : static_cast<int>(std::nearbyint(d * 255 / half)); };
  int red = 0, blue = 0, green = 0;
  if (t > mid) {
    blue = share(t - mid);
    green = 255 - blue;
  } else {
    red = share(mid - t);
    green = 255 - red;
  }
  return "FF" + Hex2(blue) + Hex2(green) + Hex2(red);
}

class KmlDocument {
 public:
  KmlDocument(std::string& text, const KmlPickExportOptions& o) : text_(text), o_(o) {}
  void Line(const std::string& line) { text_ += line + "\r\n"; }
  void IconStyle(const std::string& colour, const char* labelColour) {
    for (const char* tag : {"<Style>", "<IconStyle>", "<Icon>"}) Line(tag);
    Line("<href>" + o_.IconAddress + "</href>");
    Line("</Icon>");
    Line("<color>" + colour + "</color>");
    Line("<colorMode>normal</colorMode>");
    Line("<scale>" + shell::FixedField(o_.IconSize * 0.05, 5, 3) + "</scale>");
    for (const char* tag : {"</IconStyle>", "<LabelStyle>"}) Line(tag);
    Line(std::string("<color>") + labelColour + "</color>");
    for (const char* tag : {"</LabelStyle>", "</Style>"}) Line(tag);
  }
  void Point(double longitude, double latitude) {
    Line("<Point>");
    Line("<coordinates>" + shell::FixedField(longitude, 15, 10) + "," + shell::FixedField(latitude, 15, 10) +
         "</coordinates>");
    Line("</Point>");
  }

 private:
  std::string& text_;
  const KmlPickExportOptions& o_;
};

}  // namespace

void SavePicksAsKml(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const std::string& fileName,
                    int32_t nthPick, const KmlPickExportOptions& o) {
  failed = true;
  std::string name = fileName;
  shell::RemoveFileExtension(name);
  if (name.empty()) {
    platform::ShowError("file name not specified");
    return;
  }
  nthPick = std::max(nthPick, 1);
  const int P = shell::GlobalSettings.PickPlaces;
  const int D = shell::GlobalSettings.PickDecimalPlaces;
  const std::string fullName = shell::Globals.ProjectDir + "/ASCII/" + name + ".kml";
  platform::AtomicFileWriter out;
  if (!out.Begin(fullName)) {
    platform::ShowError("error during opening kml pick file " + fullName);
    return;
  }
  const int32_t n = ValidPickCount(count, picks);
  const auto value = [&](int32_t i) { return PickValue(picks.LineGraphValues[static_cast<size_t>(i - 1)], o.Depth); };
  double minimum = std::numeric_limits<double>::infinity(), maximum = -minimum, sum = 0;
  for (int32_t i = 1; i <= n; ++i) {
    const double v = value(i);
    minimum = std::min(minimum, v);
    maximum = std::max(maximum, v);
    sum += v;
  }
  const double mean = n > 0 ? sum / n : 0;
  const double half = n > 0 ? (maximum - minimum) / 2 : 0;
  const double mid = n > 0 ? minimum + half : 0;
  const char* kind = o.Depth.ValueKind == 0 ? "value" : (o.Depth.ValueKind == 1 ? "depth" : "elevation");

  std::string text;
  KmlDocument kml(text, o);
  kml.Line(R"(<?xml version="1.0" standalone="yes"?>)");
  kml.Line(R"(<kml creator="sonvexw" xmlns="http://earth.google.com/kml/2.0">)");
  kml.Line("<Document>");
  kml.Line("<name>" + name + ".kml</name>");
  kml.Line("<Folder>");
  const int32_t waypointStep = std::max(o.NthKmlPick, 1) * nthPick;
  bool written = true;
  for (int32_t l = nthPick; l <= n && written; l += nthPick) {
    const LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(l - 1)];
    const double t = value(l);
    const double lat0 = o.LatitudeInX ? pick.ReceiverX : pick.ReceiverY;
    const double lon0 = o.LatitudeInX ? pick.ReceiverY : pick.ReceiverX;
    double latitude = lat0, longitude = lon0;
    if (o.UtmToDegree) shell::UtmToLatLon(lat0, lon0, o.UtmZone, latitude, longitude);
    const std::string colour = ValueColour(t, mid, half);
    if (o.Waypoints != 0 && l % waypointStep == 0) {
      kml.Line("<Placemark>");
      const std::string label = o.Waypoints == 1 ? shell::FixedField(pick.Distance, P, o.WaypointDecimals)
                                                 : std::to_string(static_cast<int32_t>(pick.TraceNumber));
      kml.Line("<name>" + label + "</name>");
      if (o.WaypointStyleOnlyValue) kml.IconStyle(colour, "FFFFFFFF");
      kml.Point(longitude, latitude);
      kml.Line("</Placemark>");
    }
    if (o.ViewPicks || o.Waypoints == 0) {
      kml.Line("<Placemark>");
      kml.IconStyle(colour, "FF000FF6");
      kml.Point(longitude, latitude);
      kml.Line("<description><![CDATA[");
      kml.Line("<b>distance: " + shell::FixedField(pick.Distance, P, D) + "<br>");
      kml.Line(std::string("<b>act ") + kind + ": " + shell::FixedField(t, P, D) + "<br>");
      if (o.MinMaxMean) {
        kml.Line(std::string("<b>min ") + kind + ": " + shell::FixedField(minimum, P, D) + "<br>");
        kml.Line(std::string("<b>max ") + kind + ": " + shell::FixedField(maximum, P, D) + "<br>");
        kml.Line(std::string("<b>mean ") + kind + ": " + shell::FixedField(mean, P, D) + "<br>");
      }
      kml.Line("]]></description>");
      kml.Line("<styleUrl>#gv_waypoint</styleUrl>");
      kml.Line("</Placemark>");
    }
    if (text.size() >= (1 << 20)) {
      written = out.File().Bytes().Write(text);
      text.clear();
    }
  }
  kml.Line("</Folder>");
  kml.Line("</Document>");
  kml.Line("</kml>");
  if (!(written && out.File().Bytes().Write(text)) || !out.Commit()) {
    platform::ShowError("error during writing kml pick file " + fullName);
    return;
  }
  failed = false;
}

}  // namespace picks
