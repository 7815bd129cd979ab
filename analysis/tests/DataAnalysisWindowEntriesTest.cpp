// The 2D window's entries of other windows (global settings, project statistics, web map) and
// the amplitude sums of the primary profile written to the project's ASCII folder.
#include <QAction>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/tests/DataAnalysisFixture.h"
#include "maps/forms/GPSMapForm.h"
#include "platform/FileSystem.h"
#include "shell/profile/FileHeaderDefaults.h"
#include "shell/text/FieldTexts.h"
#include "threed/forms/ProjectStatisticsForm.h"

namespace analysis {
namespace {

class DataAnalysisWindowEntriesTest : public testsupport::DataAnalysisTest {
 protected:
  std::string SumsFile(const std::string& name) const { return folder_ / ("proj/ASCII/" + name + ".txt"); }

  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // A profile of `traces` x `samples` in record format `format`, sample value(t, s), its first
  // trace at 2.5 m and 0.25 m apart, loaded as the primary profile.
  template <class Value>
  void LoadPrimary(int32_t format, int32_t traces, int32_t samples, Value value) {
    shell::SetFileHeaderDefaults();
    shell::FileHeader.PlotMode = "Pointmode";
    const std::string path = WriteProfile(
        "proj/PROCDATA/SUMS.DAT",
        {.traces = traces, .samples = static_cast<uint16_t>(samples), .format = format, .traceIncrement = 0.25F,
         .profileStart = 2.5},
        [&](int32_t t, shell::TTraceRecord&, shell::SampleArray& s) {
          for (int32_t i = 1; i <= samples; ++i) s[static_cast<size_t>(i)] = value(t, i);
        });
    Open(window_.procdata1, {path});
  }
};

TEST_F(DataAnalysisWindowEntriesTest, TheSumsFileHoldsPositionAndMeanAbsoluteAmplitudeOfEveryTrace) {
  platform::CreateFolder(folder_ / "proj/ASCII");
  // Whole sample values keep every sum exact, in whatever order it is added.
  const auto value = [](int32_t t, int32_t s) { return static_cast<float>((t * 37 + s * 11) % 201 - 100); };
  for (const int32_t format : {2, 3}) {
    SCOPED_TRACE(format);
    constexpr int32_t kTraces = 7;
    constexpr int32_t kSamples = 45;  // not a multiple of the running sums
    LoadPrimary(format, kTraces, kSamples, value);
    prompter_.QueueText("SUMS");
    window_.sum1->trigger();
    std::string expected;
    for (int32_t t = 1; t <= kTraces; ++t) {
      double sum = 0;
      for (int32_t s = 1; s <= kSamples; ++s) sum += std::fabs(value(t, s));
      expected += shell::ScientificField(2.5 + (t - 1) * 0.25, 14) + " " + shell::ScientificField(sum / kSamples, 14) +
                  "\r\n";
    }
    EXPECT_EQ(Contents(SumsFile("SUMS")), expected);
    EXPECT_EQ(Contents(SumsFile("SUMS")).substr(0, 24), " 2.50000000000000E+0000 ");
  }
  EXPECT_TRUE(prompter_.MessageTexts().empty());
  EXPECT_EQ(prompter_.TextPrompts().front(), "enter ASCII-filename");
}

TEST_F(DataAnalysisWindowEntriesTest, NamesWithAFolderAreRefusedAndFailuresLeaveTheOldFile) {
  LoadPrimary(3, 4, 10, [](int32_t t, int32_t) { return static_cast<float>(t); });
  for (const char* name : {"../SUMS", "sub/SUMS", "sub\\SUMS", ".."}) {
    SCOPED_TRACE(name);
    prompter_.QueueText(name);
    window_.sum1Click();
    EXPECT_EQ(prompter_.MessageTexts().back(), "the ASCII-filename must not contain a folder - please change the filename");
  }
  EXPECT_FALSE(platform::FileExists(folder_ / "SUMS.txt"));
  EXPECT_FALSE(platform::FileExists(folder_ / "proj/SUMS.txt"));

  // No ASCII folder: the file cannot be created.
  prompter_.QueueText("SUMS");
  window_.sum1Click();
  EXPECT_EQ(prompter_.MessageTexts().back(), "error during opening outputfile " + SumsFile("SUMS"));

  // The data file gone: the sums of before stay as they were.
  platform::CreateFolder(folder_ / "proj/ASCII");
  std::ofstream(SumsFile("SUMS"), std::ios::binary) << "old sums\r\n";
  const std::string data = shell::FileHeader.DataFileNames[1];
  std::filesystem::remove(data);
  prompter_.QueueText("SUMS");
  window_.sum1Click();
  EXPECT_EQ(prompter_.MessageTexts().back(), "error during opening inputfile " + data);
  EXPECT_EQ(Contents(SumsFile("SUMS")), "old sums\r\n");
  EXPECT_EQ(platform::FindEntries(folder_ / "proj/ASCII", "*", platform::EntryKind::FilesAndFolders).size(), 1U) << "no scratch file is left";

  // Cancelled or empty: nothing asked further, nothing written.
  const size_t messages = prompter_.MessageTexts().size();
  prompter_.QueueText(std::nullopt);
  window_.sum1Click();
  prompter_.QueueText("");
  window_.sum1Click();
  EXPECT_EQ(prompter_.MessageTexts().size(), messages);
}

TEST_F(DataAnalysisWindowEntriesTest, TheWebMapItemShowsTheMapAndSwitchesTheAmplitudesOnWhenTheyWereOff) {
  maps::TGPSMapForm map;
  maps::GPSMapForm = &map;
  struct Case {
    bool amplitudesBefore;
    bool amplitudesAfterOn;
  };
  for (const Case c : {Case{false, true}, Case{true, true}}) {
    SCOPED_TRACE(c.amplitudesBefore);
    window_.ShowAmplitudes->setChecked(c.amplitudesBefore);
    window_.gpsmap1->trigger();
    EXPECT_TRUE(window_.gpsmap1->isChecked());
    EXPECT_TRUE(map.isVisible());
    EXPECT_EQ(window_.ShowAmplitudes->isChecked(), c.amplitudesAfterOn);
    window_.gpsmap1->trigger();
    EXPECT_FALSE(window_.gpsmap1->isChecked());
    EXPECT_FALSE(map.isVisible());
    EXPECT_TRUE(window_.ShowAmplitudes->isChecked()) << "switching the map off leaves the amplitudes on";
  }
  // With the amplitudes off, switching the map off keeps them off.
  window_.gpsmap1->setChecked(true);
  window_.ShowAmplitudes->setChecked(false);
  window_.gpsmap1Click();
  EXPECT_FALSE(window_.ShowAmplitudes->isChecked());
  maps::GPSMapForm = nullptr;
}

TEST_F(DataAnalysisWindowEntriesTest, GlobalSettingsAndTheLineStatisticsOpenTheirWindows) {
  int shown = 0;
  ShowGlobalSettings = [&shown] { ++shown; };
  window_.globalsettings1->trigger();
  EXPECT_EQ(shown, 1);
  ShowGlobalSettings = nullptr;

  window_.N2Dlinesstatistics1->trigger();
  ASSERT_NE(threed::ProjectStatisticsForm, nullptr);
  EXPECT_TRUE(threed::ProjectStatisticsForm->isVisible());
  window_.N2Dlinesstatistics1->trigger();
  EXPECT_TRUE(threed::ProjectStatisticsForm->isVisible()) << "closed and shown again";
  delete threed::ProjectStatisticsForm;
  EXPECT_EQ(threed::ProjectStatisticsForm, nullptr);
}

}  // namespace
}  // namespace analysis
