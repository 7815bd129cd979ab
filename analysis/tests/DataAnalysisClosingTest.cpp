// Closing the 2D window: it closes its side windows and the web map, puts its tool switches up
// without running their handlers and keeps its size; where it is the program's working window it
// ends the program after its size was stored. The automatic picking window's part is in
// DataAnalysisAutoPickTest.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QToolButton>
#include <gtest/gtest.h>
#include <vector>

#include "analysis/forms/DataZoomForm.h"
#include "analysis/forms/ViewImageForm.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "picks/forms/BoreholeForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/qt/Application.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/SequenceProcessing.h"

namespace analysis {
namespace {

// Shared setup for the closing tests. The tests put addresses of their own local forms into the
// program's global form pointers, so the clean-up belongs here and not in each test.
class DataAnalysisClosingTest : public testsupport::DataAnalysisTest {
 protected:
  // Runs after the test body, when its local forms are already destroyed. The global pointers and
  // the callback, which captures locals by reference, must therefore be emptied before the base
  // class tears the window down. Clearing the mode flags keeps one test's working mode from
  // reaching the next.
  void TearDown() override {
    processing::OneDProcessing = nullptr;
    processing::SequenceProcessing = nullptr;
    WiggleWindowForm = nullptr;
    DataZoomForm = nullptr;
    maps::IntChoiceForm = nullptr;
    maps::GPSMapForm = nullptr;
    picks::PickForms.BoreholeForm = nullptr;
    WriteSettingsAndTerminate = nullptr;
    shell::Globals.Quick2DMode = false;
    shell::Globals.CrossholeMode = false;
    shell::Globals.CrossholeProjectTree = false;
    DataAnalysisTest::TearDown();
  }
};

TEST_F(DataAnalysisClosingTest, ClosingClosesTheSideWindowsAndTheWebMap) {
  processing::TOneDProcessing filter;
  processing::TSequenceProcessing sequence;
  TWiggleWindowForm wiggle;
  TDataZoomForm zoom;
  zoom.FormCreate();
  DataZoomForm = &zoom;
  window_.StatGlassButton->click();  // the magnifier and its zoom window
  ViewImageForm = new TViewImageForm(&window_);
  window_.viewcameraimages1->menuAction()->setChecked(true);
  maps::TIntChoiceForm lineChoice;
  maps::TGPSMapForm webMap;
  auto* borehole = new picks::TBoreholeForm(&window_);
  processing::OneDProcessing = &filter;
  processing::SequenceProcessing = &sequence;
  WiggleWindowForm = &wiggle;
  maps::IntChoiceForm = &lineChoice;
  maps::GPSMapForm = &webMap;
  picks::PickForms.BoreholeForm = borehole;
  const std::vector<QWidget*> sideWindows{&filter, &traceProcessing_, &sequence, &wiggle,  &lineChoice,
                                         &webMap, borehole,          &zoom,     ViewImageForm};
  // A widget that was never shown is not visible either, so without this step the checks after the
  // close would pass whatever the close did.
  for (QWidget* side : sideWindows) side->show();
  window_.gpsmap1->setChecked(true);

  window_.close();
  for (QWidget* side : sideWindows) EXPECT_FALSE(side->isVisible()) << side->metaObject()->className();
  EXPECT_FALSE(window_.gpsmap1->isChecked());
  EXPECT_FALSE(window_.StatGlassButton->isChecked());
  EXPECT_FALSE(window_.viewcameraimages1->menuAction()->isChecked());
  EXPECT_FALSE(window_.isVisible()) << "the window is hidden";
}

TEST_F(DataAnalysisClosingTest, ClosingPutsTheToolSwitchesUpWithoutTheirHandlers) {
  const std::vector<QAbstractButton*> switches{window_.SpeedPick,      window_.SpeedVelAdaptation,
                                               window_.SpeedCMPProcessing, window_.SpeedLayerShow,
                                               window_.LayerShowFillWithVelocities, window_.Speed3Comp};
  std::vector<int> toggles(switches.size(), 0);
  for (size_t i = 0; i < switches.size(); ++i) {
    // Qt ignores setChecked on a button that is not checkable, so this must come first.
    switches[i]->setCheckable(true);
    switches[i]->setChecked(true);
    // Connected after the switches were put down, so the counters see just the changes made by the
    // close. A count of 0 means that no toggled signal went out, although the checked state did
    // change.
    QObject::connect(switches[i], &QAbstractButton::toggled, &window_, [&toggles, i] { ++toggles[i]; });
  }
  window_.close();
  for (size_t i = 0; i < switches.size(); ++i) {
    SCOPED_TRACE(switches[i]->text().toStdString());
    EXPECT_FALSE(switches[i]->isChecked());
    EXPECT_EQ(toggles[i], 0) << "no handler ran";
  }
}

TEST_F(DataAnalysisClosingTest, AsTheProgramsWorkingWindowClosingEndsTheProgramAfterTheSizeWasStored) {
  struct Case {
    bool quick2D;
    bool crosshole;
    bool crossholeFromMainWindow;
    bool ends;
  };
  // A quick 2D window ends the program, and so does a crosshole window, unless it was opened from
  // the main window: the last row has both crosshole flags set and expects no end.
  const Case cases[] = {{false, false, false, false},
                        {true, false, false, true},
                        {false, true, false, true},
                        {false, true, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.quick2D) + std::to_string(c.crosshole) + std::to_string(c.crossholeFromMainWindow));
    shell::Globals.Quick2DMode = c.quick2D;
    shell::Globals.CrossholeMode = c.crosshole;
    shell::Globals.CrossholeProjectTree = c.crossholeFromMainWindow;
    int ends = 0;
    QSize storedAtEnd;
    // Takes the place of the real ending, so the test goes on. It copies the stored size during
    // the call, which ties the check to what the settings held when the end was asked for.
    WriteSettingsAndTerminate = [&] {
      ++ends;
      storedAtEnd = {AnalysisSettings.DataAnalysisWindowWidth, AnalysisSettings.DataAnalysisWindowHeight};
    };
    // The previous case closed the window, so it has to be shown again.
    window_.show();
    window_.resize(820, 610);
    window_.close();
    EXPECT_EQ(ends, c.ends ? 1 : 0);
    if (c.ends) {
      EXPECT_EQ(storedAtEnd, QSize(820, 610));
    }
  }
}

TEST_F(DataAnalysisClosingTest, WhereItIsTheWorkingWindowTheMainWindowKeepsItsPosition) {
  platform::Application application;
  QWidget* mainWindow = nullptr;
  // The pointer is null here and is filled through the reference by the time CreateForms returns;
  // it must not be used earlier.
  application.AddForm(mainWindow);
  application.CreateForms();
  mainWindow->move(500, 400);
  for (const bool quick2D : {false, true}) {
    shell::Globals.Quick2DMode = quick2D;
    // The flag adds 0 or 1, giving x 60 and then 61. The second pass is thus a real move; setting
    // the same position again would send no move event.
    window_.move(60 + quick2D, 50);
    window_.repaint();
    QApplication::processEvents();
    EXPECT_EQ(mainWindow->pos() == window_.pos(), quick2D);
  }
  shell::Globals.Quick2DMode = false;
  shell::Globals.CrossholeMode = true;
  window_.resize(700, 500);
  window_.move(90, 70);
  // No move follows this resize.
  window_.resize(720, 520);
  QApplication::processEvents();
  EXPECT_EQ(mainWindow->pos(), window_.pos()) << "the resize places it too";
}

}  // namespace
}  // namespace analysis
