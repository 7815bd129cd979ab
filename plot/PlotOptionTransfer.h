#pragma once
// The copy between the plot options dialog's controls (PlotOptionDialogControls) and the plot options
// (PlotGlobals and the header globals): ReadPlotOptions takes what the dialog shows, and
// ShowPlotOptions shows the options and sets the enabling that depends on them.
#include <string>

#include "plot/PlotState.h"

namespace plot {

// Reads the dialog into the options. An edit that holds no number shows
// "'<text>' is not a valid floating point value" and ends the reading there (options read
// before it keep their new values); the result is then false.
bool ReadPlotOptions();

// Shows the options in the dialog's controls.
void ShowPlotOptions();

// The global that a check box of the dialog stands for, or nullptr for a box without one.
bool* CheckBoxGlobal(const CheckBoxControl& box);

// "load from fileheader": item 1 takes the header's plot settings for each primary profile,
// item 2 for every profile, any other item never.
void SetHeaderOptionsFromItem(int32_t item);

// The wiggle fill of a FillBox text and the text shown for a wiggle fill.
int32_t WiggleFillOfText(const std::string& text);
std::string FillBoxTextOf(int32_t wiggleFill);

// The total background colours of the items of BackgroundColorBox ("white", "green", "blue",
// "grey") and the item shown for a colour ("white" for any colour not among them).
platform::Color BackgroundColorOfItem(int32_t item);
int32_t BackgroundColorItemOf(platform::Color color);

// Sets the point-mode colour range and the amplitude scale consistent with each other: from
// the range (zero level in the middle, scale from the half range), or the range from the zero
// level and the scale (rounded to whole numbers when it spans 100 or more).
void SyncPointScaleAndRange(bool fromRange);

}  // namespace plot
