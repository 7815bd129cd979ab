#pragma once
// Fixture of the program tests of the modelling window: the running program with a project in a
// temporary folder (MODEL, LINEDATA, ASCII and ROHDATA made), the window opened from the main
// window's "modelling".
#include <QApplication>
#include <QPushButton>
#include <string>

#include "app/tests/StartedProgramTest.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "platform/FileSystem.h"
#include "platform/testing/TempFolder.h"
#include "shell/state/ShellState.h"

namespace shell {

class ModellingProgramTest : public StartedProgramTest {
 protected:
  modelling::TModellingForm& OpenModellingInProject(const std::string& title = "Sonvexw") {
    Start(title);
    InstallProgramServices(*application_);
    Globals.FirstActivation = false;
    Globals.ProjectDir = Globals.ProgramDir = project_.Path();
    for (const char* folder : {"MODEL", "LINEDATA", "ASCII", "ROHDATA"}) platform::CreateFolder(project_ / folder);
    SonvexWin->ButtonModelling->click();
    QApplication::processEvents();
    return *modelling::ModellingForm;
  }

  platform::testsupport::TempFolder project_;
};

}  // namespace shell
