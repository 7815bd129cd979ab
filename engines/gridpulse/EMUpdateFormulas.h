#pragma once
// The update of one field value of the electromagnetic leapfrog scheme, in the grouping every
// stepping routine evaluates, so that all routines (plain and fast, serial and threaded) round
// alike. d1 and d2 are differences of the other field, s1 and s2 their spacing factors.
namespace gridpulse {

// The staggered fourth-order difference ((a - 27 b) + 27 c) - d, without its spacing factor.
inline float D4(float a, float b, float c, float d) { return ((a - 27.0f * b) + 27.0f * c) - d; }

// H1 = (d1 s1 - d2 s2) Db + H0.
inline float MagneticUpdate(float d1, float s1, float d2, float s2, float db, float h0) {
  return (d1 * s1 - d2 * s2) * db + h0;
}

// E1 = (d1 s1 - d2 s2) Cb + Ca E0.
inline float ElectricUpdate(float d1, float s1, float d2, float s2, float cb, float ca, float e0) {
  return (d1 * s1 - d2 * s2) * cb + ca * e0;
}

}  // namespace gridpulse
