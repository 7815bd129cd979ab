// Test entry shared by every test binary: an application object on the offscreen platform,
// so that windows and the Qt canvas can be exercised without a display.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/ScriptedPrompter.h"
#include "platform/qt/QtPictureFileReader.h"
#include "platform/testing/TempFolder.h"

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The user's data and configuration folders of this run lie in a folder of its own, so that
  // no test reads or writes the real ones.
  const platform::testsupport::TempFolder userFolders;
  setenv("XDG_DATA_HOME", (userFolders / "data").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (userFolders / "config").c_str(), 1);
  QApplication app(argc, argv);
  // Picture files are read as in the program.
  platform::SetPictureFileReader(&platform::ProgramPictureFileReader());
  ::testing::InitGoogleTest(&argc, argv);
  // A question that a test did not script an answer for is a failure of that test.
  platform::SetUnscriptedPromptHandler(
      [](const std::string& what) { ADD_FAILURE() << "no scripted answer for " << what; });
  return RUN_ALL_TESTS();
}
