#pragma once
// Window helpers that need the widgets themselves: rescaling the button pictures of a window
// for high-resolution screens, and showing the help file.
class QWidget;

namespace shell {

// Logical resolution of the primary screen in pixels per inch (96 when there is no screen).
int ScreenPixelsPerInch();

// On screens scaled above 150 % every push button and tool button of `form` that has a picture
// gets it redrawn at the screen's scale: a white bitmap of n glyphs of ScaledGlyphSize pixels
// (n from the button's property "NumGlyphs", 1 when unset) with the old picture stretched over
// it. Buttons without a picture keep none. Called by the show handlers of the velocity analysis,
// 3D and travel-time windows (not built yet; the 2D window does not call it yet); the tests
// reach it directly.
void ScaleButtonGlyphsForDpi(QWidget& form);
void ScaleButtonGlyphsForDpi(QWidget& form, int pixelsPerInch);

// Opens the program's help file in the desktop's viewer, from its start (the viewer takes no
// help context); nothing happens when the file does not exist.
void ShowHelpFile();

}  // namespace shell
