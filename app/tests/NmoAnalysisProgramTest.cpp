// The semblance of the CMP velocity analysis window in the running program: opened from the main
// window, "start" on the "semblance" tab over a gather with one reflection shows the maximum at
// the reflection's velocity and time, and "view semblance" shows it at its depth under the model.
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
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
#include "velocity/VelocityState.h"
#include "velocity/forms/SnvNmoForm.h"

namespace shell {
namespace {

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
    const std::string path =
        WriteProfile("proj/ROHDATA/REFL.DAT", {.traces = 24, .samples = 60}, [](int32_t t, TTraceRecord&, SampleArray& s) {
          const double time = std::sqrt(400.0 + (t - 1) * (t - 1));
          for (int32_t i = 1; i <= 60; ++i) s[static_cast<size_t>(i)] = std::fabs(i - time) < 0.6 ? 30000 : 0;
        });
    SetFileHeaderDefaults();
    return path;
  }
  static void Type(QLineEdit* edit, const char* text) {
    edit->setText(QString::fromLatin1(text));
    emit edit->editingFinished();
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
  const std::string gather = ReflectionGather();
  SonvexWin->ButtonCMPVelAnalysis->click();
  ASSERT_NE(velocity::SnvNmoForm, nullptr);
  velocity::TSnvNmoForm& window = *velocity::SnvNmoForm;
  prompter_.QueueOpenFiles({gather});
  window.rohdata1->trigger();
  velocity::NmoWindow.SemblancePaletteIndex = kGray1Palette;
  window.TabControl2->setCurrentIndex(1);
  Type(window.MinVelocity1, "600");
  Type(window.MaxVelocity1, "1600");
  Type(window.VelocityIncrement, "50");
  Type(window.FirstTraceEdit, "1");
  Type(window.LastTraceEdit, "24");
  Type(window.TimeWindowEdit, "1");
  window.StartAnalysis->click();
  ASSERT_EQ(window.TabControl2->currentIndex(), 0);
  ASSERT_TRUE(window.SemblanceButton->isChecked());

  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const plot::SectionWindowState& view = window.Win[5];
  const auto pixel5 = [&](double v, double t) {
    return QPoint(g.PlotMarginLeft + static_cast<int>(std::nearbyint((v - view.ShownXMin) / g.XUnitsPerPixel[5])),
                  g.PlotMarginTop + static_cast<int>(std::nearbyint((t - view.ShownYMin) / g.YUnitsPerPixel[5])));
  };
  const QImage& analysis = window.AnalysisImage->Picture().Image();
  const QPoint found = Extreme(analysis, QRect(pixel5(600, 2), pixel5(1600, 55)), pixel5(1600, 5));
  const QPoint expected = pixel5(1000, 20);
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
  const QPoint depthExpected = modelPixel(1000, 10);  // v t0 / 2
  EXPECT_LE(std::abs(depthFound.x() - depthExpected.x()), 2 + static_cast<int>(50 / w.VelocityPerPixel));
  EXPECT_LE(std::abs(depthFound.y() - depthExpected.y()), 2 + static_cast<int>(1 / w.DepthPerPixel));
}

}  // namespace
}  // namespace shell
