// The travel-time window's reciprocal-time check driven offscreen on two shots recorded at each
// other's source: the report file listed in the window, the labels in the picture, the bin
// question and the box's choices.
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "modelling/forms/TravelTimePlot.h"
#include "modelling/tests/TravelTimeWindowFixture.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

class TravelTimeReciprocalWindowTest : public testsupport::TravelTimeWindowTest {
 protected:
  // Shots at 0 and 100 m with receivers every 10 m; shot 2's time at 0 m is 0.25 ms later. A
  // third shot far off, recorded by the same receivers, has no partner.
  void OpenWithTwoShots() {
    Open();
    std::vector<Entry> first;
    std::vector<Entry> second;
    std::vector<Entry> third;
    for (int r = 0; r <= 100; r += 10) {
      first.push_back(testsupport::ShotPick(0, r, r * 0.5));
      second.push_back(testsupport::ShotPick(100, r, (100 - r) * 0.5 + (r == 0 ? 0.25 : 0)));
      third.push_back(testsupport::ShotPick(300, r, (300 - r) * 0.5));
    }
    Load({WritePickFile("SHOT1", first), WritePickFile("SHOT2", second), WritePickFile("SHOT3", third)});
    ASSERT_EQ(Count(), 33);
    QAction* item = window_.findChild<QAction*>(QStringLiteral("calculatereciprocaltimes1"));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    ASSERT_TRUE(window_.ShowReciprocalTimesBox->isVisibleTo(&window_));
  }

  std::string ReportFile() const { return folder_ / "reciprocal.times"; }
};

TEST_F(TravelTimeReciprocalWindowTest, FileOutputWritesTheReportAndListsItInTheWindow) {
  OpenWithTwoShots();
  prompter_.QueueText(std::nullopt);  // the bin question cancelled: the report keeps its title
  window_.StartReciprocalTimes->click();
  std::ifstream titleOnly(ReportFile(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(titleOnly), {}), "shot_x  shot_y  rec._x  rec._y  time\r\n");

  window_.calculatereciprocaltimes1Click();
  prompter_.QueueText("5");
  window_.StartReciprocalTimes->click();
  EXPECT_FALSE(window_.ShowReciprocalTimesBox->isVisibleTo(&window_));
  EXPECT_EQ(prompter_.TextPrompts().back(), "enter a bin value for the geophone coordinates");
  std::ifstream in(ReportFile(), std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("mean reciprocal time error:     0.2500"), std::string::npos) << text.str();
  EXPECT_TRUE(window_.ListBox1->isVisibleTo(&window_));
  ASSERT_GE(window_.ListBox1->count(), 5);
  EXPECT_EQ(window_.ListBox1->item(1)->text().toStdString(), "shot_x  shot_y  rec._x  rec._y  time");
}

TEST_F(TravelTimeReciprocalWindowTest, ScreenOutputLabelsBothPicksOfAPairInTheFirstLayerColour) {
  OpenWithTwoShots();
  window_.ReciprocalOutput->Button(1)->click();
  window_.ReciprocalTypes->Button(1)->click();
  EXPECT_TRUE(window_.ReciprocalShot->isEnabled());
  EXPECT_FALSE(window_.ReciprocalLayer->isEnabled());
  window_.ReciprocalShot->setValue(2);
  const QImage before = Picture();
  prompter_.QueueText("5");
  window_.StartReciprocalTimes->click();
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_FALSE(std::filesystem::exists(ReportFile()));
  const QImage after = Picture();
  // The first layer colour is green; the text's smoothed pixels are greenish.
  ASSERT_EQ(shell::LayerShow.LayerShowColors[1], platform::clGreen);
  const auto greenish = [](QRgb p) { return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 40; };
  const TravelTimeWindowState& w = TravelTimeWindow;
  // The two picks of the pair: shot 1 at 100 m and shot 2 at 0 m; each label starts at its pick.
  for (const Entry& e : TravelTimeData.TravelTimes().LineGraphValues) {
    const bool paired = (e.ProfileNumber == 1 && static_cast<double>(e.ReceiverX) == 100) ||
                        (e.ProfileNumber == 2 && static_cast<double>(e.ReceiverX) == 0);
    if (!paired) continue;
    const platform::Point p = TravelTimePixel(e, w, w.PlotMarginLeft, w.PlotMarginTop);
    int labelled = 0;
    for (int y = p.y; y < p.y + 20; ++y) {
      for (int x = p.x; x < p.x + 60; ++x) {
        if (after.valid(x, y) && greenish(after.pixel(x, y)) && !greenish(before.pixel(x, y))) ++labelled;
      }
    }
    EXPECT_GT(labelled, 5) << "shot " << e.ProfileNumber;
  }
}

TEST_F(TravelTimeReciprocalWindowTest, ABinThatIsNoNumberIsRefusedAndCancelOnlyHidesTheBox) {
  OpenWithTwoShots();
  prompter_.QueueText("five");
  window_.StartReciprocalTimes->click();
  EXPECT_EQ(prompter_.LastMessageText(), "'five' is not a valid floating point value");
  EXPECT_FALSE(std::filesystem::exists(ReportFile())) << "nothing is written";
  window_.calculatereciprocaltimes1Click();
  shell::Display.DisplayWidth = platform::testsupport::SmallestScreenWidth;
  shell::Display.DisplayHeight = platform::testsupport::SmallestScreenHeight;
  platform::testsupport::ExpectFitsWithWholeCaptions(window_);
  if (const char* folder = std::getenv("SV_SHOT_FOLDER")) {
    window_.grab().save(QString::fromLocal8Bit(folder) + "/traveltime-reciprocal.png");
  }
  window_.ReciprocalCancel->click();
  EXPECT_FALSE(window_.ShowReciprocalTimesBox->isVisibleTo(&window_));
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

}  // namespace
}  // namespace modelling
