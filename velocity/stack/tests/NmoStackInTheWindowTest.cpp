// The stack of a line opened in the 2D data analysis window: the reflection, flattened and
// stacked at its zero-offset time, lies on one pixel row of every stack trace.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analysis/tests/DataAnalysisFixture.h"
#include "velocity/CmpGeometry.h"
#include "velocity/CmpSortingNumbers.h"
#include "velocity/VelocityState.h"
#include "velocity/stack/NmoStack.h"

namespace velocity {
namespace {

constexpr int32_t kSpreadChannels = 8;

class NmoStackInTheWindowTest : public analysis::testsupport::DataAnalysisTest {
 protected:
  // Shot (t - 1) / 8 at x = that number, receivers -4..-1 and 1..4 m from it; the reflection at
  // 40 ns seen at sqrt(40^2 + h^2 / 0.1^2).
  static double Shot(int32_t t) { return (t - 1) / kSpreadChannels; }
  static double Offset(int32_t t) {
    const int32_t c = (t - 1) % kSpreadChannels;
    return c < 4 ? -(4 - c) : c - 3;
  }
  static float Reflection(int32_t t, int32_t i) {
    const double time = std::sqrt(1600 + Offset(t) * Offset(t) / 0.01);
    return i == static_cast<int32_t>(std::lround(time)) + 1 ? 30000.0F : 0.0F;
  }
};

TEST_F(NmoStackInTheWindowTest, TheStackShowsTheFlattenedReflectionOnEveryTrace) {
  const std::string line = Profile("LINE.00T", 8 * kSpreadChannels, 100, Reflection, "Pointmode", 0,
                                   [](int32_t t, shell::TTraceRecord& h) {
                                     h.ShotX = Shot(t);
                                     h.RecX = Shot(t) + Offset(t);
                                     h.CMPX = (h.ShotX + h.RecX) / 2;
                                   });
  Open(window_.procdata1, {line});
  ASSERT_EQ(shell::FileHeader.DataFileNames[1], line);
  bool error = true;
  AllocCMPGeometry(error);
  ReadGeometryFromTraceHeaders(line, error);
  ASSERT_FALSE(error);
  CreateCMPSortingNumbers(error, false);
  CMPGeometryArrays.CMPIndexTraceCount = 8 * kSpreadChannels;
  folder_.Write("proj/ROHDATA/V.VEL", "m\r\nMETER\r\n0 0\r\n0 0.1\r\n1000 0.1\r\n");
  TwoDModelNames = {"V.VEL"};

  prompter_.QueueText("STACK");
  const CMPGeometryArrayState& g = CMPGeometryArrays;
  RunNMOStack({.Mode = NMOStackMode::NmoStack, .FirstEnsemble = 1, .LastEnsemble = g.LastCmp, .EnsembleIncrement = 1,
               .Kind = EnsembleKind::Cmp, .MinimumStackOffset = 1, .MaximumStackOffset = g.LastOffset},
              error);
  ASSERT_FALSE(error) << prompter_.LastMessageText();

  Open(window_.procdata1, {folder_ / "proj/PROCDATA/STACK.00t"});
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  ASSERT_EQ(traces, g.LastCmp);
  const QImage& picture = Picture(1);
  // The pixel of stack trace t at sample s: the x axis runs in distance, the traces lie one
  // trace increment apart.
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const auto pixelOf = [&](int32_t t, int32_t s) {
    QPoint p = PixelOf(1, 1, s);
    const double x = (t - 1) * static_cast<double>(h.TraceIncrement) - analysis::AnalysisWindow.Win[1].ShownXMin;
    p.setX(static_cast<int>(x / plot::PlotGlobals.XUnitsPerPixel[1] + 0.5));
    return p;
  };
  const auto at = [&](int32_t t, int32_t s) { return picture.pixel(pixelOf(t, s)); };
  const QRgb background = at(1, 10);
  const QRgb reflection = at(1, 41);
  EXPECT_NE(reflection, background);
  int32_t shown = 0;
  for (int32_t t = 1; t <= traces && picture.rect().contains(pixelOf(t, 60)); ++t, ++shown) {
    EXPECT_EQ(at(t, 41), reflection) << "stack trace " << t;
    EXPECT_EQ(at(t, 60), background) << "stack trace " << t;
  }
  EXPECT_GE(shown, 10) << "the stack traces the window shows";
}

}  // namespace
}  // namespace velocity
