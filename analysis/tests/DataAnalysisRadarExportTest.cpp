// The File menu's "e&xport" with the radar writers: the window's run writes DZT and PulseEkko
// files of the chosen profile into the project's ASCII folder, lists and reports them, and
// finishes only a complete file.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "io/IoState.h"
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

TEST_F(DataAnalysisRadarExportTest, DztAndPulseEkkoFilesAreWrittenListedAndReported) {
  const std::string line = Profile("LINE1.00T", 4, 6, [](int32_t t, int32_t i) { return static_cast<float>(10 * t + i); });
  Open(window_.procdata1, {line});

  for (const char* format : {"RADAN 16Bit", "PULSEEKKO"}) {
    SCOPED_TRACE(format);
    const bool dzt = std::string(format) == "RADAN 16Bit";
    const std::string output = Ascii(dzt ? "LINE1.DZT" : "LINE1.DT1");
    RunExport(format, {line});

    ASSERT_TRUE(std::filesystem::exists(output));
    EXPECT_EQ(std::filesystem::file_size(output), dzt ? 1024U + 4U * 8U * 2U : 4U * (128U + 12U));
    if (!dzt) {
      EXPECT_NE(FileText(Ascii("LINE1.HD")).find("NUMBER OF TRACES   =     4\r\n"), std::string::npos);
    }
    const std::vector<std::string>& list = io::ExportRun.ListLines;
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back(), "conversion finished - traces: 4  samples: 6");
    EXPECT_EQ(FileText(shell::Globals.ProjectDir + "/radar.export.txt").substr(0, output.size() + 2), output + "\r\n");
    EXPECT_TRUE(prompter_.MessageTexts().empty()) << ::testing::PrintToString(prompter_.MessageTexts());
  }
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
