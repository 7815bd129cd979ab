// The stability limits of the finite-difference runs: the parameter range of a layer model, the
// critical increment and time step, and the read-outs of the finite-difference panel.
#include <gtest/gtest.h>

#include "modelling/FDStability.h"
#include "modelling/ModellingState.h"
#include "modelling/tests/ModelProjectFixture.h"

namespace modelling {
namespace {

using testing::ModelProjectTest;

// Layer `layer` of the model: `count` points, each with the parameters p1, p2, p3.
void FillLayer(TModelRecord& model, int32_t layer, int32_t count, float p1, float p2, float p3) {
  TLayerRecord& record = model.Layers[layer];
  record.NumberOfPoints = static_cast<int16_t>(count);
  for (int32_t p = 1; p <= count; ++p) {
    record.Points[p].X = static_cast<float>(p);
    record.Points[p].Par[1] = p1;
    record.Points[p].Par[2] = p2;
    record.Points[p].Par[3] = p3;
  }
}

TFDParameterRecord Record(int32_t modelType, int32_t sourceType = 0, int32_t scheme = 1) {
  TFDParameterRecord fd;
  InitFDParameters(fd);
  fd.ModelType = modelType;
  fd.SourceType = sourceType;
  fd.FDScheme = scheme;
  return fd;
}

using FDStabilityTest = ModelProjectTest;

TEST_F(FDStabilityTest, TheParameterRangeCoversEveryPointOfALayer) {
  FillLayer(*ModelData, 1, 2, 2000, 1000, 2);
  FillLayer(*ModelData, 2, 30, 3000, 1500, 2.5F);
  ModelData->Layers[2].Points[25].Par[1] = 4000;  // behind the first twenty points
  const ModelParameterRange seismic = GetModelParameterRange(*ModelData, Record(10));
  EXPECT_EQ(seismic.MinVelocity, 1000.0F);
  EXPECT_EQ(seismic.MaxVelocity, 4000.0F);
  EXPECT_EQ(seismic.MinPar[3], 2.0F);
  EXPECT_EQ(seismic.MaxPar[3], 2.5F);

  // Electromagnetic: eps 9 and 16 with mue 1; a topography lets the air's velocity count.
  FillLayer(*ModelData, 1, 2, 9, 1, 0);
  FillLayer(*ModelData, 2, 3, 16, 1, 0.01F);
  const ModelParameterRange radar = GetModelParameterRange(*ModelData, Record(0));
  EXPECT_FLOAT_EQ(radar.MinVelocity, 0.075F);
  EXPECT_FLOAT_EQ(radar.MaxVelocity, 0.1F);
  EXPECT_EQ(radar.MaxPar[1], 16.0F);
  ModelData->Topography = 1;
  EXPECT_FLOAT_EQ(GetModelParameterRange(*ModelData, Record(0)).MaxVelocity, 0.3F);
}

TEST_F(FDStabilityTest, TheCriticalIncrementAndTimeStep) {
  struct Case {
    const char* name;
    TFDParameterRecord fd;
    float vmin, vmax, frequency;
    float dx, dt;
  };
  const Case cases[] = {
      {"radar", Record(0), 0.1F, 0.1F, 100, 0.125F, 0.625F},
      {"radar, exploding reflector", Record(0, 2), 0.1F, 0.1F, 100, 0.0625F, 0.3125F},
      {"radar, second scheme", Record(0, 0, 2), 0.1F, 0.1F, 100, 1.0F / 12, 1.0F / 12 / 0.2F},
      {"seismic", Record(10), 1000, 2000, 50, 2.5F, 0.625F},
      {"no frequency", Record(10), 1000, 2000, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FDStabilityCriteria criteria = CalcFDStabilityCriteria(c.vmin, c.vmax, c.frequency, c.fd);
    EXPECT_FLOAT_EQ(criteria.CriticalDeltaX, c.dx);
    EXPECT_FLOAT_EQ(criteria.CriticalDeltaT, c.dt);
  }
  EXPECT_FLOAT_EQ(CalcFDStabilityCriteria(0.1F, 0.2F, 100, Record(0)).MaxWavelength, 2.0F);
  EXPECT_EQ(CalcFDCriticalTimeStep(0.1F, 0, Record(0)), 0.0F);
  // The three-dimensional scheme keeps to the limit at which gridpulse warns.
  const float limit3D = static_cast<float>(0.1 / (0.1 * std::sqrt(3.0) * (9.0 / 8 + 1.0 / 24)));
  EXPECT_FLOAT_EQ(CalcFDCriticalTimeStep(0.1F, 0.1F, Record(0, 0, 11)), limit3D);
  EXPECT_LT(limit3D, 0.5F);
}

TEST_F(FDStabilityTest, TheReadOutsOfTheFDPanel) {
  FillLayer(*ModelData, 1, 2, 9, 1, 0);
  FDParameters = Record(0);
  FDParameters.DeltaX = 0.05F;
  FDNominalFrequency = 100;
  FDCriteriaTexts texts = ShowFDCriteria();
  EXPECT_EQ(texts.CriticalDeltaX, "deltaX crit.: 0.125");
  EXPECT_EQ(texts.CriticalDeltaT, "deltaT crit.: 0.625");
  EXPECT_EQ(texts.TimeStepAtDeltaX, "dt: 0.25 for dx 0.05");

  // The Klauder signal takes the record's largest frequency.
  FDParameters.SignalType = 7;
  FDParameters.MaxFrequency = 200;
  EXPECT_EQ(ShowFDCriteria().CriticalDeltaX, "deltaX crit.: 0.0625");
}

}  // namespace
}  // namespace modelling
