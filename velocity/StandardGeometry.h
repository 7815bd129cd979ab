#pragma once
// The standard geometry of a regularly shot line: a fixed number of channels per shot, shots
// advancing by a constant increment, and a receiver spread that moves with the shot or stays
// fixed. Applied to a range of traces of the CMP geometry arrays it gives their shot, receiver
// and midpoint coordinates, offsets and distances.
#include <cstdint>
#include <vector>

namespace velocity {

enum StandardGeometryKind : int32_t { MovingLine = 0, FixedLine = 1 };

enum StandardLineDirection : int32_t {
  XDirection = 0,          // "x-direction"
  YDirectionShotsRec = 1,  // "y-direction shots/rec."
  YDirectionShots = 2,     // "y-direction shots"
  YDirectionRec = 3,       // "y-direction rec."
  GpsPositions = 4,        // "GPS-positions"
};

// The 14 values of the CMP panel's "standard geometry" group, in the order of its file.
// Receiver positions are distances along the line from the shot (moving line) or from the line's
// origin (fixed line). The spread of a moving line is two groups of equidistant receivers: from
// FirstReceiver to LeftReceiver (the nearest receiver on the side of FirstReceiver) and from
// RightReceiver (the nearest on the other side) to LastReceiver.
struct StandardGeometry {
  int32_t ChannelCount = 0;  // "nr.of channels"
  int32_t FirstTrace = 0;    // first and last trace the geometry is applied to
  int32_t LastTrace = 0;
  float ShotStart = 0;          // "shot start"
  float ShotIncrement = 0;      // "shot increment"; GPS positions: the number of shots back to the reference
  float ShotOffset = 0;         // "shot offset": lateral
  float ReceiverIncrement = 0;  // "receiver increment"
  float ReceiverOffset = 0;     // "receiver offset": lateral
  float FirstReceiver = 0;      // "first receiver"
  float LeftReceiver = 0;       // "left shot receiver"
  float RightReceiver = 0;      // "right shot receiver"
  float LastReceiver = 0;       // "last receiver"
  int32_t Kind = MovingLine;       // "moving line", "fixed line"
  int32_t Direction = XDirection;  // one of StandardLineDirection
};

// Sets the geometry of the traces FirstTrace..LastTrace. Refused with "error - channel nr <= 0"
// for fewer than 1 channel or a kind other than the two; a shot increment of 0 (but with GPS
// positions) or else a receiver increment of 0 is warned of ("shot increment = 0", "receiver
// increment = 0") and Cancel refuses. `error` when refused. The trace range is brought into
// 1..N; an inconsistent equidistant spread is corrected with a warning ("receiver position in
// moving line geometry have been changed", "last receiver position in fixed line geometry has
// been changed"); the corrections are written back into `values`.
//
// With `nonEquidistant` channel k (from 0) lies at receiverTable[k] (0 beyond its end), relative
// to the shot on a moving line. With `meandering` a fixed line runs back and forth: every second
// shot's receivers run from LastReceiver back to FirstReceiver; the entered values stay.
//
// With GPS positions the shot coordinates the traces have serve as the line: a trace's shot and
// receiver lie at ShotStart and at their receiver position along the direction from the shot
// point ShotIncrement shots back to it (from trace 1 to trace ShotIncrement * ChannelCount for
// the traces up to there), with the lateral offsets across it.
//
// Every trace gets the signed offset +-sqrt((r - p)^2 + (ro - so)^2) of its nominal shot
// position p, receiver position r and lateral offsets so, ro (negative when (r - p) + (ro - so)
// < 0) and the distance ProfileStart + (t - 1) * TraceIncrement.
void ApplyStandardGeometry(StandardGeometry& values, bool nonEquidistant, const std::vector<float>& receiverTable,
                           bool meandering, bool& error);

}  // namespace velocity
