// The cuts of a 3D block written as the DUMMYDAT profile pair, read back byte by byte: the
// sections along x and y and the time slice, their headers and what is refused.
#include "threed/ThreeDCutFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/testing/SharedStateTest.h"
#include "platform/testing/TempFolder.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace threed {
namespace {

// Copies the bytes instead of casting a pointer, because fields such as the double at offset 46
// are not aligned. Nothing checks the range, so offset plus the size of Value must lie within
// bytes.
template <typename Value>
Value StoredValueAt(const std::string& bytes, size_t offset) {
  Value value{};
  std::memcpy(&value, bytes.data() + offset, sizeof(Value));
  return value;
}

// A trace of the float format read from the bytes of its record.
struct StoredTrace {
  int32_t TraceNumber = 0;
  double Distance = 0;
  std::vector<float> Samples;
};

// The traces of a "new 32 bit floating point" trace file of `samples` samples per trace.
std::vector<StoredTrace> ReadFloatTraces(const std::string& bytes, int32_t samples) {
  // Each record is 158 bytes of trace header followed by 4 bytes per sample: 174 bytes for 4
  // samples, 170 for 3. A wrong sample count would shift every record after the first.
  const size_t length = 158 + 4 * static_cast<size_t>(samples);
  std::vector<StoredTrace> traces;
  // Stops at the last whole record; an incomplete one at the end is not returned.
  for (size_t start = 0; start + length <= bytes.size(); start += length) {
    StoredTrace trace{StoredValueAt<int32_t>(bytes, start), StoredValueAt<double>(bytes, start + 46), {}};
    for (int32_t j = 0; j < samples; ++j) trace.Samples.push_back(StoredValueAt<float>(bytes, start + 158 + 4 * size_t(j)));
    traces.push_back(trace);
  }
  return traces;
}

class ThreeDCutFileTest : public platform::testsupport::SharedStateTest {
 protected:
  void SetUp() override {
    SharedStateTest::SetUp();
    shell::Globals.ProjectDir = folder_.Path();
    shell::FileHeader.DataFormat = 3;
    // nt = 4 samples, nx = 2 traces, ny = 3 lines; value 100 t + 10 x + y (from 1).
    block_.Resize(4, 2, 3);
    for (int32_t t = 0; t < 4; ++t) {
      for (int32_t x = 0; x < 2; ++x) {
        for (int32_t y = 0; y < 3; ++y) block_(t, x, y) = float(100 * (t + 1) + 10 * (x + 1) + y + 1);
      }
    }
  }
  // The increments come first, then the starts, both in the order x, y, time. The expected headers
  // below rely on this order.
  ThreeDCutSource Source() const { return {block_, 0.5F, 0.25F, 2.0F, 10, 20, 30}; }
  std::string Read(const char* name) const {
    std::string content;
    platform::ReadWholeFile(folder_.Path() + "/" + name, content);
    return content;
  }

  platform::testsupport::TempFolder folder_;
  processing::T3DSingleArray block_;
};

TEST_F(ThreeDCutFileTest, EachCutKindWritesItsTracesFromTheBlock) {
  struct Case {
    int32_t Type;
    int32_t Index;
    int32_t Traces, Samples;
    double TraceIncrement, SampleInterval, XStart, StartTime;
    float (*Expected)(int32_t trace, int32_t sample);  // both from 1
  };
  const Case cases[] = {
      {XSectionCut, 3, 2, 4, 0.5, 2.0, 10, 30, [](int32_t i, int32_t j) { return float(100 * j + 10 * i + 3); }},
      {YSectionCut, 2, 3, 4, 0.25, 2.0, 20, 30, [](int32_t i, int32_t j) { return float(100 * j + 20 + i); }},
      {TimeSliceCut, 4, 2, 3, 0.5, 0.25, 10, 20, [](int32_t i, int32_t j) { return float(400 + 10 * i + j); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Type);
    shell::Globals.OutputFileName = "kept.dat";
    ASSERT_TRUE(Write3DCutAsDummyFile(Source(), c.Index, c.Type));
    EXPECT_EQ(shell::Globals.OutputFileName, "kept.dat") << "the output name comes back";
    const std::string header = Read("DUMMYDAT.PAR");
    // Guards the reads below, the last of which ends at byte 556.
    ASSERT_GE(header.size(), 652U);
    EXPECT_EQ(StoredValueAt<int32_t>(header, 420), c.Samples);
    EXPECT_EQ(StoredValueAt<int32_t>(header, 484), c.Traces);
    EXPECT_DOUBLE_EQ(StoredValueAt<double>(header, 492), c.TraceIncrement);
    EXPECT_DOUBLE_EQ(StoredValueAt<double>(header, 500), c.SampleInterval);
    EXPECT_DOUBLE_EQ(StoredValueAt<double>(header, 516), c.StartTime);
    EXPECT_DOUBLE_EQ(StoredValueAt<double>(header, 548), c.XStart);
    const std::vector<StoredTrace> traces = ReadFloatTraces(Read("DUMMYDAT.DAT"), c.Samples);
    ASSERT_EQ(traces.size(), size_t(c.Traces));
    for (int32_t i = 1; i <= c.Traces; ++i) {
      const StoredTrace& trace = traces[size_t(i - 1)];
      EXPECT_EQ(trace.TraceNumber, i);
      // The distance counts from 0 whatever the start of the cut: trace 3 of the y-section holds
      // 0.5, while its start, 20, stands in the header.
      EXPECT_DOUBLE_EQ(trace.Distance, (i - 1) * c.TraceIncrement);
      for (int32_t j = 1; j <= c.Samples; ++j) EXPECT_EQ(trace.Samples[size_t(j - 1)], c.Expected(i, j)) << i << "/" << j;
    }
  }
}

TEST_F(ThreeDCutFileTest, AnIndexOutsideItsKindOrAnotherKindWritesNothing) {
  struct Case {
    int32_t Type, Index;
  };
  // The block has 3 lines, 2 traces and 4 samples, so 4, 3 and 5 are each one past the end and 0
  // is one before the start. The last case pairs an index that fits with a kind that does not
  // exist.
  for (const Case c : {Case{XSectionCut, 4}, Case{YSectionCut, 3}, Case{TimeSliceCut, 5}, Case{TimeSliceCut, 0},
                       Case{4, 1}}) {
    EXPECT_FALSE(Write3DCutAsDummyFile(Source(), c.Index, c.Type)) << c.Type << "/" << c.Index;
  }
  EXPECT_FALSE(platform::FileExists(folder_.Path() + "/DUMMYDAT.DAT"));
}

}  // namespace
}  // namespace threed
