// BGREMR output: one file per trace named from its recording's header block, the sampling
// written into the block's columns, the names kept inside the export folder and apart from each
// other, the files read back through our BGREMR import, and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headers/IoState.h"
#include "io/export/BgrEmrExport.h"
#include "io/export/RecordFormatExport.h"
#include "io/export/tests/RecordExportFixture.h"
#include "io/import/BgrImport.h"
#include "io/import/tests/BgrRecords.h"
#include "shell/profile/ProfileState.h"

namespace io::exporttest {
namespace {

float BgrSample(int32_t t, int32_t i) { return static_cast<float>(50 * t - 9 * i); }

BgrEmrHeaderBlock BlockNamed(const std::string& name) {
  BgrEmrHeaderBlock block{};
  std::copy(name.begin(), name.end(), block.begin());
  return block;
}

TEST(BgrEmrFileNameTest, NamesStayInsideTheExportFolder) {
  const struct {
    std::string first8;
    std::string expected;
  } cases[] = {
      {"EMR00001", "EMR00001.BIN"},  {"AB CD\tEF", "AB_CD_EF.BIN"}, {std::string("../x\x01yzw", 8), "___x_yzw.BIN"},
      {"abc.def.", "abc.def_.BIN"},  {"a\\b..c.d", "a_b__c.d.BIN"}, {std::string(8, '\0'), "________.BIN"},
  };
  for (const auto& c : cases) EXPECT_EQ(BgrEmrFileName(BlockNamed(c.first8)), c.expected) << c.first8;
}

class BgrEmrExportTest : public RecordExportFixture {
 protected:
  void SetUp() override {
    RecordExportFixture::SetUp();
    shell::FileHeader.TimeIncrement = 0.5F;
    shell::FileHeader.StartTime = 3;
    ExportRun.ExportDirectory = asciiDir_;
    std::string headers;
    for (const std::string name : {"EMR00001", "EMR 0002", "EMR00003"}) {
      std::string record = bgrtest::BlankRecord();
      bgrtest::Put(record, 0, name);
      bgrtest::Put(record, bgrtest::DistanceAt, "   12.5");
      headers += record;
    }
    std::ofstream(bgePath_, std::ios::binary) << headers;
  }

  // Four traces of 20 samples whose recordings are `recordings`.
  std::string WriteBgrProfile(const std::vector<int32_t>& recordings) const {
    return WriteProfile("NAME0001.00T", static_cast<int32_t>(recordings.size()), 20, shell::DataFormatNewFloat,
                        [&recordings](int32_t t, shell::TTraceRecord& header, shell::SampleArray& s) {
                          header.EnsembleNumber = recordings[static_cast<size_t>(t - 1)];
                          for (int32_t i = 1; i <= 20; ++i) s[static_cast<size_t>(i)] = BgrSample(t, i);
                        });
  }

  bool ExportBgr(const std::string& data) {
    ExportSettings.ExportOutputFormat = "BGREMR";
    ExportRun.OutputFileName.clear();
    return ExportRecordFormat(data, BgrEmrExportCode);
  }

  std::vector<std::string> ExportedFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(asciiDir_)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
  }

  const std::string bgePath_ = rawDataDir_ + "/NAME0001.BGE";
};

// Each trace's file is its recording's block with time range, time increment in microseconds,
// start time and sample count in their columns, then the samples; a repeated name gets the
// trace number, and a warning tells so.
TEST_F(BgrEmrExportTest, EachTraceGetsTheFileOfItsRecording) {
  const std::string data = WriteBgrProfile({1, 2, 3, 1});
  ASSERT_TRUE(ExportBgr(data));
  EXPECT_EQ(ExportedFiles(), (std::vector<std::string>{"EMR00001.BIN", "EMR00001_4.BIN", "EMR00003.BIN", "EMR_0002.BIN"}));
  EXPECT_EQ(prompter_.MessageTexts(),
            (std::vector<std::string>{"1 trace(s) repeat the file name of an earlier trace - they got their trace "
                                      "number added, the first: EMR00001_4.BIN"}));
  EXPECT_EQ(ExportRun.OutputFileName, AsciiFile("EMR00001_4.BIN"));

  const std::string names[] = {"EMR00001.BIN", "EMR_0002.BIN", "EMR00003.BIN", "EMR00001_4.BIN"};
  for (int32_t t = 1; t <= 4; ++t) {
    SCOPED_TRACE(t);
    const std::string file = FileContent(AsciiFile(names[t - 1]));
    ASSERT_EQ(file.size(), 1024U + 40U);
    EXPECT_EQ(file.substr(0, 8), t == 2 ? "EMR 0002" : (t == 3 ? "EMR00003" : "EMR00001"));
    EXPECT_EQ(file.substr(bgrtest::DistanceAt, 7), "   12.5");
    EXPECT_EQ(file.substr(bgrtest::TimeRangeAt, 5), "   10");
    EXPECT_EQ(file.substr(bgrtest::TimeIncrementAt, 4), " 500");
    EXPECT_EQ(file.substr(bgrtest::StartTimeAt, 6), "     3");
    EXPECT_EQ(file.substr(bgrtest::SampleCountAt, 6), "    20");
    for (int32_t i = 1; i <= 20; ++i) EXPECT_EQ(At<int16_t>(file, 1024 + 2 * (i - 1), false), BgrSample(t, i));
  }

  // Our BGREMR import reads the recordings back as one profile.
  ImportConversion.ConversionSequence = "combine lines/shots";
  ImportConversion.ReadStackRate = false;
  shell::GlobalSettings.ImportDir = asciiDir_;
  ChooseFiles({names[0], names[1], names[2], names[3]});
  ASSERT_FALSE(Convert(BgrEmrFormat)) << ::testing::PrintToString(prompter_.MessageTexts());
  const ProfileWithHeaders back = ReadOnlyOutput();
  ASSERT_EQ(back.profile.traces.size(), 4U);
  EXPECT_EQ(back.profile.header.NumberOfSamples, 20);
  EXPECT_FLOAT_EQ(back.profile.header.TimeIncrement, 0.5F);
  EXPECT_DOUBLE_EQ(back.profile.header.StartTime, 3.0);
  for (int32_t t = 1; t <= 4; ++t) {
    EXPECT_DOUBLE_EQ(back.headers[static_cast<size_t>(t - 1)].Distance, 12.5);
    for (int32_t i = 1; i <= 20; ++i) {
      EXPECT_EQ(back.profile.traces[static_cast<size_t>(t - 1)][static_cast<size_t>(i - 1)], BgrSample(t, i));
    }
  }
}

// Without the headers of the import there is nothing to export; a recording without a block and
// a file that cannot be written stop the export before any file of the folder is replaced: the
// file of an earlier export keeps its content and nothing else is left.
TEST_F(BgrEmrExportTest, MissingHeadersAndWriteErrorsLeaveTheFolderAsItWas) {
  std::ofstream(AsciiFile("EMR00001.BIN"), std::ios::binary) << "earlier export";
  const std::string data = WriteBgrProfile({1, 2, 9});
  EXPECT_FALSE(ExportBgr(data));
  EXPECT_EQ(prompter_.LastMessageText(), "no BGR header for trace 3 (recording 9) in " + bgePath_);
  EXPECT_EQ(ExportedFiles(), (std::vector<std::string>{"EMR00001.BIN"}));
  EXPECT_EQ(FileContent(AsciiFile("EMR00001.BIN")), "earlier export");

  const std::string whole = WriteBgrProfile({1, 2, 3});
  std::filesystem::create_directories(asciiDir_ + "/EMR00003.BIN");  // a folder in the way of trace 3
  EXPECT_FALSE(ExportBgr(whole));
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing outputfile " + AsciiFile("EMR00003.BIN"));
  EXPECT_EQ(ExportedFiles(), (std::vector<std::string>{"EMR00001.BIN", "EMR00003.BIN"}));
  EXPECT_EQ(FileContent(AsciiFile("EMR00001.BIN")), "earlier export");

  // Without the folder in the way the export replaces the earlier file.
  std::filesystem::remove(asciiDir_ + "/EMR00003.BIN");
  ASSERT_TRUE(ExportBgr(whole));
  EXPECT_EQ(ExportedFiles(), (std::vector<std::string>{"EMR00001.BIN", "EMR00003.BIN", "EMR_0002.BIN"}));
  EXPECT_EQ(FileContent(AsciiFile("EMR00001.BIN")).size(), 1024U + 40U);

  std::filesystem::remove(bgePath_);
  EXPECT_FALSE(ExportBgr(whole));
  EXPECT_EQ(prompter_.LastMessageText(), "error during opening BGR header file " + bgePath_);
}

}  // namespace
}  // namespace io::exporttest
