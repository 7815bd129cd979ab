#pragma once
// The layer model of the deck (cards 3, 4 and the layer cards or velocity-depth points): layer
// depths, thicknesses, complex velocities, quality factors and densities, the cover and the
// source and receiver layers, with its listing.
#include <ostream>

#include "engines/stratawave/CardReader.h"
#include "engines/stratawave/ReflectivityState.h"

namespace stratawave {

// The values of one layer card or velocity-depth point.
struct LayerValues {
  float VP = 0, QP = 0, VS = 0, QS = 0, RHO = 0;
  float VPI = 0, VSI = 0;
};

// Fills in what a card leaves open: the imaginary velocity parts from the quality factors, QS
// from QP, the density from VP, VS from VP, VS = -1 as a liquid. Adds QP + QS to `qsum`.
void ApplyLayerDefaults(LayerValues& values, float& qsum);

// Depth below a flat earth of depth `z` below the surface of the earth of radius 6370 km.
float FlattenDepth(float z);

// Reads cards 3, 4 and the layers, builds the layer model with its source and receiver layers
// and writes the listing. Throws DeckRefused for a model of more than 500 layers or card-3
// values outside the arrays.
void ReadLayerParameters(CardReader& deck, const Switches& ISS, LayerModel& model, std::ostream& listing);

// Reads the velocity-depth points up to their terminator, lists them, flattens them when
// ISS(12) = 1 and generates the layers between them; sets NLAY.
void ReadVelocityDepthDistribution(CardReader& deck, const Switches& ISS, LayerModel& model, std::ostream& listing);

// The layer table (formats 62 to 65) and, when ISS(14) = 1, the table of critical distances.
void ListLayerModel(const Switches& ISS, const LayerModel& model, std::ostream& listing);

// The layer holding `depth`: 1 + the number of lower boundaries at or above it, so that a depth
// on a boundary lies in the layer below.
int32_t LayerOfDepth(const LayerModel& model, float depth);

// A liquid layer: its S velocity is 0 in both parts, so it carries no shear motion.
inline bool IsLiquidLayer(const LayerModel& model, int32_t layer) {
  return model.VS[layer] == 0.0f && model.VSI[layer] == 0.0f;
}

// Refuses a layer index beyond the arrays before it is written.
void CheckLayerCount(int32_t layers);

}  // namespace stratawave
