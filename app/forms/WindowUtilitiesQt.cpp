/*
 * Passes the help file path in Globals to the platform's opener.
 */
#include "app/forms/WindowUtilitiesQt.h"

#include "platform/qt/HelpFile.h"
#include "shell/state/ShellState.h"

namespace shell {

void ShowHelpFile() { platform::OpenHelpFile(Globals.HelpFile); }

}  // namespace shell
