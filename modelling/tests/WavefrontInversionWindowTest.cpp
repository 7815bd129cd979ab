// The travel-time window's "wavefront-inversion" driven offscreen: enabled only while
// combining, the first-layer model of three shots handed to the modelling window (start mode 2)
// with the velocities of the test's own line fits, deeper layers handed over with start mode 1,
// the shot-count question, the y-coordinate warning and a reference level that is no number.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "modelling/TravelTimeExtents.h"
#include "modelling/forms/ModelTableForm.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "modelling/tests/TravelTimeWindowFixture.h"
#include "platform/testing/WindowFit.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

constexpr double kWavefrontShotX[] = {15, 55, 95};

// Direct-wave times of 2 ms/m with a little scatter, every pick layer 1.
double WavefrontShotTime(double source, double receiver) {
  return 2 * std::abs(receiver - source) + 0.1 * (static_cast<int>(receiver * 7) % 3);
}

std::vector<Entry> WavefrontShotPicks(double source) {
  std::vector<Entry> picks;
  for (int r = 10; r <= 100; r += 10) picks.push_back(testsupport::ShotPick(source, r, WavefrontShotTime(source, r), 1));
  return picks;
}

// Model velocity (m/s) of the least-squares line of time (ms) over position.
float WavefrontLineFitVelocity(const std::vector<double>& x, const std::vector<double>& t) {
  const double n = static_cast<double>(x.size());
  double sx = 0, st = 0, sxx = 0, sxt = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sx += x[i];
    st += t[i];
    sxx += x[i] * x[i];
    sxt += x[i] * t[i];
  }
  return static_cast<float>(1000 / std::abs((n * sxt - sx * st) / (n * sxx - sx * sx)));
}

struct WavefrontExpectedPoint {
  float X = 0;
  float Velocity = 0;
};

// The point of one side of a shot: at its middle pick (receivers ascending), with the fit.
WavefrontExpectedPoint WavefrontSidePoint(double source, bool forward) {
  std::vector<double> x;
  std::vector<double> t;
  for (int r = 10; r <= 100; r += 10) {
    if (forward ? r < source : r > source) continue;
    x.push_back(PointLineDistance(r, 0, TravelTimeWindow));
    t.push_back(WavefrontShotTime(source, r));
  }
  return {static_cast<float>(x[x.size() / 2]), WavefrontLineFitVelocity(x, t)};
}

// What the modelling window finds when it is shown, before its showing handler adapts the model
// to its bounds: the start mode and layer boundary 1.
class WavefrontShowObserver : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      ++Shown;
      StartMode = ModellingOpenMode;
      if (ModelData) Layer1 = ModelData->Layers[1];
    }
    return QObject::eventFilter(watched, event);
  }
  int Shown = 0;
  int32_t StartMode = -1;
  TLayerRecord Layer1{};
};

class WavefrontInversionWindowTest : public testsupport::TravelTimeWindowTest {
 protected:
  void SetUp() override {
    TravelTimeWindowTest::SetUp();
    InstallModelTableHooks();
    TravelTimeDialogs.OpenModellingWindow = [this] {
      modelling_ = new TModellingForm();
      ModellingForm = modelling_;
      modelling_->FormCreate();
      modelling_->installEventFilter(&observer_);
    };
    Open();
    std::vector<std::string> files;
    for (const double x : kWavefrontShotX) {
      std::vector<Entry> picks = WavefrontShotPicks(x);
      if (x == kWavefrontShotX[2]) picks.back().ReceiverY = 0.001;  // an unused single pick off the line
      files.push_back(WritePickFile("SHOT" + std::to_string(files.size() + 1), picks));
    }
    Load(files);
    ASSERT_EQ(Count(), 30);
  }
  void TearDown() override {
    delete modelling_.data();
    QApplication::processEvents();
    TravelTimeWindowTest::TearDown();
  }

  void Combine(int layer) {
    window_.LayerNumberEdit->setValue(layer);
    window_.SpeedCombine->click();
    ASSERT_TRUE(window_.SpeedWavefrontInversion->isEnabled());
  }

  QPointer<TModellingForm> modelling_;
  WavefrontShowObserver observer_;
};

TEST_F(WavefrontInversionWindowTest, FirstLayerModelGoesToTheModellingWindow) {
  EXPECT_FALSE(window_.SpeedWavefrontInversion->isEnabled()) << "only while combining";
  EXPECT_FALSE(window_.wavefrontinversion1->isEnabled());
  Combine(1);
  EXPECT_TRUE(window_.wavefrontinversion1->isEnabled());
  ASSERT_TRUE(window_.CombinePanelLayer1->isVisibleTo(&window_));
  EXPECT_TRUE(window_.SmoothInversion->isEnabled());
  platform::testsupport::ExpectFitsWithWholeCaptions(window_);

  window_.SpeedWavefrontInversion->click();

  const std::vector<std::string> messages = prompter_.MessageTexts();
  EXPECT_NE(std::find(messages.begin(), messages.end(),
                      "rec y-coordinates must be identical - please use option project on x-coord. (under Edit)"),
            messages.end());
  ASSERT_TRUE(modelling_);
  EXPECT_TRUE(modelling_->isVisible());
  ASSERT_EQ(observer_.Shown, 1);
  EXPECT_EQ(observer_.StartMode, 2);
  EXPECT_EQ(ModellingOpenMode, 0) << "read and reset by the modelling window";
  const TLayerRecord& layer = observer_.Layer1;
  // Shot 1 forward (repeated, right of x minimum), shot 2 both sides, shot 3 reverse, the last
  // repeated; the single picks of shots 1 and 3 give nothing.
  const WavefrontExpectedPoint expected[] = {WavefrontSidePoint(kWavefrontShotX[0], true), WavefrontSidePoint(kWavefrontShotX[0], true),
                                    WavefrontSidePoint(kWavefrontShotX[1], true), WavefrontSidePoint(kWavefrontShotX[1], false),
                                    WavefrontSidePoint(kWavefrontShotX[2], false), WavefrontSidePoint(kWavefrontShotX[2], false)};
  ASSERT_EQ(layer.NumberOfPoints, 6);
  for (int32_t i = 1; i <= 6; ++i) {
    EXPECT_NEAR(layer.Points[i].X, expected[i - 1].X, 1e-3) << i;
    EXPECT_NEAR(layer.Points[i].Par[1], expected[i - 1].Velocity, expected[i - 1].Velocity * 1e-4) << i;
  }
  EXPECT_EQ(ModelData->ModelType, 10);
  EXPECT_FLOAT_EQ(ModelData->XMin, TravelTimeWindow.ReceiverLineStartX);
  EXPECT_EQ(modelling_->WaveTypeBox->currentText().toStdString(), "seismic(elastic)");
  EXPECT_FLOAT_EQ(PointDefaults.Par[1], layer.Points[1].Par[1]) << "the window took the model as a new first layer";
  EXPECT_EQ(ActLayer, 1);
}

TEST_F(WavefrontInversionWindowTest, DeeperLayersHandTheCombinedCurveOver) {
  Combine(2);
  prompter_.QueueOpenFiles({});  // the modelling window asks for the model to invert
  window_.wavefrontinversion1->trigger();
  ASSERT_TRUE(modelling_);
  EXPECT_TRUE(modelling_->isVisible());
  EXPECT_EQ(observer_.StartMode, 1);
  EXPECT_EQ(ModellingOpenMode, 1);
  EXPECT_EQ(ModelData->Layers[1].NumberOfPoints, 0) << "no first-layer model";
}

TEST_F(WavefrontInversionWindowTest, ManyShotsAskForOneVelocityAShot) {
  Combine(1);
  TravelTimeWindow.LastShotNumber = 130;
  prompter_.QueueYesNo(true);
  window_.SpeedWavefrontInversion->click();
  ASSERT_EQ(prompter_.Questions().size(), 1U);
  EXPECT_EQ(prompter_.Questions()[0],
            "total number of shots exceeds max. number of layerpoints - do you want to activate the option 1 "
            "velocity/shot?");
  EXPECT_TRUE(window_.OneVelocityPerShot->isChecked());
  // Step 130 div 250 + 1 = 1 again: all three shots, one point each, plus both copies.
  EXPECT_EQ(observer_.Layer1.NumberOfPoints, 5);
}

TEST_F(WavefrontInversionWindowTest, AReferenceLevelThatIsNoNumberStopsIt) {
  Combine(1);
  window_.TopographyBox->click();
  window_.AltitudeReferenceEdit->setText(QStringLiteral("1,5x"));
  window_.SpeedWavefrontInversion->click();
  EXPECT_EQ(prompter_.LastMessageText(), "'1,5x' is not a valid floating point value");
  EXPECT_EQ(observer_.Shown, 0);
  EXPECT_EQ(ModellingOpenMode, 0);
}

}  // namespace
}  // namespace modelling
