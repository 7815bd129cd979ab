// The save-picks dialog's saves driven offscreen through its handlers: every format written and
// read back, the automatic save, the binary save's options, the labels and buttons that follow
// the format, and the messages of the dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "io/forms/IoFormsState.h"
#include "io/forms/SingleChartForm.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "pickfiles/tests/OutsideTools.h"
#include "pickfiles/tests/PickProfileFixture.h"
#include "picks/BoreholeFiles.h"
#include "picks/PickAsciiExport.h"
#include "picks/forms/PickAutoSave.h"
#include "picks/forms/PickFormsState.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/qt/LineChart.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/WindowPlacement.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/WindowFit.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

namespace fs = std::filesystem;

// Gives each test a project folder with one profile on disk, four picks in the shared pick state,
// and the dialog that saves them. The tests set the dialog's controls, call its handlers and then
// read the written files, the shared state or the scripted prompter. Answers to questions and file
// dialogs have to be queued before the call that asks for them.
class PickSaveDialogTest : public testsupport::PickProfileTest {
 protected:
  // The base SetUp runs first, then the folders are made, then the profile and picks, and the
  // dialog last, so that it is created with the project state already in place.
  void SetUp() override {
    PickProfileTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    shell::Globals.ProgramDir = folder_.Path();
    for (const char* sub : {"ASCII", "LINEDATA", "PROCDATA"}) fs::create_directory(folder_ / sub);
    // Trace t gets receiver x 100 + t, so trace 4 carries 104. With an increment of 0.5, trace 2
    // lies at distance 0.5 and trace 8 at 3.5.
    data_ = WriteProfile("PROCDATA/LINE1.DAT", {.traces = 20, .samples = 16, .traceIncrement = 0.5F},
                         [](int32_t t, shell::TTraceRecord& h, auto&) {
                           h.RecX = 100 + t;
                           h.RecY = 200;
                         });
    // Entry 1 is the data file used while PickSaveSource is 0; source 10 takes its name from entry
    // 10 instead.
    shell::FileHeader.DataFileNames[1] = data_;
    shell::FileHeader.DataType = 0;
    // Each entry is trace, time and code. Two picks have code 3 and two have code 4, so a save
    // restricted to one of these codes keeps exactly two.
    SetPicks({{2, 5.5, 3}, {4, 6.5, 3}, {6, 7.5, 4}, {8, 8.5, 4}});
    // The receivers deliberately differ from those of the profile (102 to 108, 200), so a test can
    // tell whether a save took positions from the picks or from the trace headers.
    for (LineGraphValueRecord& pick : picks_.LineGraphValues) pick.ReceiverX = 7, pick.ReceiverY = 45;
    // The dialog saves the shared set, not picks_. The count is kept beside the set and has to be
    // copied with it.
    PickSets.ActLineGraph = picks_;
    PickSets.ActLineGraphPointCount = count_;
    form_ = &EnsurePickSave(&owner_);
    // A velocity of 0 makes the save raise a message, so a valid one is entered here to keep the
    // other tests free of it.
    form_->MeanVelocityEdit->setText("0.1");
  }
  // The dialog goes while owner_ is still alive. Qt then takes it off its parent's child list, so
  // the later destruction of owner_ does not delete it a second time.
  void TearDown() override {
    delete PickForms.PickSave;
    PickProfileTest::TearDown();
  }
  // Calls the save handler directly, so it returns after the save has run. The name has no folder
  // or extension; the dialog adds both from the format, for example "OUT" with item 0 becomes
  // LINEDATA/OUT.PCK. Crosshole saves cannot use this helper because they choose the format in
  // another group.
  void Save(int item, const std::string& name = "OUT") {
    form_->FormatGroup->SetItemIndex(item);
    form_->FileNameEdit->setText(QString::fromStdString(name));
    form_->SaveButtonClick(form_->SaveButton);
  }
  // The format here is the reader's number, not the dialog's item: binary is item 0 but reader
  // format 1, and the ASCII columns are item 3 but reader format 6. A failed read is recorded as a
  // test failure and does not stop the caller.
  int32_t ReadBack(const std::string& file, int32_t format) {
    TotalLineGraphRecord set;
    int32_t count = 0;
    bool failed = true;
    std::string name = file;
    LoadPickFile(count, set, failed, name, {.Format = format});
    EXPECT_FALSE(failed) << file;
    return count;
  }

  QWidget owner_;
  TPickSave* form_ = nullptr;
  std::string data_;
};

TEST_F(PickSaveDialogTest, AutomaticSaveWritesPickFileAndColumnsUnderTheAutomaticName) {
  form_->AutoSaveCheck->setChecked(true);
  form_->AutoSaveSonvexWin->setChecked(true);
  form_->AutoSaveAsciiColumns->setChecked(true);
  // One yes covers both files, because the question is put once for the whole automatic save.
  prompter_.QueueYesNo(true);
  OfferAutomaticPickSave(&owner_);
  EXPECT_EQ(prompter_.Questions().back(), "do you wish to save the actual picks using the automatic filename?");
  EXPECT_TRUE(form_->AutomaticName->isChecked());
  // The automatic save works through the format group itself, which is left on the columns item.
  EXPECT_EQ(form_->FormatGroup->ItemIndex(), 3);
  EXPECT_EQ(ReadBack(folder_ / "LINEDATA/LINE1.PCK", 1), 4);
  EXPECT_EQ(ReadBack(folder_ / "ASCII/LINE1.PCK", 6), 4);

  // Both files are removed first, so that their absence after the "no" shows that nothing was
  // written again.
  fs::remove(folder_ / "LINEDATA/LINE1.PCK");
  fs::remove(folder_ / "ASCII/LINE1.PCK");
  prompter_.QueueYesNo(false);
  OfferAutomaticPickSave(&owner_);
  EXPECT_FALSE(fs::exists(folder_ / "LINEDATA/LINE1.PCK"));
  EXPECT_FALSE(fs::exists(folder_ / "ASCII/LINE1.PCK"));
  // With the box unticked no question is put at all: no answer is queued and the count stays at
  // the two questions asked before.
  form_->AutoSaveCheck->setChecked(false);
  OfferAutomaticPickSave(&owner_);
  EXPECT_TRUE(prompter_.AllAnswersUsed());
  EXPECT_EQ(prompter_.Questions().size(), 2U);
}

TEST_F(PickSaveDialogTest, BinarySaveOptions) {
  // The backup is a second file beside the first, with "_backup" added to the name, and both must
  // hold the same bytes.
  form_->BackupFile->setChecked(true);
  Save(0);
  std::string saved, backup;
  platform::ReadWholeFile(folder_ / "LINEDATA/OUT.PCK", saved);
  platform::ReadWholeFile(folder_ / "LINEDATA/OUT_backup.PCK", backup);
  EXPECT_EQ(saved, backup);
  EXPECT_EQ(ReadBack(folder_ / "LINEDATA/OUT.PCK", 1), 4);

  // No pick has code 9, so the file is still written but ends after its header.
  PickSets.ActPickCode = 9;
  form_->SaveOnlyPicksWithActualCode->setChecked(true);
  Save(0, "ONLY");
  EXPECT_EQ(fs::file_size(folder_ / "LINEDATA/ONLY.PCK"), sizeof(LineGraphHeaderRecord));
  // The same name is saved again with a code that picks 2 and 3 carry, so the header-only file is
  // replaced by one with two entries.
  PickSets.ActPickCode = 4;
  Save(0, "ONLY");
  EXPECT_EQ(ReadBack(folder_ / "LINEDATA/ONLY.PCK", 1), 2);
}

TEST_F(PickSaveDialogTest, PositionsAreRefreshedExceptForThe3DSource) {
  for (const int32_t source : {0, 1}) {
    SCOPED_TRACE(source);
    // Neither the profile nor SetUp gives -1, so the value shows whether the save touched the
    // pick. Pick 1 lies on trace 4, hence 104 after a refresh from the headers.
    PickSets.ActLineGraph.LineGraphValues[1].ReceiverX = -1;
    PickSaveShared.PickSaveSource = source;
    // FormShow adapts the controls to the source, so the source has to be set before it.
    form_->FormShow();
    EXPECT_EQ(form_->CheckForShotReceiversPositions->isEnabled(), source == 0);
    Save(0);
    EXPECT_EQ(PickSets.ActLineGraph.LineGraphValues[1].ReceiverX, source == 0 ? 104 : -1);
  }
}

TEST_F(PickSaveDialogTest, EveryFormatReadsBackThroughItsReader) {
  // Pick i (from 0) lies on trace 2 + 2i at distance 0.5 + i and time 5.5 + i, its receiver at
  // (7 + i, 45 - i); trace t of the profile has its receiver x at 100 + t.
  for (int i = 0; i < 4; ++i) {
    LineGraphValueRecord& pick = PickSets.ActLineGraph.LineGraphValues[static_cast<size_t>(i)];
    pick.ReceiverX = 7 + i;
    pick.ReceiverY = 45 - i;
  }
  // The order of the clicks gives the column order: trace number, distance, time.
  for (const FreeAsciiQuantity q : {FreeAsciiQuantity::TraceNumber, FreeAsciiQuantity::ProfileDistance,
                                    FreeAsciiQuantity::TravelTimes}) {
    form_->FreeFormatBoxes[static_cast<size_t>(q)]->click();
  }
  // The free-format reader takes its columns from the stored parameter file. Without this step it
  // could not know which columns FREE.PCK holds.
  form_->SaveAsciiFreeParameters->click();
  // Pairs each dialog item with the reader's own format number. The distance differs by layout:
  // for pick 1 the plain layouts give 1.5, the 2D tomography file 104 and the 3D one 8.
  struct Case {
    int item;
    const char* file;
    int32_t readerFormat;
    double (*distance)(int i);  // the distance the reader gives pick i
  } cases[] = {
      {1, "ASCII/FREE.PCK", 8, [](int i) { return 0.5 + i; }},
      {3, "ASCII/COLS.PCK", 6, [](int i) { return 0.5 + i; }},
      {4, "ASCII/TOMO2.TOM", 3, [](int i) { return 102.0 + 2 * i; }},  // the receiver x of the trace
      {5, "ASCII/TOMO3.TOM", 4, [](int i) { return 7.0 + i; }},        // the receiver x of the pick
      {7, "ASCII/DIFF.PCK", 7, [](int i) { return 0.5 + i; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // Only the stem is typed in, so "ASCII/TOMO2.TOM" becomes "TOMO2" and the folder and extension
    // checked are the ones the dialog chose.
    Save(c.item, fs::path(c.file).stem());
    TotalLineGraphRecord set;
    int32_t count = 0;
    bool failed = true;
    std::string file = folder_ / c.file;
    LoadPickFile(count, set, failed, file, {.Format = c.readerFormat});
    ASSERT_FALSE(failed);
    // The loop below indexes four values, so a shorter set has to end the test here.
    ASSERT_EQ(count, 4);
    for (int i = 0; i < 4; ++i) {
      const LineGraphValueRecord& pick = set.LineGraphValues[static_cast<size_t>(i)];
      EXPECT_NEAR(pick.Distance, c.distance(i), 1e-5) << i;
      EXPECT_NEAR(pick.Time, 5.5 + i, 1e-5) << i;
    }
  }
  // KML and DXF are checked with outside programs, which shows that other software can read them
  // and not just this program.
  Save(2, "GEO");
  const std::string kml = testsupport::RunForOutput("ogrinfo -ro -al " + folder_ / "ASCII/GEO.kml");
  EXPECT_NE(kml.find("Feature Count: 4"), std::string::npos) << kml;
  // Each search starts where the last point was found, so the order of the points is tested too.
  // After a failed search the position is npos and the remaining searches fail as well.
  size_t at = 0;
  for (const char* point : {"POINT (7 45)", "POINT (8 44)", "POINT (9 43)", "POINT (10 42)"}) {
    at = kml.find(point, at);
    EXPECT_NE(at, std::string::npos) << point << "\n" << kml;
  }
  Save(8, "GEO");
  const std::string script = folder_.Write("read.py",
                                           "import sys, ezdxf\n"
                                           "doc = ezdxf.readfile(sys.argv[1])\n"
                                           "print('errors', len(doc.audit().errors))\n"
                                           "for e in doc.modelspace():\n"
                                           "    p = e.dxf.location\n"
                                           "    print(e.dxftype(), e.dxf.layer, '%g %g' % (p.x, p.y))\n");
  // The layer printed for each point is its pick code, 3 for the first two and 4 for the others,
  // and the positions are the picks' own receivers.
  EXPECT_EQ(testsupport::RunForOutput("/usr/bin/python3 " + script + " " + folder_ / "ASCII/GEO.dxf"),
            "errors 0\nPOINT 3 7 45\nPOINT 3 8 44\nPOINT 4 9 43\nPOINT 4 10 42\n");
  // The borehole format has fixed columns, so the fields are cut out by position. Pick 3 has to
  // give 3.5 * 0.1 = 0.35; the tolerance of 0.006 leaves room for rounding to two decimals.
  Save(9, "GV");
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextFileLines(folder_ / "ASCII/GV.GVP", lines));
  ASSERT_EQ(lines.size(), 4U);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(BoreholeField(lines[static_cast<size_t>(i)], 9, 16), (0.5 + i) * 0.1, 0.006) << i;
    EXPECT_EQ(BoreholeField(lines[static_cast<size_t>(i)], 103, 107), i < 2 ? 3 : 4) << i;
  }
  EXPECT_GE(form_->ListBox1->count(), 4);

  // The binary file last: its save takes the receivers from the trace headers first.
  Save(0, "BIN");
  TotalLineGraphRecord binary;
  int32_t count = 0;
  bool failed = true;
  std::string file = folder_ / "LINEDATA/BIN.PCK";
  // No format is named here, so the reader's default has to recognise the binary file.
  LoadPickFile(count, binary, failed, file);
  ASSERT_EQ(count, 4);
  EXPECT_EQ(binary.LineGraphValues[3].TraceNumber, 8);
  EXPECT_EQ(binary.LineGraphValues[3].Time, 8.5);
  EXPECT_EQ(binary.LineGraphValues[3].Code, 4);
  // 108 is the header value of trace 8. The pick held 10 before this save, which is why a binary
  // save placed earlier would have upset the coordinates expected above.
  EXPECT_EQ(binary.LineGraphValues[3].ReceiverX, 108);
}

TEST_F(PickSaveDialogTest, MigrationWritesPointsAndShowsThemInTheBoreholeWindow) {
  // Builds a straight borehole of two points. After 48 blanks come three fixed-width numbers, 12,
  // 12 and 10 characters wide; only the second changes, from 0 to 20.
  std::string track;
  for (int i = 0; i <= 1; ++i) track += std::string(48, ' ') + "       0.000" + (i == 0 ? "       0.000" : "      20.000") + "     0.000\r\n";
  const std::string hole = folder_.Write("hole.txt", track);
  form_->FormatGroup->SetItemIndex(10);
  form_->GV2VelocityEdit->setText("0.1");
  form_->GV2AngleStringGrid->item(0, 1)->setText("45");
  // The save first asks a question and then opens a file dialog for the borehole line, so both
  // answers wait in the queue.
  prompter_.QueueYesNo(true);
  prompter_.QueueOpenFiles({hole});
  form_->FileNameEdit->setText("MIG");
  // "3DView" hands the borehole axis and the migrated points to the 3D cube window.
  std::vector<std::string> cubeFiles;
  // Stands in for the 3D window and records the two file names it would be given.
  PickSaveCube.ShowMigration = [&cubeFiles](QWidget*, const std::string& borehole, const std::string& migration) {
    cubeFiles = {borehole, migration};
  };
  form_->GV3DView->setChecked(true);
  form_->SaveButtonClick(form_->SaveButton);
  // Unticked again so that the second migration below does not hand its files to the cube window.
  form_->GV3DView->setChecked(false);
  EXPECT_EQ(cubeFiles, (std::vector<std::string>{shell::Globals.ProjectDir + "/ASCII/emrbohr.txt",
                                                 folder_ / "ASCII/MIG.GVZ"}));
  // GVAngles counts from 1, so row 0 of the grid is entry 1.
  EXPECT_EQ(PickSaveShared.GVAngles[1], 45);
  std::vector<std::string> angles;
  ASSERT_TRUE(ReadTextFileLines(folder_ / "ASCII/MIG.GVA", angles));
  // The angle file has one line per class and two fields six characters wide, the start of the
  // class and its angle. Classes are 25 apart, so the second line starts with 25.
  ASSERT_EQ(angles.size(), 400U);
  EXPECT_EQ(angles[0], "     0    45");
  EXPECT_EQ(angles[1], "    25     0");
  EXPECT_TRUE(fs::exists(folder_ / "ASCII/MIG.GVZ"));
  ASSERT_NE(PickForms.BoreholeForm, nullptr);
  EXPECT_EQ(PickSaveShared.BoreholeViewMode, 1);
  EXPECT_EQ(PickSaveShared.MigrationFileName, folder_ / "ASCII/MIG.GVZ");
  // Closing the dialog also removes the borehole window it opened. The dialog object itself lives
  // on and is used further below.
  form_->close();
  EXPECT_EQ(PickForms.BoreholeForm, nullptr);

  // Reset and load have to keep the array and the grid in step, so both are checked after each.
  // The reset makes sure that the 45 seen afterwards comes from the file.
  form_->GV2ResetAngles->click();
  EXPECT_EQ(PickSaveShared.GVAngles[1], 0);
  EXPECT_EQ(form_->GV2AngleStringGrid->item(0, 1)->text(), "0");
  prompter_.QueueOpenFiles({folder_ / "ASCII/MIG.GVA"});
  form_->GV2LoadAngles->click();
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "Migrationsrichtung (*.gva)|*.gva");
  EXPECT_EQ(PickSaveShared.GVAngles[1], 45);
  EXPECT_EQ(form_->GV2AngleStringGrid->item(0, 1)->text(), "45");

  // An angle file that cannot be written is reported, and the migration goes on.
  fs::create_directory(folder_ / "ASCII/MIG2.GVA");
  prompter_.QueueYesNo(true);
  // With this hook answering true the save uses the borehole line already chosen, so only the
  // question needs an answer and no file dialog is queued.
  PickSaveHandOver.BoreholeItemChecked = [] { return true; };
  Save(10, "MIG2");
  PickSaveHandOver.BoreholeItemChecked = nullptr;
  EXPECT_EQ(prompter_.MessageTexts().at(0), "error during opening outputfile " + folder_ / "ASCII/MIG2.GVA");
  BoreholePoints points;
  BoreholeRanges ranges;
  bool failed = true;
  // The points file is read back to show that it was completed after the angle file had failed.
  ReadGVMigrationFile(points, ranges, failed, folder_ / "ASCII/MIG2.GVZ", true);
  EXPECT_FALSE(failed);
  EXPECT_GT(points.Count, 0);
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

TEST_F(PickSaveDialogTest, FileNameLabelFollowsEveryKeystroke) {
  form_->FormatGroup->SetItemIndex(9);
  form_->FileNameEdit->setText("GV");
  EXPECT_EQ(form_->FileNameLabel->text(), "filename:");
  folder_.Write("ASCII/GV.GVP", "x");
  // QLineEdit sends no change signal when the same text is set again. The detour over "GV2" makes
  // the label look for the file once more.
  form_->FileNameEdit->setText("GV2");
  form_->FileNameEdit->setText("GV");
  EXPECT_EQ(form_->FileNameLabel->text(), "filename: - file already exists");
  // The label also follows the format: item 7 looks for GV.PCK, which does not exist yet, while
  // item 9 found GV.GVP.
  form_->FormatGroup->SetItemIndex(7);
  EXPECT_EQ(form_->FileNameLabel->text(), "filename:");
  folder_.Write("ASCII/GV.PCK", "x");
  // A typed extension does not count; "GV.txt" is checked as GV.PCK, the name the save would use.
  form_->FileNameEdit->setText("GV.txt");
  EXPECT_EQ(form_->FileNameLabel->text(), "filename: - file already exists");
}

TEST_F(PickSaveDialogTest, CrossholeCloseRules) {
  // The mode has to be set before the dialog is shown, because showing it decides which of the two
  // format groups is visible.
  shell::Globals.CrossholeMode = true;
  form_->CloseAfterSaving->setChecked(true);
  form_->show();
  EXPECT_TRUE(form_->Crosshole_FormatGroup->isVisible());
  EXPECT_FALSE(form_->FormatGroup->isVisible());
  form_->Crosshole_FormatGroup->SetItemIndex(0);
  form_->FileNameEdit->setText("XHOLE");
  form_->SaveButtonClick(form_->SaveButton);
  // "close after saving" is ticked, yet the tomography item leaves the dialog open; the pick file
  // of item 1 closes it. Crosshole files go straight into the project folder, not into ASCII or
  // LINEDATA.
  EXPECT_TRUE(form_->isVisible());
  EXPECT_TRUE(fs::exists(folder_ / "XHOLE.TOM"));
  form_->Crosshole_FormatGroup->SetItemIndex(1);
  form_->SaveButtonClick(form_->SaveButton);
  EXPECT_FALSE(form_->isVisible());
  EXPECT_TRUE(fs::exists(folder_ / "XHOLE.PCK"));
}

TEST_F(PickSaveDialogTest, CrossholeSonvexWinSavesOnlyTheActualCodeWhenAsked) {
  shell::Globals.CrossholeMode = true;
  // Crosshole mode has its own format group, so the choice is made there and the handler is called
  // without Save.
  form_->Crosshole_FormatGroup->SetItemIndex(1);
  form_->SaveOnlyPicksWithActualCode->setChecked(true);
  PickSets.ActPickCode = 4;
  form_->FileNameEdit->setText("XHOLE");
  form_->SaveButtonClick(form_->SaveButton);
  EXPECT_EQ(ReadBack(folder_ / "XHOLE.PCK", 1), 2);
}

TEST_F(PickSaveDialogTest, CrossholeViewGraphDrawsEachPicksVelocityOverItsSourceDepth) {
  shell::Globals.CrossholeMode = true;
  form_->show();
  form_->Crosshole_FormatGroup->SetItemIndex(0);
  form_->ViewGraph->setChecked(true);
  form_->FileNameEdit->setText("XHOLE");
  form_->SaveButtonClick(form_->SaveButton);
  ASSERT_NE(io::SingleChartForm, nullptr);
  const io::TSingleChartForm& chart = *io::SingleChartForm;
  EXPECT_TRUE(chart.isVisible());
  EXPECT_EQ(chart.SingleChartMode, 2);
  EXPECT_EQ(chart.windowTitle(), "view graph");
  EXPECT_EQ(chart.ActualChart->Caption(), "velocity depth");
  // The velocities (last column) and source z (fifth) of the written lines span the chart.
  std::ifstream tom(folder_ / "XHOLE.TOM");
  std::vector<std::pair<double, double>> points;
  for (std::string line; std::getline(tom, line);) {
    std::istringstream fields(line);
    std::vector<double> values;
    // Reads numbers until the line gives no more, so the size check catches a lost column as well
    // as two columns that ran together.
    for (double v = 0; fields >> v;) values.push_back(v);
    ASSERT_EQ(values.size(), 10U) << line;
    // Velocity comes first in the pair because pairs compare by their first member, which makes
    // minmax_element below find the velocity range.
    points.emplace_back(values[9], values[4]);
  }
  // The iterators below are dereferenced, so the list must not be empty.
  ASSERT_EQ(points.size(), 4U);
  const auto [low, high] = std::minmax_element(points.begin(), points.end());
  EXPECT_LT(chart.ActualChart->XLow(), low->first);
  EXPECT_GT(chart.ActualChart->XHigh(), high->first);
  EXPECT_GT(low->first, 0) << "picks with times give velocities";
  // The curve passes through each point.
  const QImage picture = chart.ActualChart->Picture();
  for (const auto& [velocity, depth] : points) {
    // The data point is turned into a picture position, and one dark pixel in the 3 by 3 block
    // around it is enough. This allows for rounding and for the smoothing of the line.
    const QPoint p = chart.ActualChart->PixelOf(velocity, depth).toPoint();
    int dark = 0;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) dark += qGray(picture.pixel(p.x() + dx, p.y() + dy)) < 100 ? 1 : 0;
    }
    EXPECT_GT(dark, 0) << velocity << " " << depth;
  }
  // The fixture's own TearDown deletes just the save dialog, so the chart window is deleted here.
  delete io::SingleChartForm;
}

TEST_F(PickSaveDialogTest, MarkButtonMarksTheCodesThePicksReach) {
  struct Case {
    // Row r of the grid stands for the class starting at 25 * r. A single pick of code 130 marks
    // rows 2 to 5, that is 50 to 125; a negative code counts by its size, so -30 reaches 0 and 25.
    int32_t code;
    std::vector<int> marked;
  } cases[] = {{130, {50, 75, 100, 125}}, {0, {0}}, {-30, {0, 25}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SetPicks({{3, 5, c.code}});
    PickSets.ActLineGraph = picks_;
    PickSets.ActLineGraphPointCount = count_;
    form_->GV2ActualizeAngleColors->click();
    std::vector<int> marked;
    for (int row = 0; row < form_->GV2AngleStringGrid->rowCount(); ++row) {
      // A marked row is known by the "! " before its text. Each case expects just its own rows, so
      // the button also has to take off the marks of the case before.
      if (form_->GV2AngleStringGrid->item(row, 0)->text().startsWith("! ")) marked.push_back(row * 25);
    }
    EXPECT_EQ(marked, c.marked);
  }
}

TEST_F(PickSaveDialogTest, ObjectNumberComesFromTheDataFileName) {
  struct Case {
    const char* dataFile;
    // The number is the part before the underscore or the extension, cut to its last six
    // characters. "OBJ12345_7.00T" gives "OBJ12345" and then "J12345", while "/P/K1" has five
    // characters and stays whole, path included.
    const char* objectNumber;
  } cases[] = {{"AB.00T", "AB"}, {"", ""}, {"OBJ12345_7.00T", "J12345"}, {"/P/K1_2.00T", "/P/K1"}};
  for (const Case& c : cases) {
    shell::FileHeader.DataFileNames[1] = c.dataFile;
    form_->FormShow();
    EXPECT_EQ(form_->GV1ONREdit->text().toStdString(), c.objectNumber) << c.dataFile;
  }
}

TEST_F(PickSaveDialogTest, AutomaticNameFollowsTheWindowThatHoldsThePicks) {
  form_->AutomaticName->click();
  EXPECT_EQ(form_->FileNameEdit->text(), "LINE1");
  // Source 10 takes the name from entry 10 of the data files. Folder and extension are dropped and
  // the rest is put in capitals: "fixed.01T" gives "FIXED".
  PickSaveShared.PickSaveSource = 10;
  shell::FileHeader.DataFileNames[10] = "/p/PROCDATA/fixed.01T";
  EXPECT_EQ(form_->AutomaticNameText(), "FIXED");
  // The quick 2D mode goes before the source: source 10 is still set, but the name now comes from
  // the imported file.
  shell::Globals.Quick2DMode = true;
  LayerShowHandOver.ImportBaseName = [] { return std::string("/in/quick.dzt"); };
  EXPECT_EQ(form_->AutomaticNameText(), "QUICK");
  LayerShowHandOver.ImportBaseName = nullptr;
}

TEST_F(PickSaveDialogTest, DifferenceLayoutTakesTheDisabledNthPick) {
  // The value is entered before the format disables the edit. The export still uses it, so of four
  // picks every second one is written and the file has two lines.
  form_->NThPickEdit->setValue(2);
  form_->FormatGroup->SetItemIndex(7);
  EXPECT_FALSE(form_->NThPickEdit->isEnabled());
  AsciiPickExportRequest request;
  ASSERT_TRUE(form_->TextExportRequest(7, request));
  EXPECT_EQ(request.NthPick, 2);
  EXPECT_EQ(request.OutputPath, folder_ / "ASCII/");
  Save(7, "DIFF");
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextFileLines(folder_ / "ASCII/DIFF.PCK", lines));
  EXPECT_EQ(lines.size(), 2U);
}

TEST_F(PickSaveDialogTest, ClosingTheListClosesTheDialogForItemsUpToDxf) {
  for (const int item : {0, 3, 8, 9, 10}) {
    SCOPED_TRACE(item);
    // The dialog is shown anew in each round, since items 0, 3 and 8 close it. Items 9 and 10 only
    // lose the list.
    form_->show();
    form_->FormatGroup->SetItemIndex(item);
    form_->ListBox1->addItem("x");
    form_->ListBox1->show();
    form_->ExitListBox1->click();
    EXPECT_EQ(form_->ListBox1->count(), 0);
    EXPECT_EQ(form_->isVisible(), item >= 9);
  }
}

TEST_F(PickSaveDialogTest, OptionControlsFollowEachOther) {
  form_->show();
  form_->FormatGroup->SetItemIndex(3);
  // The coordinate boxes are never both ticked, and shot/rec. stays while the times are ticked.
  QCheckBox* rec = form_->CheckXYZReccoordinates;
  QCheckBox* shot = form_->CheckXYZShotReccoordinates;
  const auto boxes = [&] { return std::pair{rec->isChecked(), shot->isChecked()}; };
  rec->click();
  EXPECT_EQ(boxes(), std::pair(true, false));
  shot->click();
  EXPECT_EQ(boxes(), std::pair(false, true));
  rec->click();
  EXPECT_EQ(boxes(), std::pair(true, false));
  // Ticking the times moves the tick from the receiver box to the shot/rec. box, and from then on
  // clicks on either box change nothing.
  form_->CheckTimes->click();
  EXPECT_EQ(boxes(), std::pair(false, true));
  rec->click();
  EXPECT_EQ(boxes(), std::pair(false, true));
  shot->click();
  EXPECT_EQ(boxes(), std::pair(false, true));

  // Several pick files leave no coordinates; angles only for three components in one file.
  bool threeComponents = true;
  // The hook reads the local variable by reference, so changing it later is enough; the controls
  // take up the new answer at the next FormShow or change of format.
  PickSaveHandOver.ThreeComponentMode = [&] { return threeComponents; };
  form_->FormShow();
  EXPECT_TRUE(form_->CheckAngles->isEnabled());
  form_->ExportSeveralPickFiles->click();
  for (QWidget* control : std::initializer_list<QWidget*>{rec, shot, form_->AutomaticName, form_->CheckTimes,
                                                          form_->CheckAngles}) {
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  }
  EXPECT_TRUE(form_->CheckDepths->isEnabled());
  // Turned off again so that the controls found disabled below are disabled by the difference
  // layout and not by this box.
  form_->ExportSeveralPickFiles->click();
  threeComponents = false;
  form_->FormatGroup->SetItemIndex(7);
  for (QWidget* control : std::initializer_list<QWidget*>{form_->CheckTimes, form_->NThPickEdit, form_->NthPick,
                                                          form_->CheckDepths, form_->CheckAmplitudes,
                                                          form_->CheckPickCodes, form_->ExportSeveralPickFiles,
                                                          form_->CheckAngles}) {
    EXPECT_FALSE(control->isEnabled());
  }
  EXPECT_TRUE(rec->isEnabled());
  // The hook refers to a local variable and must not outlive it.
  PickSaveHandOver.ThreeComponentMode = nullptr;

  // KML waypoints and elevations.
  form_->FormatGroup->SetItemIndex(2);
  form_->KMLCoordinateWaypoints->SetItemIndex(1);
  EXPECT_TRUE(form_->KMLNthKMLPickEdit->isEnabled());
  EXPECT_TRUE(form_->KMLCoordinateWaypointsStyle->isEnabled());
  form_->KMLCoordinateWaypoints->SetItemIndex(0);
  EXPECT_FALSE(form_->KMLViewPicksWithCoordinates->isEnabled());
  EXPECT_FALSE(form_->KMLNthKMLPickLabel->isEnabled());
  form_->KMLDepths->SetItemIndex(2);
  EXPECT_TRUE(form_->KMLUseTraceHeaderElevations->isEnabled());
  EXPECT_FALSE(form_->KMLElevationReferenceEdit->isEnabled());
  // The box is ticked from the start, so this click unticks it. The reference elevation can be
  // edited only when the trace headers do not supply the elevations.
  form_->KMLUseTraceHeaderElevations->click();
  EXPECT_TRUE(form_->KMLElevationReferenceEdit->isEnabled());
  EXPECT_TRUE(form_->KMLElevationReferenceLabel->isEnabled());
  form_->KMLDepths->SetItemIndex(0);
  EXPECT_FALSE(form_->KMLUseTraceHeaderElevations->isEnabled());
  EXPECT_FALSE(form_->KMLElevationReferenceEdit->isEnabled());

  // DXF: the latitude's place only with the UTM conversion, and it is kept for both groups.
  int32_t latitudePlace = 1;
  // The dialog reads and writes the place of the latitude through this pointer, so the local
  // variable shows what was stored.
  PickSaveHandOver.LatLongStoreCode = &latitudePlace;
  form_->FormatGroup->SetItemIndex(8);
  form_->DXFUtmConversion->click();
  EXPECT_TRUE(form_->DXFLatitudeCoordinate->isEnabled());
  EXPECT_FALSE(form_->DXFExchangeXY->isEnabled());
  form_->DXFLatitudeCoordinate->SetItemIndex(0);
  EXPECT_EQ(latitudePlace, 0);
  // Setting the KML group leaves the stored place at 0, and FormShow then brings the group back to
  // that stored value.
  form_->KMLLatitudeCoordinate->SetItemIndex(1);
  EXPECT_EQ(latitudePlace, 0);
  form_->FormShow();
  EXPECT_EQ(form_->KMLLatitudeCoordinate->ItemIndex(), 0);
  form_->DXFUtmConversion->click();
  EXPECT_FALSE(form_->DXFLatitudeCoordinate->isEnabled());
  EXPECT_TRUE(form_->DXFExchangeXY->isEnabled());
  PickSaveHandOver.LatLongStoreCode = nullptr;

  // The automatic-save boxes show with "automatic save".
  form_->AutoSaveCheck->click();
  EXPECT_TRUE(form_->AutoSavePanel->isVisible());
  form_->AutoSaveCheck->click();
  EXPECT_FALSE(form_->AutoSavePanel->isVisible());

  // "path" chooses the output folder and the file name of the pick differences and migration.
  form_->FormatGroup->SetItemIndex(10);
  form_->FileNameEdit->setText("MIG");
  // The chosen file is split in two: its folder becomes the output path, and its name without
  // extension, in capitals, goes into the name edit.
  prompter_.QueueSaveFile(folder_ / "LINEDATA/other.gvz");
  form_->SetOutputPath->click();
  EXPECT_EQ(prompter_.FileDialogs().back().folder, folder_ / "ASCII/");
  EXPECT_EQ(prompter_.FileDialogs().back().fileName, folder_ / "ASCII/MIG");
  EXPECT_EQ(form_->GvMigOutputPath->text().toStdString(), folder_ / "LINEDATA/");
  EXPECT_EQ(form_->FileNameEdit->text(), "OTHER");

  form_->CancelButton->click();
  EXPECT_FALSE(form_->isVisible());
}

TEST_F(PickSaveDialogTest, FitsTheScreenAfterEveryAdaptation) {
  platform::WindowPlacementFilter placement;
  qApp->installEventFilter(&placement);
  form_->show();
  form_->move(760, 300);  // the growing dialog is moved back onto the screen
  // Events are processed before each look, so that pending layout and move events have been
  // delivered when size and position are measured.
  const auto check = [this](const std::string& what) {
    SCOPED_TRACE(what);
    QApplication::processEvents();
    platform::testsupport::ExpectFitsWithWholeCaptions(*form_);
    QApplication::processEvents();
    platform::testsupport::ExpectPlacedOnScreen(*form_);
  };
  for (int item = 0; item < form_->FormatGroup->Count(); ++item) {
    form_->FormatGroup->SetItemIndex(item);
    check(form_->FormatGroup->ItemText(item).toStdString());
  }
  form_->AutoSaveCheck->click();
  check("automatic save");
  Save(3, "COLS");
  ASSERT_TRUE(form_->ListBox1->isVisible());
  check("the written file in the list");
  form_->ExitListBox1->click();
  shell::Globals.CrossholeMode = true;
  // The crosshole layout is taken up by FormShow; setting the mode alone changes nothing on a
  // dialog that is already visible.
  form_->FormShow();
  for (int item = 0; item < 2; ++item) {
    form_->Crosshole_FormatGroup->SetItemIndex(item);
    check("crosshole " + std::to_string(item));
  }
  // The option groups have their own money-green background.
  form_->Crosshole_FormatGroup->SetItemIndex(1);
  QApplication::processEvents();
  const QImage picture = form_->grab().toImage();
  const QWidget& group = *form_->SonvexGroupBox;
  // The probe lies 6 pixels inside the right edge at half height, where the background should
  // show. The picture is of the whole form, so the point is mapped from the group to the form.
  const QColor inside = picture.pixelColor(group.mapTo(form_, QPoint(group.width() - 6, group.height() / 2)));
  EXPECT_NEAR(inside.red(), 0xC0, 6);
  EXPECT_NEAR(inside.green(), 0xDC, 6);
  EXPECT_NEAR(inside.blue(), 0xC0, 6);
  EXPECT_FALSE(form_->ViewGraph->isVisible());
  // The filter is a local object, so it is taken off the application before it goes out of scope.
  qApp->removeEventFilter(&placement);
}

TEST_F(PickSaveDialogTest, TheFixedArraySourceSavesForItsProfile) {
  // Receiver x is 500 + t here and 100 + t in the first profile, so the 504 of trace 4 shows which
  // file the refresh read.
  const std::string fixed = WriteProfile("PROCDATA/FIXED.DAT", {.traces = 20, .samples = 16, .traceIncrement = 0.5F},
                                         [](int32_t t, shell::TTraceRecord& h, auto&) { h.RecX = 500 + t; });
  shell::FileHeader.DataFileNames[10] = fixed;
  PickSaveShared.PickSaveSource = 10;
  form_->FormShow();
  Save(0, "FA");
  EXPECT_EQ(PickSets.ActLineGraph.LineGraphValues[1].ReceiverX, 504) << "refreshed from the fixed-array profile";
  TotalLineGraphRecord set;
  int32_t count = 0;
  bool failed = true;
  std::string name = folder_ / "LINEDATA/FA.PCK";
  // The header alone is enough, because it names the profile the picks belong to, without its
  // folder.
  LoadPickFile(count, set, failed, name, {.HeaderOnly = true});
  EXPECT_EQ(set.LineGraphHeader.CorrDataFileName.Str(), "FIXED.DAT");
  form_->CheckDataFileName->setChecked(true);
  Save(3, "FA");
  std::string text;
  platform::ReadWholeFile(folder_ / "ASCII/FA.PCK", text);
  EXPECT_NE(text.find("FIXED.DAT"), std::string::npos) << text;
}

TEST_F(PickSaveDialogTest, EveryWriterFailureKeepsTheDialogAndTheFileThatStood) {
  form_->CloseAfterSaving->setChecked(true);
  form_->show();
  const std::string hole = folder_.Write("hole.txt", std::string(48, ' ') + "       0.000       0.000     0.000\r\n" +
                                                         std::string(48, ' ') + "       0.000      20.000     0.000\r\n");
  PickSaveShared.BoreholeLineFileName = hole;
  // The borehole line named above is used without a file dialog, so the migration case needs just
  // its one yes.
  PickSaveHandOver.BoreholeItemChecked = [] { return true; };
  form_->GV2VelocityEdit->setText("0.1");
  struct Case {
    int item;
    const char* file;
  } cases[] = {{0, "LINEDATA/KEEP.PCK"}, {2, "ASCII/KEEP.kml"}, {3, "ASCII/KEEP.PCK"},  {5, "ASCII/KEEP.TOM"},
               {8, "ASCII/KEEP.dxf"},    {9, "ASCII/KEEP.GVP"}, {10, "ASCII/KEEP.GVZ"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The old content is longer than the limit of 100 bytes. A writer that emptied the file first
    // could not leave 150 bytes behind, so the last check shows that the old file was never cut.
    const std::string old(150, 'o');
    folder_.Write(c.file, old);
    if (c.item == 10) prompter_.QueueYesNo(true);
    {
      // The limit holds just for this block; the checks after it run without it.
      const platform::testsupport::FileSizeLimit limit(100);
      Save(c.item, "KEEP");
    }
    EXPECT_NE(prompter_.LastMessageText().find(folder_ / c.file), std::string::npos) << prompter_.LastMessageText();
    // "close after saving" is ticked, so a visible dialog shows that the failure was noticed and
    // the close skipped.
    EXPECT_TRUE(form_->isVisible());
    std::string kept;
    platform::ReadWholeFile(folder_ / c.file, kept);
    EXPECT_EQ(kept, old);
  }
  PickSaveHandOver.BoreholeItemChecked = nullptr;
}

TEST_F(PickSaveDialogTest, MessagesOfTheSave) {
  form_->CloseAfterSaving->setChecked(true);
  form_->show();
  // A velocity of 0 only brings a message: the save goes on, and the dialog closes as after any
  // good save.
  form_->MeanVelocityEdit->setText("0");
  Save(0);
  EXPECT_EQ(prompter_.LastMessageText(), "no layer velocity or layer number entered - saving will be done nevertheless");
  EXPECT_FALSE(form_->isVisible());

  form_->show();
  shell::FileHeader.DistanceDimension = "CM";
  shell::FileHeader.DataFileNames[1] = WriteProfile("PROCDATA/LINECM.DAT", {.traces = 20, .samples = 16},
                                                    [](int32_t, auto&, auto&) {});
  Save(4);
  EXPECT_EQ(prompter_.MessageTexts().back(), "distance dimension must be METER OR FOOT for a subsequent tomography");

  form_->FreeFormatBoxes[static_cast<size_t>(FreeAsciiQuantity::ProfileConstant)]->setChecked(true);
  form_->FormatGroup->SetItemIndex(1);
  form_->ExportSeveralPickFiles->setChecked(true);
  prompter_.QueueYesNo(true);
  // The yes accepts that the unsupported column is dropped and its box unticked. The empty choice
  // then stands for a cancelled file dialog, which ends the export before a file is made.
  prompter_.QueueOpenFiles({});
  Save(1, "SEVERAL");
  EXPECT_EQ(prompter_.Questions().back().substr(0, 38), "ProfileConstant is not supported for e");
  EXPECT_FALSE(form_->FreeFormatBoxes[static_cast<size_t>(FreeAsciiQuantity::ProfileConstant)]->isChecked());
  EXPECT_EQ(prompter_.FileDialogs().back().title, "open several pick files for export to ASCII");
  EXPECT_FALSE(fs::exists(folder_ / "ASCII/SEVERAL.PCK"));
  form_->ExportSeveralPickFiles->setChecked(false);

  // The zone combo still shows its starting text "zone", so the conversion has no zone to work
  // with and nothing is written.
  form_->KMLUtmToDegreeConversion->setChecked(true);
  Save(2, "UTM");
  EXPECT_EQ(prompter_.LastMessageText(), "no valid UTM-zone chosen");
  EXPECT_FALSE(fs::exists(folder_ / "ASCII/UTM.kml"));
  EXPECT_TRUE(form_->isVisible());

  // Three ways for a migration to stop before writing: the question is answered with no, the
  // velocity is not above 0, and no borehole file is chosen.
  prompter_.QueueYesNo(false);
  Save(10, "MIG");
  form_->GV2VelocityEdit->setText("0");
  prompter_.QueueYesNo(true);
  Save(10, "MIG");
  EXPECT_EQ(prompter_.LastMessageText(), "velocity <= 0");
  form_->GV2VelocityEdit->setText("0.1");
  prompter_.QueueYesNo(true);
  prompter_.QueueOpenFiles({});
  Save(10, "MIG");
  EXPECT_EQ(prompter_.LastMessageText(), "no borehole line loaded");
  EXPECT_FALSE(fs::exists(folder_ / "ASCII/MIG.GVZ"));

  // An edit that holds no number abandons the save there; the fields before it keep their values.
  form_->LayerNumberEdit->setText("3");
  form_->MeanVelocityEdit->setText("fast");
  Save(0, "BAD");
  EXPECT_EQ(prompter_.LastMessageText(), "'fast' is not a valid floating point value");
  // The layer number is taken over before the velocity is read, so the 3 stays although the save
  // was abandoned.
  EXPECT_EQ(PickSets.ActLineGraph.LineGraphHeader.LayerNumber, 3);
  EXPECT_FALSE(fs::exists(folder_ / "LINEDATA/BAD.PCK"));
  form_->MeanVelocityEdit->setText("0.1");

  // More than 5000 chosen pick files: the first 5000 are exported.
  Save(0, "P");
  form_->ExportSeveralPickFiles->setChecked(true);
  // The same file of four picks is named 5001 times. The last one is dropped with a message, which
  // leaves 5000 * 4 = 20000 lines.
  prompter_.QueueOpenFiles(std::vector<std::string>(5001, folder_ / "LINEDATA/P.PCK"));
  Save(3, "MANY");
  EXPECT_EQ(prompter_.LastMessageText(), "max.number of datafiles of 5000 reached");
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextFileLines(folder_ / "ASCII/MANY.PCK", lines));
  EXPECT_EQ(lines.size(), 5000U * 4);
  form_->ExportSeveralPickFiles->setChecked(false);
  EXPECT_TRUE(prompter_.AllAnswersUsed());
}

}  // namespace
}  // namespace picks
