#pragma once
// Rescaling the button pictures of a window for high-resolution screens.
class QWidget;

namespace shell {

// Logical resolution of the primary screen in pixels per inch (96 when there is no screen).
int ScreenPixelsPerInch();

// On screens scaled above 150 % every push button and tool button of `form` that has a picture
// gets it redrawn at the screen's scale: a white bitmap of n glyphs of ScaledGlyphSize pixels
// (n from the button's property "NumGlyphs", 1 when unset) with the old picture stretched over
// it. Buttons without a picture keep none. The large windows call it when they are created or
// shown.
void ScaleButtonGlyphsForDpi(QWidget& form);
void ScaleButtonGlyphsForDpi(QWidget& form, int pixelsPerInch);

}  // namespace shell
