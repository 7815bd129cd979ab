// One layer as text: reading x-z and x-y-z lines into the actual layer with thinning, parameters
// read or taken from the old points, the export of model x-z and top xyz data, and the
// topography built from the receivers of tomography data.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modelling/LayerTextFile.h"
#include "modelling/TopographyFromData.h"

namespace modelling {
namespace {

std::unique_ptr<TModelRecord> EmptyModel() {
  auto model = std::make_unique<TModelRecord>();
  model->XMin = 0;
  model->XMax = 100;
  model->ZMin = 0;
  model->ZMax = 20;
  return model;
}

// A point at (x, z) whose parameters are all `value`.
void AddPoint(TModelRecord& model, int32_t layer, float x, float z, float value) {
  TLayerRecord& record = model.Layers[layer];
  const int32_t i = record.NumberOfPoints + 1;
  record.NumberOfPoints = static_cast<int16_t>(i);
  record.Points[i].X = x;
  record.Points[i].Z = z;
  for (int32_t p = 1; p <= 3; ++p) record.Points[i].Par[p] = record.Points[i].Grad[p] = value;
}

std::string NumberedLines(int count) {
  std::string text;
  for (int n = 0; n < count; ++n) text += std::to_string(n) + " 5\r\n";
  return text;
}

TEST(LayerTextFile, LongFilesAreThinnedToEveryKthLineAndAtMost250Points) {
  struct Case {
    int lines;
    size_t points;
    float secondX;
  };
  for (const Case& c : {Case{1000, 250, 4}, Case{251, 126, 2}, Case{250, 250, 1}}) {
    const auto points = ReadLayerTextPoints(NumberedLines(c.lines), LayerTextLayout::XZ, 0, std::nullopt);
    ASSERT_EQ(points.size(), c.points) << c.lines;
    EXPECT_EQ(points[1].X, c.secondX) << c.lines;
  }
  // A line whose x or z is no number is passed over; a bad parameter ends the parameters.
  const auto points =
      ReadLayerTextPoints("x 1\n2 z\n3;4;0.5;abc;7\n", LayerTextLayout::XZ, 0, std::nullopt);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].X, 3);
  EXPECT_EQ(points[0].Slots[0], 0.5F);
  EXPECT_EQ(points[0].Slots[1], 0) << "after the bad value nothing is read";
}

TEST(LayerTextFile, MapCoordinatesBecomeThePathFromTheModelStartAndAltitudesDepths) {
  const auto path =
      ReadLayerTextPoints("0 0 1\n3 4 2\n6 8 3\n", LayerTextLayout::XYZ, 100, std::nullopt);
  ASSERT_EQ(path.size(), 3u);
  EXPECT_FLOAT_EQ(path[0].X, 100);
  EXPECT_FLOAT_EQ(path[1].X, 105);
  EXPECT_FLOAT_EQ(path[2].X, 110);
  EXPECT_FLOAT_EQ(path[2].Z, 3);
  const auto altitude = ReadLayerTextPoints("10 95\n", LayerTextLayout::XZ, 0, 100.0F);
  EXPECT_FLOAT_EQ(altitude[0].Z, 5);
}

TEST(LayerTextFile, PointsTakeReadParametersOrThoseOfTheOldPointsAndWidenTheModel) {
  TLayerPoint defaults;
  for (int32_t p = 1; p <= 3; ++p) defaults.Par[p] = defaults.Grad[p] = 9;
  auto model = EmptyModel();
  AddPoint(*model, 1, 0, 0, 1);
  AddPoint(*model, 1, 40, 0, 5);
  AddPoint(*model, 2, 0, 10, 3);
  AddPoint(*model, 2, 100, 30, 7);
  const auto before = std::make_unique<TModelRecord>(*model);

  // "10 5" in layer 2: the parameters of the nearest old point; "10, 5, 0.12, 0, 0, 0, 1.5"
  // keeps the defaults where it holds 0.
  const auto read = ReadLayerTextPoints("10 5\n10, 50, 0.12, 0, 0, 0, 1.5\n", LayerTextLayout::XZ, 0, std::nullopt);
  EXPECT_FALSE(ImportLayerPoints(*model, *before, 2, read, defaults));
  const TLayerRecord& layer2 = model->Layers[2];
  ASSERT_EQ(layer2.NumberOfPoints, 2);
  EXPECT_EQ(layer2.Points[1].X, 10);
  EXPECT_EQ(layer2.Points[1].Par[2], 3) << "nearest old point (0, 10)";
  EXPECT_FLOAT_EQ(layer2.Points[2].Par[1], 0.12F);
  EXPECT_FLOAT_EQ(layer2.Points[2].Par[3], 1.5F);
  EXPECT_EQ(layer2.Points[2].Grad[1], 9);
  EXPECT_EQ(layer2.Points[2].Par[2], 9);
  EXPECT_EQ(model->ZMax, 50) << "the deeper point widens the model";

  // Layer 1 weights its old neighbours by distance and becomes the topography.
  const auto top = ReadLayerTextPoints("10 1\n", LayerTextLayout::XZ, 0, std::nullopt);
  EXPECT_TRUE(ImportLayerPoints(*model, *before, 1, top, defaults));
  EXPECT_FLOAT_EQ(model->Layers[1].Points[1].Par[1], 0.75F * 1 + 0.25F * 5);
  EXPECT_EQ(model->Layers[1].NumberOfPoints, 1);
}

TEST(LayerTextFile, ExportWritesFixedFieldsOfModelXZOrTopXYZData) {
  auto model = EmptyModel();
  model->YCoord = 7;
  model->AltitudeReference = 100;
  AddPoint(*model, 1, 10, 2, 0.5F);
  const std::string modelXZ = LayerTextLines(*model, 1, LayerExportLayout::ModelXZ, 14, 6, std::nullopt);
  EXPECT_EQ(modelXZ, "     10.000000      2.000000" + std::string(6 * 0, ' ') +
                         "      0.500000      0.500000      0.500000      0.500000      0.500000      0.500000\r\n");
  EXPECT_EQ(modelXZ.size(), 8u * 14 + 2);
  EXPECT_EQ(LayerTextLines(*model, 1, LayerExportLayout::ModelXZ, 14, 6, 100.0F).substr(14, 14), "     98.000000");
  EXPECT_EQ(LayerTextLines(*model, 1, LayerExportLayout::TopXYZ, 14, 6, std::nullopt),
            "     10.000000      7.000000     98.000000\r\n");
  // Read back, the export gives the layer again.
  const auto again = ReadLayerTextPoints(modelXZ, LayerTextLayout::XZ, 0, std::nullopt);
  ASSERT_EQ(again.size(), 1u);
  EXPECT_EQ(again[0].Z, 2);
  EXPECT_FLOAT_EQ(again[0].Slots[5], 0.5F);
}

TEST(TopographyFromData, ReceiversAreSortedMadeDistinctThinnedAndTakeTheOldParameters) {
  // 600 distinct receivers, each listed twice (the second time with another height), in
  // descending order: every third of the sorted, distinct ones remains.
  std::string text = "\n";
  for (int r = 600; r >= 1; --r) {
    for (const int height : {r, -r}) {
      text += "0 0 0 0 0 " + std::to_string(r) + " 0 " + std::to_string(height) + "\r\n";
    }
  }
  const auto receivers = TopographyReceivers(text + "1 2 3\n0 0 0 0 0 999 0 1\n", ReceiverHeight::EighthNumber);
  ASSERT_EQ(receivers.size(), 200u) << "a short line ends the data";
  EXPECT_EQ(receivers.front(), std::make_pair(3.0F, 3.0F)) << "the first listed of equal x is kept";
  EXPECT_EQ(receivers.back().first, 600);
  EXPECT_EQ(TopographyReceivers("0 0 0 0 0 4 2.5\n", ReceiverHeight::SeventhNumber),
            (std::vector<std::pair<float, float>>{{4, 2.5F}}));

  auto model = EmptyModel();
  AddPoint(*model, 1, 0, 0, 2);
  AddPoint(*model, 1, 1000, 0, 4);
  ReplaceTopography(*model, receivers, TLayerPoint{});
  ASSERT_EQ(model->Layers[1].NumberOfPoints, 200);
  EXPECT_FLOAT_EQ(model->Layers[1].Points[200].X, 600);
  EXPECT_FLOAT_EQ(model->Layers[1].Points[200].Par[2], 0.4F * 2 + 0.6F * 4);
  ReplaceTopography(*model, {}, TLayerPoint{});
  EXPECT_EQ(model->Layers[1].NumberOfPoints, 200) << "no receivers, no change";
}

}  // namespace
}  // namespace modelling
