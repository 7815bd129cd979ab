// NMO correction of a CMP gather with the window's layered model, the VSP corridor, the depth
// conversion of the stack, the corrected gather's file, and the stack traces of the adjacent
// CMPs with the gathers kept in memory.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/testing/FileSizeLimit.h"
#include "shell/state/ShellState.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/AdjacentCmpStack.h"
#include "velocity/GatherNmoCorrection.h"

namespace velocity {
namespace {

// A model of layers given as (bottom depth, velocity), then a half-space of `below`.
NmoModelState Layers(const std::vector<std::pair<float, float>>& layers, float below) {
  // Each layer fills two points of equal velocity, its top and its bottom, so a boundary is two
  // points at one depth. {{5, 1}} over 100 becomes (0, 1), (5, 1), (5, 100) and (105, 100), of
  // which the last lies one past ModelPointCount.
  NmoModelState m;
  float top = 0;
  int32_t k = 1;
  for (const auto& [bottom, v] : layers) {
    m.ModelDepths[static_cast<size_t>(k)] = top;
    m.ModelVelocities[static_cast<size_t>(k++)] = v;
    m.ModelDepths[static_cast<size_t>(k)] = bottom;
    m.ModelVelocities[static_cast<size_t>(k++)] = v;
    top = bottom;
  }
  m.ModelDepths[static_cast<size_t>(k)] = top;
  m.ModelVelocities[static_cast<size_t>(k)] = below;
  m.ModelDepths[static_cast<size_t>(k + 1)] = top + 100;
  m.ModelVelocities[static_cast<size_t>(k + 1)] = below;
  m.ModelPointCount = k;
  return m;
}

// Writes small gathers whose corrected values can be worked out by hand, corrects them and reads
// the result back. Writing and reading both change the global shell::FileHeader, so a test that
// needs the header of a certain file must load it first.
class GatherNmoCorrectionTest : public shell::scantest::ScanTest {
 protected:
  // A gather of `traces` traces of `samples` samples of 1 ms, traces 5 m apart from 0; sample i
  // of trace t holds value(t, i), and the header is finished by `header`.
  std::string Gather(const std::string& name, int32_t traces, int32_t samples,
                     const std::function<float(int32_t, int32_t)>& value,
                     const std::function<void(shell::TTraceRecord&, int32_t)>& trace = {},
                     const std::function<void(shell::FileHeaderGlobals&)>& header = {}) {
    // The header is global and may still hold values of the previous gather, so it goes back to
    // its defaults first. The `header` callback runs after the units are set and can therefore
    // override them.
    shell::SetFileHeaderDefaults();
    shell::FileHeader.TimeDimension = "ms";
    shell::FileHeader.DistanceDimension = "METER";
    if (header) header(shell::FileHeader);
    return WriteProfile(name, {.traces = traces, .samples = static_cast<uint16_t>(samples), .traceIncrement = 5},
                        [&](int32_t t, shell::TTraceRecord& record, shell::SampleArray& s) {
                          record.TraceNumber = t;
                          if (trace) trace(record, t);
                          for (int32_t i = 1; i <= samples; ++i) s[static_cast<size_t>(i)] = value(t, i);
                        });
  }
  // Every sample holds its own number, so that a corrected sample tells where it came from.
  static float SampleNumber(int32_t, int32_t i) { return static_cast<float>(i); }

  // Model and settings are not const because the correction writes to them: tests read back
  // model.LayerVelocity and, for a VSP, the changed trace range.
  NmoGatherResult Correct(const std::string& file, NmoModelState& model, NmoGatherSettings& settings,
                          const std::string& output = "") {
    return NMOCorrectGather(cache_, file, output, model, settings);
  }
  // Sample i of the corrected trace k of `file` as written.
  std::vector<float> WrittenTrace(const std::string& file, int32_t k) {
    // The header of `file` must be in the global one before the open asks for the record length
    // and the reads use the sample count. It stays loaded, which lets callers check FileHeader
    // fields of the output straight afterwards.
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(file);
    shell::ReadFileHeader(0, shell::HeaderModeKeepDisplay, 0);
    platform::RecordFile f;
    EXPECT_TRUE(f.Open(file, platform::OpenMode::ReadOnly, shell::TraceRecordLength()));
    std::vector<float> samples(shell::SampleArraySize, 0);
    // Traces are read in sequence into the same buffer, so after k reads it holds trace k.
    for (int32_t i = 1; i <= k; ++i) EXPECT_TRUE(shell::ReadTrace(f, samples, shell::FileHeader.NumberOfSamples));
    samples.resize(static_cast<size_t>(shell::FileHeader.NumberOfSamples) + 1);
    return samples;
  }

  GatherCache cache_;
  NeighbourWalkCache walk_;
};

// --- Reflections --------------------------------------------------------------------------------

TEST_F(GatherNmoCorrectionTest, EachSampleTakesTheSampleOfItsMoveoutTimeAndLateOnesStayZero) {
  struct Case {
    bool longOffset;
    float srDistance;
  };
  // In a single constant layer the rms and the mean velocity are equal, so the long-offset term
  // must leave the times as they are and the three cases can share one formula.
  for (const Case c : {Case{false, 0}, Case{true, 0}, Case{false, 12}}) {
    SCOPED_TRACE(testing::Message() << "long offset " << c.longOffset << ", S/R " << c.srDistance);
    const std::string file =
        Gather("G.DAT", 3, 40, SampleNumber, {}, [&](shell::FileHeaderGlobals& h) { h.SRDistance = c.srDistance; });
    NmoModelState model = Layers({{1000, 1}}, 1);  // 1 m/ms: x metres take x ms
    NmoGatherSettings settings{.ShotPosition = 0, .FirstTrace = 1, .LastTrace = 3, .LongOffset = c.longOffset};
    const NmoGatherResult r = Correct(file, model, settings, folder_ / "OUT.DAT");
    ASSERT_TRUE(r.Written);
    EXPECT_EQ(r.CorrectedTraces, 3);
    EXPECT_FLOAT_EQ(model.LayerVelocity[1], 1);
    for (int32_t k = 1; k <= 3; ++k) {
      const double x = std::hypot(5.0 * (k - 1), c.srDistance);  // the zero-offset trace keeps the S/R distance
      const std::vector<float> trace = WrittenTrace(folder_ / "OUT.DAT", k);
      for (int32_t i = 1; i <= 40; ++i) {
        // The sample index serves as time in ms. On trace 3, 10 m out with no S/R distance, sample
        // 10 takes sqrt(100 + 100) = 14.14, so 14; sample 39 takes 40.26, so 40; sample 40 would
        // need 41, past the end, and stays 0.
        const double source = std::nearbyint(std::sqrt(1.0 * i * i + x * x));
        ASSERT_FLOAT_EQ(trace[static_cast<size_t>(i)], source <= 40 ? static_cast<float>(source) : 0)
            << "trace " << k << " sample " << i;
      }
    }
    EXPECT_EQ(shell::FileHeader.XAxisText, "normal moveout");
    EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, 1);
  }
}

TEST_F(GatherNmoCorrectionTest, TheStackIsTheSumOverHalfTheCountAndTheHeaderCountsTheCorrectedTraces) {
  // Traces 1 and 2 lie 2.5 m on either side of the shot: the same moveout, the same trace.
  const std::string file = Gather("G.DAT", 4, 30, [](int32_t, int32_t i) { return i == 10 ? 7.0F : 0.0F; });
  NmoModelState model = Layers({{1000, 2}}, 2);
  // With 2 m/ms the offset of 2.5 m adds 1.25 ms under the root: sample 10 takes sqrt(100 +
  // 1.5625) = 10.08, rounded to 10, so the spike does not move.
  NmoGatherSettings settings{.ShotPosition = 2.5F, .FirstTrace = 1, .LastTrace = 2};
  const NmoGatherResult r = Correct(file, model, settings);
  EXPECT_EQ(r.CorrectedTraces, 2);
  EXPECT_EQ(shell::FileHeader.NumberOfTraces, 2);
  EXPECT_EQ(shell::InputHeader.InputNumberOfTraces, 4);
  int32_t peak = 0;
  for (int32_t i = 1; i <= 30; ++i)
    peak = r.Stack[static_cast<size_t>(i)] > r.Stack[static_cast<size_t>(peak)] ? i : peak;
  // The sum 7 + 7 is divided by half the count, 2 / 2 = 1, and so remains 14.
  EXPECT_FLOAT_EQ(r.Stack[static_cast<size_t>(peak)], 14);  // twice the amplitude
  // One trace is its own stack.
  settings.LastTrace = 1;
  EXPECT_FLOAT_EQ(Correct(file, model, settings).Stack[static_cast<size_t>(peak)], 7);
}

TEST_F(GatherNmoCorrectionTest, TheStackConvertedToDepthPutsAReflectorAtHalfItsTimeTimesTheVelocity) {
  struct Case {
    int32_t language;
    std::string yAxis;
  };
  // Languages 0 and 1 each write their own depth label; with 2 the input's "time" has to survive,
  // which is why the gather sets that text explicitly.
  for (const Case& c : {Case{0, "depth [METER]"}, Case{1, "TIEFE [METER]"}, Case{2, "time"}}) {
    const std::string file = Gather(
        "G.DAT", 1, 101, [](int32_t, int32_t i) { return i == 40 ? 1.0F : 0.0F; }, {},
        [](shell::FileHeaderGlobals& h) { h.YAxisText = "time"; });
    NmoModelState model = Layers({{1000, 2}}, 2);  // 2 m/ms
    NmoGatherSettings settings{
        .FirstTrace = 1, .LastTrace = 1, .ConvertToDepth = true, .MaxDepth = 100, .AxisLanguage = c.language};
    const NmoGatherResult r = Correct(file, model, settings, folder_ / "OUT.DAT");
    ASSERT_TRUE(r.Written);
    int32_t k = 0;
    for (int32_t i = 1; i <= 101; ++i) k = r.Stack[static_cast<size_t>(i)] != 0 ? i : k;
    ASSERT_GT(k, 0);
    // Sample k lies at (k - 1) dz, with 101 samples covering 0 to 100 m. The tolerance is one such
    // step.
    EXPECT_NEAR((k - 1) * 1.0, 2 * 40 / 2.0, 1.0);  // dz = 1 m, reflector at v t / 2 = 40 m
    shell::FileHeader.HeaderFileName = folder_ / "OUT.PAR";
    shell::ReadFileHeader(0, shell::HeaderModeKeepDisplay, 0);
    EXPECT_EQ(shell::FileHeader.YAxisText, c.yAxis);
    EXPECT_FLOAT_EQ(shell::FileHeader.TimeIncrement, 1);
    EXPECT_EQ(shell::FileHeader.TimeDimension.Str(), "METER");
  }
}

TEST_F(GatherNmoCorrectionTest, ALayerVelocityOfZeroEndsTheCorrectionWithOneMessageAndNoFile) {
  const std::string file = Gather("G.DAT", 3, 20, SampleNumber);
  // The zero velocity sits in the second layer, from 5 to 1000 m, below a valid one. Three traces
  // are requested, yet the message must come once and not per trace.
  NmoModelState model = Layers({{5, 1}, {1000, 0}}, 1);
  NmoGatherSettings settings{.FirstTrace = 1, .LastTrace = 3};
  const NmoGatherResult r = Correct(file, model, settings, folder_ / "OUT.DAT");
  EXPECT_TRUE(r.VelocityFailed);
  EXPECT_FALSE(r.Written);
  EXPECT_EQ(prompter_.Messages(),
            (std::vector<platform::ShownMessage>{{platform::MessageKind::Error, "velocity <= 0"}}));
  EXPECT_FALSE(platform::FileExists(folder_ / "OUT.DAT"));
  EXPECT_FALSE(platform::FileExists(folder_ / "OUT.PAR"));
}

TEST_F(GatherNmoCorrectionTest, AWriteFailureStopsTheWritingWithOneMessageAndWritesNoHeader) {
  // Forty traces of 1000 samples pass the limit of 20000 bytes even at one byte a sample, so the
  // output cannot be completed. The gather itself has to be written before the limit applies.
  const std::string file = Gather("G.DAT", 40, 1000, SampleNumber);
  NmoModelState model = Layers({{1000, 1}}, 1);
  NmoGatherSettings settings{.FirstTrace = 1, .LastTrace = 40};
  NmoGatherResult r;
  {
    const platform::testsupport::FileSizeLimit limit(20000);
    r = Correct(file, model, settings, folder_ / "OUT.DAT");
  }
  EXPECT_FALSE(r.Written);
  EXPECT_EQ(r.CorrectedTraces, 40);  // the stack is still made
  EXPECT_EQ(prompter_.Messages().size(), 1U);
  EXPECT_FALSE(platform::FileExists(folder_ / "OUT.PAR"));
  EXPECT_FALSE(platform::FileExists(folder_ / "OUT.DAT"));
}

TEST_F(GatherNmoCorrectionTest, AGatherThatCannotBeOpenedCorrectsNothing) {
  const std::string file = Gather("G.DAT", 3, 20, SampleNumber);
  platform::DeleteFile(file);
  NmoModelState model = Layers({{1000, 1}}, 1);
  NmoGatherSettings settings{.FirstTrace = 1, .LastTrace = 3};
  const NmoGatherResult r = Correct(file, model, settings, folder_ / "OUT.DAT");
  EXPECT_EQ(r.CorrectedTraces, 0);
  EXPECT_FALSE(r.Written);
  // The stack is still sized for the 20 samples of the gather plus the unused element 0, so it can
  // be indexed as after a successful run.
  EXPECT_EQ(r.Stack, std::vector<float>(21, 0));
  EXPECT_FALSE(platform::FileExists(folder_ / "OUT.DAT"));
}

// --- VSP ----------------------------------------------------------------------------------------

TEST_F(GatherNmoCorrectionTest, TheVspCorridorAfterTheDirectArrivalIsTaperedCutAndShiftedDown) {
  struct Case {
    const char* what;
    float width, taper;
    double receiverDepth;
    std::vector<std::pair<int32_t, float>> nonZero;  // output sample, value
  };
  // 1 m/ms down to 5 m, then 100 m/ms below: the direct arrival at 10 m comes at 10 ms, as
  // below the deepest boundary the last layer's velocity holds.
  const std::vector<Case> cases = {
      {"corridor 0, taper 0", 0, 0, 10, {}},
      {"corridor 5", 5, 0, 10, {{21, 11}, {22, 12}, {23, 13}, {24, 14}}},
      {"taper 2", 5, 2, 10, {{21, 5.5F}, {22, 12}, {23, 13}, {24, 14}}},
      {"direct arrival beyond the trace", 50, 0, 80, {}},
  };
  // With the arrival at 10 ms and a width of 5, samples 11 to 14 pass and move down by another 10,
  // to 21 to 24. A taper of 2 weights the first by 1/2, giving 5.5, and the second by 2/2. At 80 m
  // the arrival is expected past the 60 samples, and nothing is left.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = Gather("VSP.DAT", 2, 60, SampleNumber,
                                    [&](shell::TTraceRecord& record, int32_t) { record.RecZ = c.receiverDepth; });
    NmoModelState model = Layers({{5, 1}}, 100);
    // Trace 2 alone is asked for on purpose: a VSP correction must widen the range to the whole
    // gather and write that back into the settings.
    NmoGatherSettings settings{
        .Vsp = true, .FirstTrace = 2, .LastTrace = 2, .CorridorWidth = c.width, .CorridorTaper = c.taper};
    const NmoGatherResult r = Correct(file, model, settings, folder_ / "OUT.DAT");
    EXPECT_EQ(settings.FirstTrace, 1);  // the whole gather
    EXPECT_EQ(settings.LastTrace, 2);
    EXPECT_EQ(r.CorrectedTraces, 2);
    std::vector<float> expected(61, 0);
    for (const auto& [sample, value] : c.nonZero) expected[static_cast<size_t>(sample)] = value;
    // Both traces have the same receiver depth, so one of them is enough. Comparing the full
    // length also covers the zeros outside the corridor.
    const std::vector<float> trace = WrittenTrace(folder_ / "OUT.DAT", 1);
    for (int32_t i = 1; i <= 60; ++i)
      EXPECT_NEAR(trace[static_cast<size_t>(i)], expected[static_cast<size_t>(i)], 1e-4) << i;
    EXPECT_EQ(shell::FileHeader.XAxisText, "corridor timeshifted");
  }
}

// --- Adjacent CMPs ------------------------------------------------------------------------------

class AdjacentCmpStackTest : public GatherNmoCorrectionTest {
 protected:
  // CMP_0001..CMP_0005 in one folder, each trace of gather g holding g; gather `odd` has 30
  // samples instead of 20.
  void WriteGathers(int32_t odd = 0) {
    platform::CreateFolder(folder_ / "CMP");
    for (int32_t g = 1; g <= 5; ++g) {
      names_.push_back(Gather("CMP/CMP_000" + std::to_string(g) + ".DAT", 2, g == odd ? 30 : 20,
                              [g](int32_t, int32_t) { return static_cast<float>(g); }));
    }
    // Each Gather call resets the global header, so after the loop it no longer describes gather
    // 3, around which the stack is built.
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(names_[2]);  // the current gather's header
    shell::ReadFileHeader(0, shell::HeaderModeKeepDisplay, 0);
  }
  // The gathers in the stack file, by their values.
  std::vector<int32_t> Stacked(const std::string& file) {
    std::vector<int32_t> gathers;
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(file);
    shell::ReadFileHeader(0, shell::HeaderModeKeepDisplay, 0);
    for (int32_t k = 1; k <= shell::FileHeader.NumberOfTraces; ++k) {
      // A gather holds one constant value, so moveout cannot change what sample 5 shows.
      gathers.push_back(static_cast<int32_t>(std::nearbyint(WrittenTrace(file, k)[5])));
    }
    return gathers;
  }
  // Only trace 1 of each gather is asked for. The caches and model_ are members, so a repeated
  // Build can reuse gathers and a test can change the model between two builds.
  int32_t Build(int32_t adjacent) {
    NmoGatherSettings settings{.FirstTrace = 1, .LastTrace = 1};
    return BuildAdjacentStackFile(cache_, walk_, names_[2], adjacent, folder_ / "DUMMYDA1.DAT", model_, settings);
  }
  std::vector<std::string> names_;
  NmoModelState model_ = Layers({{1000, 1}}, 1);
};

TEST_F(AdjacentCmpStackTest, TheStackFileHoldsTheNeighboursFromTheFarthestPreviousToTheFarthestNext) {
  WriteGathers();
  struct Case {
    int32_t adjacent;
    std::vector<int32_t> gathers;
  };
  // `adjacent` is a total width: half of it, in whole numbers, is taken on either side of gather
  // 3. 1 gives none, 2 gives one, 4 gives two, and 10 would give five but stops at the ends of the
  // folder.
  for (const Case& c : {Case{1, {3}}, Case{2, {2, 3, 4}}, Case{4, {1, 2, 3, 4, 5}}, Case{10, {1, 2, 3, 4, 5}}}) {
    EXPECT_EQ(Build(c.adjacent), static_cast<int32_t>(c.gathers.size()));
    EXPECT_EQ(Stacked(folder_ / "DUMMYDA1.DAT"), c.gathers) << c.adjacent;
  }
  EXPECT_EQ(shell::FileFilters.ProcessingFileFilter, "");  // the name filter as before
}

TEST_F(AdjacentCmpStackTest, NeighboursOfAnotherSampleCountAreSkippedSilently) {
  WriteGathers(2);
  EXPECT_EQ(Build(4), 4);
  EXPECT_EQ(Stacked(folder_ / "DUMMYDA1.DAT"), (std::vector<int32_t>{1, 3, 4, 5}));
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(AdjacentCmpStackTest, UnchangedGathersAreReadOnceAndAChangedOneAgain) {
  WriteGathers();
  Build(4);
  const int64_t reads = cache_.FileReads();
  EXPECT_EQ(reads, 5);
  // New velocities call for new corrections, but the samples on file are the same, so the read
  // count must stand still.
  model_.ModelVelocities[1] = 2;  // a drag step
  Build(4);
  EXPECT_EQ(cache_.FileReads(), reads);
  Gather("CMP/CMP_0005.DAT", 2, 20, [](int32_t, int32_t) { return 9.0F; });
  // Writing gather 5 anew has changed the global header; gather 3's must be current again before
  // the build.
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(names_[2]);
  shell::ReadFileHeader(0, shell::HeaderModeKeepDisplay, 0);
  Build(4);
  EXPECT_EQ(cache_.FileReads(), reads + 1);
  EXPECT_EQ(Stacked(folder_ / "DUMMYDA1.DAT"), (std::vector<int32_t>{1, 2, 3, 4, 9}));
}

}  // namespace
}  // namespace velocity
