// The trace-processing window's edit tools: the second line, the markers, rows edited with the
// mouse, the edit-curve files and the "view only" markers.
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <fstream>

#include "platform/qt/RadioGroup.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/tests/TraceWindowFixture.h"
#include "shell/scans/ScanState.h"
#include "signal/TraceDrawingSignals.h"

namespace processing {
namespace {

using testsupport::TraceWindowTest;

// Drives the edit tools through the window's own controls and then checks the shared state they
// write: shell::EditValues, the current step's parameters, SecondProfile and
// TraceProcessingDialog. A test opens a group with OpenInMode, selects a step, and queues the
// answers in prompter_ before the click that asks for them, because the click runs the dialog to
// its end. Grid rows and list entries count from 1; row 0 of the grid is its heading. Cell and
// SetCell touch grid text only, so EditValues changes only when a window handler reads the grid.
class TraceProcessingEditToolsTest : public TraceWindowTest {
 protected:
  // A cell that was never filled has no item in a QTableWidget, so a missing cell and a blank one
  // both come back as an empty text.
  QString Cell(int row, int column) const {
    const QTableWidgetItem* item = window_.StringGrid1->item(row, column);
    return item == nullptr ? QString() : item->text();
  }
  // Sample 10 of trace `trace` of the output (the second line).
  static float OutputSample(int32_t trace) {
    // Entry 2 of the file list names the run's output, so its header is read before the trace. A
    // failed read is reported by EXPECT, which does not stop the test; the returned sample is then
    // whatever the buffer holds.
    shell::ReadListedFileHeader(2);
    bool error = false;
    ReadTraceOfListedFile(error, 2, trace);
    EXPECT_FALSE(error);
    return shell::Traces.TraceBuffer[10];
  }
  void SetCell(int row, int column, const char* text) {
    // The table takes ownership of the new item and deletes the one it replaces.
    window_.StringGrid1->setItem(row, column, new QTableWidgetItem(QString::fromLatin1(text)));
  }
};

TEST_F(TraceProcessingEditToolsTest, SeveralLinesAreSortedByLengthOnlyWhenTheUserAgrees) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupEdit);
  CheckStep("merge files");
  const std::vector<std::string> chosen = {PathOf("L_2.01T"), PathOf("L_10.01T"), PathOf("L_1.01T")};
  for (const bool yes : {true, false}) {
    SCOPED_TRACE(yes);
    prompter_.QueueOpenFiles(chosen);
    prompter_.QueueYesNo(yes);
    window_.LoadSecondLine->click();
    // Plain text order compares "L_1." with "L_10" at the fourth character, where the dot sorts
    // before the digit, so "no" gives L_1, L_10, L_2. With "yes" the shorter names go first: L_1,
    // L_2, L_10. The second pass also shows that loading again replaces the list, as it still has
    // three entries.
    const std::vector<std::string> expected =
        yes ? std::vector{chosen[2], chosen[0], chosen[1]} : std::vector{chosen[2], chosen[1], chosen[0]};
    EXPECT_EQ(TraceProcessingDialog.SecondLineFiles, expected);
    EXPECT_EQ(window_.SecondFileNameLabel->text(), QStringLiteral("3 files loaded"));
    EXPECT_EQ(prompter_.Questions().back(),
              "filenames have different lengths - sorting may be incorrect - resort based on filenamelengths?");
    EXPECT_EQ(prompter_.FileDialogs().back().title, "multi files choice");
    EXPECT_TRUE(prompter_.FileDialogs().back().multiSelect);
  }
}

TEST_F(TraceProcessingEditToolsTest, TheSecondLineGetsTheHeaderNameOfItsKind) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupEdit);
  CheckStep("insert profile");
  // DAT pairs with PAR, while a numbered extension keeps its digits and swaps the final T for R.
  const std::pair<const char*, const char*> cases[] = {{"PROFIL.DAT", "PROFIL.PAR"}, {"PROFIL.01T", "PROFIL.01R"}};
  for (const auto& [line, header] : cases) {
    prompter_.QueueOpenFiles({PathOf(line)});
    window_.LoadSecondLine->click();
    EXPECT_EQ(SecondProfile.SecondProfileFile, PathOf(line));
    EXPECT_EQ(SecondProfile.SecondProfileHeaderFile, PathOf(header));
    EXPECT_EQ(window_.SecondFileNameLabel->text(), QString::fromLatin1(line));
    EXPECT_EQ(prompter_.FileDialogs().back().filter, "data(*.??t)|*.??t");
  }
  // A cancelled choice leaves no second line.
  prompter_.QueueOpenFiles({});
  // The loop left PROFIL.01T loaded, so an empty name afterwards proves that cancelling clears the
  // earlier choice.
  window_.LoadSecondLine->click();
  EXPECT_TRUE(SecondProfile.SecondProfileFile.empty());
}

// "insert profile" with a second profile of 5 traces whose values are 100 + trace: after the
// last trace ("Attach at end") or after the trace at its start coordinate ("use coordinates").
TEST_F(TraceProcessingEditToolsTest, TheSecondLineOptionsReachTheRun) {
  // Each trace is filled with one value, so sample 10 alone tells which trace was copied: 101
  // marks the second profile's first trace.
  const std::string second = WriteProfile("ROHDATA/SECOND.00T", {.traces = 5, .samples = 120, .profileStart = 30},
                                          [](int32_t t, shell::TTraceRecord&, shell::SampleArray& samples) {
                                            samples.fill(100.0F + static_cast<float>(t));
                                          });
  shell::ReadListedFileHeader(1);
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupEdit);
  CheckStep("insert profile");
  prompter_.QueueOpenFiles({second});
  window_.LoadSecondLine->click();
  struct Case {
    bool attach;
    bool coordinates;
    int32_t firstInserted;
  };
  // The input has 120 traces, so attaching puts the first new trace at 121; a start coordinate of
  // 30 puts it at 31.
  for (const Case& c : {Case{true, false, 121}, Case{false, true, 31}}) {
    SCOPED_TRACE(c.firstInserted);
    window_.AttachSecondProfile->setChecked(c.attach);
    window_.TrueDistanceSecondLine->setChecked(c.coordinates);
    // The list entry for trace 5 agrees with neither expected position, so the place must come
    // from the two options. The input name is set again so that both passes process the same
    // profile.
    shell::EditValues.Count = 1;
    shell::EditValues.TraceNumbers[1] = 5;
    shell::FileHeader.DataFileNames[1] = input_;
    window_.StartClick();
    ASSERT_FALSE(shell::FileHeader.DataFileNames[2].empty()) << prompter_.LastMessageText();
    EXPECT_EQ(OutputSample(c.firstInserted), 101.0F);
    // The trace just before the insertion, 120 or 30, must still be the input's own, which catches
    // a position that is one too early.
    EXPECT_EQ(OutputSample(c.firstInserted - 1), testsupport::QuietThenLoud(c.firstInserted - 1, 10));
  }
}

TEST_F(TraceProcessingEditToolsTest, RowsAreRemovedAndInsertedByClicksIntoTheFirstColumn) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupEdit);
  CheckStep("remove");
  window_.ResetEditGrid(true);
  QTableWidget& grid = *window_.StringGrid1;
  ASSERT_EQ(grid.rowCount(), 10);
  for (int r = 1; r <= 9; ++r) {
    SetCell(r, 1, QByteArray::number(r * 10).constData());
    SetCell(r, 2, QByteArray::number(r * 10 + 5).constData());
  }
  window_.RemoveMarker->click();
  // Removing row 9 keeps the grid at ten rows and blanks the last one, while the edit values drop
  // from nine entries to eight.
  window_.StringGrid1MouseDown(9, 0);  // the last data row
  EXPECT_EQ(grid.rowCount(), 10);
  EXPECT_EQ(Cell(9, 1), QString());
  EXPECT_EQ(shell::EditValues.Count, 8);
  window_.StringGrid1MouseDown(0, 0);  // the header row: nothing
  window_.StringGrid1MouseDown(2, 1);  // not the first column: nothing
  EXPECT_EQ(Cell(2, 1), QStringLiteral("20"));

  window_.InsertMarker->click();
  // The old row 1 (10, 15) moves down to row 2, and the new row 1 is a copy of it with only column
  // 1 blanked. The grid grows to eleven rows and the labels run on to 10.
  window_.StringGrid1MouseDown(1, 0);
  EXPECT_EQ(grid.rowCount(), 11);
  EXPECT_EQ(Cell(1, 1), QString());
  EXPECT_EQ(Cell(1, 2), QStringLiteral("15"));  // the last column keeps the copied value
  EXPECT_EQ(Cell(2, 1), QStringLiteral("10"));
  EXPECT_EQ(Cell(10, 0), QStringLiteral("10"));
}

TEST_F(TraceProcessingEditToolsTest, MarkersWithoutCommentMarkersListOnlyPlainMarkers) {
  // Mode 1 takes the markers from the trace headers instead of detecting them.
  shell::FileHeader.FormatMarkerMode = 1;
  const std::string marked = WriteProfile("ROHDATA/MARKED.00T", {.traces = 12, .samples = 20},
                                          [](int32_t t, shell::TTraceRecord& h, shell::SampleArray&) {
                                            // Trace 4 gets the plain marker 1 and trace 9 the
                                            // value 150, which counts as a comment marker. With
                                            // the box unticked only trace 4 is listed.
                                            h.Marker = t == 4 ? 1 : t == 9 ? 150 : 0;
                                          });
  shell::FileHeader.DataFileNames[1] = marked;
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupInterpolation);
  CheckStep("markerinterpol");
  // Selecting the step fills its parameters, so the increment is set after CheckStep or it would
  // be overwritten.
  shell::StepGlobals.CurrentStep.FloatParams[MarkerInterpolParams::MarkerIncrement] = 2.5F;
  window_.CommentMarker->setChecked(false);
  window_.ReadMarker->click();
  ASSERT_EQ(shell::EditValues.Count, 1);
  EXPECT_EQ(shell::EditValues.TraceNumbers[1], 4);
  EXPECT_EQ(Cell(1, 0), QStringLiteral("1"));
  EXPECT_EQ(Cell(1, 1), QStringLiteral("4"));
  EXPECT_EQ(Cell(1, 2), QStringLiteral("2.5"));
  EXPECT_EQ(window_.StringGrid1->columnWidth(0), 35);
}

TEST_F(TraceProcessingEditToolsTest, MarkerValuesAreSavedUnderTheProfilesNameInTheProjectFolder) {
  const std::string lower = WriteProfile("profile_a.dat", {.traces = 12, .samples = 20},
                                         [](int32_t, shell::TTraceRecord&, shell::SampleArray&) {});
  shell::FileHeader.DataFileNames[1] = lower;
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupInterpolation);
  CheckStep("markerinterpol");
  SetCell(1, 1, "3");
  SetCell(1, 2, "2");
  // For "markerinterpol" the answer is the file name and MAR is added to it.
  prompter_.QueueText("PROFILE_A");
  window_.SaveEditValues->click();
  EXPECT_EQ(prompter_.TextPrompts().back(), "enter the filename without extension");
  EXPECT_TRUE(platform::FileExists(PathOf("PROFILE_A.MAR")));
  // Another step asks for the extension; an empty answer writes nothing.
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupEdit);
  CheckStep("remove");
  // Here the step gives the name and the answer gives the extension, so the check below looks for
  // a bare "remove." file.
  prompter_.QueueText("");
  window_.SaveEditValues->click();
  EXPECT_EQ(prompter_.TextPrompts().back(), "enter the extension of the filename");
  EXPECT_FALSE(platform::FileExists(PathOf("remove.")));
}

TEST_F(TraceProcessingEditToolsTest, LoadingFiltersByStepAndAnUnreadableFileLeavesTheGrid) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupGain);
  window_.AGCGain->click();
  prompter_.QueueOpenFiles({});
  window_.LoadEditValues->click();
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "");

  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupEdit);
  CheckStep("remove");
  window_.ResetEditGrid(true);
  SetCell(1, 1, "7");
  SetCell(1, 2, "9");
  // Moves the row 7, 9 into the edit values, so that the failed load below has both a grid row and
  // a list entry to preserve.
  window_.ReadEditGrid(nullptr);
  // This file is never written, so the load fails and must report its full path.
  prompter_.QueueOpenFiles({PathOf("remove.404")});
  window_.LoadEditValues->click();
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "remove(remove.*)|remove.*");
  EXPECT_EQ(prompter_.LastMessageText(), "error during reading file " + PathOf("remove.404"));
  EXPECT_EQ(Cell(1, 1), QStringLiteral("7"));
  EXPECT_EQ(shell::EditValues.Count, 1);

  // A readable file fills the grid.
  std::ofstream(PathOf("remove.002")) << "12 14\r\n20 22\r\n";
  // The temporary stream is closed at the end of its statement, so the file is complete before the
  // load. Its two lines become two entries.
  prompter_.QueueOpenFiles({PathOf("remove.002")});
  window_.LoadEditValues->click();
  EXPECT_EQ(shell::EditValues.Count, 2);
  EXPECT_EQ(Cell(2, 1), QStringLiteral("20"));
}

TEST_F(TraceProcessingEditToolsTest, ANonNumericSkipCountBecomesFour) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupInterpolation);
  CheckStep("markerinterpol");
  ASSERT_FALSE(window_.SkipTracesPanel->isHidden());
  window_.SkipTracesSpinEdit->setValue(7);
  EXPECT_EQ(Step().IntParams[MarkerInterpolParams::SkipTraces], 7);
  // Setting the text of the inner line edit gets past the spin box's own input check. The value
  // was 7 before, so the 4 is a written fallback and not a leftover.
  window_.SkipTracesSpinEdit->findChild<QLineEdit*>()->setText(QStringLiteral("abc"));
  window_.SkipTracesSpinEditChange();
  EXPECT_EQ(Step().IntParams[MarkerInterpolParams::SkipTraces], 4);
  EXPECT_EQ(window_.SkipTracesSpinEdit->value(), 4);
  EXPECT_TRUE(prompter_.Messages().empty());
}

// A marker file of 32000 increments: the view holds 32000 markers and no more.
TEST_F(TraceProcessingEditToolsTest, ViewOnlyMarkersStayWithinTheirList) {
  OpenInMode(&ProcessingWindowGroupFlags::TraceGroupInterpolation);
  CheckStep("markerinterpol");
  {
    // The inner block closes the stream before the file is loaded.
    std::ofstream file(PathOf("FULL.MAR"));
    for (int i = 1; i <= shell::EditPointCapacity; ++i) file << i << " 2\r\n";
  }
  // A recognisable entry, to show that the load borrows the edit values at most for a while.
  shell::EditValues.Count = 1;
  shell::EditValues.TraceNumbers[1] = 77;
  window_.MarkerInterpolViewOnly->setChecked(true);
  prompter_.QueueOpenFiles({PathOf("FULL.MAR")});
  prompter_.QueueText("3");
  window_.LoadEditValues->click();
  const TraceProcessingDialogState& view = TraceProcessingDialog;
  EXPECT_EQ(view.MarkerViewCount, shell::EditPointCapacity);
  EXPECT_EQ(view.MarkerViewTraces[1], 4);  // shift 3 with a trace increment of 1
  EXPECT_EQ(view.MarkerViewTraces[2], 6);
  // Each marker adds its increment of 2 to the one before: 4 + 2 * 31999 = 64002 for the last,
  // which is more than a signed 16-bit number can hold.
  EXPECT_EQ(view.MarkerViewTraces[shell::EditPointCapacity], 4 + 2 * (shell::EditPointCapacity - 1));
  // The edit values are the user's again.
  EXPECT_EQ(shell::EditValues.Count, 1);
  EXPECT_EQ(shell::EditValues.TraceNumbers[1], 77);
}

}  // namespace
}  // namespace processing
