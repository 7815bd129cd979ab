#pragma once
// The ray files of a ray tracing run (<project>/ASCII/<name>.NRA): a head line, then one line
// per ray point, depth before distance; any line whose first word is no number ends a ray. In
// the file of a single run the rays of the next shot begin after a "/" line that repeats the
// line two before it.
#include <cstdint>
#include <string>
#include <vector>

namespace modelling {

struct RayFilePoint {
  float X = 0;
  float Z = 0;
};

struct RayFileRay {
  std::vector<RayFilePoint> Points;
  int32_t Shot = 1;  // shot counted within the file, from 1
};

// The rays of `fileName` in file order (rays without points are left out). False when the
// file cannot be opened.
bool ReadRayFile(const std::string& fileName, std::vector<RayFileRay>& rays);

// <project>/ASCII/<name>.NRA.
std::string RayFilePath(const std::string& name);

}  // namespace modelling
