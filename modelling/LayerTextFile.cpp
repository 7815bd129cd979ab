#include "modelling/LayerTextFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "modelling/LayerPointBlend.h"
#include "modelling/LayerSearch.h"
#include "shell/text/FieldTexts.h"
#include "shell/text/TextRoutines.h"

namespace modelling {
namespace {

// The lines of the text; CR LF and LF end a line, a last line without one counts.
std::vector<std::string> SplitLayerTextLines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The next value of the line, when it is a number written with a decimal point.
std::optional<float> NextLayerTextNumber(const std::string& line, int& position) {
  const std::string token = shell::GetNextToken(line, position);
  if (token.empty()) return std::nullopt;
  const char* first = token.data();
  if (*first == '+') ++first;
  double value = 0;
  const auto [end, error] = std::from_chars(first, token.data() + token.size(), value);
  if (error != std::errc() || end != token.data() + token.size() || !std::isfinite(value)) return std::nullopt;
  return static_cast<float>(value);
}

}  // namespace

std::vector<LayerTextPoint> ReadLayerTextPoints(std::string_view text, LayerTextLayout layout, float modelXMin,
                                                std::optional<float> altitudeReference) {
  const std::vector<std::string> lines = SplitLayerTextLines(text);
  const auto step = static_cast<int64_t>((std::max<size_t>(lines.size(), 1) - 1) / MaxLayerPoints + 1);
  std::vector<LayerTextPoint> points;
  double pathX = modelXMin;
  std::optional<std::pair<double, double>> previous;
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string& line = lines[n];
    int position = 1;
    const std::optional<float> x = NextLayerTextNumber(line, position);
    std::optional<float> lastRead = x;
    double modelX = x.value_or(0);
    if (layout == LayerTextLayout::XYZ) {
      const std::optional<float> y = NextLayerTextNumber(line, position);
      lastRead = x ? y : std::nullopt;
      if (lastRead) {
        // The path runs along the map coordinates from the line of the first point taken.
        if (points.empty()) {
          pathX = modelXMin;
        } else if (previous) {
          pathX += std::hypot(*x - previous->first, *y - previous->second);
        }
        previous = std::make_pair(double{*x}, double{*y});
      }
      modelX = pathX;
    }
    if (!lastRead || static_cast<int64_t>(n) % step != 0) continue;
    const std::optional<float> z = NextLayerTextNumber(line, position);
    if (!z || points.size() >= static_cast<size_t>(MaxLayerPoints)) continue;
    LayerTextPoint& point = points.emplace_back();
    point.X = static_cast<float>(modelX);
    point.Z = altitudeReference ? *altitudeReference - *z : *z;
    for (float& slot : point.Slots) {
      const std::optional<float> value = NextLayerTextNumber(line, position);
      if (!value) break;
      slot = *value;
    }
  }
  return points;
}

bool ImportLayerPoints(TModelRecord& model, const TModelRecord& before, int32_t layer,
                       std::span<const LayerTextPoint> points, const TLayerPoint& defaults) {
  if (layer < 1 || layer > MaxLayers) return false;
  const auto count = static_cast<int32_t>(std::min(points.size(), static_cast<size_t>(MaxLayerPoints)));
  TLayerRecord& record = model.Layers[layer];
  record = {};
  record.NumberOfPoints = static_cast<int16_t>(count);
  bool topography = false;
  for (int32_t i = 1; i <= count; ++i) {
    const LayerTextPoint& read = points[static_cast<size_t>(i - 1)];
    TLayerPoint& point = record.Points[i];
    point = defaults;
    point.X = read.X;
    point.Z = read.Z;
    if (read.Slots[0] != 0) {
      for (int32_t p = 1; p <= 3; ++p) {
        const float par = read.Slots[static_cast<size_t>(2 * p - 2)];
        const float grad = read.Slots[static_cast<size_t>(2 * p - 1)];
        if (par != 0) point.Par[p] = par;
        if (grad != 0) point.Grad[p] = grad;
      }
    } else if (layer == 1) {
      topography = true;
      BlendNeighbourParameters(before, 1, point);
    } else if (const int32_t nearest = FindNearestLayerPoint(before, read.X, read.Z, layer); nearest > 0) {
      const TLayerPoint& from = before.Layers[layer].Points[nearest];
      for (int32_t p = 1; p <= 3; ++p) {
        point.Par[p] = from.Par[p];
        point.Grad[p] = from.Grad[p];
      }
    }
    model.XMin = std::min<float>(model.XMin, read.X);
    model.XMax = std::max<float>(model.XMax, read.X);
    model.ZMin = std::min<float>(model.ZMin, read.Z);
    model.ZMax = std::max<float>(model.ZMax, read.Z);
  }
  return topography;
}

std::string LayerTextLines(const TModelRecord& model, int32_t layer, LayerExportLayout layout, int places,
                           int decimals, std::optional<float> altitudeReference) {
  std::string text;
  if (layer < 1 || layer > MaxLayers) return text;
  const TLayerRecord& record = model.Layers[layer];
  const int32_t count = std::clamp<int32_t>(record.NumberOfPoints, 0, MaxLayerPoints);
  for (int32_t i = 1; i <= count; ++i) {
    const TLayerPoint& p = record.Points[i];
    shell::AppendFixedField(text, p.X, places, decimals);
    if (layout == LayerExportLayout::TopXYZ) {
      shell::AppendFixedField(text, model.YCoord, places, decimals);
      shell::AppendFixedField(text, double{model.AltitudeReference} - p.Z, places, decimals);
    } else {
      const double depth = altitudeReference ? double{*altitudeReference} - p.Z : double{p.Z};
      shell::AppendFixedField(text, depth, places, decimals);
      for (int32_t k = 1; k <= 3; ++k) {
        shell::AppendFixedField(text, p.Par[k], places, decimals);
        shell::AppendFixedField(text, p.Grad[k], places, decimals);
      }
    }
    text += "\r\n";
  }
  return text;
}

}  // namespace modelling
