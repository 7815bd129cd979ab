/*
 * Runs the import that gives traces their positions from a timed GPS track, and compares the
 * headers read back from disk with hand-calculated values. The fixture writes a small line whose
 * old header values are recognisable, so a changed field and a field left alone can be told apart.
 * Import() then makes the call and reports success. Track texts are built from one set of points,
 * which keeps the expected positions the same for all formats. Messages gather in the shared
 * prompter_, so a test that imports more than once clears it in between.
 */
#include "headers/imports/GpsTimeImport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "headers/imports/tests/GpsImportTestProfile.h"
#include "shell/state/ShellState.h"

namespace headerimport {
namespace {

using shell::TTraceHeader;
using shell::TTraceRecord;

// Keeps the data file, the track file and the prompter of the base fixture, and adds a line with
// chosen trace times. The marker option is switched on so that the marker checks would notice an
// import that acts on it.
class GpsTimeImportTest : public geometrytest::GeometryImportTest {
 protected:
  void SetUp() override {
    GeometryImportTest::SetUp();
    shell::GlobalSettings.CommentMarkerUpdateGPSFile = 1;  // must not touch the markers
  }

  // LINE.DAT with one trace per time: TimeCollect the time, Distance 100 t, TraceNumber 500 + t,
  // marker 5 on trace 2, every position -t, the ensemble numbers given (1 when not), samples t
  // and -t; the header's acquisition rate 100 scans/s.
  std::string WriteTimedLine(const std::vector<double>& times, const std::vector<int32_t>& ensembles = {}) {
    // Set before the profile is written; the scan rate message later quotes this 100 as the
    // acquired rate.
    shell::FileHeader.ScansPerSecond = 100;
    const std::string path = WriteProfile("LINE.DAT", {.traces = static_cast<int32_t>(times.size()), .samples = 2},
                                          [&](int32_t t, TTraceRecord& h, shell::SampleArray& s) {
                                            // Traces count from 1 and the vector from 0. The same
                                            // shift applies to the ensemble numbers, so a list
                                            // that is given needs an entry for each time.
                                            h.TimeCollect = times[t - 1];
                                            h.Distance = 100.0 * t;
                                            h.TraceNumber = 500 + t;
                                            h.Marker = t == 2 ? 5 : 0;
                                            // Negative positions cannot be mistaken for track
                                            // positions: a trace the import passes over still
                                            // shows -t.
                                            h.ShotX = h.ShotY = h.ShotZ = h.RecX = h.RecY = h.RecZ = -t;
                                            h.CMPX = h.CMPY = -t;
                                            h.EnsembleNumber = ensembles.empty() ? 1 : ensembles[t - 1];
                                            s[1] = static_cast<float>(t);
                                            s[2] = -static_cast<float>(t);
                                          });
    // Does not stop the test on failure; the path is returned either way.
    EXPECT_TRUE(OpenTargetProfile(path));
    return path;
  }

  bool Import(const std::string& dataFile, const std::string& trackFile, bool tieTraces,
              const GpsTimesSettings& settings) {
    // Starts as false, so a failure only shows when the import sets it.
    bool failed = false;
    UpdateTraceHeadersFromGpsTimes(failed, dataFile, trackFile, tieTraces, settings);
    // Checked after failed imports too, so the dialog flag has to be down on the error paths as
    // well.
    EXPECT_FALSE(io::TraceHeaderDialog.IgnoreTimeCollect);
    return !failed;
  }
};

std::vector<int32_t> TraceNumbers(const std::vector<TTraceHeader>& headers) {
  std::vector<int32_t> numbers;
  for (const TTraceHeader& h : headers) numbers.push_back(h.TraceNumber);
  return numbers;
}

// One track in every format: 10:00:00 at (47.0, 8.0, 400), 10:00:10 at (47.1, 8.2, 410),
// 10:00:20 at (47.3, 8.2, 430); NMEA and Proceq coordinates in degrees.
struct TrackFile {
  // Passed to SettingsFor() so that the text is read in the format it was written in.
  GpsTimesFormat format;
  std::string content;
};

// The order of the returned list matters: other tests take the GPX track as element 3.
std::vector<TrackFile> TrackInEveryFormat() {
  using gpstest::Lines;
  using gpstest::Nmea;
  const char* times[] = {"10:00:00", "10:00:10", "10:00:20"};
  const char* nmeaTimes[] = {"100000.00", "100010.00", "100020.00"};
  // The same times as seconds of the day, 10 * 3600 = 36000 for 10:00:00, which is also the unit
  // of TimeCollect.
  const char* seconds[] = {"36000", "36010", "36020"};
  const char* x[] = {"47.0", "47.1", "47.3"};
  const char* y[] = {"8.0", "8.2", "8.2"};
  const char* z[] = {"400", "410", "430"};
  std::vector<std::string> nmea, ascii1, mapSource, proceq;
  std::string gpx = "<?xml version=\"1.0\"?>\n<gpx>\n<trk><trkseg>\n";
  for (int k = 0; k < 3; ++k) {
    // Stops after the altitude unit, so that the NMEA line can append its remaining fields while
    // the Proceq line uses the sentence as it is.
    const std::string gga =
        std::string("GNGGA,") + nmeaTimes[k] + "," + x[k] + ",N," + y[k] + ",E,1,08,0.9," + z[k] + ",M";
    nmea.push_back(Nmea(gga + ",46.9,M,,"));
    // The time stands in front as seconds of the day and the sentence gets a plain "$", without
    // going through Nmea().
    proceq.push_back(std::string(seconds[k]) + ",$" + gga);
    // Tabs separate the columns here, whereas SecondsTrack() writes the same format with blanks,
    // so both separators are covered.
    ascii1.push_back(std::string(x[k]) + "\t" + y[k] + "\t" + z[k] + "\t03.05.2021\t" + times[k]);
    mapSource.push_back(std::string("Trackpoint,3,") + x[k] + "," + y[k] + ",03.05.2021," + times[k] + "," + z[k]);
    gpx += std::string("<trkpt lat=\"") + x[k] + "\" lon=\"" + y[k] + "\">\n<ele>" + z[k] +
           "</ele>\n<time>2021-05-03T" + times[k] + "Z</time>\n</trkpt>\n";
  }
  gpx += "</trkseg></trk></gpx>\n";
  return {{GpsTimesFormat::Nmea, Lines(nmea)},
          {GpsTimesFormat::Ascii1, Lines(ascii1)},
          {GpsTimesFormat::MapSource, Lines(mapSource)},
          {GpsTimesFormat::Gpx, gpx},
          {GpsTimesFormat::Proceq, Lines(proceq)}};
}

GpsTimesSettings SettingsFor(GpsTimesFormat format) {
  GpsTimesSettings settings;
  settings.TimesFormat = format;
  // The expected positions are the figures as they stand in the track text, 47.1 staying 47.1.
  settings.NoDegreeConversion = true;
  return settings;
}

TEST_F(GpsTimeImportTest, EveryTrackFormatGivesThePositionsAtTheTraceTimes) {
  for (const TrackFile& track : TrackInEveryFormat()) {
    for (const bool tie : {false, true}) {
      SCOPED_TRACE("format " + std::to_string(static_cast<int>(track.format)) + (tie ? " tied" : ""));
      prompter_.Clear();
      // Written anew in each pass, otherwise the second import would start from positions and
      // numbers set by the first.
      const std::string dataFile = WriteTimedLine({35995, 36000, 36005, 36012, 36020});
      ASSERT_TRUE(Import(dataFile, WriteText("track.gps", track.content), tie, SettingsFor(track.format)));
      const std::vector<TTraceHeader> headers = Headers(dataFile);
      ASSERT_EQ(headers.size(), 5U);
      gpstest::ExpectAtPosition(headers, 1, 46.95, 7.9, 395);  // before the track: backwards from its first segment
      gpstest::ExpectAtPosition(headers, 2, 47.0, 8.0, 400);
      gpstest::ExpectAtPosition(headers, 3, 47.05, 8.1, 405);
      // 36012 is 2 s into the 10 s segment from 47.1 to 47.3: 47.1 + 0.2 * 2 / 10 = 47.14, and 410
      // + 20 * 2 / 10 = 414 for the altitude.
      gpstest::ExpectAtPosition(headers, 4, 47.14, 8.2, 414);
      gpstest::ExpectAtPosition(headers, 5, 47.3, 8.2, 430);
      const double times[] = {35995, 36000, 36005, 36012, 36020};
      for (int32_t t = 1; t <= 5; ++t) {
        const TTraceHeader& h = headers[static_cast<size_t>(t - 1)];
        EXPECT_EQ(h.TimeCollect, times[t - 1]);
        EXPECT_EQ(h.Distance, 100.0 * t);
        EXPECT_EQ(h.Marker, t == 2 ? 5 : 0);
      }
      // Tied, the traces are numbered 1..N; untied they keep their numbers.
      EXPECT_EQ(TraceNumbers(headers), tie ? (std::vector<int32_t>{1, 2, 3, 4, 5})
                                           : (std::vector<int32_t>{501, 502, 503, 504, 505}));
      EXPECT_TRUE(Messages().empty());
    }
  }
}

// Track points every second: x 47.00 .. 47.04, y 8.00 .. 8.04, z 400 .. 404.
std::string SecondsTrack() {
  std::string text;
  for (int k = 0; k <= 4; ++k) {
    const std::string digit = std::to_string(k);
    text += "47.0" + digit + " 8.0" + digit + " 40" + digit + " 03.05.2021 10:00:0" + digit + "\n";
  }
  return text;
}

// The third trace is dropped for one of two reasons, and its values must then come from traces 2
// and 4.
TEST_F(GpsTimeImportTest, DroppedTracesAreInterpolatedFromTheirNeighbours) {
  struct Case {
    const char* name;
    double thirdTime;
    bool checkDeviation;
    double thirdTimeAfter;  // TimeCollect of the dropped trace afterwards
  };
  // A dropped trace that has a time keeps it, 35990 here. One with time 0 gets the mean of its
  // neighbours, (36001 + 36003) / 2 = 36002.
  for (const Case& c : {Case{"10 s off the track", 35990, true, 35990},  // positions only
                        Case{"without time", 0, false, 36002}}) {     // positions and time
    for (const bool tie : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (tie ? " tied" : ""));
      prompter_.Clear();
      const std::string dataFile = WriteTimedLine({36000, 36001, c.thirdTime, 36003, 36004});
      GpsTimesSettings settings = SettingsFor(GpsTimesFormat::Ascii1);
      settings.Match.CheckDeviation = c.checkDeviation;
      ASSERT_TRUE(Import(dataFile, WriteText("track.txt", SecondsTrack()), tie, settings));
      const std::vector<TTraceHeader> headers = Headers(dataFile);
      ASSERT_EQ(headers.size(), 5U);
      gpstest::ExpectAtPosition(headers, 2, 47.01, 8.01, 401);
      // Halfway between 47.01 and 47.03. Extending the track back to 35990 would give 46.90
      // instead, so the value shows that the trace was really dropped.
      gpstest::ExpectAtPosition(headers, 3, 47.02, 8.02, 402);
      gpstest::ExpectAtPosition(headers, 4, 47.03, 8.03, 403);
      EXPECT_NEAR(headers[2].TimeCollect, c.thirdTimeAfter, 1e-9);
      // 300 is the written distance and also the mean of 200 and 400, so this holds whether or not
      // the distance is interpolated.
      EXPECT_NEAR(headers[2].Distance, 300, 1e-9);  // between the distances of its neighbours
      // With a dropped trace the line is renumbered even when untied, unlike the untied run with
      // usable times throughout, which keeps 501 onwards.
      EXPECT_EQ(TraceNumbers(headers), (std::vector<int32_t>{1, 2, 3, 4, 5}));
      EXPECT_TRUE(Messages().empty());
    }
  }
}

TEST_F(GpsTimeImportTest, TracesWithoutTimesAreSpreadOverTheTrackAndKeepTheirNumbers) {
  const std::string dataFile = WriteTimedLine({0, 0, 0, 0});
  GpsTimesSettings settings = SettingsFor(GpsTimesFormat::Gpx);
  // Without this the traces would move by the speed model, accelerating within a segment, and
  // trace 2 would not lie at its middle.
  settings.Match.LinearOnly = true;
  const std::string track = TrackInEveryFormat()[3].content;
  ASSERT_TRUE(Import(dataFile, WriteText("track.gpx", track), true, settings));
  // The track lasts 20 s and has to serve 4 traces, which makes 5 s per trace or 1 / 5 = 0.20
  // scans/s.
  ASSERT_EQ(Messages(), (std::vector<std::string>{"acquired scans/s: 100 / calc. scans/s: 0.20"}));
  EXPECT_EQ(prompter_.Messages().front().kind, platform::MessageKind::Information);
  const std::vector<TTraceHeader> headers = Headers(dataFile);
  ASSERT_EQ(headers.size(), 4U);
  gpstest::ExpectAtPosition(headers, 1, 47.0, 8.0, 400);  // one trace every 5 s at constant speed per segment
  gpstest::ExpectAtPosition(headers, 2, 47.05, 8.1, 405);
  gpstest::ExpectAtPosition(headers, 3, 47.1, 8.2, 410);
  // Trace 4 falls at 15 s, halfway along the second segment: 47.1 + 0.1 = 47.2. The end of the
  // track at 20 s is not reached by any trace.
  gpstest::ExpectAtPosition(headers, 4, 47.2, 8.2, 420);
  // The numbers stay although the traces are tied, because no trace had a usable time of its own.
  EXPECT_EQ(TraceNumbers(headers), (std::vector<int32_t>{501, 502, 503, 504}));
  EXPECT_EQ(headers[3].Distance, 400);

  // Without messages for the later files of a project run.
  prompter_.Clear();
  settings.ShowMessages = false;
  // Reuses the track file of the first run; only the line is written again, with its times back at
  // 0.
  ASSERT_TRUE(Import(WriteTimedLine({0, 0, 0, 0}), PathOf("track.gpx"), true, settings));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(GpsTimeImportTest, TraceTimesOutsideTheTrackAreExtrapolatedWithAWarning) {
  const std::string track = WriteText("track.gpx", TrackInEveryFormat()[3].content);
  // Both times lie after the last track point at 36020. The warning is about a line that lies
  // wholly outside; a single early trace in the format test raises none.
  const std::string dataFile = WriteTimedLine({36030, 36040});
  ASSERT_TRUE(Import(dataFile, track, true, SettingsFor(GpsTimesFormat::Gpx)));
  ASSERT_EQ(Messages(), (std::vector<std::string>{
                            "gps times did not fit in with the Sonvexw traceheader times - pure extrapolation has been "
                            "done - please check, maybe the wrong gps-file has been loaded"}));
  EXPECT_EQ(prompter_.Messages().front().kind, platform::MessageKind::Warning);
  const std::vector<TTraceHeader> headers = Headers(dataFile);
  // The last segment climbs 0.2 in x and 20 in z per 10 s, so 10 s past its end gives 47.3 + 0.2 =
  // 47.5 and 430 + 20 = 450.
  gpstest::ExpectAtPosition(headers, 1, 47.5, 8.2, 450);
  gpstest::ExpectAtPosition(headers, 2, 47.7, 8.2, 470);

  prompter_.Clear();
  GpsTimesSettings quiet = SettingsFor(GpsTimesFormat::Gpx);
  quiet.ShowMessages = false;
  ASSERT_TRUE(Import(WriteTimedLine({36030, 36040}), track, true, quiet));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(GpsTimeImportTest, LinePartsEachRepeatTheCoordinatesOfTheFirst) {
  // The ensemble number marks the line part: traces 1 and 2 form the first, 3 and 4 the second.
  const std::string dataFile = WriteTimedLine({36000, 36005, 36010, 36015}, {1, 1, 2, 2});
  GpsTimesSettings settings = SettingsFor(GpsTimesFormat::Gpx);
  settings.Match.UseLineParts = true;
  ASSERT_TRUE(Import(dataFile, WriteText("track.gpx", TrackInEveryFormat()[3].content), true, settings));
  const std::vector<TTraceHeader> headers = Headers(dataFile);
  ASSERT_EQ(headers.size(), 4U);
  // By its own time, 36010, trace 3 would lie at 47.1; as the start of a part it goes back to the
  // first track point.
  for (const int32_t t : {1, 3}) gpstest::ExpectAtPosition(headers, t, 47.0, 8.0, 400);
  for (const int32_t t : {2, 4}) gpstest::ExpectAtPosition(headers, t, 47.05, 8.1, 405);
  // The stored time moves with the position: trace 4 had 36015 and, 5 s into its part, gets 36000
  // + 5.
  EXPECT_EQ(headers[3].TimeCollect, 36005);
}

TEST_F(GpsTimeImportTest, FailuresLeaveTheDataFileAsItWas) {
  struct Case {
    const char* name;
    const char* track;  // nullptr: no track file
    bool removeData;
    std::string message;
  };
  const std::string trackPath = PathOf("track.txt");
  for (const Case& c : {Case{"no track file", nullptr, false, "error during opening GPS ASCII-file " + trackPath},
                        Case{"no usable point", "47.0 8.0 400 03.05.2021\n", false,
                             "no gps points with times found within GPS ASCII-file " + trackPath},
                        Case{"no data file", "47.0 8.0 400 03.05.2021 10:00:00\n", true,
                             "error during opening input data file " + PathOf("LINE.DAT")}}) {
    SCOPED_TRACE(c.name);
    prompter_.Clear();
    // Clears the track left by the previous case, so that a case with nullptr really finds no
    // file. Removing a file that does not exist is no error here.
    std::filesystem::remove(trackPath);
    const std::string dataFile = WriteTimedLine({36000, 36001});
    if (c.track != nullptr) WriteText("track.txt", c.track);
    if (c.removeData) std::filesystem::remove(dataFile);
    // Read after the line is written and before the import, so the comparison below covers the
    // whole file byte by byte, samples included.
    const std::string before = c.removeData ? std::string() : Contents(dataFile);
    EXPECT_FALSE(Import(dataFile, trackPath, true, SettingsFor(GpsTimesFormat::Ascii1)));
    ASSERT_EQ(Messages(), (std::vector<std::string>{c.message}));
    EXPECT_EQ(prompter_.Messages().front().kind, platform::MessageKind::Error);
    if (!c.removeData) {
      EXPECT_EQ(Contents(dataFile), before);
    }
  }
}

}  // namespace
}  // namespace headerimport
