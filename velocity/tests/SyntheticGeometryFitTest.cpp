// The synthetic section cut and moved to the geometry of a gather: the time window, the shot
// and the mirrored traces of a split spread.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/ScriptedPrompter.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/testing/ScanTestProfile.h"
#include "velocity/SyntheticGeometryFit.h"

namespace velocity {
namespace {

struct WrittenTrace {
  double receiverX, shotX, distance;
  std::vector<float> samples;  // 1-based values, index 0 unused
};

class SyntheticGeometryFitTest : public shell::scantest::ScanTest {
 protected:
  // A gather of 11 traces from `xStart` at 20 m, shot at `shot`, 40 samples of 1 ms from 5 ms.
  std::string Gather(double xStart, float shot) {
    shell::FileHeader.ShotPosition = shot;
    shell::FileHeader.StartTime = 5;
    const std::string path = WriteProfile("GATHER.DAT", {.traces = 11, .samples = 40, .traceIncrement = 20,
                                                         .timeIncrement = 1, .profileStart = xStart},
                                          [](int32_t, shell::TTraceRecord&, shell::SampleArray&) {});
    shell::SetFileHeaderDefaults();
    return path;
  }

  // The synthetic: receivers at 20 .. 160 m of a shot at 0, 100 samples of 1 ms from 0;
  // sample i of trace t is 1000 t + i.
  std::string Synthetic() {
    const std::string path =
        WriteProfile("SYNTH.DAT",
                     {.traces = 8, .samples = 100, .traceIncrement = 20, .timeIncrement = 1, .profileStart = 20},
                     [](int32_t t, shell::TTraceRecord& record, shell::SampleArray& s) {
                       record.RecX = 20.0 * t;
                       record.ShotX = 0;
                       for (int32_t i = 1; i <= 100; ++i) s[static_cast<size_t>(i)] = static_cast<float>(1000 * t + i);
                     });
    shell::SetFileHeaderDefaults();
    return path;
  }

  std::vector<WrittenTrace> ReadOutput(const std::string& dataFile) {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.HeaderFileName = shell::HeaderFileNameFor(dataFile);
    shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
    std::vector<WrittenTrace> traces;
    platform::RecordFile file;
    if (!shell::OpenTraceFile(file, dataFile)) return traces;
    for (int32_t t = 1; t <= h.NumberOfTraces; ++t) {
      if (!shell::ReadTrace(file, shell::Traces.TraceBuffer, h.NumberOfSamples)) break;
      const shell::TTraceRecord& r = shell::Traces.TraceHeader;
      traces.push_back({r.RecX, r.ShotX, r.Distance,
                        std::vector<float>(shell::Traces.TraceBuffer.begin(),
                                           shell::Traces.TraceBuffer.begin() + h.NumberOfSamples + 1)});
    }
    return traces;
  }

  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter installed_{prompter_};
};

TEST_F(SyntheticGeometryFitTest, ASplitSpreadGetsEveryFittingTraceASecondTimeMirroredAtTheGathersShot) {
  // Offsets -100 .. 100 around the shot at 500.
  const std::string gather = Gather(400, 500);
  const std::string synthetic = Synthetic();
  const SyntheticFitResult fit = WriteFittedSyntheticProfile(gather, synthetic, PathOf("DUMMY.DAT"));
  ASSERT_TRUE(fit.Written) << prompter_.LastMessageText();

  const std::vector<WrittenTrace> traces = ReadOutput(PathOf("DUMMY.DAT"));
  // Offsets 20 .. 100 once and mirrored; 120 lies beyond half an increment past the range.
  std::vector<double> receivers;
  for (const WrittenTrace& t : traces) {
    receivers.push_back(t.receiverX);
    EXPECT_EQ(t.distance, t.receiverX);
    EXPECT_EQ(t.shotX, 500);
  }
  EXPECT_EQ(receivers, (std::vector<double>{520, 480, 540, 460, 560, 440, 580, 420, 600, 400}));
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  EXPECT_EQ(h.NumberOfTraces, 10);
  EXPECT_FLOAT_EQ(h.ShotPosition, 500);
  EXPECT_DOUBLE_EQ(fit.MinDistance, 400);
  EXPECT_DOUBLE_EQ(fit.MaxDistance, 600);
  EXPECT_FLOAT_EQ(fit.TraceIncrement, 20);
  // The gather's window from 5 ms: 40 samples, shifted by Round(5 / 1).
  EXPECT_EQ(h.NumberOfSamples, 40);
  EXPECT_DOUBLE_EQ(h.StartTime, 5);
  EXPECT_FLOAT_EQ(traces[0].samples[1], 1006);
  EXPECT_FLOAT_EQ(traces[1].samples[40], 1045);  // the mirrored copy of trace 1
  EXPECT_FLOAT_EQ(traces[9].samples[1], 5006);
}

TEST_F(SyntheticGeometryFitTest, AOneSidedGatherTakesTheFittingTracesOnceAndAWindowBeyondTheSamplesIsZero) {
  // Offsets 30 .. 230; the window reaches past the synthetic's 100 samples.
  shell::FileHeader.ShotPosition = 0;
  shell::FileHeader.StartTime = 80;
  const std::string gather = WriteProfile("GATHER.DAT", {.traces = 11, .samples = 40, .traceIncrement = 20,
                                                         .timeIncrement = 1, .profileStart = 30},
                                          [](int32_t, shell::TTraceRecord&, shell::SampleArray&) {});
  shell::SetFileHeaderDefaults();
  const SyntheticFitResult fit = WriteFittedSyntheticProfile(gather, Synthetic(), PathOf("DUMMY.DAT"));
  ASSERT_TRUE(fit.Written);
  const std::vector<WrittenTrace> traces = ReadOutput(PathOf("DUMMY.DAT"));
  ASSERT_EQ(traces.size(), 8U);  // 20 lies within half an increment of 30
  EXPECT_EQ(traces.front().receiverX, 20);
  EXPECT_FLOAT_EQ(traces.front().samples[20], 1100);
  EXPECT_FLOAT_EQ(traces.front().samples[21], 0);
}

TEST_F(SyntheticGeometryFitTest, NoFittingTraceOrAMissingFilePutsNothingInPlace) {
  const std::string gather = Gather(1000, 1200);  // offsets -200 .. 0: only mirrored traces fit
  shell::FileHeader.ShotPosition = 1200;
  const std::string farGather = WriteProfile("FAR.DAT", {.traces = 2, .samples = 40, .traceIncrement = 20,
                                                         .timeIncrement = 1, .profileStart = 1500},
                                             [](int32_t, shell::TTraceRecord&, shell::SampleArray&) {});
  shell::SetFileHeaderDefaults();
  EXPECT_FALSE(WriteFittedSyntheticProfile(farGather, Synthetic(), PathOf("DUMMY.DAT")).Written);
  EXPECT_EQ(prompter_.LastMessageText(), "no synthetic trace within the offset range of the gather");
  EXPECT_FALSE(WriteFittedSyntheticProfile(gather, PathOf("MISSING.DAT"), PathOf("DUMMY.DAT")).Written);
  EXPECT_FALSE(platform::FileExists(PathOf("DUMMY.DAT")));
}

}  // namespace
}  // namespace velocity
