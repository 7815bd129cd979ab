// The keyboard of the 2D window: the amplitude scale by "<" and ">", the keys of the velocity
// adaptation, Escape and the function keys.
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "maps/forms/GPSMapForm.h"
#include "platform/PlatformState.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptions.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

// Drives the 2D window by key presses and checks what each key changes in the window's controls
// and in the global state behind them. Most tests go through Press, which sends a Qt key event;
// two call FormKeyDown directly to run through combinations of modifiers. Plot scales, splits, the
// autoscroll flag and the cancel flag live in globals shared by the window and the tests. Each
// test therefore sets the values it depends on before the key, and puts back a global that would
// otherwise outlive it.
class DataAnalysisKeysTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    // A profile is open in slot one before each test, so the scale keys have a picture to redraw
    // and DataFileNames[1] names a real file.
    Open(window_.procdata1, {Profile("LINE1.00T", 20, 40, Ramp)});
  }
  // The key as the window receives it.
  void Press(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    // sendEvent delivers synchronously and leaves ownership with the caller, so the event can live
    // on the stack and the effects can be checked as soon as Press returns.
    QCoreApplication::sendEvent(&window_, &event);
  }
};

// The expected values fit a factor of 1.2 for ">" and 0.8 for "<". Normalised wiggle scales are
// whole numbers: 8 gives 9.6 and so 10, 3 gives 2.4 and so 2. From 2 upwards, 2.4 would round back
// to 2, so the minimum step of 1 makes it 3.
TEST_F(DataAnalysisKeysTest, AngleBracketsStepTheAmplitudeScaleOfThePlotMode) {
  struct Case {
    const char* mode;
    bool normalised;
    float start;
    char key;
    float expected;
  };
  // A normalised wiggle scale moves by at least 1 and stays at least 1.
  const std::vector<Case> cases = {{"Pointmode", false, 1, '>', 1.2F},     {"Pointmode", true, 2, '<', 1.6F},
                                   {"Wigglemode", false, 5, '<', 4},       {"Wigglemode", true, 2, '>', 3},
                                   {"Wigglemode", true, 8, '>', 10},       {"Wigglemode", true, 3, '<', 2},
                                   {"Wigglemode", true, 1, '<', 1}};
  shell::FileHeaderGlobals& h = shell::FileHeader;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.key + " from " + std::to_string(c.start));
    h.PlotMode = c.mode;
    g.TraceNormalize = c.normalised;
    // All four scales start at the same value, so a key that stepped the wrong one would leave the
    // scale read below at its start.
    h.PlotScale = g.PlotScaleNormalized = h.WiggleScale = c.start;
    h.WiggleScaleNorm = static_cast<int32_t>(c.start);
    // A deep copy, so that redrawing the window's picture cannot change the image it is compared
    // with.
    const QImage before = Picture(1).copy();
    Press(c.key == '<' ? Qt::Key_Less : Qt::Key_Greater, QString(QChar::fromLatin1(c.key)));
    const bool wiggle = std::string(c.mode) == "Wigglemode";
    // Mode and normalisation together select one of four scales; only the normalised wiggle scale
    // is an integer.
    const float scale = wiggle ? (c.normalised ? static_cast<float>(h.WiggleScaleNorm) : h.WiggleScale)
                               : (c.normalised ? g.PlotScaleNormalized : h.PlotScale);
    EXPECT_FLOAT_EQ(scale, c.expected);
    EXPECT_EQ(window_.PlotscaleEdit->text().toFloat(), c.expected) << "the edit shows the new scale";
    if (!wiggle && !c.normalised) {
      EXPECT_NE(Picture(1), before) << "the window is replotted";
    }
  }
}

// With a change of 10 percent, "<" takes the angle from 90 to 81, while the plot scale stays at 1
// instead of stepping to 0.8.
TEST_F(DataAnalysisKeysTest, WithTheAdaptationOnTheBracketsChangeTheMarkedParameterOnly) {
  window_.SpeedVelAdaptation->click();
  shell::FileHeader.PlotScale = 1;
  velocity::HyperbolaParameters.HyperbolaChangePercent = 10;
  velocity::HyperbolaParameters.HyperbolaAngle = 90;
  window_.HypEnableOrDisablePlotOptions();
  // Entering HypEdit4 marks the angle as the parameter that the brackets change; the handler is
  // called directly, without moving the focus.
  window_.HypEdit1Enter(window_.HypEdit4);
  Press(Qt::Key_Less, QStringLiteral("<"));
  EXPECT_FLOAT_EQ(velocity::HyperbolaParameters.HyperbolaAngle, 81);
  EXPECT_FLOAT_EQ(shell::FileHeader.PlotScale, 1);
}

TEST_F(DataAnalysisKeysTest, EscapeCancelsAndStopsThePhaseFollowerWithItsAutoscroll) {
  // Cleared first, so that finding it set afterwards proves the key did it.
  platform::CancelProcessing = false;
  window_.SpeedPick->click();  // the follower runs with the pick tool on
  // Enabled and checked beforehand, because Escape is expected to undo both.
  window_.PhaseFollowerActive->setEnabled(true);
  window_.PhaseFollowerActive->setChecked(true);
  AnalysisWindow.AutoScrollRunning = true;  // the autoscroll that carries the follower on
  Press(Qt::Key_Escape, QString(QChar(27)));
  EXPECT_TRUE(platform::CancelProcessing);
  EXPECT_FALSE(window_.PhaseFollowerActive->isEnabled());
  EXPECT_FALSE(window_.PhaseFollowerActive->isChecked());
  EXPECT_FALSE(AnalysisWindow.AutoScrollRunning);
  // The flag is global and would stay set for whatever runs next in this process.
  platform::CancelProcessing = false;
}

TEST_F(DataAnalysisKeysTest, WhileAnAutoscrollRunsEscapeStopsItAndTheBracketsDoNothing) {
  // Both buttons start opposite to the state expected after Escape, so the checks at the end show
  // a real change.
  window_.SpeedButton1->setChecked(true);
  window_.SpeedButton3->setChecked(false);
  AnalysisWindow.AutoScrollRunning = true;
  // Without the autoscroll, ">" would take this scale from 1 to 1.2.
  shell::FileHeader.PlotScale = 1;
  Press(Qt::Key_Greater, QStringLiteral(">"));
  EXPECT_FLOAT_EQ(shell::FileHeader.PlotScale, 1);
  EXPECT_TRUE(AnalysisWindow.AutoScrollRunning);
  Press(Qt::Key_Escape, QString(QChar(27)));
  EXPECT_FALSE(AnalysisWindow.AutoScrollRunning);
  EXPECT_FALSE(window_.SpeedButton1->isChecked());
  EXPECT_TRUE(window_.SpeedButton3->isChecked());
  platform::CancelProcessing = false;
}

TEST_F(DataAnalysisKeysTest, FunctionKeysStepThePickCodeAndEndTheSplits) {
  window_.PickCodeEdit->setValue(3);
  Press(Qt::Key_F4);
  EXPECT_EQ(window_.PickCodeEdit->value(), 4);
  // F5 steps down: two presses take 4 to 2, below the starting value of 3.
  Press(Qt::Key_F5);
  Press(Qt::Key_F5);
  EXPECT_EQ(window_.PickCodeEdit->value(), 2);

  window_.SpeedPick->setChecked(true);
  window_.activateWindow();
  Press(Qt::Key_C, QStringLiteral("c"), Qt::AltModifier);
  EXPECT_EQ(window_.focusWidget(), window_.PickCodeEdit);

  plot::PlotGlobals.VerticalSplit = true;
  plot::PlotGlobals.ShowSecondLine = true;
  Press(Qt::Key_F3);
  EXPECT_FALSE(plot::PlotGlobals.VerticalSplit);
  EXPECT_FALSE(plot::PlotGlobals.ShowSecondLine);
  // isHidden reports the image's own hidden state, whereas isVisible would also be false if a
  // parent were not shown.
  EXPECT_TRUE(window_.Images[2]->isHidden());
}

TEST_F(DataAnalysisKeysTest, AltCFocusesThePickCodeOnlyWithThePickToolOnAndExactlyAlt) {
  struct Case {
    bool pickTool;
    Qt::KeyboardModifiers modifiers;
    bool focused;
  };
  const std::vector<Case> cases = {{true, Qt::AltModifier, true},
                                   {false, Qt::AltModifier, false},
                                   {true, Qt::ControlModifier | Qt::AltModifier, false},
                                   {true, Qt::ShiftModifier | Qt::AltModifier, false},
                                   {true, Qt::NoModifier, false}};
  window_.activateWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.pickTool) + " " + std::to_string(c.modifiers.toInt()));
    window_.SpeedPick->setChecked(c.pickTool);
    // Focus is moved away before each key; otherwise the first case would leave it in the pick
    // code edit and the cases expecting no focus would fail.
    window_.SpeedButton6->setFocus();
    window_.FormKeyDown(Qt::Key_C, c.modifiers);
    EXPECT_EQ(window_.focusWidget() == window_.PickCodeEdit, c.focused);
  }
}

TEST_F(DataAnalysisKeysTest, F3EndsTheSecondLineAndTheSplitsWithAnyShiftState) {
  // The single modifiers are wrapped so that every element of the braced list has the same type as
  // the combined last one, which the range-for needs to deduce it.
  for (const Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
        Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier),
        Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier}) {
    SCOPED_TRACE(modifiers.toInt());
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    // Set again in each round, since the previous F3 cleared all three.
    g.ShowSecondLine = g.VerticalSplit = g.HorizontalSplit = true;
    window_.FormKeyDown(Qt::Key_F3, modifiers);
    EXPECT_FALSE(g.ShowSecondLine);
    EXPECT_FALSE(g.VerticalSplit);
    EXPECT_FALSE(g.HorizontalSplit);
  }
}

TEST_F(DataAnalysisKeysTest, F2ShowsThePlotOptionsAndTheHashShowsThePicksOnTheCheckedWebMap) {
  plot::TPlotOptions options;
  plot::PlotOptions = &options;
  Press(Qt::Key_F2);
  EXPECT_TRUE(options.isVisible());
  options.hide();
  // The options window is local to this test, so the global pointer must not outlive it.
  plot::PlotOptions = nullptr;

  maps::TGPSMapForm map;
  maps::GPSMapForm = &map;
  // The same key is pressed twice, before and after gpsmap1 is checked, so only that menu entry
  // can account for the difference.
  Press(Qt::Key_NumberSign, QStringLiteral("#"));
  EXPECT_FALSE(map.ShowPick->isChecked()) << "the web map is not followed";
  window_.gpsmap1->setChecked(true);
  Press(Qt::Key_NumberSign, QStringLiteral("#"));
  EXPECT_TRUE(map.ShowPick->isChecked());
  maps::GPSMapForm = nullptr;
}

TEST_F(DataAnalysisKeysTest, FunctionKeysKeepAndRestoreTheZoomAndStepThroughTheFolder) {
  // Kept as a copy, because F11 replaces the name in slot one.
  const std::string first = shell::FileHeader.DataFileNames[1];
  const std::string second = Profile("LINE2.00T", 20, 40, Ramp);
  Open(window_.procdata1, {first});
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.XScale = 2;
  g.YScale = 3;
  Press(Qt::Key_F7);
  EXPECT_FLOAT_EQ(AnalysisWindow.KeptXScale, 2);
  EXPECT_FLOAT_EQ(AnalysisWindow.KeptYScale, 3);
  // Moved away from the kept zoom, so that F8 has something to restore.
  g.XScale = 1;
  g.YScale = 1;
  Press(Qt::Key_F8);
  EXPECT_FLOAT_EQ(g.XScale, 2);
  EXPECT_FLOAT_EQ(g.YScale, 3);

  // F11 goes on to LINE2 and F12 back to LINE1, the neighbouring profiles in the folder.
  Press(Qt::Key_F11);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], second);
  Press(Qt::Key_F12);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], first);
}

}  // namespace
}  // namespace analysis
