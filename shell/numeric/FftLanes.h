#pragma once
// The loops of the transforms (Fft.h) on vectors of 1, 4, 8 or 16 Singles, "lanes": the stages of
// an FftPlan over the points, and the split pass of the real transform. Each vector width is
// built in a file of its own for its instruction set (FftVectors128.cpp, FftVectors256.cpp,
// FftVectors512.cpp); the tests also run the widths the processor lacks, built for the one it
// has. Every width does the arithmetic of the scalar formulas here on every element in the same
// order, so that the results do not depend on it; whatever includes this header is compiled
// without contraction into fused multiply-adds (-ffp-contract=off).
//
// Stage layout: the first stage reads the interleaved points and the last writes them; between
// stages the points lie in two arrays of real and imaginary parts. A stage vectorises along its
// stride (the neighbouring sub-transforms, which lie side by side), except the first, whose
// stride is 1: it vectorises along its butterflies and transposes its outputs into place.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "shell/numeric/FftPlan.h"

namespace shell::fftlanes {

template <int Lanes>
struct LaneTypes {
  typedef float Values __attribute__((vector_size(4 * Lanes)));
  typedef int32_t Indices __attribute__((vector_size(4 * Lanes)));
};
template <>
struct LaneTypes<1> {
  using Values = float;
};
template <int Lanes>
using Lane = typename LaneTypes<Lanes>::Values;

#define SV_FFT_INLINE inline __attribute__((always_inline))

// --- Moving values between lanes -----------------------------------------------------------------

template <int Lanes, class Index, std::size_t... I>
constexpr typename LaneTypes<Lanes>::Indices MakeIndices(Index index, std::index_sequence<I...>) {
  return typename LaneTypes<Lanes>::Indices{index(static_cast<int32_t>(I))...};
}

// Lane i of the result is lane index(i) of a (below Lanes) or of b (from Lanes).
template <int Lanes, class Index>
SV_FFT_INLINE Lane<Lanes> Pick(Lane<Lanes> a, Lane<Lanes> b, Index index) {
  constexpr auto indices = MakeIndices<Lanes>(index, std::make_index_sequence<Lanes>{});
  return __builtin_shuffle(a, b, indices);
}

template <int Lanes>
SV_FFT_INLINE Lane<Lanes> LoadLanes(const float* from) {
  Lane<Lanes> values;
  __builtin_memcpy(&values, from, sizeof values);
  return values;
}

template <int Lanes>
SV_FFT_INLINE void StoreLanes(float* to, Lane<Lanes> values) {
  __builtin_memcpy(to, &values, sizeof values);
}

// `value` in every lane (value - 0 is value, also for -0).
template <int Lanes>
SV_FFT_INLINE Lane<Lanes> Broadcast(float value) {
  return value - Lane<Lanes>{};
}

// The even (Odd = 0) or the odd lanes (Odd = 1) of the 2 Lanes Singles from `pairs`. On 256-bit
// vectors a takes the 128-bit blocks 0 and 2 of them and b blocks 1 and 3 (two loads each), so
// that one pick within 128 bits parts them: no pick across the halves, which costs more.
template <int Lanes, int Odd>
SV_FFT_INLINE Lane<Lanes> AlternateLanes(const float* pairs) {
  if constexpr (Lanes == 8) {
    const auto joined = [](Lane<4> low, Lane<4> high) {
      return __builtin_shufflevector(low, high, 0, 1, 2, 3, 4, 5, 6, 7);
    };
    const Lane<8> a = joined(LoadLanes<4>(pairs), LoadLanes<4>(pairs + 8));
    const Lane<8> b = joined(LoadLanes<4>(pairs + 4), LoadLanes<4>(pairs + 12));
    return Pick<8>(a, b, [](int32_t i) { return i / 4 * 4 + i % 4 / 2 * 8 + i % 2 * 2 + Odd; });
  } else {
    return Pick<Lanes>(LoadLanes<Lanes>(pairs), LoadLanes<Lanes>(pairs + Lanes), [](int32_t i) { return 2 * i + Odd; });
  }
}

// Within each 128 bits, the lanes of a and b taken in turn from the lower two (UnpackLow) or the
// upper two (UnpackHigh).
template <int Lanes>
SV_FFT_INLINE Lane<Lanes> UnpackLow(Lane<Lanes> a, Lane<Lanes> b) {
  return Pick<Lanes>(a, b, [](int32_t i) { return i / 4 * 4 + i % 2 * Lanes + i % 4 / 2; });
}
template <int Lanes>
SV_FFT_INLINE Lane<Lanes> UnpackHigh(Lane<Lanes> a, Lane<Lanes> b) {
  return Pick<Lanes>(a, b, [](int32_t i) { return i / 4 * 4 + i % 2 * Lanes + 2 + i % 4 / 2; });
}

// The lanes of a and b taken in turn, from the lower half (ZipLow) or the upper half (ZipHigh).
template <int Lanes>
SV_FFT_INLINE Lane<Lanes> ZipLow(Lane<Lanes> a, Lane<Lanes> b) {
  return Pick<Lanes>(a, b, [](int32_t i) { return i % 2 * Lanes + i / 2; });
}
template <int Lanes>
SV_FFT_INLINE Lane<Lanes> ZipHigh(Lane<Lanes> a, Lane<Lanes> b) {
  return Pick<Lanes>(a, b, [](int32_t i) { return i % 2 * Lanes + Lanes / 2 + i / 2; });
}

template <int Lanes>
SV_FFT_INLINE Lane<Lanes> Reversed(Lane<Lanes> a) {
  if constexpr (Lanes == 1) {
    return a;
  } else {
    return Pick<Lanes>(a, a, [](int32_t i) { return Lanes - 1 - i; });
  }
}

// a takes the lower `Span` lanes of every 2 Span lanes of a and then of b, b the upper ones.
template <int Lanes, int Span>
SV_FFT_INLINE void ExchangeBlocks(Lane<Lanes>& a, Lane<Lanes>& b) {
  const Lane<Lanes> lower = Pick<Lanes>(a, b, [](int32_t i) {
    const int32_t base = i / (2 * Span) * 2 * Span, at = i % (2 * Span);
    return at < Span ? base + at : Lanes + base + at - Span;
  });
  const Lane<Lanes> upper = Pick<Lanes>(a, b, [](int32_t i) {
    const int32_t base = i / (2 * Span) * 2 * Span, at = i % (2 * Span);
    return at < Span ? base + Span + at : Lanes + base + at;
  });
  a = lower;
  b = upper;
}

// Rows 4g + k hold, in their 128-bit block c, column 4c + k of rows 4g .. 4g + 3: transposes the
// blocks among the rows of each k, exchanging block halves of groups g and g + Half.
template <int Lanes, int Half>
SV_FFT_INLINE void TransposeBlocks(Lane<Lanes>* rows) {
  if constexpr (Half >= 1) {
    for (int g = 0; g < Lanes / 4; ++g) {
      if ((g & Half) != 0) continue;
      for (int k = 0; k < 4; ++k) ExchangeBlocks<Lanes, 4 * Half>(rows[4 * g + k], rows[4 * (g + Half) + k]);
    }
    TransposeBlocks<Lanes, Half / 2>(rows);
  }
}

// Transposes the square rows[0..Lanes): lane c of row r becomes lane r of row c. First the 4 x 4
// squares within each 128 bits of every four rows, then the 128-bit blocks.
template <int Lanes>
SV_FFT_INLINE void Transpose(Lane<Lanes>* rows) {
  if constexpr (Lanes > 1) {
    for (int g = 0; g < Lanes; g += 4) {
      Lane<Lanes>* r = rows + g;
      const auto lowPairs = [](int32_t i) { return i / 4 * 4 + i % 4 / 2 * Lanes + i % 2; };
      const auto highPairs = [](int32_t i) { return i / 4 * 4 + i % 4 / 2 * Lanes + 2 + i % 2; };
      const Lane<Lanes> t0 = UnpackLow<Lanes>(r[0], r[1]), t1 = UnpackHigh<Lanes>(r[0], r[1]);
      const Lane<Lanes> t2 = UnpackLow<Lanes>(r[2], r[3]), t3 = UnpackHigh<Lanes>(r[2], r[3]);
      r[0] = Pick<Lanes>(t0, t2, lowPairs);
      r[1] = Pick<Lanes>(t0, t2, highPairs);
      r[2] = Pick<Lanes>(t1, t3, lowPairs);
      r[3] = Pick<Lanes>(t1, t3, highPairs);
    }
    TransposeBlocks<Lanes, Lanes / 8>(rows);
  }
}

// --- Points ---------------------------------------------------------------------------------------

template <class V>
struct Complex {
  V re, im;
};

// Points as two arrays of real and imaginary parts, point i at Spread(i): after every 1,024
// points a cache line is left out, so that the points a stage takes at once, which lie a power
// of two apart, fall into different sets of the caches.
struct SplitPoints {
  float* re;
  float* im;
};
constexpr std::size_t Spread(std::size_t i) { return i + (i >> 10 << 4); }

// The points of one block of Lanes (4 or 8) neighbouring sub-transforms of the stages after the
// first, q mod 16 in [b Lanes, (b + 1) Lanes): point i at Spread(i without the bits of b), so
// that the block's points lie together and its stages run in the caches one block at a time.
template <int Lanes>
struct BlockPoints {
  float* re;
  float* im;
};

// Points interleaved as (real, imaginary) pairs from data[0]. The -1 transform is the +1
// transform with the two exchanged on the way in and out, so one set of twiddles serves both.
// With StageOrder the vectors stored hold their lanes in the stage order (StageLane).
template <bool Exchanged, bool StageOrder = false>
struct PairedPoints {
  float* data;
};

// Between the stages a vector of 8 or 16 lanes holds point StageLane(c) of its group in lane c:
// the pairs (0, 1), (L/2, L/2 + 1), (2, 3), .. in the 128-bit blocks, so that the last stage
// interleaves the real and imaginary parts with one pick within 128 bits per vector. The lanes
// of a stage's loops are independent, so the order matters only where the points enter (the
// first stage puts them in this order) and leave.
constexpr int StageLane(int lanes, int c) {
  if (lanes < 8) return c;
  const int block = c / 4;
  const int at = c % 4;
  return at < 2 ? 2 * block + at : lanes / 2 + 2 * block + at - 2;
}

// Where point i lies, in Singles from the start of the points' arrays. Places add up,
// Place(a + b) = Place(a) + Place(b), where a + b does not pass a multiple of 1,024 that a and b
// do not pass alone: so in the stages, whose streams start at multiples of powers of two, which
// the sub-transforms q < s do not leave.
constexpr std::size_t Place(SplitPoints, std::size_t i) { return Spread(i); }
template <int Lanes>
constexpr std::size_t Place(BlockPoints<Lanes>, std::size_t i) {
  return Spread((i >> 4) * Lanes + (i & (Lanes - 1)));
}
template <bool Exchanged, bool StageOrder>
constexpr std::size_t Place(PairedPoints<Exchanged, StageOrder>, std::size_t i) {
  return 2 * i;
}

// Points held as arrays of real and imaginary parts.
template <class Points>
concept SplitArrays = requires(Points points) {
  points.re;
  points.im;
};

// The points i .. i + Lanes - 1 from their place.
template <int Lanes, SplitArrays Split>
SV_FFT_INLINE Complex<Lane<Lanes>> LoadAt(Split x, std::size_t place) {
  return {LoadLanes<Lanes>(x.re + place), LoadLanes<Lanes>(x.im + place)};
}
template <int Lanes, SplitArrays Split>
SV_FFT_INLINE void StoreAt(Split y, std::size_t place, Complex<Lane<Lanes>> v) {
  StoreLanes<Lanes>(y.re + place, v.re);
  StoreLanes<Lanes>(y.im + place, v.im);
}
template <int Lanes, bool Exchanged>
SV_FFT_INLINE Complex<Lane<Lanes>> LoadAt(PairedPoints<Exchanged> x, std::size_t place) {
  const float* pairs = x.data + place;
  Lane<Lanes> first;
  Lane<Lanes> second;
  if constexpr (Lanes == 1) {
    first = pairs[0];
    second = pairs[1];
  } else {
    first = AlternateLanes<Lanes, 0>(pairs);
    second = AlternateLanes<Lanes, 1>(pairs);
  }
  if constexpr (Exchanged) return {second, first};
  return {first, second};
}
template <int Lanes, bool Exchanged, bool StageOrder>
SV_FFT_INLINE void StoreAt(PairedPoints<Exchanged, StageOrder> y, std::size_t place, Complex<Lane<Lanes>> v) {
  float* pairs = y.data + place;
  const Lane<Lanes> first = Exchanged ? v.im : v.re;
  const Lane<Lanes> second = Exchanged ? v.re : v.im;
  if constexpr (Lanes == 1) {
    pairs[0] = first;
    pairs[1] = second;
  } else if constexpr (StageOrder && Lanes >= 8) {
    StoreLanes<Lanes>(pairs, UnpackLow<Lanes>(first, second));
    StoreLanes<Lanes>(pairs + Lanes, UnpackHigh<Lanes>(first, second));
  } else {
    StoreLanes<Lanes>(pairs, ZipLow<Lanes>(first, second));
    StoreLanes<Lanes>(pairs + Lanes, ZipHigh<Lanes>(first, second));
  }
}

// The places of the streams of a step: point q of stream j at Place(first + q) + of[j].
template <int Streams>
struct StreamPlaces {
  std::size_t of[Streams];
};
template <int Streams, class Points>
SV_FFT_INLINE StreamPlaces<Streams> PlacesOf(Points points, std::size_t spacing) {
  StreamPlaces<Streams> places;
  for (int j = 0; j < Streams; ++j) places.of[j] = Place(points, static_cast<std::size_t>(j) * spacing);
  return places;
}

// --- Butterflies ----------------------------------------------------------------------------------

// The twiddles w^p, w^2p, w^3p of butterflies p.
template <class V>
struct Twiddles {
  V re[3];
  V im[3];
};

// The twiddles from[0..6) of one butterfly in every lane.
template <int Lanes>
SV_FFT_INLINE Twiddles<Lane<Lanes>> TwiddlesOf(const float* from) {
  return {{Broadcast<Lanes>(from[0]), Broadcast<Lanes>(from[1]), Broadcast<Lanes>(from[2])},
          {Broadcast<Lanes>(from[3]), Broadcast<Lanes>(from[4]), Broadcast<Lanes>(from[5])}};
}

// The twiddles of butterflies p .. p + Lanes - 1 from their rows of a block (FftStage::twiddles).
template <int Lanes>
SV_FFT_INLINE Twiddles<Lane<Lanes>> TwiddlesFrom(const float* rows) {
  constexpr std::size_t kRow = kFftTwiddleBlock;
  return {{LoadLanes<Lanes>(rows), LoadLanes<Lanes>(rows + kRow), LoadLanes<Lanes>(rows + 2 * kRow)},
          {LoadLanes<Lanes>(rows + 3 * kRow), LoadLanes<Lanes>(rows + 4 * kRow), LoadLanes<Lanes>(rows + 5 * kRow)}};
}

// The four-point transform with exp(+2*pi*i/4) = i of x[0], x[step], x[2 step], x[3 step] in
// place: y0 = (a + c) + (b + d), y1 = (a - c) + i(b - d), y2 = (a + c) - (b + d),
// y3 = (a - c) - i(b - d).
template <class V>
SV_FFT_INLINE void FourPoint(Complex<V>* x, int step) {
  Complex<V>& a = x[0];
  Complex<V>& b = x[step];
  Complex<V>& c = x[2 * step];
  Complex<V>& d = x[3 * step];
  const V sumACr = a.re + c.re, sumACi = a.im + c.im;
  const V difACr = a.re - c.re, difACi = a.im - c.im;
  const V sumBDr = b.re + d.re, sumBDi = b.im + d.im;
  const V difBDr = b.re - d.re, difBDi = b.im - d.im;
  a = {sumACr + sumBDr, sumACi + sumBDi};
  b = {difACr - difBDi, difACi + difBDr};
  c = {sumACr - sumBDr, sumACi - sumBDi};
  d = {difACr + difBDi, difACi - difBDr};
}

// One radix-4 butterfly, decimation in frequency: the four-point transform with output k
// multiplied by w^kp.
template <class V>
SV_FFT_INLINE void RadixFour(Complex<V>* x, int step, const Twiddles<V>& w) {
  FourPoint(x, step);
  for (int k = 1; k <= 3; ++k) {
    Complex<V>& u = x[k * step];
    u = {w.re[k - 1] * u.re - w.im[k - 1] * u.im, w.re[k - 1] * u.im + w.im[k - 1] * u.re};
  }
}

// The eight-point transform in place, as two four-point ones: of the sums x[k] + x[k + 4] (the
// even outputs) and of the differences times w^k, w = exp(+2*pi*i/8) (the odd outputs).
template <class V>
SV_FFT_INLINE void EightPoint(Complex<V>* x) {
  constexpr float kHalfRoot = 0.70710678118654752440F;
  const V d1r = x[1].re - x[5].re, d1i = x[1].im - x[5].im;
  const V d3r = x[3].re - x[7].re, d3i = x[3].im - x[7].im;
  Complex<V> even[4] = {{x[0].re + x[4].re, x[0].im + x[4].im},
                        {x[1].re + x[5].re, x[1].im + x[5].im},
                        {x[2].re + x[6].re, x[2].im + x[6].im},
                        {x[3].re + x[7].re, x[3].im + x[7].im}};
  Complex<V> odd[4] = {{x[0].re - x[4].re, x[0].im - x[4].im},
                       {kHalfRoot * (d1r - d1i), kHalfRoot * (d1r + d1i)},
                       {x[6].im - x[2].im, x[2].re - x[6].re},
                       {-kHalfRoot * (d3r + d3i), kHalfRoot * (d3r - d3i)}};
  FourPoint(even, 1);
  FourPoint(odd, 1);
  for (int k = 0; k < 4; ++k) {
    x[2 * k] = even[k];
    x[2 * k + 1] = odd[k];
  }
}

// --- Stages ---------------------------------------------------------------------------------------

// A stage along its stride s >= Lanes (Lanes = 1 for the one stage of m <= 16, in place): the
// butterflies of the sub-transforms q .. q + Lanes - 1 side by side, for q = firstQ, firstQ +
// stepQ, .. below s (all of them by default, one block of them with BlockPoints).
template <int Lanes, FftStageKind Kind, class In, class Out>
SV_FFT_INLINE void StageAlongStride(const FftPlan& plan, const FftStage& stage, In in, Out out,
                                    std::size_t firstQ = 0, std::size_t stepQ = Lanes) {
  using V = Lane<Lanes>;
  const std::size_t m = plan.size;
  const std::size_t s = stage.stride;
  const std::size_t n = m / s;
  const float* twiddles = stage.twiddles.data();
  if constexpr (Kind == FftStageKind::TwoPasses || Kind == FftStageKind::PassThenFour) {
    // Inputs j = k2 + 4k at q + s p + j m/16: butterfly k2 of the first pass (its p + k2 n/16)
    // takes j = k2, k2 + 4, .., its output k1 going to butterfly k1 of the second pass, whose
    // output k goes to q + 16 s p + s (k1 + 4k). PassThenFour is the step of n = 16 (p = 0)
    // with the closing four-point pass second.
    const StreamPlaces<16> from = PlacesOf<16>(in, m / 16);
    const StreamPlaces<16> to = PlacesOf<16>(out, s);
    for (std::size_t p = 0; p < n / 16; ++p) {
      const float* w = twiddles + p * kFftTwiddlesPerStep;
      Twiddles<V> w1[4];
      for (int k2 = 0; k2 < 4; ++k2) w1[k2] = TwiddlesOf<Lanes>(w + k2 * kFftTwiddlesPerButterfly);
      Twiddles<V> w2{};
      if constexpr (Kind == FftStageKind::TwoPasses) w2 = TwiddlesOf<Lanes>(w + 4 * kFftTwiddlesPerButterfly);
      for (std::size_t q = firstQ; q < s; q += stepQ) {
        const std::size_t inAt = Place(in, s * p) + Place(in, q);
        const std::size_t outAt = Place(out, 16 * s * p) + Place(out, q);
        Complex<V> x[16];
        for (int j = 0; j < 16; ++j) x[j] = LoadAt<Lanes>(in, inAt + from.of[j]);
        for (int k2 = 0; k2 < 4; ++k2) RadixFour(x + k2, 4, w1[k2]);
        for (int k1 = 0; k1 < 4; ++k1) {
          if constexpr (Kind == FftStageKind::TwoPasses) {
            RadixFour(x + 4 * k1, 1, w2);
          } else {
            FourPoint(x + 4 * k1, 1);
          }
        }
        for (int k1 = 0; k1 < 4; ++k1) {
          for (int k = 0; k < 4; ++k) StoreAt<Lanes>(out, outAt + to.of[k1 + 4 * k], x[4 * k1 + k]);
        }
      }
    }
  } else if constexpr (Kind == FftStageKind::OnePass) {
    // Inputs q + s (p + k n/4), outputs q + s (4p + k).
    const StreamPlaces<4> from = PlacesOf<4>(in, m / 4);
    const StreamPlaces<4> to = PlacesOf<4>(out, s);
    for (std::size_t p = 0; p < n / 4; ++p) {
      const Twiddles<V> t = TwiddlesOf<Lanes>(twiddles + p * kFftTwiddlesPerButterfly);
      for (std::size_t q = firstQ; q < s; q += stepQ) {
        const std::size_t inAt = Place(in, s * p) + Place(in, q);
        const std::size_t outAt = Place(out, 4 * s * p) + Place(out, q);
        Complex<V> x[4];
        for (int k = 0; k < 4; ++k) x[k] = LoadAt<Lanes>(in, inAt + from.of[k]);
        RadixFour(x, 1, t);
        for (int k = 0; k < 4; ++k) StoreAt<Lanes>(out, outAt + to.of[k], x[k]);
      }
    }
  } else {
    // The closing pass: inputs and outputs q + k s.
    constexpr int kPoints = Kind == FftStageKind::Four ? 4 : 8;
    const StreamPlaces<kPoints> from = PlacesOf<kPoints>(in, s);
    const StreamPlaces<kPoints> to = PlacesOf<kPoints>(out, s);
    for (std::size_t q = firstQ; q < s; q += stepQ) {
      Complex<V> x[kPoints];
      for (int k = 0; k < kPoints; ++k) x[k] = LoadAt<Lanes>(in, Place(in, q) + from.of[k]);
      if constexpr (Kind == FftStageKind::Four) {
        FourPoint(x, 1);
      } else {
        EightPoint(x);
      }
      for (int k = 0; k < kPoints; ++k) StoreAt<Lanes>(out, Place(out, q) + to.of[k], x[k]);
    }
  }
}

// Stores outputs[0..Rows) of butterflies p .. p + Lanes - 1 (Rows a multiple of Lanes) to
// to[Rows (p + l) + c], lane l of outputs[r] with r = StageLane(Order, c) in each group of Order
// places c: in the stage order of the Order lanes that take the rows of a butterfly next.
template <int Lanes, int Rows, int Order>
SV_FFT_INLINE void StoreTransposed(float* to, const Lane<Lanes>* outputs) {
  for (int h = 0; h < Rows / Lanes; ++h) {
    Lane<Lanes> square[Lanes];
    for (int c = 0; c < Lanes; ++c) {
      const int place = h * Lanes + c;
      square[c] = outputs[place / Order * Order + StageLane(Order, place % Order)];
    }
    Transpose<Lanes>(square);
    for (int l = 0; l < Lanes; ++l) StoreLanes<Lanes>(to + Rows * l + h * Lanes, square[l]);
  }
}

// The first stage (stride 1) along its butterflies p .. p + Lanes - 1, from the interleaved
// points into the split ones, for later stages of LaterLanes lanes.
template <int Lanes, int LaterLanes, FftStageKind Kind, bool Exchanged>
SV_FFT_INLINE void FirstStageAlongButterflies(const FftPlan& plan, PairedPoints<Exchanged> in, SplitPoints out) {
  using V = Lane<Lanes>;
  const FftStage& stage = plan.stages[0];
  constexpr int kRows = Kind == FftStageKind::TwoPasses ? 16 : 4;
  constexpr std::size_t kPer = Kind == FftStageKind::TwoPasses ? kFftTwiddlesPerStep : kFftTwiddlesPerButterfly;
  const std::size_t butterflies = plan.size / kRows;
  for (std::size_t p = 0; p < butterflies; p += Lanes) {
    const float* w = stage.twiddles.data() + (p / kFftTwiddleBlock * kPer) * kFftTwiddleBlock + p % kFftTwiddleBlock;
    Complex<V> x[kRows];
    for (int j = 0; j < kRows; ++j) x[j] = LoadAt<Lanes>(in, Place(in, p + static_cast<std::size_t>(j) * butterflies));
    V re[kRows];
    V im[kRows];
    if constexpr (Kind == FftStageKind::TwoPasses) {
      for (int k2 = 0; k2 < 4; ++k2) {
        RadixFour(x + k2, 4, TwiddlesFrom<Lanes>(w + k2 * kFftTwiddlesPerButterfly * kFftTwiddleBlock));
      }
      const Twiddles<V> w2 = TwiddlesFrom<Lanes>(w + 4 * kFftTwiddlesPerButterfly * kFftTwiddleBlock);
      for (int k1 = 0; k1 < 4; ++k1) RadixFour(x + 4 * k1, 1, w2);
      // Output k of second-pass butterfly k1 goes to row k1 + 4k.
      for (int k1 = 0; k1 < 4; ++k1) {
        for (int k = 0; k < 4; ++k) {
          re[k1 + 4 * k] = x[4 * k1 + k].re;
          im[k1 + 4 * k] = x[4 * k1 + k].im;
        }
      }
    } else {
      RadixFour(x, 1, TwiddlesFrom<Lanes>(w));
      for (int k = 0; k < 4; ++k) {
        re[k] = x[k].re;
        im[k] = x[k].im;
      }
    }
    // The block of rows (kRows p .. kRows (p + Lanes)) lies within 1,024 points.
    StoreTransposed<Lanes, kRows, LaterLanes>(out.re + Spread(kRows * p), re);
    StoreTransposed<Lanes, kRows, LaterLanes>(out.im + Spread(kRows * p), im);
  }
}

// Lanes along the stride s of a later stage: the widest of 4, 8, 16 up to both.
template <int Lanes, FftStageKind Kind, class In, class Out>
SV_FFT_INLINE void LaterStage(const FftPlan& plan, const FftStage& stage, In in, Out out) {
  if constexpr (Lanes >= 16) {
    if (stage.stride >= 16) return StageAlongStride<16, Kind>(plan, stage, in, out);
  }
  if constexpr (Lanes >= 8) {
    if (stage.stride >= 8) return StageAlongStride<8, Kind>(plan, stage, in, out);
  }
  StageAlongStride<4, Kind>(plan, stage, in, out);
}

// The first stage on the widest lanes up to Lanes that its butterflies fill; the stage after it
// runs at stride 16 (TwoPasses) or 4 (OnePass), on as many lanes as LaterStage gives it.
template <int Lanes, FftStageKind Kind, bool Exchanged>
SV_FFT_INLINE void FirstStage(const FftPlan& plan, PairedPoints<Exchanged> in, SplitPoints out) {
  constexpr int kRows = Kind == FftStageKind::TwoPasses ? 16 : 4;
  constexpr int kLater = kRows < Lanes ? kRows : Lanes;
  const std::size_t butterflies = plan.size / kRows;
  if constexpr (Lanes >= 16 && kRows >= 16) {
    if (butterflies >= 16) return FirstStageAlongButterflies<16, kLater, Kind>(plan, in, out);
  }
  if constexpr (Lanes >= 8 && kRows >= 8) {
    if (butterflies >= 8) return FirstStageAlongButterflies<8, kLater, Kind>(plan, in, out);
  }
  FirstStageAlongButterflies<4, kLater, Kind>(plan, in, out);
}

// Singles a work array of the plan takes: two arrays of Spread(m) for the first stage's split
// points, four of Spread(m/2) for a block's, and between them a few cache lines more, so that
// they do not begin in one cache set either.
constexpr std::size_t WorkArraySpacing(std::size_t points) { return Spread(points) + 5 * 16; }
constexpr std::size_t WorkSingles(std::size_t m) { return 2 * WorkArraySpacing(m) + 4 * WorkArraySpacing(m / 2); }

// The stages after the first of a transform of three stages or more, block by block of Lanes
// (4 or 8) sub-transforms: from the first stage's points through two arrays of a block to the
// interleaved points. `work` holds the four arrays of a block.
template <int Lanes, bool Exchanged>
SV_FFT_INLINE void LaterStagesByBlocks(const FftPlan& plan, SplitPoints first, PairedPoints<Exchanged, true> results,
                                       float* work) {
  const std::size_t spacing = WorkArraySpacing(plan.size / 2);
  for (std::size_t block = 0; block < 16 / Lanes; ++block) {
    BlockPoints<Lanes> from{work, work + spacing};
    BlockPoints<Lanes> to{work + 2 * spacing, work + 3 * spacing};
    const std::size_t firstQ = block * Lanes;
    const auto run = [&](const FftStage& stage, auto in, auto out) {
      switch (stage.kind) {
        case FftStageKind::TwoPasses:
          return StageAlongStride<Lanes, FftStageKind::TwoPasses>(plan, stage, in, out, firstQ, 16);
        case FftStageKind::OnePass:
          return StageAlongStride<Lanes, FftStageKind::OnePass>(plan, stage, in, out, firstQ, 16);
        case FftStageKind::PassThenFour:
          return StageAlongStride<Lanes, FftStageKind::PassThenFour>(plan, stage, in, out, firstQ, 16);
        case FftStageKind::Four:
          return StageAlongStride<Lanes, FftStageKind::Four>(plan, stage, in, out, firstQ, 16);
        default: return StageAlongStride<Lanes, FftStageKind::Eight>(plan, stage, in, out, firstQ, 16);
      }
    };
    run(plan.stages[1], first, from);
    for (std::size_t i = 2; i + 1 < plan.stages.size(); ++i) {
      run(plan.stages[i], from, to);
      std::swap(from, to);
    }
    run(plan.stages.back(), from, results);
  }
}

// The complex transform of the plan's m >= 4 points interleaved from data[0]; `work` holds
// WorkSingles(m) Singles.
template <int Lanes, bool Exchanged>
SV_FFT_INLINE void Transform(const FftPlan& plan, float* data, float* work) {
  const std::size_t spacing = WorkArraySpacing(plan.size);
  const PairedPoints<Exchanged> points{data};
  if (plan.stages.size() == 1) {  // m <= 16: one stage in place
    const FftStage& stage = plan.stages[0];
    switch (stage.kind) {
      case FftStageKind::PassThenFour:
        return StageAlongStride<1, FftStageKind::PassThenFour>(plan, stage, points, points);
      case FftStageKind::Four: return StageAlongStride<1, FftStageKind::Four>(plan, stage, points, points);
      default: return StageAlongStride<1, FftStageKind::Eight>(plan, stage, points, points);
    }
  }
  SplitPoints from{work, work + spacing};
  const PairedPoints<Exchanged, true> results{data};
  if (plan.stages[0].kind == FftStageKind::TwoPasses) {
    FirstStage<Lanes, FftStageKind::TwoPasses>(plan, points, from);
    if constexpr (Lanes < 16) {
      if (plan.stages.size() >= 3) return LaterStagesByBlocks<Lanes>(plan, from, results, work + 2 * spacing);
    }
  } else {
    FirstStage<Lanes, FftStageKind::OnePass>(plan, points, from);
  }
  // The first stage alone fills the array: the later stages run over all of it.
  SplitPoints to{work + 2 * spacing, work + 3 * spacing};
  for (std::size_t i = 1; i + 1 < plan.stages.size(); ++i) {
    const FftStage& stage = plan.stages[i];
    if (stage.kind == FftStageKind::TwoPasses) {
      LaterStage<Lanes, FftStageKind::TwoPasses>(plan, stage, from, to);
    } else {
      LaterStage<Lanes, FftStageKind::OnePass>(plan, stage, from, to);
    }
    std::swap(from, to);
  }
  const FftStage& last = plan.stages.back();
  switch (last.kind) {
    case FftStageKind::PassThenFour: return LaterStage<Lanes, FftStageKind::PassThenFour>(plan, last, from, results);
    case FftStageKind::Four: return LaterStage<Lanes, FftStageKind::Four>(plan, last, from, results);
    default: return LaterStage<Lanes, FftStageKind::Eight>(plan, last, from, results);
  }
}

// --- The split pass of the real transform ---------------------------------------------------------

// Frequencies k .. k + Lanes - 1 of the split pass with their mirrors m - k: wr/wi hold
// exp(+i*pi*k/m).
template <int Lanes, bool Forward>
SV_FFT_INLINE void SplitPairs(float* data, std::size_t m, const float* wr, const float* wi, std::size_t k) {
  using V = Lane<Lanes>;
  const PairedPoints<false> points{data};
  const Complex<V> a = LoadAt<Lanes>(points, Place(points, k));
  Complex<V> b = LoadAt<Lanes>(points, Place(points, m - k - (Lanes - 1)));
  b = {Reversed<Lanes>(b.re), Reversed<Lanes>(b.im)};
  constexpr float c2 = Forward ? -0.5F : 0.5F;
  const V h1r = 0.5F * (a.re + b.re);
  const V h1i = 0.5F * (a.im - b.im);
  const V h2r = -c2 * (a.im + b.im);
  const V h2i = c2 * (a.re - b.re);
  const V cr = LoadLanes<Lanes>(wr + k);
  const V ci = Forward ? LoadLanes<Lanes>(wi + k) : -1.0F * LoadLanes<Lanes>(wi + k);
  const Complex<V> low{h1r + cr * h2r - ci * h2i, h1i + cr * h2i + ci * h2r};
  const Complex<V> high{h1r - cr * h2r + ci * h2i, -h1i + cr * h2i + ci * h2r};
  StoreAt<Lanes>(points, Place(points, k), low);
  StoreAt<Lanes>(points, Place(points, m - k - (Lanes - 1)),
                 Complex<V>{Reversed<Lanes>(high.re), Reversed<Lanes>(high.im)});
}

// Separates the transform of the 2m real samples' pairs into the half spectrum (Forward) or
// combines a half spectrum into the pairs' transform; data from index 0. Frequency k pairs with
// m - k for k = 1 .. m/2 - 1; 0 and the middle frequency m/2 stay.
template <int Lanes, bool Forward>
SV_FFT_INLINE void RealSplitPass(const FftPlan& plan, float* data) {
  const std::size_t m = plan.size;
  const float* wr = plan.realRe.data();
  const float* wi = plan.realIm.data();
  std::size_t k = 1;
  if constexpr (Lanes > 1) {
    for (; k + Lanes <= m / 2; k += Lanes) SplitPairs<Lanes, Forward>(data, m, wr, wi, k);
  }
  for (; 2 * k < m; ++k) SplitPairs<1, Forward>(data, m, wr, wi, k);
}

// --- The transforms ------------------------------------------------------------------------------

// The complex transform of 2^log2 points interleaved from data[0], isign +1 or -1.
template <int Lanes>
SV_FFT_INLINE void ComplexOnLanes(float* data, int log2, int32_t isign) {
  if (log2 == 0) return;
  if (log2 == 1) {
    const float r = data[0] - data[2];
    const float i = data[1] - data[3];
    data[0] += data[2];
    data[1] += data[3];
    data[2] = r;
    data[3] = i;
    return;
  }
  const FftPlan& plan = FftPlanFor(log2);
  float* work = FftWork(WorkSingles(plan.size));
  if (isign > 0) {
    Transform<Lanes, false>(plan, data, work);
  } else {
    Transform<Lanes, true>(plan, data, work);
  }
}

// The real transform of 2^log2 >= 2 samples from samples[0] as RealFFT does it: forward the
// complex transform of the sample pairs, then the split pass; else the reverse.
template <int Lanes>
SV_FFT_INLINE void RealOnLanes(float* samples, int log2, bool forward) {
  const FftPlan& half = FftPlanFor(log2 - 1);
  if (forward) {
    ComplexOnLanes<Lanes>(samples, log2 - 1, 1);
    RealSplitPass<Lanes, true>(half, samples);
    const float first = samples[0];
    samples[0] = first + samples[1];
    samples[1] = first - samples[1];
  } else {
    RealSplitPass<Lanes, false>(half, samples);
    const float first = samples[0];
    samples[0] = 0.5F * (first + samples[1]);
    samples[1] = 0.5F * (first - samples[1]);
    ComplexOnLanes<Lanes>(samples, log2 - 1, -1);
  }
}

#undef SV_FFT_INLINE

// ComplexOnLanes and RealOnLanes for 128-bit vectors (4 lanes) and, on x86-64, for 256- and
// 512-bit ones (8 and 16 lanes), each built in its own file for its instruction set.
void ComplexOnVectors128(float* data, int log2, int32_t isign);
void RealOnVectors128(float* samples, int log2, bool forward);
#if defined(__x86_64__)
void ComplexOnVectors256(float* data, int log2, int32_t isign);
void RealOnVectors256(float* samples, int log2, bool forward);
void ComplexOnVectors512(float* data, int log2, int32_t isign);
void RealOnVectors512(float* samples, int log2, bool forward);
#endif

}  // namespace shell::fftlanes
