// The 2D data analysis window reached from the running program: opened by the main window's 2D
// item it loads and shows a profile; started with a profile on the command line it shows that
// profile.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <cmath>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "app/forms/GlobalSettingsForm.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/ShellFormsState.h"
#include "app/forms/SonvexWin.h"
#include "maps/forms/IntChoiceForm.h"
#include "pickfiles/PickState.h"
#include "picks/AutoPick.h"
#include "maps/tests/LineMapFixture.h"
#include "pickfiles/PickState.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/qt/Application.h"
#include "platform/testing/WindowFit.h"
#include "plot/PlotState.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/VelocityState.h"

namespace shell {
namespace {

// Builds the program's start-up forms anew for each test, around a small project in a temporary
// folder. The tests act through the forms' own controls and handlers, with file choices queued in
// the prompter beforehand, and then look at shared state or at pixels of the drawn pictures.
class AnalysisWindowStartTest : public scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    // Emptied before the forms exist, so that a test which needs a profile on the command line has
    // to set it itself.
    SetCommandLineArguments({});
    application_ = std::make_unique<platform::Application>();
    application_->SetTitle("Sonvexw");
    AddStartupForms(*application_);
    application_->CreateForms();
    // At() turns trace and sample into a pixel without any margin for an axis, so the axes are
    // switched off.
    plot::PlotGlobals.ShowAxis = false;
    Globals.ProjectDir = folder_ / "proj";
    // The parent comes first in the list, because PROCDATA is created inside it.
    for (const char* sub : {"proj", "proj/PROCDATA"}) platform::CreateFolder(folder_ / sub);
  }
  void TearDown() override {
    // The forms go before the base class takes down what it set up for them.
    application_.reset();
    SetCommandLineArguments({});
    ScanTest::TearDown();
  }

  // LINE1.00T: 20 traces of 40 samples, 0 but for a 3 x 3 block of a large amplitude around
  // trace 10, sample 20.
  std::string SpikeProfile() {
    FileHeader.PlotMode = "Pointmode";
    FileHeader.TimeDimension = "ns";
    FileHeader.DistanceDimension = "METER";
    const std::string path = WriteProfile("proj/PROCDATA/LINE1.00T", {.traces = 20, .samples = 40},
                                          [](int32_t t, TTraceRecord&, SampleArray& s) {
                                            // Samples count from 1 here, as traces do. The loops
                                            // fill samples 19 to 21 of traces 9 to 11 and leave
                                            // the rest at 0.
                                            for (int32_t i = 19; i <= 21; ++i) {
                                              if (std::abs(t - 10) <= 1) s[static_cast<size_t>(i)] = 30000.0F;
                                            }
                                          });
    // Puts the header back after the file is written, so that the windows must get the profile's
    // data by loading it.
    SetFileHeaderDefaults();
    return path;
  }

  // The pixel colour of trace t, sample s (their cell's centre) in window n.
  static QRgb At(int32_t n, int32_t t, int32_t s) {
    const auto i = static_cast<size_t>(n);
    const plot::SectionWindowState& w = analysis::AnalysisWindow.Win[i];
    // Trace t lies at position t - 1 and the centre of sample s at s - 0.5. Trace 10, sample 20 is
    // thus looked up at 9 and 19.5, less the shown minimum, divided by the units per pixel of that
    // window.
    const QPoint p(static_cast<int>((t - 1 - w.ShownXMin) / plot::PlotGlobals.XUnitsPerPixel[i]),
                   static_cast<int>((s - 0.5 - w.ShownYMin) / plot::PlotGlobals.YUnitsPerPixel[i]));
    return analysis::DataAnalysis->Images[i]->Picture().Image().pixel(p);
  }

  std::unique_ptr<platform::Application> application_;
};

TEST_F(AnalysisWindowStartTest, TheTwoDItemOpensAWindowThatShowsTheSpikeInWindowOneAndAfterASplitInWindowTwo) {
  SonvexWin->N2Ddataanalysis1->trigger();
  analysis::TDataAnalysis* window = analysis::DataAnalysis;
  ASSERT_TRUE(window->isVisible());
  const std::string file = SpikeProfile();
  // The load handler asks for a file at once, so the answer has to be queued before the call.
  prompter_.QueueOpenFiles({file});
  window->LoadDataClick(window->procdata1);
  // The centre of the spike, compared with trace 3, sample 5, which lies well outside it.
  const QRgb spike = At(1, 10, 20);
  EXPECT_NE(spike, At(1, 3, 5));

  prompter_.QueueOpenFiles({file});
  window->LoadDataClick(window->procdata2);
  ASSERT_TRUE(plot::PlotGlobals.VerticalSplit);
  // Window two may have another size and scale, which At() reads per window, so the same trace and
  // sample can be compared across both.
  EXPECT_EQ(At(2, 10, 20), spike);
  EXPECT_EQ(At(2, 3, 5), At(1, 3, 5));
  window->close();
}

TEST_F(AnalysisWindowStartTest, TheInteractiveChoiceOpensTheLineMapAndClosingItUnticksTheItem) {
  // Called before the interactive choice is used; the tests that don't open the line map do
  // without it.
  InstallProgramServices(*application_);
  SonvexWin->N2Ddataanalysis1->trigger();
  analysis::TDataAnalysis* window = analysis::DataAnalysis;
  prompter_.QueueOpenFiles({SpikeProfile()});
  window->LoadDataClick(window->procdata1);
  window->interactivechoice1->trigger();
  ASSERT_NE(maps::IntChoiceForm, nullptr);
  maps::TIntChoiceForm& map = *maps::IntChoiceForm;
  EXPECT_TRUE(map.isVisible());
  EXPECT_EQ(map.ChoiceMode, 1);
  EXPECT_EQ(map.OutputListBox->count(), 1);
  platform::testsupport::ExpectFrameFitsFreeArea(map);
  // The tick is looked up on interactivechoice2, although the map was opened through
  // interactivechoice1.
  ASSERT_TRUE(window->interactivechoice2->isChecked());
  map.close();
  EXPECT_FALSE(window->interactivechoice2->isChecked());
  window->close();
}

TEST_F(AnalysisWindowStartTest, TheInteractiveChoiceListsTheProjectsLinesAndLoadsTheOneClickedAlongX) {
  InstallProgramServices(*application_);
  SonvexWin->N2Ddataanalysis1->trigger();
  analysis::TDataAnalysis* window = analysis::DataAnalysis;
  const std::string along = folder_ / "proj/PROCDATA/ALONG.00T";
  const std::string other = folder_ / "proj/PROCDATA/OTHER.00T";
  // Both lines run along x from 0 to 100 with 11 traces, one at y = 10 and the other at y = 50, so
  // a click's y alone decides between them.
  ASSERT_TRUE(maps::linemapfixture::WriteLine(along, maps::linemapfixture::LineAlongX(0, 100, 10, 11)));
  ASSERT_TRUE(maps::linemapfixture::WriteLine(other, maps::linemapfixture::LineAlongX(0, 100, 50, 11)));
  window->interactivechoice2->trigger();
  ASSERT_NE(maps::IntChoiceForm, nullptr);
  maps::TIntChoiceForm& map = *maps::IntChoiceForm;
  ASSERT_EQ(map.InputListBox->count(), 2);
  EXPECT_EQ(map.InputListBox->item(0)->text().toStdString(), "ALONG.00T");
  const maps::LineMapView& v = map.View;
  // Clicks at y = 12, two units off the first line and 38 off the second, so the choice must
  // tolerate a near miss. The colour is then checked on the line itself, at y = 10.
  map.Image1MouseDown(v.PixelX(30), v.PixelY(12));
  ASSERT_EQ(map.OutputListBox->count(), 1);
  const QRgb red = map.MapPicture().Image().pixel(v.PixelX(30), v.PixelY(10));
  EXPECT_EQ(platform::RgbColor(qRed(red), qGreen(red), qBlue(red)), platform::clRed);
  map.PlotProfilesClick();
  EXPECT_EQ(FileHeader.DataFileNames[1], along);
  EXPECT_EQ(FileHeader.NumberOfTraces, 11);

  // The 2D window's picks show on the map as circles in its pick colour.
  window->SetPickPanelColor(platform::clGreen);
  map.ShowCurrentPicks->setChecked(true);
  picks::LineGraphValueRecord pick{};
  // Placed at x = 70, clear of the spot at 30 that was clicked, so the green found there comes
  // from the pick.
  pick.ReceiverX = 70;
  pick.ReceiverY = 10;
  picks::PickSets.ActLineGraph.LineGraphValues = {pick};
  // The count is kept beside the list and has to be set with it.
  picks::PickSets.ActLineGraphPointCount = 1;
  window->RefreshPickViews(true);
  const QRgb circle = map.MapPicture().Image().pixel(v.PixelX(70), v.PixelY(10));
  EXPECT_EQ(platform::RgbColor(qRed(circle), qGreen(circle), qBlue(circle)), platform::clGreen);
  map.close();
  window->close();
}

TEST_F(AnalysisWindowStartTest, AutoPickInTheOpenedWindowPicksTheSpikeAndItsDialogFitsTheScreen) {
  // Set before the window opens; the picks are later looked for as pure red pixels.
  GlobalSettings.PicksColor = platform::RgbColor(255, 0, 0);
  SonvexWin->N2Ddataanalysis1->trigger();
  analysis::TDataAnalysis* window = analysis::DataAnalysis;
  prompter_.QueueOpenFiles({SpikeProfile()});
  window->LoadDataClick(window->procdata1);
  window->SpeedPick->click();
  window->AutoPick->click();
  picks::TAutoPickForm* form = picks::PickForms.AutoPickForm;
  ASSERT_NE(form, nullptr);
  // The dialog is checked once for each of the four pick types, so a type whose controls don't fit
  // is found even if the others do.
  for (int32_t type = 0; type < 4; ++type) {
    form->AutoPickTypeBox->setCurrentIndex(type);
    form->AutoPickTypeBoxChange();
    platform::testsupport::ExpectFitsWithWholeCaptions(*form);
    // Lets Qt handle pending events, such as moves and layout, before the position is checked.
    QApplication::processEvents();
    platform::testsupport::ExpectPlacedOnScreen(*form);
  }
  form->AutoPickTypeBox->setCurrentIndex(picks::ContinuousReflector);
  form->AutoPickTypeBoxChange();
  // The ranges 0 to 39 and 0 to 19 take in all 40 samples and 20 traces, so finding three picks is
  // the work of the picking and not of a narrow window.
  for (const auto& [edit, text] : {std::pair{form->FirstTimeEdit, "0"}, std::pair{form->EndTimeEdit, "39"},
                                   std::pair{form->FirstDistanceEdit, "0"}, std::pair{form->EndDistanceEdit, "19"}}) {
    edit->setText(QString::fromLatin1(text));
    // QLineEdit sends textEdited for typing but not for setText, so the signal is sent by hand to
    // reach the dialog's handler.
    emit edit->textEdited(edit->text());
  }
  form->StartButton->click();
  const picks::PickSetGlobals& p = picks::PickSets;
  ASSERT_EQ(p.ActLineGraphPointCount, 3);  // the spike's traces 9..11, each at its first sample 19
  for (int32_t i = 1; i <= 3; ++i) {
    const picks::LineGraphValueRecord& pick = p.ActLineGraph.LineGraphValues[static_cast<size_t>(i - 1)];
    EXPECT_EQ(pick.TraceNumber, 8 + i);
    // Sample 19 is the first of the spike and times start at 0, which makes it 18.
    EXPECT_EQ(pick.Time, 18);
    const size_t w = 1;
    const QPoint at(static_cast<int>(std::lround((pick.Distance - analysis::AnalysisWindow.Win[w].ShownXMin) /
                                                 plot::PlotGlobals.XUnitsPerPixel[w])),
                    static_cast<int>(std::lround((pick.Time - analysis::AnalysisWindow.Win[w].ShownYMin) /
                                                 plot::PlotGlobals.YUnitsPerPixel[w])));
    // The mask drops the alpha byte, leaving red, green and blue to compare.
    EXPECT_EQ(window->Images[w]->Picture().Image().pixel(at) & 0xFFFFFF, 0xFF0000U) << pick.TraceNumber;
  }
  form->Closebutton->click();
  EXPECT_FALSE(window->AutoPick->isChecked());
  window->close();
}

TEST_F(AnalysisWindowStartTest, TheCoreToolsAutoBoxShowsAtOnceInTheGlobalSettings) {
  SonvexWin->N2Ddataanalysis1->trigger();
  analysis::TDataAnalysis* window = analysis::DataAnalysis;
  // Shown before the click, so the change has to reach a form that is already open and can't be
  // picked up when it opens.
  GlobalSettingsForm->show();
  window->CoreDataAuto->click();
  EXPECT_TRUE(GlobalSettingsForm->CoreAutoLoad->isChecked());
  EXPECT_TRUE(velocity::CoreOptions.CoreAutoLoad);
  window->CoreDataAuto->click();
  EXPECT_FALSE(GlobalSettingsForm->CoreAutoLoad->isChecked());
  GlobalSettingsForm->hide();
  window->close();
}

TEST_F(AnalysisWindowStartTest, TheSplitButtonsFollowTheWindowCountAtOnce) {
  SonvexWin->N2Ddataanalysis1->trigger();
  analysis::TDataAnalysis* window = analysis::DataAnalysis;
  ASSERT_TRUE(window->isVisible());
  const std::string file = SpikeProfile();
  prompter_.QueueOpenFiles({file});
  window->LoadDataClick(window->procdata1);
  EXPECT_TRUE(window->NoSplit->isChecked());
  // isHidden tells whether the button itself was hidden, regardless of whether its parents are on
  // the screen.
  EXPECT_TRUE(window->FourSplit1->isHidden());
  // Three lines at once: the four-window buttons, without the window being activated again.
  prompter_.QueueOpenFiles({file, file, file});
  window->LoadDataClick(window->procdata14);
  EXPECT_FALSE(window->FourSplit1->isHidden());
  EXPECT_TRUE(window->NoSplit->isHidden());
  EXPECT_TRUE(window->VerticalSplit->isChecked());
  // Going back to one profile must also take the four-window buttons away again.
  prompter_.QueueOpenFiles({file});
  window->LoadDataClick(window->procdata1);
  EXPECT_TRUE(window->FourSplit1->isHidden());
  window->close();
}

TEST_F(AnalysisWindowStartTest, StartedWithAProfileTheWindowShowsItAndMakesItsProjectCurrent) {
  const std::string file = SpikeProfile();
  // As usual, the first argument is the program and the second the file to open.
  SetCommandLineArguments({"Sonvexw", file});
  // A different project to begin with, so that finding proj afterwards shows it was derived from
  // the path of the profile, two levels up.
  Globals.ProjectDir = folder_ / "elsewhere";
  Globals.FirstActivation = true;
  // Look at the window while it is shown, then close it.
  QRgb spike = 0;
  QRgb flat = 0;
  // Has to be set up before FormActivate, because it runs from the event loop while the window is
  // open. The colours are taken inside it, before the close. If it did not run, both would stay 0
  // and the comparison at the end would fail.
  QTimer::singleShot(0, [&] {
    spike = At(1, 10, 20);
    flat = At(1, 3, 5);
    analysis::DataAnalysis->close();
  });
  SonvexWin->FormActivate();
  EXPECT_EQ(FileHeader.DataFileNames[1], file);
  EXPECT_EQ(Globals.ProjectDir, folder_ / "proj");
  EXPECT_EQ(analysis::AnalysisWindow.ActFileNameOnly, "LINE1.00T");
  EXPECT_EQ(Globals.StartupDataFileKind, 0);
  EXPECT_NE(spike, flat);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
}

// The velocity adaptation from the Analysis menu: a click on the apex of a diffraction stores a
// diffraction hyperbola there.
TEST_F(AnalysisWindowStartTest, TheAnalysisMenuSwitchesTheAdaptationOnAndAClickStoresADiffraction) {
  SonvexWin->N2Ddataanalysis1->trigger();
  analysis::TDataAnalysis* window = analysis::DataAnalysis;
  FileHeader.PlotMode = "Pointmode";
  FileHeader.TimeDimension = "ns";
  FileHeader.DistanceDimension = "METER";
  // Apex at trace 21 (20 m), 30 ns; 0.1 m/ns.
  const std::string file =
      WriteProfile("proj/PROCDATA/DIFF.00T", {.traces = 41, .samples = 80}, [](int32_t t, TTraceRecord&, SampleArray& s) {
        // Two-way time over a point at 15 ns one way, with 0.01 as the squared velocity. At the
        // apex this gives 30 ns, sample 31. Three traces away it is 2 * sqrt(225 + 900), about 67
        // ns, sample 68. Four traces away it is past 80, so traces 18 to 24 carry the curve.
        const double dx = t - 21;
        const int32_t sample = static_cast<int32_t>(std::lround(2 * std::sqrt(15.0 * 15.0 + dx * dx / 0.01))) + 1;
        // Keeps the steep flanks from writing beyond the 80 samples of a trace.
        if (sample <= 80) s[static_cast<size_t>(sample)] = 30000.0F;
      });
  SetFileHeaderDefaults();
  prompter_.QueueOpenFiles({file});
  window->LoadDataClick(window->procdata1);
  QAction* item = nullptr;
  // Finds the menu entry by its caption, ampersand included, so a changed caption or shortcut
  // letter makes the assertion below fail.
  for (QAction* action : window->Analysis1->actions()) {
    if (action->text() == "&Velocity adaptation") item = action;
  }
  ASSERT_NE(item, nullptr);
  item->trigger();
  ASSERT_TRUE(window->SpeedVelAdaptation->isChecked());
  ASSERT_FALSE(window->HyperbelPanel->isHidden());
  const plot::SectionWindowState& w = analysis::AnalysisWindow.Win[1];
  // Turns 20 m and 30 ns into a pixel of window one. The cast cuts off fractions, so the stored
  // point can't match exactly, which the tolerance of 0.6 below allows for.
  const QPoint apex(static_cast<int>((20 - w.ShownXMin) / plot::PlotGlobals.XUnitsPerPixel[1]),
                    static_cast<int>((30 - w.ShownYMin) / plot::PlotGlobals.YUnitsPerPixel[1]));
  window->Image1MouseDown(window->Images[1], Qt::LeftButton, apex.x(), apex.y());
  ASSERT_EQ(velocity::Adaptations.AdaptationCount, 1);
  // The table counts from 1, so the first stored adaptation is entry 1.
  const velocity::AdaptationPointRecord& entry = velocity::Adaptations.AdaptationTable.Points[1];
  EXPECT_EQ(entry.Kind, velocity::DiffractionKind);
  EXPECT_NEAR(entry.Position, 20, 0.6);
  EXPECT_NEAR(entry.Time, 30, 0.6);
  EXPECT_FLOAT_EQ(entry.Velocity, 0.1F);
  window->close();
}

}  // namespace
}  // namespace shell
