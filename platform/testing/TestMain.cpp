// Test entry shared by every test binary: an application object on the offscreen platform with
// one screen of the smallest supported size, so that windows and the Qt canvas can be exercised
// without a display.
#include <QApplication>
#include <cstdlib>
#include <string>
#include <string_view>
#include <gtest/gtest.h>

#include "platform/ScriptedPrompter.h"
#include "platform/qt/QtPictureFileReader.h"
#include "platform/qt/QtPictureFileWriter.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/WindowFit.h"

int main(int argc, char** argv) {
  // The user's data and configuration folders of this run lie in a folder of its own, so that
  // no test reads or writes the real ones.
  const platform::testsupport::TempFolder userFolders;
  // The offscreen platform shows one screen of the smallest size the program supports.
  const char* platformName = std::getenv("QT_QPA_PLATFORM");
  if (platformName == nullptr || std::string_view(platformName) == "offscreen") {
    const std::string screen = userFolders.Write(
        "offscreen-screen.json", "{\"screens\": [{\"name\": \"smallest\", \"x\": 0, \"y\": 0, \"width\": " +
                                     std::to_string(platform::testsupport::SmallestScreenWidth) + ", \"height\": " +
                                     std::to_string(platform::testsupport::SmallestScreenHeight) +
                                     ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}");
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screen).c_str(), 1);
  }
  setenv("XDG_DATA_HOME", (userFolders / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (userFolders / "config").c_str(), 1);
  QApplication app(argc, argv);
  // Picture files are read and written as in the program.
  platform::SetPictureFileReader(&platform::ProgramPictureFileReader());
  platform::SetPictureFileWriter(&platform::ProgramPictureFileWriter());
  ::testing::InitGoogleTest(&argc, argv);
  // A question that a test did not script an answer for is a failure of that test.
  platform::SetUnscriptedPromptHandler(
      [](const std::string& what) { ADD_FAILURE() << "no scripted answer for " << what; });
  return RUN_ALL_TESTS();
}
