#include "shell/forms/SonvexWin.h"

#include "platform/qt/Application.h"
#include "platform/qt/Win1252.h"
#include "shell/GlobalState.h"

namespace shell {

TSonvexWin* SonvexWin = nullptr;

TSonvexWin::TSonvexWin(QWidget* parent) : QMainWindow(parent) {
  // The title bar (and so the task bar) shows the application title, which tells the
  // instance slot this program runs in.
  if (const platform::Application* application = platform::Application::Current()) {
    setWindowTitle(platform::FromWin1252(application->Title()));
  }
  resize(527, 328);  // designed client size
}

void TSonvexWin::FormCreate() {
  InitGlobalDefaults(ExecutablePath());
  if (platform::Application* application = platform::Application::Current()) {
    application->SetHelpFile(Globals.HelpFile);
  }
}

}  // namespace shell
