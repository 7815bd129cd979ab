// One trace as a curve: where its points lie, the centre line without a scale, and the time
// ranges that draw nothing.
#include "plot/SingleTraceCurve.h"

#include <QImage>
#include <gtest/gtest.h>

#include <vector>

#include "platform/qt/QtPicture.h"
#include "plot/PlotState.h"
#include "plot/tests/PlotStateFixture.h"

namespace plot {
namespace {

class SingleTraceCurveTest : public testsupport::PlotStateTest {
 protected:
  void SetUp() override {
    PlotStateTest::SetUp();
    PlotGlobals.PlotMarginTop = 0;
    PlotGlobals.WiggleFillColor = platform::clBlue;
    samples_.assign(12, 0.0F);  // samples 1..11 at times 0..10
  }
  // A 110 x 110 picture, white, with the curve of samples_ from time 0 to 10 (11 points, ten
  // pixels apart down the picture).
  QImage Draw(float maxAbs, bool clear = true, float to = 10) {
    platform::QtPicture picture(110, 110);
    picture.GetCanvas().FillRect({0, 0, 110, 110});
    PlotSingleTraceCurve(samples_, picture,
                         {.T1 = 0, .TFrom = 0, .TTo = to, .Dt = 1, .N = 11, .Clear = clear}, maxAbs);
    return picture.Image();
  }
  std::vector<float> samples_;
};

TEST_F(SingleTraceCurveTest, SamplesSwingAboutTheCentreOverTheWidth) {
  samples_[6] = 2;  // 100 pixels span -2..2: 25 pixels a unit
  const QImage image = Draw(2);
  EXPECT_EQ(image.pixel(55, 10), qRgb(0, 0, 255));   // sample 1
  EXPECT_EQ(image.pixel(105, 60), qRgb(0, 0, 255));  // sample 6 at 55 + 50
  EXPECT_EQ(image.pixel(5, 60), qRgb(0, 255, 255));  // aqua behind the curve
}

TEST_F(SingleTraceCurveTest, WithoutScaleEveryPointLiesOnTheCentreLine) {
  samples_[6] = 2;
  const QImage image = Draw(0, false);
  for (int y = 10; y < 110; y += 10) EXPECT_EQ(image.pixel(55, y), qRgb(255, 0, 0)) << y;
  EXPECT_EQ(image.pixel(80, 60), qRgb(255, 255, 255));
}

TEST_F(SingleTraceCurveTest, AnEmptyTimeRangeDrawsNothing) {
  samples_[6] = 2;
  float maxAbs = 0;
  platform::QtPicture picture(110, 110);
  picture.GetCanvas().FillRect({0, 0, 110, 110});
  PlotSingleTraceCurve(samples_, picture, {.TFrom = 5, .TTo = 5, .Dt = 1, .N = 11, .ComputeMax = true, .Clear = true},
                       maxAbs);
  EXPECT_EQ(maxAbs, 0);
  for (int y = 0; y < 110; y += 5) {
    for (int x = 0; x < 110; x += 5) ASSERT_EQ(picture.Image().pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
  }
}

TEST_F(SingleTraceCurveTest, ComputedScaleIsTheLargestAmplitudeHalvedWhenOneSided) {
  samples_[3] = -4;
  samples_[8] = 3;
  float maxAbs = 0;
  platform::QtPicture picture(110, 110);
  PlotSingleTraceCurve(samples_, picture, {.TFrom = 0, .TTo = 10, .Dt = 1, .N = 11, .ComputeMax = true}, maxAbs);
  EXPECT_EQ(maxAbs, 4);
  PlotSingleTraceCurve(samples_, picture,
                       {.TFrom = 0, .TTo = 10, .Dt = 1, .N = 11, .OneSided = true, .ComputeMax = true}, maxAbs);
  EXPECT_EQ(maxAbs, 2);
}

}  // namespace
}  // namespace plot
