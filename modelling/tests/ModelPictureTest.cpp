// The model picture drawn into a 200 x 200 image and checked by its pixels: placement and
// margins, layer colours and labels, additional models and their cache, the altitude axis, core
// columns, the adaptation coverage and the rays of the tomography data.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "modelling/AdaptationReport.h"
#include "modelling/ModelFile.h"
#include "modelling/tests/ModelPictureFixture.h"
#include "plot/ColorMapping.h"
#include "velocity/CoreData.h"
#include "velocity/VelocityModelFiles.h"
#include "velocity/VelocityState.h"

namespace modelling::testing {
namespace {

using platform::clBlack;
using platform::clRed;
using platform::clWhite;

// A window without extent gives no scale to draw by, so the redraw has to return before it touches
// either canvas, even with a drawable layer 2 and newPicture at its default of true.
TEST_F(ModelPictureTest, AModelWindowOfZerosLeavesBothPicturesAsTheyWere) {
  SetWindow(0, 0, 0, 0);
  // SetUp left both pictures white, where a stray white background fill would go unnoticed. On
  // grey it makes the comparison fail.
  modelImage_.fill(Qt::gray);
  travelTimeImage_.fill(Qt::gray);
  const QImage model = modelImage_.copy();
  const QImage travelTimes = travelTimeImage_.copy();
  SetLayer(2, {{0, 50, 1}, {100, 50, 1}});
  Redraw();
  EXPECT_EQ(modelImage_, model);
  EXPECT_EQ(travelTimeImage_, travelTimes);
}

// 100 units on 200 pixels give 0.5 units per pixel, so depth 50 lies on row 50 / 0.5 = 100. Points
// and parameters are switched off because their marks could cover the pixels checked here.
TEST_F(ModelPictureTest, WithoutAxesTheModelFillsThePictureAndTheActualLayerIsRed) {
  ModelView.ModelPoints = false;
  ModelView.ModelParameters = false;
  SetLayer(2, {{0, 50, 1}, {100, 50, 1}});
  ActLayer = 2;
  Redraw();
  EXPECT_EQ(ModelPlot.PlotAreaWidth, 200);
  EXPECT_EQ(ModelPlot.PlotAreaHeight, 200);
  EXPECT_EQ(ModelPlot.ModelMarginRight, 0);
  EXPECT_FLOAT_EQ(ModelPlot.PlotXScale, 0.5F);
  // Layer 1 became the model top from (0, 0) to (100, 0): row 0 from column 0.
  EXPECT_EQ(ModelPixelAt(0, 0), clBlack);
  EXPECT_EQ(ModelPixelAt(150, 0), clBlack);
  EXPECT_EQ(ModelPixelAt(0, 1), clWhite);
  // Red depends on ActLayer being 2, the layer just set. Row 99 stays white, so the line does not
  // spread upwards.
  EXPECT_EQ(ModelPixelAt(0, 100), clRed);
  EXPECT_EQ(ModelPixelAt(120, 100), clRed);
  EXPECT_EQ(ModelPixelAt(120, 99), clWhite);
}

// The three points share the value 1234, so one label can stand for the whole layer, at the second
// of the three. With point marks and layer lines off, anything not white below row 100 is label
// text.
TEST_F(ModelPictureTest, ALayerOfOneParameterCarriesOneLabelAtItsMiddlePoint) {
  ModelView.ModelPoints = false;
  ModelView.ModelLayers = false;
  SetLayer(2, {{10, 50, 1234}, {50, 50, 1234}, {90, 50, 1234}});
  Redraw();
  // Points at columns 20, 100 and 180 of row 100; labels stand below them.
  EXPECT_GT(CountNotWhite(modelImage_, 80, 101, 121, 140), 0);
  // These areas lie below the outer points at columns 20 and 180, so one label per point would be
  // caught here.
  EXPECT_EQ(CountNotWhite(modelImage_, 0, 101, 60, 140), 0);
  EXPECT_EQ(CountNotWhite(modelImage_, 140, 101, 200, 140), 0);
}

// The magnitude decides, not the sign: -1500 gets no decimals, just like 1234. The count then
// grows as values shrink, from one decimal at 250 to five at 0.1.
TEST_F(ModelPictureTest, ParameterLabelsTakeTheirDecimalsFromTheSizeOfTheValue) {
  const std::vector<std::tuple<float, std::string>> cases = {
      {1234, "1234"}, {-1500, "-1500"}, {250, "250.0"}, {12.5F, "12.50"}, {2, "2.000"}, {0.1F, "0.10000"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(ModelParameterLabel(value), text) << value;
}

// Depths 30 and 70 put the two models on rows 60 and 140. FIRST has position 1 and the 100 entries
// of LATER have positions 2 to 101. Those copies share one row, so the black of the last one has
// to show over the colours of the others.
TEST_F(ModelPictureTest, AdditionalModelsTakeThePickColoursOfTheirPositionsAndBlackFromThe101st) {
  SetLayer(2, {{0, 30, 1}, {100, 30, 1}});
  ASSERT_TRUE(WriteModelFile("FIRST", false));
  SetLayer(2, {{0, 70, 1}, {100, 70, 1}});
  ASSERT_TRUE(WriteModelFile("LATER", false));
  // The model in memory still has its own line at depth 70, on the very row 140 that is checked,
  // so it is cleared before the redraw.
  ClearModelLayers(*ModelData, false);
  ModelView.ShowAdditionalModels = true;
  ModelView.AdditionalModelFiles = {ModelPath("FIRST.MOD")};
  ModelView.AdditionalModelFiles.insert(ModelView.AdditionalModelFiles.end(), 100, ModelPath("LATER.MOD"));
  Redraw();
  // Dotted lines: some pixels of each row carry the colour.
  const platform::Color green = shell::LayerShow.LayerShowColors[1];
  EXPECT_GT(CountPixels(modelImage_, green, 0, 60, 200, 61), 20);
  EXPECT_GT(CountPixels(modelImage_, clBlack, 0, 140, 200, 141), 20);
  EXPECT_EQ(CountPixels(modelImage_, green, 0, 140, 200, 141), 0);
}

// Ten redraws with three files would make 30 reads without the cache. The exact counts need
// ReadCount to start at zero, as part of the shared state that the fixture sets back.
TEST_F(ModelPictureTest, AdditionalModelsAreReadOnceWhileTheirFilesStayTheSame) {
  for (const char* name : {"A", "B", "C"}) {
    SetLayer(2, {{0, 30, 1}, {100, 30, 1}});
    ASSERT_TRUE(WriteModelFile(name, false));
    ModelView.AdditionalModelFiles.push_back(ModelPath(std::string(name) + ".MOD"));
  }
  ModelView.ShowAdditionalModels = true;
  for (int i = 0; i < 10; ++i) Redraw();
  EXPECT_EQ(AdditionalModelCache.ReadCount, 3);
  // A model written anew is read again.
  ASSERT_TRUE(WriteModelFile("B", false));
  // Only B was written again, so one read is added, 3 + 1 = 4, while A and C still come from the
  // cache.
  Redraw();
  EXPECT_EQ(AdditionalModelCache.ReadCount, 4);
}

TEST_F(ModelPictureTest, AnAltitudeModelGetsARightMarginWithItsAxis) {
  plot::PlotGlobals.ShowAxis = true;
  ModelData->Altitude = 1;
  ModelData->AltitudeReference = 500;
  Redraw();
  const int32_t margin = plot::PlotGlobals.DefaultMarginLeft;
  EXPECT_EQ(ModelPlot.ModelMarginRight, margin);
  // The altitude axis gets a margin as wide as the left one, so the width loses the default left
  // margin twice.
  EXPECT_EQ(ModelPlot.PlotAreaWidth, 200 - 2 * margin);
  EXPECT_GT(CountNotWhite(modelImage_, 200 - margin, plot::PlotGlobals.DefaultMarginTop, 200, 200), 0);
  // Without altitude the right edge stays empty.
  ModelData->Altitude = 0;
  // Both drawings go into the same image, so this redraw also has to wipe the first altitude axis.
  Redraw();
  EXPECT_EQ(ModelPlot.ModelMarginRight, 0);
  EXPECT_EQ(CountNotWhite(modelImage_, 190, plot::PlotGlobals.DefaultMarginTop + 5, 200, 200), 0);
}

// At 0.5 units per pixel the core stands at column 100, its first layer on rows 0 to 40 and its
// second on rows 40 to 80, with row 90 below its end. The colour follows LayerCode and not the
// layer's index: the second layer has code 3 and takes entry 3.
TEST_F(ModelPictureTest, CoreColumnsFillTheirLayersInThePickColoursAndStoreTheirMeans) {
  velocity::CoreDataRecord& core = velocity::CoreTable.Cores[1];
  core.Name = "CORE1";
  core.X = 50;
  core.NumberOfLayers = 2;
  core.LayerCode[1] = 1;
  core.LayerCode[2] = 3;
  core.Thickness[1] = core.Thickness[2] = 20;
  core.Velocity[1] = 0.1F;
  core.Velocity[2] = 0.2F;
  ModelView.CoreData = true;
  Redraw();
  EXPECT_EQ(ModelPixelAt(100, 20), shell::LayerShow.LayerShowColors[1]);
  EXPECT_EQ(ModelPixelAt(100, 60), shell::LayerShow.LayerShowColors[3]);
  EXPECT_EQ(ModelPixelAt(100, 90), clWhite);
  // The redraw itself writes the means and times into the core table. The base time is two-way: 2
  // * 20 / 0.1 = 400.
  EXPECT_FLOAT_EQ(core.MeanVelocity[1], 0.1F);
  EXPECT_NEAR(core.BaseTime[1], 400, 1e-3);
  EXPECT_GT(core.MeanVelocity[2], 0.1F);
  EXPECT_LT(core.MeanVelocity[2], 0.2F);
  // 80 is the way down and back through both layers, 2 * (20 + 20), so time and mean velocity must
  // agree with each other.
  EXPECT_NEAR(core.BaseTime[2], 80 / core.MeanVelocity[2], 1e-2);
}

// X lies inside the window, so depth alone must rule the core out. At 0.5 units per pixel 1e12
// becomes 2e12 pixels, beyond a 32-bit integer, and C++ leaves the conversion of such a value to
// int undefined. The skip therefore has to come before any conversion to pixels.
TEST_F(ModelPictureTest, ACoreFarBeyondThePictureIsSkipped) {
  velocity::CoreDataRecord& core = velocity::CoreTable.Cores[1];
  core.Name = "CORE1";
  core.X = 50;
  core.Z = 1e12;
  core.NumberOfLayers = 1;
  core.LayerCode[1] = 1;
  core.Thickness[1] = 3e38F;
  core.Velocity[1] = 0.1F;
  ModelView.CoreData = true;
  Redraw();
  EXPECT_EQ(CountPixels(modelImage_, shell::LayerShow.LayerShowColors[1], 0, 0, 200, 200), 0);
}

// Each report line closes a stretch that began at the previous position. Shades go by the share of
// the highest count: 4 of 8 gives 255 * (1 - 0.5), rounded to 128, for 50 .. 80, where column 130
// is position 65.
TEST_F(ModelPictureTest, TheAdaptationCoverageRunsFromWhiteForNoRayToBlackForTheMost) {
  WriteModelFolderFile("ADAPTATION.REP", "adaptation report\nposition count\n10 0\n50 8\n80 4\n");
  ModelView.AdaptReflectorDown = true;
  // On a white picture a no-ray stretch could not be told from a bar that was not drawn.
  modelImage_.fill(Qt::gray);
  Redraw(false, false);
  const platform::Color grey = PixelOf(modelImage_, 10, 100);
  EXPECT_EQ(ModelPixelAt(10, 185), clWhite);    // 0 .. 10: no ray
  EXPECT_EQ(ModelPixelAt(60, 185), clBlack);    // 10 .. 50: the most
  EXPECT_EQ(ModelPixelAt(130, 185), platform::RgbColor(128, 128, 128));
  EXPECT_EQ(ModelPixelAt(60, 179), grey);       // 20 pixels above the bottom, 12 high
  EXPECT_EQ(ModelPixelAt(60, 192), grey);
}

// The lines are numbered from 0 to 50009, so the last one kept is 49999; the heading "p" does not
// count towards the limit. A file that does not exist gives false.
TEST_F(ModelPictureTest, AnAdaptationReportIsReadToItsFirst50000Lines) {
  std::string report = "p\n";
  for (int i = 0; i < 50010; ++i) report += std::to_string(i) + " 1\n";
  AdaptationCoverage coverage;
  ASSERT_TRUE(ReadAdaptationReport(WriteModelFolderFile("ADAPTATION.REP", report), coverage));
  EXPECT_EQ(coverage.Positions.size(), MaxAdaptationReportLines);
  EXPECT_FLOAT_EQ(coverage.Positions.back(), 49999);
  EXPECT_FALSE(ReadAdaptationReport(ModelPath("NONE.REP"), coverage));
}

// Entries 1 and 3 take the colours of layers 1 and 2, which is (j + 1) / 2. Depth 20 * j lies on
// row 40 * j and position 50 on column 100, the centre of the small squares counted below.
TEST_F(ModelPictureTest, OneDModelsMarkEveryOddEntryInTheColourOfItsLayer) {
  velocity::VelocityModel1D model;
  model.Position = 50;
  model.Count = 3;  // entries 1..4: 1 and 3 are marked
  for (int32_t j = 1; j <= 4; ++j) {
    model.Depths[static_cast<std::size_t>(j)] = 20.0F * static_cast<float>(j);
    model.Velocities[static_cast<std::size_t>(j)] = 0.1F * static_cast<float>(j);
  }
  const std::string file = project_ / "MODEL/WELL.VEL";
  ASSERT_TRUE(velocity::Write1DVelocityFile(file, model, 1, false));
  ModelView.Show1DModels = true;
  // The second file does not exist. It must be passed over without a message, which the empty
  // prompter confirms at the end.
  ModelView.OneDModelFiles = {file, project_ / "MODEL/MISSING.VEL"};
  Redraw();
  const platform::Color* colors = shell::LayerShow.LayerShowColors.data();
  EXPECT_GT(CountPixels(modelImage_, colors[1], 95, 35, 106, 46), 0);   // entry 1 at depth 20
  EXPECT_GT(CountPixels(modelImage_, colors[2], 95, 115, 106, 126), 0); // entry 3 at depth 60
  EXPECT_EQ(CountNotWhite(modelImage_, 90, 75, 110, 86), 0);            // entry 2 at depth 40
  EXPECT_GT(CountNotWhite(modelImage_, 110, 30, 200, 50), 0);           // its velocity beside it
  EXPECT_TRUE(prompter_.Messages().empty());
}

class TomographyRayTest : public ModelPictureTest {
 protected:
  // The base SetUp comes first: it makes the MODEL folder that the ray file is written to.
  void SetUp() override {
    ModelPictureTest::SetUp();
    ModelView.ModelPoints = false;
    ModelView.ModelParameters = false;
    // No two entries share a colour, so a pixel tells which entry it was drawn with.
    for (int32_t i = 0; i < 129; ++i) plot::Palettes.ColorTable.SetEntry(i, platform::RgbColor(i, 0, 255 - i));
    TomographyParameters.ShowRayMinVel = 0;
    TomographyParameters.ShowRayMaxVel = 1.28F;
    TomographyParameters.ShowNRay = 1;
    // Apparent velocities 0.5 (row 40) and 10 (row 120).
    TomographyDataFileName = WriteModelFolderFile("RAYS.DAT", "100 0 0 0 20 50 0 20\n5 0 20 0 60 70 0 60\n");
  }
};

// The first ray covers 50 units in a time of 100, velocity 0.5, and takes entry 0.5 / 1.28 * 128 =
// 50 above the offset. The second covers 50 in 5, velocity 10, which is beyond ShowRayMaxVel and
// is held at the last entry, 127.
TEST_F(TomographyRayTest, ColouredRaysTakeColourTableEntriesByApparentVelocity) {
  ModelView.ColoredDataRays = true;
  Redraw(true);
  const int base = plot::ColorIndexOffset;
  EXPECT_EQ(ModelPixelAt(50, 40), plot::Palettes.ColorTable.Entry(base + 50));
  EXPECT_EQ(ModelPixelAt(100, 120), plot::Palettes.ColorTable.Entry(base + 127));
  // Without the flag no ray is drawn.
  Redraw(false);
  EXPECT_EQ(ModelPixelAt(50, 40), clWhite);
}

// Column 50 is the middle of the first ray, which runs from column 0 to 100, so it stays white
// when the line is left out.
TEST_F(TomographyRayTest, OnlyShotAndReceiverDrawsMarksWithoutTheLine) {
  ModelView.OnlyShotReceiver = true;
  Redraw(true);
  EXPECT_EQ(ModelPixelAt(50, 40), clWhite);
  EXPECT_GT(CountNotWhite(modelImage_, 94, 34, 107, 47), 0);  // the receiver at (100, 40)
}

}  // namespace
}  // namespace modelling::testing
