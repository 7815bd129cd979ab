// The settings file that a first start writes at its close, byte for byte: a stored copy keeps
// every key, value, section order and line end that users' files and older versions rely on.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "platform/FileSystem.h"
#include "platform/testing/ScopedEnvironment.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/GlobalState.h"
#include "shell/state/ShellState.h"
#include "app/tests/StartedProgramTest.h"

namespace shell {
namespace {

using platform::testsupport::ScopedEnvironment;
using platform::testsupport::TempFolder;

// The program folder stands in the file as the folder of every path; the stored copy holds this
// mark in its place.
constexpr char kProgramFolderMark[] = "<program folder>";

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class FirstCloseSettingsTest : public StartedProgramTest {
 protected:
  TempFolder user_;
  ScopedEnvironment config_{"XDG_CONFIG_HOME", (user_ / "config").c_str()};
  ScopedEnvironment data_{"XDG_DATA_HOME", (user_ / "data").c_str()};
};

TEST_F(FirstCloseSettingsTest, TheFirstCloseWritesTheStoredSettingsFile) {
  const std::string programFolder = ProgramDirOf(platform::ExecutablePath());
  ASSERT_FALSE(platform::FileExists(programFolder + "/Sonvexw.Ini"))
      << "a settings file beside the test program makes this start no first start";
  Start();
  TempFolder written;
  Globals.ProgramDir = written.Path();
  SonvexWin->exit1->trigger();

  const std::string text =
      ReplaceAll(written.Read("Sonvexw.Ini"), programFolder, kProgramFolderMark);
  EXPECT_EQ(text, FileText(std::string(SV_TEST_DATA_DIR) + "/FirstClose.Ini"));
  EXPECT_TRUE(prompter_.Messages().empty());
}

}  // namespace
}  // namespace shell
