#include "shell/scans/WholeFileScans.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/MappedReadFile.h"
#include "platform/ParallelParts.h"
#include "platform/RecordFile.h"
#include "shell/scans/EditPointTable.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace shell {
namespace {

// Sums of a trace in eight lanes (sample i + k of each block of eight in lane k), added up at the
// end of the trace: the additions no longer wait for each other, so a scan keeps pace with the
// reading. The lanes change the order of the additions, so a sum may differ from the strictly
// sequential one in its last bits.
constexpr int32_t kSumLanes = 8;

double AddLanes(const double (&lanes)[kSumLanes]) {
  return ((lanes[0] + lanes[1]) + (lanes[2] + lanes[3])) + ((lanes[4] + lanes[5]) + (lanes[6] + lanes[7]));
}

// Smallest and largest value of lanes that each kept their own.
float MinOfLanes(const float (&lanes)[kSumLanes]) { return *std::min_element(lanes, lanes + kSumLanes); }
float MaxOfLanes(const float (&lanes)[kSumLanes]) { return *std::max_element(lanes, lanes + kSumLanes); }

// Four floats or two doubles side by side: the lanes of a block worked on together.
using Float4 = float __attribute__((vector_size(16)));
using Int4 = int32_t __attribute__((vector_size(16)));
using Double2 = double __attribute__((vector_size(16)));

Float4 LoadFloat4(const float* p) {
  Float4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// |x| of each lane (the sign bit cleared, as fabs does).
Float4 Abs4(Float4 x) {
  Int4 bits;
  std::memcpy(&bits, &x, sizeof bits);
  bits &= 0x7FFFFFFF;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

Double2 Abs2(Double2 x) {
  using Long2 = int64_t __attribute__((vector_size(16)));
  Long2 bits;
  std::memcpy(&bits, &x, sizeof bits);
  bits &= 0x7FFFFFFFFFFFFFFF;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// Widening and narrowing between the float and double lanes. The compiler turns the generic
// conversions into one scalar conversion per lane, so x86 uses the packed instructions, which
// round exactly as the scalar ones do.
#if defined(__x86_64__)
Double2 LowToDouble(Float4 x) { return _mm_cvtps_pd(x); }
Double2 HighToDouble(Float4 x) { return _mm_cvtps_pd(_mm_movehl_ps(x, x)); }
Float4 ToFloat4(Double2 low, Double2 high) { return _mm_movelh_ps(_mm_cvtpd_ps(low), _mm_cvtpd_ps(high)); }
// Lane k holds current[k - 1], lane 0 holds previous[3].
Int4 ShiftedByOneLane(Int4 previous, Int4 current) {
  return reinterpret_cast<Int4>(_mm_or_si128(_mm_srli_si128(reinterpret_cast<__m128i>(previous), 12),
                                             _mm_slli_si128(reinterpret_cast<__m128i>(current), 4)));
}
#else
using Float2 = float __attribute__((vector_size(8)));

Double2 LowToDouble(Float4 x) { return __builtin_convertvector(__builtin_shufflevector(x, x, 0, 1), Double2); }
Double2 HighToDouble(Float4 x) { return __builtin_convertvector(__builtin_shufflevector(x, x, 2, 3), Double2); }
Float4 ToFloat4(Double2 low, Double2 high) {
  return __builtin_shufflevector(__builtin_convertvector(low, Float2), __builtin_convertvector(high, Float2), 0, 1, 2,
                                 3);
}
Int4 ShiftedByOneLane(Int4 previous, Int4 current) { return __builtin_shufflevector(previous, current, 3, 4, 5, 6); }
#endif

// Samples first..last - 1 in blocks of eight (last - first a multiple of 8) into the eight sum,
// minimum and maximum lanes; each lane gets exactly the operations of the plain lane loop.
void AddBlocksToLanes(const float* samples, int32_t first, int32_t last, double (&lanes)[kSumLanes],
                      float (&mins)[kSumLanes], float (&maxs)[kSumLanes]) {
  Double2 sums[4];
  std::memcpy(sums, lanes, sizeof sums);
  Float4 lo[2];
  Float4 hi[2];
  std::memcpy(lo, mins, sizeof lo);
  std::memcpy(hi, maxs, sizeof hi);
  for (int32_t i = first; i < last; i += kSumLanes) {
    for (int32_t half = 0; half < 2; ++half) {
      const Float4 x = LoadFloat4(samples + i + 4 * half);
      const Float4 a = Abs4(x);
      sums[2 * half] += LowToDouble(a);
      sums[2 * half + 1] += HighToDouble(a);
      lo[half] = x < lo[half] ? x : lo[half];
      hi[half] = hi[half] < x ? x : hi[half];
    }
  }
  std::memcpy(lanes, sums, sizeof sums);
  std::memcpy(mins, lo, sizeof lo);
  std::memcpy(maxs, hi, sizeof hi);
}

// Blocks of eight from first to last - 1 added by addBlock(i, sums) alternately into the sum lanes
// and a second set of lanes, added lane by lane at the end, so that two chains of additions run
// side by side.
template <typename AddBlock>
void AddBlocksInTwoChains(int32_t first, int32_t last, double (&lanes)[kSumLanes], AddBlock addBlock) {
  Double2 sums[4];
  std::memcpy(sums, lanes, sizeof sums);
  Double2 oddBlockSums[4] = {};
  int32_t i = first;
  for (; i + kSumLanes < last; i += 2 * kSumLanes) {
    addBlock(i, sums);
    addBlock(i + kSumLanes, oddBlockSums);
  }
  if (i < last) addBlock(i, sums);
  for (int32_t k = 0; k < 4; ++k) sums[k] += oddBlockSums[k];
  std::memcpy(lanes, sums, sizeof sums);
}

// Samples first..last - 1 in blocks of eight into the eight sum lanes.
void AddBlocksToSumLanes(const float* samples, int32_t first, int32_t last, double (&lanes)[kSumLanes]) {
  AddBlocksInTwoChains(first, last, lanes, [samples](int32_t i, Double2(&into)[4]) {
    for (int32_t half = 0; half < 2; ++half) {
      const Float4 x = LoadFloat4(samples + i + 4 * half);
      into[2 * half] += LowToDouble(x);
      into[2 * half + 1] += HighToDouble(x);
    }
  });
}

// |current[i] - previous[i]| (float differences) of i = first..last - 1 in blocks of eight into
// the eight sum lanes.
void AddAbsDifferenceBlocks(const float* current, const float* previous, int32_t first, int32_t last,
                            double (&lanes)[kSumLanes]) {
  AddBlocksInTwoChains(first, last, lanes, [current, previous](int32_t i, Double2(&into)[4]) {
    for (int32_t half = 0; half < 2; ++half) {
      const Float4 a = Abs4(LoadFloat4(current + i + 4 * half) - LoadFloat4(previous + i + 4 * half));
      into[2 * half] += LowToDouble(a);
      into[2 * half + 1] += HighToDouble(a);
    }
  });
}

// Deviations of samples first..last - 1 from the mean, in blocks of eight: the sign changes of
// x = (float)(sample - mean) against the sample before (previousPositive: the sign before
// `first`, updated) and |x| into the eight maximum lanes; the unrounded |sample - mean| into
// the eight sum lanes (the sum then differs from one of the rounded x only in its last bits).
void AddDeviationBlocks(const float* samples, int32_t first, int32_t last, double mean, bool& previousPositive,
                        int64_t& crossings, double (&lanes)[kSumLanes], float (&maxs)[kSumLanes]) {
  Double2 sums[4];
  std::memcpy(sums, lanes, sizeof sums);
  Float4 hi[2];
  std::memcpy(hi, maxs, sizeof hi);
  const Double2 means = {mean, mean};
  Int4 previous = {0, 0, 0, previousPositive ? -1 : 0};
  Int4 changes = {0, 0, 0, 0};
  for (int32_t i = first; i < last; i += kSumLanes) {
    for (int32_t half = 0; half < 2; ++half) {
      const Float4 raw = LoadFloat4(samples + i + 4 * half);
      const Double2 low = LowToDouble(raw) - means;
      const Double2 high = HighToDouble(raw) - means;
      const Float4 x = ToFloat4(low, high);
      const Int4 positive = x >= 0;
      changes += positive ^ ShiftedByOneLane(previous, positive);
      previous = positive;
      const Float4 a = Abs4(x);
      hi[half] = hi[half] < a ? a : hi[half];
      sums[2 * half] += Abs2(low);
      sums[2 * half + 1] += Abs2(high);
    }
  }
  if (last > first) previousPositive = previous[3] != 0;
  crossings -= int64_t{changes[0]} + changes[1] + changes[2] + changes[3];
  std::memcpy(lanes, sums, sizeof sums);
  std::memcpy(maxs, hi, sizeof hi);
}

#if defined(__x86_64__)
// The block routines above on eight lanes at once for processors with AVX2:
// the same operations on every lane, so the same figures, at a faster pace.
// Eight values of a block: the samples themselves, or |current - previous|.
__attribute__((target("avx2"))) __m256 Samples8(const float* samples, const float*, int32_t i) {
  return _mm256_loadu_ps(samples + i);
}

__attribute__((target("avx2"))) __m256 AbsDifference8(const float* current, const float* previous, int32_t i) {
  const __m256 noSign = _mm256_castsi256_ps(_mm256_set1_epi32(0x7FFFFFFF));
  return _mm256_and_ps(_mm256_sub_ps(_mm256_loadu_ps(current + i), _mm256_loadu_ps(previous + i)), noSign);
}

// AddBlocksInTwoChains for the block values that Values8 gives.
template <__m256 (*Values8)(const float*, const float*, int32_t)>
__attribute__((target("avx2"))) void AddBlocksInTwoChainsAvx2(const float* a, const float* b, int32_t first,
                                                              int32_t last, double (&lanes)[kSumLanes]) {
  __m256d sums[2] = {_mm256_loadu_pd(lanes), _mm256_loadu_pd(lanes + 4)};
  __m256d oddBlockSums[2] = {_mm256_setzero_pd(), _mm256_setzero_pd()};
  const auto addBlock = [](__m256 values, __m256d(&into)[2]) __attribute__((target("avx2"))) {
    into[0] = _mm256_add_pd(into[0], _mm256_cvtps_pd(_mm256_castps256_ps128(values)));
    into[1] = _mm256_add_pd(into[1], _mm256_cvtps_pd(_mm256_extractf128_ps(values, 1)));
  };
  int32_t i = first;
  for (; i + kSumLanes < last; i += 2 * kSumLanes) {
    addBlock(Values8(a, b, i), sums);
    addBlock(Values8(a, b, i + kSumLanes), oddBlockSums);
  }
  if (i < last) addBlock(Values8(a, b, i), sums);
  _mm256_storeu_pd(lanes, _mm256_add_pd(sums[0], oddBlockSums[0]));
  _mm256_storeu_pd(lanes + 4, _mm256_add_pd(sums[1], oddBlockSums[1]));
}

// The deviations stay in double lanes here, which needs no shuffles between the float and
// double halves: x >= 0 of the rounded float x = (float)d is d >= -2^-150 (smaller negative
// deviations round to -0), and rounding keeps the order, so the largest |x| is the largest |d|
// rounded at the end.
__attribute__((target("avx2"))) void AddDeviationBlocksAvx2(const float* samples, int32_t first, int32_t last,
                                                            double mean, bool& previousPositive, int64_t& crossings,
                                                            double (&lanes)[kSumLanes], float (&maxs)[kSumLanes]) {
  __m256d sumsLow = _mm256_loadu_pd(lanes);
  __m256d sumsHigh = _mm256_loadu_pd(lanes + 4);
  __m256d hiLow = _mm256_cvtps_pd(_mm_loadu_ps(maxs));
  __m256d hiHigh = _mm256_cvtps_pd(_mm_loadu_ps(maxs + 4));
  const __m256d means = _mm256_set1_pd(mean);
  const __m256d roundsToZero = _mm256_set1_pd(-0x1p-150);
  const __m256d noSign = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFF));
  // Bit k of a block's sign mask is set when sample k of the block is positive.
  uint32_t previous = previousPositive ? 1 : 0;
  int64_t changes = 0;
  for (int32_t i = first; i < last; i += kSumLanes) {
    const __m256d low = _mm256_sub_pd(_mm256_cvtps_pd(_mm_loadu_ps(samples + i)), means);
    const __m256d high = _mm256_sub_pd(_mm256_cvtps_pd(_mm_loadu_ps(samples + i + 4)), means);
    const uint32_t positive =
        static_cast<uint32_t>(_mm256_movemask_pd(_mm256_cmp_pd(low, roundsToZero, _CMP_GE_OQ))) |
        static_cast<uint32_t>(_mm256_movemask_pd(_mm256_cmp_pd(high, roundsToZero, _CMP_GE_OQ))) << 4;
    changes += __builtin_popcount((positive ^ (positive << 1 | previous)) & 0xFF);
    previous = positive >> 7;
    const __m256d absLow = _mm256_and_pd(low, noSign);
    const __m256d absHigh = _mm256_and_pd(high, noSign);
    hiLow = _mm256_max_pd(absLow, hiLow);
    hiHigh = _mm256_max_pd(absHigh, hiHigh);
    sumsLow = _mm256_add_pd(sumsLow, absLow);
    sumsHigh = _mm256_add_pd(sumsHigh, absHigh);
  }
  if (last > first) previousPositive = previous != 0;
  crossings += changes;
  _mm256_storeu_pd(lanes, sumsLow);
  _mm256_storeu_pd(lanes + 4, sumsHigh);
  _mm_storeu_ps(maxs, _mm256_cvtpd_ps(hiLow));
  _mm_storeu_ps(maxs + 4, _mm256_cvtpd_ps(hiHigh));
}

// AddDeviationBlocksAvx2 with the eight lanes in one register and the signs compared into a mask
// register: the same operations on every lane, half the instructions.
__attribute__((target("avx512f"))) void AddDeviationBlocksAvx512(const float* samples, int32_t first, int32_t last,
                                                                 double mean, bool& previousPositive,
                                                                 int64_t& crossings, double (&lanes)[kSumLanes],
                                                                 float (&maxs)[kSumLanes]) {
  // The zero-masked forms with every lane selected: the plain ones start from an undefined
  // register, which this compiler's headers report as uninitialised.
  constexpr __mmask8 kAllLanes = 0xFF;
  __m512d sums = _mm512_loadu_pd(lanes);
  __m512d hi = _mm512_maskz_cvtps_pd(kAllLanes, _mm256_loadu_ps(maxs));
  const __m512d means = _mm512_set1_pd(mean);
  const __m512d roundsToZero = _mm512_set1_pd(-0x1p-150);
  uint32_t previous = previousPositive ? 1 : 0;
  int64_t changes = 0;
  for (int32_t i = first; i < last; i += kSumLanes) {
    const __m512d deviation = _mm512_sub_pd(_mm512_maskz_cvtps_pd(kAllLanes, _mm256_loadu_ps(samples + i)), means);
    const uint32_t positive = _mm512_cmp_pd_mask(deviation, roundsToZero, _CMP_GE_OQ);
    changes += __builtin_popcount((positive ^ (positive << 1 | previous)) & 0xFF);
    previous = positive >> 7;
    const __m512d absolute = _mm512_abs_pd(deviation);
    hi = _mm512_maskz_max_pd(kAllLanes, absolute, hi);
    sums = _mm512_add_pd(sums, absolute);
  }
  if (last > first) previousPositive = previous != 0;
  crossings += changes;
  _mm512_storeu_pd(lanes, sums);
  _mm256_storeu_ps(maxs, _mm512_maskz_cvtpd_ps(kAllLanes, hi));
}
#endif

bool HasAvx2() {
#if defined(__x86_64__)
  static const bool hasAvx2 = __builtin_cpu_supports("avx2");
  return hasAvx2;
#else
  return false;
#endif
}

bool HasAvx512() {
#if defined(__x86_64__)
  static const bool hasAvx512 = __builtin_cpu_supports("avx512f");
  return hasAvx512;
#else
  return false;
#endif
}

void AddBlocksToSumLanesFastest(const float* samples, int32_t first, int32_t last, double (&lanes)[kSumLanes]) {
#if defined(__x86_64__)
  if (HasAvx2()) return AddBlocksInTwoChainsAvx2<Samples8>(samples, nullptr, first, last, lanes);
#endif
  AddBlocksToSumLanes(samples, first, last, lanes);
}

void AddAbsDifferenceBlocksFastest(const float* current, const float* previous, int32_t first, int32_t last,
                                   double (&lanes)[kSumLanes]) {
#if defined(__x86_64__)
  if (HasAvx2()) return AddBlocksInTwoChainsAvx2<AbsDifference8>(current, previous, first, last, lanes);
#endif
  AddAbsDifferenceBlocks(current, previous, first, last, lanes);
}

void AddDeviationBlocksFastest(const float* samples, int32_t first, int32_t last, double mean,
                               bool& previousPositive, int64_t& crossings, double (&lanes)[kSumLanes],
                               float (&maxs)[kSumLanes]) {
#if defined(__x86_64__)
  if (HasAvx512()) {
    return AddDeviationBlocksAvx512(samples, first, last, mean, previousPositive, crossings, lanes, maxs);
  }
  if (HasAvx2()) return AddDeviationBlocksAvx2(samples, first, last, mean, previousPositive, crossings, lanes, maxs);
#endif
  AddDeviationBlocks(samples, first, last, mean, previousPositive, crossings, lanes, maxs);
}

}  // namespace

void CalcMeanAmplitudeAndAutoScale(const std::string& dataFile, float& meanAmplitude, bool times10,
                                   const AutoScaleOptions& options) {
  meanAmplitude = 0;
  if (!ReadDataFileHeader(dataFile)) return;
  const int32_t n = FileHeader.NumberOfSamples;
  double sum = 0;
  float minimum = 0;
  float maximum = 0;
  bool first = true;
  const bool opened = ForEachTrace(dataFile, FileHeader.NumberOfTraces, [&](int32_t) {
    if (n < 1) return;
    const float* samples = Traces.TraceBuffer.data();
    if (first) {
      minimum = maximum = samples[1];
      first = false;
    }
    // Local copies, so that the loop keeps them in registers (the references might alias the
    // samples).
    double lanes[kSumLanes] = {};
    float mins[kSumLanes];
    float maxs[kSumLanes];
    std::fill(mins, mins + kSumLanes, minimum);
    std::fill(maxs, maxs + kSumLanes, maximum);
    const int32_t blocksEnd = 1 + n / kSumLanes * kSumLanes;
    AddBlocksToLanes(samples, 1, blocksEnd, lanes, mins, maxs);
    for (int32_t i = blocksEnd; i <= n; ++i) {
      lanes[0] += std::fabs(samples[i]);
      mins[0] = std::min(mins[0], samples[i]);
      maxs[0] = std::max(maxs[0], samples[i]);
    }
    sum += AddLanes(lanes);
    minimum = MinOfLanes(mins);
    maximum = MaxOfLanes(maxs);
  });
  if (!opened) return;
  if (FileHeader.NumberOfTraces > 0 && n > 0) {
    meanAmplitude = static_cast<float>(sum / FileHeader.NumberOfTraces / n);
  }
  if (times10) meanAmplitude *= 10;
  if (!options.AutoScale) return;
  if (options.Symmetry) {
    if (std::fabs(maximum) > std::fabs(minimum)) {
      minimum = -std::fabs(maximum);
    } else if (std::fabs(maximum) < std::fabs(minimum)) {
      maximum = std::fabs(minimum);
    }
  }
  FileHeader.AmplitudeZeroLevel = (minimum + maximum) / 2;
  if (FileHeader.AmplitudeZeroLevel - minimum != 0) {
    FileHeader.PlotScale = 2048 / (FileHeader.AmplitudeZeroLevel - minimum);
  }
}

namespace {

// What the frequency estimate takes of one trace: the zero crossings of samples first..last
// after removing their mean, the largest |sample - mean| (the deviation as a float) and the sum
// of |sample - mean|.
struct TraceCrossingFigures {
  int64_t Crossings = 0;
  float MaxDeviation = 0;
  double DeviationSum = 0;
};

// A sample counts as positive when >= 0 and is compared with the one before it in the window (0
// before the window's first sample), from sample index 2 on.
TraceCrossingFigures CrossingFiguresOf(const float* samples, int32_t first, int32_t last) {
  const int32_t blocksEnd = first + (last - first + 1) / kSumLanes * kSumLanes;
  double meanLanes[kSumLanes] = {};
  AddBlocksToSumLanesFastest(samples, first, blocksEnd, meanLanes);
  for (int32_t i = blocksEnd; i <= last; ++i) meanLanes[0] += samples[i];
  const double mean = AddLanes(meanLanes) / (last - first + 1);
  // Local copies, kept in registers.
  int64_t crossings = 0;
  float maxs[kSumLanes] = {};
  double lanes[kSumLanes] = {};
  // Sample first - 1 counts as 0 (no crossing before the window's first sample counts when the
  // window starts at sample 1).
  bool previousPositive = true;
  const auto take = [&](int32_t index, int32_t lane) {
    const double deviation = samples[index] - mean;
    const float x = static_cast<float>(deviation);
    const bool positive = x >= 0;
    crossings += index > 1 && positive != previousPositive ? 1 : 0;
    maxs[lane] = std::max(maxs[lane], std::fabs(x));
    lanes[lane] += std::fabs(deviation);
    previousPositive = positive;
  };
  // Sample 1 has no sample before it: it changes no sign.
  if (first == 1) previousPositive = static_cast<float>(samples[1] - mean) >= 0;
  AddDeviationBlocksFastest(samples, first, blocksEnd, mean, previousPositive, crossings, lanes, maxs);
  for (int32_t i = blocksEnd; i <= last; ++i) take(i, 0);
  return {crossings, MaxOfLanes(maxs), AddLanes(lanes)};
}

// Traces read and measured side by side in one round.
constexpr int32_t kTracesPerRound = 8192;

// The figures of samples first..last of every trace of the file `mapped` handed to
// add(t, figures, header) in trace order, computed in rounds by the kept worker threads, each
// reading its traces into buffers of its own; the header of trace t comes along when
// `withHeaders` (else null). Ends at the first trace that cannot be read.
template <class Add>
void ForEachTraceCrossingFigures(const platform::MappedReadFile& mapped, int32_t samples, int32_t first,
                                 int32_t last, bool withHeaders, Add&& add) {
  const int32_t traces = FileHeader.NumberOfTraces;
  const int parts = std::max(1, std::min(platform::ParallelWidth(), traces / 64));
  std::vector<std::unique_ptr<TraceGlobals>> buffers(static_cast<size_t>(parts));
  std::vector<TraceCrossingFigures> figures(static_cast<size_t>(std::min(traces, kTracesPerRound)));
  std::vector<TTraceHeader> headers(withHeaders ? figures.size() : 0);
  std::vector<char> read(figures.size());
  for (int32_t begin = 0; begin < traces; begin += kTracesPerRound) {
    const int32_t count = std::min(kTracesPerRound, traces - begin);
    platform::RunParallelParts(parts, [&](int part) {
      std::unique_ptr<TraceGlobals>& own = buffers[static_cast<size_t>(part)];
      if (!own) own = std::make_unique<TraceGlobals>();
      for (int32_t j = count * part / parts; j < count * (part + 1) / parts; ++j) {
        const auto k = static_cast<size_t>(j);
        read[k] = ReadTraceAt(mapped, begin + j, own->TraceBuffer, samples, *own);
        if (!read[k]) continue;
        figures[k] = CrossingFiguresOf(own->TraceBuffer.data(), first, last);
        if (withHeaders) headers[k] = own->TraceHeader;
      }
    });
    for (int32_t j = 0; j < count; ++j) {
      const auto k = static_cast<size_t>(j);
      if (!read[k]) return;
      add(begin + j + 1, figures[k], withHeaders ? &headers[k] : nullptr);
    }
  }
}

// Zero crossings of samples first..last of every trace after removing the window's mean (see
// CrossingFiguresOf); eachTrace(t) is called while Traces.TraceHeader holds trace t.
void EstimateFrequencyOverSamples(const std::string& dataFile, int32_t first, int32_t last, bool clipWindow,
                                  float& frequency, float& maxAmplitude, float& meanAmplitude,
                                  int32_t& periodSamples, const std::function<void(int32_t)>& eachTrace = {}) {
  maxAmplitude = 0;
  periodSamples = 0;
  if (!ReadDataFileHeader(dataFile)) return;
  const int32_t n = FileHeader.NumberOfSamples;
  if (clipWindow) {
    first = std::max(first, 1);
    last = std::min(last, n);
    if (last < first) first = last;
  } else {
    first = 1;
    last = n;
  }
  int64_t crossings = 0;
  double sum = 0;
  platform::RecordFile file;
  platform::MappedReadFile mapped;
  if (first >= 1 && last >= first && OpenTraceFileQuietly(file, dataFile) && mapped.Open(file.Path())) {
    // The figures of each trace add up in trace order, as in one pass on one thread.
    ForEachTraceCrossingFigures(mapped, n, first, last, static_cast<bool>(eachTrace),
                                [&](int32_t t, const TraceCrossingFigures& figures, const TTraceHeader* header) {
                                  if (header != nullptr) {
                                    static_cast<TTraceHeader&>(Traces.TraceHeader) = *header;
                                    eachTrace(t);
                                  }
                                  crossings += figures.Crossings;
                                  maxAmplitude = std::max(maxAmplitude, figures.MaxDeviation);
                                  sum += figures.DeviationSum;
                                });
  }
  file.Close();
  file.ClearIoResult();
  if (crossings > 0) {
    const double period = static_cast<double>(FileHeader.NumberOfTraces) * FileHeader.TimeRange * 2 / crossings;
    if (FileHeader.TimeIncrement > 0) {
      periodSamples = static_cast<int32_t>(std::nearbyint(period / FileHeader.TimeIncrement));
    }
    if (period != 0) frequency = static_cast<float>(1000 / period);
  }
  meanAmplitude = 0;
  if (FileHeader.NumberOfTraces > 0 && n > 0) meanAmplitude = static_cast<float>(sum / FileHeader.NumberOfTraces / n);
}

}  // namespace

void EstimateFrequencyFromZeroCrossings(const std::string& dataFile, float& frequency, float& maxAmplitude,
                                        float& meanAmplitude, int32_t& periodSamples) {
  EstimateFrequencyOverSamples(dataFile, 1, 0, false, frequency, maxAmplitude, meanAmplitude, periodSamples);
}

void EstimateFrequencyFromZeroCrossings(const std::string& dataFile, float& frequency, float& maxAmplitude,
                                        float& meanAmplitude, int32_t& periodSamples,
                                        const std::function<void(int32_t)>& eachTrace) {
  EstimateFrequencyOverSamples(dataFile, 1, 0, false, frequency, maxAmplitude, meanAmplitude, periodSamples,
                               eachTrace);
}

void EstimateFrequencyFromZeroCrossingsInWindow(const std::string& dataFile, int32_t first, int32_t last,
                                                float& frequency, float& maxAmplitude, float& meanAmplitude,
                                                int32_t& periodSamples) {
  EstimateFrequencyOverSamples(dataFile, first, last, true, frequency, maxAmplitude, meanAmplitude,
                               periodSamples);
}

void CountEnsembles(const std::string& dataFile, int32_t& runs, int32_t& maxRun) {
  runs = 1;
  maxRun = 0;
  if (!ReadDataFileHeader(dataFile)) return;
  int32_t run = 0;
  int32_t previous = 0;
  ForEachTrace(dataFile, FileHeader.NumberOfTraces, [&](int32_t t) {
    const int32_t ensemble = Traces.TraceHeader.EnsembleNumber;
    if (t > 1 && ensemble != previous) {
      ++runs;
      run = 0;
    }
    previous = ensemble;
    maxRun = std::max(maxRun, ++run);
  });
}

bool ReceiverCoordinatesAllZero(const std::string& dataFile) {
  if (!ReadDataFileHeader(dataFile)) return false;
  bool allZero = true;
  const bool opened = ForEachTrace(dataFile, FileHeader.NumberOfTraces, [&](int32_t) {
    allZero = allZero && Traces.TraceHeader.RecX == 0 && Traces.TraceHeader.RecY == 0;
  });
  return opened && allZero;
}

void DetectTraceJumps(const std::string& dataFile, double factor, bool& failed) {
  failed = true;
  const int32_t n = FileHeader.NumberOfSamples;
  if (n == 0 || FileHeader.NumberOfTraces <= 1) return;
  EditValues.Count = 0;
  std::fill(EditValues.TraceNumbers.begin(), EditValues.TraceNumbers.end(), 0);
  platform::RecordFile file;
  if (!OpenTraceFileQuietly(file, dataFile)) return;

  // The samples of each trace shifted by 5 (sample i + 5 as filtered sample i; samples past
  // the trace read as 0, the last five of a full 65500-sample trace stay in place). The mean
  // difference of every trace to its predecessor is kept, so one pass gives both the median
  // and the list.
  std::vector<float> current(SampleArraySize, 0.0f);
  std::vector<float> previous(SampleArraySize, 0.0f);
  // Samples up to MaxNumberOfSamples - 5 compare their fifth successor, the rest themselves.
  const int32_t shifted = std::min(n, MaxNumberOfSamples - 5);
  std::vector<double> differences(1, 0.0);
  differences.reserve(static_cast<size_t>(FileHeader.NumberOfTraces) + 1);
  for (int32_t t = 1; t <= FileHeader.NumberOfTraces; ++t) {
    if (!ReadTrace(file, std::span<float>(current), n)) break;
    double difference = 0;
    if (t > 1) {
      const float* c = current.data();
      const float* p = previous.data();
      double lanes[kSumLanes] = {};
      // Filtered sample i is sample i + 5: blocks over samples 6..shifted + 5.
      const int32_t blocksEnd = 1 + shifted / kSumLanes * kSumLanes;
      AddAbsDifferenceBlocksFastest(c, p, 6, blocksEnd + 5, lanes);
      int32_t i = blocksEnd;
      for (; i <= shifted; ++i) lanes[0] += std::fabs(c[i + 5] - p[i + 5]);
      for (; i <= n; ++i) lanes[0] += std::fabs(c[i] - p[i]);
      difference = AddLanes(lanes) / n;
    }
    differences.push_back(difference);
    std::swap(current, previous);
  }
  file.Close();
  file.ClearIoResult();
  const int32_t traces = static_cast<int32_t>(differences.size()) - 1;
  if (traces <= 1) return;

  std::vector<double> sorted(differences.begin() + 1, differences.end());
  std::sort(sorted.begin(), sorted.end());
  const double median = sorted[static_cast<size_t>(traces / 2) - 1];
  EditPointAppender appender;
  for (int32_t t = 2; t <= traces; ++t) {
    if (differences[t] > factor * median) {
      if (const int32_t k = appender.Append()) EditValues.TraceNumbers[k] = t;
    }
  }
  appender.ReportOverflow();
  failed = false;
}

bool DetectNoisyTrace(std::span<const float> samples, int32_t count) {
  count = std::min<int32_t>(count, static_cast<int32_t>(samples.size()) - 1);
  int32_t equal = 0;
  int32_t changes = 0;
  for (int32_t i = 2; i <= count; ++i) {
    if (samples[i] == samples[i - 1]) ++equal;
    if (samples[i] != 0 && (samples[i] >= 0) != (samples[i - 1] >= 0)) ++changes;
  }
  return changes > count / 5 || equal > count / 2;
}

float MaxAbsValue(std::span<const float> values, int32_t count) {
  count = std::min<int32_t>(count, static_cast<int32_t>(values.size()) - 1);
  float maximum = 0;
  for (int32_t i = 1; i <= count; ++i) maximum = std::max(maximum, std::fabs(values[i]));
  return maximum;
}

void RemoveZeroAndRepeatedValues(std::span<float> list) {
  if (list.size() < 2) return;
  const size_t end = std::min<size_t>(list.size(), MaxNumberOfSamples + 1);
  // Removing a zero moves the later entries down, so the non-zero entries keep their order and
  // gather at the front; removing a repeat likewise collapses each run of equal values.
  size_t kept = 1;
  for (size_t i = 1; i < end; ++i) {
    const float x = list[i];
    if (x == 0) continue;
    if (kept > 1 && list[kept - 1] == x) continue;
    list[kept++] = x;
  }
  std::fill(list.begin() + static_cast<std::ptrdiff_t>(kept), list.begin() + static_cast<std::ptrdiff_t>(end), 0.0f);
}

}  // namespace shell
