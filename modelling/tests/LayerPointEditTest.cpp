// The edits of single layers behind the model picture's mouse (points of the actual layer,
// removing a layer, taking a layer from further models) and the statistics of the travel-time
// differences.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "modelling/LayerPointEdit.h"
#include "modelling/LayerPoints.h"
#include "modelling/ModellingState.h"
#include "modelling/TravelTimeDifferences.h"
#include "modelling/tests/ModelProjectFixture.h"

namespace modelling::testing {
namespace {

// `count` points at x = first, first + 1, ... and depth z, each with parameter 1 = its x.
void FillLayer(TLayerRecord& layer, int32_t count, float first, float z) {
  for (int32_t i = 1; i <= count; ++i) {
    layer.Points[i].X = first + static_cast<float>(i - 1);
    layer.Points[i].Z = z;
    layer.Points[i].Par[1] = first + static_cast<float>(i - 1);
  }
  layer.NumberOfPoints = static_cast<int16_t>(count);
}

class LayerPointEditTest : public ModelProjectTest {
 protected:
  TModelRecord& model() { return *ModelData; }
};

TEST_F(LayerPointEditTest, PointsAreSetMovedAndRemovedOnTheActualLayer) {
  FillLayer(model().Layers[2], 3, 0, 1);
  ActLayer = 2;
  TLayerPoint defaults;
  defaults.Par[1] = 7;
  ASSERT_TRUE(EditActLayerPoint(model(), SetPointMode, 5, 2, defaults));
  const TLayerRecord& layer = model().Layers[2];
  ASSERT_EQ(layer.NumberOfPoints, 4);
  EXPECT_FLOAT_EQ(layer.Points[4].X, 5);
  EXPECT_FLOAT_EQ(layer.Points[4].Z, 2);
  EXPECT_FLOAT_EQ(layer.Points[4].Par[1], 7);

  // The point nearest to (1.2, 1.1) is the one at x 1.
  ASSERT_TRUE(EditActLayerPoint(model(), ChangePointMode, 1.2F, 3, defaults));
  EXPECT_FLOAT_EQ(layer.Points[2].X, 1.2F);
  EXPECT_FLOAT_EQ(layer.Points[2].Z, 3);
  ASSERT_TRUE(EditActLayerPoint(model(), RemovePointMode, 0.1F, 1, defaults));
  ASSERT_EQ(layer.NumberOfPoints, 3);
  EXPECT_FLOAT_EQ(layer.Points[1].X, 1.2F);
  EXPECT_FLOAT_EQ(layer.Points[4].X, 0);  // the freed slot is cleared

  // Other modes and a missing actual layer change nothing.
  EXPECT_FALSE(EditActLayerPoint(model(), ChooseLayerMode, 9, 9, defaults));
  ActLayer = 0;
  EXPECT_FALSE(EditActLayerPoint(model(), SetPointMode, 9, 9, defaults));
  EXPECT_EQ(layer.NumberOfPoints, 3);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(LayerPointEditTest, AFullLayerIsRefusedAndAnEmptyOneStaysEmpty) {
  FillLayer(model().Layers[1], MaxLayerPoints, 0, 1);
  ActLayer = 1;
  EXPECT_FALSE(EditActLayerPoint(model(), SetPointMode, 5, 5, {}));
  EXPECT_EQ(model().Layers[1].NumberOfPoints, MaxLayerPoints);
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_EQ(prompter_.Messages()[0].text, "max.number of 250 layerpoints reached");
  EXPECT_EQ(prompter_.Messages()[0].kind, platform::MessageKind::Error);

  ActLayer = 3;
  for (int32_t mode : {ChangePointMode, RemovePointMode}) {
    EXPECT_FALSE(EditActLayerPoint(model(), mode, 1, 1, {}));
    EXPECT_EQ(model().Layers[3].NumberOfPoints, 0);
  }
}

TEST_F(LayerPointEditTest, RemovingALayerMovesTheDeeperOnesUpAndLeavesNoDouble) {
  for (int32_t l = 1; l <= 5; ++l) FillLayer(model().Layers[l], 2, static_cast<float>(l), 1);
  RemoveModelLayer(model(), 3);
  EXPECT_FLOAT_EQ(model().Layers[3].Points[1].X, 4);
  EXPECT_FLOAT_EQ(model().Layers[4].Points[1].X, 5);
  EXPECT_EQ(model().Layers[5].NumberOfPoints, 0);

  // With every layer in use the last one is cleared rather than kept twice.
  for (int32_t l = 1; l <= MaxLayers; ++l) FillLayer(model().Layers[l], 2, static_cast<float>(l), 1);
  RemoveModelLayer(model(), 10);
  EXPECT_FLOAT_EQ(model().Layers[MaxLayers - 1].Points[1].X, static_cast<float>(MaxLayers));
  EXPECT_EQ(model().Layers[MaxLayers].NumberOfPoints, 0);
  EXPECT_FLOAT_EQ(model().Layers[MaxLayers].Points[1].X, 0);
}

TEST_F(LayerPointEditTest, FurtherModelsFillTheLayerThinnedToItsRoom) {
  const auto firstModel = std::make_unique<TModelRecord>();
  const auto secondModel = std::make_unique<TModelRecord>();
  TModelRecord& first = *firstModel;
  TModelRecord& second = *secondModel;
  FillLayer(first.Layers[2], 200, 100, 4);
  FillLayer(second.Layers[2], 100, 500, 5);
  FillLayer(model().Layers[2], 100, 0, 1);
  // 300 further points for 150 free places: step 2, every third point of each model.
  TakeLayerFromAdditionalModels(model(), 2, {&first, nullptr, &second}, false);
  const TLayerRecord& layer = model().Layers[2];
  ASSERT_EQ(layer.NumberOfPoints, 100 + 66 + 33);
  EXPECT_FLOAT_EQ(layer.Points[100].X, 99);
  EXPECT_FLOAT_EQ(layer.Points[101].X, 102);  // point 3 of the first model
  EXPECT_FLOAT_EQ(layer.Points[167].X, 502);  // point 3 of the second
  EXPECT_FLOAT_EQ(layer.Points[101].Par[1], 102);

  // Replacing empties the layer first: 300 points for 250 places take every second point.
  TakeLayerFromAdditionalModels(model(), 2, {&first, &second}, true);
  ASSERT_EQ(layer.NumberOfPoints, 150);
  EXPECT_FLOAT_EQ(layer.Points[1].X, 101);
  EXPECT_FLOAT_EQ(layer.Points[151].X, 0);

  // Nothing from models without points in that layer; a full layer takes nothing.
  TakeLayerFromAdditionalModels(model(), 3, {&first}, true);
  EXPECT_EQ(model().Layers[3].NumberOfPoints, 0);
  FillLayer(model().Layers[4], MaxLayerPoints, 0, 1);
  FillLayer(first.Layers[4], 3, 0, 1);
  TakeLayerFromAdditionalModels(model(), 4, {&first}, false);
  EXPECT_EQ(model().Layers[4].NumberOfPoints, MaxLayerPoints);
}

// --- Travel-time statistics ---------------------------------------------------------------------

picks::LineGraphValueRecord PickOf(double sx, double rx, double time, int32_t shot = 1, double y = 0) {
  picks::LineGraphValueRecord p{};
  p.SourceX = sx;
  p.ReceiverX = rx;
  p.SourceY = y;
  p.ReceiverY = y;
  p.Time = time;
  p.ProfileNumber = shot;
  return p;
}

picks::TotalLineGraphRecord SetOf(std::vector<picks::LineGraphValueRecord> picks) {
  picks::TotalLineGraphRecord set;
  set.LineGraphValues = std::move(picks);
  return set;
}

TEST(TravelTimeStatisticsTest, MatchesByToleranceAndNeverAtTheSource) {
  const auto data = SetOf({PickOf(0, 10, 5), PickOf(0, 20, 9), PickOf(3, 3, 1), PickOf(0, 30, 4, 2)});
  const auto calc = SetOf({PickOf(0, 10.5, 4), PickOf(0, 20, 10), PickOf(3, 3, 0), PickOf(0, 30, 4, 2)});
  struct Case {
    double tolerance;
    int32_t shot;
    int32_t count;
    double mean;
  };
  // Tolerance 0: only the exactly equal ones (differences -1 and 0); 0.5 adds the first (+1);
  // the pick at its own source never counts; shot 2 alone has one match.
  for (const Case& c : {Case{0, 0, 2, -0.5}, Case{0.5, 0, 3, 0}, Case{0.5, 2, 1, 0}}) {
    SCOPED_TRACE(c.tolerance);
    const TravelTimeDifferenceRange s = CalcTravelTimeStatistics(data, 4, calc, 4, c.tolerance, true, 0, c.shot);
    EXPECT_EQ(s.Count, c.count);
    EXPECT_DOUBLE_EQ(s.Mean, c.mean);
  }
  const TravelTimeDifferenceRange s = CalcTravelTimeStatistics(data, 4, calc, 4, 0.5, true, 0, 0);
  EXPECT_DOUBLE_EQ(s.MeanAbsolute, 2.0 / 3);
  EXPECT_DOUBLE_EQ(s.Rms, std::sqrt(2.0 / 3));
}

TEST(TravelTimeStatisticsTest, AProjectionComparesItsCoordinateOnly) {
  // Equal x, different y: a match in the x projection and over y only when y agrees.
  const auto data = SetOf({PickOf(0, 10, 5, 1, 0)});
  const auto calc = SetOf({PickOf(0, 10, 3, 1, 7)});
  EXPECT_EQ(CalcTravelTimeStatistics(data, 1, calc, 1, 0, false, XProjection, 0).Count, 1);
  EXPECT_EQ(CalcTravelTimeStatistics(data, 1, calc, 1, 0, false, YProjection, 0).Count, 0);
  EXPECT_EQ(CalcTravelTimeStatistics(data, 1, calc, 1, 0, true, XProjection, 0).Count, 0);
  const TravelTimeDifferenceRange none = CalcTravelTimeStatistics(data, 1, {}, 0, 1, true, 0, 0);
  EXPECT_EQ(none.Count, 0);
  EXPECT_EQ(none.Mean, 0);
  EXPECT_EQ(none.Rms, 0);
}

}  // namespace
}  // namespace modelling::testing
