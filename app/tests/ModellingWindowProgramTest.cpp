// The modelling window in the running program: opened from the main window's "modelling", its
// model table window, its project dialog and the plot options' apply reached from there.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <filesystem>
#include <gtest/gtest.h>

#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "modelling/FDParameters.h"
#include "modelling/ModelFile.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelTableForm.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotFormsState.h"
#include "plot/forms/PlotOptions.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

// Three tests drive the modelling window through the main window's own button, so the wiring
// between the windows is under test along with the forms. The fixture starts the program, installs
// its services and clicks; the tests then work on global state, namely the model, the
// finite-difference parameters, the plot ranges and the form pointers. Data prepared before the
// start is meant to outlive it, as the file test does, while plot settings are changed after the
// window is open. Results are read back from captions, labels and single pixels.
class ModellingWindowProgramTest : public StartedProgramTest {
 protected:
  modelling::TModellingForm& OpenFromTheMainWindow() {
    Start();
    InstallProgramServices(*application_);
    // Cleared before the click, so that the program is past its first activation when the
    // modelling window opens.
    Globals.FirstActivation = false;
    SonvexWin->ButtonModelling->click();
    QApplication::processEvents();
    EXPECT_NE(modelling::ModellingForm, nullptr);
    return *modelling::ModellingForm;
  }
};

TEST_F(ModellingWindowProgramTest, TheMainWindowOpensTheModellingWindowAndItsTableWindow) {
  modelling::TModellingForm& window = OpenFromTheMainWindow();
  EXPECT_TRUE(window.isVisible());
  EXPECT_EQ(window.parentWidget(), SonvexWin);
  EXPECT_EQ(window.windowTitle().toStdString(), "model generation/modelling");
  platform::testsupport::ExpectPlacedOnScreen(window);
  ASSERT_NE(modelling::ModelTableForm, nullptr) << "shown with the window";
  EXPECT_EQ(modelling::ModelTableForm->parentWidget(), &window);
  EXPECT_EQ(modelling::ModelTableForm->windowTitle().toStdString(), "input of model parameters");

  // Closing the table window must leave it reachable: the pointer is dereferenced again right
  // after the menu action, which has to bring the window back.
  modelling::ModelTableForm->close();
  window.modeltable1->trigger();
  EXPECT_TRUE(modelling::ModelTableForm->isVisible());
  // Only that the hook is set is tested; the dialog itself is not opened here.
  EXPECT_TRUE(modelling::ModellingDialogs.ShowProjectDirectory) << "the project dialog is reachable";

  // Closing frees both; the main window's button is released.
  window.close();
  // Qt does not deliver deferred deletions from a plain processEvents call at this level, so they
  // are sent explicitly. From here on the reference "window" is dangling, which is why the checks
  // go through the global pointers.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(modelling::ModellingForm, nullptr);
  EXPECT_EQ(modelling::ModelTableForm, nullptr);
  EXPECT_FALSE(SonvexWin->ButtonModelling->isChecked());
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

// Writes a model in the old layout, wipes the memory, and loads the file through the window's
// menu, so that the values shown have to come from the file.
TEST_F(ModellingWindowProgramTest, LoadsAnOldFormatModelAndShowsItsStabilityFigures) {
  platform::testsupport::TempFolder project;
  // Set before anything is written, since the model file is expected in the MODEL folder below
  // this project directory.
  Globals.ProjectDir = project.Path();
  platform::CreateFolder(project / "MODEL");
  // A flat boundary of permittivity 9 over 0..10 x 0..5, 100 MHz, saved in the old layout.
  modelling::AllocateModelData();
  modelling::TModelRecord& model = *modelling::ModelData;
  model.XMax = 10;
  model.ZMax = 5;
  modelling::TLayerRecord& layer = model.Layers[1];
  for (int i = 1; i <= 2; ++i) {
    layer.Points[i].X = i == 1 ? 0.0F : 10.0F;
    layer.Points[i].Z = 1;
    layer.Points[i].Par[1] = 9;
    layer.Points[i].Par[2] = 1;
  }
  layer.NumberOfPoints = 2;
  modelling::InitFDParameters(modelling::FDParameters);
  // A period of 10 ns is the 100 MHz named above.
  modelling::FDParameters.Period = 10;
  modelling::FDParameters.DeltaX = 0.05F;
  ASSERT_TRUE(modelling::WriteModelFile("old", true));
  const std::string path = project / "MODEL/old.MOD";
  // The exact size pins the old layout on disk: a field added, dropped or resized changes it. The
  // assertion ends the test here, before a file of another layout is loaded.
  ASSERT_EQ(std::filesystem::file_size(path), 4059511U);
  // Layers and parameters are both reset after the save. Without this the 0.05 and the red layer
  // could be leftovers in memory and would prove nothing about the load.
  modelling::ClearModelLayers(model, true);
  modelling::InitFDParameters(modelling::FDParameters);

  modelling::TModellingForm& window = OpenFromTheMainWindow();
  plot::PlotGlobals.ShowAxis = false;  // the model top on the picture's first row
  prompter_.QueueOpenFiles({path});
  window.loadmodel1->trigger();
  // The file was saved as "old"; the edit shows the name in upper case and without its extension.
  EXPECT_EQ(window.FileNameEdit->text().toStdString(), "OLD");
  EXPECT_EQ(window.DeltaXEdit->text().toStdString(), "0.05");
  const QImage picture = window.Image1->Picture().Image();
  EXPECT_EQ(picture.pixel(picture.width() / 2, 0), qRgb(255, 0, 0)) << "layer 1, the model top, red";
  window.FDButton->click();
  // Permittivity 9 gives 0.3 / 3 = 0.1 m/ns, and a period of 10 ns makes the wavelength 1 m, of
  // which 0.125 is one eighth. The time step below equals 0.125 / (2 * 0.1) = 0.625 ns. Neither
  // figure follows from the grid step of 0.05 in use.
  EXPECT_EQ(window.CriticalDeltaXLabel->text().toStdString(), "deltaX crit.: 0.125");
  EXPECT_EQ(window.CriticalDeltaTLabel->text().toStdString(), "deltaT crit.: 0.625");
  platform::testsupport::ExpectPlacedOnScreen(window);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

TEST_F(ModellingWindowProgramTest, ThePlotOptionsApplyResetsTheZoomAndRedraws) {
  modelling::TModellingForm& window = OpenFromTheMainWindow();
  plot::PlotGlobals.ShowAxis = false;  // the model top on the picture's first row
  modelling::TModelRecord& model = *modelling::ModelData;
  model.XMax = 10;
  model.ZMax = 5;
  model.Layers[1].NumberOfPoints = 2;
  model.Layers[1].Points[2].X = 10;
  modelling::ModelPlotState& v = modelling::ModelPlot;
  v.ModelXMax = 10;
  v.ModelZMax = 5;
  window.ActualizeParameterPanels();
  // The plot range is narrowed to 4..6 inside the model's 0..10, which gives the apply something
  // to reset.
  v.PlotXMin = 4;
  v.PlotXMax = 6;
  v.PlotZMax = 5;
  // Sizing the picture to the control makes the sampled pixel, five columns from the right edge in
  // the first row, a valid one.
  window.Image1->Picture().SetSize(window.Image1->width(), window.Image1->height());
  const QRgb before = window.Image1->Picture().Image().pixel(window.Image1->width() - 5, 0);

  window.findChild<QAction*>(QStringLiteral("Options1"))->trigger();
  ASSERT_EQ(plot::PlotOptionDialog.PlotOptionsHost, plot::HostModelling);
  // Set by hand in place of editing an option, so that the apply has a change to act on.
  plot::PlotOptionDialog.PlotOptionsChanged = true;
  plot::PlotOptions->UpdateClick();
  EXPECT_FLOAT_EQ(v.PlotXMin, 0) << "the zoom was reset";
  EXPECT_FLOAT_EQ(v.PlotXMax, 10);
  const QRgb after = window.Image1->Picture().Image().pixel(window.Image1->width() - 5, 0);
  EXPECT_NE(after, before) << "and the model drawn again: the top layer across the picture";
  plot::PlotOptions->hide();
}

}  // namespace
}  // namespace shell
