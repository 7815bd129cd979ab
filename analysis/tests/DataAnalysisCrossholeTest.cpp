// The crosshole panel of the 2D window driven through its handlers: SEG-2 field files made here
// are listed, given depths, converted, filtered and split into depth files that an independent
// reader checks; the deviation files, the refusals and failures, the working folder, the
// small panel, the trace-header table and the 3D view.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/tests/DataAnalysisFixture.h"
#include "analysis/tests/DepthFileReader.h"
#include "headers/imports/BoreholeImport.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "io/import/tests/Seg2TestFiles.h"
#include "platform/PlatformState.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "processing/control/StepParameters.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/TraceFile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"

namespace analysis {
namespace {

using io::importtest::Seg2File;
using io::importtest::Seg2TestTrace;
using testsupport::DepthFile;
using testsupport::ReadDepthFile;

// The fixture switches the shared globals to crosshole mode and shows the panel before each test.
// A test then goes through the same stages as a user: FieldFile writes the input, LoadOriginals
// lists it through a queued dialog answer, the edits and check boxes are filled in, and a Click
// handler is called directly. Results are read back from the grid, the prompter's recorded
// messages and dialogs, or the depth files in ROHDATA.
class DataAnalysisCrossholeTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    shell::Globals.CrossholeMode = true;
    shell::Globals.CrossholeProjectTree = true;
    shell::Globals.ProgramDir = folder_ / "prog";
    platform::CreateFolder(shell::Globals.ProgramDir);
    platform::CreateFolder(field_);
    window_.Crosshole_filehandling->show();
    window_.PlaceCrossholePanel();
  }
  // These two flags live in globals that outlast the fixture, so they are cleared here. Otherwise
  // later tests in the same program would start in crosshole mode.
  void TearDown() override {
    shell::Globals.CrossholeMode = false;
    shell::Globals.CrossholeProjectTree = false;
    DataAnalysisTest::TearDown();
  }

  // A SEG-2 field file of `traces` traces of 16 samples at 1 ms; sample i of trace c is
  // 100 * shot + 10 * c + i with a sine on top, so that the filters change it.
  std::string FieldFile(const std::string& name, int32_t shot, int32_t traces) const {
    std::vector<Seg2TestTrace> list;
    for (int32_t c = 1; c <= traces; ++c) {
      Seg2TestTrace t{{"SAMPLE_INTERVAL 0.001"}, {}};
      for (int32_t i = 1; i <= kSamples; ++i) {
        // The added part runs +300, -300, -300, +300 from i = 1, a period of four samples. Shot 2,
        // channel 1 therefore starts with 200 + 10 + 1 + 300 = 511, and its third sample is 213 -
        // 300 = -87. The largest value the tests use, 646 for shot 3, channel 3, i = 16, fits
        // easily into the 16-bit sample.
        t.samples.push_back(static_cast<int16_t>(100 * shot + 10 * c + i + (i % 4 < 2 ? 300 : -300)));
      }
      list.push_back(t);
    }
    const std::string path = field_ + "/" + name;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a handler opens it. Binary mode keeps bytes that look like line ends unchanged.
    std::ofstream(path, std::ios::binary) << Seg2File(traces, list, {}, true);
    return path;
  }

  // Lists `files` through "load original files" with the SEG2 filter.
  void LoadOriginals(const std::vector<std::string>& files) {
    // The answer has to be queued before the handler runs, because the handler asks for the files
    // during the call.
    prompter_.QueueOpenFiles(files, 1);
    window_.Crosshole_LoadOriginalFilesClick();
  }

  // Row 0 holds the captions, so file n of the list stands in row n. A cell without an item reads
  // as an empty string, which makes a comparison fail instead of crashing the test.
  std::string Cell(int row, int column) const {
    const QTableWidgetItem* item = window_.Crosshole_StringGrid1->item(row, column);
    return item != nullptr ? item->text().toStdString() : std::string();
  }
  // The table takes ownership of the new item and deletes the one it replaces, so nothing has to
  // be freed here.
  void SetCell(int row, int column, const char* text) {
    window_.Crosshole_StringGrid1->setItem(row, column, new QTableWidgetItem(QString::fromLatin1(text)));
  }

  // Three field files of 3, 2 and 3 traces at the depths 1, 2, 3, listed; base name LINE1.
  void ThreeFieldFiles() {
    // The second file is one channel short on purpose: channel 3 then exists only for shots 1 and
    // 3, and the combined profile has 3 + 2 + 3 = 8 traces. Tests below rely on both facts.
    LoadOriginals({FieldFile("S1.SG2", 1, 3), FieldFile("S2.SG2", 2, 2), FieldFile("S3.SG2", 3, 3)});
    window_.Crosshole_ShotPos_edit->setText("1");
    window_.Crosshole_ShotIncrement_edit->setText("1");
    // The files must be listed and both edits filled before this call, which gives the listed rows
    // their depths: 1, 1 + 1 = 2 and 2 + 1 = 3.
    window_.CrossHole_GenerateDepthsClick();
    window_.CrossHole_SonvexFilenanme_Edit->setText("LINE1");
    // The offset comes back as the receivers' x in the depth files, while the shots stay at x = 0.
    window_.Crosshole_HoleOffset_edit->setText("6");
  }

  // ProjectDir is read at each call, so the path follows the project folder if a test changes it.
  std::string RawData(const std::string& name) const { return shell::Globals.ProjectDir + "/ROHDATA/" + name; }

  static constexpr int32_t kSamples = 16;
  // Built from the base class's folder_ when the fixture is constructed, so the path is ready
  // before SetUp creates the folder.
  const std::string field_ = folder_ / "field";
};

TEST_F(DataAnalysisCrossholeTest, TheLoadedFieldFilesFillTheListAndTheGridSortedByName) {
  // Neither file is written to disk, so listing must work from the names alone. They are passed in
  // the wrong order to show that the list is sorted.
  LoadOriginals({field_ + "/b.sg2", field_ + "/A.SG2"});
  EXPECT_EQ(AnalysisWindow.EnsembleFileCount, 2);
  EXPECT_EQ(Cell(0, 0), "filename");
  EXPECT_EQ(Cell(0, 1), "pos.");
  EXPECT_EQ(Cell(1, 0), "A.SG2");
  EXPECT_EQ(Cell(2, 0), "b.sg2");
  EXPECT_EQ(Cell(2, 1), "0");
  // The row after the last file holds a single space, not an empty text.
  EXPECT_EQ(Cell(3, 0), " ");
  EXPECT_EQ(shell::GlobalSettings.ImportDir, field_);
  const platform::FileDialogRequest& dialog = prompter_.FileDialogs().back();
  EXPECT_EQ(dialog.folder, shell::Globals.ProjectDir + "/ASCII/");
  EXPECT_TRUE(dialog.multiSelect);
  EXPECT_EQ(CrossholePanel.ImportFormatCode, 21);
}

TEST_F(DataAnalysisCrossholeTest, MoreThan5000FilesAreCutWithTheirMessage) {
  std::vector<std::string> chosen;
  // Starting at 10000 gives each name five digits, so sorting by name keeps the numeric order. The
  // 5000th file is then i = 4999, F14999.SG2, and the last three are the ones dropped.
  for (int i = 0; i < 5003; ++i) chosen.push_back(field_ + "/F" + std::to_string(10000 + i) + ".SG2");
  LoadOriginals(chosen);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"max.number of datafiles of 5000 reached"});
  EXPECT_EQ(AnalysisWindow.EnsembleFileCount, 5000);
  EXPECT_EQ(Cell(5000, 0), "F14999.SG2");
  // 5000 files and the caption row.
  EXPECT_EQ(window_.Crosshole_StringGrid1->rowCount(), 5001);
}

TEST_F(DataAnalysisCrossholeTest, ACancelledDialogStillAppliesTheWorkingFolderOutsideTheProject) {
  shell::Globals.CrossholeProjectTree = false;
  window_.WorkingDirectory->SetItemIndex(0);
  // Set after the radio group, so that the return to ProgramDir checked below can only come from
  // the load handler.
  shell::Globals.ProjectDir = field_;
  // An empty list stands for a cancelled dialog.
  prompter_.QueueOpenFiles({});
  window_.Crosshole_LoadOriginalFilesClick();
  EXPECT_EQ(shell::Globals.ProjectDir, shell::Globals.ProgramDir);
  EXPECT_EQ(AnalysisSettings.WorkingDir, 0);
  // The dialog still opened in the folder ProjectDir named before the click, although ProjectDir
  // has changed by the time the handler returns.
  EXPECT_EQ(prompter_.FileDialogs().back().folder, field_);

  window_.WorkingDirectory->SetItemIndex(1);  // the click handler runs
  EXPECT_EQ(AnalysisSettings.WorkingDir, 1);
  EXPECT_EQ(shell::Globals.ProjectDir, shell::GlobalSettings.ImportDir);
}

TEST_F(DataAnalysisCrossholeTest, GeneratedDepthsOverwriteEditedNamesAndSortingTakesEditedRows) {
  LoadOriginals({field_ + "/A.SG2", field_ + "/B.SG2", field_ + "/C.SG2"});
  // This edit exists only in the grid. Generating depths writes the names again from the file
  // list, so the edit is lost.
  SetCell(1, 0, "EDITED");
  window_.Crosshole_ShotPos_edit->setText("2.5");
  window_.Crosshole_ShotIncrement_edit->setText("0.5");
  window_.CrossHole_GenerateDepthsClick();
  EXPECT_EQ(Cell(1, 0), "A.SG2");
  // The third row gets 2.5 + 2 * 0.5 = 3.5.
  EXPECT_EQ(Cell(3, 1), "3.5");

  SetCell(1, 1, "5");
  SetCell(2, 1, "5");
  SetCell(3, 1, "3");
  // Unlike generating depths, sorting reads the grid first, so this name and the typed depths
  // survive.
  SetCell(2, 0, "B2.SG2");
  window_.CrossHole_SortByDepthsClick();
  EXPECT_EQ(Cell(1, 0), "C.SG2");
  EXPECT_EQ(Cell(1, 1), "3");
  // Equal depths don't keep their order: A.SG2 stood above B2.SG2, both at 5, and comes out below
  // it.
  EXPECT_EQ(Cell(2, 0), "B2.SG2");
  EXPECT_EQ(Cell(3, 0), "A.SG2");
  // The file list, counted from 1, is reordered together with the grid. If the two differed, a
  // later conversion could pair a file with another file's depth.
  EXPECT_EQ(AnalysisWindow.EnsembleFileList[1], "C.SG2");

  SetCell(2, 1, "");  // an empty depth takes the one above it
  window_.CrossHole_SortByDepthsClick();
  EXPECT_EQ(Cell(2, 1), "3");
}

TEST_F(DataAnalysisCrossholeTest, WithoutFieldFilesNothingIsGenerated) {
  window_.CrossHole_GenerateSonvexwFilesClick();
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"no original datasets loaded"});
  // is_empty throws if the folder doesn't exist, so this check also depends on the base fixture
  // having created ROHDATA.
  EXPECT_TRUE(std::filesystem::is_empty(shell::Globals.ProjectDir + "/ROHDATA"));
}

TEST_F(DataAnalysisCrossholeTest, GenerationWritesOneDepthFilePerChannelWithTheGeometry) {
  ThreeFieldFiles();
  window_.StartTimeEdit->setText("0.5");
  // Index 1 selects the excitation that puts "minus" into the file names and makes the field
  // record numbers negative. Tests that leave the group alone get "plus" names.
  window_.Crosshole_Excitation->SetItemIndex(1);
  window_.CrossHole_GenerateSonvexwFilesClick();

  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{});
  // Traces per channel: channels 1 and 2 occur in all three field files, channel 3 only in the
  // first and third.
  const std::vector<int32_t> counts = {3, 3, 2};
  for (int32_t k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const DepthFile f = ReadDepthFile(RawData("LINE1_minus_C0" + std::to_string(k) + ".DAT"));
    EXPECT_EQ(f.DataType, 7);
    EXPECT_EQ(f.DataFormat, 3);
    EXPECT_EQ(f.Direction, "Z");
    EXPECT_EQ(f.ZStart, 1);
    // The range is 1 to 3 for channel 3 as well, since its two traces lie at the first and the
    // last depth.
    EXPECT_EQ(f.ZEnd, 3);
    EXPECT_EQ(f.TraceIncrement, 1);
    EXPECT_EQ(f.Real540, 1.0);
    EXPECT_EQ(f.StartTime, 0.5);
    ASSERT_EQ(f.Traces.size(), static_cast<size_t>(counts[static_cast<size_t>(k - 1)]));
    for (size_t t = 0; t < f.Traces.size(); ++t) {
      // The depths were generated as 1, 2, 3, so the shot number is also the expected depth. For
      // channel 3 the second trace comes from shot 3, not shot 2.
      const int32_t shot = k == 3 && t == 1 ? 3 : static_cast<int32_t>(t) + 1;  // file 2 has no channel 3
      EXPECT_EQ(f.Traces[t].FieldRecordNumber, -k);
      EXPECT_EQ(f.Traces[t].ShotZ, shot);
      EXPECT_EQ(f.Traces[t].Distance, shot);
      EXPECT_EQ(f.Traces[t].RecZ, shot);
      EXPECT_EQ(f.Traces[t].RecX, 6);
      EXPECT_EQ(f.Traces[t].ShotX, 0);
      ASSERT_EQ(f.Traces[t].Samples.size(), static_cast<size_t>(kSamples));
      // Index 0 is sample i = 1 of FieldFile and index 2 is i = 3. For channel 3, second trace,
      // that gives 300 + 30 + 1 + 300 = 631 and 300 + 30 + 3 - 300 = 33. Whole numbers of this
      // size are exact in floating point, so no tolerance is needed.
      EXPECT_EQ(f.Traces[t].Samples[0], 100 * shot + 10 * k + 1 + 300);
      EXPECT_EQ(f.Traces[t].Samples[2], 100 * shot + 10 * k + 3 - 300);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(RawData("LINE1_minus_C04.DAT")));
  const QStringList memo = window_.Memo1->toPlainText().split('\n');
  // One summary line and one numbered line for each of the three files.
  ASSERT_EQ(memo.size(), 4);
  EXPECT_EQ(memo[0].toStdString(), "3 depth files created");
  EXPECT_EQ(memo[1].toStdString(), "1: " + RawData("LINE1_minus_C01.DAT"));
  // The combined profile stays beside them.
  EXPECT_TRUE(std::filesystem::exists(RawData("LINE1___.DAT")));
}

TEST_F(DataAnalysisCrossholeTest, TheFiltersGiveTheSamplesOfTheSameStepsRunByTheSequenceRunner) {
  ThreeFieldFiles();
  // The reference: the combined profile unfiltered under another name, then the same steps.
  window_.CrossHole_SonvexFilenanme_Edit->setText("REF");
  // The filter boxes are still off here, so this leaves unfiltered traces in REF_____.DAT. The
  // base name is filled up with underscores to eight characters, as LINE1 becomes LINE1___.
  window_.CrossHole_GenerateSonvexwFilesClick();
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataFileNames[1] = RawData("REF_____.DAT");
  shell::ReadListedFileHeader(1);
  // The step list is a shared global that counts from 1. It is emptied first so that no parameter
  // of an earlier run stays in the two steps set below.
  shell::ClearProcessingFlow(processing::Sequence.SequenceList);
  processing::Sequence.SequenceList[1].StepName = "subtract-mean(dewow)";
  processing::Sequence.SequenceList[1].FloatParams[processing::WindowFilterParams::WindowLength] = 4;
  processing::Sequence.SequenceList[2].StepName = "bandpassfrequency";
  shell::ProcessingStepRecord& bandpass = processing::Sequence.SequenceList[2];
  bandpass.FloatParams[processing::BandpassParams::LowerPlateau] = 20;
  bandpass.FloatParams[processing::BandpassParams::UpperPlateau] = 200;
  // Filter type and order have no counterpart among the panel edits filled in below. The panel has
  // to choose the same two values itself, or the samples won't agree.
  bandpass.IntParams[processing::BandpassParams::FilterType] = 2;
  bandpass.IntParams[processing::BandpassParams::Order] = 2;
  processing::Sequence.SequenceStepCount = 2;
  bool keepLabel = false;
  bool failed = false;
  processing::SequenceRunOptions options;
  processing::RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
  ASSERT_FALSE(failed);
  // The runner leaves the name of its result in this global. It is copied at once because the next
  // generation may set it again.
  const std::string reference = shell::Globals.OutputFileName;
  std::vector<std::vector<float>> expected;
  {
    // The header is read first because the loop below takes its trace count from it. The block
    // also ends the life of `file` before the panel runs again.
    h.HeaderFileName = shell::HeaderFileNameFor(reference);
    shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
    platform::RecordFile file;
    ASSERT_TRUE(shell::OpenTraceFile(file, reference));
    for (int32_t t = 1; t <= h.NumberOfTraces; ++t) {
      ASSERT_TRUE(shell::ReadTrace(file, shell::Traces.TraceBuffer, kSamples));
      // The buffer is used from index 1 and is overwritten by each ReadTrace, so the samples are
      // copied out for every trace.
      expected.emplace_back(&shell::Traces.TraceBuffer[1], &shell::Traces.TraceBuffer[1] + kSamples);
    }
  }
  ASSERT_EQ(expected.size(), 8u);

  window_.CrossHole_SonvexFilenanme_Edit->setText("LINE1");
  window_.Crosshole_dewow->setChecked(true);
  // The window length and the two plateau values must match those of the reference steps: 4, 20
  // and 200.
  window_.crosshole_dewow_edit1->setText("4");
  window_.crosshole_Bandpassbutterworth->setChecked(true);
  window_.crosshole_BandpassbutterworthEdit1->setText("20");
  window_.crosshole_BandpassbutterworthEdit2->setText("200");
  window_.CrossHole_GenerateSonvexwFilesClick();

  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{});
  const DepthFile first = ReadDepthFile(RawData("LINE1_plus_C01.DAT"));
  ASSERT_EQ(first.Traces.size(), 3u);
  // Shows that the filters really changed the samples. Without this, the comparisons below would
  // also pass if both paths had skipped the filtering.
  EXPECT_NE(first.Traces[0].Samples, ReadDepthFile(RawData("REF_plus_C01.DAT")).Traces[0].Samples);
  EXPECT_EQ(first.Traces[0].Samples, expected[0]);  // file 1, channel 1
  // The combined profile holds the traces file by file: indices 0 to 2 from file 1, 3 and 4 from
  // file 2, 5 to 7 from file 3. Channel 1 is therefore found at 0, 3 and 5.
  EXPECT_EQ(first.Traces[1].Samples, expected[3]);  // file 2, channel 1
  EXPECT_EQ(first.Traces[2].Samples, expected[5]);  // file 3, channel 1
  // The flow's output went again; the combined profile holds the filtered traces.
  EXPECT_FALSE(std::filesystem::exists(shell::Globals.ProjectDir + "/PROCDATA/LINE1___.00T"));
}

TEST_F(DataAnalysisCrossholeTest, DeviationsMoveShotsAndReceiversAsTheHeaderImportDoes) {
  ThreeFieldFiles();
  // From height 0 to -10 the shot hole drifts by 1 in x and the receiver hole by 2 in y. The two
  // drift along different axes, so swapping the files would show in the coordinates.
  const std::string shotHole = folder_.Write("shot.dev", "0 0 0\r\n1 0 -10\r\n");
  const std::string receiverHole = folder_.Write("rec.dev", "6 0 0\r\n6 2 -10\r\n");
  // Heights along the holes below their tops.
  window_.Crosshole_ShotPos_edit->setText("-1");
  window_.Crosshole_ShotIncrement_edit->setText("-1");
  // Replaces the depths 1, 2, 3 from ThreeFieldFiles by -1, -2, -3, which lie within the heights
  // the deviation files cover.
  window_.CrossHole_GenerateDepthsClick();
  window_.CrossHole_GenerateSonvexwFilesClick();
  const std::string reference = folder_ / "REF.DAT";
  // The reference is a copy of the undeviated depth file, corrected by the header import's own
  // function. The PAR file goes with it, and the copy is made now because the second generation
  // writes LINE1_plus_C01 again.
  std::filesystem::copy_file(RawData("LINE1_plus_C01.DAT"), reference);
  std::filesystem::copy_file(RawData("LINE1_plus_C01.PAR"), folder_ / "REF.PAR");
  bool failed = false;
  headerimport::ApplyBoreholeDeviations(failed, reference, shotHole, receiverHole);
  ASSERT_FALSE(failed);

  window_.CrossHole_ApplyBoreholeDeviations->setChecked(true);
  // Answers are used in the order they are queued: the source borehole first, then the receiver
  // borehole, as the dialog titles below confirm.
  prompter_.QueueOpenFiles({shotHole});
  prompter_.QueueOpenFiles({receiverHole});
  window_.CrossHole_GenerateSonvexwFilesClick();

  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{});
  // Stops the test if fewer than two dialogs were recorded. The index size() - 2 is unsigned and
  // would wrap around.
  ASSERT_GE(prompter_.FileDialogs().size(), 2u);
  const auto& dialogs = prompter_.FileDialogs();
  EXPECT_EQ(dialogs[dialogs.size() - 2].title, "choose source borehole file");
  EXPECT_EQ(dialogs.back().title, "choose receiver borehole file");
  EXPECT_EQ(dialogs.back().folder, folder_.Path());
  const DepthFile moved = ReadDepthFile(RawData("LINE1_plus_C01.DAT"));
  const DepthFile expected = ReadDepthFile(reference);
  ASSERT_EQ(moved.Traces.size(), 3u);
  for (size_t t = 0; t < 3; ++t) {
    EXPECT_EQ(moved.Traces[t].ShotX, expected.Traces[t].ShotX);
    EXPECT_EQ(moved.Traces[t].ShotZ, expected.Traces[t].ShotZ);
    EXPECT_EQ(moved.Traces[t].RecY, expected.Traces[t].RecY);
    EXPECT_EQ(moved.Traces[t].RecZ, expected.Traces[t].RecZ);
  }
  // Rules out that both files agree merely because neither was moved: the receiver hole leaves y =
  // 0 on its way down.
  EXPECT_NE(moved.Traces[2].RecY, 0);
}

TEST_F(DataAnalysisCrossholeTest, ACancelledReceiverFileWritesNoDepthFile) {
  ThreeFieldFiles();
  window_.CrossHole_ApplyBoreholeDeviations->setChecked(true);
  prompter_.QueueOpenFiles({folder_.Write("shot.dev", "0 0 0\r\n")});
  // The shot file is accepted and only the second dialog is cancelled, so one deviation file alone
  // must be refused too.
  prompter_.QueueOpenFiles({});
  window_.CrossHole_GenerateSonvexwFilesClick();
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"2 borehole deviation files must be loaded"});
  // Nothing was generated earlier in this test, so a file found here could only come from the
  // refused run.
  EXPECT_FALSE(std::filesystem::exists(RawData("LINE1_plus_C01.DAT")));
  EXPECT_FALSE(std::filesystem::exists(RawData("LINE1_plus_C01.PAR")));
}

TEST_F(DataAnalysisCrossholeTest, RefusedNamesAndFailedConversionsStopBeforeAnyDepthFile) {
  ThreeFieldFiles();
  window_.CrossHole_SonvexFilenanme_Edit->setText("../LINE1");
  window_.CrossHole_GenerateSonvexwFilesClick();
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"filename ../LINE1 must not contain a path - please change it"});

  // Clearing the recorded messages lets each of the three cases check only its own.
  prompter_.Clear();
  window_.CrossHole_SonvexFilenanme_Edit->setText("LINE1");
  // The file is deleted after it was listed, so its name is still in the list and the failure
  // appears only during the conversion.
  std::filesystem::remove(field_ + "/S2.SG2");
  window_.CrossHole_GenerateSonvexwFilesClick();
  EXPECT_FALSE(prompter_.Messages().empty());  // the conversion's own message
  EXPECT_FALSE(std::filesystem::exists(RawData("LINE1_plus_C01.DAT")));

  prompter_.Clear();
  // Restores the deleted file with the same shot and trace count, leaving the empty start time as
  // the only reason to stop.
  FieldFile("S2.SG2", 2, 2);
  window_.StartTimeEdit->setText("");
  window_.CrossHole_GenerateSonvexwFilesClick();
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"'' is not a valid floating point value"});
  EXPECT_FALSE(std::filesystem::exists(RawData("LINE1_plus_C01.DAT")));
}

TEST_F(DataAnalysisCrossholeTest, TheSmallPanelLeavesAStripAndTheImagesMoveLeft) {
  // The handler acts on the button's present state. The button starts out checked, so this first
  // call lays out the full panel.
  window_.Crosshole_smallSizeClick();
  EXPECT_EQ(window_.Crosshole_filehandling->width(), 280);
  EXPECT_EQ(window_.Crosshole_Sorting->width(), 280);
  EXPECT_EQ(platform::testsupport::CutCaptions(*window_.Crosshole_filehandling), std::vector<std::string>{});
  // The whole panel fits below the tool bar of a window on the smallest screen.
  EXPECT_LE(window_.Panel1->height() + window_.Crosshole_filehandling->minimumSizeHint().height(),
            platform::testsupport::SmallestScreenHeight - 80);
  EXPECT_EQ(window_.Crosshole_filehandlingCaption->text().toStdString(), "      Crosshole_filehandling");
  // Kept so that the last part can check that the images return to exactly this position.
  const int fullLeft = window_.Images[1]->x();
  EXPECT_GE(fullLeft, window_.Crosshole_Sorting->x() + window_.Crosshole_Sorting->width());

  window_.Crosshole_smallSize->setChecked(false);
  window_.Crosshole_smallSizeClick();
  EXPECT_EQ(window_.Crosshole_filehandling->width(), 20);
  EXPECT_TRUE(window_.Crosshole_filehandlingCaption->text().isEmpty());
  EXPECT_TRUE(window_.Crosshole_Sorting->isHidden());
  // The strip of 20 pixels and a gap of 6.
  EXPECT_EQ(window_.Images[1]->x(), 26);
  // Where the panel stood, the window shows the image's background now.
  const QImage shown = window_.centralWidget()->grab().toImage();
  // x = 150 lies within the former 280-pixel panel but outside the strip that is left. The image
  // now starts at x = 26, so this point is its column 150 - 26 = 124, and 20 pixels below its top
  // is row 20.
  const QPoint inside(150, window_.Images[1]->y() + 20);
  EXPECT_EQ(shown.pixelColor(inside), QColor(window_.Images[1]->Picture().Image().pixelColor(150 - 26, 20)));

  window_.Crosshole_smallSize->setChecked(true);
  window_.Crosshole_smallSizeClick();
  EXPECT_EQ(window_.Images[1]->x(), fullLeft);
  EXPECT_EQ(window_.Crosshole_filehandling->width(), 280);
}

TEST_F(DataAnalysisCrossholeTest, TheGridSharesTheFloatingTablesMouseHandlers) {
  // A table widget receives its mouse events through its viewport, so the events are sent there
  // and not to the grid itself.
  QWidget* viewport = window_.Crosshole_StringGrid1->viewport();
  const QPoint before = window_.EditStringGrid1->pos();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), viewport->mapToGlobal(QPointF(10, 10)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &press);
  // A move reports no button of its own; the held right button appears only in the state that
  // follows. The drag runs from (10, 10) to (25, 17), hence the expected shift of 15 and 7.
  QMouseEvent move(QEvent::MouseMove, QPointF(25, 17), viewport->mapToGlobal(QPointF(25, 17)), Qt::NoButton,
                   Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  // The floating table is the one that moves, whichever grid the drag is over.
  EXPECT_EQ(window_.EditStringGrid1->pos(), before + QPoint(15, 7));
}

TEST_F(DataAnalysisCrossholeTest, EditGeometryShowsTheTraceHeaderTableModallyForThePrimaryProfile) {
  const std::string line = Profile("LINE1.00T", 3, 4, Flat);
  shell::FileHeader.DataFileNames[1] = line;
  std::string shownClass;
  // The handler blocks in the modal dialog's own event loop, so the timer is set beforehand and
  // fires inside that loop. It notes the class and closes the dialog, which lets the call return.
  // If no modal window is open, the name stays empty and the check fails.
  QTimer::singleShot(0, [&shownClass] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      shownClass = modal->metaObject()->className();
      modal->close();
    }
  });
  window_.CrossHole_ViewTraceHeaderClick();
  EXPECT_EQ(shownClass, "io::TTraceHeaderTabellaForm");
  EXPECT_EQ(io::TabellaMode, 2);
  EXPECT_EQ(shell::FileHeader.OutputHeaderFileName, shell::HeaderFileNameFor(line));
  // The global pointer must be null again once the modal call is over, so that nothing uses the
  // closed form.
  EXPECT_EQ(io::TraceHeaderTabellaForm, nullptr);
}

TEST_F(DataAnalysisCrossholeTest, The3DViewButtonOpensAndClosesTheCubeWindow) {
  window_.Crosshole_3DView->setChecked(true);
  // The test sets the button's state first and then calls the handler itself, which opens or
  // closes the cube according to that state.
  window_.Crosshole_3DViewClick();
  ASSERT_NE(threed::Cube3DForm, nullptr);
  EXPECT_TRUE(threed::Cube3DForm->isVisible());
  EXPECT_EQ(threed::CubeViewMode, 4);
  window_.Crosshole_3DView->setChecked(false);
  window_.Crosshole_3DViewClick();
  // The form is deleted through a deferred event, and no event loop is running here to deliver it.
  // It is delivered by hand, otherwise the pointer would still be set at the next check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(threed::Cube3DForm, nullptr);
  // Closing the cube itself releases the button.
  window_.Crosshole_3DView->setChecked(true);
  window_.Crosshole_3DViewClick();
  ASSERT_NE(threed::Cube3DForm, nullptr);
  // This time the window is closed directly and not through the button, so the button has to be
  // released from the cube's side.
  threed::Cube3DForm->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(window_.Crosshole_3DView->isChecked());
}

}  // namespace
}  // namespace analysis
