// The pick and comment-marker tools of the 2D window in the running program: the main window
// opens the 2D window, a profile of a project is loaded, a mouse click picks, the pick-save
// window writes the pick file, and the marker editor makes markers of the picks and saves them
// into the profile's trace headers.
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "headers/CommentMarkerCodes.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "picks/forms/PickFormsState.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "shell/state/CommandLine.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"

namespace shell {
namespace {

// Fixture that starts the program's windows over a scratch project holding one 40-trace profile.
// SetUp leaves window_ null; the test fills it once the menu entry has made the 2D window, and
// ClickAt may only be called after that and after a profile is loaded, because it reads the scales
// of the drawn section.
class PickAndMarkerProgramTest : public scantest::ScanTest {
 protected:
  void SetUp() override {
    ScanTest::SetUp();
    // Emptied before the forms are made and again in TearDown, so no arguments carry over between
    // tests.
    SetCommandLineArguments({});
    application_ = std::make_unique<platform::Application>();
    application_->SetTitle("Sonvexw");
    AddStartupForms(*application_);
    application_->CreateForms();
    // ClickAt depends on this: its pixel formula adds no margin for an axis.
    plot::PlotGlobals.ShowAxis = false;
    GlobalSettings.PicksColor = platform::RgbColor(255, 0, 0);
    Globals.ProjectDir = folder_ / "proj";
    for (const char* sub : {"proj", "proj/PROCDATA", "proj/ASCII", "proj/LINEDATA"}) platform::CreateFolder(folder_ / sub);
    FileHeader.PlotMode = "Pointmode";
    FileHeader.TimeDimension = "ns";
    FileHeader.DistanceDimension = "METER";
    // Every sample value names its own place: trace t, sample i holds t * 100 - i, so trace 12,
    // sample 3 is 1197. Since i stays at 30 or below, no two traces share a value.
    profile_ = WriteProfile("proj/PROCDATA/LINEA.00T", {.traces = 40, .samples = 30},
                            [](int32_t t, TTraceRecord& record, SampleArray& s) {
                              record.TraceNumber = t;
                              record.Distance = static_cast<float>(t - 1);
                              for (int32_t i = 1; i <= 30; ++i) s[static_cast<size_t>(i)] = static_cast<float>(t * 100 - i);
                            });
    SetFileHeaderDefaults();
  }
  void TearDown() override {
    // Still null when the test stopped before the 2D window was made. The window is closed and the
    // pick-save form deleted while application_ is alive; the application goes last.
    if (window_ != nullptr) window_->close();
    delete picks::PickForms.PickSave;
    application_.reset();
    SetCommandLineArguments({});
    ScanTest::TearDown();
  }

  // A left click on window 1 at trace t, sample s (no axes: the plot area starts at 0).
  void ClickAt(int32_t t, int32_t s) {
    const plot::SectionWindowState& state = analysis::AnalysisWindow.Win[1];
    // Inverts the plot scale: traces and samples count from 1, the plot from 0. With ShownXMin 0
    // and half a trace per pixel, trace 12 lands at 11 / 0.5 + 0.5 = 22.5. The added 0.5 moves the
    // point off the pixel's edge.
    const QPointF p(((t - 1) - state.ShownXMin) / plot::PlotGlobals.XUnitsPerPixel[1] + 0.5,
                    ((s - 1) - state.ShownYMin) / plot::PlotGlobals.YUnitsPerPixel[1] + 0.5);
    QWidget* image = window_->Images[1];
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      // The release reports no held buttons, as Qt does once the button is up. sendEvent delivers
      // at once, so the pick has been handled when ClickAt returns.
      QMouseEvent event(type, p, image->mapToGlobal(p), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(image, &event);
    }
  }

  std::unique_ptr<platform::Application> application_;
  // Borrowed from analysis::DataAnalysis, not owned by the fixture.
  analysis::TDataAnalysis* window_ = nullptr;
  std::string profile_;
};

// One long path on purpose: each stage works on what the stage before it left in the shared state,
// so preconditions are ASSERTs and end the test early.
TEST_F(PickAndMarkerProgramTest, ALoadAMousePickAPickSaveAndAMarkerSave) {
  SonvexWin->N2Ddataanalysis1->trigger();
  window_ = analysis::DataAnalysis;
  ASSERT_NE(window_, nullptr);
  ASSERT_TRUE(window_->isVisible());
  // Queued before the trigger, because the open-file question is answered from this queue while
  // the menu action runs.
  prompter_.QueueOpenFiles({profile_});
  window_->procdata1->trigger();
  ASSERT_EQ(FileHeader.DataFileNames[1], profile_);
  ASSERT_TRUE(window_->Images[1]->isVisible());

  window_->SpeedPick->click();
  ASSERT_TRUE(window_->SpeedPick->isChecked());
  ClickAt(12, 15);
  ClickAt(25, 10);
  const picks::PickSetGlobals& p = picks::PickSets;
  // Picks are kept in click order, starting at index 0.
  ASSERT_EQ(p.ActLineGraphPointCount, 2);
  EXPECT_EQ(p.ActLineGraph.LineGraphValues[0].TraceNumber, 12);
  EXPECT_EQ(p.ActLineGraph.LineGraphValues[1].TraceNumber, 25);

  window_->SavePick->click();
  picks::TPickSave* save = picks::PickForms.PickSave;
  ASSERT_NE(save, nullptr);
  ASSERT_TRUE(save->isVisible());
  // Must agree with the Format = 0 used below to read the file back.
  save->FormatGroup->SetItemIndex(0);
  save->FileNameEdit->setText(QStringLiteral("LINEA"));
  save->SaveButton->click();
  picks::TotalLineGraphRecord back;
  int32_t count = 0;
  // Starts as true, so the load has to clear it to pass.
  bool failed = true;
  std::string pickFile = folder_ / "proj/LINEDATA/LINEA.PCK";
  picks::LoadPickFile(count, back, failed, pickFile, {.Format = 0});
  ASSERT_FALSE(failed) << prompter_.LastMessageText();
  ASSERT_EQ(count, 2);
  EXPECT_EQ(back.LineGraphValues[1].TraceNumber, 25);

  // The marker editor: markers at the picks, numbered from 7, saved into the trace headers.
  window_->editcommentmarker1->trigger();
  ASSERT_TRUE(window_->CommentMarkerPanel->isVisible());
  window_->CreateCommentMarkersRadioBox->SetItemIndex(3);
  window_->CreateCommentMarkersRadioBoxClick();
  window_->CreateCommentMarkersEdit->setText(QStringLiteral("7"));
  window_->CreateCommentMarkers->click();
  ASSERT_EQ(EditValues.Count, 2);
  // Row 2 belongs to the second pick, at trace 25.
  EXPECT_EQ(window_->EditStringGrid1->item(2, 0)->text(), "25 x");
  // Saving asks for confirmation, so the answer has to wait in the queue before the click.
  prompter_.QueueYesNo(true);
  window_->SaveMarkers->click();
  EXPECT_FALSE(analysis::AnalysisWindow.MarkersChanged);

  // Looks the code up by its text and profile, so the expected values do not rest on fixed code
  // numbers.
  const auto codeOf = [this](std::string text) {
    uint16_t code = 0;
    io::GetCommentMarkerCode(text, code, "", profile_);
    return code;
  };
  FileHeader.HeaderFileName = HeaderFileNameFor(profile_);
  // Brings the header back from disk, as ReadTrace below takes the sample count from FileHeader.
  ReadFileHeader(1, 1, 0);
  platform::RecordFile file;
  ASSERT_TRUE(OpenTraceFile(file, profile_));
  for (int32_t k = 1; k <= 40; ++k) {
    ASSERT_TRUE(ReadTrace(file, Traces.TraceBuffer, FileHeader.NumberOfSamples));
    // Traces are read in sequence, so k is the trace number: 12 carries the code of "7", 25 that
    // of "8", and the other 38 stay 0.
    const uint16_t expected = k == 12 ? codeOf("7") : k == 25 ? codeOf("8") : 0;
    EXPECT_EQ(Traces.TraceHeader.Marker, expected) << "trace " << k;
    // Saving markers rewrites headers only; trace 25 must still hold 2497 in sample 3.
    EXPECT_FLOAT_EQ(Traces.TraceBuffer[3], static_cast<float>(k * 100 - 3));
  }
  file.Close();
}

}  // namespace
}  // namespace shell
