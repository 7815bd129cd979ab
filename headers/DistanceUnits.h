#pragma once
// The distance unit of the profile being imported, for readers whose files store distances in
// metres or millimetres.
namespace io {

// Distance units per metre of the header's DistanceDimension ("MM", "CM", "INCH", "FOOT";
// any other unit counts as metres).
float HeaderDistanceUnitPerMeter();

}  // namespace io
