/*
 * Draws the colour bar into a 460 x 460 picture and checks it in two ways: by reading pixels back
 * and by looking at the texts in the order they were drawn. The fixture's canvas passes text on to
 * the real drawing code after noting it, so both views come from the same call. Labels come first
 * and the title last, which is why tests find the title at the back and a label by its index.
 * Tests with a table of cases call SetUp again for each case, to start with an empty picture and
 * an empty list of texts.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "platform/qt/QtCanvas.h"
#include "plot/ColorBar.h"
#include "plot/ColorPalettes.h"
#include "plot/tests/PlotStateFixture.h"

namespace plot {
namespace {

// Differs from the white the picture is filled with, so pixels inside and outside the bar's
// rectangle can be told apart.
constexpr platform::Color kBarBackground = platform::RgbColor(200, 220, 240);

struct DrawnText {
  int x;
  int y;
  std::string text;
};

// The Qt canvas, noting every text it draws.
class TextRecordingCanvas : public platform::QtCanvas {
 public:
  using QtCanvas::QtCanvas;
  void TextOut(int x, int y, const std::string& text) override {
    // Draw order is kept, and the tests rely on it to pick labels by index.
    texts.push_back({x, y, text});
    QtCanvas::TextOut(x, y, text);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> result;
    for (const DrawnText& t : texts) result.push_back(t.text);
    return result;
  }
  std::vector<DrawnText> texts;
};

// A run of one colour along a scan line of the picture.
struct ColorRun {
  // The start is a position in the picture, not an offset from where the scan began.
  platform::Color color;
  int start;
  int length;
};

class ColorBarTest : public testsupport::PlotStateTest {
 protected:
  // Also called from inside tests, once per case. The palettes and a plot scale of 1 are set after
  // the base class has done its part, and the new canvas brings an empty list of texts.
  void SetUp() override {
    PlotStateTest::SetUp();
    CreateStandardPalettes(false);
    shell::FileHeader.PlotScale = 1;
    canvas_.reset();  // one painter per picture at a time
    image_.fill(Qt::white);
    canvas_ = std::make_unique<TextRecordingCanvas>(image_);
  }

  // Runs of colours down the column x (vertical) or along the row y (horizontal) from `from`.
  std::vector<ColorRun> Runs(bool alongRow, int fixed, int from, int to) const {
    std::vector<ColorRun> runs;
    for (int p = from; p < to; ++p) {
      const platform::Color c = alongRow ? canvas_->Pixel(p, fixed) : canvas_->Pixel(fixed, p);
      // A new run starts with length 0 because the line below counts the current pixel. Scanning A
      // A B from 5 gives A at 5 with length 2 and B at 7 with length 1; `to` itself is not read.
      if (runs.empty() || runs.back().color != c) runs.push_back({c, p, 0});
      ++runs.back().length;
    }
    return runs;
  }

  // The bar shows colour-table entries 1..128 in order, between two stretches of background.
  void ExpectAllColoursInOrder(const std::vector<ColorRun>& runs) {
    // 128 colours plus a stretch of background at either end. Neighbouring entries must differ in
    // colour, or two cells would merge into one run and the count would fall short. It also makes
    // a run's index equal to its colour-table entry.
    ASSERT_EQ(runs.size(), 130U);
    EXPECT_EQ(runs.front().color, kBarBackground);
    EXPECT_EQ(runs.back().color, kBarBackground);
    for (int i = 1; i <= 128; ++i) {
      EXPECT_EQ(runs[i].color, Palettes.ColorTable.Entry(i)) << i;
      EXPECT_GE(runs[i].length, 2) << i;
    }
  }

  QImage image_{460, 460, QImage::Format_RGB32};
  // Declared after the picture so that it is destroyed first; the canvas paints on the picture and
  // must not outlive it.
  std::unique_ptr<TextRecordingCanvas> canvas_;
};

// The rectangle starts at (10, 20) and is 40 wide, so the cells end before 10 + 40 / 3 = 23:
// column 22 is still coloured, column 23 is background.
TEST_F(ColorBarTest, VerticalBarShowsEveryColourWithAmplitudeLabels) {
  DrawColorBar(*canvas_, kBarBackground, 10, 20, 40, 400, "AMPLITUDE");

  // Outside the rectangle nothing is drawn; inside its left edge the background stays.
  EXPECT_EQ(canvas_->Pixel(9, 100), platform::clWhite);
  EXPECT_EQ(canvas_->Pixel(10, 100), kBarBackground);
  EXPECT_EQ(canvas_->Pixel(30, 21), kBarBackground);
  // Colour cells from x + 1 to x + width / 3.
  EXPECT_EQ(canvas_->Pixel(11, 220), canvas_->Pixel(22, 220));
  EXPECT_EQ(canvas_->Pixel(23, 220), kBarBackground);
  // Down the cells from below the title, which is centred above them.
  const DrawnText& title = canvas_->texts.back();
  // Column 15 runs through the cells. The scan starts under the title so that its letters do not
  // break up the runs, and stops at the bar's bottom, 20 + 400.
  const std::vector<ColorRun> runs = Runs(false, 15, title.y + canvas_->TextHeight(title.text), 420);
  ExpectAllColoursInOrder(runs);

  // Every 8th colour is labelled with the amplitude at its lower edge: +-2048 at the ends.
  std::vector<std::string> labels = canvas_->Texts();
  // 17 labels, for 0, 8 and so on up to 128, and the title.
  ASSERT_EQ(labels.size(), 18U);
  EXPECT_EQ(labels.back(), "AMPLITUDE");
  labels.pop_back();
  std::vector<std::string> expected;
  // One colour step is worth 32 at plot scale 1: entry 0 gives -64 * 32 = -2048, entry 64 gives 0
  // and entry 128 gives 2048. The end labels get "<" and ">" because larger amplitudes share the
  // end colours.
  for (int i = 0; i <= 128; i += 8) expected.push_back(std::to_string((i - 64) * 32));
  expected.front() = "<" + expected.front();
  expected.back() = ">" + expected.back();
  EXPECT_EQ(labels, expected);

  // Each label is centred on the upper edge of its colour's successor: "0" on entry 65.
  const int textHeight = canvas_->TextHeight("0");
  const DrawnText& zero = canvas_->texts[8];
  // The right end of the cells, 10 + 13, plus a gap of 10 pixels. The height below may be off by
  // one because of rounding.
  EXPECT_EQ(zero.x, 10 + 40 / 3 + 10);
  EXPECT_NEAR(zero.y + textHeight / 2, runs[65].start, 1);
}

TEST_F(ColorBarTest, ShortBarLabelsEverySixteenthColour) {
  DrawColorBar(*canvas_, kBarBackground, 0, 0, 40, 120, "AMPLITUDE");
  const std::vector<std::string> texts = canvas_->Texts();
  // Nine labels, 0 to 128 in steps of 16, and the title; index 4 is therefore the middle of the
  // scale, entry 64.
  ASSERT_EQ(texts.size(), 10U);
  EXPECT_EQ(texts[0], "<-2048");
  EXPECT_EQ(texts[4], "0");
  EXPECT_EQ(texts[8], ">2048");
}

// A rectangle wider than high turns the bar: colours run from left to right and the labels share
// one height. Row 301 lies in the cells, which end above row 300 + 100 / 4. Even at this length
// the labels come at every 16th colour.
TEST_F(ColorBarTest, WideBarIsHorizontal) {
  DrawColorBar(*canvas_, kBarBackground, 0, 300, 440, 100, "AMPLITUDE");
  ExpectAllColoursInOrder(Runs(true, 301, 0, 440));
  EXPECT_EQ(canvas_->Pixel(100, 300 + 100 / 4), kBarBackground) << "cells take the top quarter";
  const std::vector<std::string> texts = canvas_->Texts();
  ASSERT_EQ(texts.size(), 10U);
  EXPECT_EQ(texts[4], "0");
  EXPECT_LT(canvas_->texts[0].x, canvas_->texts[8].x);
  EXPECT_EQ(canvas_->texts[0].y, canvas_->texts[8].y);
}

TEST_F(ColorBarTest, LabelsFollowScaleZeroLevelAndNormalisation) {
  struct Case {
    const char* what;
    float plotScale, zeroLevel, normalizedScale;
    bool normalize, polarisation;
    std::vector<std::string> labels;  // first, middle, last
  };
  // Raw end values are the zero level plus and minus 2048 / PlotScale: 100 - 2048 = -1948, or 2048
  // / 100 = 20.48, shown as 20.5. Normalised ends are 1 / PlotScaleNormalized, so 2 gives 0.50 and
  // 0.01 gives 100. A plot scale of 0 switches to the normalised values, which avoids the
  // division, and polarisation display keeps the raw ones even with normalising on.
  const Case cases[] = {
      {"raw, zero level", 1, 100, 1, false, false, {"<-1948", "100", ">2148"}},
      {"raw, 16 units per scaled unit", 0.0625F, 0, 1, false, false, {"<-32768", "0", ">32768"}},
      {"raw, small amplitudes", 100, 0, 1, false, false, {"<-20.5", "0.0", ">20.5"}},
      {"raw, tiny amplitudes", 5e6F, 0, 1, false, false, {"<-0.0004096", "0", ">0.0004096"}},
      {"no raw scale", 0, 0, 2, false, false, {"<-0.50", "0.00", ">0.50"}},
      {"normalised", 1, 0, 1, true, false, {"<-1.00", "0.00", ">1.00"}},
      {"normalised, large scale", 1, 0, 0.01F, true, false, {"<-100", "0", ">100"}},
      {"polarisation shows raw values", 1, 0, 1, true, true, {"<-2048", "0", ">2048"}},
  };
  for (const Case& c : cases) {
    // Without a fresh canvas the texts of earlier cases would stay in the list, and the count and
    // indices below would be wrong.
    SetUp();
    shell::FileHeader.PlotScale = c.plotScale;
    shell::FileHeader.AmplitudeZeroLevel = c.zeroLevel;
    PlotGlobals.PlotScaleNormalized = c.normalizedScale;
    PlotGlobals.TraceNormalize = c.normalize;
    PlotHost.ThreeCompMode = PlotHost.ThreeCompColorAssignment = PlotHost.ThreeCompPlanes = c.polarisation;
    DrawColorBar(*canvas_, kBarBackground, 0, 0, 40, 120, "AMPLITUDE");
    const std::vector<std::string> texts = canvas_->Texts();
    ASSERT_EQ(texts.size(), 10U) << c.what;
    EXPECT_EQ((std::vector<std::string>{texts[0], texts[4], texts[8]}), c.labels) << c.what;
  }
}

TEST_F(ColorBarTest, TitleComesFromTheValueUnitOrTheManualSign) {
  struct Case {
    const char* title;
    const char* valueDimension;
    bool exists, manual;
    const char* manualText;
    const char* shown;
  };
  // The unit replaces the title only if the title is "AMPLITUDE" and the unit is not empty. The
  // manual sign goes before both, but needs Exists and Checked together; either one alone leaves
  // the unit. Titles and manual signs are cut to 20 characters.
  const Case cases[] = {
      {"AMPLITUDE", "mV", false, false, "", "mV"},
      {"AMPLITUDE", "", false, false, "", "AMPLITUDE"},
      {"VELOCITY", "mV", false, false, "", "VELOCITY"},
      {"a title of 25 characters!", "", false, false, "", "a title of 25 charac"},
      {"AMPLITUDE", "mV", true, true, "sign entered by the user", "sign entered by the "},
      {"AMPLITUDE", "mV", false, true, "sign", "mV"},
      {"AMPLITUDE", "mV", true, false, "sign", "mV"},
  };
  for (const Case& c : cases) {
    SetUp();
    shell::FileHeader.ValueDimension = c.valueDimension;
    PlotOptionControls.Exists = c.exists;
    PlotOptionControls.ManualColorBarSign.Checked = c.manual;
    PlotOptionControls.ManualColorBarSignEdit.Text = c.manualText;
    DrawColorBar(*canvas_, kBarBackground, 0, 0, 40, 400, c.title);
    EXPECT_EQ(canvas_->texts.back().text, c.shown) << c.title;
  }
}

}  // namespace
}  // namespace plot
