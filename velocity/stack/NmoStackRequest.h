#pragma once
// What the CMP panel of the 2D window passes to an NMO run: the mode, the slant velocities, the
// chosen ensembles, the offset range and limit, and the velocity model.
#include <cstdint>
#include <string>

#include "velocity/EnsembleExtraction.h"

namespace velocity {

// The modes of an NMO run.
enum class NMOStackMode : int32_t {
  NmoStack = 0,               // one trace per ensemble, "NMO-STACK"
  SlantStack = 1,             // one trace per ensemble over the slant velocities, "SLANT-STACK"
  NmoCorrection = 2,          // every used trace corrected, "NMO-correction"
  ResidualTestData = 3,       // every used trace shifted by random statics
  ResidualNmoStack = 4,       // NMO stack with residual statics correction
  ResidualNmoCorrection = 5,  // NMO correction with residual statics correction
  ConstantVelocityStack = 6,  // NMO stack at the slant minimum velocity, "NMO-STACK"
  InverseNmoCorrection = 7,   // every used trace with its moveout restored, "inverse NMO-correcti"
};

// Where the velocities come from (the 2D window's "load 2D model").
enum class StackModelKind : int32_t {
  NoModelFile = 0,  // the 1D models of TwoDModelNames, when there are any
  TwoDModel = 1,    // a .2DM file whose 1D models are listed in TwoDModelNames
  LayerRaster = 2,  // a raster profile of layer (interval) velocities
  MeanRaster = 3,   // a raster profile of mean velocities
};

struct NMOStackRequest {
  NMOStackMode Mode = NMOStackMode::NmoStack;
  // In the profile's velocity unit; the minimum is also the velocity of the constant-velocity
  // stack.
  float SlantMinimumVelocity = 0;
  float SlantMaximumVelocity = 0;
  float SlantVelocityIncrement = 0;
  // Ensemble numbers first..last, every |increment|-th from the first.
  int32_t FirstEnsemble = 1;
  int32_t LastEnsemble = 1;
  int32_t EnsembleIncrement = 1;
  EnsembleKind Kind = EnsembleKind::Cmp;
  // The offset numbers of the traces used.
  int32_t MinimumStackOffset = 1;
  int32_t MaximumStackOffset = 1;
  // "max. offset linear increase": the offset-number limit grows from MaximumStackOffset div
  // the divisor at the first sample to MaximumStackOffset at the time typed (a text).
  bool MaxOffsetLinearIncrease = false;
  int32_t MaxOffsetLinearIncreaseValue = 1;
  std::string MaxOffsetLinearIncreaseMaxTime{};
  StackModelKind ModelKind = StackModelKind::NoModelFile;
  std::string StackModelFileName{};  // the raster profile's data file
  // The time range (the profile's time unit) within which the residual statics correction
  // looks for the lag of a trace: half of it either side.
  float ResidualTimeRange = 0;
};

}  // namespace velocity
