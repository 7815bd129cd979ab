/*
 * Computes an angle and a linearity or correlation for each sample of a three-component trace
 * triple, from sums over a window that slides along the traces. Calc3CompAngleAndLinearity finds
 * the triple, reads its three traces and hands them to one of two analyses: the covariance of two
 * components in a plane, or the correlation of a dipole (x) with a frame signal turned in the y-z
 * plane. The sliding sums are updated rather than recomputed, so windows must be visited in
 * ascending order. Sample arrays are used from index 1. The file header and the current trace
 * header are shared state, which is put back after the analysis.
 */
#include "processing/ThreeComponentPolarisation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "processing/Polarisation.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"

namespace processing {
namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

// Sums of two components over a window of samples that slides towards the end of the traces.
class SlidingCovariance {
 public:
  // Keeps views of the samples, not copies, so the arrays must outlive the window.
  SlidingCovariance(std::span<const float> p, std::span<const float> q) : p_(p), q_(q) {}

  // Moves the window to samples lo..hi; neither end may move back.
  void MoveTo(int32_t lo, int32_t hi) {
    // New samples are added before old ones are dropped. From 1..5 to 2..6, sample 6 enters and
    // sample 1 leaves, two updates whatever the window length.
    for (; hi_ < hi; ++hi_) Add(hi_ + 1, 1);
    for (; lo_ < lo; ++lo_) Add(lo_, -1);
  }

  // Variances and covariance over the window (divided by the number of its samples).
  void Covariance(float& pp, float& qq, float& pq) const {
    // The window must hold at least one sample, otherwise this divides by zero.
    const double count = hi_ - lo_ + 1;
    const double meanP = sp_ / count;
    const double meanQ = sq_ / count;
    pp = static_cast<float>(spp_ / count - meanP * meanP);
    qq = static_cast<float>(sqq_ / count - meanQ * meanQ);
    pq = static_cast<float>(spq_ / count - meanP * meanQ);
  }

 private:
  // A sign of 1 takes sample i in and -1 takes it out. The products are formed in double, where
  // the product of two floats is exact, which limits the drift of the running sums.
  void Add(int32_t i, double sign) {
    const double p = p_[static_cast<size_t>(i)];
    const double q = q_[static_cast<size_t>(i)];
    sp_ += sign * p;
    sq_ += sign * q;
    spp_ += sign * p * p;
    sqq_ += sign * q * q;
    spq_ += sign * p * q;
  }

  std::span<const float> p_;
  std::span<const float> q_;
  int32_t lo_ = 1;  // the window lo_..hi_, empty at the start
  int32_t hi_ = 0;
  double sp_ = 0, sq_ = 0, spp_ = 0, sqq_ = 0, spq_ = 0;
};

// Sums over the samples of a window that slides towards the end of a run of samples, in
// double precision.
class SlidingSum {
 public:
  // Holds a reference, so the vector must be a named one that outlives this object; a temporary
  // would dangle.
  explicit SlidingSum(const std::vector<double>& values) : values_(values) {}
  void MoveTo(int32_t lo, int32_t hi) {
    for (; hi_ < hi; ++hi_) sum_ += values_[static_cast<size_t>(hi_ + 1)];
    for (; lo_ < lo; ++lo_) sum_ -= values_[static_cast<size_t>(lo_)];
  }
  double Sum() const { return sum_; }

 private:
  const std::vector<double>& values_;
  int32_t lo_ = 1;
  int32_t hi_ = 0;
  double sum_ = 0;
};

// values[i] := f(i) for i = first..last, 0 elsewhere, for indices 0..n.
template <class F>
std::vector<double> SampleProducts(int32_t n, int32_t first, int32_t last, F&& f) {
  // The zeros outside first..last let a window reach beyond the run without a special case: those
  // samples add nothing to its sum.
  std::vector<double> values(static_cast<size_t>(n) + 1, 0.0);
  for (int32_t i = first; i <= last; ++i) values[static_cast<size_t>(i)] = f(i);
  return values;
}

// The direction (radians) in the y-z plane along which the frame signal has the most energy,
// turned by pi when it is not in phase with the dipole.
double FrameDirection(double syy, double szz, double syz, double sxy, double sxz) {
  double theta1 = 0;
  double theta2 = 0;
  if (syz != 0) {
    const double d = szz - syy;
    const double r = std::sqrt(d * d + 4 * syz * syz);
    // The two roots for tan(theta) at which the energy is stationary; their product is -1, so the
    // directions are perpendicular, one the maximum and one the minimum. With syy = szz = syz = 1,
    // d is 0 and r is 2, giving 45 and -45 degrees with energies 2 and 0.
    theta1 = std::atan((d + r) / (2 * syz));
    theta2 = std::atan((d - r) / (2 * syz));
  }
  const auto energy = [&](double theta) {
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    return syy * c * c + 2 * syz * c * s + szz * s * s;
  };
  double theta = energy(theta1) > energy(theta2) ? theta1 : theta2;
  // An arctangent cannot tell a direction from its opposite. This sum is the product of x with the
  // signal along theta, so a negative value means opposite phase; zero is turned as well.
  if (sxy * std::cos(theta) + sxz * std::sin(theta) <= 0) theta += std::numbers::pi;
  return theta;
}

}  // namespace

// Gives component numbers 1..3, not array offsets from 0. Calc3CompAngleAndLinearity takes First
// == 0 as a plane that is not known.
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

// Offset from a sample to the start of its window. For d = 5 the half window gives -2, since the
// division truncates, and the whole window -5; other settings start at the sample itself.
int32_t AnalysisWindowShift(int32_t analysisStart, int32_t d) {
  if (analysisStart == ThreeCompStartHalfWindowBefore) return -(d / 2);
  if (analysisStart == ThreeCompStartWindowBefore) return -d;
  return 0;
}

void SlidingPolarisation2Components(std::span<const float> p, std::span<const float> q, int32_t n, int32_t d,
                                    int32_t shift, std::span<float> angles, std::span<float> linearities) {
  // Index 0 is unused, so a span of size s holds s - 1 samples; an empty one gives -1 and the loop
  // does not run.
  n = std::min<int32_t>({n, static_cast<int32_t>(p.size()) - 1, static_cast<int32_t>(q.size()) - 1,
                         static_cast<int32_t>(angles.size()) - 1, static_cast<int32_t>(linearities.size()) - 1});
  SlidingCovariance window(p, q);
  for (int32_t l = 1; l <= n; ++l) {
    const int32_t start = l + shift;
    // The window spans d + 1 samples before it is cut to 1..n. With d = 4 and shift -2, sample 10
    // uses 8..12 and sample 1 uses 1..3. A shift from -d to 0 keeps at least one sample in it.
    window.MoveTo(std::max(start, 1), std::min(start + d, n));
    float pp = 0;
    float qq = 0;
    float pq = 0;
    window.Covariance(pp, qq, pq);
    float linearity = 0;
    float angle = 0;
    PolarisationOfCovariance2(pp, qq, pq, linearity, angle);
    angles[static_cast<size_t>(l)] = static_cast<float>(angle * kDegreesPerRadian);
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
  // Half-width of a symmetric window of 2h + 1 samples: d = 5 gives h = 2, d = 4 gives h = 1, and
  // d = 0 gives -1, which is rejected below. Results exist where the whole window fits, for n =
  // 100 and d = 5 at samples 3..98; the others keep the zeros set above.
  const int32_t h = (d + 1) / 2 - 1;
  const int32_t first = h + 1;
  const int32_t last = n - h;
  if (h < 0 || first > last) return;
  const auto at = [](std::span<const float> s, int32_t i) { return static_cast<double>(s[static_cast<size_t>(i)]); };

  // First pass: the direction of each window's frame signal and the radial frame signal.
  const auto product = [&](std::span<const float> a, std::span<const float> b) {
    return SampleProducts(n, 1, n, [&](int32_t i) { return at(a, i) * at(b, i); });
  };
  // Named vectors, because the sliding sums below refer to them.
  const std::vector<double> yy = product(y, y), zz = product(z, z), yz = product(y, z), xy = product(x, y),
                            xz = product(x, z);
  SlidingSum syy(yy), szz(zz), syz(yz), sxy(xy), sxz(xz);
  std::vector<double> radial(static_cast<size_t>(n) + 1, 0.0);
  for (int32_t i = first; i <= last; ++i) {
    for (SlidingSum* sum : {&syy, &szz, &syz, &sxy, &sxz}) sum->MoveTo(i - h, i + h);
    const double theta = FrameDirection(syy.Sum(), szz.Sum(), syz.Sum(), sxy.Sum(), sxz.Sum());
    // Theta lies between -90 and 270 degrees, so one turn is enough for offsets of ordinary size:
    // 200 + 200 becomes 40.
    double angle = theta * 180 / std::numbers::pi + offset;
    if (angle > 360) angle -= 360;
    if (angle < 0) angle += 360;
    angles[static_cast<size_t>(i)] = static_cast<float>(angle);
    // Each sample is projected on the direction of the window centred on it, so the radial signal
    // exists for first..last alone.
    radial[static_cast<size_t>(i)] = std::cos(theta) * at(y, i) + std::sin(theta) * at(z, i);
  }

  // Second pass: the correlation of the radial frame signal with the dipole over the part of
  // each window within first..last, counted as a whole window of m samples.
  const auto inRun = [&](auto f) { return SampleProducts(n, first, last, f); };
  const std::vector<double> r = inRun([&](int32_t i) { return radial[static_cast<size_t>(i)]; });
  const std::vector<double> xs = inRun([&](int32_t i) { return at(x, i); });
  const std::vector<double> rr =
      inRun([&](int32_t i) { return r[static_cast<size_t>(i)] * r[static_cast<size_t>(i)]; });
  const std::vector<double> xx = inRun([&](int32_t i) { return at(x, i) * at(x, i); });
  const std::vector<double> rx = inRun([&](int32_t i) { return r[static_cast<size_t>(i)] * at(x, i); });
  SlidingSum sr(r), sx(xs), srr(rr), sxx(xx), srx(rx);
  // The divisor stays the full window length near the ends of the run. With h = 2 and first = 3,
  // the window 1..5 of sample 3 counts samples 1 and 2 as zeros.
  const double m = 2 * h + 1;
  for (int32_t i = first; i <= last; ++i) {
    for (SlidingSum* sum : {&sr, &sx, &srr, &sxx, &srx}) sum->MoveTo(std::max(i - h, 1), std::min(i + h, n));
    // Product of the two variance terms of the correlation coefficient. A signal constant over the
    // window makes it zero, and the result is then 0 instead of a division by zero.
    const double den = (m * srr.Sum() - sr.Sum() * sr.Sum()) * (m * sxx.Sum() - sx.Sum() * sx.Sum());
    correlations[static_cast<size_t>(i)] =
        den > 0 ? static_cast<float>(100 * (m * srx.Sum() - sr.Sum() * sx.Sum()) / std::sqrt(den)) : 0.0F;
  }
}

void Calc3CompAngleAndLinearity(const std::string& dataFileName, platform::RecordFile& dataFile, bool fileIsOpen,
                                float& windowLength, int32_t traceNumber, int32_t component, std::span<float> angles,
                                std::span<float> linearities, bool useOutsidePlane,
                                const ThreeCompAnalysisSettings& settings) {
  // A reference to the shared header, so its values change when another header is read below.
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Zeroes the results and returns the number of usable samples under the header that is current
  // at the time of the call.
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
    // The primary header is read back before clearing, so the sample count comes from it.
    shell::ReadListedFileHeader(1);
    clear();
    return;
  }
  // A lambda, so that each early return still reaches the header restore after the call.
  const auto analyse = [&] {
    const int32_t n = clear();
    if (windowLength <= 0 || h.TimeIncrement <= 0) return;
    const double samples = std::nearbyint(windowLength / h.TimeIncrement);
    // Rejects windows that round to 0 samples, such as 0.04 at an increment of 0.1, and also a
    // NaN.
    if (!(samples > 0)) return;
    // Limited before the conversion, since a quotient too large for int32_t could not be
    // converted.
    const auto d = static_cast<int32_t>(std::min<double>(samples, shell::MaxNumberOfSamples));
    const PlaneComponents plane = ComponentsOfPlane(settings.Plane);
    // Tested ahead of the choice of analysis, so it applies to the dipole frame too.
    if (!useOutsidePlane && component == plane.Outside) return;
    if (plane.First == 0 && !settings.DipoleFrame) return;
    // First trace of the triple: trace 8 as component 2 gives 7, and 7..9 are read. All three must
    // lie within the file.
    const int32_t start = traceNumber - component + 1;
    if (start < 1 || start + 2 > h.NumberOfTraces || n < 1) return;
    // Opened after the checks, so no early return leaves the file open.
    if (!fileIsOpen && !shell::OpenTraceFileQuietly(file, dataFileName)) return;

    const int64_t position = shell::FilePosRecord64(file);
    const shell::TTraceHeader savedHeader = shell::Traces.TraceHeader;
    // The samples of components 1..3 (index 0 of each unused).
    std::vector<float> traces[4];
    bool read = true;
    // Records count from 0, traces from 1.
    shell::SeekRecord64(file, start - 1);
    for (int32_t c = 1; c <= 3 && read; ++c) {
      traces[c].assign(static_cast<size_t>(n) + 1, 0.0F);
      read = shell::ReadTrace(file, traces[c], n);
    }
    const shell::TTraceHeader& last = shell::Traces.TraceHeader;
    // Taken from the header of the last trace read, and copied before the saved header is put back
    // below.
    const auto offset = static_cast<float>(settings.AngleOnYCoord ? last.CMPY : last.CMPX);
    if (!read) {
      // A trace missing from the file: the ensemble keeps zeros.
    } else if (settings.DipoleFrame) {
      // The correlations go into linearities and are passed before the angles, the reverse of the
      // order in the other call.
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
    // Comes after the seek or close, so errors of these are discarded together with read errors.
    file.ClearIoResult();
  };
  analyse();
  if (!fileIsOpen) shell::ReadListedFileHeader(1);
}

}  // namespace processing
