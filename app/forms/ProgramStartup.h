#pragma once
// Start-up of Sonvexw before its message loop runs.
namespace platform {
class Application;
}

namespace shell {

// Adds the 22 windows that exist for the whole run to the application's creation order, the
// main window first.
void AddStartupForms(platform::Application& application);

// Claims an instance slot and takes its title; when all four slots are held, shows the
// instance-limit message and returns false without creating any window. Otherwise creates the
// start-up windows, makes the progress window the progress reporter, sets the hint timings
// (shown 5000 ms, after a pause of 500 ms) and returns true; the caller then runs the message
// loop.
bool StartProgram(platform::Application& application);

}  // namespace shell
