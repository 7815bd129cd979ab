// The layer-show tools of the 2D window in the running program: the layer-show switch and "load"
// show a layer show under the section, and "export" asks through the query dialog.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/tests/LayerShowFixture.h"
#include "app/forms/LayerShowExportQuery.h"
#include "app/forms/ModellingFillHooks.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/QueryDialog.h"
#include "app/forms/SonvexWin.h"
#include "modelling/forms/ModellingFormsState.h"
#include "platform/qt/Application.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/testing/ScanTestProfile.h"
#include "shell/testing/SyntheticProfile.h"

namespace shell {
namespace {

// Drives the 2D window's layer-show tools in a started application, from button click to picture,
// file or message. Each test begins with the window open on a 40-trace profile and a layer show
// made for the same line. What the program would ask is prepared beforehand: file choices are
// queued in prompter_, and the query dialog is answered by a handler armed before the click that
// opens it. The tests work on global state such as FileHeader, PlotGlobals and AnalysisWindow, so
// a value set there affects the steps after it.
class LayerShowToolsProgramTest : public scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    SetCommandLineArguments({});
    application_ = std::make_unique<platform::Application>();
    application_->SetTitle("Sonvexw");
    AddStartupForms(*application_);
    application_->CreateForms();
    InstallLayerShowExportQuery();
    plot::PlotGlobals.ShowAxis = false;
    Globals.ProjectDir = folder_ / "proj";
    for (const char* sub : {"proj", "proj/PROCDATA", "proj/ASCII"}) platform::CreateFolder(folder_ / sub);
    // Layer 1 is drawn in red, the 0xFF0000 that the first test looks for in window 2's picture.
    LayerShow.LayerShowColors[1] = platform::clRed;

    // The 2D window is opened by its menu item, so the startup forms must have been created by
    // now.
    SonvexWin->N2Ddataanalysis1->trigger();
    window_ = analysis::DataAnalysis;
    // FileHeader is global: mode and dimensions are set before the profile is written and put back
    // to defaults afterwards, so the load does not begin with the values left here.
    FileHeader.PlotMode = "Wigglemode";
    FileHeader.TimeDimension = "ns";
    FileHeader.DistanceDimension = "METER";
    const std::string profile = WriteProfile("proj/PROCDATA/LINEA.00T", {.traces = 40, .samples = 20},
                                             [](int32_t t, TTraceRecord& record, SampleArray&) {
                                               // Trace t lies at t - 1, so the line runs from 0
                                               // (trace 1) to 39 (trace 40).
                                               record.Distance = static_cast<float>(t - 1);
                                             });
    SetFileHeaderDefaults();
    layerShow_ = analysis::testsupport::CreateLayerShow(folder_ / "proj", "LINEA");
    // The file choice has to be queued before the load, which asks for it at once.
    prompter_.QueueOpenFiles({profile});
    window_->LoadDataClick(window_->procdata1);
  }
  void TearDown() override {
    // The window is closed while the application still exists; the application goes before the
    // base class cleans up.
    window_->close();
    application_.reset();
    SetCommandLineArguments({});
    ScanTest::TearDown();
  }

  std::unique_ptr<platform::Application> application_;
  // Taken from the analysis::DataAnalysis global after the menu item ran; the fixture does not own
  // it.
  analysis::TDataAnalysis* window_ = nullptr;
  // Path of the layer show; one test gives it as the file choice of "load", the others enter it
  // directly as the current layer show.
  std::string layerShow_;
};

TEST_F(LayerShowToolsProgramTest, TheSwitchAndLoadShowTheLayerShowUnderTheSection) {
  window_->SpeedLayerShow->click();
  ASSERT_FALSE(window_->LayerShowPanel->isHidden());
  prompter_.QueueOpenFiles({layerShow_});
  window_->LoadLayerShow->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  ASSERT_TRUE(window_->Images[2]->isVisible());
  int row = -1;
  ASSERT_GE(analysis::testsupport::RowsWith(window_->Images[2]->Picture().Image(), 0xFF0000, row), 1);
  // 0.5 is a depth; divided by the units per pixel it becomes rows below the top margin. At 0.01
  // per pixel, for example, the line is expected 50 rows down, with two rows of tolerance.
  EXPECT_NEAR(row, analysis::CursorReadOut.LayerShowMarginTop + 0.5 / plot::PlotGlobals.YUnitsPerPixel[2], 2);
}

TEST_F(LayerShowToolsProgramTest, ExportAsksWithTheQueryDialogAndWritesTheModel) {
  window_->SpeedLayerShow->click();
  analysis::AnalysisWindow.LayerShowFileName = layerShow_;
  // The first pass exports the model alone, the second also ticks the raster file. Messages are
  // cleared in each pass so that one pass cannot fail the other.
  for (const bool rasterFile : {false, true}) {
    SCOPED_TRACE(rasterFile);
    prompter_.Clear();
    // Filled inside the handler, because the dialog no longer exists when the click on "export"
    // returns.
    QString name;
    int xPoints = 0;
    int yPoints = 0;
    // Armed before the click: the dialog is modal, so the click does not return until the handler
    // has closed it.
    platform::testsupport::HandleNextModalDialog([&](QWidget* widget) {
      auto* dialog = qobject_cast<TInputQueryForm*>(widget);
      ASSERT_NE(dialog, nullptr);
      EXPECT_FALSE(dialog->ExportLayerShow->isHidden());
      platform::testsupport::ExpectPlacedOnScreen(*dialog);
      name = dialog->ExportLayerShowFileNameEdit->text();
      xPoints = dialog->ExportLayerShowXRasterEdit->value();
      yPoints = dialog->ExportLayerShowYRasterEdit->value();
      dialog->ExportLayerShowSonvexwFile->setChecked(rasterFile);
      dialog->ExportLayerShowStart->click();
    });
    window_->ExportLayerShow->click();
    // The dialog's proposals follow the loaded profile: its name with "_vel", and a raster of its
    // 40 traces by 20 samples.
    EXPECT_EQ(name, "LINEA_vel");
    EXPECT_EQ(xPoints, 40);
    EXPECT_EQ(yPoints, 20);
    EXPECT_EQ(InputQueryForm, nullptr);
    EXPECT_TRUE(platform::FileExists(folder_ / "proj/ASCII/LINEA_vel.mod"));
    // Without the modelling window's hook no profile is made.
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    EXPECT_FALSE(platform::FileExists(folder_ / "proj/ROHDATA/LINEA_VEL.DAT"));
  }
  // "cancel" writes nothing.
  platform::DeleteFile(folder_ / "proj/ASCII/LINEA_vel.mod");
  platform::testsupport::HandleNextModalDialog([](QWidget* widget) {
    auto* dialog = qobject_cast<TInputQueryForm*>(widget);
    ASSERT_NE(dialog, nullptr);
    dialog->ExportLayerShowCancel->click();
  });
  // The model of the loop was deleted above, so a file found after this call could only come from
  // the cancelled export.
  window_->ExportLayerShowClick();
  EXPECT_FALSE(platform::FileExists(folder_ / "proj/ASCII/LINEA_vel.mod"));
}

TEST_F(LayerShowToolsProgramTest, ARasterFileExportFillsTheLayersVelocitiesIntoAProfileShownUnderTheLayerShow) {
  // With these hooks the raster file option produces a profile, unlike in the test before.
  InstallModellingFillHooks();
  platform::CreateFolder(folder_ / "proj/ROHDATA");
  plot::PlotGlobals.DepthAxisVelocity = 0.2F;  // the layer below the boundary
  window_->SpeedLayerShow->click();
  window_->LayerShowFill->setChecked(true);
  window_->LayerShowFillWithVelocities->setChecked(true);
  analysis::AnalysisWindow.LayerShowFileName = layerShow_;
  platform::testsupport::HandleNextModalDialog([](QWidget* widget) {
    auto* dialog = qobject_cast<TInputQueryForm*>(widget);
    ASSERT_NE(dialog, nullptr);
    dialog->ExportLayerShowSonvexwFile->setChecked(true);
    dialog->ExportLayerShowStart->click();
  });
  window_->ExportLayerShowClick();
  // Lets events still pending after the export run before its results are checked.
  QApplication::processEvents();

  const std::string profile = folder_ / "proj/ROHDATA/LINEA_VEL.DAT";
  ASSERT_TRUE(platform::FileExists(profile)) << prompter_.LastMessageText();
  EXPECT_EQ(FileHeader.DataFileNames[7], profile);
  EXPECT_EQ(modelling::ModellingForm, nullptr);  // closed again
  const std::vector<float> samples = testprofile::ReadProfileSamples(profile);
  ASSERT_EQ(samples.size(), 40U * 20U);
  EXPECT_FLOAT_EQ(samples[0], 0.1F);   // trace 1 at the surface: layer 1
  EXPECT_FLOAT_EQ(samples[19], 0.2F);  // its bottom: below the boundary
  // The samples lie trace after trace: sample s of trace t is at (t - 1) * 20 + s - 1, so this is
  // index 799, the bottom of trace 40.
  EXPECT_FLOAT_EQ(samples[39 * 20 + 19], 0.2F);
  // The velocity header of a GPR profile.
  const FileHeaderGlobals primary = FileHeader;
  // Reading the header overwrites the global FileHeader; the copy is put back below because the
  // replot needs the section's own header.
  ASSERT_TRUE(ReadDataFileHeader(profile));
  EXPECT_EQ(FileHeader.ValueDimension.Str(), "v [m/ns]");
  EXPECT_EQ(FileHeader.TimeDimension.Str(), "METER");
  FileHeader = primary;

  // Window 2, replotted with the section's own header options, shows the two velocities in two
  // colours of the palette. The profile spans window 1's range in 20 samples of 1 m, so its
  // first sample (layer 1) covers 0..1 m of window 2 and its second (below the boundary) 1..2 m.
  plot::PlotGlobals.HeaderOptionsAlways = true;
  window_->Reset1Click(window_->Reset1);
  const QImage image = window_->Images[2]->Picture().Image();
  const double metresPerRow = plot::PlotGlobals.YUnitsPerPixel[2];
  // Guards the division in rowAt.
  ASSERT_GT(metresPerRow, 0);
  const auto rowAt = [&](double depth) {
    // Turns a depth into a picture row: with 0.05 m per row, 0.5 m is 10 rows below the margin and
    // 1.5 m is 30.
    return analysis::CursorReadOut.LayerShowMarginTop + static_cast<int>(depth / metresPerRow);
  };
  const int x = image.width() / 2;
  // 0.5 and 1.5 m are the middles of the first two samples, away from their shared edge. The mask
  // drops the alpha byte, leaving the plain colour to compare.
  const QRgb above = image.pixel(x, rowAt(0.5)) & 0xFFFFFF;
  const QRgb below = image.pixel(x, rowAt(1.5)) & 0xFFFFFF;
  EXPECT_NE(above, below);
  // Two different colours could still include a bare white background, so each is compared with
  // white too.
  EXPECT_NE(above, 0xFFFFFFU);
  EXPECT_NE(below, 0xFFFFFFU);
}

}  // namespace
}  // namespace shell
