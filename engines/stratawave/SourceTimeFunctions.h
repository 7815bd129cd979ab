#pragma once
// The source time functions written into SRCSIG[1..] before it is transformed into the source
// spectrum. Each writes real values at most up to entry `npts` and multiplies the value of entry
// n by exp(-t/TAU) (t = (n-1) DT) when TAU is not 0.
#include <ostream>

#include "engines/stratawave/CardReader.h"
#include "engines/stratawave/ReflectivityState.h"

namespace stratawave {

using SignalArray = std::array<Complex, kMaxSamples + 1>;

// Number of samples of a signal of duration `tsignal`.
int32_t SignalSamples(float tsignal, float dt);

// The time integral of the signal with `n` extrema, after `na` zero samples, with a cosine
// decay to the end of the trace.
void SetFuchsMuellerSignal(float tsignal, float dt, int32_t n, int32_t npts, int32_t na, SignalArray& srcsig,
                           float tau);
// A triangular pulse of half-width `tsignal`; listed.
void SetDeltaImpulse(float tsignal, float dt, int32_t npts, SignalArray& srcsig, float tau, std::ostream& listing);
// The moment function whose normalised far-field displacement is listed.
void SetFarFieldSignal(float tsignal, float dt, int32_t npts, SignalArray& srcsig, float tau, std::ostream& listing);
// The digitized signal of the deck (eight values a card, at most 15 cards, ended by -9999.0).
void ReadDigitizedSourceSignal(CardReader& deck, float dt, int32_t npts, SignalArray& srcsig, float tau,
                               std::ostream& listing);
// The rock-burst signal with onset `onset` and amplitude `amplitude`.
void SetRockBurstSignal(float tsignal, float onset, float amplitude, float dt, int32_t npts, SignalArray& srcsig,
                        float tau);

}  // namespace stratawave
