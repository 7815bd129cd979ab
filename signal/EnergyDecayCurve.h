#pragma once
// The energy-decay curve of a whole profile: a gain per sample that undoes the average decay
// of the amplitudes with time ("energy decay").
#include <string>

namespace processing {

// Fills the edit-point table with the curve of `dataFileName`, whose header the header globals
// hold: the mean absolute amplitude per sample over all traces (each trace first dewowed over
// `dewowWindow` time units when that is above 0, as the display's dewow does), smoothed by a
// running median of 21 samples, gives for every n-th sample k (n = 1 up to 32000 samples,
// otherwise the smallest n that needs at most 32000 entries) an entry with IntValues = k and
// Values2 = scale * (largest smoothed value) / (smoothed value at k), or scale where that is
// 0. An empty name, a profile without traces or a file that cannot be opened leaves the table
// empty; read errors end the reading quietly.
void CalcEnergyDecayCurve(const std::string& dataFileName, float scale, float dewowWindow);

}  // namespace processing
