#pragma once
// The coordinate scaling factor of the exports is always a power of ten between 0.0001 and 10000.
namespace io {

// `value` taken down to the next power of ten from 0.001 to 10000 (250 gives 100, 0.05 gives
// 0.01, exact powers stay); values below 0.001, also 0, negative values and NaN, give 0.0001.
float PowerOfTenCoordinateScaling(float value);

// ExportOptions.CoordinateScaling := PowerOfTenCoordinateScaling(ExportOptions.CoordinateScaling);
// the export window does this whenever it has read its options.
void SnapCoordinateScaling();

}  // namespace io
