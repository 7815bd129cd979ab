// The curves of the adaptation table: vertices, labels and what a stored curve leaves on a
// window picture.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "platform/qt/QtPicture.h"
#include "platform/testing/SharedStateTest.h"
#include "shell/state/ShellState.h"
#include "velocity/AdaptationCurves.h"
#include "velocity/VelocityState.h"

namespace velocity {
namespace {

// Checks the adaptation curves from the formula to the pixel. The first tests ask
// AdaptationCurvePoints for vertices and compare their times with values worked out by hand. The
// last one sends an entry through UpdateAndPlotAdaptations, which stores it in the shared table
// and draws it on one of two images. All of them start from the same View and change single fields
// of it.
class AdaptationCurvesTest : public platform::testsupport::SharedStateTest {
 protected:
  static AdaptationWindowView View() {
    AdaptationWindowView v;
    v.XScale = 0.05F;
    v.YScale = 0.5F;
    v.TraceIncrement = 0.05F;
    // With these scales the 400 by 300 pixels cover 20 in distance and 150 in time, so distance 5
    // is column 100 and time 40 is row 80.
    v.Bounds = {0, 0, 400, 300};
    v.TimeDimension = "ns";
    return v;
  }
  static std::vector<double> Times(const AdaptationWindowView& view, const AdaptationCurve& curve) {
    std::vector<double> times;
    for (const CurvePoint& p : AdaptationCurvePoints(view, curve)) times.push_back(p.T);
    return times;
  }
};

TEST_F(AdaptationCurvesTest, HyperbolasFollowTheirKindRadiusAndAngle) {
  const AdaptationWindowView view = View();
  AdaptationCurve diffraction{.Kind = DiffractionKind, .Position = 5, .Time = 40, .Velocity = 0.1F, .Width = 2};
  const std::vector<double> times = Times(view, diffraction);
  ASSERT_EQ(times.size(), 5U);
  // A width of 2 gives 2 traces on each side of the apex. At dx = 0.1 the time is sqrt(40² + 4 *
  // 0.1² / 0.1²) = sqrt(1604) = 40.05, and at dx = 0.05 it is sqrt(1601) = 40.0125.
  const double expected[] = {40.05, 40.0125, 40, 40.0125, 40.05};
  for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(times[i], expected[i], 2e-4) << i;

  diffraction.Radius = 0.5F;
  EXPECT_NEAR(Times(view, diffraction)[2], 40, 1e-4) << "the apex stays at the top of the target";
  // The radius adds 0.5 / 0.1 = 5 to the one-way time of 20, so 25² = 625 belongs to the centre of
  // the target. dx / v is 1, and twice the 5 is taken off again to get back to its top.
  EXPECT_NEAR(Times(view, diffraction)[0], 2 * std::sqrt(625 + 1.0) - 10, 2e-4);

  AdaptationCurve angled{.Kind = DiffractionKind, .Time = 40, .Velocity = 0.1F, .Angle = 30, .Width = 20};
  // A width of 20 puts the first point at dx = 1, so (dx / v)² is 100, of which the angle lets a
  // quarter count.
  EXPECT_NEAR(Times(view, angled)[0], 2 * std::sqrt(400 + 0.25 * 100), 1e-3) << "s = sin²30° = 0.25";

  AdaptationCurve reflection{.Kind = ReflectionKind, .Time = 40, .Velocity = 0.1F, .Width = 20};
  // Index 40 is the last of 2 * 20 + 1 points, at dx = 1. A reflection takes dx / v once and not
  // twice: sqrt(1600 + 100) = 41.231.
  EXPECT_NEAR(Times(view, reflection)[40], 41.231, 1e-3);

  AdaptationCurve falling{.Kind = LineKind, .Time = 40, .Velocity = -0.05F, .Width = 20};
  // 40 + 1 / -0.05 = 20: a negative velocity makes the line run towards smaller times.
  EXPECT_NEAR(Times(view, falling)[40], 20, 1e-4);
  // dx / v has no value at velocity 0, so this input needs a rule of its own.
  falling.Velocity = 0;
  EXPECT_NEAR(Times(view, falling)[0], 40, 1e-6) << "a line of velocity 0 is horizontal";
}

TEST_F(AdaptationCurvesTest, FrequencyDisplaysAndInvalidEntriesDrawOnlyWhatTheyMay) {
  AdaptationWindowView view = View();
  view.TimeDimension = "MHZ";
  EXPECT_TRUE(Times(view, {.Kind = DiffractionKind, .Time = 40, .Velocity = 0.1F, .Width = 2}).empty());
  const std::vector<double> line = Times(view, {.Kind = LineKind, .Time = 40, .Velocity = 2, .Width = 1});
  ASSERT_EQ(line.size(), 3U);
  EXPECT_NEAR(line[2], 40 + 0.05 * 2, 1e-5) << "t = t0 + dx·v";
  // Back to a time axis, so that the empty results below come from the entries and not from the
  // unit.
  view.TimeDimension = "ns";
  EXPECT_TRUE(Times(view, {.Kind = DiffractionKind, .Time = 40, .Velocity = 0, .Width = 2}).empty());
  EXPECT_TRUE(Times(view, {.Kind = DiffractionKind, .Time = -1, .Velocity = 0.1F, .Width = 2}).empty());
}

TEST_F(AdaptationCurvesTest, LabelsAreRightAlignedInSixCharacters) {
  // The number of decimals falls as the value grows, from four at 0.1 to two at 12.5 and none at
  // 1500, which keeps the text within its width.
  EXPECT_EQ(AdaptationLabel(1500), "  1500");
  EXPECT_EQ(AdaptationLabel(12.5F), " 12.50");
  EXPECT_EQ(AdaptationLabel(0.1F), "0.1000");
}

// A stored hyperbola drawn through the table redraw: its apex pixel in the normal, flipped,
// rotated and reduced displays, on the first image for window 1 and on the second for window 2.
TEST_F(AdaptationCurvesTest, AStoredHyperbolaLandsAtItsApexInEveryDisplay) {
  // Red stands out from the white of the images, so a red pixel can come from the curve only.
  shell::Globals.SymbolFont.color = platform::RgbColor(255, 0, 0);
  struct Case {
    const char* name;
    bool rotate, flip;
    float reduction;
    int32_t window;
    QPoint apex;
  };
  // Apex at distance 5, time 40: column 100, row 80 (flipped: (150 - 40) / 0.5 = 220; reduced by
  // |5 - 0| / 0.5 = 10: row 60; rotated: column 80, row 100).
  const std::vector<Case> cases = {{"normal", false, false, 0, 1, {100, 80}},
                                   {"flipped", false, true, 0, 1, {100, 220}},
                                   {"rotated", true, false, 0, 1, {80, 100}},
                                   {"reduced", false, false, 0.5F, 1, {100, 60}},
                                   {"window 2", false, false, 0, 2, {100, 80}}};
  for (const Case& c : cases) {
    // The table is shared state; without the reset the curves of earlier cases would be drawn
    // again.
    ResetAdaptations();
    platform::QtPicture first(400, 300);
    platform::QtPicture second(400, 300);
    AdaptationWindowView view = View();
    view.Rotate90Degree = c.rotate;
    view.FlipYAxis = c.flip;
    view.YEnd = 150;
    view.ReductionVelocity = c.reduction;
    AdaptationRedraw redraw;
    // The one call first adds this entry and then draws the table. The angle of 90 gives sin² = 1,
    // the full hyperbola.
    redraw.Edit = {.Add = true, .Window = c.window, .X = 5, .T = 40, .Velocity = 0.1F, .Angle = 90, .Width = 10};
    redraw.ImageA = &first;
    redraw.ImageB = &second;
    redraw.ViewOf = [&view](int32_t) { return view; };
    UpdateAndPlotAdaptations(redraw);
    const QImage& drawn = (c.window == 1 ? first : second).Image();
    const QImage& other = (c.window == 1 ? second : first).Image();
    bool red = false;
    // Allows two pixels of rounding either way around the apex and stops at the first hit.
    for (int dy = -2; dy <= 2 && !red; ++dy) {
      for (int dx = -2; dx <= 2 && !red; ++dx) red = drawn.pixel(c.apex + QPoint(dx, dy)) == qRgb(255, 0, 0);
    }
    EXPECT_TRUE(red) << c.name;
    // The image of the other window has to stay blank, which shows that the entry's window picks
    // the picture.
    EXPECT_EQ(other.pixel(c.apex), qRgb(255, 255, 255)) << c.name;
  }
}

}  // namespace
}  // namespace velocity
