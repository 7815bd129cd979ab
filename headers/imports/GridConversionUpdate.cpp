/*
 * Turns the name of an update into a per-trace change that moves receiver and shot coordinates
 * between degrees and a map grid. GridConversionChange looks the name up, tests the zone when
 * going back to degrees, and hands out a closure owning a PointConversion, which the rewrite then
 * calls trace by trace. The zone text in io::TraceHeaderDialog is shared state: the forward UTM
 * conversion writes it from the receiver, the reverse one reads it, and the closure copies it into
 * the file header.
 */
#include "headers/imports/GridConversionUpdate.h"

#include <cctype>
#include <cstdio>

#include "headers/IoState.h"
#include "headers/imports/NationalGrids.h"
#include "headers/imports/SwissReframe.h"
#include "platform/Prompter.h"
#include "shell/numeric/Utm.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/TextRoutines.h"

namespace headerimport {
namespace {

constexpr double FeetPerMetre = 3.280839895013123;

enum class Grid { Utm, UtmToDegrees, RD, CH1903, LV95, LV03 };

// The match is exact, including case; grid keeps its value when no name fits.
bool GridOf(const std::string& updateType, Grid& grid) {
  static const struct {
    const char* name;
    Grid grid;
  } grids[] = {{"UTM-conversion", Grid::Utm},          {"UTM-DEGREE-conversion", Grid::UtmToDegrees},
               {"RD-conversion (netherlands)", Grid::RD}, {"Swiss CH1903", Grid::CH1903},
               {"Swiss CH1903+_LV95", Grid::LV95},     {"Swiss CH1903+_LV03", Grid::LV03}};
  for (const auto& g : grids) {
    if (updateType == g.name) {
      grid = g.grid;
      return true;
    }
  }
  return false;
}

bool InFeet() { return shell::UpperCaseText(shell::FileHeader.DistanceDimension.Str()) == "FOOT"; }

// "utm" + the two-digit zone number of a zone text like "32U" + 's' south of the equator.
std::string ZoneComboText(const std::string& zone, double latitude) {
  // Only the leading digits count: "32U" gives 3, then 32, and stops at the letter. A text without
  // digits gives zone 0.
  int number = 0;
  for (size_t i = 0; i < zone.size() && std::isdigit(static_cast<unsigned char>(zone[i])); ++i) {
    number = number * 10 + (zone[i] - '0');
  }
  char text[16];
  std::snprintf(text, sizeof text, "utm%02d%c", number, latitude < 0 ? 's' : 'n');
  return text;
}

class PointConversion {
 public:
  // The options are taken once here, so the profile's file header must be loaded before
  // construction for feet_ to be right.
  explicit PointConversion(Grid grid)
      : grid_(grid),
        latitudeInY_(io::TraceHeaderDialog.UTMLatitudeCoordinate == 1),
        arcSeconds_(io::TraceHeaderDialog.UTMConversionDegree == 1),
        feet_(InFeet()) {}

  // Converts one point in place; false (after the message) when the position is out of range.
  bool Convert(double& x, double& y, bool showZone) {
    // These are references to the caller's values, so the inputs have to be copied or used up
    // before first or second is written.
    double& first = latitudeInY_ ? y : x;
    double& second = latitudeInY_ ? x : y;
    if (grid_ == Grid::UtmToDegrees) {
      // The UTM routine works in metres: 3280.84 feet become 1000 m. The resulting angles need no
      // such scale.
      const double scale = feet_ ? 1 / FeetPerMetre : 1;
      double latitude = 0, longitude = 0;
      shell::UtmToLatLon(first * scale, second * scale, io::TraceHeaderDialog.UTMComboBox, latitude, longitude);
      first = arcSeconds_ ? latitude * 3600 : latitude;
      second = arcSeconds_ ? longitude * 3600 : longitude;
      return true;
    }
    // With arc seconds, 36000 becomes 10 degrees.
    const double latitude = arcSeconds_ ? first / 3600 : first;
    const double longitude = arcSeconds_ ? second / 3600 : second;
    switch (grid_) {
      case Grid::Utm: {
        double northing = 0, easting = 0;
        std::string zone;
        bool error = false;
        shell::LatLonToUtm(northing, easting, zone, latitude, longitude, error);
        if (error) return false;
        // Asked for with the receiver only, so a shot across a zone border does not replace the
        // zone shown.
        if (showZone) {
          io::TraceHeaderDialog.UTMActZone = zone;
          io::TraceHeaderDialog.UTMComboBox = ZoneComboText(zone, latitude);
        }
        const double scale = feet_ ? FeetPerMetre : 1;
        first = northing * scale, second = easting * scale;
        return true;
      }
      case Grid::RD:
        LatLonToRD(latitude, longitude, first, second);
        return true;
      case Grid::CH1903:
        LatLonToCH1903(latitude, longitude, first, second);
        return true;
      default: {
        // The height is a fixed input and its result is dropped. LV95 is finished after
        // ComputeGpsref; LV03 passes that result on through ComputeReframe. Both take east before
        // north, the reverse of the latitude-first order used here.
        double east = longitude, north = latitude, height = 10.0;
        ComputeGpsref(east, north, height, 1);
        if (grid_ == Grid::LV03) ComputeReframe(east, north, height, 1, 0, 0, 0);
        first = north, second = east;
        return true;
      }
    }
  }

 private:
  Grid grid_;
  bool latitudeInY_, arcSeconds_, feet_;
};

}  // namespace

bool IsGridConversion(const std::string& updateType) {
  Grid grid{};
  return GridOf(updateType, grid);
}

bool GridConversionChange(const std::string& updateType, CheckedTraceHeaderChange& change) {
  Grid grid{};
  if (!GridOf(updateType, grid)) return false;
  if (grid == Grid::UtmToDegrees) {
    double latitude = 0, longitude = 0;
    // A trial point on the equator at the central meridian (easting 500000) tests the zone text
    // alone, before a trace has been changed.
    if (!shell::UtmToLatLon(0, 500000, io::TraceHeaderDialog.UTMComboBox, latitude, longitude)) {
      platform::ShowError("no utm zone in \"" + io::TraceHeaderDialog.UTMComboBox +
                          "\" - choose a zone utm01n .. utm60s");
      return false;
    }
  }
  const bool setsZone = grid == Grid::Utm || grid == Grid::UtmToDegrees;
  change = [conversion = PointConversion(grid), setsZone](int32_t, shell::TTraceRecord& h) mutable {
    // Works on copies, so a trace whose receiver or shot is out of range keeps its old position.
    double recX = h.RecX, recY = h.RecY, shotX = h.ShotX, shotY = h.ShotY;
    if (!conversion.Convert(recX, recY, true) || !conversion.Convert(shotX, shotY, false)) return false;
    h.RecX = recX, h.RecY = recY, h.ShotX = shotX, h.ShotY = shotY;
    SetMidpoint(h);
    // Set again with each trace, so the header ends up with the zone of the last one converted.
    if (setsZone) shell::FileHeader.UtmZone = io::TraceHeaderDialog.UTMComboBox;
    return true;
  };
  return true;
}

}  // namespace headerimport
