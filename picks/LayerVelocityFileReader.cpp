/*
 * Answers velocity queries along the line from two neighbouring file lines held in memory. Open
 * takes the type from the second line and loads the first velocity line as both members of the
 * pair. VelocitiesAt moves the pair forward until its later line reaches the position, then blends
 * layer by layer.
 */
#include "picks/LayerVelocityFileReader.h"

#include <cstdlib>

namespace picks {

bool LayerVelocityFileReader::Open(const std::string& fileName) {
  file_.open(fileName, std::ios::binary);
  if (!file_) return false;
  std::string line;
  std::getline(file_, line);
  std::getline(file_, line);
  mean_ = line.compare(0, 4, "mean") == 0;
  ReadLine();
  previous_ = next_;
  previousPosition_ = nextPosition_;
  return true;
}

bool LayerVelocityFileReader::ReadLine() {
  std::string line;
  if (!std::getline(file_, line)) return false;
  const char* at = line.c_str();
  char* end = nullptr;
  const double position = std::strtod(at, &end);
  if (end == at) return true;  // a line without a position changes nothing
  nextPosition_ = position;
  for (std::size_t k = 1; k <= LayerShowLayers; ++k) {
    at = end;
    const float velocity = std::strtof(at, &end);
    if (end == at) break;
    next_[k] = velocity;
  }
  return true;
}

LayerVelocityRow LayerVelocityFileReader::VelocitiesAt(double position) {
  while (position > nextPosition_ && file_) {
    const LayerVelocityRow current = next_;
    const double currentPosition = nextPosition_;
    // At the end of the file the pair stays as it is, so positions past the last line keep that
    // line's velocities.
    if (!ReadLine()) break;
    previous_ = current;
    previousPosition_ = currentPosition;
  }
  LayerVelocityRow velocities{};
  for (std::size_t k = 1; k <= LayerShowLayers; ++k) {
    const float p = previous_[k];
    const float n = next_[k];
    if (n == 0) {
      velocities[k] = p;
    } else if (p == 0 || position >= nextPosition_) {
      velocities[k] = n;
    } else if (position <= previousPosition_ || nextPosition_ == previousPosition_) {
      velocities[k] = p;
    } else {
      // With 0.10 at position 10 and 0.12 at 20, position 15 gives 0.10 + 5/10 * 0.02 = 0.11.
      velocities[k] = static_cast<float>(p + (position - previousPosition_) / (nextPosition_ - previousPosition_) * (n - p));
    }
  }
  return velocities;
}

}  // namespace picks
