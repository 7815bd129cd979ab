// The 3D scan window driven through its handlers: the settings file Snv3DScan.fil, the control
// rules, the working directory, the file name, the panel order, the loading of an existing
// 3D-file and the import of scan files with the analyse buttons.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "platform/FileSystem.h"
#include "platform/ScriptedPrompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "threed/ScanSettingsFile.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DScanForm.h"
#include "threed/forms/ThreeDFormsState.h"
#include "threed/tests/ScanFileFixtures.h"

namespace threed {
namespace {

// Runs the 3D scan window against a temporary folder with scripted answers in place of dialogs,
// covering its settings file, its control rules and its imports. Showing the window reads
// Snv3DScan.fil and closing it writes the file, so the settings tests close one window, inspect or
// edit the lines, and show another. The import tests first queue the files to choose, then call
// the import with the button that tells x-scans from y-scans, and check the edits together with
// the shared import state. Answers must be queued before the handler that asks for them, and
// window settings must be in place before the import starts.
std::vector<std::string> FileLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // The stream is binary, so the carriage return of each line end is still there and would spoil
    // every comparison with plain text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Ends each line with CR LF, the last included; FileLines gives back the same list, since getline
// adds no empty line after a final line end.
void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const std::string& line : lines) out << line << "\r\n";
}

// The 3D scan edition's window over a parameter folder of its own.
class Snv3DScanFormTest : public platform::testsupport::SharedStateTest {
 protected:
  // The base class goes first, and the globals are set on top of its state; the folder exists
  // already, being a member built with the fixture.
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::GlobalState& g = shell::Globals;
    // One folder serves as program, parameter and project folder, so the settings file and the
    // imported data lie side by side.
    g.ProgramDir = g.ParameterDir = g.ProjectDir = folder_.Path();
    g.Scan3DEditionMode = true;
    plot::PlotHost.MainFormName = "Snv3DScanForm";
    // Builds the palettes anew for each test, which lets a test blank a palette's name.
    plot::CreateStandardPalettes(false);
  }
  void TearDown() override {
    // The window goes before the base class ends its handling of the shared state, so it never
    // outlives the state it was shown with.
    window_.reset();
    SharedStateTest::TearDown();
  }

  // A new window, shown (which reads the settings file).
  TSnv3DScanForm& Shown() {
    // The new window is built before the assignment destroys the former one. References from an
    // earlier call are dead afterwards, so tests take a fresh one.
    window_ = std::make_unique<TSnv3DScanForm>();
    window_->show();
    return *window_;
  }
  std::string SettingsPath() const { return folder_ / "Snv3DScan.fil"; }

  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  // Declared after the prompter it refers to: members are destroyed in reverse order, so the guard
  // ends while the prompter still lives.
  platform::ScopedPrompter prompterGuard_{prompter_};
  std::unique_ptr<TSnv3DScanForm> window_;
};

TEST_F(Snv3DScanFormTest, SettingsFileRoundTripsAll61Lines) {
  TSnv3DScanForm& w = Shown();
  // Values that can be told apart are chosen for the lines, so that a swapped or skipped line
  // shows up in the checks below.
  w.DataFormatRadioGroup->SetItemIndex(3);
  w.DataAcquisitionType->SetItemIndex(1);
  w.TracesYScanEdit->setValue(123);
  w.NumberYScanEdit->setValue(45);
  w.LineIncrementEdit->setText("0.25");
  w.GainFunctionEdit4->setText("5000");
  w.TimeCut->setChecked(true);
  w.FlipSortingYScans->setChecked(true);
  w.IDSOldFormat->setChecked(true);
  w.FlipEverySecondScanEdit->setValue(2);
  w.DistanceDimensionGroupBox->SetItemIndex(1);
  // Closing writes the settings file, so everything has to be set before this.
  w.close();
  const std::vector<std::string> written = FileLines(SettingsPath());
  ASSERT_EQ(written.size(), 61U);
  EXPECT_EQ(written[0], "3");
  EXPECT_EQ(written[3], "123");
  EXPECT_EQ(written[6].size(), 23U);  // a real, scientific in 23 characters
  EXPECT_EQ(written[42], written[40]);  // the spare repeats line 41
  EXPECT_EQ(written[60], "1");

  // The next showing takes every value back, so that its closing writes the same file.
  TSnv3DScanForm& again = Shown();
  EXPECT_EQ(again.TracesYScanEdit->value(), 123);
  EXPECT_EQ(again.GainFunctionEdit4->text().toStdString(), "5000");
  EXPECT_EQ(again.LineIncrementEdit->text().toStdString(), "0.25");
  EXPECT_TRUE(again.TimeCut->isChecked());
  again.close();
  // Comparing the whole file covers the lines that have no check of their own.
  EXPECT_EQ(FileLines(SettingsPath()), written);
}

TEST_F(Snv3DScanFormTest, AShortFileSetsItsLinesAndTheRestKeepTheirDefaults) {
  TSnv3DScanForm& w = Shown();
  w.DistanceDimensionGroupBox->SetItemIndex(1);  // line 45
  w.TimeCut->setChecked(true);                   // line 46
  w.GainFunctionEdit4->setText("5000");          // line 49
  w.close();
  std::vector<std::string> lines = FileLines(SettingsPath());
  lines.resize(45);
  WriteLines(SettingsPath(), lines);
  TSnv3DScanForm& again = Shown();
  EXPECT_EQ(again.DistanceDimensionGroupBox->ItemIndex(), 1);
  // The label follows the unit read from the file, which shows that reading also runs the rules
  // tied to the control.
  EXPECT_EQ(again.VelocityLabel->text().toStdString(), "velocity [ft/ns]:");
  EXPECT_FALSE(again.TimeCut->isChecked());
  EXPECT_EQ(again.GainFunctionEdit4->text().toStdString(), "10000");
}

TEST_F(Snv3DScanFormTest, StoredPaletteOutsideTheNamedOnesGivesPalette6AndFlagTwoClearsItsBox) {
  Shown().close();
  const std::vector<std::string> written = FileLines(SettingsPath());
  // Leaves number 20 within the range but without a name, so that the stored 20 is refused for its
  // missing name and not for its size.
  plot::Palettes.ColorPalettes[20].Name = "";
  struct Case {
    const char* stored;
    int32_t expected;
  };
  // 0 and 51 lie outside the palettes, 20 is unnamed, and all three fall back to 6; 2 is kept,
  // which shows that the fallback is not applied blindly.
  for (const Case& c : {Case{"0", 6}, Case{"51", 6}, Case{"20", 6}, Case{"2", 2}}) {
    SCOPED_TRACE(c.stored);
    std::vector<std::string> lines = written;
    lines[30] = c.stored;
    lines[13] = "2";  // "subtract-mean(dewow)"
    WriteLines(SettingsPath(), lines);
    TSnv3DScanForm& w = Shown();
    EXPECT_EQ(ScanParameters.View3DPaletteIndex, c.expected);
    EXPECT_FALSE(w.Dewow->isChecked());
    window_.reset();
  }
}

TEST_F(Snv3DScanFormTest, ControlRulesRefuseCombinationsAndEnableTheScanEdits) {
  TSnv3DScanForm& w = Shown();
  // Drops messages from the showing, so that the texts checked below stem from the choices made
  // here.
  prompter_.Clear();
  w.DataFormatRadioGroup->SetItemIndex(ScanFormatMalaRd6);
  // The refusal puts another type in place, and that type depends on the format: 2 here for rd6,
  // but 0 for the fixed array below.
  w.DataAcquisitionType->SetItemIndex(4);
  EXPECT_EQ(w.DataAcquisitionType->ItemIndex(), 2);
  EXPECT_EQ(prompter_.LastMessageText(), "this acquisition type not allowed for Mala rd6 data");
  for (QSpinBox* edit : {w.TracesXScanEdit, w.NumberXScanEdit, w.TracesYScanEdit, w.NumberYScanEdit}) {
    EXPECT_FALSE(edit->isEnabled());
  }
  EXPECT_TRUE(w.DifferentLineIncrement->isChecked());
  EXPECT_FALSE(w.LineIncrementEdit->isEnabled());

  // Back to type 0 before the format changes, so that the refused 2 further down is a real change
  // of the group and reaches its handler.
  w.DataAcquisitionType->SetItemIndex(0);
  w.DataFormatRadioGroup->SetItemIndex(ScanFormatIdsFixedArray);
  w.DataAcquisitionType->SetItemIndex(2);
  EXPECT_EQ(w.DataAcquisitionType->ItemIndex(), 0);
  EXPECT_EQ(prompter_.LastMessageText(), "this acquisition type not allowed for IDS fixed array data");
  EXPECT_FALSE(w.TracesXScanEdit->isEnabled());

  w.DataFormatRadioGroup->SetItemIndex(2);
  // Type 1 takes y-scans alone: the x edits are locked and the y edits open up.
  w.DataAcquisitionType->SetItemIndex(1);
  EXPECT_FALSE(w.TracesXScanEdit->isEnabled());
  EXPECT_FALSE(w.NumberXScanEdit->isEnabled());
  EXPECT_TRUE(w.TracesYScanEdit->isEnabled());
  EXPECT_TRUE(w.NumberYScanEdit->isEnabled());
  EXPECT_FALSE(w.MalaReadBaseline->isEnabled());  // only for rd3

  w.DataFormatRadioGroup->SetItemIndex(ScanFormatMalaRd3);
  w.DataAcquisitionType->SetItemIndex(2);
  // A click, not setChecked, because the rule answers the user's action: the box goes on, is
  // refused and ends unchecked.
  w.MalaReadBaseline->click();
  EXPECT_FALSE(w.MalaReadBaseline->isChecked());
  EXPECT_EQ(prompter_.LastMessageText(), "baseline correction not allowed for parallel x and y-scans");
}

TEST_F(Snv3DScanFormTest, TypedTextThatIsNoNumberIsRefusedAndTheValueShownKept) {
  TSnv3DScanForm& w = Shown();
  w.GainDampingEdit->setText("3.5");
  // This first reading stores 3.5 in ScanParameters, the value which the refused text must leave
  // alone.
  ASSERT_TRUE(w.ReadScanEdits());
  w.GainDampingEdit->setText("3.5x");
  EXPECT_FALSE(w.ReadScanEdits());
  EXPECT_EQ(prompter_.LastMessageText(), "'3.5x' is not a valid floating point value");
  EXPECT_FLOAT_EQ(ScanParameters.ScanGainDamping, 3.5F);
  // The refusal also rewrites the edit from the stored value, so the wrong text does not stay to
  // be read again.
  EXPECT_EQ(w.GainDampingEdit->text().toStdString(), "3.5");
}

TEST_F(Snv3DScanFormTest, TheStaticCorrectionPanelMovedDownStaysBelowDewowAtTheNextShowing) {
  TSnv3DScanForm& w = Shown();
  w.SpeedCorrectionDown->click();
  EXPECT_TRUE(w.SpeedCorrectionUp->isVisible());
  w.close();
  const std::vector<std::string> lines = FileLines(SettingsPath());
  // The file keeps the places of the panels as numbers, a larger one lying further down. They are
  // converted because as text "100" would sort before "20".
  EXPECT_GT(std::stoi(lines[41]), std::stoi(lines[43]));
  TSnv3DScanForm& again = Shown();
  // The order on screen is the order in the box layout, so indexOf shows which panel lies above
  // the other.
  auto* layout = static_cast<QVBoxLayout*>(again.ProcessingBox->layout());
  EXPECT_GT(layout->indexOf(again.StaticCorrectionBox), layout->indexOf(again.DewowBox));
  EXPECT_FALSE(again.SpeedCorrectionDown->isVisible());
  EXPECT_LT(layout->indexOf(again.MigrationGroup), layout->indexOf(again.GainBox));
}

TEST_F(Snv3DScanFormTest, WorkingDirectoryFileNameAndExisting3DFile) {
  Shown().close();  // the caption follows the working directory of a settings file
  TSnv3DScanForm& w = Shown();
  // The prefix is used up to 35 characters; from 36 on the path stands alone. Both cases are
  // covered because the length of the temporary path varies.
  EXPECT_EQ(w.WorkingDirectory->title().toStdString(),
            folder_.Path().size() < 36 ? "working directory:" + folder_.Path() : folder_.Path());
  std::ofstream(folder_ / "scan1.dat") << "x";
  // Blank and tab are removed before the lookup; the cleaned scan1 then meets the scan1.dat just
  // written.
  w.FileNameEdit->setText("sc an\t1");
  w.FileNameEditChange();
  EXPECT_EQ(w.FileNameEdit->text().toStdString(), "scan1");
  EXPECT_EQ(w.FileNameExistLabel->text().toStdString(), "file already exists");
  w.FileNameEdit->setText("other");
  w.FileNameEditChange();
  EXPECT_TRUE(w.FileNameExistLabel->text().isEmpty());

  // The case with a companion runs first, so the second round also proves that the name left in
  // slot 2 is cleared.
  for (const bool companion : {true, false}) {
    SCOPED_TRACE(companion);
    // A name of its own for each round, since cubeSEC.00T stays in the folder and would be found
    // again next to cube.00t.
    const std::string cube = folder_ / (companion ? "cube.00t" : "lone.00t");
    std::ofstream(cube) << "x";
    if (companion) std::ofstream(folder_ / "cubeSEC.00T") << "x";
    prompter_.QueueOpenFiles({cube});
    w.Load3DFileClick();
    EXPECT_EQ(Analysis3D.Data3DFileNames[1], cube);
    EXPECT_EQ(Analysis3D.Second3DFilePresent, companion);
    EXPECT_EQ(Analysis3D.Data3DFileNames[2], companion ? folder_ / "cubeSEC.00T" : "");
  }
}

TEST_F(Snv3DScanFormTest, AMissingWorkingDirectoryEndsTheImportWithItsError) {
  TSnv3DScanForm& w = Shown();
  // Changed after the showing, so the folder is missing just for the import and not while the
  // window reads its settings.
  shell::Globals.ProjectDir = folder_ / "gone";
  bool cancel = false;
  w.ImportScanFiles(w.AnalyseXScans, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(prompter_.LastMessageText(),
            "actual working directory does not exist - please change it within the working directory box");
}

TEST_F(Snv3DScanFormTest, MoreFilesThanTheGeometryTableHoldsAreRefusedForTheFileByFileImport) {
  TSnv3DScanForm& w = Shown();
  w.DataFormatRadioGroup->SetItemIndex(ScanFormatIdsFixedArray);
  std::vector<std::string> chosen;
  // One name above the limit, 3001 for the 3000 of the message. None of the files is created, so
  // the refusal has to come from the count.
  for (int32_t k = 1; k <= MaxScanImportFiles + 1; ++k) chosen.push_back(folder_ / ("F" + std::to_string(k) + ".dt"));
  prompter_.QueueOpenFiles(chosen);
  bool cancel = false;
  w.ImportScanFiles(w.AnalyseXScans, cancel);
  EXPECT_TRUE(cancel);
  EXPECT_EQ(prompter_.LastMessageText(), "at most 3000 files can be imported one by one - please choose fewer files");
  EXPECT_EQ(io::ImportSettings.InputFormatName.Str(), "");  // the import dialog's format given back
}

TEST_F(Snv3DScanFormTest, Rd6GridsConvertInDescendingOrderAndFillTheScanEdits) {
  TSnv3DScanForm& w = Shown();
  scantest::CopyRd6Grid(folder_.Path(), "AREA");
  scantest::CopyRd6Grid(folder_.Path(), "BREA");
  w.DataFormatRadioGroup->SetItemIndex(ScanFormatMalaRd6);
  w.DataAcquisitionType->SetItemIndex(0);
  // Given a value that the test can recognise afterwards: the import borrows the flag and must
  // hand back true.
  io::ImportSettings.SwapBytes = true;  // the import dialog's box, borrowed and given back
  prompter_.QueueOpenFiles({folder_ / "AREA_1.RD6", folder_ / "BREA_1.RD6"});
  bool cancel = false;
  w.ImportScanFiles(w.AnalyseXScans, cancel);
  ASSERT_FALSE(cancel) << prompter_.LastMessageText();
  EXPECT_EQ(io::ImportConversion.ConversionSequence, "3D-file equidistant");
  // The list counts from 1 and runs against the order of choice: AREA was chosen first but stands
  // in slot 2.
  EXPECT_EQ(io::ImportConversion.ImportFileList[1], "BREA_1.RD6");
  EXPECT_EQ(io::ImportConversion.ImportFileList[2], "AREA_1.RD6");
  EXPECT_EQ(io::ImportConversion.ConvertedDataFile, folder_ / "SCAN3DFILE.DAT");
  EXPECT_TRUE(platform::FileExists(io::ImportConversion.ConvertedDataFile));
  // The grids run along y: their lines are the y-scans.
  EXPECT_EQ(w.DataAcquisitionType->ItemIndex(), 1);
  // Three traces along each line and two lines, one from each grid.
  EXPECT_EQ(w.TracesYScanEdit->value(), 3);
  EXPECT_EQ(w.NumberYScanEdit->value(), 2);
  EXPECT_EQ(w.LineIncrementEdit->text().toStdString(), "0.5");
  EXPECT_TRUE(io::ImportSettings.SwapBytes);
  EXPECT_EQ(io::ImportResult.ImportCaller, 0);
}

TEST_F(Snv3DScanFormTest, AnalyseYScansProposesTheChosenFilesAndTheirAverageTraces) {
  TSnv3DScanForm& w = Shown();
  std::vector<std::string> chosen;
  for (int32_t f = 1; f <= 12; ++f) {
    const std::string name = "Y" + std::to_string(f);
    // Each file gets values of its own: trace 4, sample 1 of file 2 is 200 + 1 + 1 = 202.
    scantest::WriteDt1Line(folder_.Path(), name, 500, 4, [f](int32_t t, int32_t s) { return float(f * 100 + s + t % 3); });
    chosen.push_back(folder_ / (name + ".DT1"));
  }
  w.DataFormatRadioGroup->SetItemIndex(2);
  w.DataAcquisitionType->SetItemIndex(2);
  w.FileNameEdit->setText("ab");
  QListWidget list;
  // The hook hands out the local list, so it holds a reference that is valid just inside this
  // test.
  ScanWindowDialogs.ShowListBoxWindow = [&list] { return &list; };
  prompter_.QueueOpenFiles(chosen);
  prompter_.QueueYesNo(true);
  // One handler serves both analyse buttons; the sender passed in selects the y-scans.
  w.AnalyseXScansClick(w.AnalyseYScans);
  // Cleared before the next assertion can return early, otherwise the hook would keep pointing to
  // a destroyed list.
  ScanWindowDialogs = {};
  ASSERT_FALSE(prompter_.Questions().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(prompter_.Questions().back(),
            "nr.of 2D-files: 12- average nr.of traces per file: 500 - do you want to take over these values?");
  EXPECT_EQ(w.NumberYScanEdit->value(), 12);
  EXPECT_EQ(w.TracesYScanEdit->value(), 500);
  EXPECT_EQ(w.DataAcquisitionType->ItemIndex(), 2);  // given back after the analysis
  // The typed name padded to 8 characters, composed as the import names its outputs.
  EXPECT_EQ(io::ImportConversion.ConvertedDataFile, folder_ / "AB______.DAT");
  EXPECT_TRUE(platform::FileExists(io::ImportConversion.ConvertedDataFile));
  EXPECT_GT(list.count(), 0);  // the import report of the run
}

TEST_F(Snv3DScanFormTest, FixedArrayFilesAreCountedFromTheirOwnPositionsAndCombinedInTheirOrder) {
  TSnv3DScanForm& w = Shown();
  // Two x-scans: LID1 starts at 10.3 and lies at 5.2 across, LID2 at 10.5 and 5.4; 4 traces
  // 0.1 apart each.
  for (const char* name : {"LID10001.dt", "LID20001.dt"}) {
    std::filesystem::copy_file(scantest::ImportFixtureFolder() + "/" + name, folder_ / name);
  }
  w.DataFormatRadioGroup->SetItemIndex(ScanFormatIdsFixedArray);
  // Chosen in reverse, so the order in ImportFileList cannot simply be that of the choice.
  prompter_.QueueOpenFiles({folder_ / "LID20001.dt", folder_ / "LID10001.dt"});
  bool cancel = false;
  w.ImportScanFiles(w.AnalyseXScans, cancel);
  ASSERT_FALSE(cancel) << prompter_.LastMessageText();
  EXPECT_EQ(w.NumberXScanEdit->value(), 2);
  // The scans cover 10.3 to 10.6 and 10.5 to 10.8; together that is 10.3 to 10.8, six positions
  // 0.1 apart.
  EXPECT_EQ(w.TracesXScanEdit->value(), 6);  // the later start adds two leading traces
  EXPECT_EQ(w.NumberYScanEdit->value(), 0);
  // The distance between the lines, 5.4 - 5.2, replaces the increment in the edit.
  EXPECT_EQ(w.LineIncrementEdit->text().toStdString(), "0.2");
  EXPECT_EQ(io::ImportConversion.ImportFileList[1], "LID10001.dt");
  EXPECT_EQ(io::ImportConversion.ImportFileList[2], "LID20001.dt");
  // One entry more than files, as the entries used start at 1.
  ASSERT_EQ(ScanImportGeometry.FileStarts.size(), 3U);
  // This is the start of LID2, although slot 1 of ImportFileList names LID1, so the two lists must
  // not be matched by index.
  EXPECT_NEAR(ScanImportGeometry.FileStarts[1], 10.5, 1e-6);  // in the order converted
  double start = 0, end = 0;
  shell::GetProfileStartEnd(start, end);
  EXPECT_NEAR(start, 10.3, 1e-6);
  // Reuses both variables, now for the positions across the scans instead of along them.
  shell::GetProfileConstantStartEnd(start, end);
  EXPECT_NEAR(start, 5.2, 1e-6);
  EXPECT_NEAR(end, 5.4, 1e-6);
}

TEST_F(Snv3DScanFormTest, ABaselineShiftsEveryScanByItsOffsetAndPlacesItAcrossByTheScanIncrement) {
  TSnv3DScanForm& w = Shown();
  for (const char* name : {"A", "B"}) {
    for (const char* extension : {".RD3", ".RAD"}) {
      // Both scans are copies of one fixture and so have the same start of their own; a difference
      // between them can come from the baseline alone.
      std::filesystem::copy_file(scantest::ImportFixtureFolder() + "/COMMA" + extension,
                                 folder_ / (std::string(name) + extension));
    }
  }
  // The entries A and B bear the names of the two scans, and their offsets differ by 1 while all
  // else but the position is equal.
  std::ofstream(folder_ / "survey.obm", std::ios::binary)
      << "survey\r\nunits\r\n---\r\nB1: 0\r\nB2: 0\r\nE1: 10\r\nE2: 0\r\nentries: 2\r\n"
      << "A\r\noffset: 0.5\r\nangle: 90\r\nposition: 0\r\n"
      << "B\r\noffset: 1.5\r\nangle: 90\r\nposition: 1\r\n";
  w.DataFormatRadioGroup->SetItemIndex(ScanFormatMalaRd3);
  w.MalaReadBaseline->setChecked(true);
  w.MalaReadBaselineValue->setText("1");
  w.LineIncrementEdit->setText("0.25");
  // Setting the text does not store it; this reading puts the baseline value and the increment in
  // place before the import uses them.
  ASSERT_TRUE(w.ReadScanEdits());
  // Queued in the order of the questions: first the scans, then the baseline file.
  prompter_.QueueOpenFiles({folder_ / "A.RD3", folder_ / "B.RD3"});
  prompter_.QueueOpenFiles({folder_ / "survey.obm"});
  bool cancel = false;
  w.ImportScanFiles(w.AnalyseXScans, cancel);
  ASSERT_FALSE(cancel) << prompter_.LastMessageText();
  const ScanImportGeometryState& g = ScanImportGeometry;
  ASSERT_EQ(g.FileStarts.size(), 3U);
  // Start + (1 - 0.5) and start + (1 - 1.5): one metre apart; across 0 and 0.25.
  EXPECT_NEAR(g.FileStarts[1] - g.FileStarts[2], 1.0, 1e-6);
  EXPECT_NEAR(g.FilePositionsAcross[1], 0.0, 1e-6);
  EXPECT_NEAR(g.FilePositionsAcross[2], 0.25, 1e-6);
  EXPECT_EQ(w.NumberXScanEdit->value(), 2);
  EXPECT_EQ(w.LineIncrementEdit->text().toStdString(), "0.25");  // the baseline keeps it
}

TEST_F(Snv3DScanFormTest, TheWindowFitsTheSmallestScreenWithWholeCaptions) {
  TSnv3DScanForm& w = Shown();
  platform::testsupport::ExpectFitsWithWholeCaptions(w);
  platform::testsupport::ExpectFrameFitsFreeArea(w);
  // A picture is saved just when the environment variable names a folder; an ordinary run writes
  // nothing.
  if (const char* shots = std::getenv("SV_SHOTS_DIR")) w.grab().save(QString::fromLocal8Bit(shots) + "/scan3d.png");
}

}  // namespace
}  // namespace threed
