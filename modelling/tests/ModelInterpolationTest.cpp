// The model between two model cuts at a y plane, and the permittivity of a radar velocity.
#include <gtest/gtest.h>

#include <memory>

#include "modelling/ModelInterpolation.h"
#include "modelling/ModellingState.h"
#include "modelling/tests/ModelProjectFixture.h"

namespace modelling {
namespace {

using testing::ModelProjectTest;

// Layer `layer` of `model` from x0 to x1 in `count` points at depth z (z + slope x), with
// parameter values p.
void SetLayer(TModelRecord& model, int32_t layer, int32_t count, float x0, float x1, float z, float slope, float p) {
  TLayerRecord& record = model.Layers[layer];
  record.NumberOfPoints = static_cast<int16_t>(count);
  for (int32_t i = 1; i <= count; ++i) {
    TLayerPoint& point = record.Points[i];
    point.X = x0 + (x1 - x0) * float(i - 1) / float(count - 1);
    point.Z = z + slope * point.X;
    point.Par[1] = p;
    point.Grad[2] = p / 10;
  }
}

class ModelInterpolationTest : public ModelProjectTest {
 protected:
  void SetUp() override {
    ModelProjectTest::SetUp();
    a_->YCoord = 0;
    b_->YCoord = 10;
    SetLayer(*a_, 1, 3, 0, 10, 1, 0, 2);
    SetLayer(*b_, 1, 5, 2, 12, 3, 0.5F, 4);
    SetLayer(*a_, 2, 2, 0, 10, 6, 0, 7);  // empty in b: ends the interpolation
    SetLayer(*a_, 3, 2, 0, 10, 8, 0, 9);
    SetLayer(*b_, 3, 2, 0, 10, 9, 0, 11);
  }
  std::unique_ptr<TModelRecord> a_ = std::make_unique<TModelRecord>();
  std::unique_ptr<TModelRecord> b_ = std::make_unique<TModelRecord>();
};

TEST_F(ModelInterpolationTest, MidwayEveryPointIsTheMeanOfTheResampledLayers) {
  InterpolateModelAtY(*ModelData, *a_, *b_, 5);
  const TModelRecord& m = *ModelData;
  EXPECT_EQ(float(m.YCoord), 5.0F);
  const TLayerRecord& layer = m.Layers[1];
  ASSERT_EQ(layer.NumberOfPoints, 250);
  for (const int32_t j : {1, 100, 250}) {
    SCOPED_TRACE(j);
    const float t = float(j - 1) / 249;
    const float xa = 10 * t, xb = 2 + 10 * t;
    EXPECT_NEAR(layer.Points[j].X, (xa + xb) / 2, 1e-4);
    EXPECT_NEAR(layer.Points[j].Z, (1 + (3 + 0.5F * xb)) / 2, 1e-4);
    EXPECT_NEAR(layer.Points[j].Par[1], 3, 1e-5);
    EXPECT_NEAR(layer.Points[j].Grad[2], 0.3, 1e-5);
  }
  // Layer 2 is empty in b: it and the layers after it stay a's.
  EXPECT_EQ(m.Layers[2].NumberOfPoints, 2);
  EXPECT_EQ(float(m.Layers[3].Points[1].Z), 8.0F);
  EXPECT_EQ(float(m.Layers[3].Points[1].Par[1]), 9.0F);
  ASSERT_TRUE(UndoModelData);
  EXPECT_EQ(std::memcmp(UndoModelData.get(), ModelData.get(), sizeof(TModelRecord)), 0);
}

TEST_F(ModelInterpolationTest, AtOrBeyondACutGivesThatCut) {
  for (const float y : {0.0F, -3.0F}) {
    InterpolateModelAtY(*ModelData, *a_, *b_, y);
    EXPECT_EQ(std::memcmp(ModelData.get(), a_.get(), sizeof(TModelRecord)), 0);
  }
  InterpolateModelAtY(*ModelData, *a_, *b_, 12);
  EXPECT_EQ(std::memcmp(ModelData.get(), b_.get(), sizeof(TModelRecord)), 0);
  // The result may be one of the cuts.
  InterpolateModelAtY(*b_, *a_, *b_, 2.5F);
  EXPECT_EQ(float(b_->YCoord), 2.5F);
  EXPECT_NEAR(b_->Layers[1].Points[1].X, 0.5, 1e-5);
}

TEST(VelocityToPermittivityTest, ARadarVelocityBecomesItsPermittivity) {
  float v = 0.1F;
  VelocityToPermittivity(v);
  EXPECT_FLOAT_EQ(v, 9.0F);
  for (float unchanged : {0.0F, -0.2F}) {
    const float before = unchanged;
    VelocityToPermittivity(unchanged);
    EXPECT_EQ(unchanged, before);
  }
}

}  // namespace
}  // namespace modelling
