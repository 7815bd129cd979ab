#pragma once
// Layout and drawing helpers shared by the windows: plot margins from the axis fonts, the
// limit on off-screen bitmaps, clipping of a rectangle to a range, a colour brightener and the
// glyph size of buttons on high-resolution screens.
#include <cstdint>

#include "platform/Canvas.h"
#include "shell/ShellWindowState.h"

namespace shell {

// Plot margins in pixels from the axis fonts, measured on `canvas` (its font is changed):
// left := Round(1.25 x height of "X" in TextFont) + n digit widths of NumberFont, n being 10
// when |StartTime| >= 1,000,000, 8 when >= 10,000, else 6; top := Round(1.5 x height of "0" in
// NumberFont) + Round(1.25 x height of "X"). Also sets LayoutBoxWidth.
void UpdatePlotMarginsFromFonts(platform::Canvas& canvas, int32_t& left, int32_t& top);

// Shrinks an off-screen bitmap of width x height pixels that exceeds Globals.MaxBitmapPixels to
// the largest size of the same aspect ratio at or just below the limit; true when it shrank.
bool LimitBitmapSize(int32_t& width, int32_t& height);

// Moves the left and right edges of `rect` into xMin..xMax and its top and bottom into
// yMin..yMax. `outside` := the rectangle lay wholly left of xMin or wholly right of xMax (its
// vertical position does not count). Called by the 3D window's core display (not built yet); the
// tests reach it directly.
void ClipRectToRange(int32_t xMin, int32_t yMin, int32_t xMax, int32_t yMax, platform::Rect& rect,
                     bool& outside);

// Brightens (amount > 0, towards white) or darkens (amount < 0, towards black) a colour. Each
// channel moves by amount x its distance to the target / the mean distance of the channels that
// are more than 1 away from it, so the hue roughly stays; results are clamped to 0..255. Called
// by the depth shading of the 3D window's cube (not built yet); the tests reach it directly.
void ChangeColorBrightness(platform::Color& color, int32_t amount);

// Button pictures are rescaled only on screens scaled above 150 % (more than 144 pixels per
// inch). Both rules serve ScaleButtonGlyphsForDpi (shell/forms/ButtonGlyphs.h).
bool ButtonGlyphsNeedScaling(int32_t pixelsPerInch);
// Edge in pixels of one 16-pixel button glyph on a screen of `pixelsPerInch`, rounded.
int32_t ScaledGlyphSize(int32_t pixelsPerInch);

}  // namespace shell
