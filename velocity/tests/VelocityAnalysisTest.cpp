// The velocity analyses of a CMP gather: where the semblance and correlation windows lie, the
// sliding sums against the sample-by-sample sums, the semblance of aligned traces, noise and a
// reflection hyperbola, the constant-velocity traces, and the runs with their result files,
// bad input, cancelling and threads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/PlatformState.h"
#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/DataFilesInMemory.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/SemblanceDepthFile.h"
#include "velocity/VelocityAnalysis.h"
#include "velocity/VelocityAnalysisTraces.h"

namespace velocity {
namespace {

// Traces held as plain arrays: samples 1..ns at [0..ns-1].
struct PlainGather {
  AnalysisGeometry Geometry;
  std::vector<std::vector<float>> Traces;
  // The set holds bare pointers into Traces, so the gather must outlive it and its traces must not
  // be resized meanwhile. Trace numbers count from 1, hence k + 1 for the offset.
  AnalysisTraceSet Set() const {
    AnalysisTraceSet set;
    for (size_t k = 0; k < Traces.size(); ++k) {
      set.Samples.push_back(Traces[k].data());
      set.Offsets.push_back(AnalysisTraceOffset(Geometry, Geometry.ProfileStart, static_cast<int32_t>(k) + 1));
    }
    return set;
  }
};

// `traces` traces of `samples` samples of 1 ms, 10 m apart from `start` around shot 0.
PlainGather MakePlain(int32_t traces, int32_t samples, double start, const std::function<float(double x, int32_t i)>& f) {
  PlainGather g;
  g.Geometry = {.Samples = samples, .StartTime = 0, .SampleInterval = 1, .ProfileStart = start, .TraceIncrement = 10};
  for (int32_t k = 1; k <= traces; ++k) {
    // The samples are made with the same offset function that Set uses, so the wave form in the
    // data and the offsets given to the analysis cannot disagree.
    const double x = AnalysisTraceOffset(g.Geometry, start, k);
    std::vector<float> s(static_cast<size_t>(samples));
    for (int32_t i = 1; i <= samples; ++i) s[static_cast<size_t>(i - 1)] = f(x, i);
    g.Traces.push_back(std::move(s));
  }
  return g;
}

// A reflection at two-way time t0 (ms) and velocity v (m/ms): a spike on its hyperbola.
std::function<float(double, int32_t)> Hyperbola(double t0, double v) {
  // Sample i counts as time i here. The spike is a triangle 1.5 samples to either side, so that a
  // time between two samples still leaves a signal. With t0 = 200, v = 2 and x = 100 the time is
  // 206.16, and sample 206 gets 1 - 0.16 / 1.5 = 0.90.
  return [t0, v](double x, int32_t i) {
    const double t = std::sqrt(t0 * t0 + x * x / (v * v));
    return std::fabs(i - t) < 1.5 ? 1.0F - static_cast<float>(std::fabs(i - t)) / 1.5F : 0.0F;
  };
}

TEST(VelocityAnalysisTraces, WindowsLieWhereTheSumsTakeThem) {
  // Zero offsets and a spike at sample 20: output sample i sees it when its window holds time 20.
  const PlainGather g = MakePlain(3, 40, 0, [](double, int32_t i) { return i == 20 ? 1.0F : 0.0F; });
  AnalysisGeometry zero = g.Geometry;
  // Without a trace increment every trace lies at the shot, so there is no moveout and the trial
  // velocity of 2 has no influence; only the place of the window decides which outputs see the
  // spike.
  zero.TraceIncrement = 0;
  PlainGather z{zero, g.Traces};
  struct Case {
    WindowSum Kind;
    int32_t Window, First, Last;
  };
  // The semblance window is centred on sample i + 1: of length 5 it covers i - 1 to i + 3, which
  // holds 20 for i = 17 to 21. The correlation window begins at i and covers i to i + 4, which
  // holds 20 for i = 16 to 20.
  for (const Case& c : {Case{WindowSum::Semblance, 1, 19, 19}, Case{WindowSum::Correlation, 1, 20, 20},
                        Case{WindowSum::Semblance, 5, 17, 21}, Case{WindowSum::Correlation, 5, 16, 20}}) {
    // The returned trace counts its samples from 1, unlike the plain input arrays, so out[i] is
    // output sample i.
    const std::vector<float> out = AnalysisWindowTrace(zero, z.Set(), c.Window, 2, c.Kind, {});
    for (int32_t i = 1; i <= 40; ++i) {
      const bool inside = i >= c.First && i <= c.Last;
      EXPECT_EQ(out[static_cast<size_t>(i)] > 0, inside) << "window " << c.Window << " sample " << i;
    }
  }
  // Aligned traces have semblance 1; the correlation of 3 equal spikes is 3² - 3.
  EXPECT_FLOAT_EQ(AnalysisWindowTrace(zero, z.Set(), 1, 2, WindowSum::Semblance, {})[19], 1.0F);
  EXPECT_FLOAT_EQ(AnalysisWindowTrace(zero, z.Set(), 1, 2, WindowSum::Correlation, {})[20], 6.0F);
}

TEST(VelocityAnalysisTraces, SlidingSumsEqualTheDirectSums) {
  std::mt19937 random(7);
  std::normal_distribution<float> noise(0, 1);
  // The 12 offsets run from -55 to 55 m, on both sides of the shot. At 0.8 m/ms the outer traces
  // are read at sqrt(300² + 68.75²) = 308 ms for time 300, past the last sample, so the comparison
  // includes windows that run off the trace.
  const PlainGather g = MakePlain(12, 300, -55, [&](double, int32_t) { return noise(random); });
  for (const WindowSum kind : {WindowSum::Semblance, WindowSum::Correlation}) {
    // A single sample, an even length, which has no middle sample, and a long window in which
    // rounding errors of a sliding sum have more room to build up.
    for (const int32_t window : {1, 4, 41}) {
      const std::vector<float> sliding = AnalysisWindowTrace(g.Geometry, g.Set(), window, 0.8, kind, {});
      const std::vector<float> direct = AnalysisWindowTraceDirect(g.Geometry, g.Set(), window, 0.8, kind, {});
      for (size_t i = 1; i < direct.size(); ++i) {
        // The tolerance is absolute for values up to 1 and relative above, because the
        // correlation, unlike the semblance, is not normalised and can grow large.
        EXPECT_NEAR(sliding[i], direct[i], 1e-5 * std::max(1.0F, std::fabs(direct[i]))) << window << " " << i;
      }
    }
  }
}

TEST(VelocityAnalysisTraces, NoiseGivesAboutOneOverTheTraceCount) {
  std::mt19937 random(3);
  std::normal_distribution<float> noise(0, 1);
  // For independent traces the mixed products average out: the squared sum is about N times the
  // power of one trace, the divisor N times the sum of all powers, which leaves 1 / N, here 0.05.
  const PlainGather g = MakePlain(20, 2000, 0, [&](double, int32_t) { return noise(random); });
  const std::vector<float> out = AnalysisWindowTrace(g.Geometry, g.Set(), 21, 1, WindowSum::Semblance, {});
  double mean = 0;
  // The ends are left out, where windows are cut off. Up to output 1899 even the farthest trace,
  // at 190 m, is read below sample 1920 of 2000, so all 20 traces take part.
  for (size_t i = 100; i < 1900; ++i) mean += out[i];
  mean /= 1800;
  EXPECT_NEAR(mean, 1.0 / 20, 0.3 / 20);
}

TEST(VelocityAnalysisTraces, HyperbolaPeaksAtItsVelocityAndTime) {
  const PlainGather g = MakePlain(24, 400, 0, Hyperbola(200, 2));
  double best = -1, bestV = 0;
  int32_t bestI = 0;
  // The limit lies slightly above 3 because 0.1 has no exact binary form; the added-up steps could
  // otherwise pass 3.0 and lose the last trial velocity.
  for (double v = 1.2; v <= 3.0001; v += 0.1) {
    const std::vector<float> out = AnalysisWindowTrace(g.Geometry, g.Set(), 5, v, WindowSum::Semblance, {});
    for (int32_t i = 1; i <= 400; ++i) {
      if (out[static_cast<size_t>(i)] > best) best = out[static_cast<size_t>(i)], bestV = v, bestI = i;
    }
  }
  // One velocity step is allowed: over the 5-sample window a neighbouring velocity can align the
  // spikes nearly as well.
  EXPECT_NEAR(bestV, 2, 0.1);
  EXPECT_LE(std::abs(bestI + 1 - 200), 2);  // output i is centred on sample i + 1
}

TEST(VelocityAnalysisTraces, TraceSelectionOffsetsAndConstantVelocityTraces) {
  // With step 2 the selection begins at the second trace, not the first. A step larger than the
  // number of traces thus selects nothing, which the bad input test below relies on.
  EXPECT_EQ(SelectedAnalysisTraces(1, 7, 2), (std::vector<int32_t>{2, 4, 6}));
  EXPECT_EQ(SelectedAnalysisTraces(3, 3, 1), (std::vector<int32_t>{3}));
  AnalysisGeometry g{.Samples = 10, .SampleInterval = 1, .TraceIncrement = 4, .SourceReceiverDistance = 3,
                     .ShotPosition = 4};
  // The offset is the hypotenuse of the distance from the shot and the source-receiver distance,
  // with the sign of the side: x = -4 and 3 give -5. Dividing by DistancePerBaseUnit = 100 then
  // makes it -0.05.
  EXPECT_DOUBLE_EQ(AnalysisTraceOffset(g, 4, 1), 3);   // zero offset: the source-receiver distance
  EXPECT_DOUBLE_EQ(AnalysisTraceOffset(g, 0, 1), -5);  // x = -4
  g.DistancePerBaseUnit = 100;
  EXPECT_DOUBLE_EQ(AnalysisTraceOffset(g, 0, 1), -0.05);
  // A CV trace moves sample sqrt(t² + x²/v²) to t and is 0 where that leaves the trace.
  const std::vector<float> samples{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  g.DistancePerBaseUnit = 1;
  // Every sample holds its own number, so the output tells which sample it came from: out[3] is 5
  // because sample 5 was moved to time 3.
  const std::vector<float> out = ConstantVelocityTrace(g, samples.data(), 8, 2);  // x/v = 4
  EXPECT_FLOAT_EQ(out[3], 5);                                                      // sqrt(9 + 16)
  EXPECT_FLOAT_EQ(out[10], 0);                                                     // 10.8 → 11
}

// Stands in for the progress display: it records what a run reports and can cancel it from inside,
// by setting the global cancel flag when position CancelAt is reported. The default 0 leaves a run
// alone as long as positions count from 1. Texts gathers captions and texts in order over all runs
// of a test.
class TestProgress : public platform::Progress {
 public:
  int CancelAt = 0;
  int Steps = 0;
  std::vector<std::string> Texts;
  void Start(const std::string& caption, int) override { Texts.push_back(caption); }
  void SetText(const std::string& text) override { Texts.push_back(text); }
  void SetPosition(int position) override {
    Steps = position;
    if (position == CancelAt) platform::CancelProcessing = true;
  }
  void Finish() override {}
  void ProcessPendingEvents() override {}
};

class VelocityAnalysisRunTest : public shell::scantest::ScanTest {
 protected:
  // A gather file of `traces` traces of `samples` samples of 1 ms, 10 m apart from 0.
  std::string GatherFile(const std::string& name, int32_t traces, int32_t samples,
                         const std::function<float(double x, int32_t i)>& f) {
    // The profile is written from the header globals, so they are set to known values first. They
    // are reset again at the end, so that a run has to take the gather's values from its file and
    // not from what is left in memory.
    shell::SetFileHeaderDefaults();
    shell::FileHeader.TimeDimension = "ms";
    shell::FileHeader.DistanceDimension = "METER";
    const std::string path =
        WriteProfile(name, {.traces = traces, .samples = static_cast<uint16_t>(samples), .traceIncrement = 10},
                     [&](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
                       for (int32_t i = 1; i <= samples; ++i) s[static_cast<size_t>(i)] = f((t - 1) * 10.0, i);
                     });
    shell::SetFileHeaderDefaults();
    return path;
  }
  VelocityAnalysisParameters Parameters(VelocityAnalysisKind kind, int32_t traces) {
    VelocityAnalysisParameters p;
    p.Kind = kind;
    // From 1.5 to 2.5 in steps of 0.1 are 11 trial velocities, and so 11 result traces for
    // semblance and correlation.
    p.MinVelocity = 1.5;
    p.MaxVelocity = 2.5;
    p.VelocityStep = 0.1F;
    p.LastTrace = traces;
    p.TimeWindow = 3;
    p.ResultFile = PathOf("RESULT.DAT");
    p.CorrelationScratch = PathOf("DUMMY.PLT");
    p.XAxisText = "velocity [m/ms]";
    return p;
  }
  VelocityAnalysisResult Run(const std::string& gather, const VelocityAnalysisParameters& p) {
    return RunVelocityAnalysis(cache_, walk_, gather, p, progress_);
  }
  // The header of `file` in the globals and its traces.
  std::vector<std::vector<float>> ReadResult(const std::string& file) {
    // The order matters: the record length for opening the file follows from the header just read.
    // The header stays in the globals on purpose, and the tests check it there after the call.
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(file);
    shell::ReadFileHeader(0, shell::HeaderModeAll, 0);
    platform::RecordFile f;
    EXPECT_TRUE(f.Open(file, platform::OpenMode::ReadOnly, shell::TraceRecordLength()));
    std::vector<std::vector<float>> traces;
    std::vector<float> s(shell::SampleArraySize, 0);
    for (int32_t k = 1; k <= shell::FileHeader.NumberOfTraces; ++k) {
      EXPECT_TRUE(shell::ReadTrace(f, s, shell::FileHeader.NumberOfSamples));
      // Index 0 is kept as an unused place, so traces[k][i] is sample i and each trace has
      // NumberOfSamples + 1 entries.
      traces.emplace_back(s.begin(), s.begin() + shell::FileHeader.NumberOfSamples + 1);
    }
    return traces;
  }

  // Both caches live for a whole test and are shared by all its runs, so a later run may find
  // gathers that an earlier one has read.
  GatherCache cache_;
  NeighbourWalkCache walk_;
  TestProgress progress_;
};

TEST_F(VelocityAnalysisRunTest, SemblanceResultPeaksAtTheReflectionWithItsHeader) {
  const std::string gather = GatherFile("CMP.DAT", 16, 300, Hyperbola(150, 2));
  const VelocityAnalysisResult r = Run(gather, Parameters(VelocityAnalysisKind::Semblance, 16));
  ASSERT_EQ(r.Outcome, VelocityAnalysisOutcome::Written);
  const std::vector<std::vector<float>> traces = ReadResult(PathOf("RESULT.DAT"));
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.NumberOfTraces, 11);
  EXPECT_EQ(h.DataFormat, 1);
  EXPECT_FLOAT_EQ(static_cast<float>(h.XStart), 1.5F);
  EXPECT_FLOAT_EQ(h.TraceIncrement, 0.1F);
  EXPECT_EQ(h.XAxisText, "velocity [m/ms]");
  EXPECT_EQ(std::string(h.PlotMode.View()), "Pointmode");
  // The zero level lies midway between the smallest and the largest value, and the scale spreads
  // their difference over 4096 units whatever the size of the values.
  EXPECT_FLOAT_EQ(h.AmplitudeZeroLevel, (r.MinValue + r.MaxValue) / 2);
  EXPECT_FLOAT_EQ(h.PlotScale, 4096 / (r.MaxValue - r.MinValue));
  size_t bestTrace = 0, bestSample = 0;
  for (size_t k = 0; k < traces.size(); ++k) {
    for (size_t i = 1; i < traces[k].size(); ++i) {
      if (traces[k][i] > traces[bestTrace][bestSample]) bestTrace = k, bestSample = i;
    }
  }
  EXPECT_LE(std::abs(static_cast<int>(bestTrace) - 5), 1);  // 2.0 m/ms
  // The same shift as in the window test: semblance output i is centred on sample i + 1, so the
  // peak for 150 ms is expected at output 149.
  EXPECT_LE(std::abs(static_cast<int>(bestSample) + 1 - 150), 1);
  EXPECT_FLOAT_EQ(traces[bestTrace][bestSample], r.MaxValue);
  EXPECT_EQ(progress_.Texts.front(), "calculating semblance");
  EXPECT_EQ(progress_.Texts.back(), " 100 % finished");
}

TEST_F(VelocityAnalysisRunTest, ZeroGatherAndSingleTraceCorrelationStayUnscaled) {
  const std::string zero = GatherFile("ZERO.DAT", 6, 50, [](double, int32_t) { return 0.0F; });
  VelocityAnalysisResult r = Run(zero, Parameters(VelocityAnalysisKind::Semblance, 6));
  ASSERT_EQ(r.Outcome, VelocityAnalysisOutcome::Written);
  EXPECT_EQ(r.MinValue, 0);
  EXPECT_EQ(r.MaxValue, 0);
  ReadResult(PathOf("RESULT.DAT"));
  // All values are equal here, and 4096 divided by a range of 0 would give no usable scale; the
  // header gets 1 instead.
  EXPECT_FLOAT_EQ(shell::FileHeader.PlotScale, 1);
  EXPECT_FLOAT_EQ(shell::FileHeader.AmplitudeZeroLevel, 0);

  const std::string ones = GatherFile("ONES.DAT", 6, 50, [](double, int32_t) { return 1.0F; });
  VelocityAnalysisParameters p = Parameters(VelocityAnalysisKind::Correlation, 6);
  // A single trace has no partner to correlate with: the squared sum less the sum of squares is 1²
  // - 1 = 0 at each sample. This is again a range of 0, now for the scaling of the correlation.
  p.FirstTrace = p.LastTrace = 3;
  r = Run(ones, p);
  ASSERT_EQ(r.Outcome, VelocityAnalysisOutcome::Written);
  for (const std::vector<float>& trace : ReadResult(PathOf("RESULT.DAT"))) {
    for (size_t i = 1; i < trace.size(); ++i) ASSERT_EQ(trace[i], 0);
  }
  // The scratch file stays after the run and holds one record for each of the 11 velocities, 51
  // floats of 4 bytes: 50 samples and the unused index 0.
  EXPECT_EQ(Contents(PathOf("DUMMY.PLT")).size(), 11U * 4 * 51);
  // With all traces the correlation is scaled into 0 .. 2.
  r = Run(ones, Parameters(VelocityAnalysisKind::Correlation, 6));
  EXPECT_FLOAT_EQ(r.MaxValue, 2);
  // The caption is looked up from the end because Texts also holds the texts of the two runs
  // before; twelve more follow it in this run.
  EXPECT_EQ(progress_.Texts[progress_.Texts.size() - 13], "unnormalized crosscorrelation");
}

TEST_F(VelocityAnalysisRunTest, ConstantVelocityPanelsAndStack) {
  const std::string ones = GatherFile("CMP.DAT", 6, 50, [](double, int32_t) { return 1.0F; });
  VelocityAnalysisParameters p = Parameters(VelocityAnalysisKind::CvPanels, 6);
  ASSERT_TRUE(platform::CreateFolder(PathOf("out")));
  p.ResultFile = PathOf("out/RESULT.DAT");  // not among the gathers
  p.TraceStep = 2;
  p.VelocityStep = 0.5;
  ASSERT_EQ(Run(ones, p).Outcome, VelocityAnalysisOutcome::Written);
  std::vector<std::vector<float>> traces = ReadResult(p.ResultFile);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 3 * 3);  // traces 2, 4, 6 at 3 velocities
  // Each velocity gets a strip one velocity step wide, centred on it, and its traces share the
  // strip. The first strip reaches from 1.25 to 1.75 around 1.5, and three traces in it are 0.5 /
  // 3 apart.
  EXPECT_FLOAT_EQ(static_cast<float>(shell::FileHeader.XStart), 1.25F);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.5F / 3);

  // The stack takes the next gather of the folder and skips one of another sample count.
  GatherFile("NEXT.DAT", 4, 50, [](double, int32_t) { return 3.0F; });
  GatherFile("OTHER.DAT", 4, 60, [](double, int32_t) { return 1.0F; });
  p.Kind = VelocityAnalysisKind::CvStack;
  ASSERT_EQ(Run(ones, p).Outcome, VelocityAnalysisOutcome::Written);
  traces = ReadResult(p.ResultFile);
  // Two gathers at three velocities: OTHER.DAT with its 60 samples adds no trace, not even an
  // empty one.
  ASSERT_EQ(traces.size(), 2U * 3);
  EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 0.5F / 2);
  // Traces 4 and 5 belong to the third velocity, 2.5. There the farthest trace, at 50 m, is read
  // at sqrt(45² + 20²) = 49.2, still inside the 50 samples, so all traces add to sample 45. At 2.0
  // it would be read at 51.5, beyond the end, and the sum would be smaller.
  EXPECT_FLOAT_EQ(traces[4][45], 6 / (6 * 0.5F));  // all six traces (no step), by half the count
  EXPECT_FLOAT_EQ(traces[5][45], 4 * 3 / (4 * 0.5F));
  EXPECT_EQ(cache_.FileReads(), 3);  // each gather read once for all velocities
}

TEST_F(VelocityAnalysisRunTest, BadInputEndsWithoutAFile) {
  const std::string gather = GatherFile("CMP.DAT", 6, 50, [](double, int32_t) { return 1.0F; });
  struct Case {
    const char* What;
    std::function<void(VelocityAnalysisParameters&, std::string&)> Change;
  };
  // Each change spoils one thing in otherwise valid input: no file name, last trace before the
  // first, a step of 7 for six traces, a velocity step that never advances. Such input ends the
  // run silently, without a message.
  const Case cases[] = {
      {"no gather", [](VelocityAnalysisParameters&, std::string& g) { g.clear(); }},
      {"empty trace range", [](VelocityAnalysisParameters& p, std::string&) { p.FirstTrace = 5, p.LastTrace = 4; }},
      {"step above the traces", [](VelocityAnalysisParameters& p, std::string&) { p.TraceStep = 7; }},
      {"no trial velocity", [](VelocityAnalysisParameters& p, std::string&) { p.VelocityStep = 0; }},
  };
  for (const Case& c : cases) {
    VelocityAnalysisParameters p = Parameters(VelocityAnalysisKind::Semblance, 6);
    std::string file = gather;
    c.Change(p, file);
    EXPECT_EQ(Run(file, p).Outcome, VelocityAnalysisOutcome::NotRun) << c.What;
    EXPECT_FALSE(platform::FileExists(PathOf("RESULT.DAT"))) << c.What;
  }
  EXPECT_TRUE(prompter_.Messages().empty());

  // A header claiming more traces than memory takes ends the run with a message.
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(gather);
  shell::ReadFileHeader(0, shell::HeaderModeAll, 0);
  // Only the header is changed; the data file still holds six traces. The claimed count alone must
  // end the run, before memory is taken for it.
  shell::FileHeader.NumberOfTraces = shell::FileHeader.HeaderTraceCount = shell::MaxRamTraces + 1;
  // Output name and input name are made equal so that the altered header replaces the gather's
  // own.
  shell::FileHeader.OutputHeaderFileName = shell::FileHeader.HeaderFileName;
  ASSERT_TRUE(shell::WriteFileHeader(false));
  EXPECT_EQ(Run(gather, Parameters(VelocityAnalysisKind::Semblance, 6)).Outcome, VelocityAnalysisOutcome::NotRun);
  ASSERT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_NE(prompter_.MessageTexts()[0].find("262144"), std::string::npos);
  EXPECT_FALSE(platform::FileExists(PathOf("RESULT.DAT")));
}

TEST_F(VelocityAnalysisRunTest, CancelLeavesThePreviousResult) {
  const std::string gather = GatherFile("CMP.DAT", 8, 100, Hyperbola(50, 2));
  ASSERT_EQ(Run(gather, Parameters(VelocityAnalysisKind::Semblance, 8)).Outcome, VelocityAnalysisOutcome::Written);
  const std::string before = Contents(PathOf("RESULT.DAT"));
  progress_.CancelAt = 4;
  VelocityAnalysisParameters p = Parameters(VelocityAnalysisKind::Semblance, 8);
  // Another window length gives other semblance values. Were the parameters the same as before, a
  // wrongly replaced result would have the same bytes and the comparison below would not notice
  // it.
  p.TimeWindow = 9;
  EXPECT_EQ(Run(gather, p).Outcome, VelocityAnalysisOutcome::Cancelled);
  // No position is reported after the fourth: the run stops at the step where the flag was set and
  // does not go on through the remaining velocities.
  EXPECT_EQ(progress_.Steps, 4);
  EXPECT_EQ(Contents(PathOf("RESULT.DAT")), before);
  // A cancelled run also has to clear away what it had begun; just the gather, the earlier result
  // and their header files may remain.
  EXPECT_EQ(FilesOtherThan({"CMP.DAT", "CMP.PAR", "RESULT.DAT", "RESULT.PAR"}), std::vector<std::string>{});
}

TEST_F(VelocityAnalysisRunTest, ThreadsWriteWhatOneThreadWrites) {
  const std::string gather = GatherFile("CMP.DAT", 12, 200, Hyperbola(80, 2));
  for (const VelocityAnalysisKind kind : {VelocityAnalysisKind::Semblance, VelocityAnalysisKind::Correlation}) {
    VelocityAnalysisParameters p = Parameters(kind, 12);
    p.Threads = 1;
    ASSERT_EQ(Run(gather, p).Outcome, VelocityAnalysisOutcome::Written);
    // Both runs write the same file, so the bytes of the first are kept before the second replaces
    // them. Equal bytes ask for more than close values: float sums depend on the order of adding,
    // so the division among threads must not change that order.
    const std::string single = Contents(PathOf("RESULT.DAT"));
    p.Threads = 0;
    ASSERT_EQ(Run(gather, p).Outcome, VelocityAnalysisOutcome::Written);
    EXPECT_EQ(Contents(PathOf("RESULT.DAT")), single);
  }
}

TEST_F(VelocityAnalysisRunTest, DepthSemblanceTakesTheTimeOfEachDepth) {
  // A semblance profile of 2 traces whose sample k holds k, from 10 ms.
  shell::SetFileHeaderDefaults();
  shell::FileHeader.TimeDimension = "ms";
  shell::FileHeader.DistanceDimension = "METER";
  shell::FileHeader.StartTime = 10;
  const std::string semblance =
      WriteProfile("SEMB.DAT", {.traces = 2, .samples = 50, .format = 1, .timeIncrement = 2},
                   [](int32_t, shell::TTraceRecord&, shell::SampleArray& s) {
                     for (int32_t i = 1; i <= 50; ++i) s[static_cast<size_t>(i)] = static_cast<float>(i);
                   });
  NmoModelState model;
  // Model points count from 1. At a constant 2 m/ms the two-way time to depth z is 2z / 2, so
  // depth in metres and time in milliseconds have the same number.
  model.ModelDepths[1] = 0;
  model.ModelVelocities[1] = 2;
  model.ModelDepths[2] = 1000;
  model.ModelVelocities[2] = 2;
  model.ModelPointCount = 2;
  // The depths from 0 to 98 m are spread over the 50 samples of the profile: 98 / 49 = 2 m.
  ASSERT_TRUE(BuildSemblanceDepthFile(semblance, PathOf("DEPTH.DAT"), model, 98, 1));  // dz = 2
  const std::vector<std::vector<float>> traces = ReadResult(PathOf("DEPTH.DAT"));
  ASSERT_EQ(traces.size(), 2U);
  EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 2);
  // The sample axis of the result is depth, so the fields for time carry the depth step and the
  // distance unit.
  EXPECT_EQ(std::string(shell::FileHeader.TimeDimension.View()), "METER");
  // Depth (i - 1) 2 is at time (i - 1) 2 ms: before 10 ms nothing, then sample trunc((t - 10)/2) + 1.
  EXPECT_EQ(traces[0][5], 0);
  // Sample 6 is at depth 10 and time 10 ms, exactly the start of the profile, and takes its sample
  // 1. Sample 20 is at 38 ms, so 28 / 2 + 1 = 15, and the last at 98 ms, so 88 / 2 + 1 = 45.
  EXPECT_EQ(traces[0][6], 1);
  EXPECT_EQ(traces[0][20], 15);
  EXPECT_EQ(traces[1][50], 45);
}

}  // namespace
}  // namespace velocity
