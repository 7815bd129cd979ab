/*
 * Turns the tracer's table into picks in one pass, then hands them to the pick file writer. What
 * holds for the whole shot (main axis, distance origin, source depth) is worked out once before
 * the loop. The loop itself is a small state machine in which a single flag tells whether the next
 * numeric line opens a block and so becomes a pick. ConvertNetworkTravelTimesToPickFile wraps that
 * reader, rejects an unusable grid spacing first and adds the units before saving.
 */
#include "modelling/NetworkTravelTimes.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "modelling/FDParameters.h"
#include "modelling/NetworkRayFiles.h"
#include "modelling/RasterFileText.h"
#include "pickfiles/PickFile.h"
#include "platform/Prompter.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/state/GlobalSettings.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"

namespace modelling {
namespace {

constexpr int32_t kPickBeforeSource = -999;
constexpr int32_t kPickAfterSource = 999;

// z, x, y, t of a table line; none when one of them is missing or no number.
std::optional<std::array<double, 4>> NetworkTableLineValues(std::string_view line) {
  const std::string text(line);
  std::array<double, 4> values{};
  // The position carries over from token to token, so the four calls walk the line from left to
  // right; anything after the fourth number is not looked at.
  int position = 1;
  for (double& value : values) {
    const std::string token = shell::GetNextToken(text, position);
    const std::optional<double> number = token.empty() ? std::nullopt : shell::TextToFloat(token);
    // An empty token means that the line has fewer than four entries. The finiteness test also
    // turns away text that parses as infinity or not-a-number, which would otherwise reach
    // distances and times.
    if (!number || !std::isfinite(*number)) return std::nullopt;
    value = *number;
  }
  return values;
}

// Grid steps of a coordinate, as whole numbers (the axis test compares them).
double NetworkGridSteps(double value, double origin, double h) { return std::nearbyint((value - origin) / h); }

enum class NetworkLineAxis { X, Y, Z };

// Compares the extents in whole grid steps, so an offset below half a step cannot decide the axis:
// with DeltaX 0.1, x from 0 to 5 gives 50 steps and z from 0 to 0.02 gives 0, hence X. Ties go to
// X first, then to Y. The steps divide by DeltaX, which must not be zero.
NetworkLineAxis NetworkMainAxis(const TRayTracingRecord& r, bool twoD) {
  const double h = r.DeltaX;
  const double dx = NetworkGridSteps(r.RecXEnd, r.XMin, h) - NetworkGridSteps(r.RecXStart, r.XMin, h);
  const double dz = NetworkGridSteps(r.RecZEnd, r.ZMin, h) - NetworkGridSteps(r.RecZStart, r.ZMin, h);
  const double dy = twoD ? 0.0 : NetworkGridSteps(r.RecYEnd, 0, h) - NetworkGridSteps(r.RecYStart, 0, h);
  if (dx >= dz && dx >= dy) return NetworkLineAxis::X;
  return dy >= dz ? NetworkLineAxis::Y : NetworkLineAxis::Z;
}

// The distance of the receiver line's start.
double NetworkDistanceOrigin(const TRayTracingRecord& r, bool twoD) {
  // Here true lengths are compared, not grid steps. Starting from the line's own coordinate makes
  // distances read like profile positions: a line from x = 10 to 30 at constant depth has the
  // origin 10, and a receiver at x = 15 gets the distance 15. Equal x and z extents use the x
  // start.
  const double alongX = std::fabs(r.RecXEnd - r.RecXStart);
  const double alongZ = std::fabs(r.RecZEnd - r.RecZStart);
  const double alongY = std::fabs(r.RecYEnd - r.RecYStart);
  if (!twoD && alongY > alongX && alongY > alongZ) return r.RecYStart;
  return alongZ > alongX ? r.RecZStart : r.RecXStart;
}

}  // namespace

bool ReadNetworkTravelTimes(const std::string& tablePath, const TRayTracingRecord& record,
                            const std::vector<int32_t>& interfaceRows, const NetworkPickChoices& choices,
                            picks::TotalLineGraphRecord& picks) {
  TextFileLines table;
  if (!table.Open(tablePath)) {
    platform::ShowError("error during opening file " + tablePath);
    return false;
  }
  const bool twoD = choices.TwoD;
  const NetworkLineAxis axis = NetworkMainAxis(record, twoD);
  const double origin = NetworkDistanceOrigin(record, twoD);
  const double sourceDepth = twoD ? NetworkSourceDepth(record, interfaceRows) : record.SourceZ;
  const bool depthInZ = choices.SecondCoordinate == 1;

  std::string_view line;
  // The heading line is dropped without testing the result; an empty table simply yields no picks
  // and still counts as read.
  table.Next(line);
  bool blockStart = true;
  while (table.Next(line)) {
    const std::optional<std::array<double, 4>> values = NetworkTableLineValues(line);
    if (!values) {
      // Several separator lines in a row only set the flag again, so they create no empty picks.
      blockStart = true;
      continue;
    }
    if (!blockStart) continue;
    blockStart = false;
    const auto [z, x, y, t] = *values;
    // Picks are appended to what the caller passes in. The reference is used only within this pass
    // of the loop, since the next append may move the elements.
    picks::LineGraphValueRecord& pick = picks.LineGraphValues.emplace_back();
    pick.SourceX = record.SourceX;
    pick.ReceiverX = x;
    double sourceAlong = 0;
    double receiverAlong = 0;
    // A 2D table has one depth, stored in the Y or the Z field by choice; the other field is not
    // written here.
    if (twoD) {
      (depthInZ ? pick.SourceZ : pick.SourceY) = sourceDepth;
      (depthInZ ? pick.ReceiverZ : pick.ReceiverY) = z;
      // For a line from x 10, z 0 to x 18, z 6 the origin is 10, and a receiver at x 14, z 3 lies
      // 5 along the line, giving the distance 15.
      pick.Distance = origin + std::hypot(x - record.RecXStart, z - record.RecZStart);
    } else {
      pick.SourceY = record.SourceY;
      pick.SourceZ = record.SourceZ;
      pick.ReceiverY = y;
      pick.ReceiverZ = z;
      pick.Distance = origin + std::sqrt((x - record.RecXStart) * (x - record.RecXStart) +
                                         (y - record.RecYStart) * (y - record.RecYStart) +
                                         (z - record.RecZStart) * (z - record.RecZStart));
    }
    switch (axis) {
      case NetworkLineAxis::X: sourceAlong = record.SourceX, receiverAlong = x; break;
      case NetworkLineAxis::Y: sourceAlong = twoD ? sourceDepth : record.SourceY, receiverAlong = y; break;
      case NetworkLineAxis::Z: sourceAlong = record.SourceZ, receiverAlong = z; break;
    }
    pick.Time = t;
    // The size after the append makes trace numbers start at 1 for an empty set.
    pick.TraceNumber = static_cast<int32_t>(picks.LineGraphValues.size());
    // The comparison is strict, so a receiver exactly at the source gets 999: with the source at x
    // = 12, a receiver at 10 gets -999 and one at 12 gets 999.
    pick.Code = sourceAlong > receiverAlong ? kPickBeforeSource : kPickAfterSource;
    pick.ProfileNumber = choices.ProfileNumber;
  }
  return true;
}

bool ConvertNetworkTravelTimesToPickFile(const std::string& tablePath, const std::string& pickName,
                                         const TRayTracingRecord& record, const std::vector<int32_t>& interfaceRows,
                                         const NetworkPickChoices& choices) {
  // Must come before the table is read, because the axis choice divides by this spacing.
  if (record.DeltaX <= 0) return false;
  picks::TotalLineGraphRecord set;
  if (!ReadNetworkTravelTimes(tablePath, record, interfaceRows, choices, set)) return false;
  set.LineGraphHeader.TimeDimension = ModelledTimeDimension(record.ModelType);
  set.LineGraphHeader.DistanceDimension = shell::ModDefDistDimText();
  int32_t count = static_cast<int32_t>(set.LineGraphValues.size());
  bool failed = false;
  picks::SavePickFile(count, set, failed, pickName);
  return !failed;
}

}  // namespace modelling
