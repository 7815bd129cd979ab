#pragma once
// Overlays drawn over a plotted section: trace-range and trace-mark boxes on the top margin, the
// marker and comment marker of the current trace header, and the muting / filter curves being
// edited in the processing dialogs (taken from the shared edit-point table).
#include <cstdint>
#include <string>

#include "platform/Canvas.h"
#include "platform/Picture.h"

namespace plot {

// The comment text of a comment marker (code above 100): line marker - 100 of the comment file
// of dataFileName, trailing blanks removed; empty for codes up to 100 or a missing line/file.
void GetCommentMarkerText(std::string& text, int32_t marker, const std::string& dataFileName);

// Two 10 x 10 boxes on the top margin at the first and last trace of a range; not highlighted
// they are drawn white, which erases earlier boxes.
void DrawTraceRangeMarks(platform::Picture& image, int32_t firstTrace, int32_t lastTrace, int32_t slot,
                         bool highlight);
// A box just below the top margin edge at a trace; not drawn when it lies outside the plot area.
void DrawTraceMarkBox(platform::Picture& image, int32_t trace, int32_t slot, bool highlight);
// A filled box (or circle) of the given colour at a trace, yOffset pixels below the top margin.
void DrawTraceMarkSymbol(platform::Picture& image, int32_t trace, int32_t slot, platform::Color color,
                         int32_t yOffset, bool circle);
// The marker of the current trace header in a section window.
void DrawTraceCommentMarker(platform::Picture& image, int32_t trace, int32_t slot, int32_t lineLength,
                            double xMin, double xMax, double xPerPixel);
// The marker of the current trace header over a cut of the 3D window, not mirrored: x = left +
// (xStart + (trace - 1) TraceIncrement - xMin) / xPerPixel (or the header distance), a comment
// text with its top at `top` (no yellow box), a plain marker as a box.
void DrawTraceCommentMarkerSimple(platform::Canvas& canvas, int32_t trace, int32_t left, int32_t top,
                                  int32_t lineLength, double xStart, double xMin, double xPerPixel);
// The marker of the current trace header on a printer canvas.
void DrawTraceCommentMarkerOnCanvas(platform::Canvas& canvas, int32_t slot, int32_t trace, int32_t traceOffset,
                                    bool withCross);
// The edit curve (time per trace) of the edit-point table, optionally hatched above or below.
void DrawTimeCurveOnSection(platform::Picture& image, int32_t slot, bool lines, bool extendToEdges,
                            bool fillAbove, bool fillBelow);
// The edit polygon (time per trace) of the edit-point table, closed and hatched.
void DrawFilterPolygonOnSection(platform::Picture& image, int32_t slot, bool lines);

}  // namespace plot
