#pragma once
// How the plot engine reads the check boxes of the plot options dialog (PlotOptionControls in
// PlotState.h): only while the dialog exists.
#include "plot/PlotState.h"

namespace plot {

// A box counts as checked only while the dialog exists.
inline bool IsChecked(const CheckBoxControl& box) { return PlotOptionControls.Exists && box.Checked; }
inline bool IsCheckedAndEnabled(const CheckBoxControl& box) { return IsChecked(box) && box.Enabled; }

}  // namespace plot
