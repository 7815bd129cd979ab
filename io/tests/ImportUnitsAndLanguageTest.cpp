// A conversion started from the import window reads distances in the profile's distance unit
// and writes axis titles in the plot's language.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>

#include <filesystem>
#include <fstream>
#include <string>

#include "headers/IoState.h"
#include "io/forms/DataImport.h"
#include "io/import/tests/Seg2TestFiles.h"
#include "io/tests/DataImportFixture.h"
#include "platform/testing/TempFolder.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/state/ShellState.h"

namespace io {
namespace {

class ImportUnitsAndLanguageTest : public testsupport::DataImportTest {
 protected:
  void SetUp() override {
    DataImportTest::SetUp();
    std::filesystem::create_directories(folder_ / "input");
    std::filesystem::create_directories(folder_ / "project/ROHDATA");
    shell::Globals.ProjectDir = folder_ / "project";
    shell::GlobalSettings.ImportDir = folder_ / "input";
    window_->CheckExistingFilesButton->setChecked(false);
  }

  // Converts a SEG-2 line whose file strings give a shaft interval of 0.5 m and a sample
  // interval, with "read traceincr." on, in `unit`; the header of the result is left in the
  // header globals.
  void ConvertShaftLine(const std::string& unit) {
    const importtest::Seg2TestTrace trace{{}, {1, 2, 3, 4}};
    const std::string bytes = importtest::Seg2File(
        2, {trace, trace}, {"SPR_SHAFT_INTERVAL 0.5", "SPR_SAMPLING_INTERVAL 100"});
    std::ofstream(folder_ / "input/shaft.sg2", std::ios::binary) << bytes;
    ChooseFormat("SEG2");
    Choose(window_->FileNameSpecBox, &TDataImport::FileNameSpecBoxChange, "original name");
    ChooseSequence("no");
    Choose(window_->DistDimBox, &TDataImport::DistDimBoxChange, unit);
    window_->ReadTraceInc->setChecked(true);
    prompter_.QueueOpenFiles({folder_ / "input/shaft.sg2"});
    window_->StartConversionClick();
    shell::FileHeader.HeaderFileName2 = folder_ / "project/ROHDATA/SHAFT___.PAR";
    shell::ReadFileHeader(1, shell::HeaderModeAll, 1);
  }

  platform::testsupport::TempFolder folder_;
};

TEST_F(ImportUnitsAndLanguageTest, TheShaftIntervalFollowsTheDistanceUnitAndTheTitlesTheLanguage) {
  struct Case {
    const char* unit;
    int32_t language;
    float increment;
    const char* yAxis;
  };
  const Case cases[] = {{"METER", 0, 0.5F, "TIME [ns]"}, {"CM", 1, 50, "ZEIT [ns]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit);
    prompter_.Clear();
    plot::PlotGlobals.AxisLanguage = c.language;
    ConvertShaftLine(c.unit);
    EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
    EXPECT_FLOAT_EQ(shell::FileHeader.TraceIncrement, c.increment);
    EXPECT_EQ(shell::FileHeader.YAxisText, c.yAxis);
  }
}

}  // namespace
}  // namespace io
