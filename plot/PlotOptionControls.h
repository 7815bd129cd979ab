#pragma once
// The settings of the plot options dialog that live only as the state of its controls: check
// boxes, edits and the grid colour button that the plot engine reads at the moment it draws.
// They are named as the controls; the dialog edits them, the drawing routines read them, and
// only while the dialog exists (Exists).
#include <string>

#include "platform/Canvas.h"

namespace plot {

struct CheckBoxControl {
  bool Checked = false;
  bool Enabled = true;
};

struct EditControl {
  std::string Text;
};

struct ColorButtonControl {
  platform::Color FontColor = platform::clBlack;
};

// Start states are those the dialog shows after its creation with the start-up option values.
struct PlotOptionControlState {
  // The dialog has been created; until then no control is read.
  bool Exists = false;

  // Colour mapping and colour table.
  CheckBoxControl UseBackgroundColorFor0Value;                  // "background for 0 values"
  CheckBoxControl AutoScale;                                    // "autom.scale"
  CheckBoxControl AutoScaleSymmetry{false, false};              // "auto 0-symmetry"
  CheckBoxControl ProfileNormalize{false, false};               // enabled with trace normalisation
  CheckBoxControl IgnoreMinColorForAutointerpolation{false, false};  // "no interp.f.min.color"
  CheckBoxControl ManualColorBarSign;                           // "manual colorbar sign"
  EditControl ManualColorBarSignEdit;                           // colour-bar title, 20 characters

  // Orientation and what is drawn.
  CheckBoxControl FlipXAxis;
  CheckBoxControl Rotate90Degree;
  CheckBoxControl ShowAllDataPoints;
  CheckBoxControl ShowSinglePoints;
  CheckBoxControl ShowCommentMarker;
  CheckBoxControl ShowHeadermarker;
  CheckBoxControl ShowIsolines;
  CheckBoxControl ShowIsolineValues;         // "show labels"
  EditControl IsolinesIncrementEdit;         // level step; no isolines when empty or <= 0
  EditControl IsolinesStartEdit;             // first level; empty: PointMinValue
  EditControl IsolinesEndEdit;               // last level; empty: PointMaxValue
  EditControl IsolineValuesIncrementEdit;    // label step; empty: the level step
  CheckBoxControl UseSecColorForIkomp2;
  CheckBoxControl UseLayerShowColors;

  // Elevations and the depth axis.
  CheckBoxControl UseTraceHeaderElevations;
  CheckBoxControl UseTraceHeaderEvalationLevel;
  CheckBoxControl ElevationAxis{false, false};
  EditControl ElevationReferenceEdit{"0"};  // elevation reference of the static shift
  CheckBoxControl DepthAxisShowVelocity{true, false};  // "show velocity"
  CheckBoxControl NonLinearDepthAxis{false, false};
  CheckBoxControl Depthaxis;

  // Axes.
  CheckBoxControl AxisWithExponent;
  CheckBoxControl ManualAxisIncrements;  // "man."
  ColorButtonControl GridColorPanel;     // its font colour is the grid colour
  // The current axis titles as entered.
  EditControl XAxisEdit;
  EditControl YAxisEdit;
  EditControl ZAxisEdit;
  EditControl DepthAxisEdit;
};

// The one instance, standing for the controls of the one dialog.
inline PlotOptionControlState PlotOptionControls;

// A box counts as checked only while the dialog exists.
inline bool IsChecked(const CheckBoxControl& box) { return PlotOptionControls.Exists && box.Checked; }
inline bool IsCheckedAndEnabled(const CheckBoxControl& box) { return IsChecked(box) && box.Enabled; }

}  // namespace plot
