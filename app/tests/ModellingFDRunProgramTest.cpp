// The modelling window's finite-difference runs in the running program: "StartFD" runs the built
// wave-modelling program on a small electromagnetic model, once and as a constant-offset series
// whose results the processing step combines; "DoRaster" draws the layers into the model picture;
// "create several lines file" writes the shot-line file that "several single lines" runs.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/forms/ProgramStartup.h"
#include "app/forms/SonvexWin.h"
#include "app/tests/StartedProgramTest.h"
#include "modelling/FDParameters.h"
#include "modelling/FDRunPlan.h"
#include "modelling/ModelFile.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/RecordingProgress.h"
#include "platform/qt/ImageControl.h"
#include "platform/testing/EditTyping.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/state/ShellState.h"

namespace shell {
namespace {

// Runs finite-difference calculations through the modelling window's own controls and checks the
// profiles they leave on disk. The fixture fills a temporary project and the global model,
// parameter and plot records, then refreshes the window, so a test makes its own changes through
// the edits afterwards. Answers to questions are queued before StartFD is clicked. Results come
// back through the global FileHeader, which ReadProfile fills anew, so header checks have to
// follow the read they belong to.
class ModellingFDRunProgramTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    // Shot-line files are written to MODEL and profiles to ROHDATA, so both folders exist before a
    // run.
    for (const char* folder : {"MODEL", "ROHDATA"}) platform::CreateFolder(project_ / folder);
  }

  // The window from the main window's "modelling" with a model of 0..1 x 0..1.6: permittivity
  // 4 to depth 0.8, 9 below (layer 2), as model M with a single receiver line at depth 0.1.
  modelling::TModellingForm& OpenWithSmallModel(int32_t outputType) {
    Start();
    InstallProgramServices(*application_);
    Globals.FirstActivation = false;
    Globals.ProjectDir = Globals.ProgramDir = project_.Path();
    // The project lies in the temporary folder, but the calculation is done by the built program,
    // so this folder has to be the one that holds it.
    Globals.ExecutableDir = platform::FolderOfPath(GRIDPULSE_BINARY);
    LayerShow.LayerShowColors[4] = platform::clBlue;  // layer 2
    SonvexWin->ButtonModelling->click();
    QApplication::processEvents();
    modelling::TModellingForm& w = *modelling::ModellingForm;
    plot::PlotGlobals.ShowAxis = false;
    modelling::TModelRecord& m = *modelling::ModelData;
    m.XMax = 1;
    m.ZMax = 1.6F;
    m.ModelType = 0;
    // A layer is described by its upper boundary, here two points at x 0 and 1, counted from 1.
    // Equal parameters at both points make each layer uniform.
    for (int layer = 1; layer <= 2; ++layer) {
      modelling::TLayerRecord& l = m.Layers[layer];
      l.NumberOfPoints = 2;
      for (int i = 1; i <= 2; ++i) {
        l.Points[i].X = i == 1 ? 0.0F : 1.0F;
        l.Points[i].Z = layer == 1 ? 0.0F : 0.8F;
        l.Points[i].Par[1] = layer == 1 ? 4.0F : 9.0F;
        l.Points[i].Par[2] = 1;
        l.Points[i].Par[3] = layer == 1 ? 0.001F : 0.01F;
      }
    }
    modelling::TFDParameterRecord& fd = modelling::FDParameters;
    modelling::InitFDParameters(fd);
    // Set after InitFDParameters, which would otherwise overwrite the values. The spacing of 0.05
    // divides the model into 20 x 32 cells, and a duration of 20 in steps of 0.1 gives 200 time
    // steps, so a run stays small.
    fd.DeltaX = 0.05F, fd.DeltaT = 0.1F, fd.TMax = 20, fd.Period = 10, fd.XZScale = 2, fd.TimeScale = 10;
    fd.SourceX = 0.5F, fd.SourceZ = 0.2F, fd.RecXEnd = 1, fd.RecZStart = fd.RecZEnd = 0.1F;
    fd.SignalType = 2, fd.BoundaryCondition = 0, fd.OutputType = outputType;
    // Model and plot ranges are equal, so the picture shows the whole model from its origin and a
    // node can be looked up without a zoom offset.
    modelling::ModelPlotState& v = modelling::ModelPlot;
    v.ModelXMin = v.PlotXMin = 0;
    v.ModelXMax = v.PlotXMax = 1;
    v.ModelZMin = v.PlotZMin = 0;
    v.ModelZMax = v.PlotZMax = 1.6;
    // The records were changed directly, not through the controls, so the panels are brought up to
    // date before a test types into them.
    w.ActualizeParameterPanels();
    w.FDButton->click();
    w.FileNameEdit->setText(QStringLiteral("M"));
    // The tests read the result files straight after the click, so the run must not go on in the
    // background.
    w.BackgroundCheck->setChecked(false);
    return w;
  }

  void ClickStartFD(modelling::TModellingForm& w) {
    // The recording progress is installed for the length of this call, which covers the click and
    // the events it leaves pending.
    platform::ScopedProgress scoped(progress_);
    w.StartFD->click();
    QApplication::processEvents();
  }

  // The header of the profile `data` into the header globals; its first trace's first samples.
  static bool ReadProfile(const std::string& data) {
    // The header has to be read first, because its number of samples sets how much of the trace is
    // read. The samples themselves are dropped: the result tells whether header and first trace
    // are readable.
    FileHeader.HeaderFileName = HeaderFileNameFor(data);
    ReadFileHeader(1, HeaderModeNoRefresh, 0);
    if (FileHeader.HeaderReadError) return false;
    platform::RecordFile file;
    SampleArray samples{};
    return OpenTraceFile(file, data) && ReadTrace(file, samples, FileHeader.NumberOfSamples);
  }

  // gtest builds a new fixture for each test, so the results of one test do not raise the
  // overwrite question in another.
  platform::testsupport::TempFolder project_;
  platform::RecordingProgress progress_;
};

TEST_F(ModellingFDRunProgramTest, ASingleLineRunWritesItsProfileAndASecondRunAsksBeforeOverwriting) {
  modelling::TModellingForm& w = OpenWithSmallModel(modelling::FDOutputSingleLine);
  ClickStartFD(w);
  // The profile's name is the model name M followed by the field component EY.
  const std::string result = project_ / "ROHDATA/MEY.DAT";
  ASSERT_TRUE(ReadProfile(result)) << prompter_.LastMessageText();
  EXPECT_GT(FileHeader.NumberOfTraces, 1);
  const std::string memo = w.Memo1->toPlainText().toStdString();
  EXPECT_NE(memo.find("the data are stored under the following files:\n" + result + "\n"), std::string::npos) << memo;
  EXPECT_NE(memo.find("you may enter the module 2D-dataanalysis in order to display the synthetic data"),
            std::string::npos);
  // No FDRUN* working folder may stay behind in MODEL once the run has ended.
  EXPECT_TRUE(platform::FindEntries(project_ / "MODEL", "FDRUN*", platform::EntryKind::Folders).empty());

  // The first result still exists, so this run asks before replacing it. The answer is queued now
  // because the question comes up inside the click.
  prompter_.QueueYesNo(true);
  ClickStartFD(w);
  EXPECT_EQ(prompter_.Questions().back(), "output file(s) already exists - overwrite?");
  EXPECT_NE(w.Memo1->toPlainText().toStdString().find(result + " file already exists"), std::string::npos);
  EXPECT_TRUE(ReadProfile(result));

  // "DoRaster" draws layer 2 in its colour at its nodes.
  {
    platform::ScopedProgress scoped(progress_);
    w.DoRaster->click();
  }
  const QImage picture = w.Image1->Picture().Image();
  const auto node = [&](int ix, int iz) {
    // Node index times the 0.05 spacing gives the model position, and dividing by the plot scale,
    // in model units per pixel, gives the pixel. Node (10, 25) is x 0.5, z 1.25, below the
    // boundary at 0.8; node (10, 5) is z 0.25, above it.
    return picture.pixel(static_cast<int>(std::nearbyint(ix * 0.05 / modelling::ModelPlot.PlotXScale)),
                         static_cast<int>(std::nearbyint(iz * 0.05 / modelling::ModelPlot.PlotZScale)));
  };
  EXPECT_EQ(node(10, 25), qRgb(0, 0, 255)) << "a node of layer 2";
  EXPECT_NE(node(10, 5), qRgb(0, 0, 255)) << "a node of layer 1";
}

TEST_F(ModellingFDRunProgramTest, AConstantOffsetSeriesCombinesOneProfilePerComponent) {
  modelling::TModellingForm& w = OpenWithSmallModel(modelling::FDOutputConstantOffset);
  w.SourceXEdit->setText(QStringLiteral("0.2"));  // offset
  w.SourcezEdit->setText(QStringLiteral("0.1"));  // increment
  // With this output type the receiver range holds the profile's start and end: 0.4 to 0.6 in
  // steps of 0.1 gives positions 0.4, 0.5 and 0.6, hence the three calculations and three traces
  // expected below.
  w.RecXStartEdit->setText(QStringLiteral("0.4"));
  w.RecXEndEdit->setText(QStringLiteral("0.6"));
  prompter_.QueueYesNo(true);
  ClickStartFD(w);

  const std::string combined = project_ / "ROHDATA/MEY.DAT";
  ASSERT_TRUE(ReadProfile(combined)) << prompter_.LastMessageText();
  EXPECT_EQ(FileHeader.NumberOfTraces, 3);
  EXPECT_EQ(FileHeader.DataType, 0);
  EXPECT_FLOAT_EQ(FileHeader.TraceIncrement, 0.1F);
  EXPECT_NEAR(FileHeader.ProfileStart, 0.4, 1e-6);
  EXPECT_NEAR(FileHeader.ProfileEnd, 0.6, 1e-6);
  EXPECT_FLOAT_EQ(FileHeader.SRDistance, 0.2F);
  // The single profiles are input to the combining step and have to be gone afterwards, data and
  // header files alike.
  for (const char* single : {"ROHDATA/M0001EY.DAT", "ROHDATA/M0002EY.PAR", "ROHDATA/M0003EY.DAT"}) {
    EXPECT_FALSE(platform::FileExists(project_ / single)) << single;
  }
  EXPECT_NE(w.Memo1->toPlainText().toStdString().find("calculation 3 from 3 calculations finished"), std::string::npos);
  EXPECT_FALSE(w.DoRaster->isChecked());
}

TEST_F(ModellingFDRunProgramTest, AGeneratedShotLineFileRunsOneProfilePerShot) {
  modelling::TModellingForm& w = OpenWithSmallModel(modelling::FDOutputShotList);
  // Typing and then leaving the edit takes the path of a real entry, unlike a plain setText. The
  // old text is cleared first so that the new one is not added to it.
  const auto type = [](QLineEdit* edit, const char* text) {
    edit->clear();
    platform::testsupport::TypeKeyByKey(*edit, text);
    platform::testsupport::LeaveEdit(*edit);
  };
  // Opens the batch panel, fills it and writes the file. Start and end depth get the same text, so
  // the shots lie on a horizontal line; the receiver start is not typed and keeps its value.
  const auto generate = [&](const char* xStart, const char* xEnd, const char* z, const char* increment,
                            const char* name, int extension) {
    w.GenerateBachFile->click();
    type(w.BatchShotXStartEdit, xStart);
    type(w.BatchShotXEndEdit, xEnd);
    type(w.BatchShotZStartEdit, z);
    type(w.BatchShotZEndEdit, z);
    type(w.BatchShotIncrementEdit, increment);
    type(w.BatchRecXEndEdit, "1");
    type(w.BatchRecZStartEdit, "0.1");
    type(w.BatchRecZEndEdit, "0.1");
    w.BatchFileNameEdit->setText(QString::fromLatin1(name));
    w.BatchFileNameExt->setValue(extension);
    w.BatchGenerate->click();
  };
  // A model window of 0..10 for the first file, so that no position is limited.
  type(w.XMaxEdit, "10");
  // From 0 to 10 in steps of 2.5 makes five shots, both ends included.
  generate("0", "10", "0", "2.5", "S", 7);
  EXPECT_TRUE(w.BatchGroupBox->isHidden()) << prompter_.LastMessageText();
  std::string expected;
  const char* sources[] = {"      0.000000", "      2.500000", "      5.000000", "      7.500000", "     10.000000"};
  for (int shot = 1; shot <= 5; ++shot) {
    // Numbers are right-aligned in 14 columns with six decimals, followed by the shot's name and a
    // CR LF line end. The comparison is exact, so any change of width or order shows up here.
    expected += std::string(sources[shot - 1]) + "      0.000000      0.000000      1.000000      0.100000      0.100000 S000" +
                std::to_string(shot) + "\r\n";
  }
  std::string written;
  ASSERT_EQ(platform::ReadWholeFile(project_ / "MODEL/fdshots.7", written), 0);
  EXPECT_EQ(written, expected);

  // Back to the real model width before the file that is run: 0.25 to 0.75 in steps of 0.5 makes
  // two shots, both inside the model.
  type(w.XMaxEdit, "1");
  generate("0.25", "0.75", "0.2", "0.5", "T", 8);
  prompter_.QueueOpenFiles({project_ / "MODEL/fdshots.8"});
  prompter_.QueueYesNo(true);
  ClickStartFD(w);
  // The profiles are named after the shot names in the file, T0001 and T0002, and not after the
  // model M.
  for (const char* result : {"ROHDATA/T0001EY.DAT", "ROHDATA/T0002EY.DAT"}) {
    ASSERT_TRUE(ReadProfile(project_ / result)) << result << " " << prompter_.LastMessageText();
    EXPECT_GT(FileHeader.NumberOfTraces, 1);
  }
  EXPECT_FALSE(w.DoRaster->isChecked());
}

}  // namespace
}  // namespace shell
