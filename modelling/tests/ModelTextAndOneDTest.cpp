/*
 * Checks how layered models are turned into other forms and back: the text form of a model, 1D
 * profiles that become layers and are sampled from them, and the raster sizes and file names of a
 * filled picture. The text tests write a model or a hand-made file into the project folder and
 * read it into a cleared record. The profile tests work on the layers in memory, and the last test
 * calls plain calculations. Layers and points are counted from 1 throughout.
 */
#include <gtest/gtest.h>

#include "modelling/AsciiModelFile.h"
#include "modelling/ModelFillPlan.h"
#include "modelling/ModellingState.h"
#include "modelling/OneDModelLayers.h"
#include "modelling/tests/ModelProjectFixture.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

using testing::ModelProjectTest;

// Replaces the model of the base fixture by a new record, so that the counts and bounds tested
// come from the points a test sets itself.
class ModelTextAndOneDTest : public ModelProjectTest {
 protected:
  void SetUp() override {
    ModelProjectTest::SetUp();
    ModelData = std::make_unique<TModelRecord>();
  }
  // Sets one point, counted from 1, and raises the layer's point count to the highest index used.
  // Points may be set in any order, but a skipped index would still count as a point.
  static void SetPoint(int layer, int index, float x, float z, float par1) {
    TLayerRecord& l = ModelData->Layers[layer];
    l.Points[index].X = x;
    l.Points[index].Z = z;
    l.Points[index].Par[1] = par1;
    l.NumberOfPoints = static_cast<int16_t>(std::max<int>(l.NumberOfPoints, index));
  }
};

// A line holds the layer number, x, z, three parameters and three gradients. Layers without points
// write nothing, so the numbers go from 1 to 3, and reading must put the points back into layer 3
// instead of the next free one.
TEST_F(ModelTextAndOneDTest, ModelTextWritesEveryPointAndReadsBackItsLayers) {
  TModelRecord& m = *ModelData;
  m.ModelType = 10;
  SetPoint(1, 1, 0, 0, 300);
  SetPoint(1, 2, 20, 0, 300);
  SetPoint(3, 1, 0, 5, 1500);
  SetPoint(3, 2, 20, 6, 1800);
  TLayerPoint& p = m.Layers[3].Points[2];
  p.Par[2] = 1;
  p.Par[3] = 0.001F;
  const std::string text = AsciiModelText(m);
  EXPECT_EQ(text,
            "1  0 0 300 0 0 0 0 0\r\n1  20 0 300 0 0 0 0 0\r\n3  0 5 1500 0 0 0 0 0\r\n3  20 6 1800 1 0.001 0 0 0\r\n");
  TLayerRecord layer2;
  layer2.Points[1].X = 12.5F;
  layer2.Points[1].Z = 0.75F;
  layer2.Points[1].Par[1] = 9;
  layer2.Points[1].Par[2] = 1;
  layer2.Points[1].Par[3] = 0.001F;
  layer2.NumberOfPoints = 1;
  auto single = std::make_unique<TModelRecord>();
  single->Layers[2] = layer2;
  // Numbers are written without trailing zeros: 12.5, 0.75 and 0.001.
  EXPECT_EQ(AsciiModelText(*single), "2  12.5 0.75 9 1 0.001 0 0 0\r\n");

  const std::string path = project_.Write("two.MOD", text);
  // Clears the record in place, so the reference m stays valid and nothing of the written model
  // can pass for something read.
  m = TModelRecord{};
  m.ModelType = 10;
  const AsciiModelReadResult read = ReadAsciiModelFile(path, m);
  EXPECT_TRUE(read.Opened);
  EXPECT_EQ(read.PointsRead, 4);
  EXPECT_EQ(m.Layers[1].NumberOfPoints, 2);
  EXPECT_EQ(m.Layers[2].NumberOfPoints, 0);
  EXPECT_EQ(m.Layers[3].NumberOfPoints, 2);
  EXPECT_FLOAT_EQ(m.Layers[3].Points[2].Par[3], 0.001F);
  EXPECT_EQ(m.Layers[3].LayerSpare0, 3);
  // Without a range before, the bounds are the points' extent, the depth widened by a tenth.
  EXPECT_FLOAT_EQ(m.XMax, 20);
  // The deepest point is at 6, and a tenth more gives 6.6; XMax stays at the exact 20.
  EXPECT_FLOAT_EQ(m.ZMax, 6.6F);
  EXPECT_TRUE(prompter_.Messages().empty());
}

// The heading is skipped, and blanks, tabs, commas and semicolons separate values alike. Layer 1
// comes in two groups, three points first and two later; the later group starts again at point 1
// and sets the count to 2.
TEST_F(ModelTextAndOneDTest, ModelTextReaderTakesLooseLinesAndKeepsTheLastGroupOfALayer) {
  TModelRecord& m = *ModelData;
  m.ModelType = 0;  // electromagnetic: a first parameter up to 0.3 is a velocity
  const std::string path = project_.Write("loose.MOD",
                                          "layer x z eps\n"
                                          "1 0 0 4\n1 5 0 4\n1 10 0 4\n"
                                          "2;0;2;0.1;1;0\n"
                                          "1\t0\t1\t5\n1,10,10,5\n");
  ReadAsciiModelFile(path, m);
  EXPECT_EQ(m.Layers[1].NumberOfPoints, 2);
  EXPECT_FLOAT_EQ(m.Layers[1].Points[2].Z, 10);
  EXPECT_FLOAT_EQ(m.Layers[1].Points[3].X, 10);  // left over from the first group
  // The first parameter 0.1 is taken as a velocity and becomes the permittivity (0.3 / 0.1)
  // squared = 9.
  EXPECT_FLOAT_EQ(m.Layers[2].Points[1].Par[1], 9);
  EXPECT_FLOAT_EQ(m.Layers[2].Points[1].Grad[1], 0);
  EXPECT_FLOAT_EQ(m.XMin, 0);
  EXPECT_FLOAT_EQ(m.ZMin, 0);
  // The deepest point is at 10, widened by a tenth to 11.
  EXPECT_FLOAT_EQ(m.ZMax, 11);

  // A model with a range is widened to the file's extent only.
  m.XMin = -5;
  m.XMax = 5;
  m.ZMin = 0;
  m.ZMax = 20;
  // The same points now meet a given range: XMax grows from 5 to 10, while XMin -5 and ZMax 20
  // already cover the file and stay.
  ReadAsciiModelFile(path, m);
  EXPECT_FLOAT_EQ(m.XMin, -5);
  EXPECT_FLOAT_EQ(m.XMax, 10);
  EXPECT_FLOAT_EQ(m.ZMax, 20);
}

// A file that cannot be opened gives a message and still empties the model. A layer with too many
// points is cut and reported once.
TEST_F(ModelTextAndOneDTest, ModelTextReaderReportsAMissingFileAndCutsLongLayers) {
  SetPoint(1, 1, 0, 0, 300);
  const std::string missing = project_ / "none.MOD";
  EXPECT_FALSE(ReadAsciiModelFile(missing, *ModelData).Opened);
  EXPECT_EQ(prompter_.LastMessageText(), "error during assigning ASCII-model file " + missing);
  EXPECT_EQ(ModelData->Layers[1].NumberOfPoints, 0);  // cleared all the same

  std::string lines;
  // x equals the line's number, from 0 to 259, so the x of the last kept point tells how many were
  // taken.
  for (int i = 0; i < 260; ++i) lines += "4 " + std::to_string(i) + " 1 300\r\n";
  prompter_.Clear();
  const AsciiModelReadResult read = ReadAsciiModelFile(project_.Write("long.MOD", lines), *ModelData);
  EXPECT_EQ(ModelData->Layers[4].NumberOfPoints, MaxLayerPoints);
  EXPECT_FLOAT_EQ(ModelData->Layers[4].Points[MaxLayerPoints].X, 249);
  // Counts the layers that were cut, not the ten points left out.
  EXPECT_EQ(read.TruncatedLayers, 1);
  EXPECT_EQ(prompter_.Messages().size(), 1U);
  // The points left out do not widen the range either, otherwise it would reach 259.
  EXPECT_FLOAT_EQ(ModelData->XMax, 249);
}

// Depths and values of points 1..n.
OneDLayerProfile OneDProfileOf(float position, std::vector<float> depths, std::vector<float> values) {
  OneDLayerProfile p;
  p.Position = position;
  // The values are appended because a new profile already holds an entry at index 0; the points
  // proper start at index 1.
  p.Depths.insert(p.Depths.end(), depths.begin(), depths.end());
  p.Values.insert(p.Values.end(), values.begin(), values.end());
  return p;
}

// A layer takes two points of a profile, its top and its bottom, and a single last point is the
// top of the half-space, so five points make three layers. A single profile is stretched to the
// edge of the shown range, while two profiles give the layers one point at each position.
TEST_F(ModelTextAndOneDTest, OneDModelsBecomeLayersOfTheirTops) {
  // Points 1..5: layers 1 (0..2, 1000..1200), 2 (2..5, constant) and the half-space top at 5.
  const std::vector<OneDLayerProfile> one{OneDProfileOf(30, {0, 2, 2, 5, 5}, {1000, 1200, 1500, 1500, 2000})};
  // Starts as true so that the check shows the call resetting it.
  bool differ = true;
  EXPECT_EQ(CommonOneDLayerCount(one, differ), 3);
  EXPECT_FALSE(differ);
  AppendOneDLayers(*ModelData, one, 3, 0, 100);
  const TModelRecord& m = *ModelData;
  for (int k = 1; k <= 3; ++k) {
    ASSERT_EQ(m.Layers[k].NumberOfPoints, 2) << k;
    EXPECT_FLOAT_EQ(m.Layers[k].Points[1].X, 30);
    EXPECT_FLOAT_EQ(m.Layers[k].Points[2].X, 100);  // the far edge of the shown range
  }
  // From 1000 at depth 0 to 1200 at depth 2 the gradient is 200 / 2 = 100.
  EXPECT_FLOAT_EQ(m.Layers[1].Points[1].Grad[1], 100);
  EXPECT_FLOAT_EQ(m.Layers[2].Points[2].Z, 2);
  EXPECT_FLOAT_EQ(m.Layers[3].Points[1].Par[1], 2000);
  // The half-space has one value and no bottom, hence no gradient.
  EXPECT_FLOAT_EQ(m.Layers[3].Points[1].Grad[1], 0);

  const std::vector<OneDLayerProfile> two{OneDProfileOf(10, {0, 1, 1, 3, 3, 6}, {1, 1, 2, 2, 3, 3}),
                                          OneDProfileOf(40, {0, 1, 1, 4}, {1, 1, 2, 2})};
  // The first profile has three layers and the second two, so two are common and the difference is
  // reported.
  EXPECT_EQ(CommonOneDLayerCount(two, differ), 2);
  EXPECT_TRUE(differ);
  *ModelData = TModelRecord{};
  AppendOneDLayers(*ModelData, two, 2, 0, 100);
  EXPECT_EQ(m.Layers[1].NumberOfPoints, 2);
  EXPECT_EQ(m.Layers[2].NumberOfPoints, 2);
  EXPECT_EQ(m.Layers[3].NumberOfPoints, 0);
  EXPECT_FLOAT_EQ(m.Layers[2].Points[2].X, 40);
  // A model left of its single profile gets its second point at the left edge.
  *ModelData = TModelRecord{};
  AppendOneDLayers(*ModelData, {OneDProfileOf(150, {0, 1}, {5, 5})}, 1, 0, 100);
  EXPECT_FLOAT_EQ(m.Layers[1].Points[2].X, 0);
}

// At x 50 the sloping boundary from 2 to 4 lies at 3. Each inner boundary appears twice, once with
// the value above and once with the value below, which makes the steps; three boundaries give 2 *
// 3 - 1 = 5 points.
TEST_F(ModelTextAndOneDTest, VerticalsThroughTheModelAreStepProfiles) {
  SetPoint(1, 1, 0, 0, 9);
  SetPoint(1, 2, 100, 0, 9);
  SetPoint(2, 1, 0, 2, 4);
  SetPoint(2, 2, 100, 4, 4);
  SetPoint(3, 1, 40, 6, 16);
  SetPoint(3, 2, 100, 6, 16);
  const OneDLayerProfile profile = SampleModelVertical(*ModelData, 50, true);
  ASSERT_EQ(profile.Count(), 5);
  // The first 0 is the entry at index 0, which Count leaves out; the five points follow it.
  EXPECT_EQ(profile.Depths, (std::vector<float>{0, 0, 3, 3, 6, 6}));
  EXPECT_FLOAT_EQ(profile.Values[1], 0.1F);  // permittivity 9 as a radar velocity
  EXPECT_FLOAT_EQ(profile.Values[2], 0.1F);
  // Permittivity 4 gives 0.3 / 2 = 0.15, and 16 below gives 0.3 / 4 = 0.075.
  EXPECT_FLOAT_EQ(profile.Values[3], 0.15F);
  EXPECT_FLOAT_EQ(profile.Values[5], 0.075F);
  // Layer 3 starts at 40: left of it two boundaries, right of the model none.
  EXPECT_EQ(SampleModelVertical(*ModelData, 20, false).Count(), 3);
  EXPECT_EQ(SampleModelVertical(*ModelData, 120, false).Count(), 0);
  // The way back squares the ratio: (0.3 / 0.1) squared = 9. Without the conversion flag the value
  // passes unchanged.
  EXPECT_FLOAT_EQ(OneDValueToModelValue(0.1F, true), 9);
  EXPECT_FLOAT_EQ(OneDValueToModelValue(0.1F, false), 0.1F);
  EXPECT_FLOAT_EQ(ModelValueToOneDValue(9, true), 0.1F);
}

// The sender decides which size counts: the fill button uses the picture without its margins, the
// export the traces and samples of the input, and printing the plot width.
TEST_F(ModelTextAndOneDTest, FillSizesAndNames) {
  const FillPictureSize picture{.Width = 800, .Height = 600, .MarginLeft = 60, .MarginTop = 40, .MarginBottom = 30,
                                .AltitudeMargin = 0, .PlotWidth = 1200, .PlotHeight = 900, .InputTraces = 200,
                                .InputSamples = 512};
  const FillRasterNodes own = FillRasterNodeCounts(FillSender::FillButton, picture);
  // 800 - 60 = 740 steps make 741 nodes, and 600 - 40 - 30 = 530 steps make 531.
  EXPECT_EQ(own.NX + 1, 741);
  EXPECT_EQ(own.NZ + 1, 531);
  const FillRasterNodes asked = FillRasterNodeCounts(FillSender::ExportLayerShow, picture);
  // 200 traces need 199 steps and 512 samples need 511, so the raster has one column per trace.
  EXPECT_EQ(asked.NX, 199);
  EXPECT_EQ(asked.NZ, 511);
  EXPECT_EQ(FillRasterNodeCounts(FillSender::Print, picture).NX, 1200);

  const std::string project = shell::Globals.ProjectDir;
  EXPECT_EQ(FillOutputFileName(FillSender::FillButton, "", ""), project + "/DUMMYDAT.DAT");
  EXPECT_EQ(FillOutputFileName(FillSender::FillButton, "", "SECTION"), project + "/ROHDATA/SECTION.DAT");
  // The model file's own name, in capitals and without folder and extension, wins over the given
  // name X.
  EXPECT_EQ(FillOutputFileName(FillSender::ExportLayerShow, "/a/ASCII/layers_vel.mod", "X"),
            project + "/ROHDATA/LAYERS_VEL.DAT");
  // A name with a slash, backslash or parent folder gives no file name at all, since it would lead
  // out of the ROHDATA folder.
  for (const char* refused : {"../up", "sub/x", "a\\b"}) {
    EXPECT_FALSE(FillOutputFileName(FillSender::FillButton, "", refused)) << refused;
  }

  // 1000 - 50 = 950 for a range of 100 is 9.5 per unit, so a range of 20 needs 190, and 500 - 40 -
  // 190 leaves 270.
  EXPECT_EQ(DistortionFreeSurplus(100, 20, 1000, 500, 50, 40), 270);
  // An empty range has no scale, and the result is 0 instead of a division by it.
  EXPECT_EQ(DistortionFreeSurplus(0, 20, 1000, 500, 50, 40), 0);
}

}  // namespace
}  // namespace modelling
