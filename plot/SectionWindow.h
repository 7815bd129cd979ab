#pragma once
// A profile shown as a scrolling section in a display slot of a window: the slot's controls and
// plot state that the host window keeps, and the routines that set up a plot, prepare a scroll
// step and draw. Traces lie side by side along the distance axis, samples down the time axis
// (the axes exchanged when the display is rotated); the work bitmap holds the plot area only
// and is copied into the picture between its axis margins.
//
// Geometry: the distance of trace i is ProfileStart + (i - 1) * TraceIncrement (the trace
// header's Distance with TraceHeaderDistances); a distance maps to bitmap column
// (distance - ShownXMin) / XUnitsPerPixel[slot], a time to bitmap row
// (time - ShownYMin) / YUnitsPerPixel[slot] (row and column exchanged when rotated).
#include <cstdint>
#include <string>

#include "platform/PaletteSurface.h"
#include "platform/Picture.h"
#include "plot/PlotState.h"
#include "shell/profile/ShortString.h"

namespace plot {

// The position and range of a scroll bar of the host window.
struct ScrollBarState {
  int32_t Min = 0;
  int32_t Max = 100;
  int32_t Position = 0;
};

// The controls of one display slot, created and owned by the host window.
struct SectionWindowControls {
  platform::Picture& Image;              // the visible picture: margins, axes and section
  platform::Picture& Bitmap;             // work bitmap of the plot area, kept between calls
  ScrollBarState& HorzScrollBar;
  ScrollBarState& VertScrollBar;
  platform::PaletteSurface& PaintBox;     // point picture stretched onto the bitmap
  platform::PaletteSurface& RawPaintBox;  // raw point cells when auto interpolation is on
  platform::TPalette& Palette;            // the application palette
  platform::Picture* ColorBarImage = nullptr;  // amplitude colour bar; none when null
  platform::Picture* OverviewImage = nullptr;  // which part of the data is in view; none when null
};

// The plot state of one display slot, owned by the host and updated by every plot.
struct SectionWindowState {
  double XScrollOffset = 0;  // distance added to XMinValues[slot] by scrolling
  double XScrollStep = 0;    // distance units per scroll-bar position
  double YScrollOffset = 0;  // time added to YMinValues[slot] by scrolling
  double YScrollStep = 0;    // time units per scroll-bar position
  double ShownXMin = 0, ShownXMax = 0, ShownXRange = 0;  // distance range in view
  double ShownYMin = 0, ShownYMax = 0, ShownYRange = 0;  // time range in view
  int32_t PixelShift = 0;     // pixels the last scroll step moved the picture (signed)
  double BaseXMin = 0, BaseXMax = 0;  // the unscrolled distance range
  double XShift = 0;          // distance the last scroll step moved the shown range
  int32_t FirstTrace = 0, LastTrace = 0;          // traces of the shown range
  int32_t PrevFirstTrace = 0, PrevLastTrace = 0;  // the same of the previous plot
  int32_t DrawFirstTrace = 0, DrawLastTrace = 0;  // traces this plot reads and draws
  int32_t RowOffset = 0;      // first bitmap row (column when rotated) copied to the picture
  int32_t FirstSample = 0, LastSample = 0;        // 1-based samples of the shown time range
  int32_t StretchX = 1, StretchY = 1;             // picture pixels per point cell
  // The last drawing left the whole point picture of the slot in the paint box, with nothing
  // drawn over it in the work bitmap, so that RecolorPointPicture can show it in new colours.
  bool PointPictureKept = false;
  bool PointPictureRotated = false;  // the kept picture was drawn rotated
  // RecolorPointPicture showed the paint box in new colours straight in the picture: the work
  // bitmap still holds the old ones, so a scroll step or a reuse of it draws the slot anew.
  bool BitmapOutOfDate = false;
};

// What one call of PlotSectionInWindow is asked to do.
struct SectionPlotRequest {
  bool FullHeader = false;    // a header read takes the header's plot settings too
  std::string FileName;       // the profile's data file
  int32_t Slot = 1;           // display slot 1..12
  float DataXMin = 0, DataXMax = 0, DataYMin = 0, DataYMax = 0;  // whole data range (overview)
  bool ReadHeader = false;    // read the file header first
  bool NewPlot = true;        // set up a new plot rather than a scroll step
  bool ReuseBitmap = false;   // copy the work bitmap again without reading data
  bool KeepScrollPosition = false;  // new plot: keep the scroll positions; scroll: redraw whole
  bool ShowColorBar = false;  // draw the colour bar (slots 1 and 7)
  float ColorMin = 0, ColorMax = 0;
  bool UseColorRange = false; // colours span ColorMin..ColorMax
  bool DrawAxes = true;       // margins and axes (only with ShowAxis)
};

// Most marker traces listed by one plot.
inline constexpr int32_t MarkerTraceLimit = 10000;

// Draws (or redraws after a scroll step) one display slot. A refused plot ends silently or
// after a message. The hourglass cursor of a new plot is the host window's business.
void PlotSectionInWindow(SectionWindowControls& controls, SectionWindowState& state, SectionPlotRequest& request);

// Shows the slot's kept point picture again in the colours of controls.Palette, without
// reading a trace: the paint box is stretched straight into the picture between its margins as
// the work bitmap would be copied there (a grid drawn again over it), with the colour bar that
// `request` asks for; the work bitmap is left behind (state.BitmapOutOfDate). False, with nothing drawn, when the slot keeps no point picture (a wiggle or
// trace-header-distance display, wiggles or comment markers over the points, or a scroll step
// as the last drawing) or the rotation has changed since it was drawn: the caller replots. The
// paint box must still be the one of the slot's last plot.
bool RecolorPointPicture(SectionWindowControls& controls, SectionWindowState& state,
                         const SectionPlotRequest& request);

// Set-up of a new plot: margins, bitmap size, shown ranges, trace and sample ranges and the
// slot's units per pixel. Also called by hosts after a resize or a new scale. Unless
// keepScrollPosition, both scroll bars go to their start and both scroll offsets to 0; with it
// the view keeps its place in distance and in time.
void SetupSectionWindow(SectionWindowControls& controls, SectionWindowState& state, bool keepScrollPosition,
                        int32_t slot, const std::string& fileName);

// Preparation of a scroll step after the host changed XScrollOffset / YScrollOffset: the new
// shown ranges, PixelShift and the strip of traces to draw. shiftPossible tells whether the old
// picture can be moved (else the slot is redrawn whole).
void ScrollSectionWindow(SectionWindowControls& controls, SectionWindowState& state, bool& shiftPossible,
                         bool keepScrollPosition, int32_t slot);

// The overview picture: white with a black rectangle for the shown part of the data range.
void DrawOverviewRectangle(platform::Picture& overview, const SectionWindowState& state, float dataXMin,
                           float dataXMax, float dataYMin, float dataYMax);

}  // namespace plot
