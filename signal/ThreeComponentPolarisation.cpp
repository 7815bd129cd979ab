#include "signal/ThreeComponentPolarisation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "signal/Polarisation.h"

namespace processing {
namespace {

// K sums of samples 1..n over the windows lo..hi of a sliding analysis, each at most `length`
// samples long and shortened only where it meets sample 1 or n. The samples are cut into blocks
// of `length`; a window covers the end of one block and the start of the next (or one block),
// so that its sums are those of at most two partial block sums, each added up from its own
// samples. Nothing is ever taken away again: a window of zeros sums to exactly 0 and the
// rounding is that of the window's own samples, wherever large values lie elsewhere in the
// trace.
template <size_t K>
class SlidingWindowSums {
 public:
  using Values = std::array<double, K>;

  // value(i): the K values of sample i.
  template <class Value>
  SlidingWindowSums(int32_t n, int32_t length, Value&& value)
      : length_(std::max(length, 1)),
        n_(n),
        fromBlockStart_(new Values[static_cast<size_t>(n) + 2]),
        toBlockEnd_(new Values[static_cast<size_t>(n) + 2]) {
    for (int32_t i = 1; i <= n; ++i) {
      Values& sums = fromBlockStart_[static_cast<size_t>(i)];
      sums = value(i);
      if (BlockStart(i) != i) Add(sums, fromBlockStart_[static_cast<size_t>(i - 1)]);
    }
    for (int32_t i = n; i >= 1; --i) {
      Values& sums = toBlockEnd_[static_cast<size_t>(i)];
      sums = value(i);
      if (BlockEnd(i) != i) Add(sums, toBlockEnd_[static_cast<size_t>(i + 1)]);
    }
  }

  // The sums of the window lo..hi (1 <= lo <= hi <= n, hi - lo < length, lo = 1 or hi = n where
  // shorter).
  Values Sum(int32_t lo, int32_t hi) const {
    if (BlockStart(lo) != BlockStart(hi)) {
      Values sums = toBlockEnd_[static_cast<size_t>(lo)];
      Add(sums, fromBlockStart_[static_cast<size_t>(hi)]);
      return sums;
    }
    return BlockStart(lo) == lo ? fromBlockStart_[static_cast<size_t>(hi)] : toBlockEnd_[static_cast<size_t>(lo)];
  }

 private:
  static void Add(Values& sums, const Values& more) {
    for (size_t k = 0; k < K; ++k) sums[k] += more[k];
  }
  int32_t BlockStart(int32_t i) const { return (i - 1) / length_ * length_ + 1; }
  int32_t BlockEnd(int32_t i) const { return std::min(BlockStart(i) + length_ - 1, n_); }

  int32_t length_;
  int32_t n_;
  std::unique_ptr<Values[]> fromBlockStart_;  // [i]: the sums from the start of i's block to i
  std::unique_ptr<Values[]> toBlockEnd_;      // [i]: the sums from i to the end of i's block
};

// The direction (radians) in the y-z plane along which the frame signal has the most energy,
// turned by pi when it is not in phase with the dipole.
double DipoleFrameDirection(double syy, double szz, double syz, double sxy, double sxz) {
  double theta1 = 0;
  double theta2 = 0;
  if (syz != 0) {
    const double d = szz - syy;
    const double r = std::sqrt(d * d + 4 * syz * syz);
    theta1 = std::atan((d + r) / (2 * syz));
    theta2 = std::atan((d - r) / (2 * syz));
  }
  const auto energy = [&](double theta) {
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    return syy * c * c + 2 * syz * c * s + szz * s * s;
  };
  double theta = energy(theta1) > energy(theta2) ? theta1 : theta2;
  if (sxy * std::cos(theta) + sxz * std::sin(theta) <= 0) theta += std::numbers::pi;
  return theta;
}

}  // namespace

PlaneComponents ComponentsOfPlane(int32_t plane) {
  switch (plane) {
    case ThreeCompPlaneXY:
      return {.First = 2, .Second = 1, .Outside = 3};
    case ThreeCompPlaneXZ:
      return {.First = 1, .Second = 3, .Outside = 2};
    case ThreeCompPlaneYZ:
      return {.First = 2, .Second = 3, .Outside = 1};
    default:
      return {};
  }
}

int32_t AnalysisWindowShift(int32_t analysisStart, int32_t d) {
  if (analysisStart == ThreeCompStartHalfWindowBefore) return -(d / 2);
  if (analysisStart == ThreeCompStartWindowBefore) return -d;
  return 0;
}

void SlidingPolarisation2Components(std::span<const float> p, std::span<const float> q, int32_t n, int32_t d,
                                    int32_t shift, std::span<float> angles, std::span<float> linearities) {
  n = std::min<int32_t>({n, static_cast<int32_t>(p.size()) - 1, static_cast<int32_t>(q.size()) - 1,
                         static_cast<int32_t>(angles.size()) - 1, static_cast<int32_t>(linearities.size()) - 1});
  if (n < 1 || d < 0) return;
  // Sums of p, q, p², q² and p·q.
  const SlidingWindowSums<5> sums(n, d + 1, [&](int32_t i) {
    const double a = p[static_cast<size_t>(i)];
    const double b = q[static_cast<size_t>(i)];
    return std::array<double, 5>{a, b, a * a, b * b, a * b};
  });
  for (int32_t l = 1; l <= n; ++l) {
    const int32_t start = l + shift;
    const int32_t lo = std::max(start, 1);
    const int32_t hi = std::min(start + d, n);
    const double count = hi - lo + 1;
    const std::array<double, 5> window = sums.Sum(lo, hi);
    const double meanP = window[0] / count;
    const double meanQ = window[1] / count;
    const double squaresP = window[2] / count;
    const double squaresQ = window[3] / count;
    const double varianceP = squaresP - meanP * meanP;
    const double varianceQ = squaresQ - meanQ * meanQ;
    float pp = static_cast<float>(varianceP);
    float qq = static_cast<float>(varianceQ);
    float pq = static_cast<float>(window[4] / count - meanP * meanQ);
    // A component all but constant over the window: the rounding of its sums would decide
    // the result, so its window is taken sample by sample as the two-component routine does.
    constexpr double kNearlyConstant = 1e-7;
    if ((squaresP > 0 && varianceP <= kNearlyConstant * squaresP) ||
        (squaresQ > 0 && varianceQ <= kNearlyConstant * squaresQ)) {
      pp = WindowVariance(p, lo, hi - lo);
      qq = WindowVariance(q, lo, hi - lo);
      pq = WindowCovariance(p, q, lo, hi - lo);
    }
    float linearity = 0;
    float angle = 0;
    PolarisationOfCovariance2(pp, qq, pq, linearity, angle);
    angles[static_cast<size_t>(l)] = static_cast<float>(angle * kPolarisationDegreesPerRadian);
    linearities[static_cast<size_t>(l)] = linearity * 100;
  }
}

void CalcDipoleFramePolarisation(int32_t n, int32_t d, std::span<const float> x, std::span<const float> y,
                                 std::span<const float> z, float offset, std::span<float> correlations,
                                 std::span<float> angles) {
  n = std::min<int32_t>({n, static_cast<int32_t>(x.size()) - 1, static_cast<int32_t>(y.size()) - 1,
                         static_cast<int32_t>(z.size()) - 1, static_cast<int32_t>(correlations.size()) - 1,
                         static_cast<int32_t>(angles.size()) - 1});
  for (int32_t i = 1; i <= n; ++i) {
    correlations[static_cast<size_t>(i)] = 0;
    angles[static_cast<size_t>(i)] = 0;
  }
  const int32_t h = (d + 1) / 2 - 1;
  const int32_t first = h + 1;
  const int32_t last = n - h;
  if (h < 0 || first > last) return;
  const auto at = [](std::span<const float> s, int32_t i) { return static_cast<double>(s[static_cast<size_t>(i)]); };
  const int32_t m = 2 * h + 1;

  // First pass: the direction of each window's frame signal and the radial frame signal, from
  // the sums of y², z², y·z, x·y and x·z.
  const SlidingWindowSums<5> frame(n, m, [&](int32_t i) {
    return std::array<double, 5>{at(y, i) * at(y, i), at(z, i) * at(z, i), at(y, i) * at(z, i), at(x, i) * at(y, i),
                                 at(x, i) * at(z, i)};
  });
  std::vector<double> radial(static_cast<size_t>(n) + 1, 0.0);
  for (int32_t i = first; i <= last; ++i) {
    const std::array<double, 5> sums = frame.Sum(i - h, i + h);
    const double theta = DipoleFrameDirection(sums[0], sums[1], sums[2], sums[3], sums[4]);
    double angle = theta * 180 / std::numbers::pi + offset;
    if (angle > 360) angle -= 360;
    if (angle < 0) angle += 360;
    angles[static_cast<size_t>(i)] = static_cast<float>(angle);
    radial[static_cast<size_t>(i)] = std::cos(theta) * at(y, i) + std::sin(theta) * at(z, i);
  }

  // Second pass: the correlation of the radial frame signal with the dipole over the part of
  // each window within first..last, counted as a whole window of m samples, from the sums of r,
  // x, r², x² and r·x there.
  const SlidingWindowSums<5> correlation(n, m, [&](int32_t i) {
    if (i < first || i > last) return std::array<double, 5>{};
    const double r = radial[static_cast<size_t>(i)];
    return std::array<double, 5>{r, at(x, i), r * r, at(x, i) * at(x, i), r * at(x, i)};
  });
  for (int32_t i = first; i <= last; ++i) {
    const auto [sumR, sumX, sumRR, sumXX, sumRX] = correlation.Sum(i - h, i + h);
    const double den = (m * sumRR - sumR * sumR) * (m * sumXX - sumX * sumX);
    correlations[static_cast<size_t>(i)] =
        den > 0 ? static_cast<float>(100 * (m * sumRX - sumR * sumX) / std::sqrt(den)) : 0.0F;
  }
}

void Calc3CompAngleAndLinearity(const std::string& dataFileName, platform::RecordFile& dataFile, bool fileIsOpen,
                                float& windowLength, int32_t traceNumber, int32_t component, std::span<float> angles,
                                std::span<float> linearities, bool useOutsidePlane,
                                const ThreeCompAnalysisSettings& settings) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const auto clear = [&] {
    const int32_t n =
        std::min<int32_t>({h.NumberOfSamples, shell::MaxNumberOfSamples, static_cast<int32_t>(angles.size()) - 1,
                           static_cast<int32_t>(linearities.size()) - 1});
    for (int32_t l = 1; l <= n; ++l) {
      angles[static_cast<size_t>(l)] = 0;
      linearities[static_cast<size_t>(l)] = 0;
    }
    return n;
  };
  if (dataFileName.empty()) {
    clear();
    return;
  }
  // Another profile than the open one: its header is current while it is analysed, the primary
  // profile's afterwards.
  platform::RecordFile ownFile;
  platform::RecordFile& file = fileIsOpen ? dataFile : ownFile;
  if (!fileIsOpen && !shell::ReadDataFileHeader(dataFileName)) {
    shell::ReadListedFileHeader(1);
    clear();
    return;
  }
  const auto analyse = [&] {
    const int32_t n = clear();
    if (windowLength <= 0 || h.TimeIncrement <= 0) return;
    const double samples = std::nearbyint(windowLength / h.TimeIncrement);
    if (!(samples > 0)) return;
    const auto d = static_cast<int32_t>(std::min<double>(samples, shell::MaxNumberOfSamples));
    const PlaneComponents plane = ComponentsOfPlane(settings.Plane);
    if (!useOutsidePlane && component == plane.Outside) return;
    if (plane.First == 0 && !settings.DipoleFrame) return;
    const int32_t start = traceNumber - component + 1;
    if (start < 1 || start + 2 > h.NumberOfTraces || n < 1) return;
    if (!fileIsOpen && !shell::OpenTraceFileQuietly(file, dataFileName)) return;

    const int64_t position = shell::FilePosRecord64(file);
    const shell::TTraceHeader savedHeader = shell::Traces.TraceHeader;
    // The samples of components 1..3 (index 0 of each unused).
    std::vector<float> traces[4];
    bool read = true;
    shell::SeekRecord64(file, start - 1);
    for (int32_t c = 1; c <= 3 && read; ++c) {
      traces[c].assign(static_cast<size_t>(n) + 1, 0.0F);
      read = shell::ReadTrace(file, traces[c], n);
    }
    const shell::TTraceHeader& last = shell::Traces.TraceHeader;
    const auto offset = static_cast<float>(settings.AngleOnYCoord ? last.CMPY : last.CMPX);
    if (!read) {
      // A trace missing from the file: the ensemble keeps zeros.
    } else if (settings.DipoleFrame) {
      CalcDipoleFramePolarisation(n, d, traces[1], traces[2], traces[3], offset, linearities, angles);
    } else {
      SlidingPolarisation2Components(traces[plane.First], traces[plane.Second], n, d,
                                     AnalysisWindowShift(settings.AnalysisStart, d), angles, linearities);
    }
    if (fileIsOpen) {
      shell::SeekRecord64(file, position);
      static_cast<shell::TTraceHeader&>(shell::Traces.TraceHeader) = savedHeader;
    } else {
      file.Close();
    }
    file.ClearIoResult();
  };
  analyse();
  if (!fileIsOpen) shell::ReadListedFileHeader(1);
}

}  // namespace processing
