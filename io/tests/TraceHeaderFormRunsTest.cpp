// Every update type of the trace header dialog run with the program's routines on a small line
// and the files it asks for: the trace headers read back afterwards.
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "headers/imports/NationalGrids.h"
#include "headers/imports/tests/GpsImportTestProfile.h"
#include "io/headertables/UpdateTypeOptions.h"
#include "io/tests/TraceHeaderFormFixture.h"
#include "platform/testing/ModalDialogDriver.h"
#include "shell/numeric/Utm.h"

namespace io {
namespace {

using headerimport::gpstest::FixA;
using headerimport::gpstest::FixB;
using headerimport::gpstest::Gga;
using headerimport::gpstest::Lines;
using HeaderList = std::vector<shell::TTraceHeader>;

// Trace t (1-based) of `h` with its receiver at (x, y).
void ExpectReceiver(const HeaderList& h, int32_t t, double x, double y, double tolerance = 1e-6) {
  // Names the trace in failure messages, since the expectations below are reached from many cases.
  // There is no bounds check: h must hold at least t traces.
  SCOPED_TRACE("trace " + std::to_string(t));
  EXPECT_NEAR(h[static_cast<size_t>(t - 1)].RecX, x, tolerance);
  EXPECT_NEAR(h[static_cast<size_t>(t - 1)].RecY, y, tolerance);
}

// Traces 2 and 4 at the two positions of the coordinate files, trace 3 halfway.
void ExpectColumnPositions(const HeaderList& h) {
  ExpectReceiver(h, 2, 47.5, 8.25);
  // Halfway in both coordinates: (47.5 + 47.7) / 2 = 47.6 and (8.25 + 8.45) / 2 = 8.35. It shows
  // that traces without a line in the file are interpolated.
  ExpectReceiver(h, 3, 47.6, 8.35);
  ExpectReceiver(h, 4, 47.7, 8.45);
}

// Traces 2 and 4 at the fixes of the NMEA logs.
void ExpectLogPositions(const HeaderList& h) {
  // Latitude is expected in x and longitude in y, which follows from the store code 0 that the
  // test sets.
  ExpectReceiver(h, 2, FixA.latitudeDegrees, FixA.longitudeDegrees);
  ExpectReceiver(h, 4, FixB.latitudeDegrees, FixB.longitudeDegrees);
}

// One type: the files it finds in ASCII (the first is chosen in its file dialog), how the line
// differs from the standard one, the texts typed into its questions, and the check of the
// headers afterwards.
struct RunCase {
  // Name and content of each file. Those after the first are written beside it but not offered to
  // the file dialog, so the update has to find them itself.
  std::vector<std::pair<std::string, std::string>> files;
  // May be empty. It runs after the standard values are set and so overrides them.
  std::function<void(int32_t t, shell::TTraceRecord& h)> adjust;
  std::vector<std::string> typed;
  // Gets the headers read just before and just after the update, for checks that compare the two.
  std::function<void(const HeaderList& before, const HeaderList& after)> expect;
};

class TraceHeaderFormRunsTest : public testsupport::TraceHeaderFormTest {
 protected:
  // ROHDATA/LINE.DAT of 4 traces: receiver at (10 t, 5), shot 1 further in x, midpoint between,
  // Distance t, TimeCollect 45319.5 + t, ensemble 3, field record 20 + t, marker 10 on traces 2
  // and 4; the header's channel 2.
  void WriteRunLine(const std::function<void(int32_t, shell::TTraceRecord&)>& adjust) {
    // Starts again from default header values, because the global file header still carries what
    // the previous update and read-back left there. The channel has to be set after this and
    // before the profile is written.
    shell::SetFileHeaderDefaults();
    shell::FileHeader.ChannelNumber = 2;
    path_ = WriteProfile("ROHDATA/LINE.DAT", {.traces = 4, .samples = 2}, [&](int32_t t, shell::TTraceRecord& h, auto& s) {
      h.RecX = 10.0 * t, h.RecY = 5, h.ShotX = 10.0 * t + 1, h.ShotY = 5;
      h.CMPX = 10.0 * t + 0.5, h.CMPY = 5;
      h.Distance = t, h.TimeCollect = 45319.5 + t, h.EnsembleNumber = 3, h.FieldRecordNumber = 20 + t;
      // The interpolation by markers takes the traces with marker 10 as anchors, so traces 2 and 4
      // enclose trace 3.
      h.Marker = t == 2 || t == 4 ? 10 : 0;
      s[1] = static_cast<float>(t);
      // Comes last so that a case can replace any of the values above; an empty function is
      // skipped.
      if (adjust) adjust(t, h);
    });
    shell::FileHeader.DataFileNames[1] = path_;
  }
};

// Positions in degrees for the conversions into grids (latitude in x).
void InDegrees(int32_t t, shell::TTraceRecord& h) {
  // Trace 1 gets latitude 47.501, the value that the expected grid positions are computed from.
  h.RecX = h.ShotX = h.CMPX = 47.5 + 0.001 * t;
  h.RecY = h.ShotY = h.CMPY = 8.25;
}

// No position and no time on trace 3.
void EmptyThirdTrace(int32_t t, shell::TTraceRecord& h) {
  // The neighbours keep x 20 and 40 at y 5, so a filled trace 3 has to come out at (30, 5).
  if (t != 3) return;
  h.RecX = h.RecY = h.ShotX = h.ShotY = h.CMPX = h.CMPY = 0;
  h.Distance = 0, h.TimeCollect = 0;
}

// Builds the table of cases, keyed by the exact type name shown in the dialog. Assigning to a key
// twice would silently replace the earlier case; the count checked in the test reveals that.
std::map<std::string, RunCase> RunCases() {
  const std::string a = Gga(FixA), b = Gga(FixB);
  // Fourteen heading lines, the sixth with the zone, then one line each for traces 2 and 4 with
  // latitude and longitude in the fourth and fifth columns.
  std::vector<std::string> gec{"h1", "h2", "h3", "h4", "h5", "32,zone", "h7", "h8", "h9", "h10", "h11", "h12", "h13",
                               "h14", "2,a,b,47.5,8.25,450,10:00:00", "4,a,b,47.7,8.45,460,10:00:10"};
  std::map<std::string, RunCase> cases;
  cases["fileheader"] = {{}, {}, {}, [](const HeaderList&, const HeaderList& h) {
                           // Trace 2 was written at (20, 5) with Distance 2, so these values can
                           // come only from the update.
                           ExpectReceiver(h, 2, 1, 0);
                           EXPECT_EQ(h[1].Distance, 1);
                         }};
  cases["fileheader 3D"] = {{}, {}, {}, [](const HeaderList&, const HeaderList& h) {
                              ExpectReceiver(h, 1, 0, 0);
                              EXPECT_EQ(h[0].ScanDirection, 1);
                            }};
  // Radius 5 around (1, 2): the last trace at the top of the circle.
  cases["circle"] = {{}, {}, {}, [](const HeaderList&, const HeaderList& h) { ExpectReceiver(h, 4, 1, 7, 1e-4); }};
  // The line names trace 2, its distance 7.5 and, in the fifth and sixth columns, the receiver
  // (30, 40). Trace 3 is not in the file and keeps its stored (30, 5).
  cases["ASCII-file"] = {{{"A.DST", "2 7.5 10 20 30 40 1 2\r\n"}}, {}, {}, [](const HeaderList&, const HeaderList& h) {
                           ExpectReceiver(h, 2, 30, 40);
                           EXPECT_EQ(h[1].Distance, 7.5);
                           ExpectReceiver(h, 3, 30, 5);
                         }};
  // Positions are given for traces 1 and 4 alone. Trace 2 lies a third of the way, by trace number
  // as well as by stored distance, so x is 30 / 3 = 10.
  cases["ASCII-file/interpol."] = {{{"B.DST", "1 0 0 0 0 0\r\n4 30 30 0 30 0\r\n"}}, {}, {},
                                   [](const HeaderList&, const HeaderList& h) { ExpectReceiver(h, 2, 10, 0); }};
  // Anchors are the traces with marker 10.
  cases["interpolation"] = {{}, EmptyThirdTrace, {}, [](const HeaderList&, const HeaderList& h) { ExpectReceiver(h, 3, 30, 5); }};
  // Here the zeros themselves mark trace 3 as the one to fill, between (20, 5) and (40, 5).
  cases["interpolation 0-data"] = {{}, EmptyThirdTrace, {},
                                   [](const HeaderList&, const HeaderList& h) { ExpectReceiver(h, 3, 30, 5); }};
  cases["interpolation equal data"] = {{},
                                       [](int32_t t, shell::TTraceRecord& h) {
                                         // Repeats the position of trace 2, so that trace 3 counts
                                         // as equal data and is moved to the middle between 20 and
                                         // 40.
                                         if (t == 3) h.RecX = 20, h.ShotX = 21, h.CMPX = 20.5;
                                       },
                                       {},
                                       [](const HeaderList&, const HeaderList& h) { ExpectReceiver(h, 3, 30, 5); }};
  // The boreholes at x 1 (x-mid) and 2 (y-mid).
  cases["RAMAC-borehole"] = {{{"B.tlf", "first line\r\n0 10 1.0 10.0 5.0\r\n"}}, {}, {},
                             [](const HeaderList&, const HeaderList& h) {
                               // Trace 1 was stored with shot x 11 and receiver x 10, so both new
                               // x values stem from the update.
                               EXPECT_EQ(h[0].ShotX, 1);
                               ExpectReceiver(h, 1, 2, 5);
                             }};
  cases["RAMAC-borehole/dev."] = {
      {{"D.tlf", "h\n0 1 15 15 10\n"}, {"F1.FOT", "0 0 5 0\n10 1 5 -10\n20 3 5 -20\n"}, {"F2.FOT", "0 50 0 0\n20 50 0 -20\n"}},
      {},
      {},
      [](const HeaderList&, const HeaderList& h) {
        // The second hole stays at x 50 and falls from z 0 to -20 over a depth of 20. The receiver
        // at depth 10 is halfway down, at z -10.
        EXPECT_EQ(h[0].RecX, 50);
        EXPECT_EQ(h[0].RecZ, -10);
      }};
  cases["RAMAC-GPS"] = {
      {{"G.COR", Lines({"2,2021-05-03,10:00:00,47.5,N,8.25,E,450", "4,2021-05-03,10:00:10,47.7,N,8.45,E,460"})}},
      {},
      {},
      [](const HeaderList&, const HeaderList& h) { ExpectColumnPositions(h); }};
  cases["WSKTRANS-GPS"] = {{{"G.tsp", Lines({"2,47.5,8.25,450,10:00:00", "4,47.7,8.45,460,10:00:10"})}}, {}, {},
                           [](const HeaderList&, const HeaderList& h) { ExpectColumnPositions(h); }};
  // The heading names the columns, with the trace last. Values are degrees and minutes: 4730.0 is
  // 47 + 30 / 60 = 47.5 and 0815.0 is 8 + 15 / 60 = 8.25.
  cases["CSV-GPS"] = {{{"G.csv", Lines({"x,y,z,trace", "4730.0,0815.0,450,2", "4742.0,0827.0,460,4"})}}, {}, {},
                      [](const HeaderList&, const HeaderList& h) { ExpectColumnPositions(h); }};
  // The fixes and their trace numbers are in two files with the same base name. The dialog is
  // given the .gps file, and the numbers 2 and 4 come from the .gpt file.
  cases["IDS-GPS"] = {{{"I.gps", Lines({a, b})}, {"I.gpt", Lines({"trace 2", "#4"})}}, {}, {},
                      [](const HeaderList&, const HeaderList& h) { ExpectLogPositions(h); }};
  // Channel 2 only; trace numbers counted from 0.
  cases["IDS-Times"] = {{{"T.txt", Lines({"channel trace a b c d e time", "2 0 a b c d e 101530.5",
                                          "1 1 a b c d e 999999", "2 3 a b c d e 101532.5"})}},
                        {},
                        {},
                        [](const HeaderList&, const HeaderList& h) {
                          // 101530.5 is read as 10:15:30.5, which is 36000 + 900 + 30.5 = 36930.5
                          // seconds. File trace 0 is the first trace and file trace 3 the fourth.
                          EXPECT_DOUBLE_EQ(h[0].TimeCollect, 36930.5);
                          EXPECT_DOUBLE_EQ(h[3].TimeCollect, 36932.5);
                        }};
  cases["IDS-GEOX"] = {{{"G.geox", Lines({"h1", "h2", "h3", "2,47.5,8.25,450,10:00:00", "4,47.7,8.45,460,10:00:10"})}},
                       {},
                       {},
                       [](const HeaderList&, const HeaderList& h) { ExpectColumnPositions(h); }};
  cases["IDS-GEC"] = {{{"G.gec", Lines(gec)}}, {}, {}, [](const HeaderList&, const HeaderList& h) { ExpectColumnPositions(h); }};
  // Six heading lines come first; the NMEA sentence is quoted because it contains commas itself.
  cases["PulseEkko-GPS"] = {{{"P.GP2", Lines({"h1", "h2", "h3", "h4", "h5", "h6", "2,\"" + a + "\",x", "4,\"" + b + "\",x"})}},
                            {},
                            {},
                            [](const HeaderList&, const HeaderList& h) { ExpectLogPositions(h); }};
  cases["UTSI-GPS"] = {{{"U.gps", Lines({"2, " + a + ";", "4, " + b + ";"})}}, {}, {},
                       [](const HeaderList&, const HeaderList& h) { ExpectLogPositions(h); }};
  // Each $GSSIS line gives the trace number for the fix on the line after it.
  cases["GSSI-GPS"] = {{{"G.dzg", Lines({"$GSSIS,2,0.5", a, "$GSSIS,4,1.5", b})}}, {}, {},
                       [](const HeaderList&, const HeaderList& h) { ExpectLogPositions(h); }};
  // The fixes in order on the marked traces.
  cases["Marker-GPS"] = {{{"M.txt", Lines({a, b})}}, {}, {}, [](const HeaderList&, const HeaderList& h) { ExpectLogPositions(h); }};
  // Longitude stands before latitude here, yet latitude is still expected in x.
  cases["NWI-GPS"] = {{{"G.nwi", Lines({"2,a,b,c,<0815.0><4730.0>", "4,a,b,c,<0827.0><4742.0>"})}}, {}, {},
                      [](const HeaderList&, const HeaderList& h) { ExpectColumnPositions(h); }};
  // Field record numbers 22 and 24 name traces 2 and 4.
  cases["Geode-GPS"] = {{{"G.log", Lines({a, "rec,22", b, "rec,24"})}}, {}, {},
                        [](const HeaderList&, const HeaderList& h) { ExpectLogPositions(h); }};
  // Here 4750 means 47.50 degrees, hundredths and not minutes, and 825 means 8.25. The trace
  // number is the second column, and decimals may be written with a comma.
  cases["DB-GPS"] = {{{"D.txt", Lines({"h1", "h2", "0,012 2 4750 825 450,0 10:00:00", "0,016 4 4770 845 460 10:00:10"})}},
                     {},
                     {},
                     [](const HeaderList&, const HeaderList& h) { ExpectColumnPositions(h); }};
  cases["tabella"] = {{}, {}, {}, [](const HeaderList& before, const HeaderList& h) {
                        // The table is closed without an edit, so the receivers have to stay as
                        // they were.
                        for (size_t i = 0; i < h.size(); ++i) EXPECT_EQ(h[i].RecX, before[i].RecX);
                      }};
  // The track passes fix A at 45319 s and fix B at 45329 s; trace 1 was recorded at 45320.5 s.
  const auto onTrack = [](const HeaderList&, const HeaderList& h) {
    // (45320.5 - 45319) / 10 = 0.15 of the way from A to B, applied to latitude and longitude
    // alike. With just two fixes, both GPS-times types are held to this straight line.
    const double share = 1.5 / 10;
    ExpectReceiver(h, 1, FixA.latitudeDegrees + share * (FixB.latitudeDegrees - FixA.latitudeDegrees),
                   FixA.longitudeDegrees + share * (FixB.longitudeDegrees - FixA.longitudeDegrees), 1e-6);
  };
  cases["GPS-times"] = {{{"N.nmea", Lines({a, b})}}, {}, {}, onTrack};
  cases["GPS-times spatial interpol."] = {{{"S.nmea", Lines({a, b})}}, {}, {}, onTrack};
  cases["UTM-conversion"] = {{}, InDegrees, {}, [](const HeaderList&, const HeaderList& h) {
                               double north = 0, east = 0;
                               std::string zone;
                               bool error = false;
                               // The expected position uses the latitude that InDegrees gives
                               // trace 1. Northing goes into x and easting into y.
                               shell::LatLonToUtm(north, east, zone, 47.501, 8.25, error);
                               ExpectReceiver(h, 1, north, east, 1e-3);
                             }};
  cases["UTM-DEGREE-conversion"] = {{},
                                    [](int32_t, shell::TTraceRecord& h) {
                                      h.RecX = h.ShotX = h.CMPX = 5262000;
                                      h.RecY = h.ShotY = h.CMPY = 500000;
                                    },
                                    {},
                                    [](const HeaderList&, const HeaderList& h) {
                                      double latitude = 0, longitude = 0;
                                      ASSERT_TRUE(shell::UtmToLatLon(5262000, 500000, "utm32n", latitude, longitude));
                                      // Easting 500000 lies on the central meridian of zone 32,
                                      // which is 9 degrees east, so the longitude is known without
                                      // the conversion routine.
                                      EXPECT_NEAR(longitude, 9, 1e-6);
                                      ExpectReceiver(h, 1, latitude, longitude, 1e-6);
                                    }};
  cases["national conversion"] = {{}, InDegrees, {}, [](const HeaderList&, const HeaderList& h) {
                                    double x = 0, y = 0;
                                    // The grid matches the entry that the test selects in the
                                    // national conversion box.
                                    headerimport::LatLonToCH1903(47.501, 8.25, x, y);
                                    ExpectReceiver(h, 1, x, y, 1e-3);
                                  }};
  // From the start distance 0 shown in its edit, along the receivers 10 apart.
  cases["calculate distancies"] = {{}, {}, {}, [](const HeaderList&, const HeaderList& h) { EXPECT_NEAR(h[1].Distance, 10, 1e-9); }};
  cases["exchange rec. -> distance"] = {{}, {}, {}, [](const HeaderList&, const HeaderList& h) {
                                          // Receiver x 20 moves into Distance, which held 2, and
                                          // the receiver of trace 2 is then expected at its shot
                                          // position (21, 5).
                                          EXPECT_EQ(h[1].Distance, 20);
                                          ExpectReceiver(h, 2, 21, 5);
                                        }};
  // Uses the two offsets that the test enters in the correction edits: 20 - 0.5 = 19.5 and 5 -
  // (-3) = 8.
  cases["subtract constant value"] = {{}, {}, {}, [](const HeaderList&, const HeaderList& h) { ExpectReceiver(h, 2, 19.5, 8); }};
  // The typed 2 doubles both coordinates of trace 2: (20, 5) becomes (40, 10).
  cases["multiply by constant value"] = {{}, {}, {"2"}, [](const HeaderList&, const HeaderList& h) { ExpectReceiver(h, 2, 40, 10); }};
  cases["project on x-coord."] = {{}, {}, {"3"}, [](const HeaderList&, const HeaderList& h) {
                                    // The typed 3 is the start, and trace 2 lies 10 further along
                                    // the line: 3 + 10 = 13. The y coordinate becomes 0.
                                    ExpectReceiver(h, 2, 13, 0);
                                    EXPECT_NEAR(h[1].Distance, 13, 1e-9);
                                  }};
  // Ground along z = x: the receivers at their stored x.
  cases["topography (x,z values)"] = {{{"T.TOP", "0 0\n100 100\n"}}, {}, {},
                                      [](const HeaderList&, const HeaderList& h) { EXPECT_NEAR(h[1].RecZ, 20, 1e-9); }};
  // Offset 0.5 along the line and -3 across it.
  cases["correct for offset in profile direction"] = {{}, {}, {}, [](const HeaderList& before, const HeaderList& h) {
                                                        // The line runs along x, so the offset along it
                                                        // changes x and the one across it changes y.
                                                        // Absolute values check the size of the shift and
                                                        // leave its direction open.
                                                        EXPECT_NEAR(std::fabs(h[1].RecX - before[1].RecX), 0.5, 1e-6);
                                                        EXPECT_NEAR(std::fabs(h[1].RecY - before[1].RecY), 3, 1e-6);
                                                      }};
  cases["second profile marker positions"] = {{}, {}, {}, [](const HeaderList& before, const HeaderList& h) {
                                                // The marked traces of the two profiles are paired
                                                // in order: 1 with 2 and 3 with 4. The unmarked
                                                // trace 3 keeps its position, and trace 2 keeps its
                                                // own number although its position comes from trace
                                                // 1 of the other profile.
                                                ExpectReceiver(h, 2, -100, 0);
                                                ExpectReceiver(h, 4, -300, 0);
                                                EXPECT_EQ(h[2].RecX, before[2].RecX);
                                                EXPECT_EQ(h[1].TraceNumber, 2);
                                              }};
  cases["CopyCMPCoordToShotRecCoord"] = {{}, {}, {}, [](const HeaderList&, const HeaderList& h) {
                                           // The midpoint of trace 2 is at x 20.5, between the old
                                           // receiver at 20 and shot at 21.
                                           ExpectReceiver(h, 2, 20.5, 5);
                                           EXPECT_EQ(h[1].ShotX, 20.5);
                                         }};
  // One straight line: one ensemble, scanned forward.
  cases["get ensemble/scandir.from coord."] = {{}, {}, {}, [](const HeaderList&, const HeaderList& h) {
                                                 for (const shell::TTraceHeader& x : h) {
                                                   // The line was written with ensemble 3, so the 1 has
                                                   // to come from the update.
                                                   EXPECT_EQ(x.EnsembleNumber, 1);
                                                   EXPECT_EQ(x.ScanDirection, 1);
                                                 }
                                               }};
  return cases;
}

// Runs the whole list of update types in one open dialog. For each type the line is written anew,
// the answers to its questions are queued, the button is pressed, and the headers are compared
// with what the case expects.
TEST_F(TraceHeaderFormRunsTest, EveryTypeRewritesTheTraceHeadersOfTheLine) {
  const std::map<std::string, RunCase> cases = RunCases();
  // Together with the lookup in the loop this keeps the table and the dialog's list in step: the
  // lookup finds a type without a case, the count a case that was lost or overwritten.
  ASSERT_EQ(cases.size(), 40U);
  // Marked traces 1 and 3 of the second profile for "second profile marker positions".
  const std::string second = WriteProfile("ROHDATA/S.00T", {.traces = 3, .samples = 2}, [](int32_t t, auto& h, auto&) {
    h.Marker = t == 2 ? 0 : 9;
    // Negative x values cannot be confused with those of the main line. RecY is not set here, and
    // the case expects 0 for it.
    h.RecX = -100.0 * t;
  });
  // Gives Open a path to show; the loop writes the line again before the first update.
  WriteRunLine({});
  ImportSettings.LatLongStoreCode = 0;  // latitudes in x
  TTraceHeaderForm& form = Open();
  // These entries are made once and serve the whole loop, because the dialog stays open and
  // RunType changes just the parameters and the type.
  form.CorrectOffsetEdit->setText(QStringLiteral("0.5"));
  form.CorrectLatOffsetEdit->setText(QStringLiteral("-3"));
  form.NationalConversionBox->SetItemIndex(1);  // "Swiss CH1903"
  form.UTMComboBox->setEditText(QStringLiteral("utm32n"));
  for (const char* type : headers::UpdateTypeNames()) {
    SCOPED_TRACE(type);
    const auto found = cases.find(type);
    ASSERT_NE(found, cases.end());
    const RunCase& c = found->second;
    // The previous type has rewritten the headers, so without a new line its results would leak
    // into this case.
    WriteRunLine(c.adjust);
    const HeaderList before = Headers();
    // Has to precede the queueing below, so that the checks on answers and messages concern this
    // type alone.
    prompter_.Clear();
    for (const auto& [name, content] : c.files) {
      // Binary mode keeps the line ends exactly as the case gives them. The temporary stream
      // closes at the end of the statement, so the file is complete before the update reads it.
      std::ofstream((folder_ / "ASCII") + "/" + name, std::ios::binary) << content;
    }
    if (!c.files.empty()) {
      prompter_.QueueOpenFiles({(folder_ / "ASCII") + "/" + c.files.front().first});
    } else if (std::string(type) == "second profile marker positions") {
      prompter_.QueueOpenFiles({second});
    } else if (std::string(type) == "tabella") {
      // Registered before the click, because a modal dialog holds up the code after it until it is
      // closed.
      platform::testsupport::HandleNextModalDialog([](QWidget* table) { table->close(); });
    } else {
      // The remaining types work on the line itself and ask for a confirmation, which is answered
      // with yes.
      prompter_.QueueYesNo(true);
    }
    for (const std::string& text : c.typed) prompter_.QueueText(text);
    // Sets the parameters 5, 1 and 2, which the circle case uses as radius 5 around (1, 2): its
    // top is at y 2 + 5 = 7.
    RunType(form, type);
    // Fails when a type did not ask a question that was queued for it.
    EXPECT_TRUE(prompter_.AllAnswersUsed());
    for (const std::string& message : prompter_.MessageTexts()) {
      // Messages are allowed as long as none contains the lower-case word "error".
      EXPECT_EQ(message.find("error"), std::string::npos) << message;
    }
    const HeaderList after = Headers();
    // Stops here on a wrong count, because the case checks index up to the fourth trace without
    // testing the size.
    ASSERT_EQ(after.size(), 4U);
    c.expect(before, after);
    // The view shows the trace of the spin edit from the rewritten file ("tabella" shows nothing
    // anew).
    if (std::string(type) != "tabella") {
      // The tolerance grows with the value, since the edit holds rounded text: about 0.005 at a
      // northing of 5262000, but 2e-9 at 1.
      EXPECT_NEAR(form.RecXEdit->text().toDouble(), after[0].RecX, 1e-9 * (1 + std::fabs(after[0].RecX)));
    }
  }
}

}  // namespace
}  // namespace io
