// The 3D window's picks in the running program: the pick button opens the pick panel,
// "interpolate to 3D" spreads two picks onto every grid column, "save" writes them through the
// save dialog opened from the 3D window, and "pick surfaces for 3D-cube" shades that file's
// surface in the cube; the mouse sets, drags, removes and corrects picks in an x-cut.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "app/tests/ThreeDBlockLoad.h"
#include "pickfiles/PickState.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/FileSystem.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DProcessingForm.h"
#include "threed/forms/Use3DInterpolationForm.h"

namespace shell {
namespace {

using platform::testsupport::TempFolder;

// Drives the started program through its own controls and checks both the shared pick set and the
// pixels drawn. SetUp loads a small block into the opened 3D window; a failed ASSERT there keeps
// the test body from running. Clicks and mouse events go in through the window, and results are
// read back from the globals PickSets, CutView, Analysis3D and Axes3D. Answers to prompts and
// modal dialogs have to be prepared before the click that needs them, because the click waits for
// them. Tests that write picks directly must keep the vector and its separate count in step.
class ThreeDPickingProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    Start();
    Globals.ProjectDir = project_.Path();
    platform::CreateFolder(project_ / "ROHDATA");
    platform::CreateFolder(project_ / "LINEDATA");
    SonvexWin->N3Ddatainterpretation1Click();
    window_ = threed::Snv3DAnalysis;
    ASSERT_NE(window_, nullptr);
    // 4 lines along x of 10 traces of 16 samples.
    const std::string file = project_ / "ROHDATA/BLOCK.DAT";
    ASSERT_TRUE(testprofile::WriteSyntheticProfile(file, {40, 16, 3, 0.25F, 0.5F, 0.0},
                                                   [](int32_t n, TTraceRecord& header, SampleArray& trace) {
                                                     // Integer division numbers the lines: traces 1 to 10
                                                     // get 1, traces 11 to 20 get 2, and trace 40 gets 4.
                                                     header.EnsembleNumber = (n - 1) / 10 + 1;
                                                     for (int32_t s = 1; s <= 16; ++s) trace[s] = 10.0F * s;
                                                   }));
    ASSERT_TRUE(programtest::LoadLinesAlongX(*window_, prompter_, file));
    ASSERT_TRUE(threed::Analysis3D.Primary3DFileLoaded) << prompter_.LastMessageText();
  }
  // The pixel of window 1 that shows (along, time) of the cut.
  static QPoint PixelOf(double along, double time) {
    const threed::CutViewState& v = threed::CutView;
    // Rounds the distance from the window's start to whole pixels: a value 1.0 past the start at
    // 0.25 per pixel lies 4 pixels in. Start and scale are read from CutView at the call, so a
    // result is good only for the view shown at that moment.
    const auto steps = [](double value, double from, float perPixel) {
      return static_cast<int>(std::nearbyint((value - from) / perPixel));
    };
    return {v.PlotMarginLeft3D + steps(along, v.WindowXMin[1], v.WindowUnitsPerPixelX[1]),
            plot::PlotGlobals.PlotMarginTop + steps(time, v.WindowYMin[1], v.WindowUnitsPerPixelY[1])};
  }
  // The x-cut's line `line` (its horizontal axis runs over the lines) and sample s.
  static double LineAt(int32_t line) {
    // Lines count from 1, so LineAt(1) is the grid origin itself and LineAt(4) lies three
    // increments on.
    return threed::Analysis3D.GridOriginY + (line - 1) * threed::Axes3D.YIncrement3D;
  }
  static double TimeAt(int32_t s) { return threed::Analysis3D.GridOriginTime + (s - 1) * threed::Axes3D.ZIncrement3D; }
  void Mouse(QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    // Qt names no causing button for a move; the buttons down during it travel in held. On a
    // release held is empty, because the button is already up.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(window_->Image1->mapToGlobal(at)), button, held, Qt::NoModifier);
    // sendEvent runs the handlers before it returns, so the caller can check the pick set at once
    // and the event can live on the stack.
    QApplication::sendEvent(window_->Image1, &event);
  }
  void Click(QPoint at) {
    Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
  }
  TempFolder project_;
  threed::TSnv3DAnalysis* window_ = nullptr;
};

picks::LineGraphValueRecord Pick(double x, double y, double time) {
  picks::LineGraphValueRecord p{};
  // Source and receiver share one place; the fields not set here stay zero from the braces above.
  p.SourceX = p.ReceiverX = x;
  p.SourceY = p.ReceiverY = y;
  p.Time = time;
  p.Code = 1;
  return p;
}

TEST_F(ThreeDPickingProgramTest, InterpolatedPicksAreSavedAndShadedAsASurfaceInTheCube) {
  window_->SpeedPick->click();
  ASSERT_TRUE(window_->PickPanel->isVisible());
  platform::testsupport::ExpectFitsSmallestScreen(*window_);
  platform::testsupport::ExpectFrameFitsFreeArea(*window_);
  const threed::Analysis3DState& a = threed::Analysis3D;
  const threed::Axes3DState& axes = threed::Axes3D;
  picks::PickSetGlobals& sets = picks::PickSets;
  const double time = a.GridOriginTime + 6 * axes.ZIncrement3D;
  // The picks stand on traces 1 and 4 of the first line at sample 7, so the other lines hold none
  // before the interpolation.
  sets.ActLineGraph.LineGraphValues = {Pick(a.GridOriginX, a.GridOriginY, time),
                                       Pick(a.GridOriginX + 3 * axes.XIncrement3D, a.GridOriginY, time)};
  sets.ActLineGraphPointCount = 2;
  window_->PickInterpolateTo3D->click();
  window_->PickInterpol3DStart->click();
  // The two picks have become one for each grid column: 10 traces times 4 lines gives 40.
  ASSERT_EQ(sets.ActLineGraphPointCount, axes.XCount3D * axes.YCount3D);

  // Registered before SavePick is clicked, since the modal dialog holds that click until it
  // closes. A failing ASSERT in here leaves the handler only, not the test.
  platform::testsupport::HandleNextModalDialog([](QWidget* widget) {
    auto* dialog = qobject_cast<picks::TPickSave*>(widget);
    ASSERT_NE(dialog, nullptr);
    platform::testsupport::ExpectFitsSmallestScreen(*dialog);
    // Typed without folder or extension; the file is expected as LINEDATA/HORIZON.PCK in the
    // project.
    dialog->FileNameEdit->setText(QStringLiteral("HORIZON"));
    dialog->SaveButtonClick(dialog->SaveButton);
    dialog->close();
  });
  window_->SavePick->click();
  const std::string saved = project_ / "LINEDATA/HORIZON.PCK";
  ASSERT_TRUE(platform::FileExists(saved));

  window_->SpeedButton19->click();
  for (QSpinBox* scale : {window_->Cube3DScaleXEdit, window_->Cube3DScaleYEdit, window_->Cube3DScaleZEdit}) {
    scale->setValue(12);
  }
  window_->Cube3DSinglePlanes->click();
  for (QLineEdit* cuts : {window_->Cube3DXcutsEdit, window_->Cube3DycutsEdit, window_->Cube3DZCutsEdit}) cuts->clear();
  // The file, the text and the dialog handler are set up first, because the trigger below uses
  // them before it returns.
  prompter_.QueueOpenFiles({saved});
  prompter_.QueueText("1");
  platform::testsupport::HandleNextModalDialog([](QWidget* widget) {
    auto* fill = qobject_cast<threed::TUse3DInterpolationForm*>(widget);
    ASSERT_NE(fill, nullptr);
    fill->CloseButtonClick();
  });
  window_->Picksfor3Dfile1->trigger();
  ASSERT_TRUE(window_->Picksfor3Dfile1->isChecked());
  platform::testsupport::ExpectFitsSmallestScreen(*window_);
  window_->Cube3DPlotButton->click();
  const QImage& shaded = window_->Image1->TrueColorOverlay();
  ASSERT_FALSE(shaded.isNull());
  int32_t surface = 0;
  for (int32_t j = 0; j < shaded.height(); ++j) {
    for (int32_t i = 0; i < shaded.width(); ++i) {
      const QRgb c = shaded.pixel(i, j);
      // Counts bluish pixels, with red and green equal and blue more than 20 above them: (60, 60,
      // 120) counts, a grey such as (100, 100, 100) does not.
      surface += qBlue(c) > qRed(c) + 20 && qRed(c) == qGreen(c);
    }
  }
  // The surface has to cover more than a twentieth of the picture, which at 600 by 400 pixels
  // means over 12000.
  EXPECT_GT(surface, shaded.width() * shaded.height() / 20) << "the surface in the colour of code 1";
}

TEST_F(ThreeDPickingProgramTest, TheMouseSetsDragsRemovesAndCorrectsPicksInAnXCut) {
  window_->SpeedPick->click();
  ASSERT_TRUE(window_->PickPanel->isVisible());
  platform::testsupport::ExpectFitsSmallestScreen(*window_);
  picks::PickSetGlobals& sets = picks::PickSets;
  // Taken as a copy because the click draws into the same surface; the later "after" is a
  // reference to the live one.
  const platform::PaletteSurface before = window_->Image1->DIBSurface();
  const QPoint at = PixelOf(LineAt(2), TimeAt(8));
  Click(at);
  ASSERT_EQ(sets.ActLineGraphPointCount, 1);
  const picks::LineGraphValueRecord& pick = sets.ActLineGraph.LineGraphValues[0];
  // PixelOf rounds to whole pixels, so the pick can lie up to half a pixel off the line; one pixel
  // is allowed.
  EXPECT_NEAR(pick.SourceY, LineAt(2), threed::CutView.WindowUnitsPerPixelX[1]);
  EXPECT_NEAR(pick.Time, TimeAt(8), threed::CutView.WindowUnitsPerPixelY[1]);
  int changed = 0;
  const platform::PaletteSurface& after = window_->Image1->DIBSurface();
  for (int y = at.y() - 4; y <= at.y() + 4; ++y) {
    for (int x = at.x() - 4; x <= at.x() + 4; ++x) {
      // Surface rows count from the bottom and mouse positions from the top, so y = 0 is row
      // Height - 1.
      const int row = static_cast<int>(after.Height()) - 1 - y;
      changed += after.ReadPixel(x, row) != before.ReadPixel(x, row);
    }
  }
  EXPECT_GT(changed, 3) << "the mark drawn at the cursor";

  // "remove" takes it again.
  window_->RemoveButton->click();
  // In remove mode a click on the same pixel finds the pick again and takes it out.
  Click(at);
  EXPECT_EQ(sets.ActLineGraphPointCount, 0);

  // A drag with "continuous pick" sets one pick on each line of the cut.
  window_->SetButton->click();
  window_->ContinuousPick->click();
  GlobalSettings.PlotDelay = 1;
  Mouse(QEvent::MouseButtonPress, PixelOf(LineAt(1), TimeAt(8)), Qt::LeftButton);
  // Moves one pixel at a time so that no line is jumped over. Only the x of PixelOf is used, so
  // the time passed to it does not matter.
  for (int x = PixelOf(LineAt(1), 0).x(); x <= PixelOf(LineAt(4), 0).x(); ++x) {
    Mouse(QEvent::MouseMove, QPoint(x, at.y()), Qt::LeftButton);
  }
  Mouse(QEvent::MouseButtonRelease, PixelOf(LineAt(4), TimeAt(8)), Qt::NoButton);
  // However many moves fall near one line, it ends up with a single pick.
  ASSERT_EQ(sets.ActLineGraphPointCount, 4);
  for (int32_t i = 0; i < 4; ++i) {
    // These picks must sit exactly on the lines, while the single click above was allowed a pixel
    // of error.
    EXPECT_DOUBLE_EQ(sets.ActLineGraph.LineGraphValues[static_cast<size_t>(i)].SourceY, LineAt(i + 1));
  }

  // One sample down for the cut shown.
  window_->SpeedPickDown->click();
  // The drag ran at the height of sample 8, so one step down has to give exactly TimeAt(9).
  for (const picks::LineGraphValueRecord& p : sets.ActLineGraph.LineGraphValues) EXPECT_DOUBLE_EQ(p.Time, TimeAt(9));

  // The full cube view shows them.
  window_->SpeedButton19->click();
  window_->Cube3DFullPlanes->click();
  window_->Cube3DPlotButton->click();
  const platform::PaletteSurface withPicks = window_->Image1->DIBSurface();
  const std::vector<picks::LineGraphValueRecord> kept = sets.ActLineGraph.LineGraphValues;
  sets.ActLineGraph.LineGraphValues.clear();
  sets.ActLineGraphPointCount = 0;
  window_->Cube3DPlotButton->click();
  const platform::PaletteSurface& without = window_->Image1->DIBSurface();
  int marks = 0;
  for (int y = 0; y < static_cast<int>(without.Height()); ++y) {
    for (int x = 0; x < static_cast<int>(without.Width()); ++x) {
      // The two plots differ in the picks alone, so a differing pixel belongs to a mark. Both
      // surfaces share one row order and need no flip.
      marks += withPicks.ReadPixel(x, y) != without.ReadPixel(x, y);
    }
  }
  EXPECT_GT(marks, 3);
}

TEST_F(ThreeDPickingProgramTest, TakeOverCarriesTheCutsPicksOntoTheNextCutAndDrawsThem) {
  window_->SpeedPick->click();
  ASSERT_TRUE(window_->SpeedButton21->isVisible());
  picks::PickSetGlobals& sets = picks::PickSets;
  const double x0 = threed::CutView.WindowCutPositions[1];
  sets.ActLineGraph.LineGraphValues = {Pick(x0, LineAt(2), TimeAt(8))};
  sets.ActLineGraphPointCount = 1;
  window_->SpeedButton21->click();
  // The next cut is kept as a picture without a mark. Stepping back and then forward again with
  // take over ticked leaves the copied pick's mark as the difference to look for.
  const platform::PaletteSurface before = window_->Image1->DIBSurface();
  window_->SpeedButton20->click();
  window_->TakeOverPick->setChecked(true);
  window_->SpeedButton21->click();
  ASSERT_EQ(sets.ActLineGraphPointCount, 2);
  // Despite its name this is a reference into the vector; it must not be read after the push_back
  // below, which may move the elements.
  const picks::LineGraphValueRecord& copy = sets.ActLineGraph.LineGraphValues[1];
  EXPECT_DOUBLE_EQ(copy.SourceX, x0 + threed::Axes3D.XIncrement3D);
  EXPECT_DOUBLE_EQ(copy.SourceY, LineAt(2));
  EXPECT_DOUBLE_EQ(copy.Time, TimeAt(8));
  // The copy's mark is drawn in the new cut.
  const QPoint at = PixelOf(LineAt(2), TimeAt(8));
  const platform::PaletteSurface& after = window_->Image1->DIBSurface();
  int changed = 0;
  for (int y = at.y() - 4; y <= at.y() + 4; ++y) {
    for (int x = at.x() - 4; x <= at.x() + 4; ++x) {
      const int row = static_cast<int>(after.Height()) - 1 - y;
      changed += after.ReadPixel(x, row) != before.ReadPixel(x, row);
    }
  }
  EXPECT_GT(changed, 3);

  // "control all" leaves one pick per trace; "reset" empties the set.
  sets.ActLineGraph.LineGraphValues.push_back(copy);
  // push_back leaves the count alone, so it is raised by hand. The set now holds the first cut's
  // pick once and the next cut's pick twice.
  sets.ActLineGraphPointCount = 3;
  window_->RemoveAllDoublePicksButton->click();
  // One of the two equal picks goes; the first cut's pick stays because it belongs to another
  // trace.
  EXPECT_EQ(sets.ActLineGraphPointCount, 2);
  prompter_.QueueYesNo(true);
  window_->ResetPick->click();
  EXPECT_EQ(sets.ActLineGraphPointCount, 0);
}

}  // namespace
}  // namespace shell
