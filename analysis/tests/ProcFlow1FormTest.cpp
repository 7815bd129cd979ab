// The processing history window of the 2D window: the list of the primary's steps, the flow
// file without "correct for offset" steps, the text export of several files, and the reset that
// clears only the history of each header.
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/forms/ProcFlow1Form.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "platform/FileSystem.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "processing/control/ProcessingFlowFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"

namespace analysis {
namespace {

using platform::testsupport::HandleNextModalDialog;

constexpr const char* kResetQuestion =
    "you want to reset the complete processingflow? - if yes the processingflow will be lost";

// Sets only index 1 of each parameter array, which the window prints first in its group:
// HistoryStep("gain", 1.5F, 2) is listed as "gain / 1.5 / 0 / 0 / 0 / / 2 / 0 ...", the float
// right after the name and the integer after the empty field.
shell::ProcessingStepRecord HistoryStep(const char* name, float f1 = 0, int16_t i1 = 0) {
  shell::ProcessingStepRecord step{};
  step.StepName = name;
  step.FloatParams[1] = f1;
  step.IntParams[1] = i1;
  return step;
}

// The header of `dataFile` as stored, display settings included.
shell::FileHeaderGlobals StoredHeaderOf(const std::string& dataFile) {
  // ReadFileHeader fills the global shell::FileHeader, the same one the open window works on, so
  // it is copied here and put back before returning. Without that, a check of one file's header
  // would change the state under test.
  const shell::FileHeaderGlobals current = shell::FileHeader;
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(dataFile);
  shell::ReadFileHeader(0, shell::HeaderModeAll, 0);
  shell::FileHeaderGlobals stored = shell::FileHeader;
  shell::FileHeader = current;
  return stored;
}

// Stores `steps` as the history in the header of `dataFile`, with `source` as its source file.
void StoreHistoryIn(const std::string& dataFile, const std::vector<shell::ProcessingStepRecord>& steps,
                  const std::string& source = {}) {
  const shell::FileHeaderGlobals current = shell::FileHeader;
  // Starts from the whole stored header, so the write below changes the history and the source
  // name and carries the other fields over as they were.
  shell::FileHeader = StoredHeaderOf(dataFile);
  shell::ClearProcessingFlow(shell::FileHeader.ProcessingHistory);
  // History slots count from 1, so steps[0] goes into slot 1. The clear before the loop keeps
  // steps of a longer earlier history from staying behind the new ones.
  for (size_t k = 0; k < steps.size(); ++k) shell::FileHeader.ProcessingHistory[static_cast<int>(k) + 1] = steps[k];
  shell::FileHeader.SourceFileName = source;
  shell::FileHeader.OutputHeaderFileName = shell::HeaderFileNameFor(dataFile);
  ASSERT_TRUE(shell::WriteFileHeader(false));
  shell::FileHeader = current;
}

std::vector<std::string> TextFileLines(const std::string& path) {
  // Binary mode leaves line ends untranslated on each platform. The '\r' is then removed by hand,
  // so files with "\r\n" and with "\n" give the same lines, and a blank line gives an empty
  // string.
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Returns copies of the row texts, so a list taken before a button click can still be compared
// with the rows after it.
std::vector<std::string> HistoryListLines(const TProcFlow1Form& form) {
  std::vector<std::string> lines;
  for (int i = 0; i < form.ListBox1->count(); ++i) lines.push_back(form.ListBox1->item(i)->text().toStdString());
  return lines;
}

// Gives each test an open primary whose three steps have the offset step in the middle, so that
// removing it must also close a gap. The history is stored before Open, so the file already holds
// it when it is opened.
class ProcFlow1FormTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    primary_ = Profile("LINE1.00T", 6, 20, Flat);
    StoreHistoryIn(primary_, {HistoryStep("gain", 1.5F, 2), HistoryStep("correct for offset", 0, 1), HistoryStep("bandpass", 0.25F, 3)});
    Open(window_.procdata1, {primary_});
  }

  // Opens the window from the File menu and runs `use` on it while it is shown.
  void WithWindow(const std::function<void(TProcFlow1Form&)>& use) {
    bool shown = false;
    // The handler is set before the trigger, since a modal dialog holds trigger() until it closes;
    // the click on CloseButton lets it return. A fatal assertion inside `use` leaves only that
    // callback, so the window is still closed. `shown` catches the case where no such window
    // appeared.
    HandleNextModalDialog([&](QWidget* dialog) {
      auto* form = qobject_cast<TProcFlow1Form*>(dialog);
      ASSERT_NE(form, nullptr);
      shown = true;
      use(*form);
      form->CloseButton->click();
    });
    EXPECT_TRUE(window_.file1->actions().contains(window_.ProcessingFlow1));
    EXPECT_EQ(window_.ProcessingFlow1->text(), "Processing&Flow");
    window_.ProcessingFlow1->trigger();
    EXPECT_TRUE(shown);
  }

  std::string primary_;
};

TEST_F(ProcFlow1FormTest, ListShowsEachStepAndResetEmptiesThemInTheHeaderOnly) {
  WithWindow([&](TProcFlow1Form& form) {
    platform::testsupport::ExpectFitsWithWholeCaptions(form);
    platform::testsupport::ExpectPlacedOnScreen(form);
    EXPECT_EQ(form.windowTitle(), "Processing flow");
    const std::vector<std::string> lines = HistoryListLines(form);
    // One file row, one blank row and 40 further rows, of which the three steps fill the first
    // three. The first step is therefore at index 2.
    ASSERT_EQ(lines.size(), 42U);
    EXPECT_EQ(lines[0], "file: " + primary_);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "gain / 1.5 / 0 / 0 / 0 / / 2 / 0 / 0 / 0 / 0 / 0 / 0 / 0");
    EXPECT_EQ(lines[3], "correct for offset / 0 / 0 / 0 / 0 / / 1 / 0 / 0 / 0 / 0 / 0 / 0 / 0");
    EXPECT_EQ(lines[4], "bandpass / 0.25 / 0 / 0 / 0 / / 3 / 0 / 0 / 0 / 0 / 0 / 0 / 0");
    for (size_t k = 5; k < lines.size(); ++k) EXPECT_EQ(lines[k], "") << k;

    // The list region holds dark text pixels where the step lines are drawn (the list lays its
    // rows out on a later event: done here, so that the rows have their places).
    form.ListBox1->doItemsLayout();
    const QImage picture = form.ListBox1->viewport()->grab().toImage();
    const int row = form.ListBox1->visualItemRect(form.ListBox1->item(2)).center().y();
    int dark = 0;
    // Counts the dark pixels along the middle line of the "gain" row. The blank row is checked the
    // same way below and must have none, which shows that the dark pixels come from text and not
    // from the background.
    for (int x = 0; x < picture.width(); ++x) dark += qGray(picture.pixel(x, row)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 10);
    const int emptyRow = form.ListBox1->visualItemRect(form.ListBox1->item(1)).center().y();
    for (int x = 0; x < picture.width(); ++x) EXPECT_GE(qGray(picture.pixel(x, emptyRow)), 128) << x;

    // The answer is queued before the click because the question is asked during it. "No" must
    // leave the rows alone; "yes" must empty them from index 2 on.
    prompter_.QueueYesNo(false);
    form.ResetButton->click();
    EXPECT_EQ(HistoryListLines(form)[2], lines[2]);
    prompter_.QueueYesNo(true);
    form.ResetButton->click();
    const std::vector<std::string> after = HistoryListLines(form);
    for (size_t k = 2; k < after.size(); ++k) EXPECT_EQ(after[k], "") << k;
  });
  EXPECT_EQ(prompter_.Questions(), (std::vector<std::string>{kResetQuestion, kResetQuestion}));
  // Reads the header again through the file, so the reset is proved there and not just in the
  // list.
  const shell::FileHeaderGlobals stored = StoredHeaderOf(primary_);
  EXPECT_EQ(shell::CountProcessingFlowSteps(stored.ProcessingHistory), 0);
}

TEST_F(ProcFlow1FormTest, SavedFlowLosesItsOffsetStepsAndAFlowNameMayNotLeaveTheProject) {
  WithWindow([&](TProcFlow1Form& form) {
    prompter_.QueueText(std::string("../outside"));
    form.SaveButton->click();
    prompter_.QueueText(std::string("sub/flow"));
    form.ExportToAscii->click();
    // An empty name is dropped without a message: the list of messages checked below holds only
    // the two rejected names.
    prompter_.QueueText(std::string());
    form.SaveButton->click();
    prompter_.QueueText(std::string("flow1"));
    form.SaveButton->click();
    // The next activation lists the history without the step.
    form.FormActivate();
    const std::vector<std::string> lines = HistoryListLines(form);
    // rfind with position 0 can match only at the start, so this is a prefix test. "bandpass" has
    // moved up from row 4 to row 3, and row 4 is now blank.
    EXPECT_EQ(lines[3].rfind("bandpass / ", 0), 0U);
    EXPECT_EQ(lines[4], "");
  });
  EXPECT_EQ(prompter_.MessageTexts(), (std::vector<std::string>{"invalid processing flow name: ../outside",
                                                                 "invalid processing flow name: sub/flow"}));
  // Flow files go into "proj", so "../outside" would have landed one folder above it.
  EXPECT_FALSE(platform::FileExists(folder_ / "outside.PFL"));
  EXPECT_FALSE(platform::FileExists(folder_ / "proj/sub/flow.PFL.txt"));
  const std::string flowFile = folder_ / "proj/flow1.PFL";
  EXPECT_EQ(std::filesystem::file_size(flowFile), 2440U);
  shell::ProcessingFlow flow{};
  ASSERT_TRUE(processing::ReadProcessingFlowFile(flowFile, flow));
  EXPECT_EQ(shell::CountProcessingFlowSteps(flow), 2);
  // The steps stay in order and without a gap: "bandpass" moves from slot 3 to slot 2.
  EXPECT_EQ(flow[1].StepName.Str(), "gain");
  EXPECT_EQ(flow[2].StepName.Str(), "bandpass");
}

TEST_F(ProcFlow1FormTest, SeveralFilesExportLeavesThePrimaryAndShowsTheSourceInTheListOnly) {
  const std::string second = Profile("LINE2.00T", 4, 20, Flat);
  const std::string third = Profile("LINE3.00T", 4, 20, Flat);
  StoreHistoryIn(second, {HistoryStep("manual gain (y)", 0, 1)}, "raw/LINE2.DAT");
  shell::FileHeaderGlobals before;
  WithWindow([&](TProcFlow1Form& form) {
    before = shell::FileHeader;
    form.ExportToAsciiSeveralFiles->setChecked(true);
    prompter_.QueueText(std::string("three"));
    prompter_.QueueOpenFiles({primary_, second, third});
    form.ExportToAscii->click();
    EXPECT_EQ(prompter_.FileDialogs().back().filter, "proc.data|*.??t");
    EXPECT_TRUE(prompter_.FileDialogs().back().multiSelect);
  });
  const std::vector<std::string> lines = TextFileLines(folder_ / "proj/three.PFL.txt");
  ASSERT_EQ(lines.size(), 3U * 41U);
  EXPECT_EQ(lines[0], "file: " + primary_);
  // The text file stops after four integer values, where the list shows eight and then the source
  // name.
  EXPECT_EQ(lines[1], "gain / 1.5 / 0 / 0 / 0 / / 2 / 0 / 0 / 0");
  EXPECT_EQ(lines[41], "file: " + second);
  EXPECT_EQ(lines[42], "manual gain (y) / 0 / 0 / 0 / 0 / / 1 / 0 / 0 / 0");
  EXPECT_EQ(lines[82], "file: " + third);
  // A file without history still fills its whole block, with blank lines.
  EXPECT_EQ(lines[83], "");
  // The export covers other files too, yet the global header must describe the primary again
  // afterwards, with its three steps.
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], primary_);
  EXPECT_EQ(shell::FileHeader.HeaderFileName, before.HeaderFileName);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, before.NumberOfTraces);
  EXPECT_EQ(shell::CountProcessingFlowSteps(shell::FileHeader.ProcessingHistory), 3);

  // With the second file as primary, the list row ends in the source name that its exported line
  // lacked.
  Open(window_.procdata1, {second});
  WithWindow([&](TProcFlow1Form& form) {
    EXPECT_EQ(HistoryListLines(form)[2], "manual gain (y) / 0 / 0 / 0 / 0 / / 1 / 0 / 0 / 0 / 0 / 0 / 0 / 0 / raw/LINE2.DAT");
  });
}

TEST_F(ProcFlow1FormTest, SeveralFilesResetClearsEachHistoryAndKeepsEachFilesPlotSettings) {
  // The two files get different plot modes, so settings carried from one header into the other
  // would show.
  const std::string second = Profile("LINE2.00T", 4, 20, Flat, "Wigglemode");
  StoreHistoryIn(second, {HistoryStep("gain", 2.0F, 1)});
  shell::FileHeaderGlobals before;
  WithWindow([&](TProcFlow1Form& form) {
    shell::FileHeader.PlotMode = "Pointmode";  // the window shows the primary in point mode
    // Taken after the mode change, so the comparison after closing expects "Pointmode".
    before = shell::FileHeader;
    form.ExportToAsciiSeveralFiles->setChecked(true);
    prompter_.QueueYesNo(true);
    prompter_.QueueOpenFiles({second});
    form.ResetButton->click();
    EXPECT_EQ(HistoryListLines(form)[2].rfind("gain / ", 0), 0U);  // the primary keeps its history
  });
  const shell::FileHeaderGlobals stored = StoredHeaderOf(second);
  EXPECT_EQ(shell::CountProcessingFlowSteps(stored.ProcessingHistory), 0);
  // Writing the primary's settings along with the cleared history would have left "Pointmode" in
  // this file.
  EXPECT_EQ(stored.PlotMode.Str(), "Wigglemode");
  EXPECT_EQ(StoredHeaderOf(primary_).PlotMode.Str(), "Pointmode");
  EXPECT_EQ(shell::FileHeader.PlotMode.Str(), before.PlotMode.Str());
  EXPECT_EQ(shell::FileHeader.WiggleScale, before.WiggleScale);
  EXPECT_EQ(shell::FileHeader.DataFileNames[1], primary_);
}

}  // namespace
}  // namespace analysis
