#pragma once
// The vertical phase exponents w eta h of P and SV over a height h inside the receiver layer or
// the source layer, at every band frequency of one slowness (w = OMEGA + i SIGMA), and the
// up- and downgoing phase factors built from them.
#include "engines/stratawave/LayerPhaseTerms.h"

namespace stratawave {

// With a = Re etaP, b = Im etaP, c = Re etaS, d = Im etaS, per band entry k:
// T1 = a h OMEGA, T2 = b h OMEGA, T3 = c h OMEGA, T4 = d h OMEGA,
// T5 = a h SIGMA, T6 = b h SIGMA, T7 = c h SIGMA, T8 = d h SIGMA.
struct SourceReceiverPhaseTerms {
  BandArray T1{}, T2{}, T3{}, T4{}, T5{}, T6{}, T7{}, T8{};
};

// Velocities independent of frequency: etaP and etaS are the vertical slownesses of the layer.
void CalcSourceReceiverPhaseTerms(float h, float sigma, Complex etaP, Complex etaS, const float* omega,
                                  int32_t nfreq, SourceReceiverPhaseTerms& terms);

// Dispersive velocities of a layer with reference velocities VP, VS and quality factors QP, QS
// (a wave type with Q = 0 keeps its reference velocity); the vertical slownesses of slowness p
// are formed per band frequency. A liquid layer (VS = 0) gets zero SV terms.
void CalcDispersiveSourceReceiverPhaseTerms(float h, float p, float VP, float VS, float QP, float QS,
                                            const BandContext& band, SourceReceiverPhaseTerms& terms);

// The factors exp(+i w eta h) of P (Pup) and SV (Sup) and their reciprocals (Pdown, Sdown).
struct HeightPhaseFactors {
  std::array<Complex, kMaxFrequencies + 1> Pup{}, Pdown{}, Sup{}, Sdown{};
};
void CalcHeightPhaseFactors(int32_t nfreq, const SourceReceiverPhaseTerms& terms, HeightPhaseFactors& factors);

}  // namespace stratawave
