#pragma once
// Start-up of the two editions, Sonvex2DQuick and Sonvex3DScan, before their message loop runs.
// Both are made of the windows of Sonvexw; the windows tell the editions apart by the title, by
// the mode flags set here and by the name of the main window.
namespace platform {
class Application;
}

namespace shell {

// Adds the 22 windows of Sonvex2DQuick to the application's creation order, the main window
// (which takes its quick-2D mode from the title) first.
void AddQuick2DStartupForms(platform::Application& application);

// Claims one of the edition's two instance slots and takes its title ("Sonvex2DQuick",
// "Sonvex2DQuick_"); with both held, shows "sorry - it is only allowed to start the program a
// second time" and returns false without creating any window. Otherwise creates the windows,
// installs the program's services and returns true; the hint timings stay the platform's.
bool StartQuick2DProgram(platform::Application& application);

// What Sonvex3DScan sets before any window exists: SingleModuleMode off, Viewer3DMode and
// Scan3DEditionMode on, and the distance work buffer of Scan3DDistanceWorkBufferSize zeros.
void PrepareScan3DEdition();

// Adds the 15 windows of Sonvex3DScan to the application's creation order, the 3D scan window
// (the main window) first.
void AddScan3DStartupForms(platform::Application& application);

// PrepareScan3DEdition, the title "Sonvex3DScan", the windows and the program's services. There
// is no instance limit, so the start always goes on (true).
bool StartScan3DProgram(platform::Application& application);

}  // namespace shell
