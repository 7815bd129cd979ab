// The view commands of the 2D data analysis window: amplitude scale, point/wiggle switch, display
// splits with the manual list, kept zoom values, scroll bars of windows 3 and 4, the View menu's
// switches, the second axis, the legend size in the print and the adjust-trace-gain mode.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>

#include "analysis/tests/DataAnalysisFixture.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "pickfiles/LayerShowFile.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/UpDownButtons.h"
#include "platform/testing/EditTyping.h"
#include "plot/forms/PlotOptions.h"

namespace analysis {
namespace {

// Runs the view commands through their buttons, menu items, edits and handlers and checks the
// shared plot options, the layout of the window and whether a picture was drawn again. Redraws are
// detected by a marked pixel: Mark sets it, the command runs, and Replotted tells whether it is
// gone. Profiles with different contents make pictures and file names distinguishable. Options are
// global and many buttons are toggles, so steps within a test build on each other and their order
// matters.
class DataAnalysisViewCommandsTest : public testsupport::DataAnalysisTest {
 protected:
  // Marks a pixel of window n's picture; a replot of the window draws over it.
  void Mark(int32_t window) {
    // The near-black (1, 2, 3) at a corner pixel serves as a colour the plot itself is not
    // expected to put there.
    window_.Images[static_cast<size_t>(window)]->Picture().GetCanvas().SetPixel(1, 1, platform::RgbColor(1, 2, 3));
  }
  // It says something only after Mark on the same window, since an unmarked picture counts as
  // replotted as well. After one redraw it stays true until the next Mark.
  bool Replotted(int32_t window) const { return Picture(window).pixel(1, 1) != qRgb(1, 2, 3); }
  std::string Name(int32_t n) const { return shell::FileHeader.DataFileNames[static_cast<size_t>(n)]; }
  QStringList ManualListTexts() const {
    QStringList texts;
    for (int i = 0; i < window_.ManualSplit2->count(); ++i) texts << window_.ManualSplit2->item(i)->text();
    return texts;
  }
  // Three profiles in the windows, in the order c, A, b.
  void LoadThreeUnsorted() {
    const std::string a = Profile("A.00T", 30, 40, Ramp);
    const std::string b = Profile("b.00T", 30, 40, Flat);
    const std::string c = Profile("c.00T", 30, 40, Spike);
    Open(window_.procdata14, {a, b, c});
    // The names are rewritten after the files are open, so the order c, A, b does not depend on
    // how opening arranges them. Only the name list changes here; nothing is plotted.
    auto& names = shell::FileHeader.DataFileNames;
    names[1] = c;
    names[2] = a;
    names[3] = b;
  }
  std::vector<QString> MenuTexts(const QMenu* menu) const {
    std::vector<QString> texts;
    for (const QAction* item : menu->actions()) {
      // A hidden item is skipped together with its submenu. The texts of a visible submenu follow
      // right after its own caption, with the ampersands kept.
      if (!item->isVisible()) continue;
      texts.push_back(item->text());
      if (item->menu() != nullptr) {
        const std::vector<QString> inner = MenuTexts(item->menu());
        texts.insert(texts.end(), inner.begin(), inner.end());
      }
    }
    return texts;
  }
};

TEST_F(DataAnalysisViewCommandsTest, ThePointWiggleSwitchSetsTheModeAndTheTraceStep) {
  Open(window_.procdata1, {Profile("LINE1.00T", 30, 40, Ramp)});
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  for (const bool headerDistances : {false, true}) {
    SCOPED_TRACE(headerDistances);
    g.TraceHeaderDistances = headerDistances;
    // A first trace other than 1 shows that the switch to wiggle mode really sets it back.
    g.FirstTrace = 5;
    window_.SpeedButton21->click();  // down: wiggle mode
    EXPECT_EQ(shell::FileHeader.PlotMode.Str(), "Wigglemode");
    EXPECT_TRUE(g.ShowWiggle);
    EXPECT_EQ(g.NthTrace, 1);
    EXPECT_EQ(g.FirstTrace, 1);
    window_.SpeedButton21->click();  // up: point mode
    EXPECT_EQ(shell::FileHeader.PlotMode.Str(), "Pointmode");
    EXPECT_FALSE(g.ShowWiggle);
    // Back in point mode the step is 10 with equidistant traces, but stays 1 when the distances
    // come from the trace headers.
    EXPECT_EQ(g.NthTrace, headerDistances ? 1 : 10);
    // The button is up again at the end of the pass, so the next pass begins with a click that
    // presses it.
    EXPECT_FALSE(window_.SpeedButton21->isChecked());
  }
}

TEST_F(DataAnalysisViewCommandsTest, TheTypedScaleKeepsItsValueForTextsThatAreNoNumbersAndEnterReplots) {
  Open(window_.procdata1, {Profile("LINE1.00T", 30, 40, Ramp)});
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const auto type = [this](const char* text) {
    // Setting the text from code does not count as editing in Qt, so the change handler is called
    // by hand after it.
    window_.PlotscaleEdit->setText(QString::fromLatin1(text));
    window_.PlotscaleEditChange();
  };
  h.PlotScale = 2;
  // Marked before the first text and checked after the last, so none of the three texts may have
  // caused a replot.
  Mark(1);
  // A lone minus is the beginning of a number and passes without a message; "abc" is reported.
  // Both leave the scale at 2.
  type("-");
  EXPECT_FLOAT_EQ(h.PlotScale, 2);
  EXPECT_TRUE(prompter_.Messages().empty());
  type("abc");
  EXPECT_FLOAT_EQ(h.PlotScale, 2);
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].text, "'abc' is not a valid floating point value");
  type("2.5");
  EXPECT_FLOAT_EQ(h.PlotScale, 2.5F);
  EXPECT_FALSE(Replotted(1)) << "typing does not replot";
  // 13 is the key code of Enter, which draws the scale taken before.
  window_.PlotscaleEditKeyPress(13);
  EXPECT_TRUE(Replotted(1));

  // The step buttons move the scale by 20 % and show it.
  window_.SpinButton1->UpArrow()->click();
  // 2.5 times 1.2 is 3. The step down takes 20 % of the new value, so 3 times 0.8 gives 2.4 and
  // not 2.5 again.
  EXPECT_FLOAT_EQ(h.PlotScale, 3.0F);
  EXPECT_EQ(window_.PlotscaleEdit->text(), QStringLiteral("3"));
  window_.SpinButton1->DownArrow()->click();
  EXPECT_FLOAT_EQ(h.PlotScale, 2.4F);

  // The normalised wiggle size is a whole number.
  h.PlotMode = "Wigglemode";
  // In wiggle mode with normalised traces the same edit sets another value, the whole-numbered
  // size. So "7.5" is refused with an integer message and the 7 stays.
  plot::PlotGlobals.TraceNormalize = true;
  h.WiggleScaleNorm = 4;
  type("7");
  EXPECT_EQ(h.WiggleScaleNorm, 7);
  type("7.5");
  EXPECT_EQ(h.WiggleScaleNorm, 7);
  EXPECT_EQ(prompter_.Messages().back().text, "'7.5' is not a valid integer value");
}

// Typed key by key, the scale is taken when the edit is left or Enter is pressed: the texts a
// number passes through say nothing, and a text that is no number gives way to the scale in force.
TEST_F(DataAnalysisViewCommandsTest, TheTypedScaleIsTakenWhenItsEditIsLeftOrEnterIsPressed) {
  Open(window_.procdata1, {Profile("LINE1.00T", 30, 40, Ramp)});
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.PlotScale = 2;
  // Brings the edit in line with the scale assigned just above; the assignment alone does not
  // touch the edit.
  window_.ActualizePredefinedPalettesAndPlotScale(nullptr);
  QLineEdit& edit = *window_.PlotscaleEdit;
  platform::testsupport::TypeKeyByKey(edit, "abc");
  EXPECT_TRUE(prompter_.Messages().empty()) << "no message while typing";
  // Leaving the edit is the moment the text is judged: one message, the scale stays at 2 and the
  // edit returns to it.
  platform::testsupport::LeaveEdit(edit);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'abc' is not a valid floating point value"});
  EXPECT_FLOAT_EQ(h.PlotScale, 2);
  EXPECT_EQ(edit.text(), QStringLiteral("2")) << "the edit shows the scale in force";

  // The earlier message is cleared, so that the check for no messages below speaks about the next
  // text alone.
  prompter_.Clear();
  Mark(1);
  // On the way to 2.5e1 the edit holds "2.5e", which is no number, and 2 and 2.5, which are. None
  // of them may be reported or taken; Enter then gives 25.
  platform::testsupport::TypeKeyByKey(edit, "2.5e1");
  EXPECT_FLOAT_EQ(h.PlotScale, 2) << "nothing is taken while typing";
  platform::testsupport::PressEnter(edit);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_FLOAT_EQ(h.PlotScale, 25);
  EXPECT_EQ(edit.text(), QStringLiteral("25"));
  EXPECT_TRUE(Replotted(1));
}

TEST_F(DataAnalysisViewCommandsTest, EachSplitButtonSetsItsFlagsAndDrawsWindowTwoWhereTheLayoutPutsIt) {
  Open(window_.procdata1, {Profile("LINE1.00T", 30, 40, Ramp)});
  Open(window_.procdata2, {Profile("LINE2.00T", 30, 40, Flat)});
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  struct Case {
    const char* name;
    QToolButton* button;
    bool vertical, horizontal, overlay, secondShown;
  };
  // In the overlay the picture of window 2 is hidden but still drawn, since the overlay needs its
  // content.
  for (const Case c : {Case{"vertical", window_.VerticalSplit, true, false, false, true},
                       Case{"horizontal", window_.HorizontalSplit, false, true, false, true},
                       Case{"overlay", window_.OverlaySplit, false, false, true, false},
                       Case{"one window", window_.NoSplit, false, false, false, false}}) {
    SCOPED_TRACE(c.name);
    // The single window clears this flag, so it is set again before each layout.
    plot::PlotGlobals.ShowSecondLine = true;
    Mark(2);
    c.button->click();
    EXPECT_EQ(g.VerticalSplit, c.vertical);
    EXPECT_EQ(g.HorizontalSplit, c.horizontal);
    EXPECT_EQ(g.OverlaySplit, c.overlay);
    EXPECT_TRUE(c.button->isChecked());
    EXPECT_EQ(!window_.Images[2]->isHidden(), c.secondShown);
    // Window 2 is drawn anew unless the single window leaves it out (with a picture of no size).
    if (c.button != window_.NoSplit) {
      EXPECT_TRUE(Replotted(2));
    }
    if (c.vertical) {
      // Vertical means one below the other: window 2 begins where window 1 ends. Horizontal places
      // them side by side.
      EXPECT_GE(window_.Images[2]->y(), window_.Images[1]->y() + window_.Images[1]->height());
    }
    if (c.horizontal) {
      EXPECT_GE(window_.Images[2]->x(), window_.Images[1]->x() + window_.Images[1]->width());
    }
  }
  // This is the state after the last case, the single window.
  EXPECT_FALSE(g.ShowSecondLine) << "one window of two profiles shows the primary only";
  EXPECT_FALSE(window_.OverlaySplit->isChecked());
}

TEST_F(DataAnalysisViewCommandsTest, SplitButtonsSortTheFilesOfThreeWindowsAndNumberTheManualList) {
  LoadThreeUnsorted();
  // The names are taken in the order c, A, b, so the second is a, the third b and the first c.
  const std::string a = Name(2), b = Name(3), c = Name(1);
  // The handlers are called directly through member pointers, so the pressed state of the buttons
  // plays no part in the sorting.
  const std::pair<const char*, void (TDataAnalysis::*)()> handlers[] = {
      {"vertical", &TDataAnalysis::VerticalSplitClick}, {"horizontal", &TDataAnalysis::HorizontalSplitClick},
      {"overlay", &TDataAnalysis::OverlaySplitClick},   {"one", &TDataAnalysis::NoSplitClick},
      {"four", &TDataAnalysis::FourSplit1Click},        {"four b", &TDataAnalysis::FourSplit2Click},
      {"manual", &TDataAnalysis::ManualSplitClick}};
  for (const auto& [name, handler] : handlers) {
    SCOPED_TRACE(name);
    auto& names = shell::FileHeader.DataFileNames;
    // Each handler leaves the names sorted, so they are put out of order again; otherwise the
    // later handlers would have nothing to sort.
    names[1] = c;
    names[2] = a;
    names[3] = b;
    // The first and third rows are exchanged to show that the list is numbered 1 to 4 again along
    // with the sorting.
    window_.ManualSplit2->item(0)->setText(QStringLiteral("3"));
    window_.ManualSplit2->item(2)->setText(QStringLiteral("1"));
    (window_.*handler)();
    EXPECT_EQ(Name(1), a);
    EXPECT_EQ(Name(2), b);
    EXPECT_EQ(Name(3), c);
    EXPECT_EQ(ManualListTexts(), (QStringList{"1", "2", "3", "4"}));
  }
  // Two windows keep their order.
  plot::PlotGlobals.DataSlotCount = 2;
  // b stands before a here, and with two windows this order must survive: it says which profile is
  // the primary and which the second.
  shell::FileHeader.DataFileNames[1] = b;
  shell::FileHeader.DataFileNames[2] = a;
  window_.SortSplitFiles();
  EXPECT_EQ(Name(1), b);
}

TEST_F(DataAnalysisViewCommandsTest, TheManualSplitArrangesTheListAndADragExchangesTwoWindows) {
  LoadThreeUnsorted();
  window_.ManualSplit->click();
  EXPECT_TRUE(window_.ManualSplit->isChecked());
  EXPECT_FALSE(window_.ManualSplit2->isHidden());
  // The manual split starts with the third choice, which arranges the four items in two rows, as
  // the list height of two rows shows.
  EXPECT_EQ(window_.ManualSplit1->ItemIndex(), 2);
  const int rowHeight = window_.ManualSplit2->sizeHintForRow(0);
  // The height is the number of rows times the row height plus 6 pixels. The same sum gives four
  // rows for the vertical and one row for the horizontal arrangement.
  EXPECT_EQ(window_.ManualSplit2->height(), 2 * rowHeight + 6);
  window_.ManualSplit1->SetItemIndex(0);  // "ver."
  EXPECT_TRUE(plot::PlotGlobals.VerticalSplit);
  EXPECT_EQ(window_.ManualSplit2->height(), 4 * rowHeight + 6);
  EXPECT_GE(window_.Images[3]->y(), window_.Images[2]->y() + window_.Images[2]->height());
  window_.ManualSplit1->SetItemIndex(1);  // "hor."
  EXPECT_TRUE(plot::PlotGlobals.HorizontalSplit);
  EXPECT_FALSE(plot::PlotGlobals.VerticalSplit);
  EXPECT_EQ(window_.ManualSplit2->height(), rowHeight + 6);
  EXPECT_GE(window_.Images[2]->x(), window_.Images[1]->x() + window_.Images[1]->width());

  // Item positions are asked at the time of the call, because each arrangement moves them.
  const auto centre = [this](int item) { return window_.ManualSplit2->visualItemRect(window_.ManualSplit2->item(item)).center(); };
  const std::string first = Name(1);
  // Onto the same item, or from outside the items: nothing is exchanged, the display is reset.
  Mark(1);
  // Pressed and released on the same item: no names change, but the windows are drawn again.
  window_.ManualSplit2MouseDown(centre(1).x(), centre(1).y());
  window_.ManualSplit2MouseUp(centre(1).x(), centre(1).y());
  EXPECT_TRUE(Replotted(1));
  // The press lies outside the items, so there is no source for an exchange even though the
  // release hits one.
  window_.ManualSplit2MouseDown(-5, -5);
  window_.ManualSplit2MouseUp(centre(0).x(), centre(0).y());
  EXPECT_EQ(Name(1), first);
  EXPECT_EQ(ManualListTexts(), (QStringList{"1", "2", "3", "4"}));
  // "4" onto "1" with three files: file 1 and the empty fourth name change places.
  window_.ManualSplit2MouseDown(centre(3).x(), centre(3).y());
  // Item 3 is the row "4" and item 0 the row "1". File names and row texts are exchanged together,
  // so the list keeps telling which file stands where.
  window_.ManualSplit2MouseUp(centre(0).x(), centre(0).y());
  EXPECT_EQ(Name(1), "");
  EXPECT_EQ(Name(4), first);
  EXPECT_EQ(ManualListTexts(), (QStringList{"4", "2", "3", "1"}));
}

TEST_F(DataAnalysisViewCommandsTest, TheKeptZoomValuesComeBackAlsoOnARotatedDisplay) {
  const std::string file = Profile("LINE1.00T", 60, 80, Ramp);
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Nothing is applied before anything was kept.
  Open(window_.procdata1, {file});
  // With no values kept yet the command must leave the scale at 1 and not apply empty ones.
  window_.getzoomvalues1->trigger();
  EXPECT_FLOAT_EQ(g.XScale, 1);
  for (const bool rotated : {false, true}) {
    SCOPED_TRACE(rotated);
    g.Rotate90Degree = rotated;
    window_.Reset1Click(window_.SpeedButton10);
    // Different factors for the two directions: with equal ones, an exchange of the axes on the
    // rotated display would go unnoticed.
    window_.GenerateNewPlotScaleAndPlotData(2, 3, 0, 0, true, 1);
    // On the rotated display the distance runs downwards, so the vertical bar scrolls it and the
    // horizontal one scrolls the time.
    QScrollBar* distanceBar = rotated ? window_.VerScrollBars[1] : window_.HorScrollBars[1];
    QScrollBar* timeBar = rotated ? window_.HorScrollBars[1] : window_.VerScrollBars[1];
    // The bars need room for the positions 3 and 2; a shorter range would cut the values off and
    // the comparison would test something else.
    ASSERT_GT(distanceBar->maximum(), 4);
    ASSERT_GT(timeBar->maximum(), 4);
    distanceBar->setValue(3);
    timeBar->setValue(2);
    const float xScale = g.XScale;
    const float yScale = g.YScale;
    ASSERT_NE(xScale, yScale);
    window_.SpeedButton16->click();  // save
    // The reset between saving and getting makes sure that the values come from the kept copy and
    // not from a display that was never changed.
    window_.Reset1Click(window_.SpeedButton10);
    ASSERT_FLOAT_EQ(g.XScale, 1);
    window_.SpeedButton17->click();  // get
    EXPECT_FLOAT_EQ(g.XScale, xScale);
    EXPECT_FLOAT_EQ(g.YScale, yScale);
    EXPECT_EQ(distanceBar->value(), 3);
    EXPECT_EQ(timeBar->value(), 2);
  }
}

TEST_F(DataAnalysisViewCommandsTest, ScrollingWindowThreeAlongTheDistanceRedrawsOnlyItsPicture) {
  const std::string a = Profile("A.00T", 60, 80, Ramp);
  const std::string b = Profile("B.00T", 60, 80, Spike);
  const std::string c = Profile("C.00T", 60, 80, Ramp);
  Open(window_.procdata14, {a, b, c});
  // Repeated zooming makes the pictures larger than the windows, so that both bars get a range to
  // scroll in; the asserts check that it is enough.
  for (int i = 0; i < 15; ++i) window_.SpeedButton12Click(window_.SpeedButton12);
  QScrollBar* across = window_.HorScrollBars[3];
  QScrollBar* down = window_.VerScrollBars[3];
  ASSERT_GT(across->maximum(), 5);
  ASSERT_GT(down->maximum(), 3);
  const QImage first = Picture(1);
  const QImage second = Picture(2);
  Mark(3);
  // A tracking event with the value unchanged is what arrives while the thumb is still held; the
  // mark must survive it.
  window_.HorScrollBar3Scroll(across, ScrollCode::Track);  // the thumb still moves
  EXPECT_FALSE(Replotted(3));
  across->setValue(5);
  EXPECT_TRUE(Replotted(3));
  // The bar counts in steps and the offset in distance: value 5 means five times the scroll step
  // of this window.
  EXPECT_DOUBLE_EQ(AnalysisWindow.Win[3].XScrollOffset, 5 * AnalysisWindow.Win[3].XScrollStep);
  // Windows 1 and 2 are compared with the pictures taken before the scrolling, as their own plots
  // must not move with window 3.
  EXPECT_EQ(Picture(1), first);
  EXPECT_EQ(Picture(2), second);
  EXPECT_TRUE(AnalysisWindow.PickDisplayReady);

  // Along the time all windows are plotted again, and so along the distance with a complete replot.
  for (int n : {1, 2, 3}) Mark(n);
  // Scrolling in time concerns the windows in common, so moving the bar of window 3 replots
  // windows 1 and 2 too.
  down->setValue(3);
  for (int n : {1, 2, 3}) EXPECT_TRUE(Replotted(n)) << n;
  // With this setting the short way for the distance is not used, and window 1 is redrawn although
  // the bar belongs to window 3.
  shell::GlobalSettings.CompletePlotScroll = 1;
  Mark(1);
  across->setValue(2);
  EXPECT_TRUE(Replotted(1));
}

TEST_F(DataAnalysisViewCommandsTest, ScalingPercentagesRedrawOnlyTheirWindow) {
  Open(window_.procdata1, {Profile("LINE1.00T", 30, 40, Ramp)});
  Open(window_.procdata2, {Profile("LINE2.00T", 30, 40, Ramp)});
  window_.VerticalSplit->click();
  Mark(1);
  Mark(2);
  // The spin box index is the window number. Both windows are marked, so the remaining mark in
  // window 1 shows that the redraw kept to window 2.
  window_.ManScalings[2]->setValue(50);
  EXPECT_TRUE(Replotted(2));
  EXPECT_FALSE(Replotted(1));
  // The fast button toggles the step between 10 and 1. It is read on the third box here, so the
  // step is not tied to the two windows in use.
  window_.ManScalingFast->click();
  EXPECT_EQ(window_.ManScalings[3]->singleStep(), 10);
  window_.ManScalingFast->click();
  EXPECT_EQ(window_.ManScalings[3]->singleStep(), 1);
}

TEST_F(DataAnalysisViewCommandsTest, TheViewSwitchesKeepTheReadOutsTheToolsNeed) {
  Open(window_.procdata1, {Profile("LINE1.00T", 30, 40, Ramp)});
  QAction* amplitudes = window_.ShowAmplitudes;
  amplitudes->setChecked(true);
  // Setting the checked state does not send a click, so the amplitudes depend here on the state of
  // the pick button and not on its click handler.
  window_.SpeedPick->setChecked(true);
  // Triggering a checkable item flips its tick first, so it has to be set again by the command
  // while the pick tool is on.
  amplitudes->trigger();
  EXPECT_TRUE(amplitudes->isChecked()) << "the pick tool keeps the amplitudes";
  window_.SpeedPick->setChecked(false);
  amplitudes->trigger();
  EXPECT_FALSE(amplitudes->isChecked());
  EXPECT_FALSE(AnalysisSettings.ShowAmplitudes);

  // Showing the coordinates switches the amplitudes on, both the tick and the stored setting, and
  // holds them there until the coordinates are hidden.
  window_.showxyztraceheadercoordinates1->trigger();
  EXPECT_FALSE(window_.ShowTraceHeaderXYZCoordinates->isHidden());
  EXPECT_TRUE(amplitudes->isChecked());
  EXPECT_TRUE(AnalysisSettings.ShowAmplitudes);
  amplitudes->trigger();
  EXPECT_TRUE(amplitudes->isChecked()) << "the coordinates keep the amplitudes";
  window_.showxyztraceheadercoordinates1->trigger();
  EXPECT_TRUE(window_.ShowTraceHeaderXYZCoordinates->isHidden());
  amplitudes->trigger();
  ASSERT_FALSE(amplitudes->isChecked());

  window_.traceinformations->trigger();
  EXPECT_FALSE(window_.TraceInformationsListBox->isHidden());
  EXPECT_TRUE(amplitudes->isChecked());
  // The trace informations tick the menu item but leave the stored setting alone, unlike the
  // coordinates above. Tick and setting can therefore differ.
  EXPECT_FALSE(AnalysisSettings.ShowAmplitudes) << "the setting copy stays";
  window_.traceinformations->trigger();
  EXPECT_TRUE(window_.TraceInformationsListBox->isHidden());

  window_.ShowColorBars->trigger();
  EXPECT_TRUE(AnalysisSettings.ShowColorBars);
  // The info labels are visible at first, so the first trigger hides them and the second brings
  // them back.
  window_.ImageInfo1->trigger();
  EXPECT_TRUE(window_.InfoLabels[1]->isHidden());
  window_.ImageInfo1->trigger();
  EXPECT_FALSE(window_.InfoLabels[1]->isHidden());

  // The two languages exclude each other: choosing one clears the tick of the other, with 1 for
  // German and 0 for English.
  window_.german1->trigger();
  EXPECT_EQ(plot::PlotGlobals.AxisLanguage, 1);
  EXPECT_TRUE(window_.german1->isChecked());
  EXPECT_FALSE(window_.english1->isChecked());
  window_.english1->trigger();
  EXPECT_EQ(plot::PlotGlobals.AxisLanguage, 0);
  EXPECT_FALSE(window_.german1->isChecked());

  window_.Image1ToClipBoard1->trigger();
  // Both images are converted to the same format, since the clipboard may hand the picture back in
  // another one and the comparison would fail for that alone.
  EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
            Picture(1).convertToFormat(QImage::Format_RGB32));
}

TEST_F(DataAnalysisViewCommandsTest, TheTraceHeaderAxisPositionsExcludeEachOtherButTheTopKinds) {
  Open(window_.procdata1, {Profile("LINE1.00T", 30, 40, Ramp)});
  struct Step {
    QAction* item;
    bool top, bottom, minDistance, axis;
  };
  TDataAnalysis& w = window_;
  // The steps run on one window without a reset, so each expects what the former left. The minimum
  // distance comes twice: the first trigger moves the axis there, the second switches it off.
  for (const Step s : {Step{w.traceheaderaxiscoordinates, true, false, false, true},
                       Step{w.traceheaderaxistimecollect, true, false, false, true},
                       Step{w.traceheaderaxisatthebottom, false, true, false, true},
                       Step{w.traceheaderaxisatmindistance, false, false, true, true},
                       Step{w.traceheaderaxisatmindistance, false, false, false, false},
                       Step{w.traceheaderaxistimecollect, false, false, false, false}}) {
    SCOPED_TRACE(s.item->text().toStdString());
    s.item->trigger();
    EXPECT_EQ(w.traceheaderaxisatthetop->isChecked(), s.top);
    EXPECT_EQ(w.traceheaderaxisatthebottom->isChecked(), s.bottom);
    EXPECT_EQ(w.traceheaderaxisatmindistance->isChecked(), s.minDistance);
    // The parent item is ticked as long as one of the positions is in use.
    EXPECT_EQ(w.traceheaderaxis1->isChecked(), s.axis);
  }
  EXPECT_TRUE(w.traceheaderaxiscoordinates->isChecked()) << "the kinds at the top are not exclusive";
}

TEST_F(DataAnalysisViewCommandsTest, TheTraceHeaderAxisWritesTheCoordinatesOverWindowOne) {
  plot::PlotGlobals.ShowAxis = true;
  Open(window_.procdata1, {Profile("LINE1.00T", 30, 40, Flat, "Pointmode", 0, [](int32_t t, shell::TTraceRecord& r) {
         // The large receiver coordinates, 1000 to 30000, give labels of several digits and so
         // enough changed pixels to count.
         r.RecX = 1000.0 * t;
         r.RecY = 7;
       })});
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // The margin has to be there, or the check that nothing changes above the plot would have no
  // pixels to look at.
  ASSERT_GT(g.PlotMarginTop, 10);
  const QImage plain = Picture(1);
  window_.traceheaderaxiscoordinates->trigger();
  ASSERT_TRUE(window_.traceheaderaxis1->isChecked());
  const QImage labelled = Picture(1);
  // The labels stand inside the plot from its top edge; nothing changes outside it.
  int changedInside = 0, changedOutside = 0;
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x) {
      if (plain.pixel(x, y) == labelled.pixel(x, y)) continue;
      // The left, top and right margins count as outside. There is no lower bound, so changes in
      // the bottom margin are counted as inside.
      const bool inside = x >= g.PlotMarginLeft && y >= g.PlotMarginTop && x < plain.width() - g.PlotMarginRight;
      (inside ? changedInside : changedOutside) += 1;
    }
  }
  EXPECT_GT(changedInside, 50);
  EXPECT_EQ(changedOutside, 0);
  window_.traceheaderaxiscoordinates->trigger();
  EXPECT_FALSE(window_.traceheaderaxis1->isChecked());
  // Switching the axis off must give the first picture back pixel by pixel, with no label left.
  EXPECT_EQ(Picture(1), plain);
}

TEST_F(DataAnalysisViewCommandsTest, ADifferentSecondAxisMakesRoomAboveThePlot) {
  // The second axis equal to the sorting of the first adds nothing, so this gives the plain margin
  // to compare with.
  window_.ShowSecondAxis->SetItemIndex(window_.CMPSortingGroup->ItemIndex());
  window_.ShowSecondAxisClick();
  const int32_t margin = plot::PlotGlobals.DefaultMarginTop;
  ASSERT_GT(margin, 0);
  window_.ShowSecondAxis->SetItemIndex(window_.CMPSortingGroup->ItemIndex() + 1);  // runs its handler
  // An axis of another kind needs half as much room again. The product is rounded to the nearest
  // whole number with halves going to the even one: 45 gives 67.5 and 68, 35 gives 52.5 and 52.
  EXPECT_EQ(plot::PlotGlobals.DefaultMarginTop, static_cast<int32_t>(std::nearbyint(1.5 * margin)));
}

TEST_F(DataAnalysisViewCommandsTest, AdjustTraceGainTicksTheGainOptionAndKeepsTheTableOnTop) {
  plot::TPlotOptions options;
  plot::PlotOptions = &options;
  // Without a profile the mode stays off.
  window_.adjusttracegain1->trigger();
  EXPECT_FALSE(window_.adjusttracegain1->isChecked());
  EXPECT_EQ(io::TraceHeaderTabellaForm, nullptr);

  // Each trace gets its own gain, from 1.5 for trace 1 to 16 for trace 30, so a shifted or
  // repeated table would show.
  const auto gain = [](int32_t t) { return 1 + 0.5F * static_cast<float>(t); };
  Open(window_.procdata1,
       {Profile("LINE1.00T", 30, 40, Ramp, "Pointmode", 0, [&gain](int32_t t, shell::TTraceRecord& r) { r.Gain = gain(t); })});
  // The box ticked for another window before: the mode ticks it again for this one, which reads
  // the gains of the primary profile.
  plot::PlotOptionDialog.PlotOptionsHost = plot::HostNoReplot;
  options.TraceGain->setChecked(true);
  // A stale table of another length and value: if the mode did not read the gains again, five
  // times 9 would remain.
  plot::DisplayProcessing.TraceGainTable.assign(5, 9.0F);
  ASSERT_TRUE(window_.adjusttracegain1->isEnabled());
  window_.adjusttracegain1->trigger();
  EXPECT_TRUE(window_.adjusttracegain1->isChecked());
  EXPECT_TRUE(options.TraceGain->isChecked());
  EXPECT_TRUE(plot::PlotGlobals.TraceGain);
  std::vector<float> gains;
  for (int32_t t = 1; t <= 30; ++t) gains.push_back(gain(t));
  // The table begins with trace 1 at index 0 and has one gain for each of the 30 traces.
  EXPECT_EQ(plot::DisplayProcessing.TraceGainTable, gains);
  EXPECT_TRUE(window_.ShowAmplitudes->isChecked());
  io::TTraceHeaderTabellaForm* table = io::TraceHeaderTabellaForm;
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->isVisible());
  // The table must not block the main window, where the traces are picked while it is open; the
  // flag checked below keeps it above that window.
  EXPECT_FALSE(table->isModal());
  EXPECT_EQ(io::TabellaMode, 1);
  EXPECT_TRUE(table->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // The buttons for the file header and the ASCII file are taken out of the form in this mode.
  for (QWidget* hidden : std::initializer_list<QWidget*>{table->ActualizeFileHeader, table->ActualizeFromFileheader,
                                                         table->SaveOnAsciiFile}) {
    EXPECT_TRUE(hidden->isHidden());
  }

  window_.adjusttracegain1->trigger();
  EXPECT_FALSE(window_.adjusttracegain1->isChecked());
  // The form is deleted later, by a posted event. No event loop runs in the test, so the event is
  // delivered by hand before the pointer is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(io::TraceHeaderTabellaForm, nullptr);
  // The options object is local to the test, so the global pointer must not outlive it.
  plot::PlotOptions = nullptr;
}

TEST_F(DataAnalysisViewCommandsTest, TheViewCommandsAreInTheMenus) {
  std::vector<QString> texts;
  for (const QAction* menu : window_.menuBar()->actions()) {
    // An entry of the menu bar without a submenu has nothing to collect, and MenuTexts would
    // follow a null pointer.
    if (menu->menu() == nullptr) continue;
    const std::vector<QString> inner = MenuTexts(menu->menu());
    texts.insert(texts.end(), inner.begin(), inner.end());
  }
  for (const char* caption : {"&Amplitudes", "&Colorbars", "&FileInfo", "act sample informations",
                              "show cursor in 2. window", "show xyz-traceheader coordinates", "adjust trace &gain",
                              "TraceHeader axis", "at the top", "at min. distance", "&save zoom-values",
                              "&get zoom-values", "Image&1ToClipboard", "Image&2ToClipboard", "&english", "&german"}) {
    // The captions are compared with their ampersands, so a changed shortcut letter fails here as
    // well.
    EXPECT_NE(std::find(texts.begin(), texts.end(), QString::fromLatin1(caption)), texts.end()) << caption;
  }
}

// The legend colours of layers 1..4.
constexpr std::array<QRgb, 5> kColours{0, qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 200, 0), qRgb(255, 0, 255)};

// Four layers at 5, 10, 15 and 20 ns over the whole profile, named and coloured each.
std::string WriteFourLayerShow(const platform::testsupport::TempFolder& folder) {
  picks::LayerShowHeader header;
  header.LayerCount = 100;
  header.RecordFormat = 1;
  // The three records stand at 0, 20 and 40, which spans the profile of 40 traces used with this
  // file.
  header.Increment = 20;
  header.StartPosition = 0;
  // The structures are written byte by byte as they lie in memory, so their layout is the file
  // format; a changed member or padding changes the file.
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  for (int i = 0; i < 3; ++i) {
    picks::LayerShowRecord r;
    r.Position = 20.0F * static_cast<float>(i);
    // Layers count from 1: k = 1 to 4 gives 5, 10, 15 and 20 ns, and place 0 is left as it was
    // constructed.
    for (size_t k = 1; k <= 4; ++k) r.Layers[k].Time = 5.0F * static_cast<float>(k);
    bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
  }
  const std::string layerShow = folder.Write("LINEA.LAY", bytes);
  // The braces set the whole table to zero, so places not filled below are written as unused.
  picks::ConstructionChangeTable table{};
  for (size_t k = 1; k <= 4; ++k) {
    picks::ConstructionChangeEntry& entry = table.Slots[1][k];
    const std::string text = "unit" + std::to_string(k);
    // The text carries its length in front and gets no closing zero: "unit1" is stored as 5 and
    // five characters. It must fit both the byte and the character array.
    entry.Text.Length = static_cast<uint8_t>(text.size());
    text.copy(entry.Text.Chars, text.size());
    entry.Used = 1;
    // The range from 0 to 100 is wider than the profile, so the names hold along its whole length.
    entry.From = 0;
    entry.To = 100;
  }
  // The names go into a second file beside the layer show with the same base name. Only the path
  // of the first is returned, so the two must stay together.
  folder.Write("LINEA.COD", std::string(reinterpret_cast<const char*>(&table), sizeof table));
  return layerShow;
}

TEST_F(DataAnalysisViewCommandsTest, TheLegendSizeAndRowsTypedInTheEditsShapeThePrintedLegend) {
  Open(window_.procdata1, {Profile("LINEA.00T", 40, 20, Spike, "Wigglemode")});
  AnalysisWindow.LayerShowFileName = WriteFourLayerShow(folder_);
  for (size_t k = 1; k <= 4; ++k) {
    // The legend colours are the same ones that the search in the printed page looks for, so both
    // must come from kColours.
    shell::LayerShow.LayerShowColors[k] = platform::RgbColor(qRed(kColours[k]), qGreen(kColours[k]), qBlue(kColours[k]));
  }
  // The button state is set without a click, so the click handler's own work does not run; file
  // name and slot count are given by hand for this reason.
  window_.SpeedLayerShow->setChecked(true);
  plot::PlotGlobals.DataSlotCount = 2;
  window_.LayerShowUseColors->setChecked(false);  // the boundaries in black: the colours are the legend's
  const auto type = [](QLineEdit* edit, const char* text) {
    edit->setText(QString::fromLatin1(text));
    // Setting the text does not send textEdited, so the signal is sent by hand to reach the
    // handler as typing would.
    edit->textEdited(edit->text());
  };
  // Top left pixel of each layer's legend entry on the page.
  const auto entries = [this](const std::string& name) {
    const QImage page = PrintedPage(name);
    std::array<QPoint, 5> at{};
    // -1 stands for a colour not found yet, and it remains when the page does not hold the colour.
    at.fill(QPoint(-1, -1));
    for (int y = 0; y < page.height(); ++y) {
      for (int x = 0; x < page.width(); ++x) {
        for (size_t k = 1; k <= 4; ++k) {
          const QRgb p = page.pixel(x, y);
          // Each channel may differ by up to 39, which takes in slightly changed colours on the
          // page and still keeps the four layers apart.
          const bool match = std::abs(qRed(p) - qRed(kColours[k])) < 40 && std::abs(qGreen(p) - qGreen(kColours[k])) < 40 &&
                             std::abs(qBlue(p) - qBlue(kColours[k])) < 40;
          // Rows are scanned from the top, so the first match fixes y. The next statement still
          // lowers x in later rows, so the point joins the highest row and the leftmost column and
          // need not be a coloured pixel itself.
          if (match && at[k].x() < 0) at[k] = QPoint(x, y);
          if (match) at[k].setX(std::min(at[k].x(), x));
        }
      }
    }
    return at;
  };
  type(window_.LegendSizeEdit, "12");
  type(window_.LegendScaleNumberEdit, "2");
  EXPECT_EQ(AnalysisWindow.LegendMaxChars, 12);
  EXPECT_EQ(AnalysisWindow.LegendRowCount, 2);
  const std::array<QPoint, 5> two = entries("legend12x2");
  // A colour not found would leave -1 on both sides of a comparison below and could pass it, so
  // the test ends here in that case.
  for (size_t k = 1; k <= 4; ++k) ASSERT_GE(two[k].x(), 0) << k;
  // Two rows: layers 1 and 3 side by side on the first, 2 and 4 under them.
  EXPECT_NEAR(two[3].y(), two[1].y(), 2);
  // The entries fill the columns downwards: 1 and 2 in the first column, 3 and 4 in the second.
  // The 2 pixels of tolerance allow for rounding on the page.
  EXPECT_NEAR(two[4].y(), two[2].y(), 2);
  EXPECT_GT(two[2].y(), two[1].y() + 3);
  EXPECT_GT(two[3].x(), two[1].x());
  EXPECT_NEAR(two[2].x(), two[1].x(), 2);

  // A wider column moves the second column to the right; "-" keeps the size.
  type(window_.LegendSizeEdit, "-");
  EXPECT_EQ(AnalysisWindow.LegendMaxChars, 12);
  type(window_.LegendSizeEdit, "24");
  const std::array<QPoint, 5> wide = entries("legend24x2");
  // The column distance is compared and not the position, so a legend moved as a whole would not
  // pass. Doubling the characters from 12 to 24 must add more than 20 pixels.
  EXPECT_GT(wide[3].x() - wide[1].x(), two[3].x() - two[1].x() + 20);
  EXPECT_TRUE(prompter_.Messages().empty());
}

}  // namespace
}  // namespace analysis
