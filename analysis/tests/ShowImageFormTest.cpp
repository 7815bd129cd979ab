// The image window beside the 2D window: the steps' hook shows a section under its caption, the
// filtered f-k section without the depth axis (which stays on), and a resize re-plots slot 6
// while the re-plot is enabled.
#include "analysis/forms/ShowImageForm.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/WindowFit.h"
#include "processing/ProcessingState.h"

namespace analysis {
namespace {

class ShowImageFormTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    ShowImageForm = &form_;
    // Axes with the depth axis, also after the 2D window's activation takes its view settings.
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    g.ShowAxis = g.AnalysisViewSettings.ShowAxis = true;
    g.DepthAxis = g.AnalysisViewSettings.DepthAxis = true;
    // The primary profile of the 2D window, whose header the globals hold again after a plot.
    Open(window_.procdata1, {Profile("LINE1.00T", 12, 30, Flat)});
    section_ = Profile("SECTION.01T", 40, 64, Waves);
    shell::FileHeader.DataFileNames[6] = section_;
    processing::ImageWindow.ImageWindowPlotCode = 6;
  }
  void TearDown() override {
    form_.hide();
    ShowImageForm = nullptr;
    DataAnalysisTest::TearDown();
  }
  // Every trace swings through the colour scale along its samples.
  static float Waves(int32_t t, int32_t s) { return static_cast<float>((s + t) % 16 - 8) * 500.0F; }
  const QImage& Shown() const { return form_.Image1->Picture().Image(); }
  std::string LabelText() const { return form_.Label1->text().toStdString(); }
  // Distinct colours of column x between rows top and bottom of the shown picture.
  size_t ColoursOfColumn(int x, int top, int bottom) const {
    std::set<QRgb> colours;
    for (int y = top; y < bottom; ++y) colours.insert(Shown().pixel(x, y));
    return colours.size();
  }
  // Resizes the window by `dx` pixels in width and lets the resize arrive.
  void WidenBy(int dx) {
    form_.resize(form_.width() + dx, form_.height());
    QApplication::processEvents();
  }

  TShowImageForm form_;
  std::string section_;
};

TEST_F(ShowImageFormTest, TheFilteredFkSectionIsDrawnWithoutTheDepthAxisWhichStaysOn) {
  const int32_t margin = plot::PlotGlobals.DefaultMarginLeft;
  struct Case {
    const char* caption;
    bool depthAxis;
    bool depthMargin;  // the right margin holds the depth axis
  };
  for (const Case& c : {Case{"filtered fk-section", true, false}, Case{"2D-velocity file", true, true},
                        Case{"2D-velocity file", false, false}}) {
    SCOPED_TRACE(std::string(c.caption) + (c.depthAxis ? " with" : " without") + " the depth axis");
    processing::ImageWindowHandOver.ShowSection(c.caption, c.depthAxis);

    ASSERT_TRUE(form_.isVisible());
    EXPECT_EQ(form_.windowTitle().toStdString(), c.caption);
    EXPECT_EQ(LabelText(), section_ + " / traces: 40 / samples: 64");
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    EXPECT_TRUE(plot::PlotGlobals.DepthAxis) << "the plot options keep their depth axis";
    EXPECT_EQ(shell::FileHeader.NumberOfTraces, 12) << "the header globals are the primary profile's again";

    // The waves change colour along every column of the section; the depth axis' margin is
    // one colour but for its ticks and numbers.
    const int top = plot::PlotGlobals.DefaultMarginTop;
    const int bottom = Shown().height();
    ASSERT_GT(Shown().width(), 2 * margin + 40);
    EXPECT_GT(ColoursOfColumn(margin + 10, top, bottom), 8U) << "the section is drawn";
    const int rightEdge = Shown().width() - 6;
    if (c.depthMargin) {
      EXPECT_LT(ColoursOfColumn(rightEdge, top, bottom), 4U);
      EXPECT_GT(ColoursOfColumn(Shown().width() - margin + 6, top, bottom), 1U) << "ticks of the depth axis";
    } else {
      EXPECT_GT(ColoursOfColumn(rightEdge, top, bottom), 8U) << "the section reaches the right edge";
    }
  }
}

TEST_F(ShowImageFormTest, AResizeReplotsSlotSixWhileTheReplotIsEnabledAndAnActivationDoesNot) {
  processing::ImageWindowHandOver.ShowSection("filtered fk-section", true);
  const std::string first = LabelText();
  const int width = Shown().width();
  const std::string other = Profile("OTHER.01T", 25, 64, Waves);
  shell::FileHeader.DataFileNames[6] = other;

  form_.FormActivate();
  WidenBy(0);
  EXPECT_EQ(LabelText(), first) << "no size change";
  processing::ImageWindow.ImageWindowReplotEnabled = false;
  WidenBy(40);
  EXPECT_EQ(LabelText(), first) << "re-plot disabled";

  processing::ImageWindow.ImageWindowReplotEnabled = true;
  WidenBy(60);
  EXPECT_EQ(LabelText(), other + " / traces: 25 / samples: 64");
  EXPECT_EQ(Shown().width(), width + 100) << "the picture follows the scroll box";
  EXPECT_GT(ColoursOfColumn(Shown().width() - 6, plot::PlotGlobals.DefaultMarginTop, Shown().height()), 8U)
      << "still without the depth axis";
  EXPECT_TRUE(plot::PlotGlobals.DepthAxis);
}

TEST_F(ShowImageFormTest, TheWindowFitsASmallScreenWithItsFileTextWhole) {
  shell::FileHeader.DataFileNames[6] = Profile("A_RATHER_LONG_NAME_OF_A_FILTERED_SPECTRUM_SECTION.01T", 40, 64, Waves);
  processing::ImageWindowHandOver.ShowSection("filtered fk-section", false);
  platform::testsupport::ExpectFitsWithWholeCaptions(form_);
}

}  // namespace
}  // namespace analysis
