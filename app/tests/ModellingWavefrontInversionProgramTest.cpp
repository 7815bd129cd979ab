// The modelling window's wavefront inversion in the running program: a forward and reverse
// refraction branch over a flat refractor become a new layer at the refractor's depth, whose
// velocities the linear regression window shows and takes over.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/ModellingProgramTest.h"
#include "modelling/FDParameters.h"
#include "modelling/ModellingState.h"
#include "modelling/RayTracingRecord.h"
#include "modelling/forms/LinearRegressionForm.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "pickfiles/PickFile.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

constexpr float kUpperVelocity = 0.1F;   // m/ns: permittivity 9
constexpr float kLowerVelocity = 0.15F;  // m/ns: permittivity 4
constexpr float kRefractorDepth = 5;
constexpr float kLineLength = 40;
constexpr float kInversionCell = 0.5F;

// The head-wave time of a receiver `offset` from its shot over a flat refractor at `depth`.
float HeadWaveTime(float offset, float depth = kRefractorDepth) {
  const float cosine = std::sqrt(1 - (kUpperVelocity / kLowerVelocity) * (kUpperVelocity / kLowerVelocity));
  return offset / kLowerVelocity + 2 * depth * cosine / kUpperVelocity;
}

// A progress that asks to cancel at the inversion's first check (the rasteriser reports too).
class InversionCancellingProgress : public platform::Progress {
 public:
  InversionCancellingProgress() { platform::SetProgress(this); }
  ~InversionCancellingProgress() override { platform::SetProgress(nullptr); }
  void Start(const std::string&, int) override {}
  void SetText(const std::string& text) override { inversion_ = inversion_ || text.starts_with("traveltime "); }
  void SetPosition(int) override {}
  void Finish() override {}
  void ProcessPendingEvents() override {
    if (inversion_) platform::CancelProcessing = true;
  }

 private:
  bool inversion_ = false;
};

class ModellingWavefrontInversionProgramTest : public ModellingProgramTest {
 protected:
  // The window from the main window's "modelling" with a radar model of 0..40 x 0..10, the
  // surface of permittivity 9 (0.1 m/ns) down to its bottom, the ray panel on
  // "wavefront-inversion" with a grid of 0.5 m. The model holds the layer above the refractor
  // only, as the travel-time window's first-layer model does.
  modelling::TModellingForm& Open() {
    modelling::TModellingForm& w = OpenModellingInProject();
    modelling::TModelRecord& m = *modelling::ModelData;
    m.XMax = kLineLength;
    m.ZMax = 10;
    m.ModelType = 0;
    modelling::TLayerRecord& surface = m.Layers[1];
    surface.NumberOfPoints = 2;
    for (int i = 1; i <= 2; ++i) {
      surface.Points[i].X = i == 1 ? 0.0F : kLineLength;
      surface.Points[i].Z = 0;
      surface.Points[i].Par[1] = 9;
      surface.Points[i].Par[2] = 1;
    }
    modelling::ModelPlotState& v = modelling::ModelPlot;
    v.ModelXMin = v.PlotXMin = 0;
    v.ModelXMax = v.PlotXMax = kLineLength;
    v.ModelZMin = v.PlotZMin = 0;
    v.ModelZMax = v.PlotZMax = 10;
    modelling::TRayTracingRecord& r = modelling::RayParameters;
    r.DeltaX = kInversionCell;
    r.OutputScale = 1;
    modelling::InitFDParameters(modelling::FDParameters);
    modelling::FDParameters.DeltaX = 0.25F;
    w.RayButton->click();
    w.RayTracingType->setCurrentIndex(modelling::WavefrontInversionTracing);
    w.ActualizeParameterPanels();
    w.RayDXEdit->setText(QStringLiteral("0.5"));
    w.FileNameEdit->setText(QStringLiteral("M"));
    w.RayFileNameEdit->setText(QStringLiteral("W"));
    w.RayCheckRaster->setChecked(true);
    w.TopographyBox->setChecked(false);
    QApplication::processEvents();
    return w;
  }

  // LINEDATA/REFR.PCK: shot 1 from the left end, shot 2 from the right, receivers every metre,
  // over a refractor at `depth`.
  std::string WriteRefractionBranches(float depth = kRefractorDepth) {
    picks::TotalLineGraphRecord set;
    set.LineGraphHeader.DistanceDimension = "METER";
    set.LineGraphHeader.TimeDimension = "ns";
    for (int shot = 1; shot <= 2; ++shot) {
      for (int x = 0; x <= static_cast<int>(kLineLength); ++x) {
        picks::LineGraphValueRecord p{};
        p.ProfileNumber = shot;
        p.SourceX = shot == 1 ? -1 : kLineLength + 1;
        p.ReceiverX = x;
        p.Distance = x;
        p.Time = HeadWaveTime(shot == 1 ? static_cast<float>(x) : kLineLength - static_cast<float>(x), depth);
        set.LineGraphValues.push_back(p);
      }
    }
    auto count = static_cast<int32_t>(set.LineGraphValues.size());
    bool failed = false;
    SavePickFile(count, set, failed, "REFR");
    EXPECT_FALSE(failed);
    return project_ / "LINEDATA/REFR.PCK";
  }
};

TEST_F(ModellingWavefrontInversionProgramTest, TheBranchesBecomeARefractorLayerWithItsVelocities) {
  modelling::TModellingForm& w = Open();
  w.WavefrontVelocityNumber->setText(QStringLiteral("3"));
  prompter_.QueueOpenFiles({WriteRefractionBranches()}, 1);
  bool shown = false;
  platform::testsupport::HandleNextModalDialog([&shown](QWidget* dialog) {
    auto* form = dynamic_cast<modelling::TLinearRegressionForm*>(dialog);
    ASSERT_NE(form, nullptr);
    shown = true;
    EXPECT_EQ(form->windowTitle().toStdString(), "velocity determination using linear regression");
    platform::testsupport::ExpectFitsSmallestScreen(*form);
    platform::testsupport::ExpectPlacedOnScreen(*form);
    const QImage image = form->Image1->Picture().Image();
    const modelling::RegressionPoints& p = form->Points();
    int marked = 0;
    for (int32_t i = 1; i <= p.Count(); ++i) {
      const auto k = static_cast<std::size_t>(i);
      for (const float t : {p.ForwardTimes[k], p.ReverseTimes[k]}) {
        const int x = form->PixelX(p.Positions[k]);
        const int y = form->PixelY(t);
        // The symbols are black, smoothed at their edges; the plot reaches the picture's edges.
        bool dark = false;
        for (int dy = -3; dy <= 3 && !dark; ++dy) {
          for (int dx = -3; dx <= 3 && !dark; ++dx) {
            const QRgb c = image.valid(x + dx, y + dy) ? image.pixel(x + dx, y + dy) : qRgb(255, 255, 255);
            dark = qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100;
          }
        }
        marked += dark ? 1 : 0;
      }
    }
    EXPECT_EQ(marked, 2 * p.Count()) << "a \"*\" and an \"o\" at every point";
    EXPECT_EQ(shell::EditValues.Count, 6);
    form->TakeOverButton->click();
  });
  w.StartRayButton->click();
  QApplication::processEvents();
  EXPECT_TRUE(shown);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(modelling::LinearRegressionForm, nullptr);

  EXPECT_EQ(modelling::ActLayer, 2);
  const modelling::TLayerRecord& refractor = modelling::ModelData->Layers[2];
  ASSERT_GT(refractor.NumberOfPoints, 20);
  for (int i = 1; i <= refractor.NumberOfPoints; ++i) {
    const modelling::TLayerPoint& p = refractor.Points[i];
    if (p.X < 5 || p.X > kLineLength - 5) continue;  // the branches reach the refractor only inside
    EXPECT_NEAR(p.Z, kRefractorDepth, kInversionCell) << "x " << static_cast<float>(p.X);
  }
  // The middle range lies where both branches cover the refractor.
  const int32_t middle = shell::EditValues.TraceNumbers[3];
  EXPECT_NEAR(modelling::RangeVelocity(shell::EditValues, 2, 1), kLowerVelocity, 0.02 * kLowerVelocity);
  EXPECT_NEAR(refractor.Points[middle].Par[1], 4, 0.16);
  EXPECT_EQ(modelling::ModelTravelTimes.CalcTravelTimeCount, 0) << "the picks are consumed";
}

TEST_F(ModellingWavefrontInversionProgramTest, RefusalsAndCancelLeaveTheModelAsItWas) {
  modelling::TModellingForm& w = Open();
  const std::string picks = WriteRefractionBranches();
  // The file dialog cancelled: nothing computed.
  prompter_.QueueOpenFiles({});
  w.StartRayButton->click();
  EXPECT_EQ(modelling::ModelData->Layers[2].NumberOfPoints, 0);

  // Cancelled at the first check: no layer, the picks gone all the same.
  {
    InversionCancellingProgress cancelling;
    prompter_.QueueOpenFiles({picks}, 1);
    w.StartRayButton->click();
  }
  EXPECT_EQ(modelling::ModelData->Layers[2].NumberOfPoints, 0);
  EXPECT_EQ(modelling::ModelTravelTimes.CalcTravelTimeCount, 0);
  EXPECT_FALSE(platform::CancelProcessing);

  // A number of velocities that is no number is refused before anything runs.
  w.WavefrontVelocityNumber->setText(QStringLiteral("x"));
  w.StartRayButton->click();
  EXPECT_EQ(prompter_.LastMessageText(), "'x' is not a valid integer value");
  w.WavefrontVelocityNumber->setText(QStringLiteral("1"));

  // With the last layer in use no refractor layer is left.
  modelling::ModelData->Layers[modelling::MaxLayers].NumberOfPoints = 1;
  w.StartRayButton->click();
  EXPECT_EQ(prompter_.LastMessageText(), "max. number of layers reached");
  EXPECT_FALSE(w.StartRayButton->isChecked());
}

TEST_F(ModellingWavefrontInversionProgramTest, ARefractorBelowTheGridGivesAnEmptyLayerAndNoFits) {
  modelling::TModellingForm& w = Open();
  shell::EditValues.Count = 5;
  prompter_.QueueOpenFiles({WriteRefractionBranches(50)}, 1);
  bool shown = false;
  platform::testsupport::HandleNextModalDialog([&shown](QWidget* dialog) {
    shown = true;
    dialog->close();
  });
  w.StartRayButton->click();
  QApplication::processEvents();
  EXPECT_FALSE(shown);
  EXPECT_EQ(modelling::ActLayer, 2) << "the layer number is taken";
  EXPECT_EQ(modelling::ModelData->Layers[2].NumberOfPoints, 0);
  EXPECT_EQ(shell::EditValues.Count, 5) << "nothing fitted";
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(ModellingWavefrontInversionProgramTest, TheTravelTimeWindowsBranchesAreTakenWithoutADialog) {
  modelling::TModellingForm& w = Open();
  picks::TotalLineGraphRecord set;
  int32_t count = 0;
  bool failed = false;
  std::string name = WriteRefractionBranches();
  picks::LoadPickFile(count, set, failed, name);
  modelling::TravelTimeData.CombinedTravelTimes = set;
  modelling::TravelTimeData.CombinedTravelTimeCount = count;
  modelling::ModellingOpenMode = 1;
  platform::testsupport::HandleNextModalDialog([](QWidget* dialog) { dialog->close(); });
  w.StartRayButton->click();
  QApplication::processEvents();
  const int32_t openMode = modelling::ModellingOpenMode;
  const int32_t points = modelling::ModelData->Layers[2].NumberOfPoints;
  EXPECT_EQ(openMode, 0);
  EXPECT_GT(points, 20);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

}  // namespace
}  // namespace shell
