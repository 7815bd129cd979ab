// The CMP velocity analysis window's model image under the mouse (read-out, press, drag and
// undo), its window options (fonts, about box, project folder) and the views computed from the
// model: the stack trace, the adjacent CMPs' stack traces and the VSP corridor of the upgoing
// waves.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/qt/QtCanvas.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/steps/StepRoutineInstall.h"
#include "velocity/tests/NmoWindowFixture.h"

namespace velocity {
namespace {

// Drives the model image, menus and derived views of one window through its public handlers and
// compares pixels, texts and global state with values worked out by hand. The tests share the
// globals NmoWindow, NmoModel, plot::PlotGlobals and shell::FileHeader with the window, so they
// set inputs there and read results there. The usual path is to write a gather and perhaps a
// model, load the gather, choose a mode, then send mouse events at positions from ModelPixel.
// Loading comes first because the plot supplies the scales that ModelPixel divides by.
class NmoModelMouseTest : public testsupport::NmoWindowTest {
 protected:
  // A gather of 12 traces 1 m apart, 60 samples of 1 ms, each sample holding `value`, and beside
  // it the model of the gather's name: 1000 m/s down to 10 m, 2000 m/s to 25 m, then 3000 m/s.
  std::string GatherWithModel(const std::string& name, float value = 1) {
    // After "model" and the unit, each line is a depth and a velocity. A boundary depth appears
    // twice, first with the velocity above it and then with the one below: "10 1000" and "10 2000"
    // make the step at 10 m. Loading this model gives a ModelPointCount of 5, which the mouse
    // tests build on.
    folder_.Write("proj/ROHDATA/" + name + ".VEL",
                  "model\nMETER\n0 0\n0 1000\n10 1000\n10 2000\n25 2000\n25 3000\n50 3000\n");
    return Gather("proj/ROHDATA/" + name + ".DAT", 12, 60, [value](int32_t, int32_t) { return value; });
  }
  // The pixel of (velocity, depth) in the model image.
  static QPoint ModelPixel(double velocity, double depth) {
    // Offset from the minimum divided by units per pixel, plus the margin: with a minimum of 600
    // m/s and 5 m/s per pixel, 1000 m/s lies 80 pixels right of the margin. Rounding to whole
    // pixels costs up to half a pixel, so values read back from a position need a tolerance. Both
    // scales must be nonzero.
    const NmoWindowState& w = NmoWindow;
    const plot::PlotOptionGlobals& g = plot::PlotGlobals;
    return {g.PlotMarginLeft + static_cast<int>(std::nearbyint((velocity - w.MinVelocity) / w.VelocityPerPixel)),
            g.PlotMarginTop + static_cast<int>(std::nearbyint((depth - w.MinDepth) / w.DepthPerPixel))};
  }
  // The adaptation mode (0 change, 1 insert, 2 remove), "boundary"/"velocity"/"bou./vel." and
  // "vel. modification", as the user clicks them.
  void Mode(int32_t change, int32_t boundaryVelocity = 0, int32_t modification = 0) {
    // The index is set before the handler is called, so that the handler sees the new choice. The
    // two defaulted arguments are written on each call too, so a choice from an earlier call does
    // not linger.
    TSnvNmoForm& w = Window();
    w.ChangeGroupBox->SetItemIndex(change);
    w.ChangeGroupBoxClick();
    w.BoundaryVelocity->SetItemIndex(boundaryVelocity);
    w.UpperLowerGroupBox->SetItemIndex(modification);
    w.UpperLowerGroupBoxClick();
  }
};

// --- The mouse in the model image ----------------------------------------------------------------

TEST_F(NmoModelMouseTest, BeforeAnyPlotAPositionInTheModelImageIsTheMinimumVelocityAndDepth) {
  TSnvNmoForm& w = Window();
  NmoWindow.MinVelocity = 300;
  NmoWindow.MinDepth = 2;
  // Zero scales stand for the state before a plot. The pixel (250, 170) must then have no
  // influence on the result, which is just the two minimums.
  NmoWindow.VelocityPerPixel = NmoWindow.DepthPerPixel = 0;
  const TSnvNmoForm::MouseCoordinates c = w.MouseToCoordinates(250, 170, 1, w.ModelImage);
  EXPECT_DOUBLE_EQ(c.A, 300);
  EXPECT_DOUBLE_EQ(c.B, 2);
}

TEST_F(NmoModelMouseTest, TheReadOutShowsVelocityDepthAndPointByTheirMagnitude) {
  TSnvNmoForm& w = Window();
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  struct Case {
    float minVelocity, velocityPerPixel, depthPerPixel;
    int32_t selected;
    const char *x, *y, *layer;
  };
  // The mouse is 469 pixels right of and 823 below the margin corner. The first case gives 1000 +
  // 469 * 0.5 = 1234.5 and 823 * 0.015 = 12.345, the second 4.69 and 0.823. Larger values are
  // shown with fewer decimals: one above a thousand, three for 12.345, five for the small ones.
  for (const Case& c : {Case{1000, 0.5F, 0.015F, 3, "x: 1234.5", "y: 12.345", "layer: 3"},
                        Case{0, 0.01F, 0.001F, 0, "x: 4.69000", "y: 0.82300", "layer: 0"}}) {
    NmoWindow.MinVelocity = c.minVelocity;
    NmoWindow.VelocityPerPixel = c.velocityPerPixel;
    NmoWindow.MinDepth = 0;
    NmoWindow.DepthPerPixel = c.depthPerPixel;
    NmoWindow.SelectedModelPoint = c.selected;
    w.ModelImageMouseMove(g.PlotMarginLeft + 469, g.PlotMarginTop + 823);
    EXPECT_EQ(w.ShowCoordinates->item(0)->text().toStdString(), c.x);
    EXPECT_EQ(w.ShowCoordinates->item(1)->text().toStdString(), c.y);
    EXPECT_EQ(w.ShowCoordinates->item(2)->text().toStdString(), c.layer);
    EXPECT_EQ(w.ShowCoordinates->item(3)->text().toStdString(), "d:");
  }
}

TEST_F(NmoModelMouseTest, APressTakesTheUndoCopyAndStartsADragThatFollowsEveryPlotDelayMoves) {
  TSnvNmoForm& w = Window();
  Load(w.rohdata1, GatherWithModel("CMP_0001"));
  ASSERT_EQ(NmoModel.ModelPointCount, 5);
  struct Case {
    int32_t plotDelay;
    std::vector<bool> changedAfterMove;
  };
  // With a delay of 2 only the second and fourth moves reach the model; with a delay of 1 each
  // move does. Both lists must end in true, because the check after the loop expects the model at
  // the last mouse position.
  for (const Case& c : {Case{2, {false, true, false, true}}, Case{1, {true, true}}}) {
    shell::GlobalSettings.PlotDelay = c.plotDelay;
    // The count decides which moves are skipped, so it restarts at 0 for the pattern to begin with
    // the first move of each case.
    NmoWindow.MouseMoveCount = 0;
    Mode(0, 1, 0);  // change, velocity, upper
    const NmoModelState before = NmoModel;
    // The position lies in the 2000 m/s layer from 10 to 25 m, just above its lower boundary.
    const QPoint press = ModelPixel(2000, 24);
    w.ModelImageMouseDown(press.x(), press.y());
    EXPECT_EQ(NmoWindow.SelectedModelPoint, 4);
    EXPECT_TRUE(NmoWindow.MouseDragActive);
    EXPECT_EQ(NmoModel.UndoModelPointCount, 5);
    EXPECT_EQ(NmoModel.UndoModelVelocities, before.ModelVelocities);

    // A press before the release is ignored and takes no new copy.
    NmoModel.ModelVelocities[1] = 1111;
    // This position is in the first layer, so an accepted press would change the selection. The
    // marker 1111 reveals a second undo copy: the copy must still hold 1000.
    w.ModelImageMouseDown(ModelPixel(1000, 5).x(), ModelPixel(1000, 5).y());
    EXPECT_EQ(NmoWindow.SelectedModelPoint, 4);
    EXPECT_FLOAT_EQ(NmoModel.UndoModelVelocities[1], 1000);
    // Takes the marker out again, so that the drag goes on with the model as it was pressed.
    NmoModel.ModelVelocities[1] = 1000;

    float last = NmoModel.ModelVelocities[4];
    for (size_t move = 0; move < c.changedAfterMove.size(); ++move) {
      // The targets are 2200, 2300, 2400 and so on at constant depth, so each accepted move gives
      // a velocity different from the last.
      const QPoint to = ModelPixel(2200 + 100 * static_cast<double>(move), 24);
      w.ModelImageMouseMove(to.x(), to.y());
      EXPECT_EQ(NmoModel.ModelVelocities[4] != last, c.changedAfterMove[move]) << "move " << move;
      last = NmoModel.ModelVelocities[4];
    }
    // Four moves end at 2200 + 100 * 3 = 2500 m/s and two at 2300 m/s. The tolerance of two pixels
    // covers the rounding of the mouse position.
    EXPECT_NEAR(NmoModel.ModelVelocities[4], 2200 + 100 * (c.changedAfterMove.size() - 1.0),
                2 * NmoWindow.VelocityPerPixel);
    // The release ends the drag; without it the press of the next case would be ignored.
    w.ModelImageMouseUp();
    EXPECT_FALSE(NmoWindow.MouseDragActive);

    // "undo" brings the model of before the press back.
    w.UndoModel->click();
    EXPECT_EQ(NmoModel.ModelVelocities, before.ModelVelocities);
  }
}

TEST_F(NmoModelMouseTest, InsertAndRemoveChangeTheModelWithoutADragAndAFullModelRefusesAnInsert) {
  TSnvNmoForm& w = Window();
  Load(w.rohdata1, GatherWithModel("CMP_0001"));
  Mode(1);
  // The new boundary falls inside the layer from 10 to 25 m. An insert adds two points, one for
  // each side of the boundary, so the count goes from 5 to 7, and a remove at the same pixel
  // brings it back to 5.
  const QPoint at = ModelPixel(2500, 15);
  w.ModelImageMouseDown(at.x(), at.y());
  EXPECT_FALSE(NmoWindow.MouseDragActive);
  EXPECT_EQ(NmoModel.ModelPointCount, 7);
  EXPECT_NEAR(NmoModel.ModelDepths[4], 15, NmoWindow.DepthPerPixel);
  w.ModelImageMouseUp();
  Mode(2);
  w.ModelImageMouseDown(at.x(), at.y());
  EXPECT_FALSE(NmoWindow.MouseDragActive);
  EXPECT_EQ(NmoModel.ModelPointCount, 5);
  EXPECT_TRUE(prompter_.Messages().empty());

  Mode(1);
  // Only the count is raised, which is enough to reach the limit. The message list was empty just
  // before, so the single message belongs to this press.
  NmoModel.ModelPointCount = 1023;
  w.ModelImageMouseDown(at.x(), at.y());
  EXPECT_EQ(NmoModel.ModelPointCount, 1023);
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].text, "max. number of layers reached");
}

TEST_F(NmoModelMouseTest, UndoWithoutAnEditRestoresTheCopyOfTheFirstShow) {
  TSnvNmoForm& w = Window();
  // Taken before the load, while the model is still empty. Loading a gather with its model takes
  // no undo copy, so undo goes back past the load to zero points.
  const NmoModelState shown = NmoModel;
  Load(w.rohdata1, GatherWithModel("CMP_0001"));
  ASSERT_EQ(NmoModel.ModelPointCount, 5);
  w.UndoModelClick();
  EXPECT_EQ(NmoModel.ModelPointCount, 0);
  EXPECT_EQ(NmoModel.ModelVelocities, shown.ModelVelocities);
}

// --- Window options ------------------------------------------------------------------------------

TEST_F(NmoModelMouseTest, TheTextAndNumberFontsRecomputeTheMarginsEvenWhenCancelledTheSymbolFontNot) {
  TSnvNmoForm& w = Window();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  struct Case {
    QAction* item;
    bool margins;
  };
  for (const Case& c : {Case{w.Textfont1, true}, Case{w.Numberfont1, true}, Case{w.SymbolFont1, false}}) {
    // The value -1 serves as a marker: if it is gone after the dialog, the margins were computed
    // again.
    g.DefaultMarginLeft = g.DefaultMarginTop = -1;
    // The handler has to be in place before the trigger, since a modal dialog keeps the trigger
    // from returning until it is closed.
    platform::testsupport::HandleNextModalDialog([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    c.item->trigger();
    EXPECT_EQ(g.DefaultMarginLeft != -1, c.margins) << c.item->text().toStdString();
  }
  // A confirmed dialog gives the font its name and size.
  platform::testsupport::HandleNextModalDialog([](QWidget* widget) {
    auto* dialog = qobject_cast<QFontDialog*>(widget);
    QFont font = dialog->currentFont();
    font.setPointSize(17);
    dialog->setCurrentFont(font);
    dialog->accept();
  });
  w.SymbolFont1->trigger();
  EXPECT_EQ(shell::Globals.SymbolFont.size, 17);
}

TEST_F(NmoModelMouseTest, TheAboutBoxAndTheProjectFolderOpenThroughTheWindowsHooks) {
  TSnvNmoForm& w = Window();
  // Each hook notes its name and the owner it was given, so one comparison checks the order, the
  // number of calls and that the window itself is the owner. Both info1 and About1 lead to the
  // about box.
  std::vector<std::pair<std::string, QWidget*>> opened;
  NmoHooks.ShowAboutBox = [&](QWidget* owner) { opened.emplace_back("about", owner); };
  NmoHooks.ShowProjectDirectory = [&](QWidget* owner) { opened.emplace_back("project", owner); };
  w.info1->trigger();
  w.About1->trigger();
  w.ProjectDir1->trigger();
  EXPECT_EQ(opened, (std::vector<std::pair<std::string, QWidget*>>{{"about", &w}, {"about", &w}, {"project", &w}}));
}

TEST_F(NmoModelMouseTest, ThePrinterSetupIsAModalDialogOverTheWindow) {
  TSnvNmoForm& w = Window();
  QWidget* parent = nullptr;
  platform::testsupport::HandleNextModalDialog([&](QWidget* dialog) {
    // The parent is read while the dialog is open, as the dialog need not exist any longer once
    // the trigger returns.
    parent = dialog->parentWidget();
    static_cast<QDialog*>(dialog)->reject();
  });
  w.printer1->trigger();
  EXPECT_EQ(parent, &w);
}

TEST_F(NmoModelMouseTest, TheVspPanelWithItsCorridorEditsFitsAndRefusesATextThatIsNoNumber) {
  TSnvNmoForm& w = Window();
  w.ReflectionTypeGroupBox->SetItemIndex(2);
  w.ReflectionTypeGroupBoxClick();
  ASSERT_TRUE(w.VSPPanel->isVisible());
  platform::testsupport::ExpectFitsWithWholeCaptions(w);
  // A picture of the panel is saved only if the environment variable names a folder; the checks do
  // not depend on it.
  if (const char* shots = std::getenv("SV_WINDOW_SHOTS")) {
    w.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/nmo-vsp-panel.png"));
  }
  struct Case {
    const char* typed;
    float taper;
    const char* shown;
    size_t messages;
  };
  // The cases build on each other: "abc" is refused with one message, and both the value and the
  // text return to the 2.5 that the first case entered.
  for (const Case& c : {Case{"2.5", 2.5F, "2.5", 0}, Case{"abc", 2.5F, "2.5", 1}}) {
    w.CorridorTaperEdit->setFocus();
    w.CorridorTaperEdit->clear();
    platform::testsupport::TypeKeyByKey(*w.CorridorTaperEdit, c.typed);
    platform::testsupport::LeaveEdit(*w.CorridorTaperEdit);
    EXPECT_FLOAT_EQ(NmoWindow.CorridorTaper, c.taper) << c.typed;
    EXPECT_EQ(w.CorridorTaperEdit->text().toStdString(), c.shown);
    EXPECT_EQ(prompter_.Messages().size(), c.messages);
  }
}

// --- Views of the model --------------------------------------------------------------------------

TEST_F(NmoModelMouseTest, TheStackTraceViewsCannotBeCheckedWithoutAGather) {
  TSnvNmoForm& w = Window();
  // Triggering a checkable action checks it first, so the handler has to take the check mark back
  // when no gather is loaded.
  for (QAction* view : {w.StackTrace, w.stacktracesAdjacentCMPS, w.NMOcorrectedfile1}) {
    view->trigger();
    EXPECT_FALSE(view->isChecked()) << view->text().toStdString();
  }
}

TEST_F(NmoModelMouseTest, TheStackTraceAndTheAdjacentCmpsAreDrawnBesideTheGather) {
  TSnvNmoForm& w = Window();
  // Gather g has a flat event at sample 10 g.
  for (int32_t g = 1; g <= 3; ++g) {
    const std::string name = "CMP_000" + std::to_string(g);
    folder_.Write("proj/ROHDATA/" + name + ".VEL", "model\nMETER\n0 0\n0 1000\n100 1000\n");
    // The events lie at samples 10, 20 and 30, so each stack trace can be told apart by the depth
    // of its event.
    Gather("proj/ROHDATA/" + name + ".DAT", 12, 60, [g](int32_t, int32_t i) { return i == 10 * g ? 30000.0F : 0.0F; });
  }
  // The middle gather is loaded, so that it has a neighbour on both sides.
  Load(w.rohdata1, project_ + "/ROHDATA/CMP_0002.DAT");
  w.CVSEnsembles->setValue(2);
  w.StackTrace->trigger();
  w.stacktracesAdjacentCMPS->trigger();
  ASSERT_TRUE(w.StackTraceScrollBox->isVisible());
  ASSERT_TRUE(w.StackTracesAdjacentCMPSScrollBox->isVisible());
  const std::vector<float>& stack = NmoWindow.TraceBuffer2;
  // Samples count from 1 and element 0 is extra, hence 61 elements for 60 samples. The maximum at
  // index 20 is therefore the event of gather 2.
  ASSERT_EQ(stack.size(), 61U);
  EXPECT_EQ(std::max_element(stack.begin(), stack.end()) - stack.begin(), 20);

  // The curve of the stack trace, in the wiggle colour on aqua.
  const QImage& trace = Picture(w.StackTraceImage);
  int aqua = 0, curve = 0;
  // The mask drops the alpha byte, so that only the colours are compared.
  const QRgb wiggle = platform::ToQColor(plot::PlotGlobals.WiggleFillColor).rgb() & 0xFFFFFF;
  for (int y = 0; y < trace.height(); ++y) {
    for (int x = 0; x < trace.width(); ++x) {
      const QRgb p = trace.pixel(x, y) & 0xFFFFFF;
      aqua += p == 0x00FFFF ? 1 : 0;
      curve += p == wiggle ? 1 : 0;
    }
  }
  EXPECT_GT(aqua, trace.width() * trace.height() / 2);
  EXPECT_GT(curve, trace.height() / 2);

  // One stack trace of each of the three CMPs, their events lower from left to right.
  shell::FileHeader.HeaderFileName = project_ + "/DUMMYDA1.PAR";
  // Reads the header of the adjacent stack file into the global FileHeader, whose file name must
  // be set beforehand.
  shell::ReadFileHeader(0, shell::HeaderModeKeepDisplay, 0);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 3);
  const QImage& adjacent = Picture(w.StackTracesAdjacentCMPSImage);
  std::vector<double> eventRows;
  for (int32_t k = 1; k <= 3; ++k) {
    // The middle of each third of the image: for a width of 300 the columns are 50, 150 and 250.
    const int x = static_cast<int>((k - 0.5) * adjacent.width() / 3);
    // A pixel near the bottom, below the events, gives the background colour of the column. The
    // mean row of all differing pixels is the event's position, and -1 marks a column without one,
    // which fails the first check below.
    const QRgb quiet = adjacent.pixel(x, adjacent.height() - 2);
    double rows = 0, count = 0;
    for (int y = 0; y < adjacent.height(); ++y) {
      if (adjacent.pixel(x, y) != quiet) {
        rows += y;
        ++count;
      }
    }
    eventRows.push_back(count > 0 ? rows / count : -1);
  }
  EXPECT_GT(eventRows[0], 0);
  EXPECT_GT(eventRows[1], eventRows[0]);
  EXPECT_GT(eventRows[2], eventRows[1]);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(NmoModelMouseTest, TheSecondModelsStackTraceIsDrawnInRedOverTheStackTrace) {
  TSnvNmoForm& w = Window();
  Load(w.rohdata1,
       Gather("proj/ROHDATA/CMP_0001.DAT", 12, 60, [](int32_t, int32_t i) { return i == 20 ? 9.0F : 0.0F; }));
  w.StackTrace->trigger();
  const std::vector<float> ofTheModel = NmoWindow.TraceBuffer2;
  const auto red = [&] {
    const QImage& image = Picture(w.StackTraceImage);
    int found = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) found += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000 ? 1 : 0;
    }
    return found;
  };
  // No pure red occurs before the second model is shown, so red pixels counted later come from its
  // curve.
  EXPECT_EQ(red(), 0);
  NmoModel.SecondModelFileName = folder_.Write("proj/ROHDATA/SECOND.VEL", "model\nMETER\n0 0\n0 3000\n100 3000\n");
  w.showsecondmodel1->setChecked(true);
  // Setting the check mark in code emits no click or trigger, so the replot is requested
  // explicitly.
  w.ReplotDataAndDerivedImages(true);
  EXPECT_GT(red(), Picture(w.StackTraceImage).height() / 2);
  EXPECT_EQ(NmoWindow.TraceBuffer2, ofTheModel);  // the read-out keeps the model's stack
}

TEST_F(NmoModelMouseTest, APositionInTheGatherOrItsStackTraceGivesDistanceTimeDepthAndAmplitude) {
  TSnvNmoForm& w = Window();
  // The amplitude encodes its own position: trace 3, sample 25 holds 325. With 60 samples per
  // trace no two positions share a value, so a wrong trace or sample shows up.
  Load(w.rohdata1, Gather("proj/ROHDATA/CMP_0001.DAT", 12, 60,
                          [](int32_t t, int32_t i) { return static_cast<float>(100 * t + i); }));
  w.StackTrace->trigger();
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const int x = g.PlotMarginLeft + 10, y = g.PlotMarginTop + 20;
  const double distance = g.ShownXMinValues[8] + 10.0 * g.XUnitsPerPixel[8];
  const double time = g.ShownYMinValues[8] + 20.0 * g.YUnitsPerPixel[8];
  TSnvNmoForm::MouseCoordinates c = w.MouseToCoordinates(x, y, 8, w.DataImage1);
  EXPECT_NEAR(c.A, distance, 1e-9);
  EXPECT_NEAR(c.B, time, 1e-9);
  EXPECT_FLOAT_EQ(c.Amplitude, 0);  // "&Amplitudes" off
  w.ShowAmplitudes->trigger();
  c = w.MouseToCoordinates(x, y, 8, w.DataImage1);
  // Traces are 1 m and samples 1 ms apart, both starting at 0 but counted from 1. A distance of
  // 3.2 m thus belongs to trace 4.
  const int trace = static_cast<int>(std::nearbyint(distance)) + 1;
  const int sample = static_cast<int>(std::nearbyint(time)) + 1;
  EXPECT_FLOAT_EQ(c.Amplitude, static_cast<float>(100 * trace + sample));
  // Half the two-way time multiplied by the velocity: 20 ms at 1000 m/s give 20 * 0.5 * 1000 *
  // 0.001 = 10 m.
  EXPECT_NEAR(c.Depth, time * 0.5 * g.DepthAxisVelocity * 0.001, 1e-9);  // m/s times ms
  c = w.MouseToCoordinates(x, y, 8, w.StackTraceImage);
  EXPECT_FLOAT_EQ(c.Amplitude, NmoWindow.TraceBuffer2[static_cast<size_t>(sample)]);
  EXPECT_TRUE(w.MouseToCoordinates(x, y, 7, w.ModelImage).A == 0);  // no window of the read-out
}

TEST_F(NmoModelMouseTest, OnlyUpgoingWavesRunTheFkFilterIntoTheUpgoingFileThatTheCorridorReads) {
  // The filter runs as a processing step, so the step routines are installed before the check box
  // is used.
  processing::InstallStepRoutines();
  TSnvNmoForm& w = Window();
  w.ReflectionTypeGroupBox->SetItemIndex(2);
  w.ReflectionTypeGroupBoxClick();
  const std::string gather = Gather("proj/ROHDATA/VSP.DAT", 16, 64, [](int32_t t, int32_t s) {
    return static_cast<float>(std::sin(0.3 * s + 0.2 * t));
  });
  folder_.Write("proj/ROHDATA/VSP.VEL", "model\nMETER\n0 0\n0 1000\n100 1000\n");
  Load(w.rohdata1, gather);
  w.StackTrace->trigger();
  // Kept as the reference: after the filter the stack must differ from that of the unfiltered
  // gather.
  const std::vector<float> ofTheGather = NmoWindow.TraceBuffer2;

  w.CorridorStackUpgoingFilter->setChecked(true);
  w.CorridorStackUpgoingFilterClick();
  const shell::ProcessingStepRecord& step = processing::Sequence.SequenceList[1];
  EXPECT_EQ(processing::Sequence.SequenceStepCount, 1);
  EXPECT_EQ(step.StepName.Str(), "fk filter-lineparts");
  EXPECT_EQ(int32_t{step.MenuCode}, 10);
  EXPECT_EQ(int32_t{step.IntParams[1]}, 1);
  EXPECT_EQ(int32_t{step.IntParams[2]}, 16);
  EXPECT_EQ(int32_t{step.IntParams[5]}, 2);
  EXPECT_EQ(NmoWindow.UpgoingWaveFileName, project_ + "/DUMMYUP.DAT");
  ASSERT_TRUE(platform::FileExists(project_ + "/DUMMYUP.DAT"));
  ASSERT_TRUE(platform::FileExists(project_ + "/DUMMYUP.PAR"));
  const std::vector<float> ofTheUpgoingWaves = NmoWindow.TraceBuffer2;
  EXPECT_NE(ofTheUpgoingWaves, ofTheGather);

  // The corridor stack reads the upgoing file: a quiet one gives a quiet stack.
  Gather("proj/DUMMYUP.DAT", 16, 64, [](int32_t, int32_t) { return 0.0F; });
  // The replot must read the file as it stands. If it ran the filter again, the zeros would be
  // overwritten and the stack would not be quiet. The expected 65 elements are the 64 samples and
  // the extra element 0.
  w.ReplotDataAndDerivedImages(true);
  EXPECT_EQ(NmoWindow.TraceBuffer2, std::vector<float>(65, 0));
}

}  // namespace
}  // namespace velocity
