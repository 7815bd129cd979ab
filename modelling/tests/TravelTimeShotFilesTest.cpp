// The single-shot pick files: names made from prefix and shot position or after the shot's data
// file, the groups of one source, zero times left out, the window's command after the program's
// question, the search for a shot's data file and the double click that shows its record.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <filesystem>
#include <string>
#include <vector>

#include "modelling/TravelTimeShotFiles.h"
#include "modelling/tests/TravelTimeWindowFixture.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "shell/testing/SyntheticProfile.h"
#include "signal/ProcessingState.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

// Writes pick files and synthetic shot records into the test's project folder and checks how the
// two are matched. WriteShotRecord makes a data file with its header, FindShotDataFile looks it up
// by a pick's source and receiver, and ReadShotFile loads a written pick file back to count its
// entries. The same search names files after the shot's data and finds the record that a double
// click shows. Program globals such as the file header, the dialog hooks and the active picks are
// shared between tests, so tests that set a hook clear it at the end.
class TravelTimeShotFilesTest : public testsupport::TravelTimeWindowTest {
 protected:
  // A data file of the shot at (shotX, shotY) with receivers at y 0 from xStart to xEnd, 10 m
  // apart; `path` is relative to the project.
  std::string WriteShotRecord(const std::string& path, double shotX, double shotY, double xStart, double xEnd) {
    std::filesystem::create_directories(std::filesystem::path(folder_ / path).parent_path());
    // A full copy, because h below refers to the global itself. It is put back after writing, so
    // the record's shot position does not remain in the header the program works with.
    const shell::FileHeaderGlobals shown = shell::FileHeader;
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.ShotPosition = static_cast<float>(shotX);
    h.ShotOffset = static_cast<float>(shotY);
    h.YStart = 0;
    shell::testprofile::ProfileShape shape;
    // Both ends carry a receiver, hence the + 1: from 0 to 40 m there are 40 / 10 + 1 = 5 traces.
    shape.traces = static_cast<int32_t>((xEnd - xStart) / 10) + 1;
    shape.samples = 16;
    shape.traceIncrement = 10;
    shape.profileStart = xStart;
    EXPECT_TRUE(shell::testprofile::WriteSyntheticProfile(folder_ / path, shape,
                                                          [](int32_t, shell::TTraceRecord&, shell::SampleArray&) {}));
    shell::FileHeader = shown;
    return folder_ / path;
  }
  // The mask given here has no effect on raw data, whose header mask stays *.par; it matters for
  // the processed folder.
  ShotDataFolder RawData() const { return ShotDataFolderFor(folder_.Path(), true, "*.??t"); }

  // The entries of LINEDATA/<name>.PCK.
  std::vector<Entry> ReadShotFile(const std::string& name) {
    picks::TotalLineGraphRecord set;
    int32_t count = 0;
    bool failed = false;
    std::string fileName = folder_ / ("LINEDATA/" + name + ".PCK");
    picks::LoadPickFile(count, set, failed, fileName);
    EXPECT_FALSE(failed) << name;
    // The count tells how many entries are valid, so the vector is cut to it; a negative count is
    // taken as 0.
    set.LineGraphValues.resize(static_cast<std::size_t>(std::max(count, 0)));
    return set.LineGraphValues;
  }
};

TEST(ShotFileNameTest, PrefixAndFourDigitsOfTheScaledPosition) {
  struct Case {
    std::string prefix;
    double position;
    float scaling;
    std::string name;
  };
  // The prefix is cut to four characters and the position times scaling is rounded and padded:
  // 12.5 * 10 gives 0125 and 7.6 gives 0008. Of a longer number the first four digits remain, so
  // 123456 gives 1234 and different far positions can share a name.
  for (const Case& c : {Case{"LINE", 12.5, 10, "LINE0125"}, Case{"PROFILE", 3, 1, "PROF0003"},
                        Case{"AB", 123456, 1, "AB1234"}, Case{"", 7.6, 1, "0008"}}) {
    EXPECT_EQ(AutomaticShotFileName(c.prefix, c.position, c.scaling), c.name);
  }
}

TEST_F(TravelTimeShotFilesTest, OneFilePerSourceWithZeroTimesLeftOutAndTakenNamesNumbered) {
  // Shot at x 10, then two shots at x 20 with different y: the last two share their name.
  std::vector<Entry> entries = {testsupport::ShotPick(10, 10, 0), testsupport::ShotPick(10, 20, 5),
                                testsupport::ShotPick(20, 10, 5), testsupport::ShotPick(20, 30, 5)};
  // The same x but y 4 makes this another source, although the name is built from x alone; the
  // second LINE0020 therefore gets _2.
  entries.push_back(testsupport::ShotPick(20, 30, 6));
  entries.back().SourceY = 4;
  picks::TotalLineGraphRecord set;
  set.LineGraphValues = entries;
  ShotFileRequest request;
  request.Prefix = "LINE";
  const ShotFilesWritten written = WriteSingleShotPickFiles(set, 5, request);
  EXPECT_EQ(written.Names, (std::vector<std::string>{"LINE0010", "LINE0020", "LINE0020_2"}));
  EXPECT_EQ(written.Renamed, (std::vector<std::string>{"LINE0020_2"}));
  ASSERT_EQ(ReadShotFile("LINE0010").size(), 1U) << "the zero time at the shot is left out";
  EXPECT_EQ(ReadShotFile("LINE0020").size(), 2U);
  EXPECT_EQ(ReadShotFile("LINE0020_2").size(), 1U);

  // The second run writes to the same names again. Numbering looks only at names taken within one
  // run, so LINE0010 is overwritten, now with its zero time.
  request.IgnoreZero = false;
  WriteSingleShotPickFiles(set, 5, request);
  EXPECT_EQ(ReadShotFile("LINE0010").size(), 2U);
}

TEST_F(TravelTimeShotFilesTest, TheWindowAsksAndWritesTheFilesUnderItsPrefix) {
  Open();
  Load({WriteShot("PROFILE", 0), WriteShot("SHOT2", 50)});
  window_.FileNameEdit->setText(QStringLiteral("PROFILE"));
  SingleShotFilesQuestion asked;
  // The question is copied before it is answered, so asked keeps the defaults the window offered.
  TravelTimeDialogs.AskSingleShotPickFiles = [&](QWidget*, SingleShotFilesQuestion& question) {
    asked = question;
    question.Scaling = "10";
    return true;
  };
  QAction* item = window_.findChild<QAction*>(QStringLiteral("generatesingleshottraveltimes1"));
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_EQ(asked.Scaling, "1");
  EXPECT_TRUE(asked.IgnoreZero);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(ReadShotFile("PROF0000").size(), 10U);
  // The shot at 50 m with the scaling 10 from the dialog gives 500, hence 0500.
  EXPECT_EQ(ReadShotFile("PROF0500").size(), 9U);

  TravelTimeDialogs.AskSingleShotPickFiles = [](QWidget*, SingleShotFilesQuestion& question) {
    question.Scaling = "x";
    return true;
  };
  // Removed first, so that the file's absence afterwards proves the refused scaling wrote nothing.
  std::filesystem::remove(folder_ / "LINEDATA/PROF0000.PCK");
  item->trigger();
  EXPECT_EQ(prompter_.LastMessageText(), "'x' is not a valid floating point value");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "LINEDATA/PROF0000.PCK"));
  // The hook is global and would otherwise answer the question in later tests too.
  TravelTimeDialogs.AskSingleShotPickFiles = nullptr;
}

TEST_F(TravelTimeShotFilesTest, TheSearchFindsTheFileOfTheShotAndTheReceiver) {
  const std::string first = WriteShotRecord("ROHDATA/A.DAT", 0, 0, 0, 40);
  const std::string second = WriteShotRecord("ROHDATA/B.DAT", 0, 0, 50, 90);
  const std::string other = WriteShotRecord("ROHDATA/C.DAT", 50, 0, 0, 90);
  const std::string processed = WriteShotRecord("PROCDATA/P.00T", 0, 0, 0, 40);
  // This header matches the same shot and receivers as A, so the search must also check that the
  // data file exists.
  std::filesystem::copy_file(folder_ / "ROHDATA/A.PAR", folder_ / "ROHDATA/LOST.PAR");  // no data file
  struct Case {
    double source, sourceY, receiver;
    std::string found;
  };
  // Source x, source y and the receiver range must all fit. Receiver 45 falls in the gap between
  // A, which ends at 40, and B, which starts at 50; the last two cases miss by source y and by
  // source x.
  for (const Case& c : {Case{0, 0, 30, first}, Case{0, 0, 60, second}, Case{50, 0, 60, other}, Case{0, 0, 45, ""},
                        Case{0, 5, 30, ""}, Case{20, 0, 30, ""}}) {
    picks::LineGraphValueRecord pick = testsupport::ShotPick(c.source, c.receiver, 10);
    pick.SourceY = c.sourceY;
    const ShotDataFile data = FindShotDataFile(RawData(), pick);
    EXPECT_EQ(data.DataFile, c.found) << c.source << " " << c.receiver;
  }
  // The start position comes from the file found, here B, and not from the first file of that
  // shot.
  EXPECT_EQ(FindShotDataFile(RawData(), testsupport::ShotPick(0, 60, 10)).XStart, 50);

  const ShotDataFolder procdata = ShotDataFolderFor(folder_.Path(), false, "*.??t");
  EXPECT_EQ(procdata.HeaderMask, "*.??R");
  EXPECT_EQ(procdata.DialogFilter, "procdata - filter |*.??t");
  EXPECT_EQ(RawData().HeaderMask, "*.par");
  EXPECT_EQ(RawData().DialogFilter, "rohdata(*.dat)|*.dat");
  // A.DAT covers the same shot and receiver, so this also shows that only the chosen folder is
  // searched.
  EXPECT_EQ(FindShotDataFile(procdata, testsupport::ShotPick(0, 30, 10)).DataFile, processed);
}

TEST_F(TravelTimeShotFilesTest, NamedAfterTheDataFilesAShotSplitsAtTheFileEnd) {
  WriteShotRecord("ROHDATA/LEFT.DAT", 0, 0, 0, 40);
  WriteShotRecord("ROHDATA/RIGHT.DAT", 0, 0, 50, 90);
  picks::TotalLineGraphRecord set;
  // One shot with ten receivers, recorded in two files: those up to 40 m belong to LEFT, those
  // from 50 m to RIGHT.
  for (int r = 0; r <= 90; r += 10) set.LineGraphValues.push_back(testsupport::ShotPick(0, r, r * 0.5));
  set.LineGraphValues.push_back(testsupport::ShotPick(70, 60, 5));  // a shot without a data file
  ShotFileRequest request;
  request.Prefix = "LINE";
  request.Naming = ShotFileNaming::FromOriginalData;
  request.DataFolder = RawData();
  const ShotFilesWritten written = WriteSingleShotPickFiles(set, 11, request);
  // The shot at 70 m falls back to prefix and position, and is listed as unmatched as well.
  EXPECT_EQ(written.Names, (std::vector<std::string>{"LEFT", "RIGHT", "LINE0070"}));
  EXPECT_EQ(written.Unmatched, (std::vector<std::string>{"LINE0070"}));
  EXPECT_EQ(ReadShotFile("LEFT").size(), 4U) << "10..40 m, the zero time at the shot left out";
  EXPECT_EQ(ReadShotFile("RIGHT").size(), 5U);
}

TEST_F(TravelTimeShotFilesTest, ADoubleClickShowsTheShotRecordWithItsPicks) {
  Open();
  Load({WriteShot("SHOT1", 0), WriteShot("SHOT2", 50)});
  const std::string record = WriteShotRecord("ROHDATA/S50.DAT", 50, 0, 10, 100);
  std::string caption;
  std::vector<double> shownSources;
  // Takes the place of the image window. The checks on the active picks sit inside the hook
  // because the shot's picks are there only while the section is being shown.
  processing::ImageWindowHandOver.ShowSection = [&](const std::string& shown, bool) {
    caption = shown;
    EXPECT_EQ(processing::ImageWindow.ImageWindowPlotCode, 2);
    for (const picks::LineGraphValueRecord& e : picks::PickSets.ActLineGraph.LineGraphValues) shownSources.push_back(e.SourceX);
    EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 10);
  };
  // A count other than the shot's 10, so that a missing restore would show up below.
  picks::PickSets.ActLineGraphPointCount = 3;  // the 2D window's picks being edited
  const TravelTimeWindowState& w = TravelTimeWindow;
  // A pick of the shot at 50 m: receiver 100 m, time 25 ms.
  const platform::Point pick = TravelTimePixel(testsupport::ShotPick(50, 100, 25), w, w.PlotMarginLeft, w.PlotMarginTop);
  // The double click carries no position of its own; it works on the one left by the mouse press
  // before it.
  window_.Image1MouseDown(pick.x, pick.y);
  window_.Image1MouseUp(pick.x, pick.y);
  window_.Image1DblClick();
  EXPECT_EQ(caption, "shot data");
  EXPECT_EQ(shell::FileHeader.DataFileNames[6], record);
  // All ten picks handed over belong to the shot at 50 m, none to the other loaded shot.
  EXPECT_EQ(shownSources, std::vector<double>(10, 50.0));
  EXPECT_EQ(picks::PickSets.ActLineGraphPointCount, 3) << "the 2D window's picks come back";

  // No data file of the shot at 0: the dialog in rohdata, cancelled, shows nothing.
  caption.clear();
  const platform::Point other = TravelTimePixel(testsupport::ShotPick(0, 100, 50), w, w.PlotMarginLeft, w.PlotMarginTop);
  window_.Image1MouseDown(other.x, other.y);
  // An empty list is the answer of a cancelled dialog.
  prompter_.QueueOpenFiles({});
  window_.Image1DblClick();
  EXPECT_TRUE(caption.empty());
  // The name of the record shown earlier is cleared, so a cancelled choice does not leave the old
  // file behind.
  EXPECT_TRUE(shell::FileHeader.DataFileNames[6].empty());
  // The hook holds references to caption and shownSources, which end with this test, so it must
  // not outlive them.
  processing::ImageWindowHandOver.ShowSection = nullptr;
}

}  // namespace
}  // namespace modelling
