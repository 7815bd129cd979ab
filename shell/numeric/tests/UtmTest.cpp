/*
 * Checks the conversion between geographic and UTM coordinates against published figures, by round
 * trips and at the edges of zones and latitude bands. LatLonToUtm returns a zone such as "55H"
 * with a band letter, whereas UtmToLatLon expects header text such as "utm55s" with a hemisphere
 * letter, so the tests rebuild the text in between. Positions are in degrees, with south and west
 * negative. Input that cannot be converted must leave the outputs as they were.
 */
#include "shell/numeric/Utm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"

namespace shell {
namespace {

// The parts are simply added, so a southern latitude takes its minus sign outside the call: 37,
// 57, 3.7203 gives 37.951033, and the caller negates the sum.
double UtmTestDegrees(double degrees, double minutes, double seconds) { return degrees + minutes / 60.0 + seconds / 3600.0; }

// Worked examples of the geodetic datum manual of Geoscience Australia (GRS80, whose e^2
// rounds to the same 8 decimals as WGS84's): easting and northing published to the millimetre.
TEST(UtmTest, AgreesWithPublishedWorkedExamplesToTheMillimetre) {
  struct Station {
    const char* name;
    double latitude, longitude, easting, northing;
    const char* zone;
  };
  // The stations lie on either side of 144 degrees east, where zones 54 and 55 meet. That is why
  // neighbouring points have such different eastings.
  const std::vector<Station> stations = {
      {"Flinders Peak", -UtmTestDegrees(37, 57, 3.7203), UtmTestDegrees(144, 25, 29.5244), 273741.297, 5796489.777, "55H"},
      {"Buninyong", -UtmTestDegrees(37, 39, 10.1561), UtmTestDegrees(143, 55, 35.3839), 758173.797, 5828674.340, "54H"},
  };
  for (const Station& s : stations) {
    SCOPED_TRACE(s.name);
    double northing = 0.0, easting = 0.0;
    std::string zone;
    bool error = false;
    LatLonToUtm(northing, easting, zone, s.latitude, s.longitude, error);
    EXPECT_FALSE(error);
    EXPECT_EQ(zone, s.zone);
    EXPECT_NEAR(easting, s.easting, 0.001);
    EXPECT_NEAR(northing, s.northing, 0.001);

    // Back from the published figures: within 0.001 m is 1e-8 degrees.
    double latitude = 0.0, longitude = 0.0;
    // The band letter H is replaced by the hemisphere letter s: "55H" becomes "utm55s".
    const std::string headerZone = "utm" + std::string(s.zone).substr(0, 2) + "s";
    ASSERT_TRUE(UtmToLatLon(s.northing, s.easting, headerZone, latitude, longitude));
    EXPECT_NEAR(latitude, s.latitude, 1e-8);
    EXPECT_NEAR(longitude, s.longitude, 1e-8);
  }
}

// The textbook example of the series on the Clarke 1866 ellipsoid (figures given to 0.1 m).
TEST(UtmTest, SeriesReproduceTheTextbookExample) {
  // The values are the semi-major axis in metres, the squared eccentricity and the scale on the
  // central meridian.
  const TransverseMercatorParameters clarke1866{6378206.4, 0.00676866, 0.9996};
  double x = 0.0, y = 0.0;
  TransverseMercatorForward(clarke1866, 40.5, -73.5, -75.0, x, y);
  // The series count x from the central meridian at -75 degrees, without the 500000 m that UTM
  // eastings add.
  EXPECT_NEAR(x, 127106.5, 0.05);
  EXPECT_NEAR(y, 4484124.4, 0.05);
  double latitude = 0.0, longitude = 0.0;
  TransverseMercatorInverse(clarke1866, 127106.5, 4484124.4, -75.0, latitude, longitude);
  EXPECT_NEAR(latitude, 40.5, 1e-6);
  EXPECT_NEAR(longitude, -73.5, 1e-6);
}

TEST(UtmTest, RoundTripsInsideTheZoneInBothHemispheres) {
  for (const double latitude : {-79.5, -45.0, -0.5, 0.0, 0.5, 30.0, 52.25, 71.0, 83.5}) {
    // Zone 33 runs from 12 to 18 degrees around its central meridian at 15, so offsets up to 2.9
    // stay inside it.
    for (const double offset : {-2.9, -1.0, 0.0, 0.7, 2.9}) {
      const double longitude = 15.0 + offset;  // zone 33, also in the wide zones of Svalbard
      SCOPED_TRACE(testing::Message() << latitude << " " << longitude);
      double northing = 0.0, easting = 0.0;
      std::string zone;
      bool error = false;
      LatLonToUtm(northing, easting, zone, latitude, longitude, error);
      ASSERT_FALSE(error);
      const std::string number = zone.substr(0, zone.size() - 1);
      // Latitude 0 counts as north here, in line with its band letter N. The number can be used as
      // it is because zone 33 has two digits, which the header text needs.
      const std::string headerZone = "utm" + number + (latitude < 0.0 ? "s" : "n");
      double lat = 0.0, lon = 0.0;
      ASSERT_TRUE(UtmToLatLon(northing, easting, headerZone, lat, lon));
      EXPECT_NEAR(lat, latitude, 1e-7);
      EXPECT_NEAR(lon, longitude, 1e-7);
    }
  }
}

TEST(UtmTest, OnTheCentralMeridianAtTheEquator) {
  double northing = 1.0, easting = 1.0;
  std::string zone;
  bool error = false;
  // Zone 31 has its central meridian at 3 degrees east, so the easting is just the false easting
  // of 500000 m.
  LatLonToUtm(northing, easting, zone, 0.0, 3.0, error);
  EXPECT_EQ(zone, "31N");
  EXPECT_DOUBLE_EQ(easting, 500000.0);
  EXPECT_DOUBLE_EQ(northing, 0.0);
}

TEST(UtmTest, LatitudeBands) {
  // Bands are 8 degrees high and include their southern edge: 72 is X and 71.99 is W. X is longer
  // and still includes 84; beyond 84 or below -80 the letter is Z. The letter O is skipped, so P
  // follows N at latitude 8.
  const std::vector<std::pair<double, char>> cases = {
      {84.0, 'X'}, {84.5, 'Z'}, {72.0, 'X'}, {71.99, 'W'}, {64.0, 'W'}, {63.99, 'V'}, {56.0, 'V'},
      {48.0, 'U'}, {8.0, 'P'},  {0.0, 'N'},  {-0.01, 'M'}, {-8.0, 'M'}, {-72.0, 'D'}, {-72.01, 'C'}, {-80.0, 'C'},
      {-80.1, 'Z'}, {-90.0, 'Z'}};
  for (const auto& [latitude, band] : cases) EXPECT_EQ(UtmLatitudeBand(latitude), band) << latitude;
}

TEST(UtmTest, ZoneNumbersWithTheNorwayAndSvalbardExceptions) {
  struct Case {
    double latitude, longitude;
    const char* zone;
  };
  // Longitude 5 normally falls in zone 31, but between latitudes 56 and 64 zone 32 is widened
  // westwards to 3 degrees. In the Svalbard rows 32, 34 and 36 do not occur, so longitude 10 gives
  // 33. Both exceptions include their southern limit and exclude the northern one: 64 and 84
  // follow the plain rule again. Longitude 180 is the same meridian as -180 and gives zone 1, not
  // 61.
  const std::vector<Case> cases = {
      {60.0, 5.0, "32V"},   {60.0, 2.9, "31V"},  {55.9, 5.0, "31U"},  {64.0, 5.0, "31W"},
      {60.0, 12.0, "33V"},  {78.0, 5.0, "31X"},  {78.0, 10.0, "33X"}, {78.0, 25.0, "35X"},
      {78.0, 40.0, "37X"},  {78.0, 42.0, "38X"}, {71.9, 10.0, "32W"}, {84.0, 10.0, "32X"},
      {10.0, 180.0, "1P"},  {10.0, -180.0, "1P"}, {10.0, 179.9, "60P"}, {-33.9, 18.4, "34H"},
  };
  for (const Case& c : cases) {
    double northing = 0.0, easting = 0.0;
    std::string zone;
    bool error = false;
    LatLonToUtm(northing, easting, zone, c.latitude, c.longitude, error);
    EXPECT_EQ(zone, c.zone) << c.latitude << " " << c.longitude;
  }
}

TEST(UtmTest, SouthernZoneTextInEitherCase) {
  double northing = 0.0, easting = 0.0;
  std::string zone;
  bool error = false;
  LatLonToUtm(northing, easting, zone, -33.9, 18.4, error);
  EXPECT_GT(northing, 6000000.0);  // false northing added in the south
  for (const std::string text : {"utm34s", "utm34S", "UTM34S"}) {
    double latitude = 0.0, longitude = 0.0;
    ASSERT_TRUE(UtmToLatLon(northing, easting, text, latitude, longitude)) << text;
    EXPECT_NEAR(latitude, -33.9, 1e-7) << text;
    EXPECT_NEAR(longitude, 18.4, 1e-7) << text;
  }
  double latitude = 0.0, longitude = 0.0;
  // The hemisphere letter alone decides how the northing is read: the same figure now counts from
  // the equator northwards.
  ASSERT_TRUE(UtmToLatLon(northing, easting, "utm34n", latitude, longitude));
  EXPECT_GT(latitude, 0.0);
}

TEST(UtmTest, InvalidZoneTextLeavesTheOutputs) {
  // The number must be two digits from 01 to 60. The text "utm+5n" is listed because common number
  // parsers accept a leading plus sign and would read 5.
  for (const std::string text : {"utm00n", "utm61n", "utm5n", "utmxxn", "utm", "", "utm+5n"}) {
    double latitude = 7.0, longitude = 8.0;
    EXPECT_FALSE(UtmToLatLon(5000000.0, 500000.0, text, latitude, longitude)) << text;
    EXPECT_EQ(latitude, 7.0);
    EXPECT_EQ(longitude, 8.0);
  }
}

TEST(UtmTest, OutOfRangePositionIsReportedAndLeavesTheOutputs) {
  platform::ScriptedPrompter prompter;
  // It refers to the prompter, so it is declared second and destroyed first.
  platform::ScopedPrompter scoped(prompter);
  const std::vector<std::pair<double, double>> positions = {
      {91.0, 0.0}, {-90.5, 0.0}, {0.0, 180.5}, {0.0, -181.0}, {std::nan(""), 0.0}};
  for (const auto& [latitude, longitude] : positions) {
    double northing = 1.0, easting = 2.0;
    std::string zone = "keep";
    bool error = false;
    LatLonToUtm(northing, easting, zone, latitude, longitude, error);
    EXPECT_TRUE(error);
    EXPECT_EQ(northing, 1.0);
    EXPECT_EQ(easting, 2.0);
    EXPECT_EQ(zone, "keep");
  }
  // One message per rejected position is expected, no more and no fewer.
  ASSERT_EQ(prompter.Messages().size(), positions.size());
  EXPECT_EQ(prompter.Messages()[0].kind, platform::MessageKind::Plain);
  EXPECT_EQ(prompter.LastMessageText(),
            "(lon < -180) or (lon > 180) or (lat < -90) or (lat > 90): No conversion can be done!");

  // The flag is only ever set: a good conversion leaves it as the caller had it.
  bool error = true;
  double northing = 0.0, easting = 0.0;
  std::string zone;
  LatLonToUtm(northing, easting, zone, 47.0, 8.0, error);
  EXPECT_TRUE(error);
  EXPECT_EQ(zone, "32T");
}

}  // namespace
}  // namespace shell
