// The hodogram window over a three-component profile: the motion of the plane's components as
// crosses and lines around the centre of its picture, the trace outside the plane, the window at
// the trace's ends, resizing and closing; and the numbering of components that the trace headers
// lack.
#include "analysis/forms/HodogramForm.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "analysis/Hodogram.h"
#include "analysis/forms/ThreeCompTraceHeaders.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderForm.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace analysis::hodogramtest {
namespace {

constexpr int32_t kSamples = 100;

// A wave that is not symmetric about zero.
float Wave(int32_t s) { return static_cast<float>(1000 * std::sin(2 * std::numbers::pi * s / 10.0) + 10 * s); }

// Two ensembles; x moves half as far as y, in phase, z on its own.
float Motion(int32_t t, int32_t s) {
  const int32_t component = (t - 1) % 3 + 1;
  if (component == 1) return 0.5F * Wave(s);
  if (component == 2) return Wave(s);
  return static_cast<float>(700 * std::cos(0.7 * s));
}

bool IsAqua(QRgb pixel) { return qRed(pixel) == 0 && qGreen(pixel) == 255 && qBlue(pixel) == 255; }
bool IsBlack(QRgb pixel) { return qGray(pixel) < 64; }

class HodogramFormTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    profile_ = Profile("HODO.00T", 6, kSamples, Motion, "Wigglemode", 0, [](int32_t t, shell::TTraceRecord& h) {
      h.FieldRecordNumber = (t - 1) % 3 + 1;
      h.EnsembleNumber = (t - 1) / 3 + 1;
    });
    Open(window_.procdata1, {profile_});
    form_.show();
    form_.resize(320, 360);
    QApplication::processEvents();
  }
  void TearDown() override {
    delete io::TraceHeaderForm;
    DataAnalysisTest::TearDown();
  }

  const QImage& Image() const { return form_.Image1->Picture().Image(); }

  // Plots the window of `window` samples at `time` for trace `trace` in plane "xy" with the
  // 3-component panel on, sorted by components when sortBox is 1; returns the trace the form
  // leaves there.
  int32_t Plot(double window, double time, int32_t trace, int32_t actWindow = 1, int32_t sortBox = 0) {
    plot::PlotHost.ThreeCompMode = true;
    plot::PlotHost.ThreeCompSortBoxIndex = sortBox;
    plot::PlotHost.ThreeCompAnalysis = {.Plane = processing::ThreeCompPlaneXY};
    int32_t t = trace;
    form_.PlotHodogramAndTracesIntoImage(profile_, window, time, t, 1, actWindow, (trace - 1) % 3 + 1);
    return t;
  }

  std::string profile_;
  THodogramForm form_{&window_};
};

TEST_F(HodogramFormTest, TheCrossesOfAStraightMotionLieOnItsLineThroughTheCentre) {
  form_.ShowLine->setChecked(false);
  EXPECT_EQ(Plot(20, 30, 5), 4) << "the first trace of the second ensemble";
  const QImage& image = Image();
  ASSERT_EQ(image.size(), form_.Image1->size());
  // The geometry of the picture: centre, radius, the scale of the largest sample.
  platform::Canvas& canvas = form_.Image1->Picture().GetCanvas();
  canvas.font = shell::Globals.TextFont;
  const int f = canvas.TextHeight("x");
  const int cx = image.width() / 2;
  const int cy = image.height() / 2;
  const int r = std::min(image.width(), image.height()) / 2 - f - 2;
  float largest = 0;
  for (int32_t s = 31; s <= 50; ++s) largest = std::max(largest, std::fabs(Wave(s)));
  const double scale = r / static_cast<double>(largest);
  for (int32_t s = 31; s <= 50; ++s) {
    // Horizontal: y (East); vertical: x (North), half as far.
    const int px = cx + static_cast<int>(std::nearbyint(Wave(s) * scale));
    const int py = cy - static_cast<int>(std::nearbyint(0.5F * Wave(s) * scale));
    EXPECT_TRUE(IsBlack(image.pixel(px, py))) << "sample " << s;
    // Its mirror image across the horizontal axis holds no cross.
    if (std::abs(py - cy) > 8) {
      EXPECT_TRUE(IsAqua(image.pixel(px, 2 * cy - py))) << "sample " << s;
    }
  }
  // Every dark pixel within the motion's circle, off the axes and below the texts, lies near
  // the line through the centre.
  int dark = 0;
  for (int y = 3 * f + 15; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (x == cx || y == cy || std::hypot(x - cx, y - cy) > r - 3 || !IsBlack(image.pixel(x, y))) continue;
      ++dark;
      EXPECT_LE(std::fabs((y - cy) + 0.5 * (x - cx)) / std::sqrt(1.25), 6.0) << x << ", " << y;
    }
  }
  EXPECT_GT(dark, 20);
  EXPECT_TRUE(IsAqua(image.pixel(image.width() - 1, image.height() - 1)));
}

TEST_F(HodogramFormTest, TheLineJoinsThePointsInTheirOrder) {
  form_.ShowPoints->setChecked(false);
  Plot(3, 30, 4);
  const QImage& image = Image();
  platform::Canvas& canvas = form_.Image1->Picture().GetCanvas();
  canvas.font = shell::Globals.TextFont;
  const int r = std::min(image.width(), image.height()) / 2 - canvas.TextHeight("x") - 2;
  const int cx = image.width() / 2;
  const int cy = image.height() / 2;
  float largest = 0;
  for (int32_t s = 31; s <= 33; ++s) largest = std::max(largest, std::fabs(Wave(s)));
  const double scale = r / static_cast<double>(largest);
  // Halfway between the points of samples 31 and 32 the line is drawn.
  const double h = (Wave(31) + Wave(32)) / 2 * scale;
  const QPoint between(cx + static_cast<int>(std::nearbyint(h)), cy - static_cast<int>(std::nearbyint(h / 2)));
  bool drawn = false;
  for (int dy = -1; dy <= 1; ++dy) drawn = drawn || IsBlack(image.pixel(between + QPoint(0, dy)));
  EXPECT_TRUE(drawn);
}

TEST_F(HodogramFormTest, TheTraceOutsideThePlaneGetsTheBackgroundOnly) {
  struct Case {
    const char* name;
    int32_t trace;
    int32_t actWindow;
    int32_t sortBox;
  };
  for (const Case& c : {Case{"z trace in xy", 3, 1, 0}, Case{"window 3 sorted by components", 1, 3, 1}}) {
    Plot(20, 30, c.trace, c.actWindow, c.sortBox);
    const QImage& image = Image();
    int other = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) other += IsAqua(image.pixel(x, y)) ? 0 : 1;
    }
    EXPECT_EQ(other, 0) << c.name;
  }
  // Sorted by components, window 1 shows the x traces: the hodogram is drawn.
  Plot(20, 30, 3, 1, 1);
  EXPECT_TRUE(IsBlack(Image().pixel(Image().width() / 2, Image().height() / 2)));
}

TEST_F(HodogramFormTest, SamplesBeyondTheTraceCountAsZero) {
  platform::RecordFile file;
  ASSERT_TRUE(shell::OpenTraceFileQuietly(file, profile_));
  struct Case {
    const char* name;
    double time;
    int32_t start;
    int32_t firstSample;  // of the window of 10 samples
  };
  for (const Case& c : {Case{"at the end", 95, processing::ThreeCompStartAtSample, 96},
                        Case{"before the start", 3, processing::ThreeCompStartWindowBefore, -6},
                        Case{"centred at the start", 1, processing::ThreeCompStartHalfWindowBefore, -3}}) {
    HodogramMotion motion;
    ASSERT_TRUE(ReadHodogramMotion(file, 1, 10, c.time,
                                   {.Plane = processing::ThreeCompPlaneXY, .AnalysisStart = c.start}, motion));
    ASSERT_EQ(motion.Horizontal.size(), 11U);
    for (int32_t k = 1; k <= 10; ++k) {
      const int32_t s = c.firstSample + k - 1;
      const float expected = s >= 1 && s <= kSamples ? Wave(s) : 0.0F;
      EXPECT_EQ(motion.Horizontal[static_cast<size_t>(k)], expected) << c.name << " k " << k;
      EXPECT_EQ(motion.Vertical[static_cast<size_t>(k)], 0.5F * expected) << c.name << " k " << k;
    }
  }
  // The motion's polarisation: a straight line, at atan(2) from North towards East.
  HodogramMotion motion;
  ASSERT_TRUE(ReadHodogramMotion(file, 1, 20, 30, {.Plane = processing::ThreeCompPlaneXY}, motion));
  EXPECT_NEAR(motion.Linearity, 1.0, 1e-5);
  const double expected = std::atan(2.0) * 180 / std::numbers::pi;
  EXPECT_NEAR(std::fmod(motion.Angle, 180.0), expected, 1e-3);
  EXPECT_FALSE(ReadHodogramMotion(file, 1, 0.2, 30, {}, motion)) << "no sample in the window";
  EXPECT_FALSE(ReadHodogramMotion(file, 1, 20, 30, {.Plane = processing::ThreeCompPlaneXYZ}, motion));
  file.Close();
}

TEST_F(HodogramFormTest, ResizingClearsThePictureAndCloseClosesTheWindow) {
  platform::testsupport::ExpectFitsWithWholeCaptions(form_);
  EXPECT_TRUE(form_.ShowPoints->isChecked());
  EXPECT_TRUE(form_.ShowLine->isChecked());
  EXPECT_EQ(form_.exit1->text(), QStringLiteral("&close"));
  Plot(20, 30, 1);
  EXPECT_TRUE(IsAqua(Image().pixel(1, Image().height() - 2)));
  form_.resize(form_.width() + 40, form_.height() + 30);
  QApplication::processEvents();
  const QImage& image = Image();
  EXPECT_EQ(image.size(), form_.Image1->size());
  int drawn = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) drawn += IsAqua(image.pixel(x, y)) || IsBlack(image.pixel(x, y)) ? 1 : 0;
  }
  EXPECT_EQ(drawn, 0) << "an empty picture";
  form_.exit1->trigger();
  EXPECT_FALSE(form_.isVisible());
}

TEST_F(HodogramFormTest, MissingComponentNumbersAreSetOnceWithTheMessage) {
  const std::string unnumbered = Profile("PLAIN.00T", 7, 10, Motion);
  const auto componentsAndEnsembles = [&] {
    std::vector<int32_t> numbers;
    shell::ReadDataFileHeader(unnumbered);
    shell::ForEachTrace(unnumbered, 7, [&](int32_t) {
      numbers.push_back(shell::Traces.TraceHeader.FieldRecordNumber);
      numbers.push_back(shell::Traces.TraceHeader.EnsembleNumber);
    });
    return numbers;
  };
  Check3CompTraceHeaders(unnumbered);
  EXPECT_EQ(componentsAndEnsembles(), (std::vector<int32_t>{1, 1, 2, 1, 3, 1, 1, 2, 2, 2, 3, 2, 1, 3}));
  const std::vector<std::string> once = {
      "3component traceheader values (ensembleno and component) have been automatically set"};
  EXPECT_EQ(prompter_.MessageTexts(), once);
  // Numbered now, and the profile numbered from the start: no further message.
  Check3CompTraceHeaders(unnumbered);
  Check3CompTraceHeaders(profile_);
  Check3CompTraceHeaders("");
  EXPECT_EQ(prompter_.MessageTexts(), once);
}

}  // namespace
}  // namespace analysis::hodogramtest
