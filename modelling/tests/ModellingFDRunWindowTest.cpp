// The modelling window's "StartFD" and "DoRaster" driven through their buttons: shot lists and
// series with a stand-in program of the finite-difference program's name that logs the folder
// it runs in and its file list, the refusals before a run, background starts and the 3D
// rasters. The real program's runs are tested from the running program.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "modelling/FDRunPlan.h"
#include "modelling/FDShotList.h"
#include "modelling/ModelTypeBoxes.h"
#include "modelling/forms/ModellingFormWidgets.h"
#include "modelling/tests/ModellingWindowFixture.h"
#include "platform/FileSystem.h"
#include "platform/RecordingProgress.h"
#include "plot/ColorPalettes.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// Starts FD runs and rasters from the window and follows them through three traces: the script's
// log, the memo and the files in the model folder. A test installs the script with the exit code
// it needs, fills the panels from the flat model and starts with the background box off, so that
// the log is complete when the click returns. Queued answers must be in place before that click.
// The background test switches the box on and therefore has to wait for the log, while the raster
// test needs no script.
class ModellingFDRunWindowTest : public testing::ModellingWindowTest {
 protected:
  void SetUp() override {
    ModellingWindowTest::SetUp();
    shell::Globals.ProgramDir = project_.Path();
    platform::CreateFolder(project_ / "ROHDATA");
    plot::CreateStandardPalettes(false);
  }

  // A program named as the finite-difference program that appends the folder it runs in and
  // its file list to RUNS.LOG and ends with `exitCode`.
  void InstallLoggingProgram(int exitCode) {
    platform::CreateFolder(project_ / "bin");
    // The working folder is logged between the RUN mark and the file list, which shows where a run
    // took place. The exit code is set by the caller, as a value other than 0 stands for a failed
    // run.
    const std::string program = project_.Write(
        "bin/gridpulse", "#!/bin/sh\n{ echo RUN; pwd; cat FDEM.DAT; } >> '" + (project_ / "RUNS.LOG") + "'\nexit " +
                             std::to_string(exitCode) + "\n");
    ::chmod(program.c_str(), 0755);
    shell::Globals.ExecutableDir = project_ / "bin";
  }
  std::string RunLog() const { return project_.Read("RUNS.LOG"); }
  static int Runs(const std::string& log) {
    int runs = 0;
    // The line break belongs to the search text, so a logged folder name beginning with FDRUN and
    // going on with more characters is not counted as a run.
    for (std::size_t at = log.find("RUN\n"); at != std::string::npos; at = log.find("RUN\n", at + 1)) ++runs;
    return runs;
  }

  // The flat model as FLAT, receivers along z 0.2 from x 0 to 10, the source at (5, 0.5), with
  // output type `outputType`, in the open window's panels.
  TModellingForm& OpenWithFlatModel(int32_t outputType) {
    TModellingForm& w = Open();
    MakeFlatLayerModel();
    TFDParameterRecord& fd = FDParameters;
    // The parameters are set before the window is shown so that its edits start from them. Later
    // changes in the tests are made in the edits.
    fd.SourceX = 5, fd.SourceZ = 0.5F, fd.RecXStart = 0, fd.RecXEnd = 10, fd.RecZStart = fd.RecZEnd = 0.2F;
    fd.TMax = 5, fd.XZScale = 1, fd.TimeScale = 1, fd.OutputType = outputType;
    ShowModelWindow();
    w.FDButton->click();
    w.FileNameEdit->setText(QStringLiteral("FLAT"));
    w.BackgroundCheck->setChecked(false);
    return w;
  }

  void Start(TModellingForm& w) {
    platform::ScopedProgress scoped(progress_);
    // Progress goes to the recorder for as long as the scope lasts. Events still pending after the
    // click are handled before the caller looks at the widgets.
    w.StartFD->click();
    QApplication::processEvents();
  }
  static std::string Memo(const TModellingForm& w) { return w.Memo1->toPlainText().toStdString(); }
  std::vector<std::string> RunFolders() const {
    return platform::FindEntries(project_ / "MODEL", "FDRUN*", platform::EntryKind::Folders);
  }

  platform::RecordingProgress progress_;
};

TEST_F(ModellingFDRunWindowTest, AShotListRunsEachRowInAFolderOfItsOwnUpToTheFirstEmptyLine) {
  InstallLoggingProgram(0);
  TModellingForm& w = OpenWithFlatModel(FDOutputShotList);
  w.DeleteRasterFilesCheck->setChecked(true);
  // The second line break after SHOTB makes the empty line at which reading stops, so the valid
  // row LATER behind it must not run.
  const std::string list = WriteModelFolderFile(
      "fdshots.FLAT", FDShotListLine({2, 0.5F, 0, 10, 0.2F, 0.2F, "SHOTA"}) + "\n" +
                          FDShotListLine({8, 0.5F, 0, 10, 0.2F, 0.2F, "SHOTB"}) + "\n\n" +
                          FDShotListLine({9, 0.5F, 0, 10, 0.2F, 0.2F, "LATER"}) + "\n");
  prompter_.QueueOpenFiles({list});
  prompter_.QueueYesNo(true);
  Start(w);

  const std::string log = RunLog();
  ASSERT_EQ(Runs(log), 2) << log << prompter_.LastMessageText();
  EXPECT_NE(log.find("ROHDATA/SHOTAEY.DAT"), std::string::npos) << log;
  EXPECT_NE(log.find("ROHDATA/SHOTBEY.DAT"), std::string::npos) << log;
  EXPECT_EQ(log.find("LATER"), std::string::npos);
  // The text before the first result name holds the first run's folder, and it must be one of the
  // run folders below MODEL.
  const std::string folders = log.substr(0, log.find("ROHDATA/SHOTAEY.DAT"));
  EXPECT_NE(folders.find(project_ / "MODEL/FDRUN"), std::string::npos) << log;
  EXPECT_TRUE(RunFolders().empty()) << "waited runs remove their folders";
  EXPECT_EQ(prompter_.FileDialogs().at(0).filter, "fd-shotfiles(fdshots.*)|fdshots.*");
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{"start the FD-calculations?"});

  const std::string memo = Memo(w);
  EXPECT_NE(memo.find("SourceXPos,SourceZPos,RecxStart,RecXEnd,RecZStart,RecZEnd,ModelOutputName"), std::string::npos);
  EXPECT_EQ(memo.find("LATER"), std::string::npos);
  // The list holds a further row after the empty line, so SHOTB is not treated as the final run.
  // What belongs to the final run is left out: its closing note, and the deletion of the rasters
  // although the box for it is checked.
  EXPECT_EQ(memo.find("after the fd-program has finished"), std::string::npos) << "the last real row is no last run";
  EXPECT_TRUE(platform::FileExists(ModelPath("FLAT.FDP"))) << "rasters go after the last run only";
  EXPECT_FALSE(w.BackgroundCheck->isChecked());
  EXPECT_FALSE(w.DoRaster->isChecked());
}

TEST_F(ModellingFDRunWindowTest, RefusedShotListsAndEmptySeriesStartNothing) {
  InstallLoggingProgram(0);
  TModellingForm& w = OpenWithFlatModel(FDOutputShotList);
  // Row 1 is valid, row 2 names an output outside the result folder. The whole list is refused
  // before the question is asked, so row 1 does not run either.
  const std::string list = WriteModelFolderFile("fdshots.1", FDShotListLine({2, 0.5F, 0, 10, 0.2F, 0.2F, "OK"}) + "\n" +
                                                                 FDShotListLine({8, 0.5F, 0, 10, 0.2F, 0.2F, "../UP"}) + "\n");
  prompter_.QueueOpenFiles({list});
  Start(w);
  EXPECT_NE(prompter_.LastMessageText().find("in line 2 of shotfile"), std::string::npos) << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Questions().empty());
  EXPECT_FALSE(w.DoRaster->isChecked());

  // A constant-offset series with an increment of 0 ("rec. increment", the source z edit).
  modellingwidgets::ShowBoxItem(*w.OutputType, OutputItemOfCode(FDOutputConstantOffset));
  // For this output type the edit holds the receiver increment instead of a source depth. With 0
  // no position can be stepped to, and the series comes out with 0 calculations even though the
  // question is answered with yes.
  w.SourcezEdit->setText(QStringLiteral("0"));
  prompter_.QueueYesNo(true);
  Start(w);
  // The leading line break keeps a count such as 10 from matching.
  EXPECT_NE(Memo(w).find("\n0 calculations from"), std::string::npos) << Memo(w);
  EXPECT_EQ(Runs(RunLog()), 0);
  EXPECT_TRUE(RunFolders().empty());
}

TEST_F(ModellingFDRunWindowTest, ASeriesStopsAtItsFirstFailedRunAndKeepsWhatItHas) {
  InstallLoggingProgram(3);
  TModellingForm& w = OpenWithFlatModel(FDOutputConstantOffset);
  w.SourceXEdit->setText(QStringLiteral("2"));  // offset
  w.SourcezEdit->setText(QStringLiteral("1"));  // increment
  // Positions 3, 4 and 5 with an increment of 1 make three runs. The script fails in the first, so
  // the log must show one run, with the series number 0001 in its result name.
  w.RecXStartEdit->setText(QStringLiteral("3"));
  w.RecXEndEdit->setText(QStringLiteral("5"));
  prompter_.QueueYesNo(true);
  Start(w);
  EXPECT_NE(Memo(w).find("3 calculations from 3 to 5"), std::string::npos) << Memo(w);
  EXPECT_EQ(Runs(RunLog()), 1);
  EXPECT_NE(RunLog().find("ROHDATA/FLAT0001EY.DAT"), std::string::npos);
  EXPECT_EQ(prompter_.LastMessageText(),
            "FD-calculation 1 of 3 did not finish - the series is stopped and its single results are kept");
  // A stop caused by a failed run must not leave the shared cancel flag set, or later work that
  // looks at it would end early.
  EXPECT_FALSE(platform::CancelProcessing);
  EXPECT_FALSE(w.DoRaster->isChecked());
}

TEST_F(ModellingFDRunWindowTest, ABackgroundRunKeepsItsFolderAndTheRasters) {
  InstallLoggingProgram(0);
  TModellingForm& w = OpenWithFlatModel(FDOutputSingleLine);
  w.DeleteRasterFilesCheck->setChecked(true);
  // A click rather than setChecked, so that the box's handler runs and disables the deletion of
  // the rasters. The box was off before, so one click turns it on.
  w.BackgroundCheck->click();
  EXPECT_TRUE(w.BackgroundCheck->isChecked());
  EXPECT_FALSE(w.DeleteRasterFilesCheck->isEnabled());
  Start(w);
  // The start returns before the program has written anything, hence polling for at most 200 times
  // 50 ms, or 10 seconds. The RUN mark is written first, so the file list may still be incomplete
  // here and is not checked in the log.
  for (int i = 0; i < 200 && Runs(RunLog()) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(Runs(RunLog()), 1) << prompter_.LastMessageText();
  // The folder has to outlive the start, because the program may still be reading its file list
  // there. The rasters stay for the same reason.
  const std::vector<std::string> folders = RunFolders();
  ASSERT_EQ(folders.size(), 1U);
  EXPECT_TRUE(platform::FileExists(ModelPath(folders[0] + "/FDEM.DAT")));
  EXPECT_TRUE(platform::FileExists(ModelPath("FLAT.FDP")));
  EXPECT_NE(Memo(w).find("please do not make any changes to the model FLAT and to the FD-parameters"), std::string::npos);
}

TEST_F(ModellingFDRunWindowTest, ATotalWavefieldOfTooManyTracesIsRefusedAfterRaisingTheScales) {
  InstallLoggingProgram(0);
  TModellingForm& w = OpenWithFlatModel(FDOutputTotalWavefield);
  // Width 10 divided by 0.025 gives 400 steps and 401 columns; 100000 divided by 0.05 gives
  // 2,000,000 time steps. With the time scale raised to 245 there remain 8163 whole steps, or 8164
  // samples, and 401 times 8164 is the 3273764 of the message. That is still above 3000000, so no
  // run starts.
  w.DeltaXEdit->setText(QStringLiteral("0.025"));  // NX 400
  w.DeltaTEdit->setText(QStringLiteral("0.05"));
  w.TMaxEdit->setText(QStringLiteral("100000"));  // nt 2,000,000
  Start(w);
  EXPECT_EQ(w.TimeScaleEdit->text(), QStringLiteral("245"));
  EXPECT_EQ(w.XZScaleEdit->text(), QStringLiteral("1"));
  EXPECT_EQ(prompter_.LastMessageText(),
            "total number of traces 3273764 exceeds 3000000 - enter a higher value for xzscaling and/or timescaling");
  EXPECT_EQ(Runs(RunLog()), 0);
  EXPECT_FALSE(w.DoRaster->isChecked());
}

TEST_F(ModellingFDRunWindowTest, DoRasterRefusesNoIncrementAndRastersEverySliceOf3D) {
  TModellingForm& w = OpenWithFlatModel(FDOutputSingleLine);
  // The number of grid columns comes from dividing by this increment, so 0 must be refused before
  // a raster file is created.
  w.DeltaXEdit->setText(QStringLiteral("0"));
  w.DoRaster->click();
  EXPECT_EQ(prompter_.LastMessageText(), "space increment <= 0");
  EXPECT_FALSE(platform::FileExists(ModelPath("FLAT.FDR")));
  EXPECT_FALSE(w.DoRaster->isChecked());

  w.DeltaXEdit->setText(QStringLiteral("0.05"));
  {
    platform::ScopedProgress scoped(progress_);
    w.DoRaster->click();
  }
  // The size of one two-dimensional raster serves as the measure for the three-dimensional file
  // further down.
  const std::size_t sliceSize = ReadModelFile("FLAT.FDP").size();
  ASSERT_GT(sliceSize, 0U) << prompter_.LastMessageText();

  // The model is saved first and edited afterwards, so the file and the memory differ. The 3D run
  // works from a list of model files, and it must not put the file's version over the edit.
  ASSERT_TRUE(WriteModelFile("FLAT", false));
  ModelFileName = ModelPath("FLAT.MOD");
  ActLayer = 1;
  ModelData->Layers[1].Points[3].Par[1] = 7;  // an edit not saved, shown in the table window
  ModellingHandOver.RefreshModelTable();
  w.FD3DCheckBox->click();
  w.FD3DYMinEdit->setText(QStringLiteral("0"));
  // From 0 to 0.1 in steps of 0.05 the slices lie at 0, 0.05 and 0.1. Both ends count, so the
  // raster file is three times the size of a single slice.
  w.FD3DYMaxEdit->setText(QStringLiteral("0.1"));  // slices 0, 1, 2
  {
    platform::ScopedProgress scoped(progress_);
    w.DoRaster->click();
  }
  ASSERT_EQ(w.FD3DListBox->count(), 1);
  EXPECT_EQ(w.FD3DListBox->item(0)->text(), QStringLiteral("FLAT.MOD"));
  EXPECT_EQ(ReadModelFile("FLAT.FDP").size(), 3 * sliceSize) << prompter_.LastMessageText();
  EXPECT_EQ(ModelData->Layers[1].Points[3].Par[1], 7) << "the unsaved edit stays";
}

}  // namespace
}  // namespace modelling
