/*
 * Converts positions between degrees and zoned grid metres. LatLonToUtm checks the range, folds
 * the longitude, picks the zone and then runs the forward series; UtmToLatLon reads the zone from
 * the text, takes the false offsets off and runs the inverse series. Both series work relative to
 * a central meridian and the equator, so the offsets and the zone are handled only by these two
 * callers. Nothing is kept between calls.
 */
#include "shell/numeric/Utm.h"

#include <charconv>
#include <cmath>

#include "platform/Prompter.h"

namespace shell {

namespace {

constexpr double kUtmDegreesToRadians = 0.017453292519943295;
constexpr double kUtmRadiansToDegrees = 57.29577951308232;
constexpr double kUtmFalseEasting = 500000.0;
constexpr double kUtmFalseNorthing = 10000000.0;

// Zone number of a normalised longitude, with the exceptions of south-west Norway and Svalbard.
int UtmZoneNumber(double latitude, double longitude) {
  // Latitude 60, longitude 5 gives 32 here, where the formula at the end would give 31.
  if (latitude >= 56.0 && latitude < 64.0 && longitude >= 3.0 && longitude < 12.0) return 32;
  if (latitude >= 72.0 && latitude < 84.0) {
    // Between 72 and 84 degrees four wider zones cover 0..42, so 32, 34 and 36 do not occur:
    // longitude 7 gives 31 instead of 32, longitude 10 gives 33.
    if (longitude >= 0.0 && longitude < 9.0) return 31;
    if (longitude >= 9.0 && longitude < 21.0) return 33;
    if (longitude >= 21.0 && longitude < 33.0) return 35;
    if (longitude >= 33.0 && longitude < 42.0) return 37;
  }
  // Needs a longitude below 180, since 180 itself would give zone 61. Longitude 9 gives
  // trunc(31.5) + 1 = 32.
  return static_cast<int>(std::trunc((longitude + 180.0) / 6.0)) + 1;
}

}  // namespace

void TransverseMercatorForward(const TransverseMercatorParameters& p, double latitude, double longitude,
                               double centralMeridian, double& x, double& y) {
  const double a = p.equatorialRadius;
  const double e2 = p.eccentricitySquared;
  const double e4 = e2 * e2;
  const double e6 = e4 * e2;
  const double ep2 = e2 / (1.0 - e2);
  const double phi = latitude * kUtmDegreesToRadians;
  const double lambda = longitude * kUtmDegreesToRadians;
  const double lambda0 = centralMeridian * kUtmDegreesToRadians;

  const double sinPhi = std::sin(phi);
  const double cosPhi = std::cos(phi);
  const double tanPhi = std::tan(phi);
  const double n = a / std::sqrt(1.0 - e2 * sinPhi * sinPhi);
  const double t = tanPhi * tanPhi;
  const double c = ep2 * cosPhi * cosPhi;
  // The difference is not wrapped, so both longitudes must be on the same turn: 179 against a
  // meridian of -177 would count as 356 degrees.
  const double aa = cosPhi * (lambda - lambda0);
  // Length of the meridian arc from the equator to phi, still without the central scale.
  const double m = a * ((1.0 - e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e6 / 256.0) * phi -
                        (3.0 * e2 / 8.0 + 3.0 * e4 / 32.0 + 45.0 * e6 / 1024.0) * std::sin(2.0 * phi) +
                        (15.0 * e4 / 256.0 + 45.0 * e6 / 1024.0) * std::sin(4.0 * phi) -
                        (35.0 * e6 / 3072.0) * std::sin(6.0 * phi));

  const double a2 = aa * aa;
  const double a3 = a2 * aa;
  const double a4 = a3 * aa;
  const double a5 = a4 * aa;
  const double a6 = a5 * aa;
  // x has only odd powers of aa and y only even ones, so positions mirrored at the central
  // meridian differ just in the sign of x.
  x = p.centralScale * n *
      (aa + (1.0 - t + c) * a3 / 6.0 + (5.0 - 18.0 * t + t * t + 72.0 * c - 58.0 * ep2) * a5 / 120.0);
  y = p.centralScale *
      (m + n * tanPhi *
               (a2 / 2.0 + (5.0 - t + 9.0 * c + 4.0 * c * c) * a4 / 24.0 +
                (61.0 - 58.0 * t + t * t + 600.0 * c - 330.0 * ep2) * a6 / 720.0));
}

void TransverseMercatorInverse(const TransverseMercatorParameters& p, double x, double y, double centralMeridian,
                               double& latitude, double& longitude) {
  const double a = p.equatorialRadius;
  const double e2 = p.eccentricitySquared;
  const double e4 = e2 * e2;
  const double e6 = e4 * e2;
  const double ep2 = e2 / (1.0 - e2);
  const double root = std::sqrt(1.0 - e2);
  const double e1 = (1.0 - root) / (1.0 + root);
  const double e1Squared = e1 * e1;
  const double e1Cubed = e1Squared * e1;

  const double m = y / p.centralScale;
  // Divides by the same factor that multiplies phi in the forward arc length; the sine terms of
  // phi1 then correct for the ellipsoid.
  const double mu = m / (a * (1.0 - e2 / 4.0 - 3.0 * e4 / 64.0 - 5.0 * e6 / 256.0));
  // The footpoint latitude, whose meridian arc has length m. The quantities with suffix 1 below
  // are taken at this latitude, not at the final one.
  const double phi1 = mu + (3.0 * e1 / 2.0 - 27.0 * e1Cubed / 32.0) * std::sin(2.0 * mu) +
                      (21.0 * e1Squared / 16.0 - 55.0 * e1Squared * e1Squared / 32.0) * std::sin(4.0 * mu) +
                      (151.0 * e1Cubed / 96.0) * std::sin(6.0 * mu);

  const double sinPhi1 = std::sin(phi1);
  const double cosPhi1 = std::cos(phi1);
  const double tanPhi1 = std::tan(phi1);
  const double w = 1.0 - e2 * sinPhi1 * sinPhi1;
  const double n1 = a / std::sqrt(w);
  const double t1 = tanPhi1 * tanPhi1;
  const double c1 = ep2 * cosPhi1 * cosPhi1;
  // Radius of curvature along the meridian; n1 is the one across it.
  const double r1 = a * (1.0 - e2) / std::pow(w, 1.5);
  const double d = x / (n1 * p.centralScale);
  const double d2 = d * d;
  const double d3 = d2 * d;
  const double d4 = d3 * d;
  const double d5 = d4 * d;
  const double d6 = d5 * d;

  // On the central meridian d is 0, which leaves latitude = phi1 and longitude = centralMeridian.
  latitude = (phi1 - (n1 * tanPhi1 / r1) *
                         (d2 / 2.0 - (5.0 + 3.0 * t1 + 10.0 * c1 - 4.0 * c1 * c1 - 9.0 * ep2) * d4 / 24.0 +
                          (61.0 + 90.0 * t1 + 298.0 * c1 + 45.0 * t1 * t1 - 252.0 * ep2 - 3.0 * c1 * c1) * d6 /
                              720.0)) *
             kUtmRadiansToDegrees;
  // The sum is not folded back into -180..180, so a point west of zone 1 comes out below -180.
  longitude = centralMeridian +
              (d - (1.0 + 2.0 * t1 + c1) * d3 / 6.0 +
               (5.0 - 2.0 * c1 + 28.0 * t1 - 3.0 * c1 * c1 + 8.0 * ep2 + 24.0 * t1 * t1) * d5 / 120.0) /
                  cosPhi1 * kUtmRadiansToDegrees;
}

char UtmLatitudeBand(double latitude) {
  // This band spans 12 degrees and includes its upper end, so 84 still gives 'X'.
  if (latitude >= 72.0 && latitude <= 84.0) return 'X';
  if (latitude >= 64.0 && latitude < 72.0) return 'W';
  // 8-degree bands from -80 upwards, each closed below and open above.
  static constexpr char kBands[] = "CDEFGHJKLMNPQRSTUV";
  if (latitude >= -80.0 && latitude < 64.0) {
    // Latitude 50 gives floor(130 / 8) = 16, 'U'. Latitudes from 64 up must not get here: their
    // index 18 would lie past the last letter.
    return kBands[static_cast<int>(std::floor((latitude + 80.0) / 8.0))];
  }
  return 'Z';
}

void LatLonToUtm(double& northing, double& easting, std::string& zone, double latitude, double longitude,
                 bool& error) {
  const bool inRange = longitude >= -180.0 && longitude <= 180.0 && latitude >= -90.0 && latitude <= 90.0;
  if (!inRange) {  // also NaN
    platform::ShowPlainMessage(
        "(lon < -180) or (lon > 180) or (lat < -90) or (lat > 90): No conversion can be done!");
    error = true;
    return;
  }
  // Folds 180 onto -180, so that it falls into zone 1; other accepted longitudes keep their value
  // apart from rounding.
  const double normalised = (longitude + 180.0) - std::trunc((longitude + 180.0) / 360.0) * 360.0 - 180.0;
  const int zoneNumber = UtmZoneNumber(latitude, normalised);
  const double centralMeridian = (zoneNumber - 1) * 6 - 180 + 3;
  zone = std::to_string(zoneNumber) + UtmLatitudeBand(latitude);

  double x = 0.0;
  double y = 0.0;
  TransverseMercatorForward(kUtmWgs84, latitude, normalised, centralMeridian, x, y);
  easting = x + kUtmFalseEasting;
  // The offset keeps northings south of the equator positive; the equator itself counts as north
  // and gets 0.
  northing = latitude < 0.0 ? y + kUtmFalseNorthing : y;
}

bool UtmToLatLon(double northing, double easting, const std::string& zone, double& latitude, double& longitude) {
  // The two digits read below need five characters. A zone as LatLonToUtm writes it, such as
  // "32U", is too short and gives false.
  if (zone.size() < 5) return false;
  int zoneNumber = 0;
  const char* first = zone.data() + 3;
  const char* last = zone.data() + 5;
  const auto [end, status] = std::from_chars(first, last, zoneNumber);
  // Requiring both characters to be used up rejects a one-digit zone such as "utm7n".
  if (status != std::errc() || end != last || zoneNumber < 1 || zoneNumber > 60) return false;

  const char hemisphere = zone.back();
  // Only the last character decides; anything but 's' or 'S' counts as north.
  const bool southern = hemisphere == 's' || hemisphere == 'S';
  const double y = southern ? northing - kUtmFalseNorthing : northing;
  // Zone 32 gives 32 * 6 - 183 = 9, the same meridian as in LatLonToUtm.
  TransverseMercatorInverse(kUtmWgs84, easting - kUtmFalseEasting, y, zoneNumber * 6.0 - 183.0, latitude, longitude);
  return true;
}

std::vector<std::string> UtmZoneNames() {
  std::vector<std::string> zones;
  for (int zone = 1; zone <= 60; ++zone) {
    for (const char hemisphere : {'n', 's'}) {
      // The leading zero keeps the number in characters 4 and 5, where UtmToLatLon reads it.
      zones.push_back("utm" + std::string(zone < 10 ? "0" : "") + std::to_string(zone) + hemisphere);
    }
  }
  return zones;
}

}  // namespace shell
