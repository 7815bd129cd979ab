// The File menu's "e&xport" with the radar and record writers: the window's run writes the files
// of every format of the chosen profile into the project's ASCII folder, lists and reports them,
// and finishes only a complete file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "headers/IoState.h"
#include "io/forms/DataExport.h"
#include "platform/testing/FileSizeLimit.h"
#include "platform/testing/ModalDialogDriver.h"

namespace analysis {
namespace {

class DataAnalysisRadarExportTest : public testsupport::DataAnalysisTest {
 protected:
  void SetUp() override {
    DataAnalysisTest::SetUp();
    std::filesystem::create_directories(shell::Globals.ProjectDir + "/ASCII");
  }

  // Runs the export window from the menu with `format` on `files`, the report named "radar".
  void RunExport(const std::string& format, const std::vector<std::string>& files) {
    io::ExportSettings.ExportOutputFormat = format;
    platform::testsupport::HandleNextModalDialog([&](QWidget* dialog) {
      auto* form = qobject_cast<io::TDataExportForm*>(dialog);
      ASSERT_NE(form, nullptr);
      form->GenerateExportReport->setChecked(true);
      prompter_.QueueOpenFiles(files);
      platform::testsupport::AnswerNextTextQuestion(QStringLiteral("radar"), reportQuestion_);
      form->StartButton->click();
      form->CloseButton->click();
    });
    window_.export1->trigger();
  }

  platform::testsupport::TextQuestion reportQuestion_;

  std::string Ascii(const std::string& name) const { return shell::Globals.ProjectDir + "/ASCII/" + name; }

  static std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// Every radar and record format: its files (with their sizes) in the ASCII folder, the list
// ending in "conversion finished" and the report naming the output (for BGREMR the file of the
// last trace).
TEST_F(DataAnalysisRadarExportTest, EveryRecordFormatIsWrittenListedAndReported) {
  const std::string line = Profile("LINE1.00T", 4, 6, [](int32_t t, int32_t i) { return static_cast<float>(10 * t + i); },
                                   "Pointmode", 0, [](int32_t t, shell::TTraceRecord& h) { h.EnsembleNumber = t; });
  // The recordings' header blocks that the BGREMR import leaves in ROHDATA.
  std::string blocks;
  for (int32_t t = 1; t <= 4; ++t) blocks += ("REC0000" + std::to_string(t)) + std::string(1024 - 8, ' ');
  std::ofstream(shell::Globals.ProjectDir + "/ROHDATA/LINE1.BGE", std::ios::binary) << blocks;
  Open(window_.procdata1, {line});

  using Files = std::vector<std::pair<std::string, uintmax_t>>;
  const struct {
    const char* format;
    Files files;  // the first one is reported
  } cases[] = {
      {"RADAN 16Bit", {{"LINE1.DZT", 1024 + 4 * 8 * 2}}},
      {"RADAN 32Bit", {{"LINE1.DZT", 1024 + 4 * 8 * 4}}},
      {"PULSEEKKO", {{"LINE1.DT1", 4 * (128 + 6 * 2)}, {"LINE1.HD", 0}}},
      {"MALA RD3", {{"LINE1.RD3", 4 * 6 * 2}, {"LINE1.RAD", 0}}},
      {"RAMAC-BOREHOLE", {{"LINE1.RD3", 4 * 6 * 2}, {"LINE1.RAD", 0}}},
      {"NWF", {{"LINE1", 16 + 4 * 6 * 2}}},
      {"GEOTEL", {{"LINE1", 512 + 4 * 6}}},
      {"FREE 32BIT", {{"LINE1", 4 * 6 * 4}}},
      {"BGREMR", {{"REC00004.BIN", 1024 + 6 * 2}, {"REC00001.BIN", 1024 + 6 * 2}, {"REC00002.BIN", 1024 + 6 * 2},
                  {"REC00003.BIN", 1024 + 6 * 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    std::filesystem::remove_all(Ascii(""));
    std::filesystem::create_directories(Ascii(""));
    RunExport(c.format, {line});

    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Ascii(""))) names.push_back(entry.path().filename());
    EXPECT_EQ(names.size(), c.files.size()) << ::testing::PrintToString(names);
    for (const auto& [name, size] : c.files) {
      ASSERT_TRUE(std::filesystem::exists(Ascii(name))) << name;
      if (size > 0) {
        EXPECT_EQ(std::filesystem::file_size(Ascii(name)), size) << name;
      }
    }
    const std::vector<std::string>& list = io::ExportRun.ListLines;
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back(), "conversion finished - traces: 4  samples: 6");
    const std::string reported = Ascii(c.files.front().first);
    EXPECT_EQ(FileText(shell::Globals.ProjectDir + "/radar.export.txt").substr(0, reported.size() + 2),
              reported + "\r\n");
    EXPECT_TRUE(prompter_.MessageTexts().empty()) << ::testing::PrintToString(prompter_.MessageTexts());
  }
  EXPECT_NE(FileText(Ascii("REC00002.BIN")).find("REC00002"), std::string::npos);
}

// A write error names the file; the run lists no "conversion finished", reports nothing and
// leaves no file of the pair.
TEST_F(DataAnalysisRadarExportTest, AFailedWriteIsNeitherFinishedNorReported) {
  const std::string big = Profile("BIG.00T", 300, 1000, [](int32_t t, int32_t i) { return static_cast<float>(t - i); });
  Open(window_.procdata1, {big});
  {
    platform::testsupport::FileSizeLimit limit(200000);
    RunExport("PULSEEKKO", {big});
  }
  EXPECT_EQ(prompter_.LastMessageText(), "error during writing outputfile " + Ascii("BIG.DT1"));
  for (const std::string& line : io::ExportRun.ListLines) EXPECT_FALSE(line.starts_with("conversion finished")) << line;
  EXPECT_EQ(FileText(shell::Globals.ProjectDir + "/radar.export.txt"), "");
  EXPECT_FALSE(std::filesystem::exists(Ascii("BIG.DT1")));
  EXPECT_FALSE(std::filesystem::exists(Ascii("BIG.HD")));
}

}  // namespace
}  // namespace analysis
