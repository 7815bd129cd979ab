/*
 * Evaluates one fixed polynomial pair per grid: the input becomes a latitude and a longitude
 * difference from a reference point, and both results go out through the reference parameters.
 */
#include "headers/imports/NationalGrids.h"

#include "shell/numeric/NumericRoutines.h"

namespace headerimport {

void LatLonToRD(double latitude, double longitude, double& x, double& y) {
  // 0.36 is 3600 / 10000, so p and l count units of 10000 arc seconds; at the reference point both
  // are 0 and only the constants 155000 and 463000 remain.
  const double p = 0.36 * (latitude - 52.1551744);
  const double l = 0.36 * (longitude - 5.38720621);
  const auto pw = [](double base, double exponent) { return shell::SignedPower(base, exponent); };
  x = 155000 + 190094.945 * l - 11832.228 * p * l - 114.221 * pw(p, 2) * l - 32.391 * pw(l, 3) - 0.705 * p -
      2.34 * pw(p, 3) * l - 0.608 * p * pw(l, 3) - 0.008 * pw(l, 2) + 0.148 * pw(p, 2) * pw(l, 3);
  y = 463000 + 309056.544 * p + 3638.893 * pw(l, 2) + 73.077 * pw(p, 2) - 157.984 * p * pw(l, 2) +
      59.788 * pw(p, 3) + 0.433 * l - 6.439 * pw(p, 2) * pw(l, 2) - 0.032 * p * l + 0.092 * pw(l, 4) -
      0.054 * p * pw(l, 4);
}

void LatLonToCH1903(double latitude, double longitude, double& x, double& y) {
  // The subtracted values are arc seconds, about 46.9524 and 7.4396 degrees.
  const double p = (latitude * 3600 - 169028.66) / 10000;
  const double l = (longitude * 3600 - 26782.5) / 10000;
  x = 200147.07 + 308807.95 * p + 3745.25 * l * l + 76.63 * p * p + 119.79 * p * p * p - 194.56 * l * l * p;
  y = 600072.37 + 211455.93 * l - 10938.51 * l * p - 0.36 * l * p * p - 44.54 * l * l * l;
}

}  // namespace headerimport
