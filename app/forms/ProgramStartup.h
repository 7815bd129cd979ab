#pragma once
// Start-up of the windowed programs before their message loop runs: Sonvexw here, its two
// editions in EditionStartup.h, all through the same steps.
#include <span>
#include <string>

#include "app/InstanceSlots.h"

class QWidget;

namespace platform {
class Application;
}

namespace shell {

// Adds the 22 windows that exist for the whole run to the application's creation order, the
// main window first.
void AddStartupForms(platform::Application& application);

// Claims an instance slot and takes its title; when all four slots are held, shows the
// instance-limit message and returns false without creating any window. Otherwise creates the
// start-up windows, installs the program's services, sets the hint timings (shown 5000 ms,
// after a pause of 500 ms) and returns true; the caller then runs the message loop.
bool StartProgram(platform::Application& application);

// Claims the first free slot of `slotTable` and gives the application its title; when every slot is
// held, shows `limitMessage` and returns false.
bool ClaimInstanceSlotAndTitle(platform::Application& application, std::span<const InstanceSlot> slotTable,
                               const char* limitMessage);

// The form name of a window, as the shared code compares it: its class name without namespace
// and leading T ("SonvexWin", "Snv3DScanForm"); empty without a window.
std::string FormNameOf(const QWidget* form);

// Once the start-up windows exist: the main window's name for the shared code, the progress
// window as the progress reporter, the step routines, and the hooks and queries through which
// the windows below reach the dialogs of this program.
void InstallProgramServices(const platform::Application& application);

}  // namespace shell
