// The semblance of the CMP velocity analysis window in the running program: opened from the main
// window, "start" on the "semblance" tab over a gather with one reflection shows the maximum at
// the reflection's velocity and time, and "view semblance" shows it at its depth under the model.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/forms/SonvexWin.h"
#include "app/tests/ProgramProjectTest.h"
#include "platform/qt/Application.h"
#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/VelocityPicks.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/SnvNmoForm.h"

namespace shell {
namespace {

// Builds a synthetic gather whose one reflection has a known velocity and time, runs the semblance
// over it in the real window, and looks for the answer in the drawn pictures. The fixture writes
// the gather, types the analysis range and starts the run; the tests turn velocities, times and
// depths into pixels with the scales the window left in the shared plot state, so those
// conversions hold only once the plot is drawn. One test follows the maximum into the depth
// picture, the other clicks on it and checks the pick and the curves over the gather.
constexpr int kGray1Palette = 3;  // brightness follows the value

class NmoAnalysisProgramTest : public ProgramProjectTest {
 protected:
  // 24 traces 1 m apart, 60 samples of 1 ms: a reflection at 20 ms and 1000 m/s.
  std::string ReflectionGather() {
    SetFileHeaderDefaults();
    FileHeader.PlotMode = "Pointmode";
    FileHeader.TimeDimension = "ms";
    FileHeader.DistanceDimension = "METER";
    FileHeader.PlotScale = 1;
    // Trace t lies at offset t - 1 m, and 1000 m/s is 1 m/ms, so the time is sqrt(20² + x²): 20 at
    // the first trace, 25 at x = 15.
    const std::string path =
        WriteProfile("proj/ROHDATA/REFL.DAT", {.traces = 24, .samples = 60}, [](int32_t t, TTraceRecord&, SampleArray& s) {
          const double time = std::sqrt(400.0 + (t - 1) * (t - 1));
          // The band of 1.2 samples is wider than the spacing, so no trace is left without a
          // spike. Some get two: at x = 23 the time is 30.48, and samples 30 and 31 are both set.
          for (int32_t i = 1; i <= 60; ++i) s[static_cast<size_t>(i)] = std::fabs(i - time) < 0.6 ? 30000 : 0;
        });
    // The header is shared state; putting the defaults back keeps the later load from finding this
    // gather's values already there.
    SetFileHeaderDefaults();
    return path;
  }
  // setText alone does not emit editingFinished, which Qt sends on Return or loss of focus, so the
  // signal is emitted here for the handlers that take over the value.
  static void Type(QLineEdit* edit, const char* text) {
    edit->setText(QString::fromLatin1(text));
    emit edit->editingFinished();
  }
  // The semblance of the reflection gather from 600 to 1600 m/s, run in the window opened from
  // the main window.
  velocity::TSnvNmoForm& StartSemblance() {
    const std::string gather = ReflectionGather();
    SonvexWin->ButtonCMPVelAnalysis->click();
    EXPECT_NE(velocity::SnvNmoForm, nullptr);
    velocity::TSnvNmoForm& window = *velocity::SnvNmoForm;
    prompter_.QueueOpenFiles({gather});
    window.rohdata1->trigger();
    // Chosen before the start, because the tests find the maximum by its gray.
    velocity::NmoWindow.SemblancePaletteIndex = kGray1Palette;
    window.TabControl2->setCurrentIndex(1);
    Type(window.MinVelocity1, "600");
    Type(window.MaxVelocity1, "1600");
    // Steps of 50 from 600 to 1600 give 21 velocities, and the reflection's 1000 is one of them
    // (600 + 8 * 50).
    Type(window.VelocityIncrement, "50");
    Type(window.FirstTraceEdit, "1");
    Type(window.LastTraceEdit, "24");
    Type(window.TimeWindowEdit, "1");
    window.StartAnalysis->click();
    return window;
  }
  // Press and release carry the left button, a move carries none and therefore counts as a hover,
  // not a drag. sendEvent returns after the handler has run, so results can be checked at once.
  static void Send(QWidget* target, QEvent::Type type, QPoint p) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(p), target->mapToGlobal(QPointF(p)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
  // The pixel of `area` whose gray lies farthest from the gray at `background`.
  static QPoint Extreme(const QImage& image, const QRect& area, QPoint background) {
    const int base = qGray(image.pixel(background));
    QPoint best = area.topLeft();
    int distance = -1;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const int d = std::abs(qGray(image.pixel(x, y)) - base);
        if (d > distance) distance = d, best = {x, y};
      }
    }
    return best;
  }

};

TEST_F(NmoAnalysisProgramTest, StartShowsTheSemblanceMaximumAtTheReflectionAndViewSemblanceAtItsDepth) {
  velocity::TSnvNmoForm& window = StartSemblance();
  // The run was started from tab 1; the window is expected to have switched to tab 0 by itself.
  ASSERT_EQ(window.TabControl2->currentIndex(), 0);
  ASSERT_TRUE(window.SemblanceButton->isChecked());

  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::SectionWindowState& view = window.Win[5];
  // Maps a velocity and a time to a pixel of plot slot 5, the semblance, from the shown origin and
  // the units per pixel.
  const auto pixel5 = [&](double v, double t) {
    return QPoint(g.PlotMarginLeft + static_cast<int>(std::nearbyint((v - view.ShownXMin) / g.XUnitsPerPixel[5])),
                  g.PlotMarginTop + static_cast<int>(std::nearbyint((t - view.ShownYMin) / g.YUnitsPerPixel[5])));
  };
  const QImage& analysis = window.AnalysisImage->Picture().Image();
  const QPoint found = Extreme(analysis, QRect(pixel5(600, 2), pixel5(1600, 55)), pixel5(1600, 5));
  const QPoint expected = pixel5(1000, 20);
  // The allowance is one velocity step of 50 m/s plus a pixel for rounding; in time it is 2 ms
  // plus a pixel.
  EXPECT_LE(std::abs(found.x() - expected.x()), 1 + static_cast<int>(50 / g.XUnitsPerPixel[5]));
  EXPECT_LE(std::abs(found.y() - expected.y()), 1 + static_cast<int>(2 / g.YUnitsPerPixel[5]));

  folder_.Write("proj/ROHDATA/ONE.VEL", "model\nMETER\n0 0\n0 1000\n40 1000\n");
  prompter_.QueueOpenFiles({folder_ / "proj/ROHDATA/ONE.VEL"});
  window.loadmodel1->trigger();
  Type(window.MinVelocityEdit, "600");
  Type(window.MaxVelocityEdit, "1600");
  window.ViewSemblance->click();
  const velocity::NmoWindowState& w = velocity::NmoWindow;
  const auto modelPixel = [&](double v, double z) {
    return QPoint(g.PlotMarginLeft + static_cast<int>(std::nearbyint((v - w.MinVelocity) / w.VelocityPerPixel)),
                  g.PlotMarginTop + static_cast<int>(std::nearbyint((z - w.MinDepth) / w.DepthPerPixel)));
  };
  const QImage& model = window.ModelImage->Picture().Image();
  const QPoint depthFound = Extreme(model, QRect(modelPixel(650, 2), modelPixel(1550, 28)), modelPixel(1550, 3));
  // 1000 m/s * 0.020 s / 2 = 10 m, halved because the time is two-way. The 1 m allowed below
  // corresponds to 2 ms at this velocity.
  const QPoint depthExpected = modelPixel(1000, 10);  // v t0 / 2
  EXPECT_LE(std::abs(depthFound.x() - depthExpected.x()), 2 + static_cast<int>(50 / w.VelocityPerPixel));
  EXPECT_LE(std::abs(depthFound.y() - depthExpected.y()), 2 + static_cast<int>(1 / w.DepthPerPixel));
}

TEST_F(NmoAnalysisProgramTest, AClickAtTheSemblanceMaximumPicksTheReflectionAndAHoverDrawsOnlyItsCurve) {
  velocity::TSnvNmoForm& window = StartSemblance();
  ASSERT_TRUE(window.SemblanceButton->isChecked());
  // Gives the pick's cross a colour that a gray palette cannot produce, so the pixel check after
  // the click is unambiguous.
  Globals.SymbolFont.color = platform::clBlue;
  GlobalSettings.PlotDelay = 1;
  // Starts from an empty model, so that the points counted after the click come from that click
  // alone.
  velocity::NmoModel.ModelPointCount = 0;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const auto pixel = [&](int slot, double a, double b) {
    const plot::SectionWindowState& view = window.Win[static_cast<size_t>(slot)];
    const auto s = static_cast<size_t>(slot);
    return QPoint(g.PlotMarginLeft + static_cast<int>(std::nearbyint((a - view.ShownXMin) / g.XUnitsPerPixel[s])),
                  g.PlotMarginTop + static_cast<int>(std::nearbyint((b - view.ShownYMin) / g.YUnitsPerPixel[s])));
  };
  // Held by reference on purpose: the same name is read again after the click and must then show
  // the cross.
  const QImage& analysis = window.AnalysisImage->Picture().Image();
  const QPoint maximum = Extreme(analysis, QRect(pixel(5, 600, 2), pixel(5, 1600, 55)), pixel(5, 1600, 5));
  // Inverse of the pixel mapping. The pick is compared with the value of the clicked pixel, not
  // with the ideal 1000 m/s, so the tight tolerance tests the conversion and not the analysis.
  const double pickedVelocity = window.Win[5].ShownXMin + (maximum.x() - g.PlotMarginLeft) * g.XUnitsPerPixel[5];
  const double pickedTime = window.Win[5].ShownYMin + (maximum.y() - g.PlotMarginTop) * g.YUnitsPerPixel[5];
  Send(window.AnalysisImage, QEvent::MouseButtonPress, maximum);
  Send(window.AnalysisImage, QEvent::MouseButtonRelease, maximum);

  ASSERT_EQ(velocity::NmoModel.ModelPointCount, 3);
  const std::vector<velocity::VelocityPick> picks = velocity::ModelToPicks(velocity::NmoModel, true, 1000, 1);
  EXPECT_NEAR(picks[0].Velocity, pickedVelocity, 1e-3 * pickedVelocity);
  EXPECT_NEAR(picks[0].Time, pickedTime, 1e-3);
  EXPECT_NEAR(pickedVelocity, 1000, 60);
  EXPECT_EQ(analysis.pixelColor(maximum), QColor(Qt::blue));  // the layer's cross
  // Its hyperbola over the gather: through the pick's moveout, within 2 ms of the reflection's
  // samples (sample s at s - 1 ms) on every trace.
  const QImage& gather = window.DataImage1->Picture().Image();
  const QColor curve = QColor(Qt::red);
  const double v = picks[0].Velocity / 1000.0;  // m/ms
  for (int x = 0; x < 24; x += 4) {
    const double moveout = std::sqrt(pickedTime * pickedTime + x * x / (v * v));
    // At x = 12 the spike is at sample 23 (sqrt(544) = 23.3), hence at 22 ms; a pick of 1000 m/s
    // at 19 ms gives sqrt(361 + 144) = 22.5.
    EXPECT_NEAR(moveout, std::nearbyint(std::sqrt(400.0 + x * x)) - 1, 2.0) << x;
    const QPoint at = pixel(8, x, moveout);
    bool onCurve = false;
    // One row either way absorbs the rounding of the drawn curve.
    for (int dy = -1; dy <= 1; ++dy) onCurve = onCurve || gather.pixelColor(at + QPoint(0, dy)) == curve;
    EXPECT_TRUE(onCurve) << x;
  }

  // A hover draws the cursor's curve over the clean gather and the model's curves.
  Send(window.AnalysisImage, QEvent::MouseMove, pixel(5, 1400, 40));
  // The working picture holds the gather without curves and serves as the reference for what a
  // hover must leave untouched.
  const QImage& clean = window.DataImage1Work.Image();
  int curvePixels = 0;
  for (int y = 0; y < gather.height(); ++y) {
    for (int x = 0; x < gather.width(); ++x) {
      // Red pixels belong to curves and are only counted; every other pixel has to equal the clean
      // gather. The assertion stops at the first difference instead of reporting thousands.
      if (gather.pixelColor(x, y) == curve) {
        ++curvePixels;
        continue;
      }
      ASSERT_EQ(gather.pixel(x, y), clean.pixel(x, y)) << x << "," << y;
    }
  }
  // At offset 0 a hyperbola passes through its own zero-offset time whatever its velocity, so the
  // cursor's curve starts at 40 ms, well away from the picked curve near 20 ms.
  const QPoint cursorCurve = pixel(8, 0, 40);
  bool onCursorCurve = false;
  for (int dy = -2; dy <= 2; ++dy) onCursorCurve = onCursorCurve || gather.pixelColor(cursorCurve + QPoint(1, dy)) == curve;
  EXPECT_TRUE(onCursorCurve);
  EXPECT_GT(curvePixels, 0);
}

}  // namespace
}  // namespace shell
