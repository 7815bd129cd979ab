#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPicture.h"
#include "platform/testing/TempFolder.h"
#include "plot/DepthAxis.h"
#include "plot/PlotState.h"
#include "plot/tests/PlotStateFixture.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace plot {
namespace {

// The white picture of the recording canvas, made before the canvas that paints on it.
struct DepthLabelPicture {
  QImage image{400, 480, QImage::Format_ARGB32};
  DepthLabelPicture() { image.fill(Qt::white); }
};

// Draws on an image and records every text with where it went.
class DepthLabelCanvas : private DepthLabelPicture, public platform::QtCanvas {
 public:
  DepthLabelCanvas() : QtCanvas(image) {}
  void TextOut(int x, int y, const std::string& text) override {
    texts.push_back({x, y, text});
    QtCanvas::TextOut(x, y, text);
  }
  struct Text {
    int x;
    int y;
    std::string text;
  };
  std::vector<Text> texts;
};

// 0..10 m at 0.125 m/ns, below at 0.25 m/ns.
const char* const DepthAxisTwoLayerModel =
    "depth axis model\r\n"
    "METER\r\n"
    "    0.0000    0.0000\r\n"
    "    0.0000    0.1250\r\n"
    "   10.0000    0.1250\r\n"
    "   10.0000    0.2500\r\n"
    "   50.0000    0.2500\r\n";

// The axis right of a plot of 200 x 400 pixels at (100, 20) showing 0..400 ns of a radar
// profile of 301 samples every ns, so that a pixel row is a nanosecond.
class DepthAxisTest : public testsupport::PlotStateTest {
 protected:
  static constexpr int X0 = 100;
  static constexpr int Y0 = 20;

  void SetUp() override {
    PlotStateTest::SetUp();
    shell::Globals.ProjectDir = project.Path();
    std::filesystem::create_directory(project / "ROHDATA");
    modelFile = project.Write("ROHDATA/TWO.VEL", DepthAxisTwoLayerModel);
    shell::FileHeader.NumberOfSamples = 301;
    shell::FileHeader.TimeIncrement = 1;
    shell::FileHeader.StartTime = 0;
    shell::FileHeader.TimeDimension = "ns";
    shell::FileHeader.DistanceDimension = "METER";
    PlotGlobals.TickNumber = 2;
  }
  // Draws the axis with labels and returns the increment it used.
  float Draw(platform::Canvas& target, float startIncrement = 0) {
    float increment = startIncrement;
    DrawDepthAxis(target,
                  {.X0 = X0,
                   .Y0 = Y0,
                   .Width = 200,
                   .Height = 400,
                   .MinValue = 0,
                   .MaxValue = 400,
                   .Side = -1,
                   .Title = "DEPTH [METER]",
                   .MarginX = 40,
                   .MarginY = 40},
                  increment);
    return increment;
  }

  // Half length of a major tick in the number font.
  int TickHalfLength() {
    canvas.font = shell::Globals.NumberFont;
    return std::clamp(canvas.TextHeight("T") / 5, 2, 4);
  }
  // Rows where column x of the canvas is not white.
  std::vector<int> MarkedRows(int x) const {
    std::vector<int> rows;
    for (int y = 0; y < canvas.Height(); ++y) {
      if (canvas.Pixel(x, y) != platform::clWhite) rows.push_back(y);
    }
    return rows;
  }
  // The texts drawn right of the axis line at the label offset, with their middle rows.
  std::vector<std::pair<std::string, int>> Labels() {
    canvas.font = shell::Globals.NumberFont;
    std::vector<std::pair<std::string, int>> labels;
    for (const DepthLabelCanvas::Text& t : canvas.texts) {
      if (t.x == X0 + 40 / 8) labels.emplace_back(t.text, t.y + canvas.TextHeight(t.text) / 2);
    }
    return labels;
  }

  platform::testsupport::TempFolder project;
  std::string modelFile;
  platform::ScriptedPrompter prompter;
  platform::ScopedPrompter scoped{prompter};
  DepthLabelCanvas canvas;
};

using DepthLabelRows = std::vector<std::pair<std::string, int>>;

// Depth at the time of sample j: the average of its j velocities times half the time. 10 m
// is reached at 160 ns; below, 10 m take 80 ns; the deepest sample (300 ns) lies at 27.5 m,
// so the label 30 goes to 300 ns. The minor ticks at 5, 15, 25 m sit at 80, 200, 280 ns.
TEST_F(DepthAxisTest, TicksSitWhereTheModelReachesEachDepth) {
  prompter.QueueOpenFiles({modelFile});
  EXPECT_FLOAT_EQ(Draw(canvas), 10);

  ASSERT_EQ(prompter.FileDialogs().size(), 1u);
  EXPECT_EQ(prompter.FileDialogs()[0].filter, "1D-models(*.vel)|*.vel");
  EXPECT_EQ(prompter.FileDialogs()[0].folder, project / "ROHDATA/");
  EXPECT_EQ(PlotGlobals.DepthAxisModelFile, modelFile);

  const int h = TickHalfLength();
  EXPECT_EQ(MarkedRows(X0 - h + 1), (std::vector<int>{Y0, Y0 + 160, Y0 + 240, Y0 + 300}));
  EXPECT_EQ(MarkedRows(X0 + 1), (std::vector<int>{Y0, Y0 + 80, Y0 + 160, Y0 + 200, Y0 + 240, Y0 + 280, Y0 + 300}));
  EXPECT_EQ(Labels(), (DepthLabelRows{{"0", Y0}, {"10", Y0 + 160}, {"20", Y0 + 240}, {"30", Y0 + 300}}));
  ASSERT_FALSE(canvas.texts.empty());
  EXPECT_EQ(canvas.texts.front().text, "DEPTH [METER]");
  // The axis line runs down the whole plot height.
  EXPECT_EQ(MarkedRows(X0).size(), 400u);
  EXPECT_TRUE(prompter.Messages().empty());
}

TEST_F(DepthAxisTest, DepthsFollowTheDistanceUnit) {
  shell::FileHeader.DistanceDimension = "CM";
  PlotGlobals.DepthAxisModelFile = modelFile;
  EXPECT_FLOAT_EQ(Draw(canvas), 1000);
  EXPECT_EQ(Labels(), (DepthLabelRows{{"0", Y0}, {"1000", Y0 + 160}, {"2000", Y0 + 240}, {"3000", Y0 + 300}}));
}

TEST_F(DepthAxisTest, HorizontalAxisPlacesTheTicksByTimeAlongItsWidth) {
  PlotGlobals.DepthAxisModelFile = modelFile;
  float increment = 0;
  DrawDepthAxis(canvas,
                {.X0 = 0,
                 .Y0 = 450,
                 .Width = 400,
                 .Height = 300,
                 .MinValue = 0,
                 .MaxValue = 400,
                 .Horizontal = true,
                 .Title = "DEPTH [METER]",
                 .MarginX = 40,
                 .MarginY = 40},
                increment);
  const int h = TickHalfLength();
  std::vector<int> columns;
  for (int x = 0; x < canvas.Width(); ++x) {
    if (canvas.Pixel(x, 450 - h) != platform::clWhite) columns.push_back(x);
  }
  EXPECT_EQ(columns, (std::vector<int>{0, 160, 240, 300}));
}

TEST_F(DepthAxisTest, ModelFileIsAskedOnceAndKept) {
  prompter.QueueOpenFiles({modelFile});
  Draw(canvas);
  canvas.texts.clear();
  // No further answer is queued: a second question would fail the test.
  Draw(canvas);
  EXPECT_EQ(prompter.FileDialogs().size(), 1u);
  EXPECT_EQ(PlotGlobals.DepthAxisModelFile, modelFile);
  EXPECT_EQ(Labels().size(), 4u);
}

TEST_F(DepthAxisTest, CancelledDialogDrawsNothing) {
  prompter.QueueOpenFiles({});
  platform::QtPicture picture(400, 480);
  EXPECT_FLOAT_EQ(Draw(picture.GetCanvas(), 7), 7);
  EXPECT_EQ(prompter.FileDialogs().size(), 1u);
  EXPECT_TRUE(PlotGlobals.DepthAxisModelFile.empty());
  const QImage& image = picture.Image();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) ASSERT_EQ(image.pixel(x, y), QColor(Qt::white).rgb()) << x << "," << y;
  }
}

TEST_F(DepthAxisTest, MissingModelGivesTheReadersMessageAndNoTicks) {
  PlotGlobals.DepthAxisModelFile = project / "ROHDATA/NONE.VEL";
  Draw(canvas);
  EXPECT_EQ(prompter.MessageTexts(),
            std::vector<std::string>{"1D-velocityfile " + PlotGlobals.DepthAxisModelFile +
                                     " not found - velocities set to 0"});
  EXPECT_TRUE(Labels().empty());
  EXPECT_TRUE(MarkedRows(X0 + 1).empty());
}

}  // namespace
}  // namespace plot
