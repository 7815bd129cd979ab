// The individual cut: its plane, dip and azimuth read-out, the sketch of the block, and the
// vertical cut written as a 2D profile.
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/qt/QtCanvas.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/IndividualCut.h"
#include "threed/IndividualCutProfile.h"

namespace threed {
namespace {

// Checks the plane laid through three grid points of a block, from its angles to the sketch and
// the profile file made from it. Points are given as x, y, z with grid numbers from 1, and z = 1
// is the top slice. The plane itself is computed in grid steps; spacings come in later, when dip
// and azimuth are asked for. The profile tests pass their file names and read the resulting header
// through the shell's global state, so a later write replaces the header values of an earlier one.
IndividualCutPoints3 Points(std::array<int32_t, 3> p1, std::array<int32_t, 3> p2, std::array<int32_t, 3> p3) {
  IndividualCutPoints3 p;
  for (size_t k = 0; k < 3; ++k) {
    const std::array<int32_t, 3>& q = k == 0 ? p1 : k == 1 ? p2 : p3;
    p.X[k] = q[0];
    p.Y[k] = q[1];
    p.Z[k] = q[2];
  }
  return p;
}

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }

TEST(IndividualCutTest, TheDipIsTheAngleOfThePlaneToTheHorizontalInWorldUnits) {
  struct Case {
    IndividualCutPoints3 points;
    IndividualCutUnits units;
    double dip;
  };
  // One slice per x step with a z spacing of tan 30 makes a slope of exactly 30 degrees. The case
  // with spacing 0.5 and depth factor 2 tan 30 has the same product and so the same dip.
  const double tan30 = std::tan(std::numbers::pi / 6);
  const Case cases[] = {
      {Points({1, 1, 4}, {5, 2, 4}, {2, 7, 4}), {1, 1, 1, 1}, 0},      // one slice
      {Points({1, 1, 1}, {2, 1, 2}, {1, 2, 1}), {1, 1, tan30, 1}, 30},  // rises tan 30 per x step
      {Points({3, 1, 1}, {3, 1, 2}, {2, 5, 1}), {2, 1, 1, 1}, 90},  // through the z axis direction
      // The depth factor stretches z like its spacing.
      {Points({1, 1, 1}, {2, 1, 2}, {1, 2, 1}), {1, 1, 0.5, 2 * tan30}, 30},
      {Points({1, 1, 1}, {2, 2, 2}, {3, 3, 3}), {1, 1, 1, 1}, 0},  // on one line: no plane
  };
  for (const Case& c : cases) {
    const IndividualCutPlane plane = IndividualCutPlaneOf(c.points, 100);
    EXPECT_NEAR(Degrees(IndividualCutDip(plane, c.units)), c.dip, 1e-9) << c.dip;
  }
  // Reuses the 30 degree case to fix the text form: three decimals, a blank and the degree sign as
  // the single byte B0.
  const IndividualCutPlane thirty = IndividualCutPlaneOf(cases[1].points, 100);
  EXPECT_EQ(IndividualCutAngleText("dip: ", IndividualCutDip(thirty, cases[1].units)), "dip: 30.000 \xB0");
}

TEST(IndividualCutTest, TheAzimuthIsTheDirectionOfThePlanesLineAtTheTop) {
  // B = 0: the plane holds x, its line at the top runs along y.
  const IndividualCutPlane alongY = IndividualCutPlaneOf(Points({3, 1, 1}, {3, 4, 1}, {3, 1, 5}), 100);
  // The edges (0, 3, 0) and (0, 0, 4) have a normal along x, so B is exactly 0. The check makes
  // sure that the next line really covers this case, where a slope cannot be had by dividing by B.
  ASSERT_EQ(alongY.B, 0);
  EXPECT_EQ(IndividualCutAngleText("azimuth: ", IndividualCutAzimuth(alongY, {1, 1, 1, 1})), "azimuth: 90.000 \xB0");
  const IndividualCutPlane alongX = IndividualCutPlaneOf(Points({1, 2, 1}, {4, 2, 1}, {1, 2, 5}), 100);
  // Here the normal points along y and the line at the top along x, the direction from which the
  // azimuth is counted.
  EXPECT_NEAR(Degrees(IndividualCutAzimuth(alongX, {1, 1, 1, 1})), 0, 1e-9);
  // The diagonal of a grid of x spacing 1 and y spacing 2: y rises 2 per unit of x.
  const IndividualCutPlane diagonal = IndividualCutPlaneOf(Points({1, 1, 1}, {3, 3, 1}, {1, 1, 5}), 100);
  // One grid step along the diagonal is 1 in x and 2 in y, so the angle is atan 2, about 63.43
  // degrees, and not the 45 degrees of the bare grid.
  EXPECT_NEAR(Degrees(IndividualCutAzimuth(diagonal, {1, 2, 1, 1})), Degrees(std::atan2(2, 1)), 1e-9);
}

TEST(IndividualCutTest, TheFillScaleGivesTheDistanceWithinWhichASampleLiesOnThePlane) {
  const IndividualCutPlane plane = IndividualCutPlaneOf(Points({1, 1, 3}, {4, 1, 3}, {1, 4, 3}), 100);
  // A fill scale of 100 reaches half a grid step to either side of the plane. The plane is the
  // slice z = 3, so the distance is the difference in z: 3.5 still belongs to the cut, as the
  // limit is included, and 3.6 does not.
  EXPECT_DOUBLE_EQ(plane.Tolerance, 0.5);
  EXPECT_TRUE(OnIndividualCut(plane, 2, 2, 3));
  EXPECT_TRUE(OnIndividualCut(plane, 2, 2, 3.5));
  EXPECT_FALSE(OnIndividualCut(plane, 2, 2, 3.6));
}

TEST(IndividualCutTest, OnlyACutWithTwoTopPointsAndOneDeeperIsVertical) {
  const std::pair<std::array<int32_t, 3>, bool> cases[] = {
      {{1, 1, 5}, true}, {{1, 7, 1}, true}, {{3, 1, 1}, true}, {{1, 1, 1}, false}, {{2, 3, 1}, false}};
  for (const auto& [z, vertical] : cases) {
    // The x and y places stay the same, so the answer rests on z alone. With z = 1, 1, 5 the plane
    // dips by atan 4, about 76 degrees, and still counts as vertical. Three points at the top or
    // just one do not.
    EXPECT_EQ(IsVerticalIndividualCut(Points({1, 1, z[0]}, {2, 1, z[1]}, {1, 2, z[2]})), vertical)
        << z[0] << z[1] << z[2];
  }
}

class IndividualCutSketchTest : public ::testing::Test {
 protected:
  QImage Drawn(bool drawCut) {
    QImage image(200, 200, QImage::Format_RGB32);
    // Cyan is none of the colours the tests look for, so untouched background is never taken for a
    // drawn pixel.
    image.fill(Qt::cyan);
    {
      // The inner block ends the canvas before the image is returned and its pixels are read.
      platform::QtCanvas canvas(image);
      IndividualCutSketch sketch;
      sketch.XMax = sketch.XTo = 10;
      sketch.YMax = sketch.YTo = 8;
      sketch.ZMax = sketch.ZTo = 12;
      sketch.Points = Points({1, 1, 6}, {10, 1, 6}, {1, 8, 6});
      sketch.Plane = IndividualCutPlaneOf(sketch.Points, 100);
      sketch.DrawCut = drawCut;
      // Kept so that a test can turn sample numbers into pixels with the same block limits as the
      // drawing.
      sketch_ = sketch;
      DrawIndividualCutSketch(canvas, image.width(), sketch);
    }
    return image;
  }
  static int Count(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
      // Counts exact matches only; a blended shade of the colour is left out.
      for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == colour ? 1 : 0;
    }
    return n;
  }
  IndividualCutSketch sketch_;
};

TEST_F(IndividualCutSketchTest, TheCutsPixelsAreRedOnlyWhenItIsDrawnTheFrameAndPointsAlways) {
  const QImage withCut = Drawn(true);
  const QImage without = Drawn(false);
  // A loose lower limit, so that the exact number of cut pixels is not fixed. The zero below shows
  // that neither the frame nor the points use red.
  EXPECT_GT(Count(withCut, qRgb(255, 0, 0)), 50);
  EXPECT_EQ(Count(without, qRgb(255, 0, 0)), 0);
  // The edge length of a 200-pixel sketch is 116, its slant 82: the front square's corner.
  for (const QImage* image : {&withCut, &without}) {
    EXPECT_EQ(image->pixel(0, 82 + 116), qRgb(0, 0, 0));
    EXPECT_EQ(image->pixel(116 + 82, 0), qRgb(0, 0, 0));
    // sketch_ comes from the second drawing, but the two differ only in DrawCut, so the place
    // holds for both images.
    const platform::Point p = IndividualCutSketchPixel(200, sketch_, 10, 1, 6);
    EXPECT_EQ(image->pixel(p.x, p.y), qRgb(0, 255, 0)) << "point 2's circle";
  }
  // A sample on the plane is drawn one pixel left of its place.
  const platform::Point onPlane = IndividualCutSketchPixel(200, sketch_, 5, 4, 6);
  EXPECT_EQ(withCut.pixel(onPlane.x - 1, onPlane.y), qRgb(255, 0, 0));
}

class IndividualCutProfileTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    platform::testsupport::SharedStateTest::SetUp();
    // Grid numbers start at 1, so each side has one element more and index 0 stays unused.
    block_.Resize(kX + 1, kY + 1, kZ + 1);
    for (int32_t j = 1; j <= kX; ++j) {
      for (int32_t k = 1; k <= kY; ++k) {
        // The value spells out its place: 425 is x 4, y 2, sample 5. The largest, 435, fits into
        // 16 bits.
        for (int32_t s = 1; s <= kZ; ++s) block_(j, k, s) = static_cast<int16_t>(100 * j + 10 * k + s);
      }
    }
    shell::Globals.OutputFileName = folder_ / "CUT.DAT";
    shell::FileHeader.OutputHeaderFileName = folder_ / "CUT.PAR";
    shell::FileHeader.DataFormat = 3;
  }
  IndividualCutWrite Write(const IndividualCutPoints3& points) {
    // The block has x spacing 2 and y spacing 0.5, starts at x 10 and y 20, and its time starts at
    // 3; the header values in the tests follow from these.
    const IndividualCutBlock block{&block_, kX, kY, kZ, 2.0, 0.5, 10.0, 20.0, 3.0};
    return WriteIndividualCutProfile(block, points, IndividualCutPlaneOf(points, 100), "a description");
  }
  static constexpr int32_t kX = 4, kY = 3, kZ = 5;
  processing::T3DSmallIntArray block_;
  platform::testsupport::TempFolder folder_;
};

TEST_F(IndividualCutProfileTest, AVerticalCutWritesTheColumnsOfItsGridPointsAlongItsLine) {
  ASSERT_EQ(Write(Points({1, 2, 1}, {4, 2, 1}, {1, 2, 5})), IndividualCutWrite::Written);
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.NumberOfTraces, 4);
  EXPECT_EQ(h.NumberOfSamples, kZ);
  EXPECT_EQ(h.ProfileDirection.Str(), "X");
  EXPECT_DOUBLE_EQ(h.XStart, 10);
  // Four columns are three steps: 10 + 3 x 2 = 16. The line stays on y number 2, hence 20 + 0.5 =
  // 20.5 below.
  EXPECT_DOUBLE_EQ(h.XEnd, 16);
  EXPECT_DOUBLE_EQ(h.YStart, 20.5);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 2);
  EXPECT_DOUBLE_EQ(h.StartTime, 3);
  const std::vector<float> samples = shell::testprofile::ReadProfileSamples(shell::Globals.OutputFileName);
  // Must hold before the samples are indexed.
  ASSERT_EQ(samples.size(), size_t{4 * kZ});
  EXPECT_EQ(samples[0], 121);
  // Samples lie trace after trace, so index 5 x 3 + 4 is the fifth sample of the fourth trace.
  EXPECT_EQ(samples[kZ * 3 + 4], 425);
}

TEST_F(IndividualCutProfileTest, ALineTowardsSmallerCoordinatesIsToBeReversedAndALongerYLineRunsAlongY) {
  EXPECT_EQ(Write(Points({4, 1, 1}, {1, 1, 1}, {4, 1, 5})), IndividualCutWrite::WrittenBackwards);
  EXPECT_EQ(Write(Points({1, 3, 1}, {1, 1, 1}, {1, 3, 4})), IndividualCutWrite::WrittenBackwards);
  EXPECT_EQ(shell::FileHeader.ProfileDirection.Str(), "Y");
  EXPECT_EQ(shell::FileHeader.ProfileConstant.Str(), "X");
  // The start belongs to point 1 at y number 3, 20 + 2 x 0.5 = 21, and the end to point 2 at y
  // number 1. The header thus keeps the order of the points even when the start is the larger
  // value.
  EXPECT_DOUBLE_EQ(shell::FileHeader.ProfileStart, 21);
  EXPECT_DOUBLE_EQ(shell::FileHeader.ProfileEnd, 20);
}

TEST_F(IndividualCutProfileTest, APlaneThroughNoGridPointWritesNoTracesAndIncrementOne) {
  // y = 9 lies outside the three rows of the block, so no column is met. This still counts as
  // written, with both files present and an increment of 1 in place of the x spacing 2.
  ASSERT_EQ(Write(Points({1, 9, 1}, {4, 9, 1}, {1, 9, 5})), IndividualCutWrite::Written);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 0);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1);
  EXPECT_TRUE(platform::FileExists(shell::Globals.OutputFileName));
  EXPECT_TRUE(platform::FileExists(shell::FileHeader.OutputHeaderFileName));
}

TEST_F(IndividualCutProfileTest, AFailedWriteLeavesTheFilesThatStoodThere) {
  ASSERT_EQ(Write(Points({1, 2, 1}, {4, 2, 1}, {1, 2, 5})), IndividualCutWrite::Written);
  std::string before;
  ASSERT_EQ(platform::ReadWholeFile(shell::Globals.OutputFileName, before), 0);
  // The folder "missing" is not created, so the data file cannot be opened there.
  shell::Globals.OutputFileName = folder_ / "missing/CUT.DAT";
  // This cut runs along y number 1 instead of 2, so its samples would differ from the stored ones
  // if they reached CUT.DAT.
  EXPECT_EQ(Write(Points({1, 1, 1}, {4, 1, 1}, {1, 1, 5})), IndividualCutWrite::Failed);
  std::string after;
  ASSERT_EQ(platform::ReadWholeFile(folder_ / "CUT.DAT", after), 0);
  EXPECT_EQ(after, before);
}

}  // namespace
}  // namespace threed
