/*
 * Advances travel times to one node D of a square grid from three neighbours whose times are
 * known. Edge uses the plane-wave formula directly, while Corner asks CircularWavefront first and
 * falls back on the plane wave when the fit is refused. Where the plane wave has no real root
 * either, ClosestTo chooses among straight paths at mean slowness.
 */
#include "modelling/TravelTimeStencils.h"

#include <cmath>

namespace modelling {
namespace {

// Of three fallback candidates, the one closest to tA; the earlier one on a tie.
double ClosestTo(double tA, double first, double second, double third) {
  double best = first;
  if (std::abs(second - tA) < std::abs(best - tA)) best = second;
  if (std::abs(third - tA) < std::abs(best - tA)) best = third;
  return best;
}

}  // namespace

double TravelTimeStencils::Edge(double tA, double sA, double tB, double sB, double tC, double sC,
                                double sD) const {
  // The slope across the axis is (tC - tB) / (2h); the root of what remains of sD squared is the
  // slope along it. With h = 1, sD = 1 and tC - tB = 1.2, q = 0.64 and D is 0.8 after A.
  const double q = sD * sD * h_ * h_ - (tC - tB) * (tC - tB) / 4.0;
  if (q > 0) return tA + std::sqrt(q);
  return ClosestTo(tA, tA + 0.5 * h_ * (sA + sD), tB + 0.707107 * h_ * (sB + sD), tC + 0.707107 * h_ * (sC + sD));
}

double TravelTimeStencils::Corner(double tA, double sA, double tB, double sB, double tC, double sC, double sD) {
  const Fit fit = CircularWavefront(tA, tB, tC, sD);
  if (fit.Accepted) return fit.Time;
  const double q = 2.0 * sD * sD * h_ * h_ - (tC - tB) * (tC - tB);
  if (q > 0) return tA + std::sqrt(q);
  return ClosestTo(tA, tA + 0.707107 * h_ * (sA + sD), tB + 0.5 * h_ * (sB + sD), tC + 0.5 * h_ * (sC + sD));
}

TravelTimeStencils::Fit TravelTimeStencils::CircularWavefront(double tA, double tB, double tC, double sD) {
  if (sD == 0) return {};
  // Divided by sD, times become distances, so a - rho is the source's distance from A and rho the
  // time shift as a length.
  const double a = tA / sD;
  const double b = tB / sD;
  const double c = tC / sD;
  const double h2 = h_ * h_;
  const double p = (a - b) * (a - b) + (a - c) * (a - c) - h2;
  if (p <= 0) return {};
  const double e = b * b - a * a - h2;
  const double f = c * c - a * a - h2;
  const double bq = e * (a - b) + f * (a - c) + 2.0 * a * h2;
  const double cq = (e * e + f * f) / 4.0 - a * a * h2;
  double disc = bq * bq - 4.0 * p * cq;
  // Rounding can push a double root slightly below zero; the tolerance scales with h^6, as disc
  // does.
  if (std::abs(disc) < 1e-7 * h2 * h2 * h2) disc = 0;
  if (disc < 0) return {};
  const double rho = (std::sqrt(disc) + bq) / (-2.0 * p);
  if (!(std::abs(rho - a) < fitRadius_ * h_)) return {};
  const double u = (e + 2.0 * rho * (a - b)) / (2.0 * h_);
  const double w = (f + 2.0 * rho * (a - c)) / (2.0 * h_);
  ++acceptedFits_;
  return {true, sD * (rho + std::sqrt((u + h_) * (u + h_) + (w + h_) * (w + h_)))};
}

}  // namespace modelling
