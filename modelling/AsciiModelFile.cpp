/*
 * Writes the points of a layer model as text lines and reads such lines back into a model. The
 * reader takes the layer number from each line and keeps a running count k, and the two together
 * choose the slot a point is stored in. While reading it gathers the extent of the stored points.
 * After the last line the double points are removed, and the extent then sets or widens the model
 * bounds. Layers and points are counted from 1.
 */
#include "modelling/AsciiModelFile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "modelling/LayerPoints.h"
#include "modelling/ModelFile.h"
#include "modelling/ModelInterpolation.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace modelling {
namespace {

// A layer number of a .MOD line: an integer 1..MaxLayers, nothing else.
std::optional<int32_t> AsciiLayerNumber(const std::string& token) {
  int32_t value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // The whole token must be used up: "12" is layer 12, while "12.5" stops at the point and is
  // refused. An empty token is refused too, which is how blank lines are skipped.
  if (error != std::errc() || end != token.data() + token.size() || value < 1 || value > MaxLayers) return std::nullopt;
  return value;
}

float AsciiValue(const std::string& token) {
  const std::optional<double> value = shell::TextToFloat(token);
  return value ? static_cast<float>(*value) : 0.0F;
}

// The extent of the points read.
struct AsciiExtent {
  bool Any = false;
  float XMin = 0, XMax = 0, ZMin = 0, ZMax = 0;
  void Add(float x, float z) {
    if (!Any) {
      XMin = XMax = x;
      ZMin = ZMax = z;
      Any = true;
      return;
    }
    XMin = std::min(XMin, x);
    XMax = std::max(XMax, x);
    ZMin = std::min(ZMin, z);
    ZMax = std::max(ZMax, z);
  }
};

}  // namespace

std::string AsciiModelText(const TModelRecord& model) {
  std::string text;
  for (int32_t n = 1; n <= MaxLayers; ++n) {
    const TLayerRecord& layer = model.Layers[n];
    // The clamp keeps the loop inside Points whatever count the record holds.
    const int32_t count = std::clamp<int32_t>(layer.NumberOfPoints, 0, MaxLayerPoints);
    for (int32_t j = 1; j <= count; ++j) {
      const TLayerPoint& p = layer.Points[j];
      text += std::to_string(n) + " ";
      for (const float value : {float(p.X), float(p.Z), float(p.Par[1]), float(p.Par[2]), float(p.Par[3]),
                                float(p.Grad[1]), float(p.Grad[2]), float(p.Grad[3])}) {
        text += " " + shell::FormatGeneral(value, 7);
      }
      text += "\r\n";
    }
  }
  return text;
}

AsciiModelReadResult ReadAsciiModelFile(const std::string& fileName, TModelRecord& model) {
  AsciiModelReadResult result;
  ClearModelLayers(model, true);
  std::string content;
  if (fileName.empty() || !platform::FileExists(fileName) || platform::ReadWholeFile(fileName, content) != 0) {
    platform::ShowError("error during assigning ASCII-model file " + fileName);
    return result;
  }
  result.Opened = true;
  AsciiExtent extent;
  std::array<bool, MaxLayers + 1> truncated{};
  int32_t previousLayer = 0;
  int32_t k = 0;
  size_t start = 0;
  while (start < content.size()) {
    size_t end = content.find('\n', start);
    if (end == std::string::npos) end = content.size();
    std::string line = content.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    int position = 1;
    const std::optional<int32_t> n = AsciiLayerNumber(shell::GetNextToken(line, position));
    if (!n) continue;
    // Lines of layers 2, 2, 3, 2 give k = 1, 2, 1, 1: the last one overwrites point 1 of layer 2
    // and sets its count back to 1. Skipped lines in between do not restart k.
    if (*n != previousLayer) k = 0;
    previousLayer = *n;
    ++k;
    if (k > MaxLayerPoints) {
      // A flag for each layer, not a counter, so that a layer with many surplus lines counts once
      // in TruncatedLayers. The surplus points do not enter the extent either.
      truncated[*n] = true;
      continue;
    }
    TLayerPoint& p = model.Layers[*n].Points[k];
    // Each call moves position past its token, so these reads must stay in the column order that
    // AsciiModelText writes.
    p.X = AsciiValue(shell::GetNextToken(line, position));
    p.Z = AsciiValue(shell::GetNextToken(line, position));
    for (int i = 1; i <= 3; ++i) p.Par[i] = AsciiValue(shell::GetNextToken(line, position));
    for (int i = 1; i <= 3; ++i) p.Grad[i] = AsciiValue(shell::GetNextToken(line, position));
    extent.Add(p.X, p.Z);
    float first = p.Par[1];
    if (first <= 0.3F && model.ModelType < 5) {
      // The conversion changes its argument in place, hence the work on a float copy that is
      // stored back.
      VelocityToPermittivity(first);
      p.Par[1] = first;
    }
    model.Layers[*n].NumberOfPoints = static_cast<int16_t>(k);
    model.Layers[*n].LayerSpare0 = static_cast<int16_t>(*n);
    ++result.PointsRead;
  }
  result.TruncatedLayers = static_cast<int32_t>(std::count(truncated.begin(), truncated.end(), true));
  RemoveDoubleLayerPoints(model);
  if (extent.Any) {
    // Depths from 0 to 10 give a lower bound of 11. The margin is added before the comparison with
    // existing bounds, so a model that already reaches to 20 keeps 20.
    extent.ZMax += (extent.ZMax - extent.ZMin) * 0.1F;
    // Written as a negation so that equal bounds, and bounds that are not numbers, also count as
    // no range.
    if (!(model.XMax > model.XMin)) {
      model.XMin = extent.XMin;
      model.XMax = extent.XMax;
      model.ZMin = extent.ZMin;
      model.ZMax = extent.ZMax;
    } else {
      model.XMin = std::min<float>(model.XMin, extent.XMin);
      model.XMax = std::max<float>(model.XMax, extent.XMax);
      model.ZMin = std::min<float>(model.ZMin, extent.ZMin);
      model.ZMax = std::max<float>(model.ZMax, extent.ZMax);
    }
  }
  if (result.TruncatedLayers > 0) {
    platform::ShowWarning(std::to_string(result.TruncatedLayers) + " layer(s) of " + fileName + " hold more than " +
                          std::to_string(MaxLayerPoints) + " points - only the first " +
                          std::to_string(MaxLayerPoints) + " points of a layer are kept");
  }
  return result;
}

}  // namespace modelling
