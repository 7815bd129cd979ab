#pragma once
// Projection of the shot and receiver positions of a profile onto a coordinate plane, keeping
// the 3D distance between shot and receiver.
#include <cstdint>
#include <string>

namespace headers {

// Mode 1 projects z onto the xy-plane, mode 2 y onto the xz-plane.
inline constexpr int32_t ProjectZOntoXY = 1;
inline constexpr int32_t ProjectYOntoXZ = 2;

struct Position3D {
  double X = 0, Y = 0, Z = 0;
};

// Moves `shot` and `receiver` apart symmetrically along their direction in the target plane
// until their distance in the plane equals their former 3D distance, and sets the removed
// coordinate of both to 0. Differences, lengths and the angle are computed as singles; a
// coordinate whose two values are equal does not move.
void ProjectCoordinatePair(Position3D& shot, Position3D& receiver, int32_t mode);

// Projects the shot and receiver of every trace of `dataFile` (its header is read first); the
// other fields and the samples are unchanged. With the disk-space check on, a folder with no
// more free bytes than the file has is refused with "not enough space on disk". The file is
// rewritten safely: on a failure (message shown, `failed` set) it is unchanged.
void ProjectShotReceiverPositions(const std::string& dataFile, int32_t mode, bool& failed);

}  // namespace headers
