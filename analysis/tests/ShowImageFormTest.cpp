// The image window beside the 2D window: the steps' hook shows a section under its caption, the
// filtered f-k section without the depth axis (which stays on), a resize re-plots slot 6 while
// the re-plot is enabled, the amplitude scale of the plot mode is shown, typed and stepped, and
// the line-choice map's profile of a line along y is shown turned.
#include "analysis/forms/ShowImageForm.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTransform>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/WindowFit.h"
#include "shell/profile/FileHeaderFile.h"
#include "signal/ProcessingState.h"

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
  // Resizes the window by `dx` pixels in width (and `dy` in height) and lets the resize arrive.
  void WidenBy(int dx, int dy = 0) {
    form_.resize(form_.width() + dx, form_.height() + dy);
    QApplication::processEvents();
  }
  // Shows the section and then points slot 6 at another file: the label tells whether a later
  // call re-plotted.
  void ShowThenSwapTheFile() {
    processing::ImageWindowHandOver.ShowSection("2D-velocity file", true);
    other_ = Profile("OTHER.01T", 25, 64, Waves);
    shell::FileHeader.DataFileNames[6] = other_;
  }
  bool ReplottedTheOtherFile() const { return LabelText() == other_ + " / traces: 25 / samples: 64"; }

  TShowImageForm form_;
  std::string section_;
  std::string other_;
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
  EXPECT_GE(Shown().width(), width + 100) << "the picture follows the scroll box";
  EXPECT_LE(Shown().width(), form_.ScrollBox1->viewport()->width());
  EXPECT_GT(ColoursOfColumn(Shown().width() - 6, plot::PlotGlobals.DefaultMarginTop, Shown().height()), 8U)
      << "still without the depth axis";
  EXPECT_TRUE(plot::PlotGlobals.DepthAxis);
}

TEST_F(ShowImageFormTest, TheWindowFitsASmallScreenWithItsFileTextWhole) {
  shell::FileHeader.DataFileNames[6] = Profile("A_RATHER_LONG_NAME_OF_A_FILTERED_SPECTRUM_SECTION.01T", 40, 64, Waves);
  processing::ImageWindowHandOver.ShowSection("filtered fk-section", false);
  platform::testsupport::ExpectFitsWithWholeCaptions(form_);
}

TEST_F(ShowImageFormTest, AResizeByAFewPixelsReplotsOnceAndAnActivationNotAtAll) {
  processing::ImageWindowHandOver.ShowSection("2D-velocity file", true);
  // From here every plot attempt tells itself by the header reader's message.
  ASSERT_TRUE(platform::DeleteFile(shell::HeaderFileNameFor(section_)));
  prompter_.Clear();
  form_.FormActivate();
  EXPECT_TRUE(prompter_.Messages().empty()) << "an activation does not re-plot";
  WidenBy(3, 2);
  EXPECT_EQ(prompter_.Messages().size(), 1U) << "one re-plot";
  form_.FormActivate();
  WidenBy(0);
  EXPECT_EQ(prompter_.Messages().size(), 1U);
}

TEST_F(ShowImageFormTest, TheScaleOfThePlotModeIsShownTypedAndStepped) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  struct Case {
    const char* mode;
    bool normalize;
    const char* shown;
  };
  h.WiggleScale = 2.5F;
  h.WiggleScaleNorm = 4;
  h.PlotScale = 1.25F;
  g.PlotScaleNormalized = 0.5F;
  for (const Case& c : {Case{"Wigglemode", false, "2.5"}, Case{"Wigglemode", true, "4"}, Case{"Pointmode", false, "1.25"},
                        Case{"Pointmode", true, "0.5"}}) {
    SCOPED_TRACE(std::string(c.mode) + (c.normalize ? " normalized" : ""));
    h.PlotMode = c.mode;
    g.TraceNormalize = c.normalize;
    form_.FormShow();
    EXPECT_EQ(form_.PlotscaleEdit->text().toStdString(), c.shown);
  }

  // Point mode with trace normalisation: the typed scale is PlotScaleNormalized, plotted at once.
  ShowThenSwapTheFile();
  form_.PlotscaleEdit->setText(QStringLiteral("3.5"));
  EXPECT_FLOAT_EQ(g.PlotScaleNormalized, 3.5F);
  EXPECT_TRUE(ReplottedTheOtherFile());
  // A half-typed text keeps the scale; a text that is no number is refused and not plotted.
  form_.PlotscaleEdit->setText(QStringLiteral("-"));
  EXPECT_FLOAT_EQ(g.PlotScaleNormalized, 3.5F);
  shell::FileHeader.DataFileNames[6] = section_;
  prompter_.Clear();
  form_.PlotscaleEdit->setText(QStringLiteral("3x"));
  EXPECT_EQ(prompter_.LastMessageText(), "'3x' is not a valid floating point value");
  EXPECT_TRUE(ReplottedTheOtherFile());

  // The spin button: 20 % larger, shown and plotted.
  form_.SpinButton1UpClick();
  EXPECT_FLOAT_EQ(g.PlotScaleNormalized, 4.2F);
  EXPECT_EQ(form_.PlotscaleEdit->text().toStdString(), "4.2");
  EXPECT_EQ(LabelText(), section_ + " / traces: 40 / samples: 64");
  form_.SpinButton1DownClick();
  EXPECT_FLOAT_EQ(g.PlotScaleNormalized, 3.36F);
}

TEST_F(ShowImageFormTest, AnInteractiveChoiceProfileAlongYIsTheProfileAlongXTurnedBy90Degrees) {
  processing::ImageWindow.ImageWindowPlotCode = 8;
  const auto setDirection = [&](const char* direction) {
    shell::ReadListedFileHeader(6);
    shell::FileHeader.ProfileDirection = direction;
    ASSERT_TRUE(shell::WriteFileHeader(false));
    shell::ReadListedFileHeader(1);
  };
  // A scroll box higher than wide, which the window can exchange by growing wider.
  form_.resize(640, 900);
  setDirection("y");
  processing::ImageWindowHandOver.ShowSection("interactive choice file", true);
  // Both pictures are plotted once the window's layout has settled.
  QApplication::processEvents();
  form_.FormResize(form_.PlotscaleEdit);
  const QImage turned = Shown().copy();
  const QSize area = form_.ScrollBox1->viewport()->size();
  ASSERT_GT(turned.height(), turned.width() + 100) << "a high picture for the high scroll box";

  // The same profile along x plotted into a scroll box of the exchanged size.
  setDirection("X");
  WidenBy(area.height() - area.width(), area.width() - area.height());
  ASSERT_EQ(form_.ScrollBox1->viewport()->size(), area.transposed());
  form_.FormResize(form_.PlotscaleEdit);
  const QImage straight = Shown().copy();
  ASSERT_EQ(straight.size(), turned.size().transposed());
  EXPECT_EQ(straight.transformed(QTransform().rotate(-90)), turned);
  EXPECT_NE(straight.transformed(QTransform().rotate(90)), turned) << "turned the other way";
}

TEST_F(ShowImageFormTest, TheLineMapPlacesTheWindowBesideItsLineAndAZeroSizeKeepsTheWindowsOwn) {
  processing::ImageWindow.ImageWindowPlotCode = 8;
  form_.resize(500, 400);
  processing::ImageWindowHandOver.ShowSectionAt("interactive choice file", {.Left = 120, .Top = 60, .Width = 0, .Height = 520});
  EXPECT_TRUE(form_.isVisible());
  EXPECT_EQ(form_.windowTitle().toStdString(), "interactive choice file");
  EXPECT_EQ(form_.pos(), QPoint(120, 60));
  EXPECT_EQ(form_.height(), 520);
  EXPECT_EQ(LabelText().substr(0, section_.size()), section_);
  // A place beyond the screen keeps the frame on it.
  processing::ImageWindowHandOver.ShowSectionAt("interactive choice file", {.Left = 5000, .Top = 5000, .Width = 300, .Height = 300});
  platform::testsupport::ExpectPlacedOnScreen(form_);
}

}  // namespace
}  // namespace analysis
