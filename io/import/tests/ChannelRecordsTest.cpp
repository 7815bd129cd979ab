// The formats whose records carry their channels: two channels side by side in one record, or
// a channel number in every record that picks the channel output.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "io/import/tests/ImportRunFixture.h"

namespace io {
namespace {

// One record of the test input: the channel number it names (from 1) and whether the reader
// marks it as not to be written.
struct TestRecord {
  int32_t channel = 1;
  bool skip = false;
};

// A reader of `records` in `channels` channels. Record r holds 1000 r + i at sample i of the
// first channel and -(1000 r + i) at sample i of the second.
class ChannelRecordReader : public ImportFormatReader {
 public:
  ChannelRecordReader(std::vector<TestRecord> records, int32_t channels)
      : records_(std::move(records)), channels_(channels) {}
  bool OpenInput(const std::string& /*path*/, ImportFrame& frame) override {
    frame.ChannelCount = channels_;
    return true;
  }
  bool ReadTrace(ImportFrame& frame) override {
    const TestRecord& record = records_[read_++];
    for (int32_t i = 1; i <= shell::FileHeader.NumberOfSamples; ++i) {
      const float value = static_cast<float>(1000 * read_ + i);
      shell::Traces.TraceBuffer[static_cast<size_t>(i)] = value;
      frame.TraceBuffer2[static_cast<size_t>(i)] = -value;
    }
    frame.SkipTrace = record.skip;
    frame.ChannelIndex = record.channel - 1;
    return true;
  }
  bool AtEnd() const override { return read_ >= records_.size(); }
  void CloseInput() override {}

 private:
  std::vector<TestRecord> records_;
  int32_t channels_;
  size_t read_ = 0;
};

class ChannelRecordsTest : public importtest::ImportRunFixture {
 protected:
  void SetUp() override {
    ImportRunFixture::SetUp();
    InputFile("records1.dat", "");
    ChooseFiles({"records1.dat"});
  }
  // Converts the records; reading a profile back leaves its header in the globals, so every
  // run starts again from line 3.
  static bool ConvertRecords(int32_t code, const std::vector<TestRecord>& records, int32_t channels) {
    shell::FileHeader.LineNumber = 3;
    return Convert(code, [records, channels](int32_t) -> std::unique_ptr<ImportFormatReader> {
      return std::make_unique<ChannelRecordReader>(records, channels);
    });
  }
  // The first sample of every trace of `dataFile`, and its header's trace count.
  std::vector<float> FirstSamples(const std::string& dataFile, int32_t& headerTraces) const {
    const importtest::WrittenProfile profile = ReadProfile(Output(dataFile));
    headerTraces = profile.header.NumberOfTraces;
    std::vector<float> first;
    for (const std::vector<float>& trace : profile.traces) first.push_back(trace.empty() ? 0 : trace[0]);
    return first;
  }
};

TEST_F(ChannelRecordsTest, TwoChannelRecordsFillBothChannelFilesAndSkippedRecordsAreLeftOut) {
  const std::vector<TestRecord> records{{}, {1, true}, {}, {}};
  for (const int32_t code : {16, 36}) {
    SCOPED_TRACE(code);
    ASSERT_FALSE(ConvertRecords(code, records, 2));
    int32_t traces = 0;
    EXPECT_EQ(FirstSamples("RECORDS1_03.DAT", traces), (std::vector<float>{1001, 3001, 4001}));
    EXPECT_EQ(traces, 3);
    EXPECT_EQ(FirstSamples("RECORDS1_04.DAT", traces), (std::vector<float>{-1001, -3001, -4001}));
    EXPECT_EQ(traces, 3);

    // One channel: the first channel's samples go to the single output.
    ASSERT_FALSE(ConvertRecords(code, records, 1));
    EXPECT_EQ(FirstSamples("RECORDS1.DAT", traces), (std::vector<float>{1001, 3001, 4001}));
    EXPECT_EQ(traces, 3);
  }
}

TEST_F(ChannelRecordsTest, ARecordGoesToTheChannelItNamesAndOneNamingNoChannelIsCountedInTheReport) {
  constexpr int32_t kUwb = 38;
  ASSERT_FALSE(ConvertRecords(kUwb, {{1}, {2}, {0}, {2}, {3}, {1}, {2}}, 2));

  int32_t traces = 0;
  EXPECT_EQ(FirstSamples("RECORDS1_03.DAT", traces), (std::vector<float>{1001, 6001}));
  EXPECT_EQ(traces, 2);
  EXPECT_EQ(FirstSamples("RECORDS1_04.DAT", traces), (std::vector<float>{2001, 4001, 7001}));
  EXPECT_EQ(traces, 3);
  const std::string report = FileContent(projectDir_ + "/IMPORT.REP");
  EXPECT_NE(report.find("  records not written (channel number 0 or above the channel count): 2 "), std::string::npos);
  EXPECT_EQ(report.size() % 162, 0U);

  // With one channel the channel numbers do not matter.
  ASSERT_FALSE(ConvertRecords(kUwb, {{1}, {0}, {5}}, 1));
  EXPECT_EQ(FirstSamples("RECORDS1.DAT", traces), (std::vector<float>{1001, 2001, 3001}));
  EXPECT_EQ(traces, 3);
}

}  // namespace
}  // namespace io
