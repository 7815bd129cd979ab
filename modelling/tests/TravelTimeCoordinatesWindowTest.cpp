// The travel-time window's coordinate boxes driven offscreen: the x-z topography with its
// errors and Undo, the projection on x with its DST file, and the 2D line from a 3D pick file.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modelling/tests/TravelTimeWindowFixture.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

// Tests queue the answers to dialogs in prompter_, operate window_ as a user would, and then read
// the outcome from the messages, the files under folder_ and the shared TravelTimeData. An answer
// has to be queued before the click that needs it, because the dialog is asked for while the click
// is still being handled.
class TravelTimeCoordinatesWindowTest : public testsupport::TravelTimeWindowTest {
 protected:
  // Binary mode keeps the line ends exactly as given. The stream is a temporary, so the file is
  // closed before its path is returned.
  std::string WriteAscii(const std::string& name, const std::string& text) {
    const std::string path = folder_ / ("ASCII/" + name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  // The checks name the menu item that is missing or disabled, so a failure is not mistaken for an
  // error in the edit it starts.
  QAction* Item(const char* name) {
    QAction* item = window_.findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(item, nullptr) << name;
    EXPECT_TRUE(item != nullptr && item->isEnabled()) << name;
    return item;
  }

  // The entry whose receiver lay at `x` (the set is re-sorted by the redraws).
  const Entry* EntryAtReceiver(double x, double tolerance = 1e-3) const {
    // The first entry within the tolerance wins; tests that look for exact positions pass a
    // smaller one than the default millimetre.
    for (const Entry& e : TravelTimeData.TravelTimes().LineGraphValues) {
      if (std::abs(e.ReceiverX - x) <= tolerance) return &e;
    }
    // A found entry is a pointer into the live set, so it is looked up again after each edit or
    // Undo rather than kept.
    return nullptr;
  }

  // Pictures are written only if SV_SHOT_FOLDER is set; without it the call does nothing and no
  // test result depends on it.
  void SaveShot(const char* name) {
    if (const char* shots = std::getenv("SV_SHOT_FOLDER")) {
      window_.grab().save(QString::fromLocal8Bit(shots) + "/" + QString::fromLatin1(name));
    }
  }

  // The display size is set before the check, so the fit is measured for the smallest screen and
  // not for the machine running the test.
  void ExpectFits() {
    shell::Display.DisplayWidth = platform::testsupport::SmallestScreenWidth;
    shell::Display.DisplayHeight = platform::testsupport::SmallestScreenHeight;
    platform::testsupport::ExpectFitsWithWholeCaptions(window_);
  }
};

TEST_F(TravelTimeCoordinatesWindowTest, TopographyTurnsSurfaceDistancesIntoXAndElevationAndUndoRestores) {
  Open();
  Load({WriteShot("SHOT1", 0)});
  ASSERT_EQ(Count(), 10);
  Item("applytopography1")->trigger();
  ASSERT_TRUE(window_.ApplyXZTopographyGroupBox->isVisibleTo(&window_));
  EXPECT_TRUE(window_.applytopography1->isChecked());
  // The reference level matters only when altitudes are converted, so its edit stays disabled
  // until that box is clicked.
  EXPECT_FALSE(window_.ApplyXZ_Reflevel_Edit->isEnabled());
  window_.ApplyXZ_ConvertAltitudesToDepths->click();
  EXPECT_TRUE(window_.ApplyXZ_Reflevel_Edit->isEnabled());
  EXPECT_TRUE(window_.ApplyXZ_Reflevel_label->isEnabled());
  window_.ApplyXZ_Reflevel_Edit->setText(QStringLiteral("100"));
  ExpectFits();
  SaveShot("traveltime-topography.png");
  // Taken after the box has been filled in, so that a later difference comes from the edit itself.
  const QImage before = Picture();
  // Altitudes 100 at 0 and 90 at 10 m: depths 0 and 10.
  prompter_.QueueOpenFiles({WriteAscii("topo.xz", "0 100\n10 90\n")});
  window_.ApplyXZ_Start->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(prompter_.FileDialogs().back().title, "apply ASCII x-z topography on actual traveltime data");
  EXPECT_FALSE(window_.ApplyXZTopographyGroupBox->isVisibleTo(&window_));
  EXPECT_FALSE(window_.applytopography1->isChecked());
  // The receiver at surface distance 100 uses up the slope's length, the root of 200 or 14.142,
  // over the first 10 m of x. The other 85.858 m run level, which gives x 95.858 at depth 10.
  const Entry* last = EntryAtReceiver(10 + 100 - std::sqrt(200.0));
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(last->ReceiverZ, 10, 1e-9);
  // The first receiver, at distance 10, is still on the 45 degree slope: x is 10 divided by the
  // root of 2, about 7.071.
  ASSERT_NE(EntryAtReceiver(10 / std::sqrt(2.0)), nullptr);
  EXPECT_NE(Picture(), before) << "the picture is redrawn with the new distances";

  window_.Undo1Click();
  ASSERT_NE(EntryAtReceiver(100), nullptr);
  EXPECT_EQ(EntryAtReceiver(100)->ReceiverZ, 0);
}

TEST_F(TravelTimeCoordinatesWindowTest, TopographyErrorsChangeNothing) {
  Open();
  window_.applytopography1Click();
  // No file is queued for this refusal or the next; both are expected before a topography is
  // needed.
  window_.ApplyXZ_Start->click();
  EXPECT_EQ(prompter_.LastMessageText(), "no traveltimes loaded");

  std::vector<Entry> offLine = {testsupport::ShotPick(0, 10, 5), testsupport::ShotPick(0, 20, 10)};
  // The first receiver keeps y 0, so a single receiver with another y is enough to refuse the
  // whole set.
  offLine[1].ReceiverY = 5;
  Load({WritePickFile("OFFLINE", offLine)});
  window_.applytopography1Click();
  window_.ApplyXZ_Start->click();
  EXPECT_EQ(prompter_.LastMessageText(), "all traveltimes must be strictly orientated in x-direction");

  Load({WriteShot("SHOT1", 0)});
  const std::string missing = folder_ / "ASCII/missing.xz";
  struct Case {
    std::string file, message;
  };
  for (const Case& c : {Case{WriteAscii("nozero.xz", "5 1\n10 2\n"), "xz topography must have a value at x=0"},
                        Case{missing, "error during opening ascii-file " + missing}}) {
    window_.applytopography1Click();
    prompter_.QueueOpenFiles({c.file});
    window_.ApplyXZ_Start->click();
    EXPECT_EQ(prompter_.LastMessageText(), c.message);
    // The tight tolerance shows that the receivers at 10 to 100 m were not moved at all, not even
    // by rounding.
    for (int r = 10; r <= 100; r += 10) EXPECT_NE(EntryAtReceiver(r, 1e-12), nullptr) << c.file << " " << r;
  }
  // Both queued files were really asked for, so neither message was left over from an earlier
  // step.
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

TEST_F(TravelTimeCoordinatesWindowTest, ProjectionWritesTheDstFileOfTheOldCoordinates) {
  Open();
  std::vector<Entry> line;
  for (int r = 0; r <= 2; ++r) {
    // The source is at (-3, -4) and the receivers at (0, 0), (3, 4) and (6, 8), so everything lies
    // on one slanting line in steps of 5 m.
    Entry e = testsupport::ShotPick(-3, 3.0 * r, 1 + r);
    e.SourceY = -4;
    e.ReceiverY = 4.0 * r;
    line.push_back(e);
  }
  Load({WritePickFile("DIAG", line)});
  Item("projectonx1")->trigger();
  ASSERT_TRUE(window_.ProjectOnXGroupBox->isVisibleTo(&window_));
  EXPECT_EQ(window_.ProjectOnXCreateDSTFileName->text(), QStringLiteral("DIAG"));
  ExpectFits();
  SaveShot("traveltime-projection.png");

  window_.ProjectOnXStartDistanceEdit->setText(QStringLiteral("ten"));
  window_.projectonx_start->click();
  EXPECT_EQ(prompter_.LastMessageText(), "'ten' is not a valid floating point value");
  EXPECT_TRUE(window_.ProjectOnXGroupBox->isVisibleTo(&window_)) << "nothing ran";
  // The receiver at x 6 still has its old coordinate; a projection would have replaced it by a
  // distance along the line.
  ASSERT_NE(EntryAtReceiver(6), nullptr);

  window_.ProjectOnXStartDistanceEdit->setText(QStringLiteral("10"));
  window_.ProjectOnXCreateDSTFile->setChecked(true);
  window_.ProjectOnXOriginal->Button(1)->click();  // origin min. x-coord.
  window_.projectonx_start->click();
  EXPECT_FALSE(window_.ProjectOnXGroupBox->isVisibleTo(&window_));
  // From the receiver with the smallest x the distances are 0, 5 and 10, each raised by the start
  // distance of 10. The source lies 5 m on the other side of that origin, hence 10 - 5 = 5.
  for (const double x : {10.0, 15.0, 20.0}) {
    const Entry* e = EntryAtReceiver(x, 1e-9);
    ASSERT_NE(e, nullptr) << x;
    EXPECT_EQ(e->ReceiverY, 0);
    EXPECT_NEAR(e->SourceX, 5, 1e-9);
  }
  std::ifstream in(folder_ / "ASCII/DIAG.DST", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> lines;
  for (std::string l; std::getline(text, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 3U) << text.str();
  const int places = shell::GlobalSettings.PickPlaces;
  // Six characters of number, seven columns of the set width, and the carriage return, which stays
  // because the file is read in binary and getline removes only the line feed.
  EXPECT_EQ(lines[2].size(), 6U + 7U * static_cast<std::size_t>(places) + 1U) << lines[2];
  EXPECT_EQ(lines[2].substr(0, 6), "     3");

  window_.Undo1Click();
  EXPECT_NE(EntryAtReceiver(6, 1e-9), nullptr);
}

TEST_F(TravelTimeCoordinatesWindowTest, ExtractsAndSavesTheLineOf3DPicks) {
  Open();
  Item("extractfrom3Ddata1")->trigger();
  ASSERT_TRUE(window_.ExtractFrom3DDataBox->isVisibleTo(&window_));
  const std::string missing = folder_ / "ASCII/none.3d";
  prompter_.QueueOpenFiles({missing});
  window_.ExtractFrom3DDataLoad->click();
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening 3D-pick file " + missing);

  // Line at y 10: two sources 5 m and 3 m below it, one on it; one receiver off the line.
  prompter_.QueueOpenFiles({WriteAscii("picks.3d",
                                       "1.23456789012345 1 0 5 0 20 10 0\n"
                                       "2 1 0 7 0 30 10 0\n"
                                       "3 2 0 10 0 40 10 0\n"
                                       "4 2 0 7 0 50 11 0\n")});
  window_.ExtractFrom3DDataLoad->click();
  const QTableWidget& grid = *window_.StringGrid1;
  ASSERT_EQ(grid.rowCount(), 8);
  EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("time"));
  EXPECT_EQ(grid.item(0, 7)->text(), QStringLiteral("rec.-z"));
  // The grid shows twelve significant digits of the time, fewer than the file gives.
  EXPECT_EQ(grid.item(1, 0)->text(), QStringLiteral("1.23456789012"));
  EXPECT_EQ(grid.item(3, 1)->text(), QStringLiteral("2"));
  // Row 0 holds the headings and rows 1 to 4 the four picks, so the fifth row has no item yet.
  EXPECT_EQ(grid.item(5, 0), nullptr);
  ExpectFits();
  SaveShot("traveltime-extract3d.png");

  window_.ExtractFrom3DDataLatPos->setText(QStringLiteral("10"));
  window_.ExtractFrom3DDataLatDev->setText(QStringLiteral("-5"));
  window_.ExtractFrom3DDataFileName->setText(QStringLiteral("LINE10"));
  window_.ExtractFrom3DDataGenerate->click();
  // Deviation -5 takes the sources at y 5 and 7. The one exactly on the line is left out, and so
  // is the fourth pick, because its receiver is at y 11.
  ASSERT_EQ(Count(), 2);
  EXPECT_NE(EntryAtReceiver(20), nullptr);
  EXPECT_NE(EntryAtReceiver(30), nullptr);
  EXPECT_EQ(window_.FileNameEdit->text(), QStringLiteral("LINE10"));
  EXPECT_TRUE(std::filesystem::exists(folder_ / "LINEDATA/LINE10.PCK"));

  window_.ExtractFrom3DDataLatPos->setText(QStringLiteral("99"));
  window_.ExtractFrom3DDataGenerate->click();
  EXPECT_EQ(prompter_.LastMessageText(), "no traveltimes found for this line");
  // A search without a result leaves an empty set behind, not the former line; Undo is what brings
  // the two picks back.
  EXPECT_EQ(Count(), 0);
  window_.Undo1Click();
  EXPECT_EQ(Count(), 2);
  window_.ExtractFrom3DDataClose->click();
  EXPECT_FALSE(window_.ExtractFrom3DDataBox->isVisibleTo(&window_));
}

}  // namespace
}  // namespace modelling
