/*
 * Fills a signal array, counted from entry 1, with the real samples of one source signal, computed
 * from a closed form or read from cards. SignalSamples gives the length of the computed signals
 * and npts caps the writing. Put applies the damping, except in the Fuchs-Mueller loop, which does
 * it itself. Entries outside the written range keep their content, so zeros wanted there must be
 * in place before the call.
 */
#include "engines/stratawave/SourceTimeFunctions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engines/stratawave/Arithmetic.h"
#include "engines/stratawave/FixedFormat.h"

namespace stratawave {

namespace {

float Damping(float t, float tau) { return tau != 0.0f ? std::exp(-t / tau) : 1.0f; }

// Writes the real value of entry n (1-based), damped for the time of that entry.
void Put(SignalArray& srcsig, int32_t n, float value, float dt, float tau) {
  srcsig[n] = Complex(value * Damping(static_cast<float>(n - 1) * dt, tau), 0.0f);
}

// Entries 1..count as real/imaginary pairs, `perLine` numbers to a line.
std::string ListPairs(const SignalArray& srcsig, int32_t count, int perLine) {
  return RepeatedLines(2 * count, perLine, [&](FormattedLine& line, int k) {
    const Complex value = srcsig[k / 2 + 1];
    line.F(k % 2 == 0 ? value.real() : value.imag(), 10, 4);
  });
}

}  // namespace

// Both ends count: tsignal = 2 and dt = 0.5 give 4 + 1 = 5 samples, the last at t = 2.
int32_t SignalSamples(float tsignal, float dt) { return TruncateToInt((1.0f / dt) * tsignal + 1.0f); }

void SetFuchsMuellerSignal(float tsignal, float dt, int32_t n, int32_t npts, int32_t na, SignalArray& srcsig,
                           float tau) {
  const float b = PI * static_cast<float>(n) / tsignal;
  // The signal is sin(bt) - sin(ebt) / e, zero at both ends; n = 1 gives e = 3, n = 2 gives e = 2.
  // n must not be 0.
  const float e = static_cast<float>(n + 2) / static_cast<float>(n);
  // A signal that runs past the trace stops at its last sample.
  const int64_t end = std::min<int64_t>(int64_t{na} + SignalSamples(tsignal, dt), npts);
  float peak = 0.0f;
  const int64_t first = std::max<int64_t>(int64_t{na} + 1, 1);
  for (int64_t entry = first; entry <= end; ++entry) {
    const float t = dt * static_cast<float>(entry - na - 1);
    const float f = b * t;
    peak = std::max(peak, std::fabs(std::sin(f) - std::sin(e * f) * (1.0f / e)));
    // The closed integral of that signal from 0 to t. At t = tsignal it is 0 for even n, but 16 /
    // (9b) for n = 1.
    const float value = ((std::cos(e * f) - 1.0f) * (1.0f / (e * e)) - std::cos(f) + 1.0f) * (1.0f / b);
    srcsig[entry] = Complex(value * Damping(t, tau), 0.0f);
  }
  // The integral is scaled by the peak of the signal itself.
  const float scale = 1.0f / peak;
  for (int64_t entry = first; entry <= end; ++entry) srcsig[entry] *= scale;
  // The tail brings a signal that ends off zero down without a step: span = 4 gives the factors
  // 0.854, 0.5, 0.146 and 0. The test end >= 1 guards the index when na is negative.
  if (end >= 1 && end < npts) {
    const float onEnd = srcsig[end].real();
    const float span = static_cast<float>(npts - end);
    for (int64_t d = 1; d <= npts - end; ++d) {
      srcsig[end + d] = Complex(0.5f * (1.0f + std::cos(static_cast<float>(d) * PI / span)) * onEnd, 0.0f);
    }
  }
}

void SetDeltaImpulse(float tsignal, float dt, int32_t npts, SignalArray& srcsig, float tau, std::ostream& listing) {
  const float r = dt / tsignal;
  const int32_t ns = SignalSamples(tsignal, dt);
  const int32_t length = static_cast<int32_t>(std::min<int64_t>(2 * int64_t{ns} - 1, npts));
  for (int32_t n = 1; n <= length; ++n) {
    // Rises to n = ns and falls back symmetrically: ns = 5 gives 0 1 2 3 4 3 2 1 0, and r = 1/4
    // scales the top to 1.
    const int32_t step = n <= ns ? n - 1 : 2 * ns - 1 - n;
    Put(srcsig, n, r * static_cast<float>(step), dt, tau);
  }
  listing << FormattedLine().Slash().A("DELTA-IMPULS: ").Slash().Text();
  listing << ListPairs(srcsig, std::max(length, 0), 10);
}

void SetFarFieldSignal(float tsignal, float dt, int32_t npts, SignalArray& srcsig, float tau, std::ostream& listing) {
  const float b = PI / tsignal;
  const int32_t ns = std::min(SignalSamples(tsignal, dt), npts);
  std::vector<float> displacement;
  for (int32_t i = 0; i < ns; ++i) {
    const float t = dt * static_cast<float>(i);
    const float value = (std::cos(b * t) - std::cos(3.0f * b * t)) * ((3.0f * b) * (3.0f * b)) * 0.0625f * 100000.0f;
    Put(srcsig, i + 1, value, dt, tau);
    // Proportional to the time integral of the cosine difference above, but undamped; at bt = pi/2
    // it peaks at (1 + 1/3) * 0.75 = 1.
    displacement.push_back((std::sin(b * t) - 0.33333334f * std::sin(3.0f * b * t)) * 0.75000185f);
  }
  listing << FormattedLine().Slash().A("NORMIERTE FERNFELDVERSCHIEBUNG DES SIGNALS: ").Slash().Text();
  listing << RepeatedLines(static_cast<int>(displacement.size()), 10,
                           [&](FormattedLine& line, int k) { line.F(displacement[k], 10, 4); });
}

void ReadDigitizedSourceSignal(CardReader& deck, float dt, int32_t npts, SignalArray& srcsig, float tau,
                               std::ostream& listing) {
  constexpr int kMaxCards = 15;
  constexpr int kValuesPerCard = 8;
  int32_t count = 0;
  bool ended = false;
  for (int card = 0; card < kMaxCards && !ended; ++card) {
    deck.Next();
    for (int k = 0; k < kValuesPerCard; ++k) {
      const float value = deck.Real(1 + 10 * k, 10, 4);
      // The end mark may stand in any field; the rest of its card is ignored. Reading goes on
      // after npts samples, so the deck still moves past the signal.
      if (value == -9999.0f) {
        ended = true;
        break;
      }
      // A signal longer than the trace stops at its last sample.
      if (count < npts) {
        ++count;
        Put(srcsig, count, value, dt, tau);
      }
    }
  }
  listing << FormattedLine().Slash().A("DIGITIZED SOURCE SIGNAL: ").Slash().Text();
  listing << ListPairs(srcsig, count, 8);
}

void SetRockBurstSignal(float tsignal, float onset, float amplitude, float dt, int32_t npts, SignalArray& srcsig,
                        float tau) {
  const int32_t ns = std::min(SignalSamples(tsignal, dt), npts);
  for (int32_t i = 0; i < ns; ++i) {
    const float t = dt * static_cast<float>(i);
    float value = -amplitude;
    if (t >= onset) {
      const float x = (t - onset) * (1.0f / tsignal);
      // Over unlimited time sqrt(x) exp(-x) has the area sqrt(pi) / 2, so this lobe would enclose
      // onset * amplitude, as much as the constant -amplitude takes away before the onset.
      value = std::sqrt(x) * (1.0f / (tsignal * 1.7724539f)) * onset * 2.0f * amplitude * std::exp(-x);
    }
    Put(srcsig, i + 1, value, dt, tau);
  }
}

}  // namespace stratawave
