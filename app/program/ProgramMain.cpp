#include "app/program/ProgramMain.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/ScriptedPrompter.h"
#include "platform/UserFolders.h"
#include "platform/qt/Application.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/QtPictureFileReader.h"
#include "platform/qt/QtPictureFileWriter.h"
#include "platform/qt/QtPrompter.h"
#include "platform/qt/QtSerialPorts.h"
#include "shell/state/CommandLine.h"

namespace shell {
namespace {

bool EnvironmentIs(const char* name, const char* value) {
  const char* actual = std::getenv(name);
  return actual != nullptr && std::strcmp(actual, value) == 0;
}

bool EnvironmentSet(const char* name) {
  const char* actual = std::getenv(name);
  return actual != nullptr && *actual != '\0';
}

}  // namespace

int RunWindowedProgram(int argc, char** argv, const char* programName, ProgramStart start) {
  // A start as root or from a plain console has no runtime folder, which the window system
  // would complain about on the console.
  platform::EnsureRuntimeFolder();
  // The message box of a refused start needs the Qt application; no window exists before the
  // instance slot is claimed.
  QApplication qtApplication(argc, argv);
  // What is left once Qt took its own options: the program and the optional data file.
  SetCommandLineArguments(std::vector<std::string>(argv, argv + argc));
  platform::QtPrompter qtPrompter;
  std::unique_ptr<platform::ScopedPrompter> prompterInUse;
  // Without a prompter installed, messages go to the standard error stream.
  if (!EnvironmentIs("SV_PROMPTER", "stderr")) {
    prompterInUse = std::make_unique<platform::ScopedPrompter>(qtPrompter);
  }

  // Every print goes to the printer that the main window's printer set-up chooses.
  platform::SetPrinter(&platform::ProgramPrinterDevice());
  // Pictures (the logos of comment boxes) are read with Qt's image readers.
  platform::SetPictureFileReader(&platform::ProgramPictureFileReader());
  // Exported pictures are drawn off-screen and encoded with Qt's image writers.
  platform::SetPictureFileWriter(&platform::ProgramPictureFileWriter());
  // Port n of the serial ports opens the device its setting names (the GPS synchronisation, the
  // layer reports).
  platform::QtSerialPorts serialPorts;
  platform::SetSerialPorts(&serialPorts);
  platform::Application application;
  if (!start(application)) {
    platform::SetSerialPorts(nullptr);
    return 0;
  }
  if (EnvironmentSet("SV_REPORT_TITLE")) {
    const std::string program = programName;
    QTimer::singleShot(0, [&application, program] {
      std::printf("%s started as %s\n", program.c_str(), application.Title().c_str());
      std::fflush(stdout);
    });
  }
  const int exitCode = application.Run();
  platform::SetSerialPorts(nullptr);
  return exitCode;
}

}  // namespace shell
