// The single-shot pick files: names made from prefix and shot position, the groups of one
// source, zero times left out, and the window's command after the program's question.
#include <QAction>
#include <QLineEdit>
#include <filesystem>
#include <string>
#include <vector>

#include "modelling/TravelTimeShotFiles.h"
#include "modelling/tests/TravelTimeWindowFixture.h"
#include "pickfiles/PickFile.h"

namespace modelling {
namespace {

using Entry = picks::LineGraphValueRecord;

class TravelTimeShotFilesTest : public testsupport::TravelTimeWindowTest {
 protected:
  // The entries of LINEDATA/<name>.PCK.
  std::vector<Entry> ReadShotFile(const std::string& name) {
    picks::TotalLineGraphRecord set;
    int32_t count = 0;
    bool failed = false;
    std::string fileName = folder_ / ("LINEDATA/" + name + ".PCK");
    picks::LoadPickFile(count, set, failed, fileName);
    EXPECT_FALSE(failed) << name;
    set.LineGraphValues.resize(static_cast<std::size_t>(std::max(count, 0)));
    return set.LineGraphValues;
  }
};

TEST(ShotFileNameTest, PrefixAndFourDigitsOfTheScaledPosition) {
  struct Case {
    std::string prefix;
    double position;
    float scaling;
    std::string name;
  };
  for (const Case& c : {Case{"LINE", 12.5, 10, "LINE0125"}, Case{"PROFILE", 3, 1, "PROF0003"},
                        Case{"AB", 123456, 1, "AB1234"}, Case{"", 7.6, 1, "0008"}}) {
    EXPECT_EQ(AutomaticShotFileName(c.prefix, c.position, c.scaling), c.name);
  }
}

TEST_F(TravelTimeShotFilesTest, OneFilePerSourceWithZeroTimesLeftOutAndTakenNamesNumbered) {
  // Shot at x 10, then two shots at x 20 with different y: the last two share their name.
  std::vector<Entry> entries = {testsupport::ShotPick(10, 10, 0), testsupport::ShotPick(10, 20, 5),
                                testsupport::ShotPick(20, 10, 5), testsupport::ShotPick(20, 30, 5)};
  entries.push_back(testsupport::ShotPick(20, 30, 6));
  entries.back().SourceY = 4;
  picks::TotalLineGraphRecord set;
  set.LineGraphValues = entries;
  ShotFileRequest request;
  request.Prefix = "LINE";
  const ShotFilesWritten written = WriteSingleShotPickFiles(set, 5, request);
  EXPECT_EQ(written.Names, (std::vector<std::string>{"LINE0010", "LINE0020", "LINE0020_2"}));
  EXPECT_EQ(written.Renamed, (std::vector<std::string>{"LINE0020_2"}));
  ASSERT_EQ(ReadShotFile("LINE0010").size(), 1U) << "the zero time at the shot is left out";
  EXPECT_EQ(ReadShotFile("LINE0020").size(), 2U);
  EXPECT_EQ(ReadShotFile("LINE0020_2").size(), 1U);

  request.IgnoreZero = false;
  WriteSingleShotPickFiles(set, 5, request);
  EXPECT_EQ(ReadShotFile("LINE0010").size(), 2U);
}

TEST_F(TravelTimeShotFilesTest, TheWindowAsksAndWritesTheFilesUnderItsPrefix) {
  Open();
  Load({WriteShot("PROFILE", 0), WriteShot("SHOT2", 50)});
  window_.FileNameEdit->setText(QStringLiteral("PROFILE"));
  SingleShotFilesQuestion asked;
  TravelTimeDialogs.AskSingleShotPickFiles = [&](QWidget*, SingleShotFilesQuestion& question) {
    asked = question;
    question.Scaling = "10";
    return true;
  };
  QAction* item = window_.findChild<QAction*>(QStringLiteral("generatesingleshottraveltimes1"));
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  item->trigger();
  EXPECT_EQ(asked.Scaling, "1");
  EXPECT_TRUE(asked.IgnoreZero);
  EXPECT_TRUE(prompter_.Messages().empty()) << prompter_.LastMessageText();
  EXPECT_EQ(ReadShotFile("PROF0000").size(), 10U);
  EXPECT_EQ(ReadShotFile("PROF0500").size(), 9U);

  TravelTimeDialogs.AskSingleShotPickFiles = [](QWidget*, SingleShotFilesQuestion& question) {
    question.Scaling = "x";
    return true;
  };
  std::filesystem::remove(folder_ / "LINEDATA/PROF0000.PCK");
  item->trigger();
  EXPECT_EQ(prompter_.LastMessageText(), "'x' is not a valid floating point value");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "LINEDATA/PROF0000.PCK"));
  TravelTimeDialogs.AskSingleShotPickFiles = nullptr;
}

}  // namespace
}  // namespace modelling
