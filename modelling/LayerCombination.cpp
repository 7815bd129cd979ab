/*
 * Merges the points of several layers into the first one listed. The list is checked before
 * anything is changed, then reduced to distinct valid layers, thinned if the total requires it,
 * and appended in list order. Emptied layers leave gaps, which are closed last because the listed
 * numbers must stay valid until then.
 */
#include "modelling/LayerCombination.h"

#include <algorithm>
#include <string>

#include "modelling/LayerModelEdits.h"
#include "modelling/LayerPoints.h"
#include "platform/Prompter.h"

namespace modelling {
namespace {

bool IsLayerNumber(int32_t number) { return number >= 1 && number <= MaxLayers; }

// The points the listed layers keep when each is thinned by n.
int32_t PointsAfterThinning(const TModelRecord& model, const std::vector<int32_t>& layers, int32_t n) {
  int32_t points = 0;
  // Each layer's share is rounded up: 7 points thinned by 3 count as 3.
  for (const int32_t l : layers) points += (PointCount(model.Layers[l]) + n - 1) / n;
  return points;
}

}  // namespace

bool CombineModelLayers(TModelRecord& model, const std::vector<int32_t>& numbers) {
  if (!numbers.empty()) {
    const int32_t target = numbers.front();
    if (!IsLayerNumber(target)) {
      platform::ShowError("layer " + std::to_string(target) + " is no layer of the model - the first number must lie in 1 - " +
                          std::to_string(MaxLayers));
      return false;
    }
    if (std::find(numbers.begin() + 1, numbers.end(), target) != numbers.end()) {
      platform::ShowError("layer " + std::to_string(target) + " is listed twice - it cannot be combined with itself");
      return false;
    }
    // Every layer once, so that a layer listed twice is neither counted nor thinned twice.
    std::vector<int32_t> layers;
    for (const int32_t l : numbers) {
      if (IsLayerNumber(l) && std::find(layers.begin(), layers.end(), l) == layers.end()) layers.push_back(l);
    }
    // Rounding up per layer can make the first estimate too small: 167, 167 and 165 points give n
    // = 2, but 84 + 84 + 83 = 251 exceeds 250, so the loop moves on to 3.
    int32_t n = PointsAfterThinning(model, layers, 1) / MaxLayerPoints + 1;
    while (PointsAfterThinning(model, layers, n) > MaxLayerPoints) ++n;
    if (n > 1) {
      for (const int32_t l : layers) ReduceLayerPoints(model.Layers[l], n);
    }
    TLayerRecord& combined = model.Layers[target];
    // The target is valid and was added first, so it is entry 0 and the sources start at 1.
    for (std::size_t k = 1; k < layers.size(); ++k) {
      TLayerRecord& source = model.Layers[layers[k]];
      const int32_t start = PointCount(combined);
      const int32_t count = PointCount(source);
      // Points count from 1, so the first copied point lands directly behind the target's last
      // one.
      for (int32_t i = 1; i <= count; ++i) combined.Points[start + i] = source.Points[i];
      combined.NumberOfPoints = static_cast<int16_t>(start + count);
      ClearLayerRecord(source);
    }
  }
  CloseLayerGaps(model);
  return true;
}

}  // namespace modelling
