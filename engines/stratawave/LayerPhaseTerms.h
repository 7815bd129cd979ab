#pragma once
// The one-way vertical phase factors of a layer over the frequency band, with frequency-
// independent complex velocities or with the dispersive velocities of a constant-Q or power-law
// model.
#include "engines/stratawave/FreqMatrix.h"

namespace stratawave {

// Exponent arrays of one wave type, k = 1..nfreq: -d a OMEGA, -d b OMEGA, -d a SIGMA, -d b SIGMA,
// with a = Re q and b = |Im q|.
struct PhaseExponents {
  BandArray aOmega{}, bOmega{}, aSigma{}, bSigma{};
};

struct LayerPhaseTerms {
  PhaseExponents P, S;
  bool liquid = false;  // no S wave: its exponents are not formed and its factor is 0
};

// What the phase routines read of the band.
struct BandContext {
  int32_t NFREQ = 0;
  const float* OMEGA = nullptr;
  float SIGMA = 0;
  float WREF = 0;
  const float* DISP1 = nullptr;
  const float* DISP2 = nullptr;
};

// The velocity of reference velocity v and quality factor q at a band frequency with dispersion
// factors disp1, disp2; q = 0 keeps the real velocity v.
Complex DispersiveVelocity(float v, float q, float disp1, float disp2);

// Frequency-independent case: vertical slownesses qP and qS of the layer (qS unused for a
// liquid).
void CalcLayerPhaseTerms(float d, float sigma, Complex qP, Complex qS, bool liquid, const float* omega,
                         int32_t nfreq, LayerPhaseTerms& terms);

// Dispersive case: the velocities of a layer with reference velocities VP, VS and quality
// factors QP, QS at every band frequency (a wave type with Q = 0 keeps its real velocity).
void CalcDispersiveLayerPhaseTerms(float d, float p2, float VP, float VS, float QP, float QS, const BandContext& band,
                                   LayerPhaseTerms& terms);

// E(k) = exp(-d b OMEGA + d a SIGMA) (cos phi + i sin phi), phi = -d a OMEGA - d b SIGMA.
Complex PhaseFactor(const PhaseExponents& e, int k);

}  // namespace stratawave
