#pragma once
// Conversion between WGS84 latitude/longitude (degrees) and UTM northing/easting (metres) with
// a zone, by the classic series expansions of the transverse Mercator projection.
#include <string>
#include <vector>

namespace shell {

// An ellipsoid with the scale on the central meridian, the parameters of the series.
struct TransverseMercatorParameters {
  double equatorialRadius;     // a, metres
  double eccentricitySquared;  // e^2
  double centralScale;         // k0
};

// WGS84 (e^2 rounded to 8 decimals) with the UTM scale 0.9996.
inline constexpr TransverseMercatorParameters kUtmWgs84{6378137.0, 0.00669438, 0.9996};

// The series behind the UTM routines, without false easting and northing; angles in degrees.
// Forward: x east of the central meridian and y north of the equator (metres) of a latitude
// and longitude. Inverse: the latitude and longitude of x and y.
void TransverseMercatorForward(const TransverseMercatorParameters& p, double latitude, double longitude,
                               double centralMeridian, double& x, double& y);
void TransverseMercatorInverse(const TransverseMercatorParameters& p, double x, double y, double centralMeridian,
                               double& latitude, double& longitude);

// The latitude band letter: 'C' .. 'X' (without 'I' and 'O') for -80 <= latitude <= 84,
// 'Z' outside.
char UtmLatitudeBand(double latitude);

// UTM coordinates of a WGS84 position; zone := zone number and band letter, e.g. "32U". The
// zones of south-west Norway and of Svalbard follow their exceptions. A position outside
// -90..90 / -180..180 shows a message and sets error (which is never cleared here); the
// outputs are then left unchanged.
void LatLonToUtm(double& northing, double& easting, std::string& zone, double latitude, double longitude,
                 bool& error);

// Latitude and longitude of UTM coordinates in the zone of a file header's zone text, "utm" +
// two-digit zone number + 'n' or 's' (either case), e.g. "utm32n", "utm07S". Returns false and
// leaves the outputs unchanged when characters 4 and 5 are not a zone number 1..60.
bool UtmToLatLon(double northing, double easting, const std::string& zone, double& latitude, double& longitude);

// The zone texts of the zone choices: "utm01n", "utm01s", "utm02n", ... "utm60s".
std::vector<std::string> UtmZoneNames();

}  // namespace shell
