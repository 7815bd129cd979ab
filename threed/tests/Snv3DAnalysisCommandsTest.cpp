// The 3D window's small commands driven through their handlers: the zoom steps, the amplitude
// scale, the automatic scrolling, the keys, the cursors, the language, the depth-axis velocity,
// "mean/max values" and the program's dialogs.
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/qt/PaletteSurfaceWidget.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/tests/Snv3DWindowFixture.h"

namespace threed {
namespace {

class Snv3DAnalysisCommandsTest : public Snv3DWindowTest {
 protected:
  TSnv3DAnalysis& LoadedWindow() {
    const std::string file = ThreeDFile(std::vector<int32_t>(6, 12), 30,
                                        [](int32_t s, int32_t t, int32_t) { return float(20 * s - 10 * t); }, "X",
                                        "Y", "ROHDATA/COMMANDS.DAT");
    plot::PlotGlobals.View3DSettings.PaletteIndex = 3;
    TSnv3DAnalysis& window = Window();
    window.resize(1200, 720);
    window.show();
    // The file choice and the answer to the processing dialog are queued before the click, because
    // the load handler asks for them while it runs.
    prompter_.QueueOpenFiles({file});
    AnswerProcessingDialog(0);
    window.LoadDataClick(window.rohdata1);
    return window;
  }
};

// At the size it opens with, every control of the top panel lies whole inside the panel and
// none covers another.
TEST_F(Snv3DAnalysisCommandsTest, TheTopPanelsControlsLieSideBySideWithinTheWindow) {
  TSnv3DAnalysis& window = Window();
  window.show();
  // Lets the pending layout and show events run, so that the geometries read below are the final
  // ones.
  QApplication::processEvents();
  std::vector<const QWidget*> controls;
  // Direct children alone: their geometry is in the panel's coordinates, while that of deeper
  // controls is relative to their own parent and couldn't be compared here.
  for (const QWidget* control : window.Panel1->findChildren<const QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isVisibleTo(&window)) controls.push_back(control);
  }
  // Without a fair number of controls the loops below would pass with little or nothing checked.
  ASSERT_GT(controls.size(), 20U);
  const QRect panel = window.Panel1->rect();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const QRect a = controls[i]->geometry();
    EXPECT_TRUE(panel.contains(a)) << controls[i]->objectName().toStdString() << " "
                                    << controls[i]->metaObject()->className() << " reaches beyond the panel";
    // Starting at i + 1 compares a pair once and never a control with itself.
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      EXPECT_FALSE(a.intersects(controls[j]->geometry()))
          << controls[i]->metaObject()->className() << " " << a.x() << "+" << a.width() << " and "
          << controls[j]->metaObject()->className() << " " << controls[j]->geometry().x() << "+"
          << controls[j]->geometry().width() << " overlap in a panel of " << panel.width();
    }
  }
}

TEST_F(Snv3DAnalysisCommandsTest, TheZoomStepsATenthNeverBelowOneAndOnlyInTheScrollView) {
  TSnv3DAnalysis& window = LoadedWindow();
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Both scales start at the lower limit, so the step down on SpeedButton15 has to leave them at
  // 1, and its button has to come up again.
  g.XScale = g.YScale = 1;
  window.SpeedButton15->click();
  EXPECT_FLOAT_EQ(g.XScale, 1);
  EXPECT_FLOAT_EQ(g.YScale, 1);
  EXPECT_FALSE(window.SpeedButton15->isChecked());
  window.SpeedButton12->click();
  EXPECT_FLOAT_EQ(g.XScale, 1.1F);
  EXPECT_FALSE(window.SpeedButton12->isChecked());
  window.SpeedButton4Click(window.SpeedButton4);
  // Read after the view has changed, so the comparison holds whatever the change itself does to
  // the scale. In this view the click leaves the scale alone but still releases the button.
  const float inWindowsView = g.XScale;
  window.SpeedButton12->click();
  EXPECT_FLOAT_EQ(g.XScale, inWindowsView);
  EXPECT_FALSE(window.SpeedButton12->isChecked());
}

TEST_F(Snv3DAnalysisCommandsTest, TheAmplitudeSpinStepsTheWholeWiggleScaleByOneUpTo3AndNeverBelowOne) {
  TSnv3DAnalysis& window = LoadedWindow();
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Wiggle mode with normalized traces is set first, as WiggleScaleNorm is the scale the spin
  // buttons are expected to step here.
  h.PlotMode = "Wigglemode";
  plot::PlotGlobals.TraceNormalize = true;
  // Pairs of scale before and after one click up. Small scales go up by one; 20 goes to 22, so the
  // step grows with the scale.
  const std::pair<int32_t, int32_t> upSteps[] = {{1, 2}, {2, 3}, {20, 22}};
  for (const auto& [from, to] : upSteps) {
    h.WiggleScaleNorm = from;
    window.AmplScaleSpinUp->click();
    EXPECT_EQ(h.WiggleScaleNorm, to) << from;
    EXPECT_EQ(window.AmplScaleEdit->text().toInt(), to);
  }
  // A step down from 1 would reach 0, so the scale stays where it is.
  h.WiggleScaleNorm = 1;
  window.AmplScaleSpinDown->click();
  EXPECT_EQ(h.WiggleScaleNorm, 1);
  // A typed scale is taken when the edit is left, without a replot.
  window.AmplScaleEdit->setText(QStringLiteral("7"));
  // The handler is called by hand, since setText doesn't count as finishing the edit in Qt.
  window.AmplScaleEditChange();
  EXPECT_EQ(h.WiggleScaleNorm, 7);
}

TEST_F(Snv3DAnalysisCommandsTest, ForwardAutoscrollRunsToTheLastCutAndReleasesItsButton) {
  TSnv3DAnalysis& window = LoadedWindow();
  QSlider& bar = *window.TrackBar2;
  // Started at the last cut there is nothing to scroll, and the button must still come up instead
  // of staying pressed.
  bar.setValue(bar.maximum());
  window.SpeedButton10->click();
  EXPECT_FALSE(window.SpeedButton10->isChecked());
  EXPECT_EQ(bar.value(), bar.maximum());
  // Three cuts before the end gives the run real steps. The click returns when the scrolling is
  // over, so the results can be read without waiting for events.
  bar.setValue(bar.maximum() - 3);
  window.SpeedButton10->click();
  EXPECT_EQ(bar.value(), bar.maximum());
  EXPECT_FALSE(window.SpeedButton10->isChecked());
  EXPECT_TRUE(window.Cube3DScrollPlanes->isChecked());
  // The flag has to be true again after a run, whatever the run did with it.
  EXPECT_TRUE(CutView.TrackBarChangeEnabled);
  // Backwards to the first cut, each step drawn by the track bar.
  window.SpeedButton8->click();
  EXPECT_EQ(bar.value(), bar.minimum());
  EXPECT_FALSE(window.SpeedButton8->isChecked());
}

TEST_F(Snv3DAnalysisCommandsTest, TheFunctionKeysStepThePickCodeAndOpenTheScrollView) {
  TSnv3DAnalysis& window = LoadedWindow();
  window.PickCodeEdit->setValue(5);
  // The return value tells whether the window used the key. F4 takes the pick code from 5 to 6,
  // and two presses of F5 take it from 6 to 4.
  EXPECT_TRUE(window.FormKeyDown(Qt::Key_F4));
  EXPECT_EQ(window.PickCodeEdit->value(), 6);
  EXPECT_TRUE(window.FormKeyDown(Qt::Key_F5));
  EXPECT_TRUE(window.FormKeyDown(Qt::Key_F5));
  EXPECT_EQ(window.PickCodeEdit->value(), 4);
  // Changes the view first, so that F6 has to bring the scroll mode back itself.
  window.SpeedButton4Click(window.SpeedButton4);
  EXPECT_TRUE(window.FormKeyDown(Qt::Key_F6));
  EXPECT_TRUE(Analysis3D.ScrollMode);
  // A key without a function is reported as unused, and so is '<' while no cores are shown.
  EXPECT_FALSE(window.FormKeyDown(Qt::Key_A));
  EXPECT_FALSE(window.FormKeyPress('<')) << "core adapt is hidden";
}

TEST_F(Snv3DAnalysisCommandsTest, OnlyTheCrossItemGivesTheCrossCursor) {
  TSnv3DAnalysis& window = Window();
  window.Cross1->trigger();
  EXPECT_EQ(window.cursor().shape(), Qt::CrossCursor);
  EXPECT_EQ(window.ScrollBox1->cursor().shape(), Qt::CrossCursor);
  // The large cross keeps the plain arrow as its cursor; the check mark is what shows the choice.
  // The three items exclude one another, so Cross1 loses its mark here and LargeCross1 loses its
  // own at the arrow.
  window.LargeCross1->trigger();
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(window.LargeCross1->isChecked());
  EXPECT_FALSE(window.Cross1->isChecked());
  window.Arrow1->trigger();
  EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  EXPECT_FALSE(window.LargeCross1->isChecked());
}

TEST_F(Snv3DAnalysisCommandsTest, TheLanguageItemsSetTheAxisLanguageAndTheirChecks) {
  TSnv3DAnalysis& window = Window();
  // German is axis language 1 and English 0. Choosing one also clears the check of the other.
  window.german1->trigger();
  EXPECT_EQ(plot::PlotGlobals.AxisLanguage, 1);
  EXPECT_TRUE(window.german1->isChecked());
  EXPECT_FALSE(window.english1->isChecked());
  window.english1->trigger();
  EXPECT_EQ(plot::PlotGlobals.AxisLanguage, 0);
  EXPECT_FALSE(window.german1->isChecked());
  EXPECT_EQ(window.english1->objectName(), QStringLiteral("english1"));
}

TEST_F(Snv3DAnalysisCommandsTest, TheVelocityIsTakenWhenItIsANumberAndKeptForAHalfTypedText) {
  TSnv3DAnalysis& window = Window();
  plot::PlotGlobals.DepthAxisVelocity = 0.1F;
  // Sets the text and calls the handler directly, so a whole text is judged at once and not letter
  // by letter.
  const auto type = [&](const char* text) {
    window.VelocityEdit->setText(QString::fromLatin1(text));
    window.VelocityEditChange();
  };
  // Both texts can be the start of a number, so the old velocity stays and no message appears. The
  // check for an empty message list must come before "slow", which adds one.
  for (const char* kept : {"", "-"}) {
    type(kept);
    EXPECT_FLOAT_EQ(plot::PlotGlobals.DepthAxisVelocity, 0.1F) << kept;
  }
  EXPECT_TRUE(prompter_.Messages().empty());
  type("0.08");
  EXPECT_FLOAT_EQ(plot::PlotGlobals.DepthAxisVelocity, 0.08F);
  // A text that can't become a number gives one message. The velocity stays at 0.08, and the edit
  // goes back to it, so the text and the value in use agree again.
  type("slow");
  EXPECT_FLOAT_EQ(plot::PlotGlobals.DepthAxisVelocity, 0.08F);
  ASSERT_EQ(prompter_.Messages().size(), size_t{1});
  EXPECT_EQ(prompter_.Messages()[0].text, "'slow' is not a valid floating point value");
  EXPECT_EQ(window.VelocityEdit->text(), QStringLiteral("0.08"));
}

TEST_F(Snv3DAnalysisCommandsTest, MeanMaxValuesTogglesAndTheReplotFollowsIt) {
  TSnv3DAnalysis& window = LoadedWindow();
  // This first plot shows the memo without the values. The memo is read after a plot in each of
  // the three rounds, as the item sets the choice and the replot writes the text.
  window.PlotButtonClick(window.PlotButton);
  EXPECT_FALSE(window.ScrollMemo->toPlainText().contains(QStringLiteral("mean: ")));
  window.minmaxvalues1->trigger();
  EXPECT_TRUE(window.minmaxvalues1->isChecked());
  window.PlotButtonClick(window.PlotButton);
  EXPECT_TRUE(window.ScrollMemo->toPlainText().contains(QStringLiteral(" max.: ")));
  window.minmaxvalues1->trigger();
  EXPECT_FALSE(window.minmaxvalues1->isChecked());
  window.PlotButtonClick(window.PlotButton);
  EXPECT_FALSE(window.ScrollMemo->toPlainText().contains(QStringLiteral("mean: ")));
}

TEST_F(Snv3DAnalysisCommandsTest, TheProgramsDialogsOpenOwnedByTheWindow) {
  TSnv3DAnalysis& window = Window();
  std::vector<std::string> opened;
  ThreeDWindowDialogs.ShowAboutBox = [&](QWidget* owner) {
    EXPECT_EQ(owner, &window);
    opened.push_back("about");
  };
  ThreeDWindowDialogs.ShowProjectDirectory = [&](QWidget* owner) {
    EXPECT_EQ(owner, &window);
    opened.push_back("project");
  };
  ThreeDWindowDialogs.ShowGlobalSettings = [&] { opened.push_back("settings"); };
  window.About->trigger();
  window.ProjectDir1->trigger();
  // The project directory has two ways in, the menu item and this button, hence "project" twice in
  // the expected list.
  window.SpeedButton7->click();
  window.globalsettings1->trigger();
  EXPECT_EQ(opened, (std::vector<std::string>{"about", "project", "project", "settings"}));
}

}  // namespace
}  // namespace threed
