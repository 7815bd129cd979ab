/*
 * Flattens shot and receiver positions onto a coordinate plane and spreads each pair apart to make
 * up for the removed coordinate. ProjectShotReceiverPositions loads the file header, checks the
 * disk space if asked to, and lets the shared rewrite apply ProjectCoordinatePair to each trace.
 */
#include "io/headertables/CoordinateProjection.h"

#include <cmath>
#include <numbers>

#include "headers/imports/TraceHeaderTransform.h"
#include "headers/imports/TraceHeaderUpdate.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace headers {
namespace {

float SignOfDifference(double a, double b) {
  if (a > b) return 1;
  if (a < b) return -1;
  return 0;
}

}  // namespace

void ProjectCoordinatePair(Position3D& shot, Position3D& receiver, int32_t mode) {
  // Subtracting in double before narrowing keeps small offsets between large coordinates.
  const auto dx = static_cast<float>(shot.X - receiver.X);
  const auto dy = static_cast<float>(shot.Y - receiver.Y);
  const auto dz = static_cast<float>(shot.Z - receiver.Z);
  const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
  const float sx = SignOfDifference(shot.X, receiver.X);
  // The coordinate kept besides x: y for mode 1, z for mode 2.
  const bool zOntoXY = mode == ProjectZOntoXY;
  const float d2 = zOntoXY ? dy : dz;
  const float inPlane = std::sqrt(dx * dx + d2 * d2);
  // Each end takes half of the missing length. For a shot at (3, 4, 12) and a receiver at the
  // origin in mode 1, the lengths are 13 and 5, so each end moves by 4: the shot to (5.4, 7.2, 0),
  // the receiver to (-2.4, -3.2, 0), again 13 apart.
  const float excess = (length - inPlane) / 2;
  // The angle is built from absolute values and lies between 0 and a right angle, so the direction
  // comes from the signs applied below. The separate case avoids a division by zero.
  const float angle = dx == 0 ? std::numbers::pi_v<float> / 2 : std::atan(std::fabs(d2) / std::fabs(dx));
  const float moveX = std::cos(angle) * excess * sx;
  shot.X += moveX;
  receiver.X -= moveX;
  if (zOntoXY) {
    const float moveY = std::sin(angle) * excess * SignOfDifference(shot.Y, receiver.Y);
    shot.Y += moveY;
    receiver.Y -= moveY;
    shot.Z = 0, receiver.Z = 0;
  } else {
    const float moveZ = std::sin(angle) * excess * SignOfDifference(shot.Z, receiver.Z);
    shot.Z += moveZ;
    receiver.Z -= moveZ;
    shot.Y = 0, receiver.Y = 0;
  }
}

void ProjectShotReceiverPositions(const std::string& dataFile, int32_t mode, bool& failed) {
  failed = true;
  if (!headerimport::OpenTargetProfile(dataFile)) return;
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  // The product is formed in 64 bits so that large files do not overflow it.
  const int64_t bytes = int64_t{shell::TraceRecordLength()} * header.NumberOfTraces;
  if (header.CheckDiskSpace && platform::FreeSpace(platform::FolderOfPath(dataFile)) <= bytes) {
    platform::ShowError("not enough space on disk");
    return;
  }
  headerimport::RewriteTraceHeadersWith(failed, dataFile, [mode](int32_t, shell::TTraceRecord& h) {
    Position3D shot{h.ShotX, h.ShotY, h.ShotZ};
    Position3D receiver{h.RecX, h.RecY, h.RecZ};
    ProjectCoordinatePair(shot, receiver, mode);
    h.ShotX = shot.X, h.ShotY = shot.Y, h.ShotZ = shot.Z;
    h.RecX = receiver.X, h.RecY = receiver.Y, h.RecZ = receiver.Z;
  });
}

}  // namespace headers
