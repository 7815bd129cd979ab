// The passes over every listed file's header before a conversion: the earliest start time of
// the BGR recordings and the longest trace of combined NICOLET and SEG2 files.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "io/import/tests/ImportRunFixture.h"

namespace io {
namespace {

// The header values a test input file gives.
struct TestHeader {
  double startTime = 0;
  int32_t samples = 5;  // samples stored per trace
};

// What a run let the reader see: the header-only reads and the frame values at every trace.
struct ReaderLog {
  std::vector<std::string> headerReads;
  std::vector<double> earliestStartTimes;
  std::vector<int32_t> maxSampleCounts;
};

// A reader of one trace per file whose header gives the values listed for the file's name;
// a file without an entry cannot be opened.
class HeaderTableReader : public ImportFormatReader {
 public:
  HeaderTableReader(std::map<std::string, TestHeader> headers, ReaderLog& log)
      : headers_(std::move(headers)), log_(log) {}
  bool OpenInput(const std::string& path, ImportFrame& frame) override {
    const auto header = headers_.find(path.substr(path.rfind('/') + 1));
    if (header == headers_.end()) return false;
    shell::FileHeader.StartTime = header->second.startTime;
    frame.InputSampleCount = header->second.samples;
    read_ = false;
    return true;
  }
  bool ReadHeaderOnly(const std::string& path, ImportFrame& frame) override {
    log_.headerReads.push_back(path.substr(path.rfind('/') + 1));
    return ImportFormatReader::ReadHeaderOnly(path, frame);
  }
  bool ReadTrace(ImportFrame& frame) override {
    log_.earliestStartTimes.push_back(frame.EarliestStartTime);
    log_.maxSampleCounts.push_back(frame.MaxSampleCount);
    read_ = true;
    return true;
  }
  bool AtEnd() const override { return read_; }
  void CloseInput() override {}

 private:
  std::map<std::string, TestHeader> headers_;
  ReaderLog& log_;
  bool read_ = false;
};

class ConversionPrePassesTest : public importtest::ImportRunFixture {
 protected:
  ReaderLog ConvertWithHeaders(int32_t code, const std::map<std::string, TestHeader>& headers) {
    ReaderLog log;
    Convert(code, [&headers, &log](int32_t) -> std::unique_ptr<ImportFormatReader> {
      return std::make_unique<HeaderTableReader>(headers, log);
    });
    return log;
  }
};

TEST_F(ConversionPrePassesTest, BgrRecordingsLearnTheEarliestStartTimeOfAllFilesBeforeTheFirstTrace) {
  ImportConversion.ConversionSequence = "combine lines/shots";
  ChooseFiles({"shot1.emr", "shot2.emr", "shot3.emr"});
  const std::map<std::string, TestHeader> headers{{"shot1.emr", {12}}, {"shot2.emr", {10}}, {"shot3.emr", {14}}};
  for (const int32_t code : {7, 12}) {
    SCOPED_TRACE(code);
    const ReaderLog log = ConvertWithHeaders(code, headers);
    EXPECT_EQ(log.headerReads, (std::vector<std::string>{"shot1.emr", "shot2.emr", "shot3.emr"}));
    EXPECT_EQ(log.earliestStartTimes, (std::vector<double>(3, 10)));
  }
  // Other formats read no header twice.
  const ReaderLog log = ConvertWithHeaders(20, headers);
  EXPECT_TRUE(log.headerReads.empty());
  EXPECT_EQ(log.earliestStartTimes, (std::vector<double>(3, 1e20)));
}

struct LongestTraceCase {
  const char* name;
  int32_t code;
  const char* sequence;
  bool checkTraceLength;
  int32_t expected;  // MaxSampleCount seen at every trace
};

class LongestTraceTest : public ConversionPrePassesTest, public ::testing::WithParamInterface<LongestTraceCase> {};

TEST_P(LongestTraceTest, CombinedFilesLearnTheLongestTraceWhenAsked) {
  const LongestTraceCase& c = GetParam();
  ImportConversion.ConversionSequence = c.sequence;
  ImportRun.CheckTraceLength = c.checkTraceLength;
  ChooseFiles({"line1.dat", "line2.dat", "line3.dat"});
  const ReaderLog log =
      ConvertWithHeaders(c.code, {{"line1.dat", {0, 500}}, {"line2.dat", {0, 1000}}, {"line3.dat", {0, 700}}});
  EXPECT_EQ(log.maxSampleCounts, std::vector<int32_t>(3, c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LongestTraceTest,
    ::testing::Values(LongestTraceCase{"nicolet", 13, "combine lines/shots", true, 1000},
                      LongestTraceCase{"seg2", 21, "combine lines/shots", true, 1000},
                      LongestTraceCase{"notAsked", 13, "combine lines/shots", false, 0},
                      LongestTraceCase{"notCombined", 21, "no", true, 0},
                      LongestTraceCase{"otherFormat", 20, "combine lines/shots", true, 0}),
    [](const ::testing::TestParamInfo<LongestTraceCase>& info) { return std::string(info.param.name); });

TEST_F(ConversionPrePassesTest, TheLongestTracePassStopsAtAFileItCannotOpenAndDoesNotTrustAbsurdCounts) {
  ImportConversion.ConversionSequence = "combine lines/shots";
  ImportRun.CheckTraceLength = true;
  ChooseFiles({"line1.dat", "missing.dat", "line3.dat"});
  const ReaderLog log = ConvertWithHeaders(13, {{"line1.dat", {0, 500}}, {"line3.dat", {0, 1000}}});
  // The pass ends at the missing file; the conversion goes on and stops there too.
  const std::string message = "error during assigning import file " + inputDir_ + "/missing.dat";
  EXPECT_EQ(prompter_.MessageTexts(), (std::vector<std::string>{message, message}));
  EXPECT_EQ(log.maxSampleCounts, std::vector<int32_t>{500});

  ChooseFiles({"line1.dat", "huge.dat"});
  EXPECT_EQ(ConvertWithHeaders(13, {{"line1.dat", {0, 500}}, {"huge.dat", {0, 100000}}}).maxSampleCounts,
            (std::vector<int32_t>(2, 65500)));
}

}  // namespace
}  // namespace io
