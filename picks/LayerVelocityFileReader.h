#pragma once
// Reading a layer velocity file (.VLA) forward along the profile: a title line, the velocity
// type ("mean velocities" or "layer velocities"), then per position its distance and up to 100
// layer velocities. The velocities between two lines are interpolated layer by layer.
#include <array>
#include <fstream>
#include <string>

#include "pickfiles/LayerShowFile.h"

namespace picks {

// Velocities of layers 1..100 (entry 0 unused).
using LayerVelocityRow = std::array<float, LayerShowLayers + 1>;

class LayerVelocityFileReader {
 public:
  // Opens the file and reads its head and first velocity line; false when it cannot be opened.
  bool Open(const std::string& fileName);
  // The second line starts with "mean": the file holds mean velocities.
  bool MeanVelocities() const { return mean_; }
  // The velocities at `position`. Reads forward only: positions must not decrease from call to
  // call. Per layer: the previous line's velocity where the next line has none, the next line's
  // where the previous has none or beyond it, else linear between the two lines.
  LayerVelocityRow VelocitiesAt(double position);

 private:
  // Reads the next line into next_: its position and the velocities it reaches; the layers it
  // does not reach keep their values. False at the end of the file.
  bool ReadLine();

  std::ifstream file_;
  bool mean_ = false;
  double previousPosition_ = 0;
  double nextPosition_ = 0;
  LayerVelocityRow previous_{};
  LayerVelocityRow next_{};
};

}  // namespace picks
