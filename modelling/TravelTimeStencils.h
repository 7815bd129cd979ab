#pragma once
// The finite-difference stencils of the expanding-square travel-time solver: each gives the
// time of a new node D from three known neighbours. The circular-wavefront fit is also the first
// choice of the cell-based solver's transmitted wave.
#include <cstdint>

namespace modelling {

class TravelTimeStencils {
 public:
  // h: node spacing; fitRadius: grid spacings within which a fitted source is accepted by the
  // circular-wavefront fit (0: never).
  TravelTimeStencils(double h, int32_t fitRadius) : h_(h), fitRadius_(fitRadius) {}

  // A is D's neighbour one spacing behind D on the same axis; B and C are A's neighbours across
  // that axis (each a diagonal step from D).
  double Edge(double tA, double sA, double tB, double sB, double tC, double sC, double sD) const;
  // A is diagonal to D; B and C are the two nodes next to both A and D. Tries the circular fit
  // first, then the plane wave.
  double Corner(double tA, double sA, double tB, double sB, double tC, double sC, double sD);

  struct Fit {
    bool Accepted = false;
    double Time = 0;
  };
  // A point source with a free time shift fitted to the times of A, B = A + (h, 0) and
  // C = A + (0, h), extrapolated to D = A + (h, h); accepted only when the fitted source lies
  // less than fitRadius spacings from A.
  Fit CircularWavefront(double tA, double tB, double tC, double sD);

  // How many circular fits were accepted since construction; the benchmark and the tests read
  // it to see where the fit took over from the plane wave.
  int64_t AcceptedFits() const { return acceptedFits_; }

 private:
  double h_;
  int32_t fitRadius_;
  int64_t acceptedFits_ = 0;
};

}  // namespace modelling
