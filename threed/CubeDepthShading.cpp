/*
 * Shades a picture by how steeply the depth changes around each pixel. CubeDepthGradients measures
 * the steps and their maximum, FilterCubeGradients reshapes both, and ShadeCubePicture divides one
 * by the other to get a brightness that ShadedCubeColor turns into a colour. Gradients and maximum
 * have to be changed together, because the maximum is the scale of the final division.
 */
#include "threed/CubeDepthShading.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "shell/WindowUtilities.h"

namespace threed {
namespace {

// Depth 1e20 marks a pixel without a sample; testing one percent lower avoids relying on an exact
// float match.
constexpr float kCubeNoSample = 0.99F * 1e20F;
constexpr float kCubeDiagonalWeight = 0.6666667F;

// The mean weighted depth step from a pixel to its neighbours that show a sample.
std::vector<float> CubeDepthGradients(const CubeBuffers& b, int32_t width, int32_t height, float& maximum) {
  std::vector<float> gradients(b.Depth.size(), 0.0F);
  maximum = 0;
  // These bounds keep all eight neighbours at index 1 or above and inside the buffer. Pixels left
  // out keep gradient 0 and so come out as flat.
  for (int32_t i = 2; i <= width && i + 1 < b.Columns; ++i) {
    for (int32_t j = 2; j <= height && j + 1 < b.Lines; ++j) {
      const float depth = b.Depth[b.At(i, j)];
      if (depth >= kCubeNoSample) continue;
      float sum = 0;
      float total = 0;
      for (int32_t di = -1; di <= 1; ++di) {
        for (int32_t dj = -1; dj <= 1; ++dj) {
          if (di == 0 && dj == 0) continue;
          const float neighbour = b.Depth[b.At(i + di, j + dj)];
          if (neighbour >= kCubeNoSample) continue;
          const float weight = di != 0 && dj != 0 ? kCubeDiagonalWeight : 1.0F;
          sum += weight * std::abs(depth - neighbour);
          total += weight;
        }
      }
      // Dividing by the weights actually used keeps missing neighbours from lowering the result:
      // steps of 3 straight and 6 diagonal give (3 + 4) / 1.667 = 4.2. A pixel with no neighbours
      // gets 0.
      const float gradient = total > 0 ? sum / total : 0.0F;
      gradients[b.At(i, j)] = gradient;
      maximum = std::max(maximum, gradient);
    }
  }
  return gradients;
}

void FilterCubeGradients(std::vector<float>& gradients, float& maximum, int32_t filter) {
  std::vector<float> sorted;
  // Zeros stay out of the median, or the flat and empty areas would pull it down.
  for (const float g : gradients) {
    if (g != 0) sorted.push_back(g);
  }
  // With fewer than two values the filter is skipped, which also keeps the median's index from
  // going below 0.
  if (sorted.size() <= 1) return;
  std::sort(sorted.begin(), sorted.end());
  const float median = sorted[sorted.size() / 2 - 1];
  switch (filter) {
    case 1:
      for (float& g : gradients) g = std::sqrt(g);
      maximum = std::sqrt(maximum);
      break;
    case 2:
      for (float& g : gradients) g = std::log(g + 1);
      maximum = std::log(maximum);
      break;
    case 3: {
      // Scales the part above the median to the width of the part below it. With smallest 1,
      // median 3 and largest 11 the ratio is 2 / 8, so 11 becomes 5, which is also the new
      // maximum.
      const float lower = std::abs(median - sorted.front());
      const float upper = std::abs(median - sorted.back());
      if (upper == 0) break;
      const float ratio = lower / upper;
      maximum = 0;
      for (float& g : gradients) {
        if (g > median) g = median + (g - median) * ratio;
        maximum = std::max(maximum, g);
      }
      break;
    }
    case 4:
      // Caps outliers at twice the median: with median 3, a gradient of 11 becomes 6 and no longer
      // darkens the scale for the rest.
      maximum = 2 * median;
      for (float& g : gradients) g = std::min(g, maximum);
      break;
    default:
      break;
  }
}

platform::Color ShadedCubeColor(platform::Color color, float s, const CubeShadingChoice& choice) {
  const int32_t v = static_cast<int32_t>(std::nearbyint(s * 255)) & 0xFF;
  switch (choice.ColorMode) {
    case 1: {
      // Brightness 0.5 leaves the colour as it is; at contrast 100, s = 1 gives +100 and s = 0
      // gives -100.
      const auto amount = static_cast<int32_t>(std::nearbyint(choice.Contrast * 2 * (s - 0.5F)));
      shell::ChangeColorBrightness(color, std::min(amount, 255));
      return color;
    }
    case 2:
      return platform::RgbColor(0, 0, v);
    case 3:
      return platform::RgbColor(v, 0, 0);
    default:
      return platform::RgbColor(v, v, v);
  }
}

}  // namespace

void ShadeCubePicture(const CubeBuffers& buffers, int32_t cubeWidth, int32_t cubeHeight,
                      const CubeShadingChoice& choice,
                      const std::function<void(int32_t i, int32_t j, platform::Color color)>& put) {
  // Without a colour buffer matching the depth buffer nothing is put.
  if (buffers.Colors.size() != buffers.Depth.size()) return;
  float maximum = 0;
  std::vector<float> gradients = CubeDepthGradients(buffers, cubeWidth, cubeHeight, maximum);
  FilterCubeGradients(gradients, maximum, choice.Filter);
  for (int32_t i = 1; i <= cubeWidth && i < buffers.Columns; ++i) {
    for (int32_t j = 1; j <= cubeHeight && j < buffers.Lines; ++j) {
      const size_t at = buffers.At(i, j);
      if (buffers.Colors[at] == 0) continue;
      // A picture without depth steps has maximum 0; it gets full brightness instead of a division
      // by zero.
      float s = maximum > 0 ? std::min(gradients[at] / maximum, 1.0F) : 0.0F;
      s = 1 - s;
      put(i, j, ShadedCubeColor(buffers.Colors[at], s, choice));
    }
  }
}

}  // namespace threed
