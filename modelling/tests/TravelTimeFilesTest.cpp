// The travel-time window's file commands: units of several files reconciled, the ASCII
// formats, the distance-unit check, second travel times, reload of the last load, the ASCII
// export, files that cannot be read and the largest set.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>

#include <filesystem>

#include "modelling/TravelTimeFiles.h"
#include "modelling/tests/TravelTimeWindowFixture.h"
#include "platform/testing/ModalDialogDriver.h"
#include "shell/profile/ProfileState.h"

namespace modelling {
namespace {

using testsupport::ShotPick;
using testsupport::TravelTimeWindowTest;

// Both picks share the source; the receivers lie 10 and 20 further along and the second time is
// twice the first. OneShot(0, 4) therefore gives times 4 and 8, and a file written from it adds
// two to Count().
std::vector<picks::LineGraphValueRecord> OneShot(double sourceX, double time) {
  return {ShotPick(sourceX, sourceX + 10, time), ShotPick(sourceX, sourceX + 20, 2 * time)};
}

// Returns the first match in set order, which for a set from OneShot is the receiver 10 from the
// source. The comparison is exact, so pass source positions that are stored without rounding, such
// as 0 or 100. A result of -1 means that the shot is not in the set.
double TimeAtShot(double sourceX) {
  for (const auto& e : TravelTimeData.TravelTimes().LineGraphValues) {
    if (static_cast<double>(e.SourceX) == sourceX) return e.Time;
  }
  return -1;
}

TEST_F(TravelTimeWindowTest, MicrosecondFilesAmongMillisecondFilesAreConverted) {
  Open();
  // The escape \xB5 ends before the s because s is not a hexadecimal digit; a unit letter from a
  // to f there would become part of the escape.
  Load({WritePickFile("A", OneShot(0, 4), "ms"), WritePickFile("B", OneShot(100, 4000), "\xB5s"),
        WritePickFile("C", OneShot(200, 6), "ms")});
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(Count(), 6);
  // File A comes first and sets ms, so the 4000 of file B becomes 4000 / 1000 = 4.
  EXPECT_DOUBLE_EQ(TimeAtShot(100), 4.0);
  EXPECT_EQ(TravelTimeData.TravelTimes().LineGraphHeader.TimeDimension, "ms");
  EXPECT_EQ(shell::FileHeader.TimeDimension, "ms");
  EXPECT_TRUE(window_.FileNameEdit->text().isEmpty()) << "several files give no name";
}

TEST_F(TravelTimeWindowTest, OtherUnitsAreWarnedAboutAndKept) {
  Open();
  Load({WritePickFile("A", OneShot(0, 4), "ms"), WritePickFile("N", OneShot(100, 4000), "ns")});
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"time or distance-dimension are different - please check"});
  // A time in ns is not scaled to the ms of the first file: 4000 stays 4000.
  EXPECT_DOUBLE_EQ(TimeAtShot(100), 4000.0);
  EXPECT_EQ(window_.FileNameEdit->text(), "") ;

  // A distance unit other than metre or foot.
  prompter_.Clear();
  Load({WritePickFile("CM", OneShot(0, 4), "ms", "CM")});
  EXPECT_EQ(prompter_.LastMessageText(), "distance-dimension must be meter or foot - please check");
  EXPECT_EQ(window_.FileNameEdit->text(), "CM");
}

TEST_F(TravelTimeWindowTest, TwoAsciiColumnsAreLoadedWithoutUnitCheck) {
  Open();
  const std::string file = folder_.Write("ASCII/line.txt", "10 5\n20 7\n30 9\n");
  Load({file}, 2);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(shell::FileHeader.TimeDimension, "ms");
  EXPECT_EQ(shell::FileHeader.DistanceDimension, "METER");
  ASSERT_FALSE(prompter_.FileDialogs().empty());
  EXPECT_EQ(prompter_.FileDialogs().back().filterIndex, 1) << "the first dialog shows pick files";
  // The next dialog starts in the ASCII folder with the filter chosen last.
  prompter_.QueueOpenFiles({});
  // An empty list of files stands for a cancelled dialog. The dialog is still recorded, so its
  // filter and folder can be read afterwards.
  window_.loadtraveltimes1Click();
  EXPECT_EQ(prompter_.FileDialogs().back().filterIndex, 2);
  EXPECT_EQ(prompter_.FileDialogs().back().folder, folder_ / "ASCII");
}

TEST_F(TravelTimeWindowTest, AddingToAnEmptyWindowTakesTheUnitsOfTheFirstFile) {
  Open();
  prompter_.QueueOpenFiles({WritePickFile("US", OneShot(0, 4000), "\xB5s"), WritePickFile("MS", OneShot(100, 4), "ms")}, 1);
  window_.addtraveltimes1->trigger();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(shell::FileHeader.TimeDimension, "\xB5s");
  // Here the microseconds lead, so the conversion runs the other way: 4 ms become 4 * 1000 = 4000.
  EXPECT_DOUBLE_EQ(TimeAtShot(100), 4000.0) << "the later file follows the first one's unit";
}

TEST_F(TravelTimeWindowTest, ACancelledLoadOfSecondTravelTimesDropsThemWithoutARedraw) {
  Open();
  Load({WritePickFile("A", OneShot(0, 4))});
  prompter_.QueueOpenFiles({WritePickFile("B", OneShot(0, 5))}, 1);
  window_.loadsecondtraveltimes1->trigger();
  EXPECT_EQ(TravelTimeData.SecondTravelTimeCount(), 2);
  EXPECT_TRUE(window_.secondtraveltimes1->isChecked());
  const QImage withSecond = Picture();
  prompter_.QueueOpenFiles({});
  window_.loadsecondtraveltimes1->trigger();
  EXPECT_EQ(TravelTimeData.SecondTravelTimeCount(), 0);
  EXPECT_FALSE(window_.secondtraveltimes1->isChecked());
  EXPECT_EQ(Picture(), withSecond) << "the picture stays until the next redraw";
}

TEST_F(TravelTimeWindowTest, ReloadReadsTheFilesOfTheLastLoadAndRepeatsTheZeroTimes) {
  Open();
  Load({WritePickFile("A", OneShot(0, 4))});
  // Adds a pick with time 0 for the shot, so the count goes from 2 to 3.
  window_.InsertZero1->trigger();
  EXPECT_EQ(Count(), 3);
  // Another dialog of the window chooses a different file; reload keeps to the last load.
  prompter_.QueueOpenFiles({WritePickFile("B", OneShot(50, 5))}, 1);
  window_.loadsecondtraveltimes1->trigger();
  // Same file name with doubled times. The last time is then 2 * 8 = 16; times kept from the first
  // load would give 8.
  WritePickFile("A", OneShot(0, 8));
  window_.reloadtraveltimes1->trigger();
  EXPECT_EQ(Count(), 3) << "the file read again, with its zero time";
  // TimeAtShot returns the first match, so this also shows that the zero-time pick stands before
  // the picks read from the file.
  EXPECT_DOUBLE_EQ(TimeAtShot(0), 0.0);
  EXPECT_EQ(prompter_.FileDialogs().size(), 2u) << "reload shows no dialog";
  const auto& entries = TravelTimeData.TravelTimes().LineGraphValues;
  EXPECT_DOUBLE_EQ(static_cast<double>(entries.back().Time), 16.0);
}

TEST_F(TravelTimeWindowTest, AnUnreadableFileIsReportedAndTheNextOneRead) {
  Open();
  const std::string missing = folder_ / "LINEDATA/MISSING.PCK";
  Load({missing, WritePickFile("A", OneShot(0, 4))});
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"error during opening pick file " + missing});
  EXPECT_EQ(Count(), 2);
}

TEST_F(TravelTimeWindowTest, SavesAndExportsTheTravelTimes) {
  Open();
  Load({WritePickFile("LINE7", OneShot(0, 4))});
  EXPECT_EQ(window_.FileNameEdit->text(), "LINE7");
  window_.FileNameEdit->setText("SAVED");
  window_.savetraveltimes1->trigger();
  EXPECT_TRUE(std::filesystem::exists(folder_ / "LINEDATA/SAVED.PCK"));

  platform::testsupport::TextQuestion shown;
  // Must come before the trigger: the question is modal, and the trigger does not return until it
  // is answered. What the dialog showed is kept in shown and checked afterwards.
  platform::testsupport::AnswerNextTextQuestion(QStringLiteral("TOMO"), shown);
  window_.exporttoASCII1->trigger();
  EXPECT_EQ(shown.caption, "ASCII filename");
  EXPECT_EQ(shown.prompt, "enter ASCII-filename");
  // The name in the edit is proposed, but the answer TOMO names the file.
  EXPECT_EQ(shown.value, "SAVED");
  const std::string written = folder_ / "ASCII/TOMO.TOM";
  EXPECT_TRUE(std::filesystem::exists(written));
  ASSERT_FALSE(window_.ListBox1->isHidden());
  EXPECT_EQ(window_.ListBox1->item(0)->text().toStdString(), "output on file " + written);
  EXPECT_EQ(window_.ListBox1->count(), 3) << "the title line and one line a pick";
  window_.ExitListBox1Click();
  EXPECT_TRUE(window_.ListBox1->isHidden());
}

TEST_F(TravelTimeWindowTest, ASetStopsAtTheLargestNumberOfPicks) {
  picks::TotalLineGraphRecord set;
  // One place is left, so one of the two picks in the file fits and the other is dropped. count
  // goes in as the number of picks held and comes back as the new one; it must agree with the size
  // of the vector.
  set.LineGraphValues.assign(static_cast<std::size_t>(picks::MaxPicksPerSet - 1), ShotPick(0, 10, 1));
  int32_t count = picks::MaxPicksPerSet - 1;
  ReadTravelTimeFiles({WritePickFile("A", OneShot(0, 4))}, 1, TravelTimeReading::Add, set, count);
  EXPECT_EQ(count, picks::MaxPicksPerSet);
  EXPECT_EQ(static_cast<int32_t>(set.LineGraphValues.size()), picks::MaxPicksPerSet);
}

}  // namespace
}  // namespace modelling
