#pragma once
// Overlays of the 2D data analysis window that relate a profile to its geometry and to the other
// loaded profiles: the trace-header geometry check (a cross at the direct-wave time of every
// trace) and the line or level of another profile. They draw in the symbol font's colour, two
// pixels wide when that font is bold only, and map a distance and time of window w (1..4) to a
// picture pixel with the ranges its last plot left (AnalysisWindow.Win[w], the units per pixel
// of plot::PlotGlobals).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/Canvas.h"
#include "platform/Picture.h"

namespace analysis {

// What PlotOtherProfileLine draws: the window shows a time slice (the other profile's line from
// its start to its end coordinates), or a profile (the level of another file that is a time
// slice).
inline constexpr int32_t OtherLineOnTimeSlice = 4;
inline constexpr int32_t OtherLineOnProfile = 0;

// The pixel of distance d and time t in window `window`, x at most 32000; nothing when it lies
// outside the plot area of `image` (left of the left margin, right of the width less the right
// margin, above the top margin or below the picture).
std::optional<platform::Point> ProfilePointToPixel(int32_t window, double d, double t, const platform::Picture& image);

// The overlays draw in window `window` at all: its units per pixel are positive, a data file is
// named and the depth-axis velocity is positive.
bool ProfileOverlayDrawable(int32_t window, const std::string& dataFile);

// The pen of the overlays in `color`: two pixels wide when the symbol font is bold only, else one.
void SetProfileOverlayPen(platform::Canvas& canvas, platform::Color color);

// Pen black and brush clear, as the overlays leave the canvas.
void ResetProfileOverlayPen(platform::Canvas& canvas);

// A cross for every trace of `dataFile` (read with the current header) at its distance and at
// the one-way time of the direct wave over the trace header's horizontal shot-receiver distance
// at the depth-axis velocity. Nothing when the file cannot be read.
void PlotGeometryCheck(const std::string& dataFile, platform::Picture& image, int32_t window);

// The position of the profile `otherFile` in window `window`, whose mode is OtherLineOnTimeSlice
// or OtherLineOnProfile (any other mode draws nothing). The other file's header is the current
// header afterwards; callers read back the header they need.
void PlotOtherProfileLine(const std::string& otherFile, platform::Picture& image, int32_t window, int32_t mode);

}  // namespace analysis
