// Autopick parameter files: every byte of the record survives a save and a load, and files that
// cannot hold a record are refused without touching the settings.
#include "pickfiles/AutoPickParameters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "platform/testing/TempFolder.h"

namespace picks {
namespace {

using platform::MessageKind;
using platform::ShownMessage;

// Each test gets its own temporary folder and a scripted prompter that records messages instead of
// showing them. The record goes through a save and a load in that folder, and the tests then
// compare raw bytes, single fields and the recorded messages. The prompter must stay declared
// before its scope object, because members are built in declaration order and the scope takes a
// reference to it.
class AutoPickParametersTest : public ::testing::Test {
 protected:
  platform::testsupport::TempFolder folder_;
  platform::ScriptedPrompter prompter_;
  platform::ScopedPrompter scopedPrompter_{prompter_};
};

TEST_F(AutoPickParametersTest, StartValues) {
  const AutoPickParameterRecord start;
  EXPECT_EQ(start.Polarity, 1);
  EXPECT_EQ(start.CheckForUpDownTendency, 1);
  EXPECT_EQ(start.ObjectType, 0);
  EXPECT_EQ(start.FirstTime, 0.0F);
}

TEST_F(AutoPickParametersTest, AllTwoHundredBytesRoundTrip) {
  AutoPickParameterRecord saved;
  auto* bytes = reinterpret_cast<uint8_t*>(&saved);
  // Since 7 is odd, the pattern repeats only after 256 bytes, so all 200 values differ (byte 0 is
  // 1, byte 199 is 1394 mod 256 = 114) and a shifted or swapped byte shows up.
  for (size_t i = 0; i < sizeof saved; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);  // reserved parts too
  const std::string file = folder_ / "RUN.api";
  ASSERT_TRUE(SaveAutoPickParameterFile(file, saved));
  EXPECT_EQ(folder_.Read("RUN.api"), std::string(reinterpret_cast<const char*>(bytes), 200));

  AutoPickParameterRecord loaded;
  ASSERT_TRUE(LoadAutoPickParameterFile(file, loaded));
  EXPECT_EQ(std::memcmp(&loaded, &saved, sizeof saved), 0);
  EXPECT_TRUE(prompter_.Messages().empty());
}

TEST_F(AutoPickParametersTest, UnusableFilesAreReportedAndChangeNothing) {
  // One byte less than the 200 of a record, and filled with 5 so that a partial read would alter
  // the fields checked below.
  const std::string shortFile = folder_.Write("SHORT.api", std::string(199, '\x05'));
  const std::string missing = folder_ / "MISSING.api";
  const std::string unwritable = folder_ / "NOFOLDER/RUN.api";
  AutoPickParameterRecord parameters;
  // Differs from the start value, so a failed load that reset the record would be noticed too.
  parameters.Slope = 12.5F;
  EXPECT_FALSE(LoadAutoPickParameterFile(shortFile, parameters));
  EXPECT_FALSE(LoadAutoPickParameterFile(missing, parameters));
  EXPECT_FALSE(SaveAutoPickParameterFile(unwritable, parameters));
  EXPECT_EQ(parameters.Slope, 12.5F);
  EXPECT_EQ(parameters.Polarity, 1);
  const std::string prefix = "error during assigning autopick parameterfile ";
  EXPECT_EQ(prompter_.Messages(), (std::vector<ShownMessage>{{MessageKind::Error, prefix + shortFile},
                                                             {MessageKind::Error, prefix + missing},
                                                             {MessageKind::Error, prefix + unwritable}}));
}

}  // namespace
}  // namespace picks
