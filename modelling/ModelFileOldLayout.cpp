/*
 * Converts between the current and the old model record field by field. Both directions run
 * through the same two templates, which rely on equal field names in both records, so a field
 * listed there is carried on reading and on writing alike. What is not listed keeps the target's
 * value, which is why a model must be cleared before an old image is taken into it.
 */
#include "modelling/ModelFileOldLayout.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace modelling {
namespace {

// The head fields that both layouts share and the conversion carries over.
template <typename From, typename To>
void CopyHead(const From& from, To& to) {
  to.XMin = from.XMin;
  to.XMax = from.XMax;
  to.HeadSpare1 = from.HeadSpare1;
  to.HeadSpare2 = from.HeadSpare2;
  to.ZMin = from.ZMin;
  to.ZMax = from.ZMax;
  to.ModelType = from.ModelType;
  to.Topography = from.Topography;
  to.Altitude = from.Altitude;
  std::memcpy(to.HeadSpare4, from.HeadSpare4, sizeof to.HeadSpare4);
  to.YCoord = from.YCoord;
  to.AltitudeReference = from.AltitudeReference;
}

// The layer fields of both layouts with the first `points` points.
template <typename From, typename To>
void CopyLayer(const From& from, To& to, int32_t points) {
  to.EleBoundaryOption = from.EleBoundaryOption;
  to.RandomLayer = from.RandomLayer;
  to.RandomType = from.RandomType;
  to.RandomSpatial = from.RandomSpatial;
  to.RandomVelocity = from.RandomVelocity;
  to.TransitionZone = from.TransitionZone;
  to.EleBoundaryLoLimit = from.EleBoundaryLoLimit;
  to.EleBoundaryUpLimit = from.EleBoundaryUpLimit;
  to.RandomCorrX = from.RandomCorrX;
  to.RandomCorrZ = from.RandomCorrZ;
  to.RandomAverage = from.RandomAverage;
  to.RandomPar1 = from.RandomPar1;
  to.RandomPar2 = from.RandomPar2;
  to.RandomPar3 = from.RandomPar3;
  to.RandomDensity = from.RandomDensity;
  to.RandomStart = from.RandomStart;
  std::memcpy(to.LayerSpare97, from.LayerSpare97, sizeof to.LayerSpare97);
  to.NumberOfPoints = static_cast<int16_t>(points);
  // All 100 slots are copied whatever `points` says, so stored values behind the count survive a
  // conversion. Slots above 100 of a current layer are not touched.
  for (int32_t j = 1; j <= MaxOldLayerPoints; ++j) {
    const auto& p = from.Points[j];
    auto& q = to.Points[j];
    q.X = p.X, q.Y = p.Y, q.Z = p.Z;
    for (int k = 1; k <= 3; ++k) q.Par[k] = p.Par[k], q.Grad[k] = p.Grad[k];
  }
}

}  // namespace

void ConvertOldModelImage(const std::string& image, TModelRecord& model) {
  // The record is far too large for the stack. An image of 51 layers overwrites layers 0..50 only;
  // the others stay as make_unique initialised them and are copied as empty layers.
  const auto old = std::make_unique<TOldModelRecord>();
  std::memcpy(old.get(), image.data(), std::min(image.size(), sizeof(TOldModelRecord)));
  CopyHead(*old, model);
  for (int32_t l = 0; l <= MaxLayers; ++l) {
    const TOldLayerRecord& layer = old->Layers[l];
    // The count in the file may be anything: -3 becomes 0 and 250 becomes 100.
    CopyLayer(layer, model.Layers[l], std::clamp<int32_t>(layer.NumberOfPoints, 0, MaxOldLayerPoints));
  }
}

std::string OldFormatModelImage(const TModelRecord& model, int32_t& droppedLayers) {
  droppedLayers = 0;
  const auto old = std::make_unique<TOldModelRecord>();
  CopyHead(model, *old);
  for (int32_t l = 0; l <= MaxLayers; ++l) {
    const TLayerRecord& layer = model.Layers[l];
    const int32_t points = std::clamp<int32_t>(layer.NumberOfPoints, 0, MaxLayerPoints);
    // Counts layers, not points: a layer of 130 points adds one and is stored with 100, a layer of
    // exactly 100 adds nothing.
    if (points > MaxOldLayerPoints) ++droppedLayers;
    CopyLayer(layer, old->Layers[l], std::min(points, MaxOldLayerPoints));
  }
  return std::string(reinterpret_cast<const char*>(old.get()), sizeof(TOldModelRecord));
}

}  // namespace modelling
