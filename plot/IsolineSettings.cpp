/*
 * Gathers the isoline options into one value from three places: the dialog's controls, the plot
 * globals and the shell's header and font settings. Nothing is cached, so each call reflects the
 * settings of that moment, and a caller has to ask again after they change.
 */
#include "plot/IsolineSettings.h"

#include <optional>
#include <string>

#include "plot/PlotOptionControls.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace plot {
namespace {

// The number in an edit of the dialog; unset while the dialog does not exist or the edit is
// empty or holds no number.
std::optional<float> EditNumber(const EditControl& edit) {
  // An edit of blanks only counts as empty. Unset is kept apart from 0, which is a valid number
  // for a level.
  if (!PlotOptionControls.Exists || edit.Text.find_first_not_of(' ') == std::string::npos) return std::nullopt;
  const std::optional<double> value = shell::TextToFloat(edit.Text);
  if (!value) return std::nullopt;
  return static_cast<float>(*value);
}

}  // namespace

processing::IsolineOptions CurrentIsolineOptions() {
  const PlotOptionControlState& c = PlotOptionControls;
  processing::IsolineOptions options;
  // The comparison is exact, so another spelling or case of the mode does not count as point mode.
  options.pointMode = shell::FileHeader.PlotMode == "Pointmode";
  options.levelStep = EditNumber(c.IsolinesIncrementEdit);
  options.firstLevel = EditNumber(c.IsolinesStartEdit);
  options.lastLevel = EditNumber(c.IsolinesEndEdit);
  options.labelStep = EditNumber(c.IsolineValuesIncrementEdit);
  options.showValues = IsChecked(c.ShowIsolineValues);
  options.pointMinValue = PlotGlobals.PointMinValue;
  options.pointMaxValue = PlotGlobals.PointMaxValue;
  options.flipXAxis = IsChecked(c.FlipXAxis);
  options.flipYAxis = PlotGlobals.FlipYAxis;
  options.rotate90Degree = PlotGlobals.Rotate90Degree;
  options.symbolFont = shell::Globals.SymbolFont;
  return options;
}

}  // namespace plot
