/*
 * Loads small track texts through LoadGpsTimeTrack in the five formats used here and compares the
 * resulting points with hand-worked ones. The fixture writes a text to disk and loads it, and a
 * shared check then compares count, time and position. Times are seconds of the day, so a date in
 * the text does not show up in the expected values. Most texts mix good records with unusable
 * ones, so the expected list also shows which records are dropped and that the rest keep their
 * file order.
 */
#include "headers/imports/GpsTimeTracks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headers/imports/tests/GpsImportTestProfile.h"

namespace headerimport {
namespace {

using gpstest::FixA;
using gpstest::FixB;
using gpstest::Gga;
using gpstest::Lines;
using gpstest::Nmea;
using gpstest::Rmc;

class GpsTimeTracksTest : public geometrytest::GeometryImportTest {
 protected:
  // A failed load is reported here but the track is still returned, so the point check that
  // follows also shows what was read. With latitudeInY = 1 the latitude goes into y and the
  // longitude into x.
  GpsTrack Load(const std::string& content, GpsTimesFormat format, bool decimal = false, int32_t latitudeInY = 0) {
    GpsTrack track;
    EXPECT_TRUE(LoadGpsTimeTrack(WriteText("track.txt", content), format, decimal, latitudeInY, track));
    return track;
  }
};

// Each expected point is given as time, x, y, z.
void ExpectPoints(const GpsTrack& track, const std::vector<GpsTrackPoint>& expected) {
  // Leaves this function when the counts differ, which keeps the loop below from indexing past the
  // loaded points.
  ASSERT_EQ(track.Count(), static_cast<int32_t>(expected.size()));
  for (size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE("point " + std::to_string(k + 1));
    // Track points count from 1, the expected list from 0.
    const GpsTrackPoint& point = track.Points[k + 1];
    EXPECT_NEAR(point.Time, expected[k].Time, 1e-6);
    EXPECT_NEAR(point.X, expected[k].X, 1e-6);
    EXPECT_NEAR(point.Y, expected[k].Y, 1e-6);
    EXPECT_NEAR(point.Z, expected[k].Z, 1e-6);
  }
}

TEST_F(GpsTimeTracksTest, NmeaTrackTakesGgaOrRmcUntilTheFirstGga) {
  // An RMC sentence brings no altitude, so its point gets z = 0. FixA comes again at the end with
  // the same time as the first point and is kept as a third one: points are neither sorted nor
  // merged by time.
  const std::string text = Lines({Rmc(FixA),                              // kept: no GGA yet
                                  Nmea("GPVTG,054.7,T,034.4,M,005.5,N,010.2,K"),
                                  Gga(FixB, "S", "W"),                    // kept, negative
                                  Rmc(FixB),                              // ignored after a GGA
                                  Nmea("GPGGA,123539,4807.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,"),  // no fix
                                  Nmea("GPGGA,,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"),  // no time
                                  Nmea("GPGGA,123549,4807.038,N,01131.000,E,1,08,0.9,,M,46.9,M,,"),  // no altitude
                                  Gga(FixA)});
  ExpectPoints(Load(text, GpsTimesFormat::Nmea),
               {{FixA.seconds, FixA.latitudeDegrees, FixA.longitudeDegrees, 0},
                {FixB.seconds, -FixB.latitudeDegrees, -FixB.longitudeDegrees, FixB.altitudeValue},
                {FixA.seconds, FixA.latitudeDegrees, FixA.longitudeDegrees, FixA.altitudeValue}});
  // Latitude into y; coordinates already in degrees.
  ExpectPoints(Load(Lines({Nmea("GNGGA,100000.50,47.25,N,8.5,E,1,08,0.9,400,M,,M,,")}), GpsTimesFormat::Nmea, true, 1),
               {{36000.5, 8.5, 47.25, 400}});
}

// The well-known GGA example carries the checksum 47; the same checksum on a sentence whose time
// differs is wrong, and that fix is left out of the track.
TEST_F(GpsTimeTracksTest, ASentenceWithAWrongChecksumIsLeftOut) {
  // The third sentence has no checksum at all and still counts; only a checksum that is present
  // and wrong drops a fix. Position 4807.038 means 48 degrees and 7.038 minutes, 48 + 7.038 / 60 =
  // 48.1173, and 12:35:19 is 45319 s.
  const std::string text = Lines({"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
                                  "$GPGGA,123529,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47",
                                  "$GPGGA,123539,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,"});
  ExpectPoints(Load(text, GpsTimesFormat::Nmea),
               {{45319, 48.1173, 11.516666666666667, 545.4}, {45339, 48.1173, 11.516666666666667, 545.4}});
}

TEST_F(GpsTimeTracksTest, ProceqTrackReadsTheGgaLinesWithTheirLeadingSeconds) {
  // Two GGA lines survive. The RMC line, the fix of quality 0 and the line whose leading seconds
  // are "x" yield nothing, while quality 4 is accepted. In the kept lines both times agree,
  // 10:00:04 being 36004 s.
  const std::string text = "\xEF\xBB\xBF" "Time,Message\r\n"
                           "36000,$GNGGA,100000.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M\r\n"
                           "36001,$GNRMC,100001.00,A,4807.038,N,01131.000,E,,,\r\n"
                           "36002,$GNGGA,100002.00,4807.038,N,01131.000,E,0,08,0.9,545.4,M\r\n"
                           "x,$GNGGA,100003.00,4807.038,N,01131.000,E,1,08,0.9,545.4,M\r\n"
                           "36004,$GNGGA,100004.00,4807.038,S,01131.000,W,4,08,0.9,546.0,M\n";
  ExpectPoints(Load(text, GpsTimesFormat::Proceq), {{36000, 48.1173, 11.516666666666667, 545.4},
                                                    {36004, -48.1173, -11.516666666666667, 546.0}});
}

TEST_F(GpsTimeTracksTest, TokenTracksNeedCoordinatesAltitudeAndTime) {
  // Blanks, commas, semicolons and tabs all separate values, even mixed in one line. The fraction
  // of the second is kept: 10:15:31.5 gives 36931.5.
  const std::string ascii1 = "47.5 8.25 450.5 03.05.2021 10:15:30\r\n"
                             "47.6,8.35;451\t03.05.2021,10:15:31.5\r\n"
                             "47.7 8.45 high 03.05.2021 10:15:32\r\n"  // unreadable altitude
                             "47.8 8.55 452 03.05.2021\r\n"            // no time
                             "\r\n";
  ExpectPoints(Load(ascii1, GpsTimesFormat::Ascii1), {{36930, 47.5, 8.25, 450.5}, {36931.5, 47.6, 8.35, 451}});

  // Here the altitude follows the time instead of preceding it. The additional word in the second
  // line does not shift the values that are read.
  const std::string mapSource = "Trackpoint 3 47.5 8.25 03.05.2021 10:15:30 450\n"
                                "Trackpoint 2 extra 47.6 8.35 03.05.2021 10:15:40 451\n"
                                "Trackpoint 3 47.7 8.45 03.05.2021 10:15:50 m\n";  // unreadable altitude
  ExpectPoints(Load(mapSource, GpsTimesFormat::MapSource), {{36930, 47.5, 8.25, 450}, {36940, 47.6, 8.35, 451}});
}

TEST_F(GpsTimeTracksTest, GpxTrackPointsKeepMissingValuesOfThePointBefore) {
  // The third point has no time and is left out, yet its latitude 47.7 passes on to the fourth,
  // which has none. The second point takes altitude 450.5 from the first, and its 31.250 s become
  // whole seconds, 36931.
  const std::string text =
      "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<gpx><trk><trkseg>\n"
      "<trkpt lat=\"47.5\" lon=\"8.25\">\n  <ele>450.5</ele>\n  <time>2021-05-03T10:15:30Z</time>\n</trkpt>\n"
      "<trkpt lat=\"47.6\" lon=\"+8.35\"><time>2021-05-03T10:15:31.250Z</time></trkpt>"
      "<trkpt lat=\"47.7\" lon=\"8.45\"><ele>452</ele></trkpt>"  // no time
      "<trkpt lon=\"-8.55\"><ele>-3</ele><time>2021-05-03T10:15:40Z</time></trkpt>\n"
      "</trkseg></trk></gpx>\n";
  ExpectPoints(Load(text, GpsTimesFormat::Gpx), {{36930, 47.5, 8.25, 450.5},
                                                 {36931, 47.6, 8.35, 450.5},
                                                 {36940, 47.7, -8.55, -3}});
}

TEST_F(GpsTimeTracksTest, TrackFileIsFoundIgnoringCaseAndAMissingOneFails) {
  WriteText("Track.GPX", "<trkpt lat=\"1\" lon=\"2\"><time>2021-05-03T00:00:10Z</time></trkpt>");
  GpsTrack track;
  // Called directly because Load always writes and opens track.txt, while this name must differ
  // from the file's in case. Without an altitude in this or an earlier point z is 0.
  ASSERT_TRUE(LoadGpsTimeTrack(PathOf("track.gpx"), GpsTimesFormat::Gpx, false, 0, track));
  ExpectPoints(track, {{10, 1, 2, 0}});
  EXPECT_FALSE(LoadGpsTimeTrack(PathOf("missing.gpx"), GpsTimesFormat::Gpx, false, 0, track));
  EXPECT_FALSE(LoadGpsTimeTrack(PathOf("missing.txt"), GpsTimesFormat::Nmea, false, 0, track));
}

}  // namespace
}  // namespace headerimport
