// The point sets of the 3D cube window: the stretched grid, the threshold test, the thinning and
// colours of the data mode (against a plain pass over every stretched point), the pick marks,
// the box of real coordinates with the "no distortion" choices and the ray colours.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "threed/CubePointCloud.h"

namespace threed {
namespace {

// A block of nx x ny x nz stored points (index 0 unused) filled by value(a, b, c).
template <class Value>
processing::T3DSmallIntArray Block(int32_t nx, int32_t ny, int32_t nz, Value value) {
  processing::T3DSmallIntArray block;
  // A fatal ASSERT can't be used here, because GoogleTest allows it only in functions that return
  // void.
  EXPECT_TRUE(block.Resize(nx + 1, ny + 1, nz + 1));
  for (int32_t a = 1; a <= nx; ++a) {
    for (int32_t b = 1; b <= ny; ++b) {
      for (int32_t c = 1; c <= nz; ++c) block(a, b, c) = static_cast<int16_t>(value(a, b, c));
    }
  }
  return block;
}

// The data mode as a plain two-pass walk over every point of the stretched grid.
CubeDataPoints PlainStretchedPasses(const CubeDataRequest& r) {
  // Serves as the reference for CollectCubeDataPoints. The first pass finds the count and the
  // largest magnitude, which the second needs for the thinning step and the colour factor. Index
  // mapping, threshold test and palette entry come from the shared helpers, so the comparison
  // covers the walk, the counting and the order of the marks, while the helpers have tests of
  // their own.
  CubeDataPoints out;
  out.Stretch = StretchOfCube(r.nx, r.ny, r.nz);
  const CubeStretch& s = out.Stretch;
  const auto value = [&](int32_t i, int32_t j, int32_t k) {
    return (*r.Data)(StoredIndexOfStretched(i, s.fx, r.nx), StoredIndexOfStretched(j, s.fy, r.ny),
                     StoredIndexOfStretched(k, s.fz, r.nz));
  };
  for (int32_t i = 1; i <= s.Nx; ++i) {
    for (int32_t j = 1; j <= s.Ny; ++j) {
      for (int32_t k = 1; k <= s.Nz; ++k) {
        const int32_t v = value(i, j, k);
        if (!PassesCubeThreshold(v, r.Polarity, r.Threshold)) continue;
        ++out.PassingCount;
        out.Largest = std::max(out.Largest, std::abs(v));
      }
    }
  }
  // With nothing passing, Step keeps its default and no colour factor is computed; the tested
  // function has to leave the same values.
  if (out.PassingCount == 0) return out;
  out.Step = CubeThinningStep(out.PassingCount, r.MaxPoints);
  // Scales magnitudes so that the threshold gives 0 and the largest gives 16. The divisor is
  // positive because a passing magnitude lies strictly above the threshold.
  const double factor = 16.0 / (out.Largest - r.Threshold);
  int64_t counter = 0;
  for (int32_t i = 1; i <= s.Nx; ++i) {
    for (int32_t j = 1; j <= s.Ny; ++j) {
      for (int32_t k = 1; k <= s.Nz; ++k) {
        const int32_t v = value(i, j, k);
        if (!PassesCubeThreshold(v, r.Polarity, r.Threshold)) continue;
        // The counter runs over passing points only and must advance for each of them. With step 2
        // the 2nd, 4th and 6th are kept, so the number of marks is the passing count div the step.
        if (++counter % out.Step != 0) continue;
        const int32_t key = r.PaletteColors ? CubePaletteEntry(std::abs(v), r.Threshold, factor) : 0;
        // A mark holds the axes in reverse, z first and x last, counted from 0. Key stays 0 when
        // no palette colours are asked for.
        out.Marks.push_back({double(k - 1), double(j - 1), double(i - 1), key});
      }
    }
  }
  return out;
}

TEST(CubeStretch, StretchesEveryAxisToAboutTheLongest) {
  // The longest axis has 500 points, so the factors are 500 / 100 = 5 and 500 / 50 = 10, and each
  // stretched size is the stored size times its factor.
  const CubeStretch s = StretchOfCube(100, 50, 500);
  EXPECT_EQ(s.fx, 5);
  EXPECT_EQ(s.fy, 10);
  EXPECT_EQ(s.fz, 1);
  EXPECT_EQ(s.Nx, 500);
  EXPECT_EQ(s.Ny, 500);
  EXPECT_EQ(s.Nz, 500);
  // Factor 3 over 4 stored points: index 1 shows 2 stretched points, the last one 4.
  const std::vector<int32_t> shown{0, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4};
  // The expected row equals i div 3 + 1, held at the last stored point: i = 12 would give 5 and is
  // held at 4. Entry 0 of the row is only padding for the 1-based index.
  for (int32_t i = 1; i <= 12; ++i) EXPECT_EQ(StoredIndexOfStretched(i, 3, 4), shown[size_t(i)]) << i;
}

TEST(CubeThreshold, TestsMagnitudeAndSign) {
  struct Case {
    double v;
    int32_t polarity;
    double threshold;
    bool passes;
  };
  // The sign of the threshold doesn't matter and the comparison is strict: 6 passes at -5, but 5
  // does not. An unknown polarity such as -1 lets nothing through, not even 100.
  const Case cases[] = {
      {6, CubePositiveAndNegative, -5, true},  {-6, CubePositiveAndNegative, -5, true},
      {5, CubePositiveAndNegative, -5, false}, {-5, CubePositiveAndNegative, 5, false},
      {1, CubePositive, 0, true},              {0, CubePositive, 0, false},
      {-1, CubePositive, 0, false},            {-7, CubeNegative, 5, true},
      {7, CubeNegative, 5, false},             {100, -1, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PassesCubeThreshold(c.v, c.polarity, c.threshold), c.passes)
        << c.v << " polarity " << c.polarity << " threshold " << c.threshold;
  }
}

TEST(CubeDataPoints, GivesTheMarksOfAPassOverEveryStretchedPoint) {
  struct Case {
    int32_t nx, ny, nz;
    int32_t polarity;
    double threshold;
    int32_t maxPoints;
    bool palette;
  };
  const Case cases[] = {
      {7, 3, 11, CubePositiveAndNegative, 20, 50, true},  // factors 2, 4, 1
      {1, 5, 2, CubePositive, 0, 7, false},                // one stored point across
      {9, 9, 9, CubeNegative, 10, 1000, true},             // no stretch, no thinning
      {4, 13, 6, CubePositiveAndNegative, -30, 3, true},   // negative threshold, strong thinning
      {5, 5, 3, CubePositive, 32000, 10, true},            // nothing passes
  };
  for (const Case& c : cases) {
    // The formula gives values from -50 to 50 in a scattered order, so both signs occur and a
    // wrong index mapping shows up in the marks.
    const auto block = Block(c.nx, c.ny, c.nz, [](int32_t a, int32_t b, int32_t s) {
      return ((a * 37 + b * 11 + s * 5) % 101) - 50;
    });
    const CubeDataRequest request{&block, c.nx, c.ny, c.nz, c.threshold, c.polarity, c.maxPoints, c.palette};
    const CubeDataPoints expected = PlainStretchedPasses(request);
    const CubeDataPoints got = CollectCubeDataPoints(request);
    SCOPED_TRACE(testing::Message() << c.nx << " x " << c.ny << " x " << c.nz);
    EXPECT_EQ(got.PassingCount, expected.PassingCount);
    EXPECT_EQ(got.Largest, expected.Largest);
    EXPECT_EQ(got.Step, expected.Step);
    // Compares order, position and key of every mark, so a faster walk must still visit the points
    // with z innermost and x outermost.
    EXPECT_EQ(got.Marks, expected.Marks);
  }
}

TEST(CubeDataPoints, ThinsToAtLeastTheMaximumAndBelowTwiceIt) {
  // 50 x 48 x 50 is not stretched: 120000 points.
  const auto all = Block(50, 48, 50, [](int32_t, int32_t, int32_t) { return 100; });
  // The step is 120000 div 50000 = 2, which leaves 60000 marks. The maximum is therefore a target
  // that may be exceeded, and not a limit for sizing a buffer.
  const CubeDataPoints thinned = CollectCubeDataPoints({&all, 50, 48, 50, 0, CubePositive, 50000, false});
  EXPECT_EQ(thinned.PassingCount, 120000);
  EXPECT_EQ(thinned.Step, 2);
  EXPECT_EQ(thinned.Marks.size(), 60000u);
  const auto fewer = Block(50, 48, 50, [](int32_t a, int32_t b, int32_t c) {
    // Numbers the points from 1 to 120000 with c running fastest and fills the first 99999. That
    // is the largest count still giving step 1, since 99999 div 50000 = 1.
    return ((a - 1) * 48 + (b - 1)) * 50 + c <= 99999 ? 100 : 0;
  });
  const CubeDataPoints whole = CollectCubeDataPoints({&fewer, 50, 48, 50, 0, CubePositive, 50000, false});
  EXPECT_EQ(whole.Step, 1);
  EXPECT_EQ(whole.Marks.size(), 99999u);
}

TEST(CubeDataPoints, PaletteEntriesRunFromJustAboveTheThresholdToTheLargest) {
  const double threshold = 100;
  // The factor is 16 / 800 = 0.02, so 500 gives (500 - 100) * 0.02 = 8, half of 16, and lands on
  // entry 64 of 128.
  const double factor = 16.0 / (900 - threshold);
  EXPECT_EQ(CubePaletteEntry(500, threshold, factor), 64);
  EXPECT_EQ(CubePaletteEntry(101, threshold, factor), 1);
  EXPECT_EQ(CubePaletteEntry(900, threshold, factor), 128);
  // Values in the block: the largest passing one takes the top entry.
  const auto block = Block(2, 1, 2, [](int32_t a, int32_t, int32_t c) { return a == 2 && c == 2 ? -900 : 500; });
  const CubeDataPoints got = CollectCubeDataPoints({&block, 2, 1, 2, threshold, CubePositiveAndNegative, 100, true});
  ASSERT_FALSE(got.Marks.empty());
  EXPECT_EQ(got.Largest, 900);
  // The walk begins at stored point (1, 1, 1) with 500 and ends at (2, 1, 2) with -900. The key
  // follows the magnitude, so the negative value takes the top entry.
  EXPECT_EQ(got.Marks.front().Key, 64);
  EXPECT_EQ(got.Marks.back().Key, 128);
}

TEST(CubePickMarks, PlacesPicksOnTheStretchedGridAndThins) {
  CubeGrid grid;
  grid.Stretch = StretchOfCube(10, 5, 20);  // factors 2, 4, 1
  grid.Sx = 100;
  grid.Sy = 50;
  grid.Sz = 0;
  grid.Dx = 0.5;
  grid.Dy = 2;
  grid.Dz = 0.25;
  const std::vector<CubePick> picks{{101.2, 56, 1.3, 205}, {100, 50, 0, 3}, {102, 52, 0.5, 7}};
  const std::vector<CubeMark> marks = CubePickMarks(picks, grid, false, 0, 1000);
  ASSERT_EQ(marks.size(), 3u);
  // x: Trunc(2 * 1.2 / 0.5) + 2 = 6; y: Trunc(4 * 6 / 2) + 4 = 16; time: Trunc(1.3 / 0.25) + 1 = 6.
  EXPECT_EQ(marks[0], (CubeMark{6, 16, 6, 205}));
  // A pick on the grid's origin gets the stretch factor itself on x and y, here 2 and 4, and 1 in
  // time. X of a mark holds the time and Z holds x.
  EXPECT_EQ(marks[1], (CubeMark{1, 4, 2, 3}));
  // xyz data measure the time down from the first z: Trunc((2 - 0.5) / 0.25) + 1 = 7.
  const std::vector<CubeMark> xyz = CubePickMarks(picks, grid, true, 2, 1000);
  EXPECT_EQ(xyz[2].X, 7);
  EXPECT_EQ(CubePickMarks(picks, grid, false, 0, 1).size(), 1u) << "step 3";
  EXPECT_EQ(CubePickMarks(picks, grid, false, 0, 2).size(), 3u) << "3 div 2 is step 1";
  const std::vector<CubePick> four(4, CubePick{});
  // Here 4 div 2 gives step 2, which leaves two marks.
  EXPECT_EQ(CubePickMarks(four, grid, false, 0, 2).size(), 2u);
}

TEST(CubeBox, NoDistortionWidensTheShorterExtentsAboutTheirCentres) {
  const CubeExtents e{0, 10, 100, 140, -5, 15};  // hx 10, hy 40, hz 20
  const CubeBox plain = FitCubeBox(e, CubeDistortionNo, false);
  EXPECT_DOUBLE_EQ(plain.Hx, 10);
  EXPECT_DOUBLE_EQ(plain.Hy, 40);
  EXPECT_DOUBLE_EQ(plain.Hz, 20);
  // Hx grows from 10 to the 40 of y about the centre 5, so XMin becomes 5 - 20 = -15. Z takes no
  // part in this choice and keeps 20.
  const CubeBox xy = FitCubeBox(e, CubeDistortionXY, false);
  EXPECT_DOUBLE_EQ(xy.Hx, 40);
  EXPECT_DOUBLE_EQ(xy.XMin, -15);
  EXPECT_DOUBLE_EQ(xy.Hy, 40);
  EXPECT_DOUBLE_EQ(xy.Hz, 20);
  // Now z is widened as well, from 20 to 40 about its centre 5, which moves ZMin to -15. Y is
  // already the longest and stays where it was.
  const CubeBox xyz = FitCubeBox(e, CubeDistortionXYZ, false);
  EXPECT_DOUBLE_EQ(xyz.Hx, 40);
  EXPECT_DOUBLE_EQ(xyz.XMin, -15);
  EXPECT_DOUBLE_EQ(xyz.Hy, 40);
  EXPECT_DOUBLE_EQ(xyz.YMin, 100);
  EXPECT_DOUBLE_EQ(xyz.Hz, 40);
  EXPECT_DOUBLE_EQ(xyz.ZMin, -15);
  // Drawn downwards, z widens about its centre through its end.
  const CubeBox down = FitCubeBox(e, CubeDistortionXYZ, true);
  EXPECT_DOUBLE_EQ(down.ZMax, 25);
  // Drawn downwards, the largest z, 25, maps to 0. For x the place is (0 + 15) / 40 * 1000 = 375,
  // stored in the mark's Z.
  EXPECT_EQ(CubeBoxMark(down, 1000, 0, 100, 25, true), (CubeMark{0, 0, 375, 0}));
  EXPECT_EQ(CubeBoxMark(down, 1000, 25, 140, -15, true), (CubeMark{1000, 1000, 1000, 0}));
  // A single point: every extent 1, and "XY" leaves extents of 1 alone.
  const CubeBox point = FitCubeBox(CubeExtents::Of(3, 4, 5), CubeDistortionXY, false);
  EXPECT_DOUBLE_EQ(point.Hx, 1);
  EXPECT_DOUBLE_EQ(point.Hy, 1);
  EXPECT_DOUBLE_EQ(point.XMin, 3);
}

TEST(CubeRays, VelocityClassesGiveTheirColours) {
  // A time of 0 gives velocity 0 instead of a division by zero. Otherwise it is distance over
  // time, and the flag multiplies it by 1000: 10 / 5 becomes 2000.
  EXPECT_DOUBLE_EQ(RayApparentVelocity(10, 0, false), 0);
  EXPECT_DOUBLE_EQ(RayApparentVelocity(10, 100, false), 0.1);
  EXPECT_DOUBLE_EQ(RayApparentVelocity(10, 5, true), 2000);
  EXPECT_EQ(RayVelocityIndex(0, 0.05, 0.15, 0), 0) << "travel time 0: the lowest class";
  EXPECT_EQ(RayClassColor(RayVelocityIndex(0, 0.05, 0.15, 0), platform::clRed), platform::clBlack);
  // 0.1 lies halfway between 0.05 and 0.15 and gets the middle index; values above the range, as
  // in the next check, are held at 127.
  EXPECT_EQ(RayVelocityIndex(0.1, 0.05, 0.15, 0), 64);
  EXPECT_EQ(RayVelocityIndex(1, 0.05, 0.15, 0), 127);
  // Equal limits would make the range zero, so the last argument is returned as the index.
  EXPECT_EQ(RayVelocityIndex(1, 0, 0, 10), 10) << "no range";
  const platform::Color colours[] = {platform::clBlack, platform::clBlue,   platform::clAqua,    platform::clLime,
                                     platform::clLime,  platform::clYellow, platform::clFuchsia, platform::clRed};
  // Each class is 16 indices wide: 3 falls in class 0, 19 in class 1 and 115 in class 7. Classes 3
  // and 4 share one colour. White is the fallback and is never expected here, so no index below
  // 128 may miss its class.
  for (int32_t c = 0; c < 8; ++c) EXPECT_EQ(RayClassColor(16 * c + 3, platform::clWhite), colours[c]) << c;
  // Index 130 lies beyond the eight classes and returns the fallback colour.
  EXPECT_EQ(RayClassColor(130, platform::clAqua), platform::clAqua);
}

TEST(CubeFiles, NumbersOfALineStopAtTheFirstText) {
  EXPECT_EQ(NumbersOfLine(" 1 2\t3.5e1  -4\r"), (std::vector<double>{1, 2, 35, -4}));
  EXPECT_EQ(NumbersOfLine("1 2 abc 3"), (std::vector<double>{1, 2}));
  EXPECT_TRUE(NumbersOfLine("   ").empty());
  // A number with text attached is dropped whole: "2x" does not count as 2, and reading ends
  // there.
  EXPECT_EQ(NumbersOfLine("+1.5 2x"), (std::vector<double>{1.5}));
}

}  // namespace
}  // namespace threed
