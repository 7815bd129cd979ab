/*
 * Writes a pick set as KML placemarks coloured by value. A first pass over the valid picks finds
 * minimum, maximum and mean, which set the colour scale and the optional statistics; a second pass
 * steps through every nthPick-th pick and writes a waypoint, a described placemark, both or
 * neither. The text goes through ExportText into an AtomicFileWriter, and success is reported
 * after the final commit.
 */
#include "picks/PickKmlExport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "picks/GeoExportText.h"
#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/numeric/Utm.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"
#include "shell/text/FieldTexts.h"

namespace picks {
namespace {

// "FF" + blue + green + red of value t between mid - half and mid + half.
std::string ValueColour(double t, double mid, double half) {
  // The share is 0 when all values are equal, which avoids the division and gives pure green. For
  // values from 10 to 30, 14 lies 6 below the middle: red 153, green 102; 30 gives blue 255 and no
  // green.
  const auto share = [half](double d) { return half == 0 ? 0 : static_cast<int>(std::nearbyint(d * 255 / half)); };
  int red = 0, blue = 0, green = 0;
  if (t > mid) {
    blue = share(t - mid);
    green = 255 - blue;
  } else {
    red = share(mid - t);
    green = 255 - red;
  }
  return KmlColour(red, green, blue);
}

}  // namespace

void SavePicksAsKml(int32_t& count, TotalLineGraphRecord& picks, bool& failed, const std::string& fileName,
                    int32_t nthPick, const KmlPickExportOptions& o) {
  // Set in advance so that each early return reports failure.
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
  // The statistics cover all valid picks, including those that the step leaves out of the file.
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

  ExportText text(out);
  KmlDocument kml(text);
  kml.Begin(name + ".kml");
  const std::string scale = shell::FixedField(o.IconSize * 0.05, 5, 3);
  // A multiple of nthPick, so the loop is sure to meet it: nthPick 5 and NthKmlPick 3 put
  // waypoints at picks 15, 30 and so on.
  const int32_t waypointStep = std::max(o.NthKmlPick, 1) * nthPick;
  // Starts at nthPick, not at 1: a step of 10 writes picks 10, 20, 30, and a set with fewer than
  // 10 picks gives a document without placemarks.
  for (int32_t l = nthPick; l <= n; l += nthPick) {
    const LineGraphValueRecord& pick = picks.LineGraphValues[static_cast<size_t>(l - 1)];
    const double t = value(l);
    const double lat0 = o.LatitudeInX ? pick.ReceiverX : pick.ReceiverY;
    const double lon0 = o.LatitudeInX ? pick.ReceiverY : pick.ReceiverX;
    // Without the conversion the receiver coordinates are written unchanged as degrees.
    double latitude = lat0, longitude = lon0;
    if (o.UtmToDegree) shell::UtmToLatLon(lat0, lon0, o.UtmZone, latitude, longitude);
    const std::string colour = ValueColour(t, mid, half);
    if (o.Waypoints != 0 && l % waypointStep == 0) {
      kml.Line("<Placemark>");
      const std::string label = o.Waypoints == 1 ? shell::FixedField(pick.Distance, P, o.WaypointDecimals)
                                                 : std::to_string(static_cast<int32_t>(pick.TraceNumber));
      kml.Line("<name>" + label + "</name>");
      if (o.WaypointStyleOnlyValue) kml.IconStyle(o.IconAddress, colour, scale, "FFFFFFFF");
      kml.Point(longitude, latitude);
      kml.Line("</Placemark>");
    }
    // With waypoints switched off this placemark is written regardless of ViewPicks; otherwise a
    // pick between two waypoints leaves no trace in the file unless ViewPicks is set.
    if (o.ViewPicks || o.Waypoints == 0) {
      kml.Line("<Placemark>");
      kml.IconStyle(o.IconAddress, colour, scale, "FF000FF6");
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
  }
  kml.End();
  // Errors while writing surface here, so failed may not be cleared any earlier.
  if (!text.Commit()) {
    platform::ShowError("error during writing kml pick file " + fullName);
    return;
  }
  failed = false;
}

}  // namespace picks
