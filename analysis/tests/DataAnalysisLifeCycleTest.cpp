// Activation of the 2D data analysis window: its view settings and palette come back, the
// modelling window's reset request and the import's load are served, the palette list follows
// the palette table.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "analysis/tests/DataAnalysisFixture.h"
#include "io/forms/DataImport.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/RadioGroup.h"

namespace analysis {
namespace {

using DataAnalysisLifeCycleTest = testsupport::DataAnalysisTest;

// The stored settings differ from the live values in ManualScaling, DepthAxis, the X increment and
// the palette number, so those expectations can hold only if FormActivate copied the stored
// settings into the globals.
TEST_F(DataAnalysisLifeCycleTest, ActivationRestoresTheWindowsViewSettingsAndPalette) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  plot::PaletteGlobals& p = plot::Palettes;
  // Palette 3 is read from the table further down, so the test has to stop here if the table is
  // shorter.
  ASSERT_GE(p.ColorPaletteCount, 3);
  g.AnalysisViewSettings = {.ManualScaling = true, .DepthAxis = true, .ShowAxis = false, .AxisIncrementX = 5,
                            .AxisIncrementY = 7, .AxisIncrementZ = 9, .PaletteIndex = 3};
  // What another window left behind.
  g.ManualScaling = false;
  g.DepthAxis = false;
  g.AxisIncrementX[1] = 1;
  p.ColorPaletteIndex = 1;
  plot::SetColorTableFromPalette(p.ColorPalettes[1]);
  // A copy, not a reference: activation overwrites p.ColorTable, and the old contents are needed
  // for the comparison afterwards.
  const plot::TColorTable otherTable = p.ColorTable;

  window_.FormActivate(nullptr);
  EXPECT_TRUE(g.ManualScaling);
  EXPECT_TRUE(g.DepthAxis);
  EXPECT_EQ(g.AxisIncrementX[1], 5);
  EXPECT_EQ(g.AxisIncrementY[1], 7);
  EXPECT_EQ(g.AxisIncrementZ, 9);
  EXPECT_EQ(p.ColorPaletteIndex, 3);
  EXPECT_NE(p.ColorTable.Red, otherTable.Red);
  EXPECT_EQ(window_.PredefinedPalettes->count(), p.ColorPaletteCount);
  // The table is indexed by palette number, starting at 1, while rows of the list start at 0;
  // comparing the text avoids mixing up the two.
  EXPECT_EQ(window_.PredefinedPalettes->currentText().toStdString(), p.ColorPalettes[3].Name.Str());
  EXPECT_TRUE(window_.ManualZoom1->isEnabled());
  // The enabled state of the zoom item is brought up to date by activation, so the option needs a
  // second FormActivate before it shows.
  g.PixelsPerTrace = true;
  window_.FormActivate(nullptr);
  EXPECT_FALSE(window_.ManualZoom1->isEnabled());
}

TEST_F(DataAnalysisLifeCycleTest, AResetRequestIsServedOnceAndTheImportLoadsInstead) {
  Open(window_.procdata1, {Profile("LINE1.00T", 60, 40, Ramp)});
  // Takes the X scale to 4. Both halves are measured against that value: the import has to leave
  // it at 4, and the reset has to bring it back to 1.
  window_.GenerateNewPlotScaleAndPlotData(4, 1, 20, 0, true, 1);
  AnalysisActivation.ResetOnNextActivation = true;  // as the modelling window's activation leaves it

  // From the import: slot 1 is loaded as after a reset, the zoom stays, the request is gone.
  io::TDataImport import;
  // The global pointer and the sender passed to FormActivate are the same object, as when the
  // import window itself brings this window up.
  io::DataImport = &import;
  window_.FormActivate(&import);
  // The import object is local to this test, so the global pointer must not outlive it.
  io::DataImport = nullptr;
  EXPECT_FALSE(AnalysisActivation.ResetOnNextActivation);
  EXPECT_FLOAT_EQ(plot::PlotGlobals.XScale, 4);

  // The first activation used the request up, so it is raised again. With no sender the same flag
  // now leads to a full reset.
  AnalysisActivation.ResetOnNextActivation = true;
  window_.FormActivate(nullptr);
  EXPECT_FALSE(AnalysisActivation.ResetOnNextActivation);
  EXPECT_FLOAT_EQ(plot::PlotGlobals.XScale, 1);
  EXPECT_DOUBLE_EQ(AnalysisWindow.Win[1].XScrollOffset, 0);
}

TEST_F(DataAnalysisLifeCycleTest, ThePaletteListKeepsItsTextForAnInvalidPaletteNumber) {
  plot::PaletteGlobals& p = plot::Palettes;
  p.ColorPaletteIndex = 2;
  window_.ActualizePredefinedPalettes();
  EXPECT_EQ(plot::PlotGlobals.AnalysisViewSettings.PaletteIndex, 2);
  // The text shown for palette 2, kept for the last check, where choosing palette 4 has to change
  // it.
  const QString shown = window_.PredefinedPalettes->currentText();

  // 60 is the number without a palette: the list is still filled completely, but the window's
  // stored palette must stay at 2 rather than take over the bad number.
  p.ColorPaletteIndex = 60;
  window_.ActualizePredefinedPalettes();
  EXPECT_EQ(window_.PredefinedPalettes->count(), p.ColorPaletteCount);
  EXPECT_EQ(plot::PlotGlobals.AnalysisViewSettings.PaletteIndex, 2);

  // Choosing a palette in the list makes it the window's palette.
  window_.PredefinedPalettes->setCurrentIndex(3);
  // Row 3 of the list counts from 0 and so means palette 4, which must reach both the live palette
  // number and the stored view settings.
  window_.PredefinedPalettesChange();
  EXPECT_EQ(p.ColorPaletteIndex, 4);
  EXPECT_EQ(plot::PlotGlobals.AnalysisViewSettings.PaletteIndex, 4);
  EXPECT_NE(window_.PredefinedPalettes->currentText(), shown);
}

TEST_F(DataAnalysisLifeCycleTest, ThePickColourButtonIsFoundByNameAndShowsThePickColour) {
  // The colour is set before a new window is built, because the fixture's window_ existed before
  // the setting changed.
  shell::GlobalSettings.PicksColor = platform::clBlue;
  TDataAnalysis window;
  auto* button = window.findChild<QToolButton*>(QStringLiteral("PickColorPanel"));
  // The button is dereferenced on the next line, so a failed lookup has to end the test here.
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->palette().color(QPalette::ButtonText), platform::ToQColor(platform::clBlue));
}

TEST_F(DataAnalysisLifeCycleTest, TheSplitButtonsShowTheModeAndTheScaleEditThePlotModesScale) {
  struct Case {
    const char* name;
    int32_t windows;
    bool overlay, vertical, manual, quick2D;
    // A pointer to member names the button expected down, so the table can be written without a
    // window and is resolved later with window_.*c.down.
    QToolButton* TDataAnalysis::*down;
    bool noSplitShown;
  };
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // The window count can outweigh the overlay flag: two overlaid windows press OverlaySplit, three
  // press FourSplit1. Quick-2D presses NoSplit but hides it, which is why the pressed button and
  // its visibility are separate columns.
  for (const Case& c : {Case{"one window", 1, false, false, false, false, &TDataAnalysis::NoSplit, true},
                        Case{"overlay of two", 2, true, false, false, false, &TDataAnalysis::OverlaySplit, true},
                        Case{"overlay of three", 3, true, false, false, false, &TDataAnalysis::FourSplit1, false},
                        Case{"split of two", 2, true, true, false, false, &TDataAnalysis::VerticalSplit, true},
                        Case{"manual split stays", 3, false, true, true, false, &TDataAnalysis::ManualSplit, false},
                        Case{"quick-2D", 2, false, false, false, true, &TDataAnalysis::NoSplit, false}}) {
    SCOPED_TRACE(c.name);
    g.DataSlotCount = c.windows;
    g.OverlaySplit = c.overlay;
    g.VerticalSplit = c.vertical;
    shell::Globals.Quick2DMode = c.quick2D;
    // The state of ManualSplit is an input here, not a result: a manual split that is on before
    // activation has to survive it, while the other buttons follow from the globals.
    window_.ManualSplit->setChecked(c.manual);
    window_.FormActivate(nullptr);
    for (QToolButton* b : {window_.NoSplit, window_.OverlaySplit, window_.VerticalSplit, window_.HorizontalSplit,
                           window_.FourSplit1, window_.FourSplit2, window_.ManualSplit}) {
      // Comparing all seven buttons with the expected one also proves that no second button stays
      // down from the previous case.
      EXPECT_EQ(b->isChecked(), b == window_.*c.down) << b->text().toStdString();
    }
    // isHidden() asks for the widget's own flag, so the check does not depend on whether the
    // parent window is on screen.
    EXPECT_EQ(!window_.NoSplit->isHidden(), c.noSplitShown);
    EXPECT_EQ(!window_.ManualSplit2->isHidden(), c.manual);
    // QRect::right() is the last column inside the rectangle, hence the + 1. With a manual split
    // the panel ends just after ManualSplit2, otherwise where ManualSplit1 begins.
    EXPECT_EQ(window_.Panel18->width(), c.manual ? window_.ManualSplit2->geometry().right() + 1 : window_.ManualSplit1->x());
  }
  // The mode is global and would otherwise carry over into whatever runs next.
  shell::Globals.Quick2DMode = false;

  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Four different numbers for the four scale fields, so the text in the edit tells which one was
  // chosen: 2.5 and 0.125 for point mode, 7 and 3 for wiggle mode, plain and normalized.
  h.PlotScale = 2.5F;
  h.WiggleScale = 7;
  g.PlotScaleNormalized = 0.125F;
  h.WiggleScaleNorm = 3;
  for (const bool normalized : {false, true}) {
    g.TraceNormalize = normalized;
    h.PlotMode = "Pointmode";
    window_.ActualizePredefinedPalettesAndPlotScale(nullptr);
    EXPECT_EQ(window_.PlotscaleEdit->text().toStdString(), normalized ? "0.125" : "2.5");
    EXPECT_FALSE(window_.SpeedButton21->isChecked());
    h.PlotMode = "Wigglemode";
    window_.ActualizePredefinedPalettesAndPlotScale(nullptr);
    EXPECT_EQ(window_.PlotscaleEdit->text().toStdString(), normalized ? "3" : "7");
    EXPECT_TRUE(window_.SpeedButton21->isChecked());
  }
}

}  // namespace
}  // namespace analysis
