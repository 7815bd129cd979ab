/*
 * Extracts receiver positions from data text and rebuilds layer 1 of a model from them.
 * TopographyReceivers reads, sorts, removes repeated x values and thins the list to what a layer
 * can hold. ReplaceTopography then turns the pairs into points in the order given.
 */
#include "modelling/TopographyFromData.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "modelling/LayerPointBlend.h"
#include "modelling/TomographyDataScans.h"

namespace modelling {
namespace {

constexpr size_t kMostTopographyDataLines = 3000000;

}  // namespace

std::vector<std::pair<float, float>> TopographyReceivers(std::string_view text, ReceiverHeight height) {
  // The enumerator's value is both the count of numbers a line must hold and the position of the
  // height: 8 reads numbers[7].
  const int needed = static_cast<int>(height);
  std::vector<std::pair<float, float>> receivers;
  std::vector<double> numbers;
  size_t lines = 0;
  while (!text.empty() && lines < kMostTopographyDataLines) {
    const size_t end = text.find('\n');
    std::string line(text.substr(0, end));
    // The last line may lack a line end. Without the npos case end + 1 would wrap to 0 and the
    // loop would never advance.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    // Receivers read before the unusable line are kept.
    if (!TomographyLineNumbers(line, needed, numbers)) break;
    receivers.emplace_back(static_cast<float>(numbers[5]), static_cast<float>(numbers[static_cast<size_t>(needed - 1)]));
    ++lines;
  }
  // std::unique removes only adjacent equals, so sorting comes first; the stable sort lets the
  // receiver that stood first in the data survive.
  std::stable_sort(receivers.begin(), receivers.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  receivers.erase(std::unique(receivers.begin(), receivers.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  receivers.end());
  // The max keeps an empty list from wrapping below 0. With a limit of 250, 600 receivers give 599
  // / 250 + 1 = 3, so the 3rd, 6th and so on to the 600th remain, 200 in all.
  const size_t step = (std::max<size_t>(receivers.size(), 1) - 1) / MaxLayerPoints + 1;
  if (step < 2) return receivers;
  std::vector<std::pair<float, float>> thinned;
  for (size_t position = step; position <= receivers.size(); position += step) thinned.push_back(receivers[position - 1]);
  return thinned;
}

void ReplaceTopography(TModelRecord& model, const std::vector<std::pair<float, float>>& receivers,
                       const TLayerPoint& defaults) {
  if (receivers.empty()) return;
  // The old layer 1 gives the parameters while the new one is built.
  const auto before = std::make_unique<TModelRecord>(model);
  TLayerRecord& layer = model.Layers[1];
  layer = {};
  const auto count = static_cast<int32_t>(std::min(receivers.size(), static_cast<size_t>(MaxLayerPoints)));
  layer.NumberOfPoints = static_cast<int16_t>(count);
  for (int32_t i = 1; i <= count; ++i) {
    TLayerPoint& point = layer.Points[i];
    // Defaults go in first, since they would overwrite the position; the blend then receives the
    // point with its x and height set.
    point = defaults;
    point.X = receivers[static_cast<size_t>(i - 1)].first;
    point.Z = receivers[static_cast<size_t>(i - 1)].second;
    BlendNeighbourParameters(*before, 1, point);
  }
}

}  // namespace modelling
