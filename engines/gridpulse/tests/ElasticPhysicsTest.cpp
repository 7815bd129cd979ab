// Elastic runs against the physics: the symmetry of a P-wave source, plane waves at a free
// surface, echoes from absorbing edges and their stability.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engines/gridpulse/ElasticRun.h"
#include "engines/gridpulse/ElasticSetup.h"
#include "engines/gridpulse/RunError.h"
#include "engines/gridpulse/tests/TestModel.h"

namespace gridpulse {
namespace {

using testing::TestModel;
using Traces = std::vector<std::vector<float>>;  // [receiver index][step 0..NT]

// A homogeneous elastic model of nx x nz metres on a 1 m grid (vp and vs in m/s, density 2),
// a P-wave Ricker source at (sx, sz) with a period of `period` ms, both components recorded.
TestModel Homogeneous(int nx, int nz, float vp, float vs, float sx, float sz, float period, float dt, float tmax) {
  TestModel m;
  m.ModelType = 10, m.OutputType = 1;
  m.DX = 1.0f, m.NX = nx, m.NZ = nz;
  m.SourceX = sx, m.SourceZ = sz;
  m.TMax = tmax, m.DT = dt, m.SignalPeriod = period, m.SignalType = 2, m.TimeScale = 1;
  m.BoundaryType = 1, m.FDScheme = 1;
  m.Source = {0, 0, 0, 0, 0, 0};
  m.Output = {1, 1, 0, 0, 0, 0};
  m.Permittivity = [vp](int, int) { return vp; };
  m.Permeability = [vs](int, int) { return vs; };
  m.Conductivity = [](int, int) { return 2.0f; };
  return m;
}

// The vertical displacement (component 1) along the receiver line.
Traces VerticalDisplacement(const TestModel& m) { return testing::RecordedLine(m, RunElasticModelling, 1); }

// A P-wave source in the centre of a homogeneous model, run until the waves have met every
// edge: w antisymmetric and u symmetric in z about the source row, u antisymmetric and w
// symmetric in x about the source column. Reflecting edges stay at rest; the four stress-free
// edges of boundary type 4 move and leave the halo untouched.
TEST(ElasticPhysics, PSourceSymmetry) {
  for (int boundaryType : {0, 4}) {
    SCOPED_TRACE(boundaryType);
    TestModel m = Homogeneous(40, 20, 2000.0f, 1000.0f, 20.0f, 10.0f, 5.0f, 0.2f, 15.0f);
    m.BoundaryType = boundaryType, m.OutputType = 0;
    const testing::PreparedRun run(m, RunElasticModelling);
    const ElasticState& e = run.s.Elastic;
    const HaloGrid &u = e.DispXNow, &w = e.DispZNow;
    float peak = 0;
    for (float v : w.Values()) peak = std::max(peak, std::fabs(v));
    for (float v : u.Values()) peak = std::max(peak, std::fabs(v));
    ASSERT_GT(peak, 0.0f);
    for (int dz = 0; dz <= 10; ++dz)
      for (int dx = 0; dx <= 20; ++dx) {
        ASSERT_NEAR(w(20 + dx, 10 + dz), -w(20 + dx, 10 - dz), 1e-5f * peak) << dx << " " << dz;
        ASSERT_NEAR(u(20 + dx, 10 + dz), u(20 + dx, 10 - dz), 1e-5f * peak) << dx << " " << dz;
        ASSERT_NEAR(u(20 + dx, 10 + dz), -u(20 - dx, 10 + dz), 1e-5f * peak) << dx << " " << dz;
        ASSERT_NEAR(w(20 + dx, 10 + dz), w(20 - dx, 10 + dz), 1e-5f * peak) << dx << " " << dz;
      }
    float edges = 0;
    for (const HaloGrid* level : {&e.DispXNow, &e.DispZNow, &e.DispXOld, &e.DispZOld, &e.DispXNew, &e.DispZNew}) {
      for (int x = 0; x <= 40; ++x) edges = std::max({edges, std::fabs((*level)(x, 0)), std::fabs((*level)(x, 20))});
      for (int z = 0; z <= 20; ++z) edges = std::max({edges, std::fabs((*level)(0, z)), std::fabs((*level)(40, z))});
    }
    if (boundaryType == 0) {
      EXPECT_EQ(edges, 0.0f);
    } else {
      EXPECT_GT(edges, 1e-3f * peak);
      for (auto [x, z] : {std::pair{-1, -1}, {41, -1}, {-1, 21}, {41, 21}}) {
        EXPECT_EQ(u(x, z), 0.0f) << x << " " << z;
        EXPECT_EQ(w(x, z), 0.0f) << x << " " << z;
      }
    }
  }
}

TEST(ElasticPhysics, PlaneWaveRisesWithThePVelocityAndDoublesAtTheFreeSurface) {
  // vp 1000 m/s (1 m/ms), vs 500 m/s, a Ricker plane wave of 20 ms at 80 m depth, receivers
  // down x = 150.
  TestModel m = Homogeneous(300, 100, 1000.0f, 500.0f, 150.0f, 80.0f, 20.0f, 0.4f, 110.0f);
  m.FreeSurface = 1, m.SourceType = 1;
  m.RecXStart = m.RecXEnd = 150.0f, m.RecZStart = 0.0f, m.RecZEnd = 60.0f;
  const Traces t = VerticalDisplacement(m);
  // The rising wave alone: before its echo from the surface comes back down.
  const auto deep = testing::Peak(t[60], 1, 200), shallow = testing::Peak(t[20], 1, 230);
  const double velocity = 40.0 / ((shallow.first - deep.first) * 0.4);  // m/ms
  const auto surface = testing::Peak(t[0], 1, 275);
  EXPECT_NEAR(velocity, 1.0, 0.05);
  EXPECT_NEAR(surface.second / shallow.second, 2.0, 0.1);
}

// Two seconds of a point source under a free surface (40 x 20 m, the source at 8 m depth, a
// period of 40 ms), at ratios of the P- and S-wave velocities up to 3 and with reflecting,
// absorbing and free sides: the surface motion of the last half second stays within twice that
// of the first with closed sides, and falls below a tenth of it with absorbing ones.
TEST(ElasticPhysics, FreeSurfaceStaysStableAtEveryVelocityRatio) {
  for (float ratio : {1.5f, 1.73f, 2.0f, 3.0f}) {
    for (int sides : {0, 1, 4}) {
      SCOPED_TRACE(std::to_string(ratio) + " sides " + std::to_string(sides));
      TestModel m = Homogeneous(40, 20, 200.0f, 200.0f / ratio, 20.0f, 8.0f, 40.0f, 2.0f, 2000.0f);
      m.FreeSurface = 1, m.BoundaryType = sides;
      m.RecXStart = 0.0f, m.RecXEnd = 40.0f, m.RecZStart = m.RecZEnd = 0.0f;
      const Traces t = VerticalDisplacement(m);
      float early = 0, late = 0;
      for (const std::vector<float>& trace : t) {
        for (int step = 1; step <= 1000; ++step) {
          float& peak = step <= 250 ? early : late;
          if (step > 750 || step <= 250) peak = std::max(peak, std::fabs(trace[step]));
        }
      }
      ASSERT_GT(early, 0.0f);
      // Closed sides keep the energy in the box; absorbing ones let it out.
      EXPECT_LT(late, sides == 1 ? 0.1f * early : 2.0f * early);
    }
  }
}

// A source 2 m under the surface of a half-space of vp/vs sqrt(3): the surface wave the
// vertical motion carries 60 m and 120 m away travels at the Rayleigh velocity 0.919 vs.
TEST(ElasticPhysics, RayleighWaveTravelsAlongTheFreeSurface) {
  TestModel m = Homogeneous(300, 80, 1732.0f, 1000.0f, 60.0f, 2.0f, 20.0f, 0.2f, 180.0f);
  m.FreeSurface = 1;
  m.RecXStart = 120.0f, m.RecXEnd = 180.0f, m.RecZStart = m.RecZEnd = 0.0f;
  const Traces t = VerticalDisplacement(m);
  const auto near = testing::Peak(t[120], 1, 900), far = testing::Peak(t[180], 1, 900);
  const double velocity = 60.0 / ((far.first - near.first) * 0.2);  // m/ms
  EXPECT_NEAR(velocity, 0.919, 0.03);
  EXPECT_GT(near.second, 0.0f);
}

// A node whose displacement a run records at every step: w (vertical) or u.
struct Probe {
  bool vertical;
  int x, z;
};

struct Recording {
  Traces traces;        // [probe][step 1..NT]
  std::string stopped;  // why the run was stopped, empty when it ran through
};

Recording Record(const TestModel& m, const std::vector<Probe>& probes) {
  testing::PreparedRun run(m, SetUpElasticRun);
  FDRunState& s = run.s;
  Recording r;
  r.traces.resize(probes.size());
  try {
    for (s.TimeStep = 1; s.TimeStep <= s.NT; ++s.TimeStep) {
      StepElasticField(s);
      for (std::size_t p = 0; p < probes.size(); ++p) {
        r.traces[p].push_back((probes[p].vertical ? s.Elastic.DispZNow : s.Elastic.DispXNow)(probes[p].x, probes[p].z));
      }
    }
  } catch (const RunError& error) {
    r.stopped = error.what();
  }
  return r;
}

// Runs job(n) for n = 0..count-1, each on a thread of its own, and waits for them all.
template <typename Job>
void OnThreads(std::size_t count, Job job) {
  std::vector<std::thread> threads;
  for (std::size_t n = 0; n < count; ++n) threads.emplace_back(job, n);
  for (std::thread& thread : threads) thread.join();
}

const float VelocityRatios[] = {1.43f, 1.73f, 2.0f, 3.0f};

// A P wave straight at each edge, in a model of 80 x 80 m with the source in its centre (vp 2000
// m/s, a period of 10 ms): the motion normal to the edge 10 m inside it (w below and above the
// source, u left and right of it) that differs from the motion at the same place in a model large
// enough to have no edge echo within the window. Its energy stays below a sixteenth of that a
// reflecting edge returns, with every absorbing boundary type and ratio of the velocities.
TEST(ElasticPhysics, AbsorbingEdgesReturnLittleAtNormalIncidence) {
  const auto model = [](int size, float ratio, int boundaryType) {
    const float centre = size / 2.0f;
    TestModel m = Homogeneous(size, size, 2000.0f, 2000.0f / ratio, centre, centre, 10.0f, 0.2f, 40.0f);
    m.BoundaryType = boundaryType, m.OutputType = 0;
    return m;
  };
  // Bottom, top, left and right, 30 m from the source.
  const auto probes = [](int c) {
    return std::vector<Probe>{{true, c, c + 30}, {true, c, c - 30}, {false, c - 30, c}, {false, c + 30, c}};
  };
  struct Run {
    float ratio;
    int size, boundaryType;  // a size of 140 for the echo-free reference
    Recording recording;
  };
  std::vector<Run> runs;
  for (float ratio : VelocityRatios)
    for (int boundaryType : {0, 1, 2, 3}) runs.push_back({ratio, 80, boundaryType, {}});
  for (float ratio : VelocityRatios) runs.push_back({ratio, 140, 0, {}});
  OnThreads(runs.size(), [&](std::size_t n) {
    Run& r = runs[n];
    r.recording = Record(model(r.size, r.ratio, r.boundaryType), probes(r.size / 2));
  });
  const auto find = [&](float ratio, int size, int boundaryType) -> const Traces& {
    return std::find_if(runs.begin(), runs.end(), [&](const Run& r) {
             return r.ratio == ratio && r.size == size && r.boundaryType == boundaryType;
           })->recording.traces;
  };
  const char* const edges[] = {"bottom", "top", "left", "right"};
  for (float ratio : VelocityRatios) {
    const Traces &unbounded = find(ratio, 140, 0), &reflecting = find(ratio, 80, 0);
    for (int boundaryType : {1, 2, 3}) {
      const Traces& absorbing = find(ratio, 80, boundaryType);
      for (int edge = 0; edge < 4; ++edge) {
        const double reflected = testing::DifferenceEnergy(reflecting[edge], unbounded[edge]);
        ASSERT_GT(reflected, 0.0);
        EXPECT_LT(std::sqrt(testing::DifferenceEnergy(absorbing[edge], unbounded[edge])), 0.25 * std::sqrt(reflected))
            << "ratio " << ratio << ", type " << boundaryType << ", " << edges[edge];
      }
    }
  }
}

// A free surface over absorbing sides and bottom, 20,000 steps of 0.1 ms: a model of 60 x 60 m
// on a 2.5 m grid, a P-wave point source of 10 ms at 18 m depth. After the waves have left (from
// 800 ms on), the surface motion stays below 1 % of its first peak, with every absorbing boundary
// type and ratio of the velocities (the edge conditions alone grow without bound there).
TEST(ElasticPhysics, AbsorbingEdgesStayStableAtEveryVelocityRatio) {
  struct Run {
    int boundaryType;
    float ratio;
    Recording recording;
  };
  std::vector<Run> runs;
  for (int boundaryType : {1, 2, 3})
    for (float ratio : VelocityRatios) runs.push_back({boundaryType, ratio, {}});
  OnThreads(runs.size(), [&](std::size_t n) {
    TestModel m = Homogeneous(24, 24, 2000.0f, 2000.0f / runs[n].ratio, 30.0f, 18.0f, 10.0f, 0.1f, 2000.0f);
    m.DX = 2.5f, m.FreeSurface = 1, m.BoundaryType = runs[n].boundaryType, m.OutputType = 0;
    std::vector<Probe> surface;
    for (int x = 0; x <= 24; ++x) surface.push_back({true, x, 0});
    runs[n].recording = Record(m, surface);
  });
  for (const Run& r : runs) {
    SCOPED_TRACE("type " + std::to_string(r.boundaryType) + ", ratio " + std::to_string(r.ratio));
    EXPECT_EQ(r.recording.stopped, "");
    float first = 0, late = 0;
    for (const std::vector<float>& trace : r.recording.traces) {
      for (std::size_t step = 1; step <= trace.size(); ++step) {
        float& peak = step <= 3000 ? first : late;
        if (step <= 3000 || step > 8000) peak = std::max(peak, std::fabs(trace[step - 1]));
      }
    }
    ASSERT_GT(first, 0.0f);
    EXPECT_LT(late, 0.01f * first);
  }
}

}  // namespace
}  // namespace gridpulse
