// The trace-header updates of the project file-header table's save run: which routine each
// choice calls on a profile with which companion file, kind and values, and what follows it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/headertables/ProjectHeaderSave.h"
#include "io/headertables/ProjectTraceHeaderUpdates.h"
#include "io/headertables/tests/ProjectTableFixture.h"
#include "platform/FileSystem.h"
#include "shell/text/NumberFormat.h"

namespace headers {
namespace {

using testsupport::ProjectTableTest;

// Recorded calls keep the bare file name, so the expected texts do not depend on the folder the
// test runs in.
std::string Name(const std::string& path) { return platform::FileNameOfPath(path); }
std::string Number(float value) { return shell::FormatGeneral(value, 7); }

// Fixture that swaps the update routines for recorders. A recorder appends one text to calls_ with
// the arguments worth checking, so a test can compare the whole sequence of calls, their order
// included. The recorders do not open the companion file they are given; its presence and name are
// what matter.
class ProjectTraceHeaderUpdatesTest : public ProjectTableTest {
 protected:
  void SetUp() override {
    ProjectTableTest::SetUp();
    // Channel 12 shows up again in two places: the trace times call is expected to pass it on, and
    // the line "12 3 -2" of CorrectOffset.txt is the one picked for this profile.
    data_ = WriteLine("LIN_0001_.DAT", 11, 0.5F, 0, 0, [] { shell::FileHeader.ChannelNumber = 12; });
    TraceHeaderUpdateRoutines& b = routines_.Base;
    // Parameters left unnamed are the ones these tests do not compare. The failure flag is unnamed
    // too where no test lets that routine fail.
    b.GeometryFile = [this](bool&, const std::string&, const std::string& file, bool, bool interpolate) {
      calls_.push_back("geometry " + Name(file) + (interpolate ? " interpolated" : ""));
    };
    b.GeometryFileInterpolated = [this](bool&, const std::string&, const std::string& file) {
      calls_.push_back("geometry by distance " + Name(file));
    };
    // The latitude choice is part of the recorded text because it reaches the routine for some
    // choices and is held at 0 for others.
    b.GpsCoordinateFile = [this](bool& failed, const std::string&, const std::string& file, bool, bool, bool noDegree,
                                 headerimport::GpsColumnKind kind, int32_t latitude, int32_t) {
      calls_.push_back("coordinates " + Name(file) + " kind " + std::to_string(static_cast<int>(kind)) +
                       (noDegree ? " no degree" : "") + " latitude " + std::to_string(latitude));
      // Reports the outcome through the reference, so a test can make this reader fail by setting
      // failReaders_ before the run.
      failed = failReaders_;
    };
    b.GpsFile = [this](bool& failed, const std::string&, const std::string& file, bool, bool, bool, bool blank,
                       headerimport::GpsLogKind kind, int32_t, int32_t) {
      calls_.push_back("log " + Name(file) + " kind " + std::to_string(static_cast<int>(kind)) +
                       (blank ? " blank lines" : ""));
      failed = failReaders_;
    };
    b.TraceTimesFile = [this](bool&, const std::string&, const std::string& file, int32_t, int32_t, int32_t, int32_t,
                              int32_t channel, int32_t, bool) {
      calls_.push_back("times " + Name(file) + " channel " + std::to_string(channel));
    };
    b.GpsTimes = [this](bool&, const std::string&, const std::string& file, bool,
                        const headerimport::GpsTimesSettings& s) {
      calls_.push_back("gps times " + Name(file) + " format " + std::to_string(static_cast<int>(s.TimesFormat)) +
                       (s.ShowMessages ? " messages" : ""));
    };
    b.Topography = [this](bool&, const std::string&, const std::string& file, bool, bool, bool, bool, bool) {
      calls_.push_back("topography " + Name(file));
    };
    // IgnoreTimeCollect is not an argument; it is read from the shared dialog state at the moment
    // of the call. None of the expected texts contains "ignoring times", so the flag has to be off
    // whenever an interpolation starts.
    b.Interpolate = [this](const std::string&, bool, bool gaps, bool equal, bool&, int32_t mode) {
      calls_.push_back(std::string("interpolate") + (gaps ? " gaps" : "") + (equal ? " equal" : "") + " mode " +
                       std::to_string(mode) + (io::TraceHeaderDialog.IgnoreTimeCollect ? " ignoring times" : ""));
    };
    // Updates without a routine of their own arrive here under their type text. All four
    // parameters are written even when 0, the direction just when there is one: "fileheader 0 0 0
    // 0 along Y".
    routines_.Named = [this](const std::string&, const std::string& type, bool& failed,
                             const headerimport::HeaderUpdateParameters& p, const std::string& direction) {
      std::string call = type;
      for (float v : {p.P1, p.P2, p.P3, p.P4}) call += " " + Number(v);
      if (!direction.empty()) call += " along " + direction;
      calls_.push_back(call);
      // Written on each call, so every type other than "fileheader" reports success even while
      // failFileHeader_ is set.
      failed = type == "fileheader" && failFileHeader_;
    };
  }

  // Puts a companion file into the ASCII folder. Its content is a placeholder, since the recorders
  // do not read it.
  void Companion(const std::string& name) {
    platform::WriteFileAtomically(PathOf("ASCII/" + name), "x\r\n");
  }

  // Plays one save run for a single profile: the calls are cleared and the run state is prepared
  // anew each time. Tests about state that lasts over several profiles must therefore prepare one
  // run themselves and call RunProjectUpdates repeatedly.
  std::vector<std::string> Run(ProjectUpdateOptions options, bool allSingleShot = false) {
    calls_.clear();
    ProjectUpdateRun run = PrepareProjectUpdates(options, allSingleShot);
    RunProjectUpdates(data_, options, run, routines_);
    return calls_;
  }

  std::string data_;
  ProjectUpdateRoutines routines_;
  std::vector<std::string> calls_;
  // The two flags separate a failing file header update, which ends the save run, from a failing
  // reader, which does not.
  bool failFileHeader_ = false;
  bool failReaders_ = false;
};

// Options with nothing but the update entry set; the rest keep their defaults, and entry 0 makes
// no call of its own.
ProjectUpdateOptions Choice(int32_t entry) {
  ProjectUpdateOptions o;
  o.Update = entry;
  return o;
}

// With no companion present the routine still gets a name, and for most entries that is the
// profile's without its trailing '_': LIN_0001_.DAT gives LIN_0001.dst. A file that is present
// wins and is passed on as it is spelled on disk, as lin_0001_.dst shows. Entries 18 and 22 have
// tests of their own below.
TEST_F(ProjectTraceHeaderUpdatesTest, EveryChoiceCallsItsRoutineWithTheCompanionFileItFinds) {
  const struct {
    int32_t entry;
    std::vector<std::string> present;  // companion files in ASCII
    std::vector<std::string> calls;
  } cases[] = {
      {1, {}, {"fileheader 0 0 0 0"}},
      {2, {}, {"geometry LIN_0001.dst"}},
      {2, {"lin_0001_.dst"}, {"geometry lin_0001_.dst"}},
      {3, {}, {"geometry LIN_0001.dst interpolated"}},
      {4, {}, {"coordinates LIN_0001.cor kind 0 latitude 0"}},
      {5, {"LIN_0001_.utm"}, {"coordinates LIN_0001_.utm kind 1 latitude 0"}},
      {6, {}, {"coordinates LIN_0001.csv kind 2 latitude 0"}},
      // The IDS names: as it is, '1' fourth, then '0' third without the trailing '_'.
      {7, {}, {"log LI010001.gps kind 0"}},
      {7, {"LIN_0001_.gps", "LIN10001_.gps"}, {"log LIN_0001_.gps kind 0"}},
      {7, {"LIN10001_.gps", "LI010001.gps"}, {"log LIN10001_.gps kind 0"}},
      {8, {}, {"times INFO0001.txt channel 12"}},
      {9, {}, {"log LIN_0001.gp2 kind 10"}},
      {9, {"LIN_0001.gps", "LIN_0001.gp2"}, {"log LIN_0001.gps kind 1"}},
      {10, {}, {"log LIN_0001.gps kind 4"}},
      {11, {"LIN_0001_.gpx"}, {"interpolate gaps mode 2", "gps times LIN_0001_.gpx format 3 messages"}},
      {12, {}, {"gps times LIN_000GNSS.csv format 0 messages"}},
      {13, {}, {"coordinates LIN_0001.nwi kind 4 latitude 0"}},
      {14, {}, {"log LIN_0001.log kind 2"}},
      {15, {}, {"log LIN_0001.dzg kind 3"}},
      {16, {}, {"log LIN_0001.gps kind 5"}},
      {17, {}, {"coordinates LIN_0001.geox kind 6 latitude 0"}},
      {19, {}, {"subtract constant value 0 0 0 0"}},
      {20, {}, {"interpolate equal mode 0", "interpolate equal mode 1"}},
      {21, {}, {"exchange xy-coordinates 0 0 0 0"}},
  };
  for (const auto& c : cases) {
    // The folder is emptied before each case. Otherwise lin_0001_.dst from the second case of
    // entry 2 could be picked up by entry 3, which expects the name for an empty folder.
    for (const std::string& name : platform::FindEntries(PathOf("ASCII"), "*")) platform::DeleteFile(PathOf("ASCII/" + name));
    for (const std::string& name : c.present) Companion(name);
    EXPECT_EQ(Run(Choice(c.entry)), c.calls) << "entry " << c.entry;
  }
  // A companion file that is absent raises no message at this level; handling it is left to the
  // routine called.
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(ProjectTraceHeaderUpdatesTest, OptionsOfTheChoicesChangeTheirCalls) {
  ProjectUpdateOptions o = Choice(3);
  // The same entry now goes to the other geometry routine, not to the first one with a different
  // flag.
  o.AsciiInterpolUseDistancies = true;
  EXPECT_EQ(Run(o), std::vector<std::string>{"geometry by distance LIN_0001.dst"});
  o = Choice(4);
  // Considering blank lines changes the extension looked for from .cor to .corc, while the kind
  // stays 0.
  o.ConsiderBlankGPSLines = true;
  o.LatitudeChoice = 1;
  EXPECT_EQ(Run(o), std::vector<std::string>{"coordinates LIN_0001.corc kind 0 latitude 1"});
  o = Choice(13);
  // Entry 13 does not take the latitude choice: it is set to 1 here and still arrives as 0.
  o.LatitudeChoice = 1;
  EXPECT_EQ(Run(o), std::vector<std::string>{"coordinates LIN_0001.nwi kind 4 latitude 0"});
  o = Choice(1);
  o.OffsetOnXPostition = true;
  // The direction needs both conditions, the option and a project of single shots throughout; with
  // the second one false the direction stays empty.
  EXPECT_EQ(Run(o, true), std::vector<std::string>{"fileheader 0 0 0 0 along Y"});
  EXPECT_EQ(Run(o, false), std::vector<std::string>{"fileheader 0 0 0 0"});
  o = Choice(19);
  // The edits become the second and third parameter; the first and fourth stay 0.
  o.OffsetEdit = "2.5";
  o.LatOffsetEdit = "-1";
  EXPECT_EQ(Run(o), std::vector<std::string>{"subtract constant value 0 2.5 -1 0"});
  o.CorrectForOffset = true;  // the edits are offsets now: no subtraction, the correction instead
  // OffsetSmooth and OffsetSmoothDirection are left at their defaults here, which is where the 10
  // in front and the 1 at the end come from.
  EXPECT_EQ(Run(o), std::vector<std::string>{"correct for offset in profile direction 10 2.5 -1 1"});
}

// Lines of the offset file hold a channel and its two offsets. The profile has channel 12, which
// is outside 1 to 8, so entry 18 falls back to channel 1 and gets 0.5 and 0.25. CorrectForOffset
// accepts 12 and gets 3 and -2.
TEST_F(ProjectTraceHeaderUpdatesTest, OffsetsFromTheFileTakeChannels1To8ForTheChoiceAnd0To64WithCorrectForOffset) {
  platform::WriteFileAtomically(PathOf("ASCII/CorrectOffset.txt"), "1 0.5 0.25\r\n12 3 -2\r\n");
  ProjectUpdateOptions o = Choice(18);
  o.OffsetsFromFile = true;
  o.OffsetSmooth = 5;
  o.OffsetSmoothDirection = 2;
  EXPECT_EQ(Run(o), std::vector<std::string>{"correct for offset in profile direction 5 0.5 0.25 2"});
  o = Choice(0);
  o.CorrectForOffset = true;
  o.OffsetsFromFile = true;
  EXPECT_EQ(Run(o), std::vector<std::string>{"correct for offset in profile direction 10 3 -2 1"});

  // Without the file the correction is still called, with both offsets 0, and the user is told.
  platform::DeleteFile(PathOf("ASCII/CorrectOffset.txt"));
  EXPECT_EQ(Run(o), std::vector<std::string>{"correct for offset in profile direction 10 0 0 1"});
  // The message list covers the whole test, so a single entry also proves that the two earlier
  // reads raised none.
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during reading Correct offset file CorrectOffset.txt"});
}

TEST_F(ProjectTraceHeaderUpdatesTest, LatencyConversionSmoothingDistancesAndMarkersFollowInTheirOrder) {
  ProjectUpdateOptions o = Choice(0);
  o.CorrectLatencyCheck = true;
  o.CorrectLatency = "0";
  // A latency of 0 is passed on like any other value; the check box decides whether the call is
  // made, not the number.
  EXPECT_EQ(Run(o), std::vector<std::string>{"correct latency 0 0 0 0"});
  o.CorrectLatency = "0.5";
  o.UTMConversion = 5;
  o.SmoothXYCoordinates = o.SmoothZCoordinates = o.CalculateDistancies = o.InsertMarkers = true;
  o.SmoothCoordinates = 6;
  // The coordinate conversion runs ahead of the latency correction, and gaps are interpolated
  // before anything is smoothed. The one smoothing value 6 serves both the xy and the z call.
  EXPECT_EQ(Run(o), (std::vector<std::string>{"Swiss CH1903+_LV95 0 0 0 0", "correct latency 0.5 0 0 0",
                                              "interpolate gaps mode 0", "smooth xy-receiver coordinates 6 0 0 0",
                                              "smooth z-receiver coordinates 6 0 0 0", "calculate distancies 0 0 0 0",
                                              "insert markers 0 0 0 0"}));
  EXPECT_EQ(io::TraceHeaderDialog.UTMConversionZone, 5);
  // Six more calls followed the conversion, yet the dialog state still holds the conversion's
  // name.
  EXPECT_EQ(io::TraceHeaderDialog.UpdateType, "Swiss CH1903+_LV95");
  o = Choice(0);
  o.UTMConversion = 2;
  o.UtmZoneText = "utm32n";
  o.LatitudeChoice = 1;
  EXPECT_EQ(Run(o), std::vector<std::string>{"UTM-DEGREE-conversion 0 0 0 0"});
  // The stored zone is not simply the conversion's number: conversion 5 gave 5 above, while
  // conversion 2 gives 1.
  EXPECT_EQ(io::TraceHeaderDialog.UTMConversionZone, 1);
  EXPECT_EQ(io::TraceHeaderDialog.UTMComboBox, "utm32n");
  EXPECT_EQ(io::TraceHeaderDialog.UTMLatitudeCoordinate, 1);
  // Switching the conversion off wins over a conversion that is still selected, so nothing is
  // called at all.
  o.UTMConversionEnabled = false;
  EXPECT_TRUE(Run(o).empty());
}

TEST_F(ProjectTraceHeaderUpdatesTest, TheFilesChosenOnceServeTheWholeRunAndACancelledTopographyChangesNoFile) {
  // Both halves use one prepared run for two profiles, because the chosen file is remembered in
  // the run state. Preparing again between the profiles would forget it.
  ProjectUpdateOptions o = Choice(22);
  ProjectUpdateRun run = PrepareProjectUpdates(o, false);
  // An empty list plays the user closing the dialog. The cancellation has to be remembered as
  // well, or the second profile would ask again.
  prompter_.QueueOpenFiles({});  // cancelled
  RunProjectUpdates(data_, o, run, routines_);
  RunProjectUpdates(data_, o, run, routines_);
  EXPECT_TRUE(calls_.empty());
  // An assertion that ends the test, because the next line reads element 0.
  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs()[0].filter, "Topography-data(*.TOP)|*.TOP|all files|*.*");

  o = Choice(11);
  o.GPSReadFromoneSingleFile = true;
  run = PrepareProjectUpdates(o, false);
  prompter_.QueueOpenFiles({PathOf("ASCII/track_GNSS.csv")});
  RunProjectUpdates(data_, o, run, routines_);
  RunProjectUpdates(data_, o, run, routines_);
  // Both profiles get the one chosen file, but messages are shown for the first alone. The
  // interpolation ahead of the reading is repeated for each profile.
  EXPECT_EQ(calls_, (std::vector<std::string>{"interpolate gaps mode 2", "gps times track_GNSS.csv format 4 messages",
                                              "interpolate gaps mode 2", "gps times track_GNSS.csv format 4"}));
  // The prompter keeps its dialogs for the whole test: one from the topography part and one from
  // here.
  EXPECT_EQ(prompter_.FileDialogs().size(), 2U);
}

TEST_F(ProjectTraceHeaderUpdatesTest, AFailedFileHeaderUpdateStopsTheSaveRunAfterItsFileOthersDoNot) {
  WriteLine("LIN_0002_.DAT");
  Choose({"LIN_0001_.DAT", "LIN_0002_.DAT"});
  ProjectUpdateOptions o = Choice(1);
  failFileHeader_ = true;
  // SaveProjectHeaders prepares its run itself, so these calls bypass Run and the list must be
  // cleared by hand.
  calls_.clear();
  ProjectSaveResult result = SaveProjectHeaders(table_, {}, o, routines_);
  EXPECT_TRUE(result.Stopped);
  // The file whose update failed still counts as written; the stop takes effect before
  // LIN_0002_.DAT, hence one recorded call.
  EXPECT_EQ(result.Written, 1);
  EXPECT_EQ(calls_, std::vector<std::string>{"fileheader 0 0 0 0"});

  o = Choice(6);
  failReaders_ = true;
  calls_.clear();
  result = SaveProjectHeaders(table_, {}, o, routines_);
  EXPECT_FALSE(result.Stopped);
  EXPECT_EQ(result.Written, 2);
  // One reader call for each of the two files: the failure on the first did not keep the second
  // from being processed.
  EXPECT_EQ(calls_.size(), 2U);
}

}  // namespace
}  // namespace headers
