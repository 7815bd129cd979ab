// The modelling window's travel times in the running program: pick files loaded from the File
// menu drawn below the model, the time-unit question of text layouts, and a velocity line.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

#include "app/forms/ProgramStartup.h"
#include "app/forms/QueryDialog.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "modelling/FDParameters.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/forms/ModelPixels.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "pickfiles/PickFile.h"
#include "platform/FileSystem.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

using Pick = picks::LineGraphValueRecord;

// Distance repeats the receiver position; fields not named here keep their value-initialised
// defaults.
Pick ShotPick(double sourceX, double receiverX, double time) {
  Pick p{};
  p.SourceX = sourceX;
  p.ReceiverX = receiverX;
  p.Distance = receiverX;
  p.Time = time;
  return p;
}

// qRgb sets alpha to 255, so the result can be compared directly with QImage::pixel on an opaque
// picture.
QRgb Rgb(platform::Color color) { return qRgb(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color)); }

// OpenWithModel comes first in each test: it points the project directory at the temporary folder
// and creates the subfolders that the pick and text files go into. PixelOf reads the global plot
// state as it is at the call, so it is valid only once the picks have been loaded and drawn.
class ModellingTravelTimesProgramTest : public StartedProgramTest {
 protected:
  modelling::TModellingForm& OpenWithModel() {
    Start();
    InstallProgramServices(*application_);
    Globals.FirstActivation = false;
    SonvexWin->ButtonModelling->click();
    QApplication::processEvents();
    // Set before any pick file is saved, because WritePicks hands SavePickFile a bare name without
    // a folder.
    Globals.ProjectDir = project_.Path();
    for (const char* folder : {"MODEL", "LINEDATA", "ASCII"}) platform::CreateFolder(project_ / folder);
    modelling::TModellingForm& window = *modelling::ModellingForm;
    modelling::TModelRecord& model = *modelling::ModelData;
    // The model extent and both the model and plot ranges are given the same 10 by 5 size, so the
    // picture spans the whole model with no zoom. The panels are refreshed only after all of them
    // are set.
    model.XMax = 10;
    model.ZMax = 5;
    modelling::ModelPlotState& v = modelling::ModelPlot;
    v.ModelXMin = v.PlotXMin = 0;
    v.ModelXMax = v.PlotXMax = 10;
    v.ModelZMin = v.PlotZMin = 0;
    v.ModelZMax = v.PlotZMax = 5;
    window.ActualizeParameterPanels();
    return window;
  }

  // Returns the full path under LINEDATA for queueing in the open dialog. A failed save is
  // reported but does not stop the test here.
  std::string WritePicks(const std::string& name, std::vector<Pick> entries) {
    picks::TotalLineGraphRecord set;
    set.LineGraphHeader.TimeDimension = "ns";
    set.LineGraphHeader.DistanceDimension = "METER";
    set.LineGraphValues = std::move(entries);
    // Counted from the set, since entries has been moved from by now.
    int32_t count = static_cast<int32_t>(set.LineGraphValues.size());
    bool failed = false;
    picks::SavePickFile(count, set, failed, name);
    EXPECT_FALSE(failed);
    return project_ / ("LINEDATA/" + name + ".PCK");
  }

  // Where the travel-time picture puts a pick of the distance projection.
  static QPoint PixelOf(const Pick& p) {
    const modelling::ModelPlotState& v = modelling::ModelPlot;
    const modelling::ModelMargins m = modelling::ModelPictureMargins();
    // The scales are model units per pixel: with PlotXMin 0 and a scale of 0.05, a receiver at 3
    // lies 60 pixels right of the left margin. Later times lie further down.
    return {m.Left + static_cast<int>(std::nearbyint((p.ReceiverX - v.PlotXMin) / v.PlotXScale)),
            m.Top + static_cast<int>(std::nearbyint((p.Time - v.TimeMin) / v.TimeScale))};
  }

  platform::testsupport::TempFolder project_;
};

TEST_F(ModellingTravelTimesProgramTest, PickFilesAreDrawnBelowTheModelAndAVelocityLineIsMeasured) {
  modelling::TModellingForm& window = OpenWithModel();
  // Three shots in two files: the sources at 1, 5 and 9 numbered 1, 2 and 3.
  const std::vector<std::string> data = {
      WritePicks("D1", {ShotPick(1, 3, 20), ShotPick(1, 6, 40), ShotPick(5, 2, 30), ShotPick(5, 8, 30)}),
      WritePicks("D2", {ShotPick(9, 4, 50), ShotPick(9, 7, 20)})};
  // One calculated pick per shot, in order of source position, so the pick at index i belongs to
  // shot i + 1.
  const std::vector<std::string> calculated = {WritePicks("C1", {ShotPick(1, 2, 10), ShotPick(5, 4, 15),
                                                                 ShotPick(9, 6, 12)})};
  // The answers are queued before each trigger, because the action asks for its files while it
  // runs.
  prompter_.QueueOpenFiles(calculated, 1);
  window.loadcalctraveltimes1->trigger();
  prompter_.QueueOpenFiles(data, 1);
  window.loadtraveltimes1->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  ASSERT_TRUE(window.Image2->isVisible());
  // QRect::bottom is the last row inside the rectangle, so a picture directly adjoining the model
  // also passes.
  EXPECT_GE(window.Image2->y(), window.Image1->geometry().bottom()) << "below the model";
  platform::testsupport::ExpectPlacedOnScreen(window);

  // A deep copy, kept as the reference that the later drawing is compared with.
  const QImage picture = window.Image2->Picture().Image().copy();
  const modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
  // Four picks from D1 and two from D2 end up in one set. The check is fatal because the loops
  // below index by these counts.
  ASSERT_EQ(sets.DataTravelTimeCount, 6);
  ASSERT_EQ(sets.CalcTravelTimeCount, 3);
  // The data marks in the set's colour, the calculated ones in the colours of their shots.
  for (int i = 0; i < sets.DataTravelTimeCount; ++i) {
    const Pick& p = sets.DataTravelTimes.LineGraphValues[static_cast<std::size_t>(i)];
    EXPECT_EQ(picture.pixel(PixelOf(p)), Rgb(platform::clBlack)) << "data pick " << i;
  }
  for (int i = 0; i < sets.CalcTravelTimeCount; ++i) {
    const Pick& p = sets.CalcTravelTimes.LineGraphValues[static_cast<std::size_t>(i)];
    EXPECT_EQ(p.ProfileNumber, i + 1);
    EXPECT_EQ(picture.pixel(PixelOf(p)), Rgb(modelling::ShotColorOf(p.ProfileNumber))) << "calculated pick " << i;
  }

  // The velocity line from (0, 10) to (100, 20).
  window.velocityadaptation1->trigger();
  // The mouse handlers are driven directly below, so the line mode has to be on first.
  ASSERT_TRUE(window.Line2PointsAdaptation->isChecked());
  window.Image2MouseUp(40, 40);
  EXPECT_EQ(window.Image2->Picture().Image(), picture) << "a release without a press draws nothing";
  // The line's middle is (50, 15); the label is looked for just right of and below it, in columns
  // 52 to 69 and rows 16 to 23.
  window.Image2MouseDown(0, 10);
  window.Image2MouseMove(100, 20);
  EXPECT_TRUE(window.ShowCoordinates->item(3)->text().startsWith("v: "));
  window.Image2MouseUp(100, 20);
  const QImage measured = window.Image2->Picture().Image().copy();
  int labelPixels = 0;
  for (int y = 16; y < 24; ++y) {
    // The mask drops the alpha byte, so only a change of colour counts.
    for (int x = 52; x < 70; ++x) labelPixels += (measured.pixel(x, y) & 0xFFFFFF) != (picture.pixel(x, y) & 0xFFFFFF);
  }
  EXPECT_GT(labelPixels, 5) << "the velocity written from the middle of the line";
}

TEST_F(ModellingTravelTimesProgramTest, TextLayoutsOfASeismicModelAskTheTimeDimensionGroup) {
  modelling::TModellingForm& window = OpenWithModel();
  // Set before loading, since the units offered depend on the model type.
  modelling::ModelData->ModelType = modelling::FirstSeismicModelType;
  const std::string text = project_.Write("ASCII/line.txt", "1 5\n2 7\n");
  QStringList items;
  // Installed before the trigger, which does not return until the modal dialog is closed. The
  // items are copied out because the dialog is gone by the time they are checked.
  platform::testsupport::HandleNextModalDialog([&](QWidget* widget) {
    auto* dialog = qobject_cast<TInputQueryForm*>(widget);
    ASSERT_NE(dialog, nullptr);
    items = dialog->RadioModellingDataPicksTimeDimension->Items();
    dialog->RadioModellingDataPicksTimeDimension->SetItemIndex(1);
    dialog->CloseModellingDataPicksTimeDimension->click();
  });
  prompter_.QueueOpenFiles({text}, 2);
  window.loadtraveltimes1->trigger();
  EXPECT_EQ(items, (QStringList{"ms", QString::fromUtf8("\u00B5s")}));
  const modelling::ModelTravelTimeState& sets = modelling::ModelTravelTimes;
  ASSERT_EQ(sets.DataTravelTimeCount, 2);
  // Index 1 chose microseconds, so the 5 in the first line becomes 5 / 1000 = 0.005 ms.
  EXPECT_NEAR(sets.DataTravelTimes.LineGraphValues[0].Time, 0.005, 1e-9);
  EXPECT_EQ(InputQueryForm, nullptr);  // freed
}

}  // namespace
}  // namespace shell
