// The modelling window's "combine layers", "create SeveralLines file" and "BatchStartFD" driven
// through their buttons; the batch runs use a stand-in program of the finite-difference
// program's name that logs the file list of each run. The real program's runs of a generated
// shot-line file are tested from the running program.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "modelling/FDRunPlan.h"
#include "modelling/FDShotList.h"
#include "modelling/LayerPoints.h"
#include "modelling/tests/ModellingWindowFixture.h"
#include "platform/FileSystem.h"
#include "platform/RecordingProgress.h"
#include "platform/qt/RadioGroup.h"
#include "platform/testing/WindowFit.h"
#include "plot/ColorPalettes.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// Drives the batch commands through real widgets and judges them by what they leave behind: the
// global model, the point grid, picture pixels, files and prompts. The model, the FD parameters,
// the actual layer and the plot scales are globals, so a test sets them first, then shows the
// window, then clicks. Answers to prompts are queued in the prompter before the click that opens
// them, since the click runs the whole command. Batch runs reach a shell script in place of the
// real program, and its log, appended run by run, gives the order of the runs.
class ModellingBatchWindowTest : public testing::ModellingWindowTest {
 protected:
  void SetUp() override {
    ModellingWindowTest::SetUp();
    shell::Globals.ProgramDir = project_.Path();
    platform::CreateFolder(project_ / "ROHDATA");
    plot::CreateStandardPalettes(false);
  }

  // The picture position of model point (x, z).
  static QPoint PixelOf(float x, float z) {
    // Uses the scales ModelPlot holds at the moment of the call, so take the position after the
    // redraw whose picture is examined. The offset from the plot minimum is divided by model units
    // per pixel and rounded to the nearest pixel.
    const ModelPlotState& v = ModelPlot;
    return {static_cast<int>(std::lround((x - v.PlotXMin) / v.PlotXScale)),
            static_cast<int>(std::lround((z - v.PlotZMin) / v.PlotZScale))};
  }
  // Whether a pixel within 1 of `at` is red, the colour of the actual layer.
  static bool RedAround(const QImage& picture, QPoint at) {
    // The margin of one pixel absorbs rounding differences between PixelOf and the line drawing.
    // Since the neighbours are read as well, `at` must lie at least one pixel inside the picture;
    // QImage::pixel gives no valid colour outside it.
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (picture.pixel(at + QPoint(dx, dy)) == qRgb(255, 0, 0)) return true;
      }
    }
    return false;
  }

  static void SetLayer(int32_t l, std::vector<float> xs, float z) {
    // Points are numbered from 1, hence the i + 1. The first parameter is one more than the layer
    // number, so layer 2 carries 3 and layer 3 carries 4, which keeps the layers distinguishable.
    // Clearing first removes points left from a longer layer.
    TLayerRecord& layer = ModelData->Layers[l];
    ClearLayerRecord(layer);
    for (std::size_t i = 0; i < xs.size(); ++i) {
      layer.Points[i + 1].X = xs[i];
      layer.Points[i + 1].Z = z;
      layer.Points[i + 1].Par[1] = static_cast<float>(l + 1);
      layer.Points[i + 1].Par[2] = 1;
    }
    layer.NumberOfPoints = static_cast<int16_t>(xs.size());
  }

  // A program named as the finite-difference program that appends its file list to RUNS.LOG.
  void InstallLoggingProgram() {
    platform::CreateFolder(project_ / "bin");
    // The braces send both the RUN mark and the file list to one append, so successive runs pile
    // up in order. The file comes into being with the first run, which lets a test prove by its
    // absence that nothing was started.
    const std::string program =
        project_.Write("bin/gridpulse", "#!/bin/sh\n{ echo RUN; cat FDEM.DAT; } >> '" + (project_ / "RUNS.LOG") + "'\n");
    ::chmod(program.c_str(), 0755);
    shell::Globals.ExecutableDir = project_ / "bin";
  }

  // The flat model with a source at (5, 0.5) and receivers along z 0.2, of output type
  // `outputType`, saved as MODEL/<name>.MOD; its path.
  std::string SaveFlatModel(const std::string& name, int32_t outputType) {
    // Builds the model in the globals before writing it, so after several calls the globals hold
    // the model saved last and the earlier ones exist as files.
    MakeFlatLayerModel();
    TFDParameterRecord& fd = FDParameters;
    fd.SourceX = 5, fd.SourceZ = 0.5F, fd.RecXStart = 0, fd.RecXEnd = 10, fd.RecZStart = fd.RecZEnd = 0.2F;
    fd.TMax = 5, fd.XZScale = 1, fd.TimeScale = 1, fd.OutputType = outputType;
    EXPECT_TRUE(WriteModelFile(name, false));
    return ModelPath(name + ".MOD");
  }

  platform::RecordingProgress progress_;
};

TEST_F(ModellingBatchWindowTest, CombineLayersMergesTheListedLayersRefreshesTheTableAndRedraws) {
  TModellingForm& w = Open();
  MakeFlatLayerModel();
  SetLayer(2, {0, 1, 2, 3, 4}, 2);
  SetLayer(3, {6, 7, 8, 9, 10}, 3);
  SetLayer(4, {0, 10}, 4);
  ShowModelWindow();
  // The table and the picture both follow the actual layer, so it is set before they are
  // refreshed.
  ActLayer = 2;
  ModelTableForm->ActualizeStringGrid1(true);
  w.RedrawModel(false, true, false, true);
  // Layer 2 ends at x 4 and layer 3 begins at x 6, so nothing red may cross x 5 yet. Row 6 of the
  // grid is empty for the same reason: layer 2 has five points.
  EXPECT_FALSE(RedAround(ModelPicture(), PixelOf(5, 2.5F)));
  EXPECT_TRUE(ModelTableForm->StringGrid1->item(6, 1) == nullptr ||
              ModelTableForm->StringGrid1->item(6, 1)->text().isEmpty());

  prompter_.QueueText(std::nullopt);  // cancelled: nothing changes
  w.CombineLayers->click();
  EXPECT_EQ(PointCount(ModelData->Layers[3]), 5);

  prompter_.QueueText("2,3");
  w.CombineLayers->click();
  EXPECT_EQ(prompter_.TextPrompts().back(), "enter the layer numbers of the layers to be combined: ");
  // Five points of layer 2 and five of layer 3 make ten. The deeper layer moves up to close the
  // gap, so number 3 now has the two points of old layer 4 and number 4 is empty.
  ASSERT_EQ(PointCount(ModelData->Layers[2]), 10);
  EXPECT_EQ(PointCount(ModelData->Layers[3]), 2) << "the former layer 4";
  EXPECT_EQ(PointCount(ModelData->Layers[4]), 0);
  // Point 10 is the last point taken over from layer 3, at x 10.
  EXPECT_EQ(ModelTableForm->StringGrid1->item(10, 1)->text().toStdString(), "10") << "the point grid shows layer 2";
  // The actual layer 2 now runs from (4, 2) to (6, 3): its middle is drawn.
  const QImage after = ModelPicture();
  EXPECT_TRUE(RedAround(after, PixelOf(5, 2.5F)));
  EXPECT_TRUE(RedAround(after, PixelOf(8, 3)));

  // The first number is out of range although the second names a real layer. The whole entry is
  // refused, and layer 1 keeps its 11 points.
  prompter_.QueueText("600,1");
  w.CombineLayers->click();
  EXPECT_EQ(prompter_.LastMessageText(), "layer 600 is no layer of the model - the first number must lie in 1 - 500");
  EXPECT_EQ(PointCount(ModelData->Layers[1]), 11);
}

TEST_F(ModellingBatchWindowTest, TheSeveralLinesBoxWritesTheShotLineFileOfItsSpread) {
  TModellingForm& w = Open();
  MakeFlatLayerModel();
  ShowModelWindow();
  w.FDButton->click();
  w.RayButton->click();
  QApplication::processEvents();
  EXPECT_TRUE(w.BatchGroupBox->isHidden());
  w.GenerateBachFile->click();
  QApplication::processEvents();
  ASSERT_TRUE(w.BatchGroupBox->isVisible());
  EXPECT_TRUE(w.centralWidget()->rect().contains(w.BatchGroupBox->geometry())) << "inside the window";
  // Captions cut off by their widgets are reported one by one, so a single run names all of them.
  for (QWidget* box : {static_cast<QWidget*>(w.BatchGroupBox), static_cast<QWidget*>(w.FDGroupBox),
                       static_cast<QWidget*>(w.RayGroupBox)}) {
    for (const std::string& cut : platform::testsupport::CutCaptions(*box)) ADD_FAILURE() << cut;
  }
  w.BatchClose->click();
  EXPECT_TRUE(w.BatchGroupBox->isHidden());
  // The box opens from the ray panel's button as well as from the FD panel's.
  w.RayGenerateBachFile->click();
  EXPECT_TRUE(w.BatchGroupBox->isVisible());

  // The receiver ends are offsets from the source. With -1 and 3, the shot at 0 gets -1 to 3, cut
  // to 0 to 3; the shot at 5 gets 4 to 8; the shot at 10 gets 9 to 13, cut to 9 to 10.
  w.BatchShotXEndEdit->setText(QStringLiteral("12"));
  w.BatchShotIncrementEdit->setText(QStringLiteral("2,5x"));
  w.BatchRecXStartEdit->setText(QStringLiteral("-1"));
  w.BatchRecXEndEdit->setText(QStringLiteral("3"));
  w.BatchRecZStartEdit->setText(QString());  // empty: 0
  w.BatchLineType->SetItemIndex(1);
  w.BatchFileNameEdit->setText(QStringLiteral("MV"));
  // The number becomes the extension of the list, fdshots.4.
  w.BatchFileNameExt->setValue(4);
  w.BatchGenerate->click();
  EXPECT_EQ(prompter_.LastMessageText(), "'2,5x' is not a valid floating point value");
  // A refused number must leave no file behind, and the box stays open with the entries so that
  // they can be corrected.
  EXPECT_FALSE(platform::FileExists(ModelPath("fdshots.4")));
  EXPECT_TRUE(w.BatchGroupBox->isVisible());

  w.BatchShotIncrementEdit->setText(QStringLiteral("5"));
  w.BatchGenerate->click();
  EXPECT_TRUE(w.BatchGroupBox->isHidden());
  FDShotList list;
  ASSERT_TRUE(ReadFDShotList(ModelPath("fdshots.4"), list));
  ASSERT_EQ(list.Shots.size(), 3U) << "0, 5 and 10: the end 12 lies beyond the model";
  EXPECT_FLOAT_EQ(list.Shots[2].SourceX, 10);
  EXPECT_FLOAT_EQ(list.Shots[0].RecXStart, 0) << "raised to xmin";
  EXPECT_FLOAT_EQ(list.Shots[1].RecXStart, 4) << "moved with the source";
  EXPECT_FLOAT_EQ(list.Shots[1].RecXEnd, 8);
  EXPECT_FLOAT_EQ(list.Shots[2].RecXEnd, 10) << "lowered to xmax";
  // The output name is the entered text followed by the shot number in four digits, counted from
  // 1.
  EXPECT_EQ(list.Shots[2].OutputName, "MV0003");

  w.GenerateBachFile->click();
  // An increment of 0 would never reach the end position, so it is refused before any list is
  // made.
  w.BatchShotIncrementEdit->setText(QStringLiteral("0"));
  w.BatchGenerate->click();
  EXPECT_EQ(prompter_.LastMessageText(), "shotincrement <= 0");
  EXPECT_TRUE(w.BatchGroupBox->isVisible());
}

TEST_F(ModellingBatchWindowTest, BatchStartFDRunsEveryPickedModelInTheDialogsOrderWithoutQuestions) {
  InstallLoggingProgram();
  const std::string a = SaveFlatModel("a", FDOutputSingleLine);
  const std::string b = SaveFlatModel("b", FDOutputShotList);
  const std::string c = SaveFlatModel("c", FDOutputSingleLine);
  // The list's extension matches the model's name in upper case, which is how model b finds its
  // two shots without being asked for a list.
  WriteModelFolderFile("fdshots.B", FDShotListLine({2, 0.5F, 0, 10, 0.2F, 0.2F, "SHOTB1"}) + "\r\n" +
                                        FDShotListLine({8, 0.5F, 0, 10, 0.2F, 0.2F, "SHOTB2"}) + "\r\n");
  TModellingForm& w = Open();
  w.FDButton->click();
  QApplication::processEvents();
  ASSERT_TRUE(w.BackgroundCheck->isChecked());
  for (const std::string& cut : platform::testsupport::CutCaptions(*w.FDGroupBox)) ADD_FAILURE() << cut;

  prompter_.QueueOpenFiles({});  // cancelled
  w.BatchStartFD->click();
  EXPECT_FALSE(w.BatchStartFD->isChecked());
  EXPECT_FALSE(platform::FileExists(project_ / "RUNS.LOG"));
  EXPECT_TRUE(prompter_.FileDialogs().back().multiSelect);
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "model datafiles(*.dat,*.MOD)|*.dat;*.mod");

  // A run leaves its result, which a single run asks about overwriting: the batch asks nothing.
  project_.Write("ROHDATA/AEY.DAT", "old");
  // Deliberately not alphabetical: a batch that sorted its files would put AEY before CEY and fail
  // the order check below.
  prompter_.QueueOpenFiles({c, a, b});
  {
    platform::ScopedProgress scoped(progress_);
    w.BatchStartFD->click();
    QApplication::processEvents();
  }
  EXPECT_FALSE(w.BatchStartFD->isChecked());
  EXPECT_FALSE(w.BackgroundCheck->isChecked());
  // The streamed front() is evaluated when the expectation fails, thus when there is a question to
  // show; on an empty list it would be invalid.
  EXPECT_TRUE(prompter_.Questions().empty()) << prompter_.Questions().front();
  const std::string log = project_.Read("RUNS.LOG");
  std::vector<std::size_t> at;
  // Four runs come from three models, as b contributes one for each row of its list. The positions
  // of the result names in the log must ascend, which proves the order.
  for (const char* result : {"ROHDATA/CEY.DAT", "ROHDATA/AEY.DAT", "ROHDATA/SHOTB1EY.DAT", "ROHDATA/SHOTB2EY.DAT"}) {
    at.push_back(log.find(result));
    ASSERT_NE(at.back(), std::string::npos) << result << "\n" << log << prompter_.LastMessageText();
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << log;
  // The model run last stays the current one, with its name shown in upper case while the path
  // keeps its spelling.
  EXPECT_EQ(w.FileNameEdit->text().toStdString(), "B");
  EXPECT_EQ(ModelFileName, b);
  const std::string memo = w.Memo1->toPlainText().toStdString();
  EXPECT_NE(memo.find(project_ / "ROHDATA/CEY.DAT"), std::string::npos) << "the memo keeps every run's lines";
  EXPECT_NE(memo.find("SHOTB2"), std::string::npos);
}

}  // namespace
}  // namespace modelling
