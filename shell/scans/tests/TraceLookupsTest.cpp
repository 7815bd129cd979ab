/*
 * Checks the lookups that search a profile's trace headers or copy header fields into columns.
 * Columns count from 1 like the traces, so slot 0 holds no trace. Some arrays are shorter or
 * longer than the profile, and preset values show which slots were left untouched. Several readers
 * take the data file name as an argument, while ReadPrimaryFileDistances uses the global
 * DataFileNames[1].
 */
#include "shell/scans/TraceLookups.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "shell/state/ShellState.h"
#include "shell/profile/ProfileState.h"
#include "shell/testing/ScanTestProfile.h"

namespace shell {
namespace {

class TraceLookupsTest : public scantest::ScanTest {
 protected:
  // Four traces at distances 0, 1, 2, 1 with receivers at (10t, 5), gains t / 2, field records
  // 100 + t and samples 10t + i.
  std::string WriteLine() {
    // Slot 0 is a filler; traces 2 and 4 share distance 1 to test a tie.
    const double distances[] = {0, 0, 1, 2, 1};
    return WriteProfile("LINE.DAT", {.traces = 4, .samples = 3, .traceIncrement = 2, .profileStart = 5},
                        [&](int32_t t, TTraceRecord& h, SampleArray& s) {
                          h.Distance = distances[t];
                          h.RecX = 10.0 * t;
                          h.RecY = 5;
                          h.ShotX = -t;
                          h.ShotZ = 3;
                          h.Gain = t / 2.0f;
                          h.FieldRecordNumber = 100 + t;
                          h.Marker = static_cast<uint16_t>(t);
                          for (int i = 1; i <= 3; ++i) s[i] = 10.0f * t + i;
                        });
  }
};

TEST_F(TraceLookupsTest, NearestDistanceFromFileOrArray) {
  const std::string data = WriteLine();
  int32_t trace = 0;
  float distance = -1;
  FindTraceNearestDistance(1.2f, trace, {}, false, distance, data);
  EXPECT_EQ(trace, 2);  // the first of the two traces at 1
  EXPECT_EQ(distance, 1);
  // Slot 5 with 3.1 would be nearest to 3.2, but only the header's four traces are searched; of
  // those, trace 2 is 0.2 away and trace 3 is 0.3.
  const std::vector<float> distances = {0, 7, 3, 3.5f, 9, 3.1f};  // beyond NumberOfTraces: not searched
  FindTraceNearestDistance(3.2f, trace, distances, true, distance, data);
  EXPECT_EQ(trace, 2);
  EXPECT_EQ(distance, 3);
}

TEST_F(TraceLookupsTest, NearestReceiverAndCoordinateColumns) {
  const std::string data = WriteLine();
  int32_t trace = 0;
  double distance = 0, recX = 0, recY = 0;
  // Receiver 3 at (30, 5) is off by 1 in x and in y, receiver 4 by 9 in x.
  FindTraceNearestReceiverXY(31, 4, trace, distance, recX, recY, data);
  EXPECT_EQ(trace, 3);
  EXPECT_EQ(distance, 2);
  EXPECT_EQ(recX, 30);
  EXPECT_EQ(recY, 5);

  ShotReceiverCoordinates c;
  // Starts true so that success has to clear it; the missing file then has to set it again.
  bool failed = true;
  ReadShotReceiverCoordinates(data, c, failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(c.ShotX, (std::vector<double>{0, -1, -2, -3, -4}));
  EXPECT_EQ(c.RecX[4], 40);
  EXPECT_EQ(c.ShotZ[2], 3);
  ReadShotReceiverCoordinates(PathOf("NONE.DAT"), c, failed);
  EXPECT_TRUE(failed);
}

TEST_F(TraceLookupsTest, DistanceColumns) {
  const std::string data = WriteLine();
  // The function takes no file name and reads entry 1 of this table, so it must be set beforehand.
  FileHeader.DataFileNames[1] = data;
  Globals.DistanceWorkBuffer.assign(DistanceWorkBufferSize + 1, 0.0f);
  int32_t recordLength = 0;
  ReadPrimaryFileDistances(recordLength);
  EXPECT_EQ(recordLength, 158 + 4 * 3);
  // Slots 1 to 4 are the traces; slots 0 and 5 keep the zero from assign.
  EXPECT_EQ(std::vector<float>(Globals.DistanceWorkBuffer.begin(), Globals.DistanceWorkBuffer.begin() + 6),
            (std::vector<float>{0, 0, 1, 2, 1, 0}));

  platform::RecordFile file;
  ASSERT_TRUE(file.Open(data, platform::OpenMode::ReadOnly, TraceRecordLength()));
  std::vector<float> distances(4, -1.0f);  // room for three traces only
  std::vector<uint16_t> markers(6, 0);
  ReadTraceDistancesAndMarkers(file, distances, markers, 4, 3);
  // Slot 0 keeps its -1 and trace 4 is dropped for lack of room, while the longer marker array
  // takes all four.
  EXPECT_EQ(distances, (std::vector<float>{-1, 0, 1, 2}));
  EXPECT_EQ(markers, (std::vector<uint16_t>{0, 1, 2, 3, 4, 0}));
  // The file stands at its start again after the pass.
  EXPECT_EQ(file.Position(), 0);

  ReadFieldRecordNumbers(data);
  EXPECT_EQ(FieldRecordNumberTable, (std::vector<int32_t>{0, 101, 102, 103, 104}));
  // Room for two traces, so only the gains 0.5 and 1 are stored.
  std::vector<float> gains(3, 0.0f);
  ReadTraceGains(gains);
  EXPECT_EQ(gains, (std::vector<float>{0, 0.5f, 1}));
}

TEST_F(TraceLookupsTest, DistanceRangeAndTheAllZeroReset) {
  const std::string data = WriteLine();
  scantest::FakeScanServices services;
  services.headerDistances = true;
  SetScanServices(&services);
  InputHeader.InputNumberOfTraces = 4;
  float minimum = 0, maximum = 0;
  bool failed = true;
  GetTraceDistanceRange(data, minimum, maximum, failed);
  EXPECT_FALSE(failed);
  EXPECT_EQ(minimum, 0);
  EXPECT_EQ(maximum, 2);

  // Distances that are all zero count as a failure and also switch off the use of header distances
  // in the services.
  const std::string zeros = WriteProfile("ZERO.DAT", {.traces = 3}, [](int32_t, TTraceRecord&, SampleArray&) {});
  GetTraceDistanceRange(zeros, minimum, maximum, failed);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(services.headerDistances);
  EXPECT_EQ(prompter_.MessageTexts(), std::vector<std::string>{"all traceheader distancies 0 - reset"});
}

TEST_F(TraceLookupsTest, TraceAtPositionIsClampedToTheProfile) {
  const std::string data = WriteLine();
  const int32_t recordLength = TraceRecordLength();
  struct Case {
    double x;
    float firstSample;
  };
  // The trace follows from (x - 5) / 2 + 1: 9.1 gives 3.05 and so trace 3, -1 gives -2 and is
  // raised to 1, and 1e9 is lowered to 4.
  for (const Case& c : {Case{5 - 3 * 2.0, 11}, Case{9.1, 31}, Case{1e9, 41}}) {
    SampleArray samples{};
    samples[3] = -1;
    ReadTraceAtPosition(data, recordLength, 3, 4, 2, c.x, 5, 2, samples);
    EXPECT_EQ(samples[1], c.firstSample) << c.x;
    EXPECT_EQ(samples[3], -1);  // only n samples
  }
  SampleArray samples{};
  // An unreadable file clears the sample instead of keeping what was there.
  samples[1] = 5;
  ReadTraceAtPosition(PathOf("NONE.DAT"), recordLength, 3, 4, 2, 5, 5, 2, samples);
  EXPECT_EQ(samples[1], 0);
}

TEST_F(TraceLookupsTest, TruncatedFileYieldsWhatItHolds) {
  const std::string data = WriteLine();
  // Two whole records and 7 bytes of a third: the partial one is not used, and the table keeps its
  // full length with zeros for traces 3 and 4.
  std::filesystem::resize_file(data, 2 * static_cast<uintmax_t>(TraceRecordLength()) + 7);
  ReadFieldRecordNumbers(data);
  EXPECT_EQ(FieldRecordNumberTable, (std::vector<int32_t>{0, 101, 102, 0, 0}));
}

}  // namespace
}  // namespace shell
