#pragma once
// "fk-antenna char.": corrects a profile for the directional sensitivity of the antenna. Every
// f-k coefficient gets an emergence angle from its frequency, its wavenumber and a velocity and
// is multiplied ("multiply data") or divided ("divide data") by the antenna factor of that angle;
// "show spect." writes the f-k image of the characteristic instead, laid out as the f-k spectrum.
//
// A coefficient and its mirror at the negated frequency and wavenumber take one factor, that of
// the positive frequency, so that the corrected profile stays real.
#include "processing/control/StepRoutines.h"

namespace processing {

// The antenna factor at `angle` (radians): a table of 37 angles from -90 to 90 degrees in steps
// of 5, symmetric about 0, linear between its angles and extended by the line through the two
// outermost entries beyond them.
float AntennaCharacteristicFactor(float angle);

// How a coefficient's angle and factor are found. With the angle of the point (h k, omega),
// h = (v / 2) / sin(45 degrees), and the division threshold v / 4 ("lin.interpol."); else
// arcsin(h / r) for r = omega / k beyond h = v / 2 and +-90 degrees within it, threshold v / 2.
struct AntennaWeighting {
  float Velocity = 0;  // distance units per time unit of omega / k
  bool AngleOfPoint = false;
  bool Divide = false;  // the inverse factor; 0 where it is 0 or |omega / k| is below the threshold
};

// The emergence angle (radians, -pi/2..pi/2) of the coefficient at angular frequency omega > 0
// and wavenumber k.
double AntennaAngle(const AntennaWeighting& weighting, double omega, double k);

// The factor of that coefficient.
float AntennaWeight(const AntennaWeighting& weighting, double omega, double k);

void ProcessFKAntennaCharacteristic(StepRoutineCall& call);

}  // namespace processing
