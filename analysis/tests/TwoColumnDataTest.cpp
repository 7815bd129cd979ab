// Two-column data files: the value range, the column choice, the line limit, lines that lack
// numbers, and the curve drawn in the strip and over the section.
#include "analysis/TwoColumnData.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/TwoColumnDataPlot.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

class TwoColumnDataTest : public platform::testsupport::SharedStateTest {
 protected:
  // Writes `text` as the two-column file.
  void DataFile(const std::string& text) {
    TwoColumnData.FileName = folder_ / "DATA.TXT";
    ASSERT_EQ(platform::WriteFileAtomically(TwoColumnData.FileName, text), 0);
  }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
};

TEST_F(TwoColumnDataTest, RangeOfTheValueColumn) {
  DataFile("0 -3.5 7 1\r\n1\t12 8 -2\r\n2 0.25 9 40\n");
  struct Case {
    bool multi;
    int32_t column;
    float minimum, maximum;
  };
  for (const Case& c : std::vector<Case>{{false, 4, -3.5F, 12}, {true, 1, -3.5F, 12}, {true, 2, -3.5F, 12},
                                         {true, 3, 7, 9}, {true, 4, -2, 40}}) {
    float minimum = 99;
    float maximum = 99;
    bool error = true;
    GetAdd2ColumDataRange(minimum, maximum, error, c.multi, c.column);
    EXPECT_FALSE(error);
    EXPECT_EQ(minimum, c.minimum) << c.multi << " " << c.column;
    EXPECT_EQ(maximum, c.maximum) << c.multi << " " << c.column;
  }
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(TwoColumnDataTest, OnlyTheFirstLinesCountAndShortLinesAreSkipped) {
  std::string text;
  for (int32_t i = 1; i <= MaxTwoColumnLines; ++i) text += std::to_string(i) + " 1\r\n";
  DataFile(text + "0 1000\r\n");
  float minimum = 0;
  float maximum = 0;
  bool error = false;
  GetAdd2ColumDataRange(minimum, maximum, error, false, 2);
  EXPECT_EQ(maximum, 1);

  // A line with fewer numbers (or words) than the columns is left out; the next line is read
  // by itself.
  DataFile("5\r\n6 100\r\nseven 3\r\n\r\n8 -1 x\r\n");
  std::vector<TwoColumnPoint> points;
  ASSERT_TRUE(ReadTwoColumnPoints(TwoColumnData.FileName, {1, 2}, points));
  ASSERT_EQ(points.size(), 2U);
  EXPECT_EQ(points[0].Position, 6);
  EXPECT_EQ(points[0].Value, 100);
  EXPECT_EQ(points[1].Position, 8);
  EXPECT_EQ(points[1].Value, -1);
}

TEST_F(TwoColumnDataTest, AFileThatCannotBeReadIsReportedAndLeavesTheRange) {
  TwoColumnData.FileName = folder_ / "NONE.TXT";
  float minimum = 2;
  float maximum = 3;
  bool error = false;
  GetAdd2ColumDataRange(minimum, maximum, error, false, 2);
  EXPECT_TRUE(error);
  EXPECT_EQ(minimum, 2);
  EXPECT_EQ(maximum, 3);
  EXPECT_EQ(prompter_.MessageTexts(),
            std::vector<std::string>{"error during assignment of file " + TwoColumnData.FileName});
}

TEST(TwoColumnChoice, PositionAndValueColumns) {
  EXPECT_EQ(ChooseTwoColumns(false, 3, 5).PositionColumn, 1);
  EXPECT_EQ(ChooseTwoColumns(false, 3, 5).ValueColumn, 2);
  EXPECT_EQ(ChooseTwoColumns(true, 3, 5).PositionColumn, 3);
  EXPECT_EQ(ChooseTwoColumns(true, 3, 5).ValueColumn, 5);
  EXPECT_EQ(ChooseTwoColumns(true, 3, 3).ValueColumn, 4);  // not beyond the position column
  EXPECT_EQ(ChooseTwoColumns(true, 4, 2).ValueColumn, 5);
}

// The curve: window 1 with margins 20 (left) and 10 (right) over 230 pixels shows distances 0
// to 100, two pixels a metre; the number font is blue.
class TwoColumnPlotTest : public TwoColumnDataTest {
 protected:
  void SetUp() override {
    TwoColumnDataTest::SetUp();
    plot::PlotGlobals.PlotMarginLeft = 20;
    plot::PlotGlobals.PlotMarginRight = 10;
    plot::PlotGlobals.PlotMarginTop = 30;
    shell::Globals.NumberFont.color = platform::clBlue;
    shell::Globals.NumberFont.style = 0;
  }
  TwoColumnPlotRequest Request(bool strip, bool flip) const {
    return {.Strip = strip, .Axis = strip, .FlipY = flip, .SectionWidth = 230, .XStart = 0, .XEnd = 100};
  }
  // A picture of `height` pixels filled grey, with the curve drawn.
  QImage Draw(int height, const TwoColumnPlotRequest& request) {
    platform::QtPicture picture(230, height);
    picture.GetCanvas().brush.color = platform::clSilver;
    picture.GetCanvas().FillRect({0, 0, 230, height});
    PlotAdd2ColumData(picture, request);
    return picture.Image();
  }
  static bool Curve(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 255); }
  static bool Grey(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(192, 192, 192); }
};

TEST_F(TwoColumnPlotTest, StripCurveLiesAtItsPositionsAndValuesFlippedOrNot) {
  // Values 0..10 over the strip's 50 pixels from row 4: five pixels a unit. The points at -10
  // and 150 m lie outside window 1 and are left out: the line goes straight from 0 to 50 m.
  DataFile("0 0\n-10 3\n50 10\n150 1\n100 5\n");
  const QImage normal = Draw(58, Request(true, false));
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{20, 4}, {70, 29}, {120, 54}, {160, 44}}) {
    EXPECT_TRUE(Curve(normal, x, y)) << x << "," << y;
  }
  const QImage flipped = Draw(58, Request(true, true));
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{20, 54}, {70, 29}, {120, 4}, {160, 14}}) {
    EXPECT_TRUE(Curve(flipped, x, y)) << x << "," << y;
  }
  EXPECT_FALSE(Curve(normal, 20, 54));
  // The strip is white with a frame, and the value axis (in the number font's colour) stands 5
  // pixels left of the data area.
  EXPECT_EQ(normal.pixel(100, 50), qRgb(255, 255, 255));
  EXPECT_EQ(normal.pixel(0, 20), qRgb(0, 0, 0));
  int axisPixels = 0;
  for (int y = 4; y <= 54; ++y) axisPixels += Curve(normal, 15, y) ? 1 : 0;
  EXPECT_GT(axisPixels, 40);
}

TEST_F(TwoColumnPlotTest, OverTheSectionTheCurveStartsBelowTheTopMargin) {
  // Top 34, 238 - 34 - 4 = 200 pixels for the values 0..2.
  DataFile("0 0\n50 2\n100 1\n");
  const QImage image = Draw(238, Request(false, false));
  EXPECT_TRUE(Curve(image, 20, 34));
  EXPECT_TRUE(Curve(image, 120, 234));
  EXPECT_TRUE(Curve(image, 170, 184));
  EXPECT_TRUE(Grey(image, 100, 20));  // the section is not painted over
  EXPECT_TRUE(Grey(image, 15, 100));  // no axis
}

TEST_F(TwoColumnPlotTest, AConstantColumnLiesOnTheTopLineWithoutAxis) {
  DataFile("0 7\n100 7\n");
  const QImage image = Draw(58, Request(true, false));
  EXPECT_TRUE(Curve(image, 20, 4));
  EXPECT_TRUE(Curve(image, 200, 4));
  for (int y = 5; y < 54; ++y) EXPECT_EQ(image.pixel(15, y), qRgb(255, 255, 255)) << y;
}

TEST_F(TwoColumnPlotTest, NothingWhileRotatedOrFlippedInY) {
  DataFile("0 0\n100 5\n");
  for (const bool rotated : {true, false}) {
    plot::PlotGlobals.Rotate90Degree = rotated;
    plot::PlotGlobals.FlipYAxis = !rotated;
    const QImage image = Draw(58, Request(true, false));
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{20, 4}, {0, 0}, {100, 30}}) {
      EXPECT_TRUE(Grey(image, x, y)) << rotated;
    }
  }
}

TEST_F(TwoColumnPlotTest, AManualRangeReplacesTheDataRange) {
  DataFile("0 0\n100 10\n");
  TwoColumnData.ManualScaling = true;
  TwoColumnData.MinValue = 0;
  TwoColumnData.MaxValue = 20;
  const QImage image = Draw(58, Request(true, false));
  EXPECT_TRUE(Curve(image, 140, 19));  // 2.5 pixels a unit
}

}  // namespace
}  // namespace analysis
