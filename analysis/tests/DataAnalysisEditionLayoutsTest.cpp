// The start-up layout of the 2D window: the quick-2D edition and the crosshole module keep their
// own items and captions, the crosshole module shows its file strip and wiggles, and a stored
// size that fills the screen maximises the window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

#include "analysis/AnalysisState.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/qt/Application.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// Reruns the window's show step under different mode flags and compares the resulting items,
// captions, geometry and plot settings with what each mode should give. The flags and stored
// settings are globals that the window consults when it is shown, so a test sets its settings
// first, calls ShowIn and then reads the widgets. ExpectHidden takes the long lists of things a
// mode removes, and the single checks after it cover what stays or changes. The tests that compare
// window titles also create a platform::Application on the stack, which supplies the title.
class DataAnalysisEditionLayoutsTest : public testsupport::DataAnalysisTest {
 protected:
  // The flags live in a global that outlasts this fixture's window, so a mode left set would reach
  // the next test in the same process.
  void TearDown() override {
    shell::Globals.Quick2DMode = false;
    shell::Globals.CrossholeMode = false;
    DataAnalysisTest::TearDown();
  }
  // The window shown again in the mode that `mode` sets.
  void ShowIn(const std::function<void()>& mode) {
    // The base fixture has already shown the window, and show() on a visible widget does nothing
    // in Qt. Hiding first makes the second show() a real one, and the mode is set in between so
    // that the layout finds it.
    window_.hide();
    mode();
    window_.show();
  }
  // Menu entries and widgets need different checks. An action has its own visible flag, while
  // isHidden() is true for a widget that was hidden itself, not for one that is merely out of
  // sight because its parent is hidden. A failure prints the item's text or the control's object
  // name.
  void ExpectHidden(std::initializer_list<QAction*> items, std::initializer_list<QWidget*> controls) {
    for (QAction* item : items) EXPECT_FALSE(item->isVisible()) << item->text().toStdString();
    for (QWidget* control : controls) EXPECT_TRUE(control->isHidden()) << control->objectName().toStdString();
  }
  TDataAnalysis& w = window_;
};

TEST_F(DataAnalysisEditionLayoutsTest, TheQuick2DEditionKeepsItsItemsAndCaptionsAndNoRecentFiles) {
  platform::Application application;
  application.SetTitle("Sonvex2DQuick");
  // A stored file is needed here: with an empty list, the null OldFileItems[1] further down would
  // prove nothing about the edition.
  AnalysisSettings.OldFiles[1] = "/data/LINE1.DAT";
  ShowIn([] { shell::Globals.Quick2DMode = true; });
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Sonvex2DQuick")) << "the title alone";
  // Submenus are passed as menuAction(), because that action is what stands for the submenu in its
  // parent menu.
  ExpectHidden({w.TraceHeaderDistancies1, w.add2columdata1, w.ProfileInformation, w.Processing1->menuAction(),
                w.Analysis1->menuAction(), w.load1->menuAction(), w.SecondProfile1->menuAction(),
                w.Open14Line1->menuAction(), w.ProjectFileHeaders1, w.Image2ToClipboard},
               {w.SpeedButton4, w.SpeedButton15, w.SpeedCMPProcessing, w.Speed3Comp, w.SpeedButton18, w.SpeedButton19,
                w.SpeedButton24, w.SpeedButton25, w.SpeedButton20, w.SpeedButton22, w.SpeedButton23, w.LastPickStop, w.AutoStart, w.AutoStop, w.CreateLayerVelocity, w.ExportLayerShow,
                w.HorizontalSplit, w.VerticalSplit, w.OverlaySplit, w.PickUse3DPicks, w.PickMultiOffset});
  for (QAction* item : {w.profileline1, w.traceheaderaxis1, w.Borehole1}) EXPECT_TRUE(item->isVisible());
  EXPECT_EQ(w.SpeedButton8->text(), QStringLiteral("load"));
  EXPECT_EQ(w.import1->text(), QStringLiteral("load"));
  EXPECT_EQ(w.SecondToPrimary->text(), QStringLiteral("save as Sonvex file"));
  EXPECT_EQ(w.EditFileHeader1->text(), QStringLiteral("Enter Geometry_Processing menu"));
  EXPECT_EQ(w.SpeedButton14->toolTip(), QStringLiteral("enter geometry and processing and menu"));
  EXPECT_TRUE(w.NoSplit->isChecked());
  // This button is also in the hidden list above, so the edition fixes the stepping mode without
  // offering the user the switch.
  EXPECT_TRUE(w.SpeedButton22->isChecked()) << "next and previous step both lines";
  EXPECT_EQ(w.OldFileItems[1], nullptr) << "the edition lists no recent files";
  EXPECT_TRUE(w.Crosshole_filehandling->isHidden());
}

TEST_F(DataAnalysisEditionLayoutsTest, TheCrossholeModuleShowsItsStripAndWigglesWithoutTheOtherTools) {
  platform::Application application;
  application.SetTitle("Sonvexw");
  // The strip gets its width before the window is shown because the layout is measured from it:
  // its right edge at 0 + 280 gives x = 280 for the two-column strip, and the image margin of 286
  // lies 6 pixels further right.
  w.Crosshole_filehandling->setGeometry(0, 40, 280, 300);
  ShowIn([] {
    shell::Globals.CrossholeMode = true;
    shell::Globals.CrossholeProjectTree = true;
  });
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Sonvexw"));
  ExpectHidden({w.TraceHeaderDistancies1, w.gpsmap1, w.ProfileInformation, w.Processing1->menuAction(),
                w.Analysis1->menuAction(), w.load1->menuAction(), w.SecondProfile1->menuAction(),
                w.Open14Line1->menuAction(), w.SecondToPrimary, w.ProjectFileHeaders1, w.Image2ToClipboard,
                w.GpsComSynchronization, w.profileline1, w.viewcameraimages1->menuAction(), w.Coredata1},
               {w.SpeedButton4, w.SpeedCMPProcessing, w.Speed3Comp, w.SpeedButton20, w.SpeedButton22, w.SpeedButton23,
                w.SpeedButton24, w.SpeedButton25, w.LastPickStop, w.AutoStart, w.AutoStop, w.CreateLayerVelocity,
                w.ExportLayerShow, w.SpeedLayerShow, w.SpeedGPSCom, w.SpeedDistance, w.PickUse3DPicks,
                w.PickMultiOffset, w.WorkingDirectory});
  // The two-column item stays here but is hidden in the quick-2D edition, while profileline1 is
  // the other way round. The two modes therefore can't share one list.
  for (QAction* item : {w.traceheaderaxis1, w.add2columdata1, w.Borehole1}) EXPECT_TRUE(item->isVisible());
  EXPECT_FALSE(w.Crosshole_filehandling->isHidden());
  EXPECT_FALSE(w.Crosshole_smallSize->isHidden());
  EXPECT_EQ(w.Add2ColumData->x(), 280) << "the two-column strip starts right of the file strip";
  EXPECT_EQ(AnalysisWindow.FrameMarginLeft, 286) << "and so do the section images";
  EXPECT_EQ(w.SpeedButton8->text(), QStringLiteral("load"));
  QApplication::processEvents();  // the tool bar lays its buttons out anew
  // Both rectangles are mapped into Panel1, so their positions can be compared even if the buttons
  // sit in different containers. mapTo needs Panel1 to be an ancestor of each button.
  const QRect load(w.SpeedButton8->mapTo(w.Panel1, QPoint(0, 0)), w.SpeedButton8->size());
  const QRect exchange(w.SpeedButton15->mapTo(w.Panel1, QPoint(0, 0)), w.SpeedButton15->size());
  EXPECT_FALSE(w.SpeedButton15->isHidden());
  EXPECT_GE(exchange.left(), load.right()) << "\"2<->1\" stands right of \"load\"";
  // QRect::right() is left + width - 1. If "load" covers pixels 0 to 49, a button directly beside
  // it starts at 50, and the two checks accept a start from 49 to 57.
  EXPECT_LE(exchange.left(), load.right() + 8);
  EXPECT_EQ(exchange.top(), load.top());
  EXPECT_EQ(w.import1->text(), QStringLiteral("load"));
  // The layout also changes global display settings, not just widgets: the header's plot mode and
  // the wiggle, first-trace and every-nth-trace options.
  EXPECT_EQ(shell::FileHeader.PlotMode.Str(), "Wigglemode");
  EXPECT_TRUE(w.SpeedButton22->isChecked()) << "next and previous step both lines";
  EXPECT_TRUE(plot::PlotGlobals.ShowWiggle);
  EXPECT_EQ(plot::PlotGlobals.NthTrace, 1);
  EXPECT_EQ(plot::PlotGlobals.FirstTrace, 1);
}

TEST_F(DataAnalysisEditionLayoutsTest, TheCrossholeModuleDrawsItsProfilesAsWiggles) {
  // Point mode fills window 1 with colours; the wiggles leave most of it in the background.
  const auto backgroundShare = [this] {
    const QImage& picture = Picture(1);
    // The bottom right pixel stands for the background, so the share is the part of the picture
    // that has exactly that colour.
    const QRgb background = picture.pixel(picture.width() - 1, picture.height() - 1);
    int64_t same = 0;
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) same += picture.pixel(x, y) == background ? 1 : 0;
    }
    return static_cast<double>(same) / (static_cast<double>(picture.width()) * picture.height());
  };
  // Ramp changes with every trace and sample, so in point mode no single colour covers much of the
  // picture. A flat profile would give a share near 1 and make the comparison useless.
  const std::string line = Profile("LINE1.00T", 20, 40, Ramp);
  Open(w.procdata1, {line});
  EXPECT_LT(backgroundShare(), 0.2) << "point mode";
  ShowIn([] {
    shell::Globals.CrossholeMode = true;
    shell::Globals.CrossholeProjectTree = true;
  });
  // The window plots the profile again with the display the layout set.
  shell::FileHeader.DataFileNames[1] = line;
  w.SpeedButton6Click(w.SpeedButton6);
  const double wiggleShare = backgroundShare();
  EXPECT_GT(wiggleShare, 0.5) << "wiggle mode";
  // The upper bound catches an empty picture, which would pass the lower bound with a share of 1.
  EXPECT_LT(wiggleShare, 0.98) << "the wiggles are drawn";
}

// CrossholeProjectTree makes the difference: with it set, the test above expects the
// WorkingDirectory control hidden, and with it cleared the control appears with the stored index
// selected.
TEST_F(DataAnalysisEditionLayoutsTest, TheStandAloneCrossholeEditionOffersTheStoredWorkingFolder) {
  AnalysisSettings.WorkingDir = 0;
  ShowIn([] {
    shell::Globals.CrossholeMode = true;
    shell::Globals.CrossholeProjectTree = false;
  });
  EXPECT_FALSE(w.WorkingDirectory->isHidden());
  EXPECT_EQ(w.WorkingDirectory->ItemIndex(), 0);
}

TEST_F(DataAnalysisEditionLayoutsTest, TheFullProgramKeepsTheDesignAndAStoredSizeThatFillsTheScreenMaximises) {
  AnalysisSettings.OldFiles[2] = "/data/LINE2.DAT";
  AnalysisSettings.DataAnalysisWindowWidth = 700;
  AnalysisSettings.DataAnalysisWindowHeight = 500;
  // The empty mode changes no flag; the call just shows the window again so that the settings
  // stored above take effect.
  ShowIn([] {});
  for (QAction* item : {w.Processing1->menuAction(), w.Analysis1->menuAction(), w.load1->menuAction(), w.gpsmap1,
                        w.ProfileInformation, w.ProjectFileHeaders1}) {
    EXPECT_TRUE(item->isVisible()) << item->text().toStdString();
  }
  EXPECT_TRUE(w.Crosshole_filehandling->isHidden());
  ASSERT_NE(w.OldFileItems[2], nullptr);
  EXPECT_FALSE(w.SpeedButton22->isChecked());
  // The number in the caption is the slot in OldFiles, and the ampersand makes it the menu's
  // shortcut key: slot 2 gives "&2 " and then the path.
  EXPECT_EQ(w.OldFileItems[2]->text(), QStringLiteral("&2 /data/LINE2.DAT"));
  // The fixture sized the window to 900 x 700, so 700 x 500 can only have come from the stored
  // settings.
  EXPECT_EQ(w.size(), QSize(700, 500));
  EXPECT_FALSE(w.isMaximized());

  // 5000 x 5000 is meant to exceed the test screen in both directions; the window should then be
  // maximised instead of getting that size.
  AnalysisSettings.DataAnalysisWindowWidth = 5000;
  AnalysisSettings.DataAnalysisWindowHeight = 5000;
  ShowIn([] {});
  EXPECT_TRUE(w.isMaximized());
}

}  // namespace
}  // namespace analysis
