// "combine layers" on the model: appending in list order, thinning so that the target fits into
// one record, closing the gaps of the numbering, and the refused lists.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "modelling/LayerCombination.h"
#include "modelling/LayerPoints.h"
#include "modelling/ModellingState.h"
#include "modelling/tests/ModelProjectFixture.h"

namespace modelling {
namespace {

class LayerCombinationTest : public testing::ModelProjectTest {
 protected:
  // Layer l gets `count` points at x = 0, 1, ..., all at depth 10 l + i / 1000 (so each point
  // tells its layer and index).
  static void FillLayer(int32_t l, int32_t count) {
    TLayerRecord& layer = ModelData->Layers[l];
    ClearLayerRecord(layer);
    for (int32_t i = 1; i <= count; ++i) {
      layer.Points[i].X = static_cast<float>(i - 1);
      layer.Points[i].Z = static_cast<float>(10 * l + i / 1000.0);
      layer.Points[i].Par[1] = static_cast<float>(l);
    }
    layer.NumberOfPoints = static_cast<int16_t>(count);
  }
  static int32_t Count(int32_t l) { return PointCount(ModelData->Layers[l]); }
  static float Par(int32_t l, int32_t i) { return ModelData->Layers[l].Points[i].Par[1]; }
};

TEST_F(LayerCombinationTest, TwoLayersOfFourBecomeOneAndTheLaterLayerMovesUp) {
  for (int32_t l = 1; l <= 4; ++l) FillLayer(l, 100);
  ASSERT_TRUE(CombineModelLayers(*ModelData, {2, 3}));
  EXPECT_EQ(Count(1), 100);
  ASSERT_EQ(Count(2), 200);
  EXPECT_EQ(Count(3), 100);
  EXPECT_EQ(Count(4), 0);
  EXPECT_FLOAT_EQ(Par(2, 100), 2) << "the target's own points first";
  EXPECT_FLOAT_EQ(Par(2, 101), 3) << "then layer 3's, in their order";
  EXPECT_FLOAT_EQ(ModelData->Layers[2].Points[101].X, 0);
  EXPECT_FLOAT_EQ(Par(3, 1), 4) << "the former layer 4";
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(LayerCombinationTest, ThinningKeepsTheCombinedLayerWithinOneRecord) {
  struct Case {
    std::vector<int32_t> counts;  // of layers 1, 2, ...
    int32_t combined;             // points of layer 1 afterwards
  };
  const Case cases[] = {
      {{150, 150}, 150},                 // 300 points: n = 2, each halved
      {{250}, 125},                      // a single listed layer of 250 is thinned as well
      {{99, 99, 99, 99, 103}, 167},      // n = 2 would leave 4 * 50 + 52 = 252: raised to 3
      {{200, 49}, 249},                  // 249 in all: no thinning
  };
  for (const Case& c : cases) {
    std::vector<int32_t> list;
    for (int32_t l = 1; l <= static_cast<int32_t>(c.counts.size()); ++l) {
      FillLayer(l, c.counts[l - 1]);
      list.push_back(l);
    }
    ASSERT_TRUE(CombineModelLayers(*ModelData, list));
    EXPECT_EQ(Count(1), c.combined) << c.counts.size() << " layers, first " << c.counts[0];
    EXPECT_EQ(Count(2), 0);
  }
  // The averages of n = 2: the first point of the combination is the mean of the first two.
  FillLayer(1, 150);
  FillLayer(2, 150);
  ASSERT_TRUE(CombineModelLayers(*ModelData, {1, 2}));
  EXPECT_FLOAT_EQ(ModelData->Layers[1].Points[1].X, 0.5F);
  EXPECT_FLOAT_EQ(ModelData->Layers[1].Points[76].X, 0.5F) << "layer 2's first mean behind layer 1's 75";
  EXPECT_FLOAT_EQ(Par(1, 76), 2);
}

TEST_F(LayerCombinationTest, AnEmptyListOnlyClosesTheGapsAndAFullModelLeavesTheLastRecordEmpty) {
  FillLayer(1, 3);
  FillLayer(5, 4);
  ASSERT_TRUE(CombineModelLayers(*ModelData, {}));
  EXPECT_EQ(Count(1), 3);
  EXPECT_EQ(Count(2), 4);
  EXPECT_FLOAT_EQ(Par(2, 1), 5);
  EXPECT_EQ(Count(5), 0);

  for (int32_t l = 1; l <= MaxLayers; ++l) FillLayer(l, 2);
  ASSERT_TRUE(CombineModelLayers(*ModelData, {499, 500}));
  EXPECT_EQ(Count(499), 4);
  EXPECT_FLOAT_EQ(Par(499, 3), 500);
  EXPECT_EQ(Count(500), 0);
  EXPECT_EQ(ModelData->Layers[500].Points[1].X, 0);

  // Numbers outside 1..500 behind the target are passed over.
  for (int32_t l = 1; l <= MaxLayers; ++l) ClearLayerRecord(ModelData->Layers[l]);
  for (int32_t l = 1; l <= 3; ++l) FillLayer(l, 5);
  ASSERT_TRUE(CombineModelLayers(*ModelData, {1, 700, 0, 3}));
  EXPECT_EQ(Count(1), 10);
  EXPECT_FLOAT_EQ(Par(2, 1), 2);
  EXPECT_EQ(Count(3), 0);
}

TEST_F(LayerCombinationTest, ATargetOutsideTheLayersOrListedAgainIsRefusedAndChangesNothing) {
  FillLayer(1, 5);
  FillLayer(3, 5);
  const auto before = std::make_unique<TModelRecord>(*ModelData);
  for (const std::vector<int32_t>& list : {std::vector<int32_t>{0, 1}, {501, 1}, {1, 3, 1}}) {
    prompter_.Clear();
    EXPECT_FALSE(CombineModelLayers(*ModelData, list));
    ASSERT_EQ(prompter_.Messages().size(), 1U);
    EXPECT_EQ(std::memcmp(before.get(), ModelData.get(), sizeof(TModelRecord)), 0) << prompter_.LastMessageText();
  }
  EXPECT_EQ(prompter_.LastMessageText(), "layer 1 is listed twice - it cannot be combined with itself");
}

}  // namespace
}  // namespace modelling
