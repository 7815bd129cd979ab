// The polarisation of three-component ensembles read from a profile: the planes, the window start,
// the trace outside the plane, the dipole/frame analysis and the component check of the headers.
#include "signal/ThreeComponentPolarisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "shell/testing/ScanTestProfile.h"
#include "signal/Polarisation.h"
#include "signal/ThreeCompTraceHeaders.h"

namespace processing::threecomptest {
namespace {

constexpr int32_t kSamples = 200;
constexpr double kPi = std::numbers::pi;

// Sample s of component c (1 x, 2 y, 3 z) of an ensemble.
using ComponentSignal = std::function<float(int32_t c, int32_t s)>;

// A wavelet without symmetry that is nowhere zero for long.
float Wavelet(int32_t s) { return static_cast<float>(std::sin(0.37 * s) + 0.4 * std::cos(0.11 * s * s) + 0.2); }

// A busy signal of its own for each component.
float Noise(int32_t c, int32_t s) {
  return static_cast<float>(std::sin(0.9 * s * c + 0.3 * c) + 0.6 * std::cos(0.013 * s * s + c) + 0.1 * c);
}

class ThreeComponentPolarisationTest : public shell::scantest::ScanTest {
 protected:
  // A profile of `ensembles` ensembles of `kSamples` samples; the components numbered 1, 2, 3.
  std::string Profile(const ComponentSignal& signal, int32_t ensembles = 2, float timeIncrement = 0.5F) {
    const std::string path = WriteProfile(
        "LINE.DAT", {.traces = 3 * ensembles, .samples = kSamples, .timeIncrement = timeIncrement},
        [&](int32_t t, shell::TTraceRecord& h, shell::SampleArray& samples) {
          const int32_t c = (t - 1) % 3 + 1;
          h.FieldRecordNumber = c;
          h.EnsembleNumber = (t - 1) / 3 + 1;
          h.CMPX = 350;
          h.CMPY = 90;
          for (int32_t s = 1; s <= kSamples; ++s) samples[static_cast<size_t>(s)] = signal(c, s);
        });
    shell::FileHeader.DataFileNames[1] = path;
    return path;
  }

  struct Result {
    std::vector<float> angles = std::vector<float>(kSamples + 1, -1.0F);
    std::vector<float> linearities = std::vector<float>(kSamples + 1, -1.0F);
  };

  static Result Analyse(const std::string& file, float window, int32_t trace, const ThreeCompAnalysisSettings& settings,
                        bool useOutsidePlane = false) {
    Result r;
    platform::RecordFile unused;
    Calc3CompAngleAndLinearity(file, unused, false, window, trace, (trace - 1) % 3 + 1, r.angles, r.linearities,
                               useOutsidePlane, settings);
    return r;
  }
};

TEST_F(ThreeComponentPolarisationTest, EachPlaneTakesItsTwoComponentsWithTheAngleFromTheSecondTowardsTheFirst) {
  struct Case {
    const char* name;
    int32_t plane;
    ComponentSignal signal;
    float linearity;          // percent, in the middle of the trace
    std::vector<float> angles;  // any of them
  };
  // x = y moving in phase; z its own way. A circle in the plane of the two components.
  const auto inPhase = [](int32_t a, int32_t b) {
    return [a, b](int32_t c, int32_t s) { return c == a || c == b ? Wavelet(s) : Noise(c, s); };
  };
  const auto circle = [](int32_t a, int32_t b) {
    return [a, b](int32_t c, int32_t s) {
      const double phase = 2 * kPi * s / 8;
      return static_cast<float>(c == a ? std::cos(phase) : c == b ? std::sin(phase) : Noise(c, s));
    };
  };
  // y twice x: in "xy" the angle from North (x) towards East (y) is atan(2).
  const float steep = static_cast<float>(std::atan(2.0) * 180 / kPi);
  const std::vector<Case> cases = {
      {"x = y in xy", ThreeCompPlaneXY, inPhase(1, 2), 100, {45, 225}},
      {"x = z in xz", ThreeCompPlaneXZ, inPhase(1, 3), 100, {45, 225}},
      {"y = z in yz", ThreeCompPlaneYZ, inPhase(2, 3), 100, {45, 225}},
      {"y = 2x in xy", ThreeCompPlaneXY,
       [](int32_t c, int32_t s) { return c == 1 ? Wavelet(s) : c == 2 ? 2 * Wavelet(s) : Noise(c, s); }, 100,
       {steep, steep + 180}},
      {"circle in xy", ThreeCompPlaneXY, circle(1, 2), 25, {}},
      {"circle in yz", ThreeCompPlaneYZ, circle(2, 3), 25, {}},
  };
  for (const Case& c : cases) {
    const std::string file = Profile(c.signal);
    // 15 samples after each sample: two whole turns of the circle (7.5 time units of 0.5); the
    // trace of the plane's first component in the second ensemble.
    const Result r = Analyse(file, 7.5F, 3 + ComponentsOfPlane(c.plane).First, {.Plane = c.plane});
    for (int32_t s = 20; s <= 180; s += 20) {
      EXPECT_NEAR(r.linearities[static_cast<size_t>(s)], c.linearity, 0.01) << c.name << " sample " << s;
      if (c.angles.empty()) continue;
      const float angle = r.angles[static_cast<size_t>(s)];
      bool matched = false;
      for (float expected : c.angles) matched = matched || std::fabs(angle - expected) < 0.01;
      EXPECT_TRUE(matched) << c.name << " sample " << s << ": " << angle;
    }
  }
}

TEST_F(ThreeComponentPolarisationTest, TheRunningSumsGiveThePerWindowResultForEveryWindowStart) {
  struct Signal {
    const char* name;
    ComponentSignal value;
  };
  const std::vector<Signal> motions = {
      {"noise", Noise},
      // Loud early samples and silence after them: the silent windows give zeros.
      {"loud then silent", [](int32_t c, int32_t s) { return s <= 100 ? 30000 * Noise(c, s) : 0.0F; }},
      // A large constant with a faint signal on it, and a flat stretch.
      {"faint on a constant", [](int32_t c, int32_t s) { return 1000 + (s < 150 ? 0.001F * Noise(c, s) : 0.0F); }},
  };
  struct Start {
    int32_t item;
    int32_t shift;  // of the window's first sample, for d = 12
  };
  for (const Signal& signal : motions) {
    const std::string file = Profile(signal.value, 2);
    std::vector<float> x(kSamples + 1), z(kSamples + 1);
    for (int32_t s = 1; s <= kSamples; ++s) {
      x[static_cast<size_t>(s)] = signal.value(1, s);
      z[static_cast<size_t>(s)] = signal.value(3, s);
    }
    for (const Start& c : {Start{ThreeCompStartAtSample, 0}, Start{ThreeCompStartHalfWindowBefore, -6},
                           Start{ThreeCompStartWindowBefore, -12}}) {
      // Trace 6 is component z of the second ensemble (traces 4, 5, 6); the plane "xz".
      const Result r = Analyse(file, 6.0F, 6, {.Plane = ThreeCompPlaneXZ, .AnalysisStart = c.item});
      for (int32_t l = 1; l <= kSamples; ++l) {
        const int32_t start = l + c.shift;
        float linearity = 0;
        float angle = 0;
        CalcPolarisation2Components(x, z, std::max(start, 1), std::min(start + 12, kSamples), linearity, angle);
        EXPECT_NEAR(r.linearities[static_cast<size_t>(l)], linearity * 100, 0.01)
            << signal.name << ", start " << c.item << ", sample " << l;
        EXPECT_NEAR(r.angles[static_cast<size_t>(l)], angle * 180 / kPi, 0.01)
            << signal.name << ", start " << c.item << ", sample " << l;
      }
    }
  }
}

TEST_F(ThreeComponentPolarisationTest, NothingIsComputedWithoutAWindowOrAPlaneForTheTrace) {
  const std::string file = Profile(Noise);
  const auto allZero = [](const Result& r) {
    for (int32_t s = 1; s <= kSamples; ++s) {
      if (r.angles[static_cast<size_t>(s)] != 0 || r.linearities[static_cast<size_t>(s)] != 0) return false;
    }
    return true;
  };
  EXPECT_TRUE(allZero(Analyse(file, 0, 1, {})));
  EXPECT_TRUE(allZero(Analyse(file, 0.2F, 1, {})));  // rounds to 0 samples
  EXPECT_TRUE(allZero(Analyse("", 5, 1, {})));
  // The z trace of plane "xy" keeps zeros, unless the plane's values are used outside it too.
  EXPECT_TRUE(allZero(Analyse(file, 5, 3, {.Plane = ThreeCompPlaneXY})));
  const Result outside = Analyse(file, 5, 3, {.Plane = ThreeCompPlaneXY}, true);
  const Result inPlane = Analyse(file, 5, 1, {.Plane = ThreeCompPlaneXY});
  EXPECT_FALSE(allZero(outside));
  EXPECT_EQ(outside.angles, inPlane.angles);
  EXPECT_EQ(outside.linearities, inPlane.linearities);
  // "xyz" has no plane; an ensemble that runs past the last trace has no traces.
  EXPECT_TRUE(allZero(Analyse(file, 5, 1, {.Plane = ThreeCompPlaneXYZ})));
  Result r;
  platform::RecordFile unused;
  float window = 5;
  Calc3CompAngleAndLinearity(file, unused, false, window, 7, 1, r.angles, r.linearities, true, {});
  EXPECT_TRUE(allZero(r));
}

TEST_F(ThreeComponentPolarisationTest, AnOpenFileKeepsItsPositionAndTheCurrentTraceHeader) {
  const std::string file = Profile(Noise);
  platform::RecordFile data;
  ASSERT_TRUE(shell::OpenTraceFileQuietly(data, file));
  shell::SeekRecord64(data, 4);
  shell::Traces.TraceHeader.TraceNumber = 77;
  Result r;
  float window = 5;
  Calc3CompAngleAndLinearity(file, data, true, window, 2, 2, r.angles, r.linearities, false, {});
  EXPECT_EQ(shell::FilePosRecord64(data), 4);
  EXPECT_EQ(shell::Traces.TraceHeader.TraceNumber, 77);
  EXPECT_EQ(r.angles, Analyse(file, 5, 2, {}).angles);
  data.Close();
}

// The dipole (x) and frame (y, z) signals of a wave arriving from `degrees` in the y-z plane.
ComponentSignal DipoleAndFrame(double degrees) {
  const double theta = degrees * kPi / 180;
  return [theta](int32_t c, int32_t s) {
    const double frame = Wavelet(s);
    if (c == 1) return static_cast<float>(frame + 0.3 * Noise(1, s));
    return static_cast<float>((c == 2 ? std::cos(theta) : std::sin(theta)) * frame);
  };
}

TEST_F(ThreeComponentPolarisationTest, DipoleFrameFillsTheSamplesWithWholeWindowsAndTurnsByTheOffset) {
  std::vector<float> x(kSamples + 1), y(kSamples + 1), z(kSamples + 1);
  const ComponentSignal signal = DipoleAndFrame(20);
  for (int32_t s = 1; s <= kSamples; ++s) {
    x[static_cast<size_t>(s)] = signal(1, s);
    y[static_cast<size_t>(s)] = signal(2, s);
    z[static_cast<size_t>(s)] = signal(3, s);
  }
  std::vector<float> correlations(kSamples + 1, -1.0F), angles(kSamples + 1, -1.0F);
  struct Case {
    float offset;
    float angle;
  };
  for (const Case& c : {Case{0, 20}, Case{350, 10}, Case{-30, 350}}) {
    // d = 10: windows of 9 samples, results for samples 5 .. n - 4.
    CalcDipoleFramePolarisation(kSamples, 10, x, y, z, c.offset, correlations, angles);
    for (int32_t s = 1; s <= kSamples; ++s) {
      const bool filled = s >= 5 && s <= kSamples - 4;
      if (filled) {
        EXPECT_NEAR(angles[static_cast<size_t>(s)], c.angle, 0.01) << c.offset << " sample " << s;
      } else {
        EXPECT_EQ(angles[static_cast<size_t>(s)], 0.0F) << s;
        EXPECT_EQ(correlations[static_cast<size_t>(s)], 0.0F) << s;
      }
    }
  }
  // The radial frame signal is the wavelet itself: where the window lies within 5 .. n - 4 the
  // correlation is Pearson's of the wavelet and the dipole over the 9 samples.
  for (int32_t i = 9; i <= kSamples - 8; ++i) {
    double meanR = 0, meanX = 0;
    for (int32_t j = i - 4; j <= i + 4; ++j) {
      meanR += Wavelet(j) / 9.0;
      meanX += x[static_cast<size_t>(j)] / 9.0;
    }
    double rx = 0, rr = 0, xx = 0;
    for (int32_t j = i - 4; j <= i + 4; ++j) {
      const double dr = Wavelet(j) - meanR;
      const double dx = x[static_cast<size_t>(j)] - meanX;
      rx += dr * dx;
      rr += dr * dr;
      xx += dx * dx;
    }
    EXPECT_NEAR(correlations[static_cast<size_t>(i)], 100 * rx / std::sqrt(rr * xx), 0.01) << i;
  }
  // Opposite in phase to the dipole: the direction turns by 180 degrees.
  for (int32_t s = 1; s <= kSamples; ++s) x[static_cast<size_t>(s)] = -x[static_cast<size_t>(s)];
  CalcDipoleFramePolarisation(kSamples, 10, x, y, z, 0, correlations, angles);
  EXPECT_NEAR(angles[100], 200, 0.01);
  EXPECT_GT(correlations[100], 90);
}

TEST_F(ThreeComponentPolarisationTest, DipoleFrameModeTakesTheOrientationFromTheLastTraceOfTheEnsemble) {
  const std::string file = Profile(DipoleAndFrame(20));
  struct Case {
    bool onY;
    int32_t plane;
    float angle;  // CMP x 350, CMP y 90
  };
  for (const Case& c : {Case{false, ThreeCompPlaneXY, 10}, Case{true, ThreeCompPlaneXYZ, 110}}) {
    const Result r = Analyse(file, 5.0F, 4, {.Plane = c.plane, .DipoleFrame = true, .AngleOnYCoord = c.onY});
    EXPECT_NEAR(r.angles[100], c.angle, 0.01) << c.onY;
    EXPECT_GT(r.linearities[100], 90) << c.onY;
    EXPECT_EQ(r.angles[4], 0.0F);  // d = 10
    EXPECT_NEAR(r.angles[5], c.angle, 0.01);
  }
}

TEST_F(ThreeComponentPolarisationTest, ComponentNumbersInTheOrderOfTheEnsemblesNeedNoNumbering) {
  struct Case {
    const char* name;
    int32_t traces;
    std::function<int32_t(int32_t)> component;
    bool needsNumbering;
  };
  const std::vector<Case> cases = {
      {"1, 2, 3, 1, 2, 3", 9, [](int32_t t) { return (t - 1) % 3 + 1; }, false},
      {"zeros", 9, [](int32_t) { return 0; }, true},
      {"sixth trace wrong", 6, [](int32_t t) { return t == 6 ? 1 : (t - 1) % 3 + 1; }, true},
      {"wrong after six", 9, [](int32_t t) { return t > 6 ? 0 : (t - 1) % 3 + 1; }, false},
      {"four traces in order", 4, [](int32_t t) { return (t - 1) % 3 + 1; }, false},
      {"two traces", 2, [](int32_t) { return 0; }, false},
  };
  for (const Case& c : cases) {
    const std::string file =
        WriteProfile("CHECK.DAT", {.traces = c.traces, .samples = 4},
                     [&](int32_t t, shell::TTraceRecord& h, shell::SampleArray&) { h.FieldRecordNumber = c.component(t); });
    EXPECT_EQ(ThreeCompComponentsNeedNumbering(file), c.needsNumbering) << c.name;
  }
  EXPECT_FALSE(ThreeCompComponentsNeedNumbering(""));
  EXPECT_FALSE(ThreeCompComponentsNeedNumbering(PathOf("MISSING.DAT")));
}

}  // namespace
}  // namespace processing::threecomptest
