// The CMP velocity analysis window in the running program: opened from the main window's
// launcher, loading a gather from its menu, replotted by the plot options and relaid out by the
// global settings' CMP scales.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QImage>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/forms/GlobalSettingsForm.h"
#include "app/forms/PicksTimeDimensionQuery.h"
#include "app/forms/QueryDialog.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "platform/qt/Application.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/PlotOptions.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/SnvNmoForm.h"

namespace shell {
namespace {

constexpr int32_t kSpikeTrace = 5;

class NmoWindowProgramTest : public scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    SetCommandLineArguments({});
    application_ = std::make_unique<platform::Application>();
    application_->SetTitle("Sonvexw");
    AddStartupForms(*application_);
    application_->CreateForms();
    Globals.FirstActivation = false;
    Globals.ProjectDir = folder_ / "proj";
    for (const char* sub : {"proj", "proj/ROHDATA", "proj/PROCDATA"}) platform::CreateFolder(folder_ / sub);
    // A gather of 12 traces of 60 samples, quiet but for one trace.
    SetFileHeaderDefaults();
    FileHeader.PlotMode = "Pointmode";
    FileHeader.TimeDimension = "ms";
    FileHeader.DistanceDimension = "METER";
    FileHeader.PlotScale = 1;
    gather_ = WriteProfile("proj/ROHDATA/CMP_0001.DAT", {.traces = 12, .samples = 60},
                           [](int32_t t, TTraceRecord& record, SampleArray& s) {
                             record.TraceNumber = t;
                             for (int32_t i = 1; i <= 60; ++i) s[static_cast<size_t>(i)] = t == kSpikeTrace ? 30000 : 0;
                           });
    SetFileHeaderDefaults();
  }
  void TearDown() override {
    application_.reset();
    SetCommandLineArguments({});
    ScanTest::TearDown();
  }

  velocity::TSnvNmoForm& OpenFromTheMainWindow() {
    SonvexWin->ButtonCMPVelAnalysis->click();
    EXPECT_NE(velocity::SnvNmoForm, nullptr);
    return *velocity::SnvNmoForm;
  }

  // Loads the gather through "&Load data", "&rawdata".
  void LoadGather(velocity::TSnvNmoForm& window) {
    prompter_.QueueOpenFiles({gather_});
    window.rohdata1->trigger();
  }

  // The colour of trace t in the middle row of the gather's picture.
  static QRgb TraceColour(velocity::TSnvNmoForm& window, int32_t t) {
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    const QImage& image = window.DataImage1->Picture().Image();
    const double distance = FileHeader.ProfileStart + (t - 1) * static_cast<double>(FileHeader.TraceIncrement);
    const int x =
        g.PlotMarginLeft + static_cast<int>(std::floor((distance - g.ShownXMinValues[8]) / g.XUnitsPerPixel[8] + 0.5));
    const int y = g.PlotMarginTop + (image.height() - g.PlotMarginTop) / 2;
    return image.pixel(x, y) & 0xFFFFFF;
  }

  std::unique_ptr<platform::Application> application_;
  std::string gather_;
};

TEST_F(NmoWindowProgramTest, TheLauncherOpensTheWindowOnTheSmallestScreenAndItLoadsAGather) {
  velocity::TSnvNmoForm& window = OpenFromTheMainWindow();
  EXPECT_TRUE(window.isVisible());
  EXPECT_TRUE(SonvexWin->ButtonCMPVelAnalysis->isChecked());
  platform::testsupport::ExpectFrameFitsFreeArea(window);
  QApplication::processEvents();
  platform::testsupport::ExpectPlacedOnScreen(window);
  EXPECT_FALSE(window.NextCMP->isEnabled());

  LoadGather(window);
  ASSERT_EQ(FileHeader.DataFileNames[8], gather_);
  EXPECT_TRUE(prompter_.AllAnswersUsed());
  ASSERT_GT(plot::PlotGlobals.XUnitsPerPixel[8], 0);
  const QRgb spike = TraceColour(window, kSpikeTrace);
  EXPECT_EQ(TraceColour(window, 2), TraceColour(window, 9));
  EXPECT_NE(spike, TraceColour(window, 2));
  EXPECT_NE(spike, TraceColour(window, kSpikeTrace + 2));

  const QRect model = window.ModelScrollbox->geometry();
  EXPECT_EQ(model.left(), 1);
  EXPECT_EQ(model.width(), static_cast<int>(std::nearbyint(GlobalSettings.CMPDisplayScale * 0.5 *
                                                             velocity::NmoWindow.LayoutWidth)));
  EXPECT_EQ(window.DataImage1ScrollBox->geometry().left(), model.right() + 2);
}

TEST_F(NmoWindowProgramTest, AppliedPlotOptionsResetAndReplotTheWindow) {
  velocity::TSnvNmoForm& window = OpenFromTheMainWindow();
  LoadGather(window);
  const QRgb spike = TraceColour(window, kSpikeTrace);
  window.DataImage1->Picture().SetSize(window.DataImage1->width(), window.DataImage1->height());  // all white
  plot::PlotGlobals.XScale = 3;
  window.Options1SpeedButtonClick();
  ASSERT_EQ(plot::PlotOptionDialog.PlotOptionsHost, plot::HostNmo);
  plot::PlotOptionDialog.PlotOptionsChanged = true;
  plot::PlotOptions->UpdateClick();
  EXPECT_FLOAT_EQ(plot::PlotGlobals.XScale, 1);  // the zoom was reset
  EXPECT_FALSE(window.SpeedButton10->isChecked());
  EXPECT_EQ(TraceColour(window, kSpikeTrace), spike);  // and the gather drawn again
  plot::PlotOptions->hide();
}

TEST_F(NmoWindowProgramTest, TheGlobalSettingsCmpScalesRelayoutTheOpenWindow) {
  velocity::TSnvNmoForm& window = OpenFromTheMainWindow();
  LoadGather(window);
  TGlobalSettingsForm& settings = *GlobalSettingsForm;
  const int32_t layoutWidth = velocity::NmoWindow.LayoutWidth;

  // "update" on: a new model scale relays the window out at once.
  settings.CMPUpdate->setChecked(true);
  settings.CMPVelModelDividorEdit->setValue(60);
  EXPECT_EQ(window.ModelScrollbox->width(), static_cast<int>(std::nearbyint(0.6 * 0.5 * layoutWidth)));

  // "update" off: a new analysis scale reaches the next layout.
  settings.CMPUpdate->setChecked(false);
  settings.CMPAnalysisFactor->setValue(200);
  EXPECT_EQ(velocity::CmpDisplayFactors.CMPAnalysisFactor, 200);
  window.SemblanceButton->setChecked(true);
  window.ArrangeWindowLayout(true);
  const int data = window.DataImage1ScrollBox->width();
  const int analysis = window.AnalysisImageScrollBox->width();
  EXPECT_NEAR(analysis, 2 * data, 2);
}

TEST_F(NmoWindowProgramTest, TheTimeDimensionQuestionOffersMsAndNsAlone) {
  OpenFromTheMainWindow();
  InstallPicksTimeDimensionQuery();
  ASSERT_TRUE(velocity::NmoHooks.AskPicksTimeDimension);
  QStringList items;
  bool othersHidden = false;
  platform::testsupport::HandleNextModalDialog([&](QWidget* widget) {
    auto* dialog = qobject_cast<TInputQueryForm*>(widget);
    ASSERT_NE(dialog, nullptr);
    items = dialog->RadioModellingDataPicksTimeDimension->Items();
    othersHidden = !dialog->Max3DDataPointsGroupBox->isVisible() && !dialog->ExportLayerShow->isVisible() &&
                   dialog->ModellingDataPicksTimeDimension->isVisible();
    dialog->RadioModellingDataPicksTimeDimension->SetItemIndex(1);
    dialog->CloseModellingDataPicksTimeDimension->click();
  });
  EXPECT_EQ(velocity::NmoHooks.AskPicksTimeDimension(), 1);
  EXPECT_EQ(items, (QStringList{"ms", "ns"}));
  EXPECT_TRUE(othersHidden);
  EXPECT_EQ(InputQueryForm, nullptr);  // freed
}

}  // namespace
}  // namespace shell
