#pragma once
// The pieces with which a print job puts a profile section on the printer's page, after the
// job has begun and the layout has fixed the plot rectangle: the traces of a data file, its
// comment markers and the comment boxes of the page. Everything is drawn in printer pixels.
#include <cstdint>
#include <string>

#include "platform/Canvas.h"

namespace plot {

// Largest point buffer of one call, in bytes.
inline constexpr int64_t MaxPrintPointBufferBytes = 100000000;

// How a section is printed.
struct SectionPrintRequest {
  bool FullHeader = false;     // take the header's plot settings over
  bool FastPrint = false;      // point mode through the slot's dummy bitmap
  bool DrawPointMode = true;   // point mode draws its colours (else only wiggles)
  int32_t Slot = 1;            // display slot whose plot values the call borrows
  int32_t PlotWidthPx = 0;     // plot area in printer pixels
  int32_t PlotHeightPx = 0;
  float WiggleFactor = 1;      // multiplies WiggleScale for the call
};

// What the caller sees of the section's place on the page; the units per pixel change on a
// rotated display.
struct SectionPrintArea {
  float XMin = 0;  // distance range printed
  float XMax = 0;
  float YMin = 0;  // time range printed
  float YMax = 0;
  float XUnitsPerPixel = 1;
  float YUnitsPerPixel = 1;
  platform::Rect PrintRect{};  // the plot area on the page
};

struct SectionPrintResult {
  bool Failed = false;
  // Fast print must be split into PartitionCount calls over parts of the x range; nothing was
  // drawn.
  bool Partitioned = false;
  int32_t PartitionCount = 1;
};

// Reads the header of `fileName` into the slot for a print (plot settings too with
// `fullHeader`), the plot scales made positive; false after a message when the profile cannot
// be plotted.
bool ReadPrintHeader(bool fullHeader, const std::string& fileName, int32_t slot);

// Prints the traces of `fileName` into area.PrintRect of `canvas`: wiggles directly, point mode
// as coloured rectangles or, with fast print, into the slot's dummy bitmap
// (ParameterDir/dummy<slot>.bmp, one row per sample) for the caller to stretch onto the page
// (StretchPrintDummyBitmap). Sample s fills the time from its own to the next sample's, and the
// samples printed are those that fill YMin..YMax, so that they meet the time axis at both ends
// in either kind of print. Messages: "fast print must be activated for rotated90degree
// display", "plot range <= 0", "bitmap too big - decrease plot size", "error during opening
// file " + name, "error during reading file " + name (a trace that cannot be read stops the
// print). The slot's plot values are restored on return.
SectionPrintResult PrintSectionData(platform::Canvas& canvas, const SectionPrintRequest& request,
                                    std::string& fileName, SectionPrintArea& area);

// Stretches the slot's dummy bitmap onto `rect` of the page, combined with what is there by
// AND. False after a message when it cannot be read.
bool StretchPrintDummyBitmap(platform::Canvas& canvas, int32_t slot, const platform::Rect& rect);

// What the profile print hands to the print of its second profile (DataFileNames 7, drawn in
// display slot 2 over the plot rectangle of the first).
struct SecondProfilePrint {
  bool FastPrint = false;
  platform::Rect PlotRect{};
  int32_t PlotWidthPx = 0;
  int32_t PlotHeightPx = 0;
  float XMin = 0;  // slot 1's x range on the page, which the second profile follows
  float XMax = 0;
  float YMin = 0;  // slot 2's y range on the page
  float YMax = 0;
  float XUnitsPerPixel = 1;
  float YUnitsPerPixel = 1;
  float WiggleFactor = 1;
  // The colour bar beside the plot: its width in cm and its start and offset in printer pixels.
  bool ColorBar = false;
  float ColorBarWidthCm = 0;
  int32_t ColorBarStartPx = 0;
  int32_t ColorBarOffsetPx = 0;
  bool LastPage = true;  // the page printed is the print's last
  bool Failed = false;
};

// Prints the second profile into the plot rectangle: as one picture, or partition by partition
// when its fast print must be split, each partition's dummy bitmap stretched into its share of
// the rectangle; then its colour bar. The plot options it changes for the print are restored
// (XScale and YScale stay 1).
void PrintSectionViaBitmap(platform::Canvas& canvas, SecondProfilePrint& print);

// The comment markers of `fileName` above the plot: a box for plain markers when header markers
// are shown, the comment text centred on its trace, and a line down `lineLength` pixels for a
// construction change.
bool PrintCommentMarkers(platform::Canvas& canvas, bool fullHeader, std::string& fileName, int32_t slot,
                         const SectionPrintArea& area, int32_t lineLength);

// The comment boxes of PageComments at their place on the paper.
void PrintCommentBoxes(platform::Canvas& canvas);

}  // namespace plot
