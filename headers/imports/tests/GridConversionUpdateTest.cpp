/*
 * Converts the shot and receiver positions of a small profile with each named grid conversion and
 * compares the trace headers with the conversion routines called directly. The main test is a
 * table: a row chooses the start position, which coordinate holds the latitude, the angle unit and
 * the length unit, and supplies a function for the expected result. Conversion settings travel
 * through the dialog and file header globals, so they are set after the profile is written and
 * before the update runs. The other tests cover the UTM zone, the way back to degrees and a
 * position that cannot be converted.
 */
#include <cmath>

#include "headers/IoState.h"
#include "headers/imports/NationalGrids.h"
#include "headers/imports/SwissReframe.h"
#include "headers/imports/tests/HeaderUpdateTestProfile.h"
#include "shell/numeric/Utm.h"

namespace headerimport::geometrytest {
namespace {

using GridConversionUpdateTest = HeaderUpdateTest;

// Receivers at (first, second) + k * 0.001 degrees, shots 1 further in the first coordinate; the
// grids see the first coordinate as the latitude unless the case puts it in y.
constexpr int32_t Traces = 3;

// Results named by where they land, not by compass direction: latitudeSlot replaces the coordinate
// that held the latitude, otherSlot the one that held the longitude.
struct Expected {
  double latitudeSlot, otherSlot;
};

TEST_F(GridConversionUpdateTest, ShotsAndReceiversGoIntoTheGridInPlace) {
  const struct Case {
    const char* type;
    double latitude, longitude;
    bool latitudeInY, arcSeconds, feet;
    // Takes decimal degrees whatever unit the file uses. As a plain function pointer it accepts
    // only lambdas without captures.
    Expected (*convert)(double latitude, double longitude);
  } cases[] = {
      {"UTM-conversion", -20, -153, false, false, false,
       [](double lat, double lon) {
         double north = 0, east = 0;
         std::string zone;
         bool error = false;
         shell::LatLonToUtm(north, east, zone, lat, lon, error);
         return Expected{north, east};
       }},
      {"UTM-conversion", 47, 8, true, true, true,
       [](double lat, double lon) {
         double north = 0, east = 0;
         std::string zone;
         bool error = false;
         shell::LatLonToUtm(north, east, zone, lat, lon, error);
         // The file's lengths are in feet here, and one metre is 1 / 0.3048 = 3.2808 feet.
         return Expected{north * 3.280839895013123, east * 3.280839895013123};
       }},
      // RD puts its x (east) into the latitude's slot.
      {"RD-conversion (netherlands)", 52, 5, true, false, false,
       [](double lat, double lon) {
         double x = 0, y = 0;
         LatLonToRD(lat, lon, x, y);
         return Expected{x, y};
       }},
      {"Swiss CH1903", 46.9, 7.4, true, false, false,
       [](double lat, double lon) {
         double north = 0, east = 0;
         LatLonToCH1903(lat, lon, north, east);
         return Expected{north, east};
       }},
      {"Swiss CH1903+_LV95", 46.9, 7.4, false, false, false,
       [](double lat, double lon) {
         double east = lon, north = lat, height = 10;
         ComputeGpsref(east, north, height, 1);
         return Expected{north, east};
       }},
      {"Swiss CH1903+_LV03", 46.9, 7.4, false, true, false,
       [](double lat, double lon) {
         double east = lon, north = lat, height = 10;
         ComputeGpsref(east, north, height, 1);
         // LV03 is reached in two steps, and this one works on the LV95 values the call before
         // left in the same variables, so the order matters.
         ComputeReframe(east, north, height, 1, 0, 0, 0);
         return Expected{north, east};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.latitudeInY ? " y" : " x"));
    // gtest runs the setup once per test, but all rows share one test, so it is repeated for each
    // row.
    SetUp();
    const double unit = c.arcSeconds ? 3600 : 1;
    const auto latitudeOf = [&](int32_t t) { return c.latitude + t * 0.001; };
    // Longitude advances twice as fast as latitude, so mixed-up coordinates cannot give matching
    // results.
    const auto longitudeOf = [&](int32_t t) { return c.longitude + t * 0.002; };
    std::vector<TrackPoint> points;
    for (int32_t t = 1; t <= Traces; ++t) {
      const double first = latitudeOf(t) * unit, second = longitudeOf(t) * unit;
      points.push_back(c.latitudeInY ? TrackPoint{second, first} : TrackPoint{first, second});
    }
    WriteTrack(points);
    // Set after WriteTrack, which opens the profile and with it the header globals; SaveHeader
    // then stores the changed length unit.
    io::TraceHeaderDialog.UTMLatitudeCoordinate = c.latitudeInY ? 1 : 0;
    io::TraceHeaderDialog.UTMConversionDegree = c.arcSeconds ? 1 : 0;
    shell::FileHeader.DistanceDimension = c.feet ? "foot" : "METER";
    SaveHeader();
    ASSERT_TRUE(Run(c.type));
    EXPECT_TRUE(Messages().empty());
    ExpectOnlyFieldsChanged(FieldShotXY | FieldRecXY | FieldCmp);
    const std::vector<TTraceHeader> headers = HeadersNow();
    for (int32_t t = 1; t <= Traces; ++t) {
      const TTraceHeader& h = headers[static_cast<size_t>(t - 1)];
      const Expected rec = c.convert(latitudeOf(t), longitudeOf(t));
      // The shot lay 1 further in x: in latitude with the latitude in x, else in longitude.
      const double shotLatitude = latitudeOf(t) + (c.latitudeInY ? 0 : 1 / unit);
      const double shotLongitude = longitudeOf(t) + (c.latitudeInY ? 1 / unit : 0);
      const Expected shot = c.convert(shotLatitude, shotLongitude);
      // Picks the coordinates by slot, so one set of checks serves both layouts.
      const double recFirst = c.latitudeInY ? h.RecY : h.RecX, recSecond = c.latitudeInY ? h.RecX : h.RecY;
      const double shotFirst = c.latitudeInY ? h.ShotY : h.ShotX, shotSecond = c.latitudeInY ? h.ShotX : h.ShotY;
      EXPECT_NEAR(recFirst, rec.latitudeSlot, 1e-6) << t;
      EXPECT_NEAR(recSecond, rec.otherSlot, 1e-6) << t;
      EXPECT_NEAR(shotFirst, shot.latitudeSlot, 1e-6) << t;
      EXPECT_NEAR(shotSecond, shot.otherSlot, 1e-6) << t;
      // The midpoint is the mean of the converted positions, not a converted midpoint.
      EXPECT_NEAR(h.CMPX, (h.ShotX + h.RecX) / 2, 1e-6);
    }
  }
}

TEST_F(GridConversionUpdateTest, UtmZonesAreShownAndStoredAndConvertBack) {
  // Longitude -153.002 lies in zone 5, since (180 - 153.002) / 6 is 4.49 and zones count from 1.
  // Latitude -20 falls in band K on the southern half, hence "5K" and "utm05s".
  WriteTrack({{-20.001, -153.002}, {-20.002, -153.004}});
  ASSERT_TRUE(Run("UTM-conversion"));
  EXPECT_EQ(io::TraceHeaderDialog.UTMActZone, "5K");
  EXPECT_EQ(io::TraceHeaderDialog.UTMComboBox, "utm05s");
  // Reads the header back from disk, so the next check sees the stored zone and not a value left
  // in memory.
  ASSERT_TRUE(OpenTargetProfile(path_));
  EXPECT_EQ(shell::FileHeader.UtmZone.Str(), "utm05s");

  // The forward conversion has rewritten the file; without a new copy the unchanged check below
  // would compare with the old degrees.
  before_ = Contents(path_);
  // A zone number with a band letter is refused for the way back, which wants the utm01n form.
  io::TraceHeaderDialog.UTMComboBox = "32U";
  EXPECT_FALSE(Run("UTM-DEGREE-conversion"));
  EXPECT_EQ(Messages().back(), "no utm zone in \"32U\" - choose a zone utm01n .. utm60s");
  EXPECT_TRUE(FileUnchanged());

  io::TraceHeaderDialog.UTMComboBox = "utm05s";
  io::TraceHeaderDialog.UTMConversionDegree = 1;  // back in arc seconds
  ASSERT_TRUE(Run("UTM-DEGREE-conversion"));
  const std::vector<TTraceHeader> headers = HeadersNow();
  EXPECT_NEAR(headers[1].RecX, -20.002 * 3600, 1e-3);
  EXPECT_NEAR(headers[1].RecY, -153.004 * 3600, 1e-3);
  // The shot lay one whole degree beyond its receiver, because the forward run read degrees:
  // -20.001 + 1 = -19.001.
  EXPECT_NEAR(headers[0].ShotX, -19.001 * 3600, 1e-3);
}

TEST_F(GridConversionUpdateTest, APositionOutOfRangeStopsTheConversion) {
  // Only the second trace is out of range, with latitude 95. The first could be converted, yet the
  // file must stay as it was: either all traces are converted or none.
  WriteTrack({{45, 7}, {95, 7}, {46, 7}});
  EXPECT_FALSE(Run("UTM-conversion"));
  EXPECT_EQ(Messages().back(), "(lon < -180) or (lon > 180) or (lat < -90) or (lat > 90): No conversion can be done!");
  EXPECT_TRUE(FileUnchanged());
  EXPECT_TRUE(FilesOtherThan({"LINE.DAT", "LINE.PAR"}).empty());
}

}  // namespace
}  // namespace headerimport::geometrytest
