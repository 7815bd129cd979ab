// The travel-time window's combine mode driven offscreen on five shots of a planar refractor:
// generating draws the combined squares and the read-out, a wrong shot number is replaced in its
// edit, the combined picks are saved and loaded back, and in manual combination the picks are
// gathered and a neighbour's branch moved with the mouse.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "modelling/TravelTimeBranches.h"
#include "modelling/forms/TravelTimePlot.h"
#include "modelling/tests/TravelTimeWindowFixture.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/WindowFit.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

// The position is checked first because QImage::pixel must not be asked outside the image. The
// mask drops the alpha byte, leaving only red, green and blue to compare.
bool HasColour(const QImage& image, QPoint p, platform::Color c) {
  return image.valid(p) &&
         (image.pixel(p) & 0xFFFFFF) == (qRgb(platform::RedOf(c), platform::GreenOf(c), platform::BlueOf(c)) & 0xFFFFFF);
}

// Direct wave 500 m/s over a refractor of 2000 m/s at 10 m (ms and m); its first arrivals are
// layer 2.
std::vector<Entry> PlanarShot(double sourceX) {
  const double intercept = 2 * 10 * std::sqrt(1 - 0.0625) * 2.0;
  std::vector<Entry> picks;
  for (int r = 0; r <= 200; r += 2) {
    const double offset = std::abs(r - sourceX);
    const double refracted = intercept + 0.5 * offset;
    // The direct wave leads up to about 25.8 m from the source, where 2.0 x = 38.73 + 0.5 x, so at
    // these odd source positions layer 2 starts at an offset of 27 m.
    picks.push_back(testsupport::ShotPick(sourceX, r, std::min(2.0 * offset, refracted), refracted < 2.0 * offset ? 2 : 1));
  }
  return picks;
}

// Records the value a text question proposes and accepts it.
class AcceptingPrompter : public platform::ScriptedPrompter {
 public:
  std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                     const std::string& value) override {
    // Only caption and proposed value are recorded, as "caption: value"; the prompt text is not
    // part of what a test compares.
    Proposed.push_back(caption + ": " + value);
    return value;
  }
  std::vector<std::string> Proposed;
};

class TravelTimeCombineWindowTest : public testsupport::TravelTimeWindowTest {
 protected:
  void OpenWithFiveShots() {
    Open();
    std::vector<std::string> files;
    for (const double x : {1.0, 51.0, 101.0, 151.0, 199.0}) {
      // The name is built before push_back runs, so the files are SHOT1 to SHOT5.
      files.push_back(WritePickFile("SHOT" + std::to_string(files.size() + 1), PlanarShot(x)));
    }
    Load(files);
    ASSERT_EQ(Count(), 5 * 101);
    // The layer has to be 2 before the combine mode is checked: for layer 1 the window shows
    // CombinePanelLayer1 instead of CombinePanel.
    window_.LayerNumberEdit->setValue(2);
    TypeShots("1", "5");
    window_.SpeedCombine->click();
    ASSERT_TRUE(window_.CombinePanel->isVisibleTo(&window_));
  }

  void TypeShots(const char* forward, const char* reverse) {
    platform::testsupport::TypeKeyByKey(*window_.ForwardShotNoEdit, forward);
    platform::testsupport::LeaveEdit(*window_.ForwardShotNoEdit);
    platform::testsupport::TypeKeyByKey(*window_.ReverseShotNoEdit, reverse);
    platform::testsupport::LeaveEdit(*window_.ReverseShotNoEdit);
  }

  // This is the window's live set, not a copy. A test that compares before and after must copy it
  // first, and changes through the reference reach the window.
  std::vector<Entry>& Combined() { return TravelTimeData.CombinedTravelTimes.LineGraphValues; }

  // The combined pick of `shot` at receiver x, or none.
  const Entry* CombinedAt(int32_t shot, double x) {
    // The pointer leads into the live set and may dangle once that set is changed, so the tests
    // turn it into a pixel before they move or regenerate anything.
    for (const Entry& e : Combined()) {
      if (e.ProfileNumber == shot && static_cast<double>(e.ReceiverX) == x) return &e;
    }
    return nullptr;
  }

  QPoint PixelOf(const Entry& e) {
    // The pixel follows the scale and margins the window has at the moment of the call, so it fits
    // only the plot as it is then drawn.
    const TravelTimeWindowState& w = TravelTimeWindow;
    const platform::Point p = TravelTimePixel(e, w, w.PlotMarginLeft, w.PlotMarginTop);
    return {p.x, p.y};
  }

  int CanvasTextHeight(const char* text) {
    platform::Canvas& canvas = window_.Image1->Picture().GetCanvas();
    // Text is measured with the symbol font, since the height depends on the font set on the
    // canvas. The canvas keeps this font afterwards.
    canvas.font = shell::Globals.SymbolFont;
    return canvas.TextHeight(text);
  }
};

TEST_F(TravelTimeCombineWindowTest, GenerateDrawsTheCombinedSquaresAndTheFiveReadoutLines) {
  OpenWithFiveShots();
  const picks::TotalLineGraphRecord travelTimes = TravelTimeData.TravelTimes();
  window_.GenerateCombinePicks->click();
  // The picture has to be taken before any further redraw, because the read-out is gone after the
  // next one.
  const QImage withReadout = Picture();
  EXPECT_TRUE(prompter_.Messages().empty());
  ASSERT_EQ(TravelTimeData.CombinedTravelTimeCount, static_cast<int32_t>(Combined().size()));
  ASSERT_FALSE(Combined().empty());
  EXPECT_EQ(std::memcmp(TravelTimeData.TravelTimes().LineGraphValues.data(), travelTimes.LineGraphValues.data(),
                        travelTimes.LineGraphValues.size() * sizeof(Entry)),
            0)
      << "the travel times stay as they were";

  // The left edge of the squares: forward black, reverse fuchsia.
  const int s = CanvasTextHeight("x") / 6;
  // At 60 m the two refraction lines are far apart, about 68 ms for shot 1 and 108 ms for shot 5,
  // so neither square should cover the other's left edge.
  const Entry* forward = CombinedAt(1, 60);
  const Entry* reverse = CombinedAt(5, 60);
  ASSERT_NE(forward, nullptr);
  ASSERT_NE(reverse, nullptr);
  EXPECT_TRUE(HasColour(withReadout, PixelOf(*forward) - QPoint(s, 0), platform::clBlack));
  EXPECT_TRUE(HasColour(withReadout, PixelOf(*reverse) - QPoint(s, 0), platform::clFuchsia));

  // The read-out is written while generating only: the next redraw leaves it out. What differs
  // lies in the five text rows below the top of the plot, and every row has some of it.
  window_.ReplotTravelTimes();
  const QImage without = Picture();
  const TravelTimeWindowState& w = TravelTimeWindow;
  const int h = CanvasTextHeight("H");
  std::vector<int> changedPerRow(7, 0);
  for (int y = 0; y < without.height(); ++y) {
    for (int x = 0; x < without.width(); ++x) {
      if (withReadout.pixel(x, y) == without.pixel(x, y)) continue;
      const int row = (y - w.PlotMarginTop) / h;
      ASSERT_GE(x, w.PlotMarginLeft);
      // Row 0 is the first text height below the top of the plot and has to stay unchanged. The
      // division rounds towards zero, so y itself is compared as well: a pixel just above the plot
      // would also give row 0. The assertion keeps the index below within 1 to 5.
      ASSERT_TRUE(y >= w.PlotMarginTop + h && row <= 5) << "row " << y;
      ++changedPerRow[static_cast<std::size_t>(row)];
    }
  }
  for (int row = 1; row <= 5; ++row) EXPECT_GT(changedPerRow[static_cast<std::size_t>(row)], 10) << row;
}

TEST_F(TravelTimeCombineWindowTest, AShotNumberWithoutPicksIsReplacedInItsEdit) {
  OpenWithFiveShots();
  TypeShots("7", "5");
  window_.GenerateCombinePicks->click();
  EXPECT_EQ(prompter_.LastMessageText(), "forward shotnumber wrong - automatically set to min.number");
  EXPECT_EQ(window_.ForwardShotNoEdit->text(), QStringLiteral("1"));
  // The click that corrects the number does not combine; the set stays empty until the user
  // generates again.
  EXPECT_TRUE(Combined().empty());
}

TEST_F(TravelTimeCombineWindowTest, SavesAsTheLayersNameAndLoadsBackEqualWithAWarningForAnotherLayer) {
  OpenWithFiveShots();
  window_.GenerateCombinePicks->click();
  const std::vector<Entry> saved = Combined();
  AcceptingPrompter accepting;
  {
    // The accepting prompter is in force only inside this block. After it prompter_ answers again,
    // which the queued files below depend on.
    const platform::ScopedPrompter scoped(accepting);
    window_.SaveCombineButton->click();
  }
  EXPECT_EQ(accepting.Proposed, std::vector<std::string>{"save combine picks: layer2"});
  const std::string file = folder_ / "LINEDATA/layer2.PCK";
  ASSERT_TRUE(std::filesystem::exists(file));

  // Picks and count are both cleared, so the comparison after loading can only succeed with what
  // came from the file.
  Combined().clear();
  TravelTimeData.CombinedTravelTimeCount = 0;
  prompter_.QueueOpenFiles({file}, 1);
  window_.LoadCombineButton->click();
  ASSERT_EQ(Combined().size(), saved.size());
  EXPECT_EQ(std::memcmp(Combined().data(), saved.data(), saved.size() * sizeof(Entry)), 0);
  EXPECT_TRUE(prompter_.Messages().empty());

  std::vector<Entry> third = PlanarShot(1);
  // All 101 picks, direct ones included, get layer 3, while the window is still on layer 2.
  // Loading warns about the difference but replaces the set all the same.
  for (Entry& e : third) e.Code = 3;
  prompter_.QueueOpenFiles({WritePickFile("layer3", third)}, 1);
  window_.LoadCombineButton->click();
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"layernumber 3 of stored combined picks not equal actual layernumber"});
  EXPECT_EQ(Combined().size(), third.size()) << "the loaded set stays";
}

TEST_F(TravelTimeCombineWindowTest, ManualCombinationMovesANeighboursBranchButNotTheForwardShots) {
  OpenWithFiveShots();
  window_.AutoManualCombine->Button(1)->click();
  ASSERT_TRUE(window_.GetAllCombinePicks->isEnabled());
  window_.GetAllCombinePicks->click();
  // At 90 m shot 1 reads about 83.2 ms and shot 2 about 58.2 ms. The 25 ms between them let a
  // click on one pick be told from a click on the other.
  const Entry* neighbour = CombinedAt(2, 90);
  const Entry* own = CombinedAt(1, 90);
  ASSERT_NE(neighbour, nullptr);
  ASSERT_NE(own, nullptr);
  const QPoint neighbourPixel = PixelOf(*neighbour);
  const QPoint ownPixel = PixelOf(*own);
  const std::vector<Entry> before = Combined();

  window_.Image1MouseDown(neighbourPixel.x(), neighbourPixel.y());
  window_.Image1MouseMove(neighbourPixel.x(), neighbourPixel.y() + 20);
  window_.Image1MouseUp(neighbourPixel.x(), neighbourPixel.y() + 20);
  // Pixel rows and times both grow downwards, so dragging 20 pixels down adds 20 times the time
  // per pixel.
  const double shift = 20 * static_cast<double>(TravelTimeWindow.TimePerPixel);
  ASSERT_EQ(Combined().size(), before.size());
  int moved = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    // Only shot 2's forward branch may follow the mouse. Its reverse picks and the picks of all
    // other shots must keep their times.
    const bool ofNeighbour = before[i].ProfileNumber == 2 && BranchSideValue(before[i]) >= 0;
    const double change = static_cast<double>(Combined()[i].Time) - before[i].Time;
    EXPECT_NEAR(change, ofNeighbour ? shift : 0.0, 1e-3) << i;
    moved += ofNeighbour ? 1 : 0;
  }
  // Without this the loop would also pass on a set that holds no forward picks of shot 2.
  EXPECT_GT(moved, 10);

  const std::vector<Entry> afterMove = Combined();
  // The pixel found before the first drag still fits, since that drag left shot 1's picks where
  // they were.
  window_.Image1MouseDown(ownPixel.x(), ownPixel.y());
  window_.Image1MouseMove(ownPixel.x(), ownPixel.y() + 20);
  window_.Image1MouseUp(ownPixel.x(), ownPixel.y() + 20);
  EXPECT_EQ(prompter_.LastMessageText(), "it is not allowed to move the forward shot picks");
  EXPECT_EQ(std::memcmp(Combined().data(), afterMove.data(), afterMove.size() * sizeof(Entry)), 0);

  // Finishing relabels the gathered picks by side.
  window_.GenerateCombinePicks->click();
  for (const Entry& e : Combined()) {
    const double side = BranchSideValue(e);
    // A pick at its own source is on neither side, so its shot number is not fixed by this rule.
    if (side != 0) {
      EXPECT_EQ(static_cast<int32_t>(e.ProfileNumber), side > 0 ? 1 : 5);
    }
  }
}

TEST_F(TravelTimeCombineWindowTest, FitsTheScreenWithTheCombinePanelAndItsLayerOneOptions) {
  // The screen size is set before the window opens, so that opening it already happens under the
  // smallest size.
  shell::Display.DisplayWidth = platform::testsupport::SmallestScreenWidth;
  shell::Display.DisplayHeight = platform::testsupport::SmallestScreenHeight;
  OpenWithFiveShots();
  window_.GenerateCombinePicks->click();
  for (const int layer : {2, 1}) {
    SCOPED_TRACE(layer);
    window_.LayerNumberEdit->setValue(layer);
    // Pending events are handled first, so that visibility and sizes are checked after the layout
    // has followed the new layer.
    QApplication::processEvents();
    EXPECT_EQ(window_.CombinePanel->isVisibleTo(&window_), layer != 1);
    EXPECT_EQ(window_.CombinePanelLayer1->isVisibleTo(&window_), layer == 1);
    platform::testsupport::ExpectFitsWithWholeCaptions(window_);
    platform::testsupport::ExpectFrameFitsFreeArea(window_);
    // Pictures are saved only when this variable names a folder; the checks above run either way.
    if (const char* folder = std::getenv("SV_SHOT_FOLDER")) {
      window_.grab().save(QString::fromLocal8Bit(folder) + "/traveltime-combine-layer" + QString::number(layer) + ".png");
    }
  }
  // A second click on the same button leaves the combine mode, and the menu entry combine1 has to
  // follow it.
  window_.SpeedCombine->click();
  EXPECT_FALSE(window_.CombinePanel->isVisibleTo(&window_));
  EXPECT_FALSE(window_.combine1->isChecked());
}

}  // namespace
}  // namespace modelling
