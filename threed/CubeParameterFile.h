#pragma once
// Cube3DPar.txt in the project folder: the settings of the 3D window's cube, one integer a line
// (angles, scales, magnification, the three points of the individual cut with its tolerance
// and the z-axis flip). Called by the cube panel's save and load buttons (not built yet); the
// tests reach it directly.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace threed {

struct CubeParameters {
  std::array<int32_t, 3> Angles{20, 0, 20};  // x, y, z rotation in degrees
  std::array<int32_t, 3> Scales{1, 1, 1};
  int32_t Magnification = 100;  // percent
  std::array<int32_t, 9> IndividualCutPoints{};  // x, y, z of points 1, 2 and 3
  int32_t IndividualCutTolerance = 0;
  bool FlipZ = false;
};

// What a file held: lines 1-6 always, line 7 when there are more, lines 8-17 as a block when
// there are more after line 7, line 18 when there are more after line 17.
struct ReadCubeParameters {
  CubeParameters Values;
  bool HasMagnification = false;
  bool HasIndividualCut = false;
  bool HasFlipZ = false;
};

std::string CubeParameterFileName(const std::string& projectDir);

// Replaces the file by the 18 lines; false when it cannot be written (the old file stays).
bool WriteCubeParameterFile(const std::string& fileName, const CubeParameters& parameters);

// The settings of the file, whose missing parts keep those of `current`; nothing when it does
// not open or its first six lines are not all integers. Reading stops at the first line that is
// no integer: the parts before it are taken.
std::optional<ReadCubeParameters> ReadCubeParameterFile(const std::string& fileName, const CubeParameters& current);

}  // namespace threed
