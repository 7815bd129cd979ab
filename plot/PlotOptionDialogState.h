#pragma once
// The plot options dialog's own state: the controls that it copies to and from the plot options
// (ReadPlotOptions and ShowPlotOptions), the window it works for, the change flags that its
// handlers raise and its apply clears, and the colour column's edit mode and cell selection.
// The controls that the drawing routines read directly are PlotOptionControls (PlotState.h).
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/SharedStateRegistry.h"
#include "plot/PlotState.h"

namespace plot {

// A combo box or radio group: the item chosen (-1 none) and, for combo boxes, the text shown.
struct ChoiceControl {
  ChoiceControl() = default;
  explicit ChoiceControl(int32_t item, std::string text = {}) : ItemIndex(item), Text(std::move(text)) {}
  int32_t ItemIndex = -1;
  std::string Text;
  bool Enabled = true;
};

// Start states are those the dialog shows after its creation with the start-up option values.
struct PlotOptionDialogControlState {
  ChoiceControl PlotmodeBox{0, "Pointmode"};     // "Pointmode", "Wigglemode"
  ChoiceControl PointmodeScale{0};               // "XYScaledPlot", "PixelPerSample", "PixelsPerTrace"
  ChoiceControl FillBox{1, "positive"};          // "no", "positive", "negative", "colors", "pos./neg."
  ChoiceControl DisplaySplitBox{3};              // "Ver.Split", "Hor.Split", "overlay", "no "
  ChoiceControl BackgroundColorBox{0, "white"};  // "white", "green", "blue", "grey"
  ChoiceControl LoadFromFileHeader{1};           // "no", "each primary file", "always each file"
  ChoiceControl PredefinedPalettes;              // the palette names of the table
  ChoiceControl OverlayPredefinedPalettes;
  EditControl XScaleEdit{"1"};
  EditControl YScaleEdit{"1"};
  EditControl PlotscaleEdit{"0"};
  EditControl WiggleScaleEdit{"0"};
  EditControl AmplitudeZeroLevelEdit{"0"};
  EditControl PointMinValueEdit{""};
  EditControl PointMaxValueEdit{""};
  EditControl WiggleClipEdit{"0"};
  EditControl NthTraceEdit{"1"};
  EditControl FirstTraceEdit{"1"};
  EditControl TickNumberEdit{"5"};
  EditControl AGCWindowEdit{"0"};
  EditControl DataScaleEdit{"1"};
  EditControl DewowEdit{"0"};
  EditControl XminEdit{"0"};
  EditControl XmaxEdit{"0"};
  EditControl YMinEdit{"0"};
  EditControl YMaxEdit{"0"};
  EditControl DxEdit{"0"};
  EditControl dyEdit{"0"};
  EditControl DzEdit{"0"};
  EditControl VelocityEdit{"0.1"};
  ColorButtonControl WiggleColorPanel{platform::clBlack};
  ColorButtonControl SecWiggleColorPanel{platform::clBlack};
  ColorButtonControl WiggleFillPanel{platform::clBlack};
  ColorButtonControl BackgroundColorPanel{platform::clWhite};
  CheckBoxControl Tracenormalize{false, true};
  CheckBoxControl ShowWiggle{false, true};
  CheckBoxControl AGCGain{false, true};
  CheckBoxControl EnergyDecay{false, true};
  CheckBoxControl Dewow{false, true};
  CheckBoxControl TraceGain{false, false};
  CheckBoxControl ManualScaling{false, true};
  CheckBoxControl Showaxis{true, true};
  CheckBoxControl Grid{false, true};
  CheckBoxControl TraceHeaderDist{false, true};
  CheckBoxControl AutoInterpolation{false, true};
  CheckBoxControl ShowSecondLine{false, true};
  CheckBoxControl FlipYAxis{false, true};
  CheckBoxControl FlipYAxisOnlyTimeSlices{false, true};
  CheckBoxControl UseReductionVelocity{false, true};
  CheckBoxControl UseDepthAxis3D{false, true};
  CheckBoxControl XAxisName{false, true};
  CheckBoxControl YAxisName{false, true};
  CheckBoxControl ZAxisName{false, true};
  CheckBoxControl DepthAxisNameBox{false, true};
  CheckBoxControl NoAxisSpace{false, true};
  // Enabling set by ShowPlotOptions, and the visibility of the range group "manual scaling".
  bool YScaleEnabled = true;
  bool AGCWindowEnabled = false;
  bool DataScaleEnabled = false;
  bool DewowEnabled = false;
  bool AxisIncrementsEnabled = false;
  bool ManualRangeGroupVisible = false;
  bool OverlayPaletteEnabled = false;
  // Texts of the last two split items: "overlay" and "no", or "ver./hor.split" and
  // "hor./ver.split" while more than two window slots are in use.
  std::array<std::string, 2> SplitItemTexts{"overlay", "no"};
};

inline PlotOptionDialogControlState PlotOptionDialogControls;

// Which window the dialog works for (PlotOptionsHost).
enum PlotOptionsHostCode : int32_t {
  HostNone = 0,
  HostDataAnalysis = 1,
  Host3DAnalysis = 2,
  HostNmo = 3,
  HostNoReplot = 5,  // import, time slices, an open file-header dialog: settings are only stored
  HostTravelTime = 6,
  HostModelling = 7,
  HostOther = 10,
};

struct PlotOptionDialogState {
  int32_t PlotOptionsHost = HostNone;
  bool PlotOptionsChanged = false;  // some setting that needs a new plot
  bool PlotScaleChanged = false;    // scale, range, increment, orientation or split
  bool PlotAxesChanged = false;     // axes or window geometry: the 2D window is reset
  bool DepthVelocityChanged = false;
  bool ColorTableEdited = false;    // the colour table differs from its stored palette
  bool DragColorsMode = false;
  bool FirstColorChosen = false;
  int32_t FirstColorIndex = 0;      // cells 1..64, 0 none
  int32_t SecondColorIndex = 0;
  // Gap between a printed plot and its axes, cm ("no axis space": 0).
  float PrintAxisGap = 0.1F;
  // The colour table as it was when an edit mode of the colour column was chosen; colour
  // dragging starts from it.
  TColorTable ColorTableCopy{};
};

inline PlotOptionDialogState PlotOptionDialog;

inline void ResetPlotOptionDialogState() {
  PlotOptionDialogControls = {};
  PlotOptionDialog = {};
}

inline const bool PlotOptionDialogStateResetRegistered =
    platform::RegisterSharedStateReset(&ResetPlotOptionDialogState);

}  // namespace plot
