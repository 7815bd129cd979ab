// The modelling window's exports and imports of the model and its rasters, driven through its
// menus and buttons with scripted dialogs: the pick files made from the model, the CSV table, the
// rasters to and from an ASCII table, the mixing of a shown raster with the model, and the data
// export window.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "io/forms/DataExport.h"
#include "io/forms/IoFormsState.h"
#include "modelling/forms/ModelPicture.h"
#include "modelling/tests/ModellingWindowFixture.h"
#include "pickfiles/PickFile.h"
#include "platform/FileSystem.h"
#include "platform/RecordingProgress.h"
#include "platform/testing/ModalDialogDriver.h"
#include "platform/testing/WindowFit.h"
#include "plot/ColorPalettes.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/testing/SyntheticProfile.h"

namespace modelling {
namespace {

// Fixture that adds a two-layer model of chosen size, constant raster profiles and a pick file
// reader to the window fixture. A test calls Open() before it shows a model, queues the answers
// for the dialogs, triggers a command and then checks the written files and the messages.
class ModellingModelExportsWindowTest : public testing::ModellingWindowTest {
 protected:
  void SetUp() override {
    ModellingWindowTest::SetUp();
    shell::Globals.ProgramDir = project_.Path();
    for (const char* folder : {"ROHDATA", "ASCII", "LINEDATA"}) platform::CreateFolder(project_ / folder);
    plot::CreateStandardPalettes(false);
  }

  // An electromagnetic model 0..xMax x 0..zMax: permittivity 9 from the top, 4 below depth
  // `boundary` (layer 2), shown whole, named M.
  void ShowTwoLayerModel(float xMax, float zMax, float boundary) {
    // Layers, points and parameters count from 1. With xMax 50, zMax 10 and boundary 5, layer 1
    // runs from (0, 0) to (50, 0) with permittivity 9, and layer 2 from (0, 5) to (50, 5) with
    // permittivity 4. Par[2] is 1 in both, which lets a test tell the second parameter's raster
    // from the first.
    TModelRecord& m = *ModelData;
    m.XMin = 0;
    m.XMax = xMax;
    m.ZMin = 0;
    m.ZMax = zMax;
    m.ModelType = 0;
    for (int32_t layer = 1; layer <= 2; ++layer) {
      TLayerRecord& l = m.Layers[layer];
      l.NumberOfPoints = 2;
      for (int32_t i = 1; i <= 2; ++i) {
        l.Points[i].X = i == 1 ? 0.0F : xMax;
        l.Points[i].Z = layer == 1 ? 0.0F : boundary;
        l.Points[i].Par[1] = layer == 1 ? 9.0F : 4.0F;
        l.Points[i].Par[2] = 1;
      }
    }
    // The defaults come first and the three values after them, so that the initialisation cannot
    // overwrite what the tests count on. An increment of 0.1 gives 101 nodes over a width of 10.
    InitFDParameters(FDParameters);
    FDParameters.Period = 10;
    FDParameters.DeltaX = 0.1F;
    FDParameters.DeltaT = 0.1F;
    ShowModelWindow();
    window_->ResetPlotButtonClick(nullptr);
    window_->FileNameEdit->setText(QStringLiteral("M"));
  }

  // The two-layer model over a range of 0.1 m per column of the picture, to depth 2.
  void ShowModelAtAColumnPerDecimetre() {
    // The width depends on the window's layout, so the range is derived from it: 600 columns give
    // a model 60.1 wide. Neighbouring columns are then 0.1 apart, and a pick's distance follows
    // from its index.
    const ModelMargins margins = ModelPictureMargins();
    const int32_t columns = window_->Image1->width() - margins.Left - margins.Right;
    ShowTwoLayerModel(static_cast<float>(columns + 1) * 0.1F, 2, 1);
  }

  // A profile ROHDATA/<name>.DAT of `traces` traces and `samples` samples of `value`, 0.5 apart.
  std::string WriteRasterProfile(const std::string& name, int32_t traces, int32_t samples, float value) {
    shell::FileHeader.DistanceDimension = "METER";
    shell::FileHeader.TimeDimension = "METER";
    const std::string path = project_ / ("ROHDATA/" + name + ".DAT");
    // The callback is given the samples of a trace counted from 1. A failed write is reported but
    // does not stop the test, and the path is returned all the same.
    EXPECT_TRUE(shell::testprofile::WriteSyntheticProfile(
        path, {traces, static_cast<uint16_t>(samples), 3, 0.5F, 0.5F, 0},
        [&](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
          for (int32_t i = 1; i <= samples; ++i) s[static_cast<std::size_t>(i)] = value;
        }));
    return path;
  }

  // Returns the picks and puts their number into count, which is overwritten by each call. The
  // picks themselves are counted from 0.
  picks::TotalLineGraphRecord ReadPicks(std::string path, int32_t& count) {
    picks::TotalLineGraphRecord set;
    bool failed = false;
    picks::LoadPickFile(count, set, failed, path);
    EXPECT_FALSE(failed) << path;
    return set;
  }

  // The order of these two members matters: scoped_ refers to progress_, so it has to be built
  // after it and destroyed before it.
  platform::RecordingProgress progress_;
  platform::ScopedProgress scoped_{progress_};
};

TEST_F(ModellingModelExportsWindowTest, PickFilesHoldTheTwoWayTimesOrDepthsOfTheBoundaryNodes) {
  TModellingForm& w = Open();
  ShowModelAtAColumnPerDecimetre();
  const int32_t columns = w.Image1->width();
  // The window's travel times are not touched by the command.
  ModelTravelTimes.CalcTravelTimes.LineGraphValues.resize(3);
  ModelTravelTimes.CalcTravelTimeCount = 3;

  prompter_.QueueText("eps");
  w.generatepickfile1->trigger();
  ASSERT_EQ(prompter_.TextPrompts(), std::vector<std::string>{"enter pickfilename"});
  int32_t count = 0;
  picks::TotalLineGraphRecord set = ReadPicks(project_ / "LINEDATA/eps.PCK", count);
  // Stops the test when the number is wrong, because the loop below uses columns as the bound for
  // its indexes.
  ASSERT_EQ(count, columns) << prompter_.LastMessageText();
  for (int32_t i : {0, columns / 2, columns - 1}) {
    const picks::LineGraphValueRecord& pick = set.LineGraphValues[static_cast<std::size_t>(i)];
    // The pick sits at depth 1.1, one increment below the boundary at 1. At 0.3 m/ns in vacuum,
    // the metre of permittivity 9 takes 2 * 1 * 3 / 0.3 = 20 ns there and back, and the 0.1 m of
    // permittivity 4 takes 2 * 0.1 * 2 / 0.3 = 1.333 ns.
    EXPECT_NEAR(pick.Time, 21.333, 0.01) << i;
    // The amplitude carries the velocity below the boundary: 0.3 / sqrt(4) = 0.15 m/ns.
    EXPECT_NEAR(pick.Amplitude, 0.15, 1e-6) << i;
    EXPECT_EQ(pick.Code, 2) << i;
    EXPECT_EQ(pick.TraceNumber, i + 1);
    EXPECT_NEAR(pick.Distance, 0.1 * i, 1e-4);
  }
  EXPECT_EQ(set.LineGraphHeader.TimeDimension, "ns");
  EXPECT_EQ(set.LineGraphHeader.DistanceDimension, "METER");
  // The three entries set up before the command must still be there, which shows that the picks
  // were not collected in the window's own travel times.
  EXPECT_EQ(ModelTravelTimes.CalcTravelTimeCount, 3);
  EXPECT_EQ(ModelTravelTimes.CalcTravelTimes.LineGraphValues.size(), 3U);

  prompter_.QueueText("depth");
  w.generatepickfile2->trigger();
  set = ReadPicks(project_ / "LINEDATA/depth.PCK", count);
  ASSERT_EQ(count, columns);
  EXPECT_NEAR(set.LineGraphValues[0].Time, 1.1, 1e-4);

  // With topography the two-way times are refused before anything is asked; the depths are not.
  w.TopographyBox->setChecked(true);
  prompter_.Clear();
  w.generatepickfile1->trigger();
  EXPECT_EQ(prompter_.LastMessageText(),
            "generate pickfile (2-way traveltimes) not supported if the model includes a topography, please use "
            "generate pickfile (depths) instead");
  EXPECT_TRUE(prompter_.TextPrompts().empty());
  prompter_.QueueText("top");
  w.generatepickfile2->trigger();
  set = ReadPicks(project_ / "LINEDATA/top.PCK", count);
  // With topography each column has a pick for the top of layer 1 too. Those come first in the
  // file, with code 1 and a depth one increment below the surface at 0.
  ASSERT_EQ(count, 2 * columns) << "the top of layer 1 as well";
  EXPECT_EQ(set.LineGraphValues[0].Code, 1);
  EXPECT_NEAR(set.LineGraphValues[0].Time, 0.1, 1e-4);

  // Cancelled: nothing.
  prompter_.QueueText(std::nullopt);
  w.generatepickfile2->trigger();
  const auto files = std::filesystem::directory_iterator(project_ / "LINEDATA");
  // Three files remain from the answers eps, depth and top; the cancelled command must not add a
  // fourth. The unqualified begin and end are found through the namespace of the iterator.
  EXPECT_EQ(std::distance(begin(files), end(files)), 3);
}

TEST_F(ModellingModelExportsWindowTest, TheCsvTableGoesDownToTheLastLayerAndRefusesABadIncrement) {
  TModellingForm& w = Open();
  ShowTwoLayerModel(100, 10, 4);
  // A third layer in use shows that the table goes down to the last layer and does not stop at the
  // second.
  ModelData->Layers[3] = ModelData->Layers[2];
  ActLayer = 1;
  w.FileNameEdit->setText(QStringLiteral("T"));
  // The first two are numbers outside the allowed range, the third is no number at all, so both
  // ways of refusing are covered.
  for (const char* refused : {"0", "-5", "ten"}) {
    prompter_.QueueText(refused);
    w.ExportModelTotabella->trigger();
  }
  ASSERT_EQ(prompter_.Messages().size(), 3U);
  EXPECT_EQ(prompter_.Messages()[0].text, "the rasterincrement for the tabella must be greater than 0");
  EXPECT_EQ(prompter_.Messages()[1].text, "the rasterincrement for the tabella must be greater than 0");
  EXPECT_EQ(prompter_.Messages()[2].text, "'ten' is not a valid floating point value");
  EXPECT_FALSE(platform::FileExists(project_ / "ASCII/T.CSV"));
  // Refused exports leave the actual layer alone, whereas the successful one further down leaves
  // it at the last layer, 3.
  EXPECT_EQ(ActLayer, 1);

  prompter_.QueueText("30");
  w.ExportModelTotabella->trigger();
  const std::string table = project_.Read("ASCII/T.CSV");
  // The last layer has no lower boundary, so the header ends with its velocity and has no depth
  // for it.
  EXPECT_EQ(table.substr(0, table.find("\r\n")),
            "position ,depth surface,velocity layer 1,depth layer 1,velocity layer 2,depth layer 2,velocity layer 3");
  // With an increment of 30 the next position would be 120, beyond the model's 100, so there are
  // four rows and the header line.
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 5) << "positions 0, 30, 60, 90";
  EXPECT_EQ(ActLayer, 3);

  // A table that cannot be created outside the ASCII folder.
  w.FileNameEdit->setText(QStringLiteral("../T"));
  prompter_.QueueText("30");
  w.ExportModelTotabella->trigger();
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning output filename " + project_ / "ASCII/../T.CSV");
  EXPECT_FALSE(platform::FileExists(project_ / "T.CSV"));
}

TEST_F(ModellingModelExportsWindowTest, RastersGoToAnAsciiTableAndComeBackAsRastersAndAProfile) {
  TModellingForm& w = Open();
  ShowTwoLayerModel(10, 2, 1);
  // The two buttons of "FDRaster" lie whole inside the finite-difference panel and the window.
  w.FDButton->click();
  QApplication::processEvents();
  // A panel lower than its minimum hint would squeeze or cut off the controls inside it.
  EXPECT_GE(w.FDGroupBox->height(), w.FDGroupBox->minimumSizeHint().height());
  for (QPushButton* button : {w.ExportRaster, w.ImportRaster}) {
    ASSERT_TRUE(button->isVisible());
    // The button's corner is mapped into window coordinates first, because its own position is
    // relative to its parent.
    EXPECT_TRUE(w.rect().contains(QRect(button->mapTo(&w, QPoint(0, 0)), button->size())));
  }
  platform::testsupport::ExpectPlacedOnScreen(w);
  w.DoRaster->click();
  ASSERT_TRUE(platform::FileExists(ModelPath("M.FDP"))) << prompter_.LastMessageText();
  // "raster" off: the rasters on disk, made before the change of layer 1.
  for (int32_t i = 1; i <= 2; ++i) ModelData->Layers[1].Points[i].Par[1] = 16;
  w.CheckDoRaster->setChecked(false);
  w.ExportRaster->click();
  const std::string onDisk = project_.Read("ASCII/M.ras");
  EXPECT_NE(onDisk.find("      9.000000"), std::string::npos);
  EXPECT_EQ(onDisk.find("     16.000000"), std::string::npos);
  w.CheckDoRaster->setChecked(true);
  w.ExportRaster->click();
  const std::string rastered = project_.Read("ASCII/M.ras");
  EXPECT_NE(rastered.find("     16.000000"), std::string::npos);

  // Imported as model N with "sonvex rasterfile": the second parameter's raster as the profile.
  w.FileNameEdit->setText(QStringLiteral("N"));
  w.FDSonvexFile->setChecked(true);
  MarkedParameterColumn = 1;
  prompter_.QueueOpenFiles({project_ / "ASCII/M.ras"});
  w.ImportRaster->click();
  ASSERT_FALSE(prompter_.FileDialogs().empty());
  EXPECT_EQ(prompter_.FileDialogs().back().title, "import FD-raster file");
  EXPECT_EQ(prompter_.FileDialogs().back().filter, "ascii raster-file(*.ras)|*.ras");
  // The round trip through the text table must give back the first parameter's raster byte for
  // byte.
  EXPECT_EQ(ReadModelFile("N.FDP"), ReadModelFile("M.FDP"));
  EXPECT_TRUE(platform::FileExists(ModelPath("N.FDR")));
  const std::vector<float> samples = shell::testprofile::ReadProfileSamples(project_ / "ROHDATA/N.DAT");
  // 10 / 0.1 + 1 = 101 traces and 2 / 0.1 + 1 = 21 samples each. Had the first parameter been
  // taken, the values would be 16 and 4 instead of 1.
  ASSERT_EQ(samples.size(), 101U * 21U) << prompter_.LastMessageText();
  EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return s == 1; })) << "the permeabilities";

  // A zero increment stops the import before the dialog.
  FDParameters.DeltaX = 0;
  w.ActualizeParameterPanels();
  // The number of dialogs so far is kept, because the earlier import has already opened one; an
  // unchanged number shows that this one stopped in time.
  const std::size_t dialogs = prompter_.FileDialogs().size();
  w.ImportRaster->click();
  EXPECT_EQ(prompter_.LastMessageText(), "space increment <= 0");
  EXPECT_EQ(prompter_.FileDialogs().size(), dialogs);
}

TEST_F(ModellingModelExportsWindowTest, MixingPutsTheModelBelowItsLowestBoundaryIntoTheShownRaster) {
  TModellingForm& w = Open();
  ShowTwoLayerModel(50, 10, 5);
  QAction* mix = w.mixrasterfilewithwithlayerbgoundary1;
  mix->trigger();
  EXPECT_EQ(prompter_.LastMessageText(), "no rasterfile name entered");
  EXPECT_FALSE(mix->isChecked());

  // A raster of 101 traces 0.5 m apart fits 0..50, chosen as a profile.
  const std::string raster = WriteRasterProfile("R", 101, 21, 100);
  w.TwoDRasterFileEdit->setText(QStringLiteral("MIX"));
  prompter_.Clear();
  prompter_.QueueOpenFiles({raster}, 2);
  mix->trigger();
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  ASSERT_EQ(prompter_.FileDialogs().size(), 1U);
  EXPECT_EQ(prompter_.FileDialogs()[0].filter.rfind("rasterfiles(*.fdp)|*.fdp|", 0), 0U);
  const std::string mixed = project_ / "ROHDATA/MIX.DAT";
  EXPECT_EQ(shell::FileHeader.DataFileNames[7], mixed);
  const std::vector<float> samples = shell::testprofile::ReadProfileSamples(mixed);
  ASSERT_EQ(samples.size(), 101U * 21U);
  // Index i of the first trace is at depth 0.5 * i. The checks take 9 and 11 and leave out 10,
  // which lies on the boundary itself; 100 * 21 + 20 is the last sample of the last trace.
  EXPECT_FLOAT_EQ(samples[9], 100) << "depth 4.5, layer 1: the raster";
  EXPECT_FLOAT_EQ(samples[11], 4) << "depth 5.5, layer 2: the model";
  EXPECT_FLOAT_EQ(samples[100 * 21 + 20], 4);
  EXPECT_TRUE(platform::FileExists(ModelPath("MIX.FDI")));
  EXPECT_TRUE(mix->isChecked());
  EXPECT_TRUE(w.showadditionalrasterfile1->isChecked());
  EXPECT_TRUE(w.FillButton->isChecked());

  // Off again while the raster is shown: the raster display is switched off instead.
  mix->trigger();
  EXPECT_FALSE(w.showadditionalrasterfile1->isChecked());
  EXPECT_FALSE(w.FillButton->isChecked());

  // Over 0..60 the same raster does not fit in x.
  ShowTwoLayerModel(60, 10, 5);
  prompter_.Clear();
  prompter_.QueueOpenFiles({raster}, 2);
  mix->trigger();
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.LastMessageText(), "modelsize in x-direction does not correspond to rasterfile in x-direction");
  EXPECT_FALSE(mix->isChecked());
}

TEST_F(ModellingModelExportsWindowTest, TheDataExportWindowIsShownModallyAndFreed) {
  TModellingForm& w = Open();
  bool shownModally = false;
  QWidget* parent = nullptr;
  // Has to be set up before the trigger, which does not return until the dialog is closed. The
  // handler runs during that call, so it can write to the local variables by reference and must
  // close the dialog itself.
  platform::testsupport::HandleNextModalDialog([&](QWidget* dialog) {
    auto* form = qobject_cast<io::TDataExportForm*>(dialog);
    ASSERT_NE(form, nullptr);
    shownModally = form->isModal() && io::DataExportForm == form;
    parent = form->parentWidget();
    form->CloseButton->click();
  });
  w.exportSonvexwrasterfiles1->trigger();
  EXPECT_TRUE(shownModally);
  EXPECT_EQ(parent, &w);
  // The global pointer is set while the dialog is shown and must be null afterwards, so that
  // nothing is left pointing to the freed form.
  EXPECT_EQ(io::DataExportForm, nullptr);
  EXPECT_TRUE(w.findChildren<io::TDataExportForm*>().empty()) << "freed when it closed";
}

}  // namespace
}  // namespace modelling
