// The travel-time window's "wavefront-inversion" in the running program: three shots of
// layer-1 picks combined on layer 1 become a first-layer model shown in the modelling window
// (start mode 2), and on layer 2 the modelling window is shown to invert the combined curve
// (start mode 1).
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "modelling/ModellingState.h"
#include "modelling/TravelTimeExtents.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "modelling/tests/TravelTimeWindowFixture.h"
#include "pickfiles/PickFile.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

constexpr double kProgramShotX[] = {15, 55, 95};

// Direct-wave time (ms) of a shot with a little scatter, so that the fit is no two-point slope.
double ProgramShotTime(double source, double receiver) {
  return 2 * std::abs(receiver - source) + 0.1 * (static_cast<int>(receiver * 7) % 3);
}

// The start mode and layer boundary 1 the modelling window finds when it is shown.
class ModellingShowObserver : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == modelling::ModellingForm) {
      ++Shown;
      StartMode = modelling::ModellingOpenMode;
      if (modelling::ModelData) Layer1 = modelling::ModelData->Layers[1];
    }
    return QObject::eventFilter(watched, event);
  }
  int Shown = 0;
  int32_t StartMode = -1;
  modelling::TLayerRecord Layer1{};
};

class WavefrontInversionProgramTest : public StartedProgramTest {
 protected:
  // The travel-time window opened from the main window with the three shots, combining `layer`.
  modelling::TTravelTimeAnalysisForm& CombineThreeShots(int layer) {
    Start();
    InstallProgramServices(*application_);
    Globals.FirstActivation = false;
    Globals.ProjectDir = folder_.Path();
    std::filesystem::create_directories(folder_ / "LINEDATA");
    std::vector<std::string> files;
    for (const double source : kProgramShotX) {
      picks::TotalLineGraphRecord shot;
      shot.LineGraphHeader.TimeDimension = "ms";
      shot.LineGraphHeader.DistanceDimension = "METER";
      for (int r = 10; r <= 100; r += 10) {
        shot.LineGraphValues.push_back(modelling::testsupport::ShotPick(source, r, ProgramShotTime(source, r), 1));
      }
      int32_t count = 10;
      bool failed = false;
      const std::string name = "SHOT" + std::to_string(files.size() + 1);
      picks::SavePickFile(count, shot, failed, name);
      files.push_back(folder_ / ("LINEDATA/" + name + ".PCK"));
    }
    SonvexWin->traveltimeanalysis1->trigger();
    QApplication::processEvents();
    modelling::TTravelTimeAnalysisForm& window = *modelling::TravelTimeAnalysisForm;
    prompter_.QueueOpenFiles(files, 1);
    window.loadtraveltimes1Click();
    EXPECT_EQ(modelling::TravelTimeData.TravelTimeCount(), 30);
    window.LayerNumberEdit->setValue(layer);
    window.SpeedCombine->click();
    EXPECT_TRUE(window.SpeedWavefrontInversion->isEnabled());
    QApplication::instance()->installEventFilter(&observer_);
    return window;
  }
  void TearDown() override {
    QApplication::instance()->removeEventFilter(&observer_);
    StartedProgramTest::TearDown();
  }

  // Point of one side of a shot at its middle pick with the model velocity (m/s) of the
  // least-squares line of its times.
  static std::pair<float, float> SidePoint(double source, bool forward) {
    std::vector<double> x;
    std::vector<double> t;
    for (int r = 10; r <= 100; r += 10) {
      if (forward ? r < source : r > source) continue;
      x.push_back(modelling::PointLineDistance(r, 0, modelling::TravelTimeWindow));
      t.push_back(ProgramShotTime(source, r));
    }
    const double n = static_cast<double>(x.size());
    double sx = 0, st = 0, sxx = 0, sxt = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
      sx += x[i];
      st += t[i];
      sxx += x[i] * x[i];
      sxt += x[i] * t[i];
    }
    const double slope = (n * sxt - sx * st) / (n * sxx - sx * sx);
    return {static_cast<float>(x[x.size() / 2]), static_cast<float>(1000 / std::abs(slope))};
  }

  platform::testsupport::TempFolder folder_;
  ModellingShowObserver observer_;
};

TEST_F(WavefrontInversionProgramTest, FirstLayerModelIsShownInTheModellingWindow) {
  modelling::TTravelTimeAnalysisForm& window = CombineThreeShots(1);
  window.SpeedWavefrontInversion->click();
  QApplication::processEvents();

  ASSERT_NE(modelling::ModellingForm, nullptr);
  EXPECT_TRUE(modelling::ModellingForm->isVisible());
  EXPECT_EQ(modelling::ModellingForm->parentWidget(), SonvexWin) << "made as the main window's launcher makes it";
  EXPECT_TRUE(SonvexWin->ButtonModelling->isChecked());
  ASSERT_EQ(observer_.Shown, 1);
  EXPECT_EQ(observer_.StartMode, 2);
  EXPECT_EQ(modelling::ModellingOpenMode, 0);
  // Shot 1 forward (repeated: right of x minimum), shot 2 both sides, shot 3 reverse, and the
  // last point repeated; the single picks of shot 1 reverse and shot 3 forward give none.
  const std::pair<float, float> expected[] = {SidePoint(15, true), SidePoint(15, true),  SidePoint(55, true),
                                              SidePoint(55, false), SidePoint(95, false), SidePoint(95, false)};
  const modelling::TLayerRecord& layer = observer_.Layer1;
  ASSERT_EQ(layer.NumberOfPoints, 6);
  for (int32_t i = 1; i <= 6; ++i) {
    EXPECT_NEAR(layer.Points[i].X, expected[i - 1].first, 1e-3) << i;
    EXPECT_NEAR(layer.Points[i].Par[1], expected[i - 1].second, expected[i - 1].second * 1e-4) << i;
  }
}

TEST_F(WavefrontInversionProgramTest, DeeperLayerOpensTheModellingWindowForItsInversion) {
  modelling::TTravelTimeAnalysisForm& window = CombineThreeShots(2);
  prompter_.QueueOpenFiles({});  // the modelling window's choice of the model to invert
  window.wavefrontinversion1->trigger();
  QApplication::processEvents();

  ASSERT_NE(modelling::ModellingForm, nullptr);
  EXPECT_TRUE(modelling::ModellingForm->isVisible());
  EXPECT_EQ(observer_.StartMode, 1);
}

}  // namespace
}  // namespace shell
