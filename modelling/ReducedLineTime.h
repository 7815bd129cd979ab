#pragma once
// The velocity line drawn over travel times shown reduced (time - distance / reduction velocity):
// the time of its end with the reduction taken back, so that its velocity is that of the data.
#include <cmath>

namespace modelling {

// The end (distance, time) of a line from (startDistance, startTime) over reduced times: an end
// later than the start gets |startDistance - distance| / reductionVelocity added, any other end
// as much subtracted. A reduction velocity of 0 leaves the time as it is.
inline float UnreducedLineEndTime(float startDistance, float startTime, float distance, float time,
                                  float reductionVelocity) {
  if (reductionVelocity == 0) return time;
  const float shift = std::fabs(startDistance - distance) / reductionVelocity;
  return time > startTime ? time + shift : time - shift;
}

}  // namespace modelling
