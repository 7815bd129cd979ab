// The modelling window's tomography panel driven through its buttons: "load data" with its
// layouts, joins, offsets, units and altitudes, the start model from the data, "DoRaster", the
// second-coordinate question, "min/max xz(y)" and the batch tomography of a tomo*.txt table.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "modelling/FDParameters.h"
#include "modelling/ModellingState.h"
#include "modelling/TomographyDataScans.h"
#include "modelling/tests/ModellingWindowFixture.h"
#include "platform/FileSystem.h"
#include "platform/RecordingProgress.h"
#include "plot/ColorPalettes.h"
#include "shell/profile/ProfileState.h"

namespace modelling {
namespace {

// The numbers of every line of a text.
std::vector<std::vector<double>> NumbersOfLines(const std::string& text) {
  // Reading stops at the first thing in a line that is no number; a carriage return counts as
  // white space and does no harm to the last number. Lines without a leading number, blank ones
  // included, leave no entry, so the size is the count of data lines.
  std::vector<std::vector<double>> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream numbers(line);
    std::vector<double> values;
    for (double value = 0; numbers >> value;) values.push_back(value);
    if (!values.empty()) lines.push_back(values);
  }
  return lines;
}

// The grid and type of the finite-difference record, which a tomography borrows.
bool SameFDGrid(const TFDParameterRecord& a, const TFDParameterRecord& b) {
  return a.DeltaX == b.DeltaX && a.DeltaZ == b.DeltaZ && a.NX == b.NX && a.NZ == b.NZ && a.XMin == b.XMin &&
         a.XMax == b.XMax && a.ZMin == b.ZMin && a.ZMax == b.ZMax && a.ModelType == b.ModelType &&
         a.SourceType == b.SourceType;
}

class ModellingTomographyWindowTest : public testing::ModellingWindowTest {
 protected:
  void SetUp() override {
    ModellingWindowTest::SetUp();
    // The folders have to exist before a test writes or runs: ASCII takes the input files and the
    // prepared DUMMY.TOM, ROHDATA the .DAT files of the batch runs.
    for (const char* folder : {"ASCII", "ROHDATA", "LINEDATA"}) platform::CreateFolder(project_ / folder);
    plot::CreateStandardPalettes(false);
    shell::FileHeader.TimeDimension = "ns";
  }

  TModellingForm& OpenTomographyPanel() {
    TModellingForm& w = Open();
    w.TomographyButton->click();
    w.SecCoordBox->setCurrentIndex(1);  // the data's depths in the z columns
    return w;
  }

  // "load data" answered with `files` of the ASCII folder.
  void LoadData(TModellingForm& w, const std::vector<std::string>& names) {
    // The answer is queued before the click because the click itself opens the file choice. Events
    // are then processed so that work posted by the load is done before the caller looks at
    // labels, messages or the prepared file.
    std::vector<std::string> files;
    for (const std::string& name : names) files.push_back(project_ / ("ASCII/" + name));
    prompter_.QueueOpenFiles(files);
    w.LoadTomographyData->click();
    QApplication::processEvents();
  }

  std::string Scratch() const { return project_.Read("ASCII/DUMMY.TOM"); }

  // Counts finished progress runs for a test that puts a ScopedProgress around it.
  platform::RecordingProgress progress_;
};

TEST_F(ModellingTomographyWindowTest, ASixColumnFileIsPreparedInTheEightColumnLayout) {
  TModellingForm& w = OpenTomographyPanel();
  // On "z-coord." before the load, so that the "y-coord." found afterwards is a change made by the
  // load.
  w.SecCoordBox->setCurrentIndex(1);
  // The six columns are time, code, source x, source vertical, receiver x and receiver vertical.
  // The prepared line has time, class, then x, y and z of source and of receiver, so 1.5 moves to
  // index 3, 2.5 to index 6, and both z columns, 4 and 7, are filled with 0.
  project_.Write("ASCII/SIX.TOM", "5 7 0 1.5 4 2.5\r\n6 7 0 1.5 4 3.5\r\n");
  LoadData(w, {"SIX.TOM"});
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(TomographyDataFileName, project_ / "ASCII/DUMMY.TOM");
  EXPECT_EQ(w.TomographyDataLabel->text(), QStringLiteral("SIX.TOM"));
  EXPECT_EQ(w.SecCoordBox->currentIndex(), 0) << "\"sec.coord.\" on \"y-coord.\"";
  const auto lines = NumbersOfLines(Scratch());
  ASSERT_EQ(lines.size(), 2U);
  for (const auto& line : lines) {
    ASSERT_EQ(line.size(), 8U);
    EXPECT_EQ(line[1], 0) << "the layout's class, not the input's code";
    EXPECT_EQ(line[3], 1.5) << "the source's vertical coordinate in the y column";
    EXPECT_EQ(line[4], 0);
    EXPECT_EQ(line[7], 0);
  }
  EXPECT_EQ(lines[0][6], 2.5);
  EXPECT_EQ(ModelTravelTimes.DataTravelTimeCount, 2);
  // The extents went into the record: x 0..4, the second coordinate 1.5..3.5.
  EXPECT_FLOAT_EQ(TomographyParameters.DataXMax, 4);
  EXPECT_FLOAT_EQ(TomographyParameters.DataZMin, 1.5F);
  EXPECT_FLOAT_EQ(TomographyParameters.DataZMax, 3.5F);

  // Under "3D-tomography" six columns stop the load.
  w.Tomo3DCheck->setChecked(true);
  LoadData(w, {"SIX.TOM"});
  EXPECT_EQ(prompter_.LastMessageText(), "3D-tomography - wrong dataformat for " + (project_ / "ASCII/SIX.TOM"));
}

TEST_F(ModellingTomographyWindowTest, TwoFilesAreJoinedAfterTheQuestionAndReplacedByTheSortedPicks) {
  TModellingForm& w = OpenTomographyPanel();
  // A.TOM is named first but has the larger source x, 2 against 1, so plain joining would give the
  // wrong order; its blank line must not become a pick.
  project_.Write("ASCII/A.TOM", "3 1 2 0 0 9 0 1\r\n\r\n");
  project_.Write("ASCII/B.TOM", "4 1 1 0 0 9 0 2\r\n");
  project_.Write("ASCII/DUMMY.TOM", "old");
  prompter_.QueueYesNo(false);
  LoadData(w, {"A.TOM", "B.TOM"});
  EXPECT_EQ(prompter_.Questions(), std::vector<std::string>{"dummy output file already exists - overwrite?"});
  EXPECT_EQ(Scratch(), "old") << "No changes nothing";
  EXPECT_TRUE(TomographyDataFileName.empty());

  prompter_.QueueYesNo(true);
  LoadData(w, {"A.TOM", "B.TOM"});
  EXPECT_EQ(w.TomographyDataLabel->text(), QStringLiteral("DUMMY.TOM"));
  const auto lines = NumbersOfLines(Scratch());
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0][2], 1) << "sorted by source";
  EXPECT_EQ(lines[1][2], 2);
  EXPECT_EQ(ModelTravelTimes.DataTravelTimeCount, 2);

  // A file that cannot be read joins nothing.
  prompter_.QueueYesNo(true);
  // A.TOM alone is readable here, so a partial join would leave one line; the two lines of the
  // earlier load must still be there.
  LoadData(w, {"A.TOM", "MISSING.TOM"});
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning ASCII-file " + (project_ / "ASCII/MISSING.TOM"));
  EXPECT_EQ(NumbersOfLines(Scratch()).size(), 2U);
}

TEST_F(ModellingTomographyWindowTest, TheFirstReceiverGivesTheOffsetOfLargeCoordinates) {
  TModellingForm& w = OpenTomographyPanel();
  shell::GlobalSettings.PickPlaces = 18;  // room for the coordinates in the prepared file
  // The offset is the coordinate cut to whole millions towards zero: 4512345.6 gives 4000000 where
  // rounding would give 5000000, -2500000 gives -2000000 where rounding down would give -3000000,
  // and below one million there is none.
  const std::pair<const char*, double> cases[] = {
      {"4512345.6", 4000000}, {"-2500000", -2000000}, {"999999", 0}};
  for (const auto& [x, offset] : cases) {
    SCOPED_TRACE(x);
    const std::string name = std::string("X") + std::to_string(static_cast<long>(offset)) + ".TOM";
    project_.Write("ASCII/" + name, std::string("3 1 ") + x + " 0 1 " + x + " 0 2\r\n");
    LoadData(w, {name});
    EXPECT_DOUBLE_EQ(TomographyDataXOffset, offset);
  }
}

TEST_F(ModellingTomographyWindowTest, SubUnitTimesAreConvertedOnce) {
  TModellingForm& w = OpenTomographyPanel();
  project_.Write("ASCII/T.TOM", "1000 1 0 0 1 4 0 2\r\n");
  for (const auto& [unit, main] : {std::pair{"\xB5s", "ms"}, std::pair{"ps", "ns"}}) {
    SCOPED_TRACE(main);
    // Set anew in each round because a load leaves the main unit here. The input keeps its 1000,
    // and division by 1000 gives 1 in both rounds; a second conversion on the way would show as
    // 0.001.
    shell::FileHeader.TimeDimension = unit;
    LoadData(w, {"T.TOM"});
    ASSERT_EQ(ModelTravelTimes.DataTravelTimeCount, 1);
    EXPECT_FLOAT_EQ(ModelTravelTimes.DataTravelTimes.LineGraphValues[0].Time, 1);
    EXPECT_EQ(ModelTravelTimes.DataTravelTimes.LineGraphHeader.TimeDimension.Str(), main);
    EXPECT_EQ(shell::FileHeader.TimeDimension.Str(), main);
    EXPECT_EQ(NumbersOfLines(Scratch())[0][0], 1) << "the prepared file in the main unit";
  }
}

TEST_F(ModellingTomographyWindowTest, AnAltitudeModelConvertsAllVerticalCoordinatesWhenOneIsNotZero) {
  TModellingForm& w = OpenTomographyPanel();
  // Depth is the reference minus the altitude: 100 - 40 = 60 and 100 - 0 = 100.
  ModelData->Altitude = 1;
  ModelData->AltitudeReference = 100;
  w.AltitudeBox->setChecked(true);
  w.ActualizeParameterPanels();
  project_.Write("ASCII/ZERO.TOM", "3 1 0 0 0 9 0 0\r\n");
  // A single 40 marks the whole file as altitudes, so the zeros in both lines are converted too,
  // to 100; with nothing but zeros, as in ZERO.TOM, they stay 0.
  project_.Write("ASCII/SOME.TOM", "3 1 0 0 0 9 0 0\r\n3 1 1 0 40 9 0 0\r\n");
  LoadData(w, {"ZERO.TOM"});
  EXPECT_EQ(NumbersOfLines(Scratch())[0][4], 0) << "all 0: kept";
  LoadData(w, {"SOME.TOM"});
  auto lines = NumbersOfLines(Scratch());
  ASSERT_EQ(lines.size(), 2U);
  if (lines[0][2] != 0) std::swap(lines[0], lines[1]);  // sorted by source depth
  EXPECT_EQ(lines[0][4], 100);
  EXPECT_EQ(lines[0][7], 100);
  EXPECT_EQ(lines[1][4], 60);
}

TEST_F(ModellingTomographyWindowTest, AStartInAnEmptyWindowBuildsTheModelFromTheData) {
  platform::ScopedProgress scoped(progress_);
  TModellingForm& w = OpenTomographyPanel();
  // Horizontal rays of 2 m at depths 1, 3 and 5: over 20 ns a mean of 0.1 m/ns; over 1, 1 and
  // 4 ms (taken as ns first) 1.5 m/ns, that is 1500 m/s.
  struct Case {
    const char* data;
    int32_t modelType;
    float layerValue;
  };
  // The 9 is the relative permittivity, (0.3 / 0.1) squared, with 0.3 m/ns for light in vacuum. In
  // the second case the ray speeds are averaged, not the times: (2 + 2 + 0.5) / 3 = 1.5, whereas 6
  // m over 6 would give 1.
  const Case cases[] = {{"20 1 0 0 1 2 0 1\r\n20 1 0 0 3 2 0 3\r\n20 1 0 0 5 2 0 5\r\n", 0, 9.0F},
                        {"1 1 0 0 1 2 0 1\r\n1 1 0 0 3 2 0 3\r\n4 1 0 0 5 2 0 5\r\n", 11, 1500.0F}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modelType);
    // The first round leaves a model behind, so type, list and picture bounds are put back;
    // otherwise the second round would not start from an empty window.
    ModelData->ModelType = 0;
    w.SetModelTypeBox(0, 0);
    ModelPlot = {};
    w.ActualizeParameterPanels();  // the bound edits of an empty window
    project_.Write("ASCII/D.TOM", c.data);
    LoadData(w, {"D.TOM"});
    w.TomoSpaceIncEdit->setText(QStringLiteral("0.5"));
    w.FileNameEdit->clear();
    w.FinalModelEdit->clear();  // refused by the file check: the run does not start
    ASSERT_TRUE(w.GetParametersFromPanels());
    const TFDParameterRecord before = FDParameters;
    prompter_.Clear();
    w.StartTomoButton->click();
    EXPECT_EQ(prompter_.LastMessageText(), "no final modelname entered");
    // The start was refused for the missing name, yet the model, its name and its .FDR file are
    // there: building from the data comes before the check.
    EXPECT_EQ(ModelData->ModelType, c.modelType);
    EXPECT_FLOAT_EQ(ModelData->Layers[1].Points[1].Par[1], c.layerValue);
    EXPECT_FLOAT_EQ(ModelData->Layers[1].Points[2].Par[1], c.layerValue);
    EXPECT_EQ(w.FileNameEdit->text(), QStringLiteral("dummy"));
    EXPECT_FLOAT_EQ(ModelPlot.ModelXMin, 0);
    EXPECT_FLOAT_EQ(ModelPlot.ModelXMax, 2);
    EXPECT_FLOAT_EQ(ModelPlot.ModelZMin, 1);
    EXPECT_FLOAT_EQ(ModelPlot.ModelZMax, 5);
    EXPECT_TRUE(SameFDGrid(FDParameters, before)) << "restored after the start";
    EXPECT_FALSE(w.TomoRaster->isChecked());
    EXPECT_TRUE(platform::FileExists(ModelPath("dummy.FDR")));
  }
}

TEST_F(ModellingTomographyWindowTest, AStartOrBatchWithoutDataIsRefused) {
  TModellingForm& w = OpenTomographyPanel();
  w.StartTomoButton->click();
  EXPECT_EQ(prompter_.LastMessageText(), "no datafile choosen");
  prompter_.Clear();
  w.BatchStartTomoButton->click();
  EXPECT_EQ(prompter_.LastMessageText(), "no datafile choosen");
  // The refusal has to release the button again. No file dialog was opened either: the data are
  // checked before the table is asked for.
  EXPECT_FALSE(w.BatchStartTomoButton->isChecked());
  EXPECT_TRUE(prompter_.FileDialogs().empty());
}

TEST_F(ModellingTomographyWindowTest, DoRasterRastersOnceWhenUpAndOnlyRewritesTheFDRFileWhenDown) {
  platform::ScopedProgress scoped(progress_);
  TModellingForm& w = OpenTomographyPanel();
  MakeFlatLayerModel();
  ShowModelWindow();
  w.FileNameEdit->setText(QStringLiteral("FLAT"));
  w.FinalModelEdit->setText(QStringLiteral("FIN"));
  w.TomoSpaceIncEdit->setText(QStringLiteral("0.5"));
  // The finite-difference record is lent to the tomography for the raster and must come back
  // unchanged, while the .FDR file on disk keeps the 0.5 spacing.
  const TFDParameterRecord before = FDParameters;
  w.TomoRaster->click();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_FALSE(w.TomoRaster->isChecked());
  EXPECT_EQ(progress_.FinishCount(), 1) << "rastered once";
  // A column is 10 nodes of 12 bytes, 2 bytes, the last node and 2 more bytes, 136 in all; 21
  // columns make 2856 bytes.
  EXPECT_EQ(ReadModelFile("FLAT.FDP").size(), std::size_t{21} * (10 * 12 + 2 + 12 + 2)) << "21 columns of 11 nodes";
  TFDParameterRecord written;
  ReadFDRFile(written, ModelPath("FLAT.FDR"));
  EXPECT_FLOAT_EQ(written.DeltaX, 0.5F) << "the .FDR keeps the tomography grid";
  EXPECT_TRUE(SameFDGrid(FDParameters, before));

  // Found down (a start or raster running): the .FDR only, and the button stays down.
  platform::DeleteFile(ModelPath("FLAT.FDP"));
  platform::DeleteFile(ModelPath("FLAT.FDR"));
  // setChecked does not emit clicked, so the button is put down without starting a raster. The
  // click then toggles it up, and its handling has to put it down again for the check below to
  // hold.
  w.TomoRaster->setChecked(true);
  w.TomoRaster->click();
  EXPECT_TRUE(w.TomoRaster->isChecked());
  EXPECT_TRUE(platform::FileExists(ModelPath("FLAT.FDR")));
  EXPECT_FALSE(platform::FileExists(ModelPath("FLAT.FDP")));
  EXPECT_EQ(progress_.FinishCount(), 1);
  // And a start while it is down writes nothing.
  TomographyDataFileName = project_.Write("ASCII/D.TOM", "3 1 0 0 1 9 0 2\r\n");
  platform::DeleteFile(ModelPath("FLAT.FDR"));
  // The data file is set, so what holds the start back is the raster button still being down.
  w.StartTomoButton->click();
  EXPECT_FALSE(platform::FileExists(ModelPath("FLAT.FDR")));
  EXPECT_FALSE(platform::FileExists(ModelPath("FLAT.TOR")));
}

TEST_F(ModellingTomographyWindowTest, AChosenSecondCoordinateAlwaysZeroIsQuestioned) {
  TModellingForm& w = OpenTomographyPanel();
  project_.Write("ASCII/FLAT.TOM", "3 1 0 0 0 9 0 0\r\n");
  LoadData(w, {"FLAT.TOM"});
  EXPECT_TRUE(prompter_.Questions().empty()) << "y and z all 0: nothing to ask";

  w.SecCoordBox->setCurrentIndex(0);
  // Here y is 0 throughout while z holds 1 and 2, and "y-coord." is chosen, which brings up the
  // question; the Yes queued next lets the load switch to z. In FLAT.TOM neither coordinate would
  // be better.
  project_.Write("ASCII/Z.TOM", "3 1 0 0 1 9 0 2\r\n");
  prompter_.QueueYesNo(true);
  LoadData(w, {"Z.TOM"});
  EXPECT_EQ(prompter_.Questions(),
            std::vector<std::string>{"chosen sec.coordinate always 0 - Change sec.coord.?"});
  EXPECT_EQ(w.SecCoordBox->currentIndex(), 1) << "switched to \"z-coord.\"";
  EXPECT_TRUE(platform::FileExists(ModelPath("CHECKRAY.REP"))) << "the ray check ran";
}

TEST_F(ModellingTomographyWindowTest, MinMaxFillsTheBoundEditsFromTheData) {
  TModellingForm& w = OpenTomographyPanel();
  // Sources are (-1.5, 2, 7) and (0, 1, 6), receivers (9.25, 4, 8) and (3, 3, 5), so the expected
  // bounds are x -1.5 to 9.25, y 1 to 4 and z 5 to 8.
  project_.Write("ASCII/M.TOM", "3 1 -1.5 2 7 9.25 4 8\r\n3 1 0 1 6 3 3 5\r\n");
  TomographyDataFileName = project_ / "ASCII/M.TOM";
  w.SecCoordBox->setCurrentIndex(0);
  w.MinMaxValues->click();
  EXPECT_EQ(w.XMinEdit->text(), QStringLiteral("-1.5"));
  EXPECT_EQ(w.XMaxEdit->text(), QStringLiteral("9.25"));
  EXPECT_EQ(w.ZMinEdit->text(), QStringLiteral("1")) << "2D \"y-coord.\": z from columns 4 and 7";
  EXPECT_EQ(w.ZMaxEdit->text(), QStringLiteral("4"));
  // Kept to show that the 3D click fills the y bounds: in 2D the y values went into the z edits.
  const QString yMin = w.YMinEdit->text();
  w.Tomo3DCheck->setChecked(true);
  w.MinMaxValues->click();
  EXPECT_EQ(w.ZMinEdit->text(), QStringLiteral("5"));
  EXPECT_EQ(w.ZMaxEdit->text(), QStringLiteral("8"));
  EXPECT_EQ(w.YMinEdit->text(), QStringLiteral("1"));
  EXPECT_EQ(w.YMaxEdit->text(), QStringLiteral("4"));
  EXPECT_NE(yMin, w.YMinEdit->text());
}

TEST_F(ModellingTomographyWindowTest, ABatchRunsOneTomographyPerValueOfItsLastLine) {
  platform::ScopedProgress scoped(progress_);
  TModellingForm& w = OpenTomographyPanel();
  // A seismic model of 1000 m/s over 0..4 x 0..4 and rays across it.
  TModelRecord& m = *ModelData;
  m.ModelType = 11;
  m.XMax = 4;
  m.ZMax = 4;
  TLayerRecord& layer = m.Layers[1];
  layer.NumberOfPoints = 2;
  for (int i = 1; i <= 2; ++i) {
    layer.Points[i].X = i == 1 ? 0.0F : 4.0F;
    layer.Points[i].Par[1] = 1000;
    layer.Points[i].Par[2] = 1;
    layer.Points[i].Par[3] = 1000;
  }
  ShowModelWindow();
  w.SetModelTypeBox(11, 0);
  std::string data;
  for (int a = 0; a <= 4; ++a) {
    for (int b = 0; b <= 4; ++b) {
      // At 1 m per ms the time equals the length of the straight ray: depths 0 and 3 give 5 ms
      // over 4 m. The 25 rays join each of five source depths with each of five receiver depths,
      // and match the start model.
      const double time = std::hypot(4.0, a - b);  // ms at 1000 m/s
      data += std::to_string(time) + " 1 0 0 " + std::to_string(a) + " 4 0 " + std::to_string(b) + "\r\n";
    }
  }
  project_.Write("ASCII/C.TOM", data);
  w.SecCoordBox->setCurrentIndex(1);
  LoadData(w, {"C.TOM"});
  w.FileNameEdit->setText(QStringLiteral("START"));
  w.FinalModelEdit->setText(QStringLiteral("FIN"));
  w.TomoSpaceIncEdit->setText(QStringLiteral("1"));
  w.CurvedRay->setChecked(false);
  ASSERT_TRUE(w.GetParametersFromPanels());

  // A cancelled choice releases the button and runs nothing.
  prompter_.QueueOpenFiles({});
  w.BatchStartTomoButton->click();
  EXPECT_FALSE(w.BatchStartTomoButton->isChecked());
  EXPECT_FALSE(platform::FileExists(ModelPath("FIN1.FDR")));

  // One parameter a line, one run a column after the label. The last line has three values where
  // the others have four, and it sets the number of runs: FIN1 to FIN3 are written, FIN4 is not.
  const std::string table =
      "iterations 2 3 4 5\r\nthreshold 0.001 0.001 0.001 0.001\r\nA 1 1 1 1\r\nB 0.5 0.5 0.5 0.5\r\n"
      "convergence 5 5 5 5\r\nchange 50 50 50 50\r\nbest 0 0 0 0\r\nvariance 0.01 0.01 0.01 0.01\r\n"
      "width 10 10 10 10\r\nax 0 0 0 0\r\naz 0 0 0 0\r\nstat 0 0 0 0\r\nnoray 0 0 0 0\r\nbeam 0 0 0 0\r\n"
      "weighted 0 0 0 0\r\nforce 0 0 0\r\n";
  const std::string batch = WriteModelFolderFile("tomo1.txt", table);
  prompter_.Clear();
  prompter_.QueueOpenFiles({batch});
  w.BatchStartTomoButton->click();
  QApplication::processEvents();
  ASSERT_EQ(prompter_.FileDialogs().size(), 1U) << prompter_.LastMessageText();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(prompter_.FileDialogs()[0].filter, "tomography batch file(tomo*.txt)|tomo*.txt");
  EXPECT_TRUE(prompter_.TextPrompts().empty());
  for (const char* name : {"FIN1", "FIN2", "FIN3"}) {
    EXPECT_TRUE(platform::FileExists(ModelPath(std::string(name) + ".FDR"))) << name;
    EXPECT_TRUE(platform::FileExists(project_ / ("ROHDATA/" + std::string(name) + ".DAT"))) << name;
  }
  EXPECT_FALSE(platform::FileExists(ModelPath("FIN4.FDR")));
  EXPECT_EQ(w.FinalModelEdit->text(), QStringLiteral("FIN"));
  EXPECT_EQ(ModellingControls.FinalModelEdit, "FIN");
  // 4 is the third entry of the iterations line; 5 belongs to the column that is not run.
  EXPECT_EQ(TomographyParameters.MaxIterations, 4) << "the last run's values stay";
  EXPECT_EQ(w.MaxIterationsEdit->text(), QStringLiteral("4"));
  EXPECT_FALSE(w.BatchStartTomoButton->isChecked());
}

}  // namespace
}  // namespace modelling
