/*
 * Tests the transfer of positions from the marked traces of a second profile to the marked traces
 * of a data file. Marked traces are paired by their order, first with first, whatever their trace
 * numbers are. The fixture writes both profiles with values computed from the trace number, so
 * every header read back shows which trace it came from. The tests cover a full match, marked
 * traces left without a partner, and runs that fail and must leave the data file unchanged.
 */
#include "io/headertables/MarkerPositionTransfer.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/testing/FileSizeLimit.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/testing/ScanTestProfile.h"

namespace headers {
namespace {

// The two profiles differ in sample format and sample count, so a header copied over without
// adapting it to the data file would be noticed.
class MarkerPositionTransferTest : public shell::scantest::ScanTest {
 protected:
  // LINE.DAT: 8 traces of 3 float samples, marked where `marked` says (marker 7), RecX 1000 + t,
  // time delay 0.5 t, gain 2, trace number 100 + t.
  std::string WriteData(const std::set<int32_t>& marked) {
    return WriteProfile("LINE.DAT", {.traces = 8, .samples = 3}, [&](int32_t t, shell::TTraceRecord& h, auto& s) {
      h.Marker = marked.count(t) != 0 ? 7 : 0;
      // The sample count 77 and the trace numbers from 101 up are wrong for this file on purpose:
      // a header that takes a new position must come back with 3 samples and its real trace
      // number, and an untouched one keeps its odd trace number.
      h.RecX = 1000 + t, h.TimeDelay = 0.5F * t, h.Gain = 2, h.TraceNumber = 100 + t, h.NumberOfSamples = 77;
      s[1] = static_cast<float>(t), s[2] = -1, s[3] = 2;
    });
  }

  // SECOND.DAT in 16-bit format with 5 samples: trace t at RecX 10 t, ShotY -t, TimeCollect 60 t,
  // marker 20 + t on the traces of `marked`.
  std::string WriteSecond(int32_t traces, const std::set<int32_t>& marked) {
    return WriteProfile("SECOND.DAT", {.traces = traces, .samples = 5, .format = 2},
                        [&](int32_t t, shell::TTraceRecord& h, auto&) {
                          // The marker code names its source, for example 24 on trace 4. Delay 99
                          // and gain 9 must not turn up in the data file.
                          h.Marker = marked.count(t) != 0 ? static_cast<uint16_t>(20 + t) : 0;
                          h.RecX = 10.0 * t, h.ShotY = -t, h.TimeCollect = 60.0 * t, h.TimeDelay = 99, h.Gain = 9;
                        });
  }

  std::vector<shell::TTraceHeader> Headers(const std::string& path) {
    // Reads the header of this profile again, because the global file header may still describe
    // another one.
    shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(path);
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
    std::vector<shell::TTraceHeader> headers;
    shell::ForEachTrace(path, shell::FileHeader.NumberOfTraces, [&](int32_t t) {
      headers.push_back(shell::Traces.TraceHeader);
      // Holds for files from WriteData, whose first sample is the trace number; it shows that the
      // samples survived the transfer.
      EXPECT_EQ(shell::Traces.TraceBuffer[1], static_cast<float>(t)) << "samples of trace " << t;
    });
    return headers;
  }
};

// Data traces 3, 5 and 8 take the headers of 2, 4 and 7. The marked traces 9 and 11 of the second
// profile are left over, which gives no message.
TEST_F(MarkerPositionTransferTest, MarkedTracesTakeTheMarkedHeadersOfTheSecondProfileInOrder) {
  const std::string second = WriteSecond(12, {2, 4, 7, 9, 11});
  const std::string data = WriteData({3, 5, 8});
  bool failed = true;
  TransferMarkerPositions(data, second, failed);
  ASSERT_FALSE(failed);
  EXPECT_TRUE(prompter_.Messages().empty());
  const std::vector<shell::TTraceHeader> h = Headers(data);
  ASSERT_EQ(h.size(), 8U);
  // Indexed by trace number from 1, so entry 0 is a filler; a 0 elsewhere means the trace keeps
  // its header.
  const int32_t partner[] = {0, 0, 0, 2, 0, 4, 0, 0, 7};  // data trace -> second-profile trace
  for (int32_t t = 1; t <= 8; ++t) {
    SCOPED_TRACE("trace " + std::to_string(t));
    const shell::TTraceHeader& x = h[static_cast<size_t>(t - 1)];
    // Delay and gain belong to the data file and stay, even where the position was replaced.
    EXPECT_FLOAT_EQ(x.TimeDelay, 0.5F * t);
    EXPECT_FLOAT_EQ(x.Gain, 2);
    if (partner[t] == 0) {
      EXPECT_EQ(x.RecX, 1000 + t);
      EXPECT_EQ(x.TraceNumber, 100 + t);
      continue;
    }
    EXPECT_EQ(x.RecX, 10.0 * partner[t]);
    EXPECT_EQ(x.ShotY, -partner[t]);
    EXPECT_EQ(x.TimeCollect, 60.0 * partner[t]);
    EXPECT_EQ(x.Marker, 20 + partner[t]);
    EXPECT_EQ(x.TraceNumber, t);
    EXPECT_EQ(x.NumberOfSamples, 3);
  }
}

// The single marked trace of the second profile goes to data trace 2. Traces 6 and 7 find none
// left; the run still counts as successful and names them in a message.
TEST_F(MarkerPositionTransferTest, MarkedTracesWithoutPartnerKeepTheirHeadersAndAreListed) {
  const std::string second = WriteSecond(4, {1});
  const std::string data = WriteData({2, 6, 7});
  bool failed = true;
  TransferMarkerPositions(data, second, failed);
  ASSERT_FALSE(failed);
  EXPECT_EQ(prompter_.LastMessageText(), "no marked trace left in " + second + " for the marked traces 6, 7");
  const std::vector<shell::TTraceHeader> h = Headers(data);
  EXPECT_EQ(h[1].RecX, 10);
  // Indexes 5 and 6 are traces 6 and 7, hence the 1 added in the checks.
  for (const size_t i : {5U, 6U}) {
    EXPECT_EQ(h[i].RecX, 1000 + static_cast<double>(i + 1));
    EXPECT_EQ(h[i].Marker, 7);
    EXPECT_EQ(h[i].TraceNumber, 101 + static_cast<int32_t>(i));
  }
}

TEST_F(MarkerPositionTransferTest, AFailedWriteLeavesTheDataFile) {
  const std::string second = WriteSecond(12, {2, 4, 7});
  const std::string data = WriteData({3, 5, 8});
  const std::string before = Contents(data);
  bool failed = false;
  {
    const platform::testsupport::FileSizeLimit limit(before.size() / 2);
    // Both profiles exist and are readable here, so the failure comes from writing the new data
    // file.
    TransferMarkerPositions(data, second, failed);
  }
  EXPECT_TRUE(failed);
  EXPECT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(Contents(data), before);
  EXPECT_TRUE(FilesOtherThan({"LINE.DAT", "LINE.PAR", "SECOND.DAT", "SECOND.PAR"}).empty());
}

TEST_F(MarkerPositionTransferTest, AMissingSecondProfileLeavesTheDataFile) {
  const std::string data = WriteData({2});
  const std::string before = Contents(data);
  bool failed = false;
  TransferMarkerPositions(data, PathOf("NONE.DAT"), failed);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(prompter_.Messages().empty());
  EXPECT_EQ(Contents(data), before);
}

}  // namespace
}  // namespace headers
