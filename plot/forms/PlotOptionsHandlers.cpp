// The plot options dialog's handlers with rules of their own: the plot mode, the orientation
// boxes that exclude each other, the display gains, the trace gains, the depth axis, the
// background colours and "load from fileheader".
#include <QCheckBox>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/Prompter.h"
#include "platform/qt/HelpFile.h"
#include "platform/qt/RadioGroup.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotOptionTransfer.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "plot/forms/PlotOptions.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace plot {
namespace {

// The 2D window's layer-show tool holds the orientation of the display.
bool LayerShowLocksOrientation() { return PlotHost.SpeedLayerShowDown; }

}  // namespace

// Flags are only raised here, never cleared: a false argument leaves a scale or axes flag from an
// earlier change standing. The general change flag is kept twice, in the dialog's record and in
// the plot globals, and both are set together.
void TPlotOptions::RaiseChangeFlags(bool scale, bool axes) {
  PlotOptionDialog.PlotOptionsChanged = true;
  PlotGlobals.PlotOptionsChanged = true;
  if (scale) PlotOptionDialog.PlotScaleChanged = true;
  if (axes) PlotOptionDialog.PlotAxesChanged = true;
}

// A box that already has the wanted state is left alone, so handlers that clear each other's boxes
// settle after one change.
void TPlotOptions::SetChecked(QCheckBox* box, bool checked) {
  if (box->isChecked() != checked) box->setChecked(checked);
}

// The global is copied from the bound control record, not from the widget, so the record's Checked
// must already match the box when this runs. Boxes without a global of their own skip the copy but
// still go through the flags and enabling rules below.
void TPlotOptions::TakeCheckBoxState(QCheckBox* box) {
  for (const CheckBinding& b : checks_) {
    if (b.widget != box) continue;
    if (bool* global = CheckBoxGlobal(*b.state)) {
      // Orientation boxes follow their own rules (and guard).
      if (box != Rotate90Degree && box != FlipYAxis) *global = b.state->Checked;
    }
  }
  // The three groups decide how much is marked as changed. AutoScale raises just the general
  // flags, ManualScaling adds the scale flag and Depthaxis adds the axes flag; a box in none of
  // the groups raises nothing here.
  const bool plot = box == AGCGain || box == EnergyDecay || box == Dewow || box == AutoInterpolation ||
                    box == ElevationAxis || box == UseTraceHeaderElevations || box == AutoScale ||
                    box == AutoScaleSymmetry || box == NoAxisSpace;
  const bool scale = box == ManualScaling || box == ManualAxisIncrements || box == UseReductionVelocity ||
                     box == FlipYAxisOnlyTimeSlices;
  const bool axes = box == Showaxis || box == Depthaxis || box == UseDepthAxis3D;
  if (plot || scale || axes) RaiseChangeFlags(scale, axes);
  if (box == Grid) PlotGlobals.ShowGrid = box->isChecked();
  if (box == AutoInterpolation) PlotOptionControls.IgnoreMinColorForAutointerpolation.Enabled = box->isChecked();
  if (box == DepthAxisNameBox) PlotOptionControls.DepthAxisShowVelocity.Enabled = box->isChecked();
  // These boxes switch the availability of other controls, so the control records have to be shown
  // again.
  if (box == XAxisName || box == YAxisName || box == ZAxisName || box == DepthAxisNameBox ||
      box == ManualColorBarSign || box == AutoInterpolation) {
    ShowControlStates();
  }
}

// ReadPlotOptions runs first and the mode is taken from the combo box text afterwards, cut to 20
// characters, so the box has the last word on FileHeader.PlotMode.
void TPlotOptions::PlotmodeBoxChange() {
  PlotOptionGlobals& g = PlotGlobals;
  ReadPlotOptions();
  shell::FileHeader.PlotMode = PlotOptionDialogControls.PlotmodeBox.Text.substr(0, 20);
  // Pointmode without trace header distances drops the wiggles and sets a trace step of 10,
  // leaving FirstTrace as it was. With "Pointmode" and TraceHeaderDistances set, the other branch
  // applies: wiggles on, step 1, starting at trace 1.
  if (shell::FileHeader.PlotMode == "Pointmode" && !g.TraceHeaderDistances) {
    g.ShowWiggle = false;
    g.NthTrace = 10;
  } else {
    g.ShowWiggle = true;
    g.NthTrace = 1;
    g.FirstTrace = 1;
  }
  RaiseChangeFlags(false, false);
  ShowOptions();
}

void TPlotOptions::TracenormalizeClick() {
  PlotGlobals.TraceNormalize = Tracenormalize->isChecked();
  ShowOptions();
}

// Item 1 fixes pixels per trace only, item 2 fixes pixels per trace and per sample, and any other
// item fixes neither.
void TPlotOptions::PointmodeScaleClick() {
  const int32_t item = PointmodeScale->ItemIndex();
  PlotGlobals.PixelsPerTrace = item == 1 || item == 2;
  PlotGlobals.PixelsPerSample = item == 2;
  if (PlotGlobals.PixelsPerTrace) {
    // The scale texts are replaced before ReadPlotOptions is called below, so a read of these
    // edits finds 1 and not the former scales.
    PlotOptionDialogControls.XScaleEdit.Text = "1";
    PlotOptionDialogControls.YScaleEdit.Text = "1";
  }
  RaiseChangeFlags(true, true);
  ReadPlotOptions();
  ShowOptions();
}

void TPlotOptions::DisplaySplitBoxClick() {
  PlotOptionGlobals& g = PlotGlobals;
  // The previous choice is rebuilt from the flags before they are overwritten: 0 vertical, 1
  // horizontal, 2 overlay, 3 no split. With HorizontalSplit set and item 0 clicked, previous is 1
  // and the scale and axes flags are raised; clicking item 1 again raises nothing.
  const int32_t previous = g.VerticalSplit ? 0 : g.HorizontalSplit ? 1 : g.OverlaySplit ? 2 : 3;
  const int32_t item = DisplaySplitBox->ItemIndex();
  g.VerticalSplit = item == 0;
  g.HorizontalSplit = item == 1;
  g.OverlaySplit = item == 2;
  ShowOptions();
  if (item != previous) RaiseChangeFlags(true, true);
  // Without a split, the data analysis host with fewer than three data slots gets its second line
  // unticked.
  if (!g.VerticalSplit && !g.HorizontalSplit && !g.OverlaySplit &&
      PlotOptionDialog.PlotOptionsHost == HostDataAnalysis && g.DataSlotCount < 3) {
    SetChecked(ShowSecondLine, false);
  }
}

void TPlotOptions::FillBoxChange() {
  ReadPlotOptions();
  ShowOptions();
}

// An empty edit is passed over silently, so the user can clear it before typing a new number.
// Invalid text brings a message and TickNumber keeps its value. In the default rounding mode
// halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
void TPlotOptions::TickNumberEditChange() {
  const std::string& text = PlotOptionDialogControls.TickNumberEdit.Text;
  if (text.empty()) return;
  const std::optional<double> number = shell::TextToFloat(text);
  if (!number) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    return;
  }
  PlotGlobals.TickNumber = static_cast<int32_t>(std::nearbyint(*number));
}

// The new velocity is only marked as changed; its text is not read here.
void TPlotOptions::VelocityEditChange() {
  PlotOptionDialog.DepthVelocityChanged = true;
  RaiseChangeFlags(false, false);
}

// An elevation axis can be chosen when the plot is rotated or has a depth axis, a non-linear depth
// axis only with the latter. The change flags for this box come from TakeCheckBoxState.
void TPlotOptions::DepthaxisClick() {
  PlotOptionControlState& c = PlotOptionControls;
  PlotGlobals.DepthAxis = Depthaxis->isChecked();
  c.NonLinearDepthAxis.Enabled = c.Depthaxis.Checked;
  c.ElevationAxis.Enabled = c.Rotate90Degree.Checked || c.Depthaxis.Checked;
  ShowControlStates();
}

// Rotation excludes both flips, reduction velocity and the non-linear depth axis.
// TakeCheckBoxState leaves the rotation and y-flip globals alone, so this handler must write them
// itself, and it does nothing while the layer-show tool is down.
void TPlotOptions::Rotate90DegreeClick() {
  if (LayerShowLocksOrientation()) return;
  PlotOptionGlobals& g = PlotGlobals;
  g.Rotate90Degree = Rotate90Degree->isChecked();
  if (g.Rotate90Degree) {
    // The global is cleared along with the box; unticking FlipYAxis alone would not be carried
    // over by TakeCheckBoxState.
    g.FlipYAxis = false;
    SetChecked(FlipYAxis, false);
    SetChecked(FlipXAxis, false);
    g.UseReductionVelocity = false;
    SetChecked(UseReductionVelocity, false);
    SetChecked(NonLinearDepthAxis, false);
  }
  PlotOptionControlState& c = PlotOptionControls;
  c.ElevationAxis.Enabled = c.Rotate90Degree.Checked || c.Depthaxis.Checked;
  c.NonLinearDepthAxis.Enabled = !c.Rotate90Degree.Checked;
  RaiseChangeFlags(true, true);
  ShowControlStates();
}

// The counterpart of Rotate90DegreeClick: a flipped y axis clears rotation, the x flip, the
// non-linear depth axis and the flip limited to time slices. It raises the scale flag but not the
// axes flag, while rotation raises both.
void TPlotOptions::FlipYAxisClick() {
  if (LayerShowLocksOrientation()) return;
  PlotOptionGlobals& g = PlotGlobals;
  g.FlipYAxis = FlipYAxis->isChecked();
  if (g.FlipYAxis) {
    g.Rotate90Degree = false;
    SetChecked(Rotate90Degree, false);
    SetChecked(FlipXAxis, false);
    SetChecked(NonLinearDepthAxis, false);
    SetChecked(FlipYAxisOnlyTimeSlices, false);
  }
  PlotOptionControls.ElevationAxis.Enabled = !g.FlipYAxis;
  PlotOptionControls.NonLinearDepthAxis.Enabled = !g.FlipYAxis;
  RaiseChangeFlags(true, false);
  ShowControlStates();
}

// Only ticking has an effect. Unticking returns at once, so clearing this box from another
// orientation handler cannot undo the choice made there.
void TPlotOptions::FlipXAxisClick() {
  if (!FlipXAxis->isChecked()) return;
  PlotGlobals.Rotate90Degree = false;
  PlotGlobals.FlipYAxis = false;
  SetChecked(Rotate90Degree, false);
  SetChecked(FlipYAxis, false);
}

void TPlotOptions::FlipYAxisOnlyTimeSlicesClick() {
  if (!FlipYAxisOnlyTimeSlices->isChecked()) return;
  SetChecked(FlipYAxis, false);
  // Read back after the box was cleared, so the global ends up false like the box.
  PlotGlobals.FlipYAxis = FlipYAxis->isChecked();
  PlotGlobals.Rotate90Degree = false;
  SetChecked(Rotate90Degree, false);
  SetChecked(FlipXAxis, false);
  SetChecked(NonLinearDepthAxis, false);
}

// Ticking reduction velocity ends rotation; Rotate90DegreeClick enforces the same exclusion from
// the other side.
void TPlotOptions::UseReductionVelocityClick() {
  if (!UseReductionVelocity->isChecked()) return;
  PlotGlobals.Rotate90Degree = false;
  SetChecked(Rotate90Degree, false);
}

void TPlotOptions::NonLinearDepthAxisClick() {
  PlotOptionGlobals& g = PlotGlobals;
  if (NonLinearDepthAxis->isChecked()) {
    platform::FileDialogRequest request;
    request.folder = shell::Globals.ProjectDir + "/rohdata/";
    request.filter = "1D-models(*.vel)|*.vel";
    const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
    // Only the first chosen file counts, and a cancelled dialog stores an empty name. Unticking
    // the box asks for nothing and keeps the stored name.
    g.DepthAxisModelFile = chosen.empty() ? std::string() : chosen.front();
  }
  PlotOptionControls.ElevationAxis.Enabled = !NonLinearDepthAxis->isChecked();
  ShowControlStates();
}

void TPlotOptions::TraceHeaderDistClick() {
  PlotGlobals.TraceHeaderDistances = TraceHeaderDist->isChecked();
}

// AGC and energy decay exclude each other, here and in EnergyDecayClick. Unticking one does not
// tick the other, so both can be off.
void TPlotOptions::AGCGainClick() {
  if (AGCGain->isChecked()) SetChecked(EnergyDecay, false);
  ShowOptions();
}

void TPlotOptions::EnergyDecayClick() {
  if (EnergyDecay->isChecked()) SetChecked(AGCGain, false);
  ShowOptions();
}

void TPlotOptions::DewowClick() {
  // A header without a positive nominal frequency keeps the former window, which also avoids a
  // division by zero. With a frequency factor of 1000 and a nominal frequency of 100 the window
  // becomes 10.
  if (shell::FileHeader.NominalFrequency > 0) {
    PlotGlobals.DewowWindow = static_cast<float>(GetFrequencyFactor()) / shell::FileHeader.NominalFrequency;
  }
  ShowOptions();
}

void TPlotOptions::TraceGainClick() {
  const int32_t format = shell::FileHeader.DataFormat;
  // Trace gains apply only to the data analysis host with data format 2 or 3; otherwise the
  // setting is forced off.
  if (PlotOptionDialog.PlotOptionsHost != HostDataAnalysis || (format != 2 && format != 3)) {
    PlotGlobals.TraceGain = false;  // the box changes no setting here
    return;
  }
  RaiseChangeFlags(false, false);
  ShowOptions();
  // The header of listed file 1 must be in FileHeader before its trace count sizes the gain
  // buffer.
  shell::ReadListedFileHeader(1);
  if (PlotGlobals.TraceGain) {
    // The gain of every trace of the primary profile, trace t at index t - 1 of the table.
    std::vector<float> gains(static_cast<size_t>(std::max(shell::FileHeader.NumberOfTraces, 0)) + 1, 0.0F);
    shell::ReadTraceGains(gains);
    // The buffer has one extra element at index 0, which is dropped. Three traces give four
    // elements and a table of three, with trace 1 at index 0; a count of zero or less gives an
    // empty table.
    DisplayProcessing.TraceGainTable.assign(gains.begin() + 1, gains.end());
  }
}

void TPlotOptions::ManualScalingClick() {
  ReadPlotOptions();
  PlotGlobals.ManualScaling = ManualScaling->isChecked();
  ShowOptions();
}

void TPlotOptions::ShowHeadermarkerClick() {
  // One setting serves two boxes, so markers stay on until both are unticked.
  PlotGlobals.ShowMarker = ShowHeadermarker->isChecked() || ShowCommentMarker->isChecked();
}

void TPlotOptions::ShowSecondLineClick() { ShowOptions(); }

void TPlotOptions::ShowIsolinesClick() {
  // Isolines exist in Pointmode only; in another mode the tick is taken back.
  if (shell::FileHeader.PlotMode != "Pointmode") SetChecked(ShowIsolines, false);
}

void TPlotOptions::NoAxisSpaceClick() {
  const bool noSpace = NoAxisSpace->isChecked();
  PlotGlobals.AxisGap = noSpace ? 0 : 5;
  PlotOptionDialog.PrintAxisGap = noSpace ? 0.0F : 0.1F;
}

void TPlotOptions::ChooseColorFor(QPushButton* button, ColorButtonControl& state) {
  const platform::Color current = state.FontColor;
  const QColor chosen = QColorDialog::getColor(
      QColor(platform::RedOf(current), platform::GreenOf(current), platform::BlueOf(current)), this);
  // A cancelled colour dialog returns an invalid colour, and nothing changes.
  if (!chosen.isValid()) return;
  state.FontColor = platform::RgbColor(chosen.red(), chosen.green(), chosen.blue());
  // Other buttons only keep the colour in their own record; the background also goes to the plot
  // globals and may swap black and white.
  if (button == BackgroundColorPanel) {
    PlotGlobals.BackgroundColor = state.FontColor;
    SwapBlackAndWhiteForBackground(state.FontColor);
    RaiseChangeFlags(false, false);
  }
  ShowControlStates();
}

// Lines in the background's own colour would vanish. On a black background a black wiggle, fill or
// symbol font colour turns white, on a white one white turns black; other colours stay, and so
// does everything on a coloured background.
void TPlotOptions::SwapBlackAndWhiteForBackground(platform::Color background) {
  if (background != platform::clBlack && background != platform::clWhite) return;
  const platform::Color hidden = background;
  const platform::Color shown = background == platform::clBlack ? platform::clWhite : platform::clBlack;
  PlotOptionDialogControlState& d = PlotOptionDialogControls;
  for (ColorButtonControl* button : {&d.WiggleColorPanel, &d.WiggleFillPanel}) {
    if (button->FontColor == hidden) button->FontColor = shown;
  }
  if (shell::Globals.SymbolFont.color == hidden) shell::Globals.SymbolFont.color = shown;
}

void TPlotOptions::BackgroundColorPanelClick() { ChooseColorFor(BackgroundColorPanel, PlotOptionDialogControls.BackgroundColorPanel); }

void TPlotOptions::SetToBackgroundColorClick() {
  PlotGlobals.BackgroundColor = PlotGlobals.TotalBackgroundColor;
  PlotOptionDialogControls.BackgroundColorPanel.FontColor = PlotGlobals.BackgroundColor;
  SwapBlackAndWhiteForBackground(PlotGlobals.BackgroundColor);
  ShowControlStates();
}

void TPlotOptions::BackgroundColorBoxChange() {
  PlotGlobals.TotalBackgroundColor = BackgroundColorOfItem(BackgroundColorBox->currentIndex());
  // The palette index is held within 1 to MaxColorPalettes, so an index of 0 uses palette 1.
  SetColorTableFromPalette(Palettes.ColorPalettes[std::clamp(Palettes.ColorPaletteIndex, 1, MaxColorPalettes)]);
  RaiseChangeFlags(false, false);
  ShowControlStates();
}

// With item 2 the values come from the file header, so their controls are locked; any other item
// frees them. FillBox stays usable with the header when an overlay split is shown.
void TPlotOptions::LoadFromFileHeaderClick() {
  const int32_t item = LoadFromFileHeader->ItemIndex();
  SetHeaderOptionsFromItem(item);
  const bool fromHeader = item == 2;
  for (QWidget* control : std::initializer_list<QWidget*>{WiggleScaleEdit, WiggleClipEdit, NthTraceEdit, FirstTraceEdit,
                                                          ShowWiggle, PlotmodeBox, AmplitudeZeroLevelEdit,
                                                          PlotscaleEdit}) {
    control->setEnabled(!fromHeader);
  }
  FillBox->setEnabled(!fromHeader || PlotGlobals.OverlaySplit);
}

void TPlotOptions::AutoScaleClick() {
  const bool automatic = AutoScale->isChecked();
  // The radio group and its record are both set before the call below, because
  // LoadFromFileHeaderClick reads the item from the group.
  LoadFromFileHeader->SetItemIndex(automatic ? 0 : 1);
  PlotOptionDialogControls.LoadFromFileHeader.ItemIndex = automatic ? 0 : 1;
  LoadFromFileHeaderClick();
  PlotOptionControls.AutoScaleSymmetry.Enabled = automatic;
  // This has to follow LoadFromFileHeaderClick, which has just enabled the zero level and plot
  // scale edits for items 0 and 1; automatic scaling must lock them again.
  for (QWidget* control : std::initializer_list<QWidget*>{AmplitudeZeroLevelEdit, PlotscaleEdit, PointMinValueEdit,
                                                          PointMaxValueEdit}) {
    control->setEnabled(!automatic);
  }
  RaiseChangeFlags(false, false);
  ShowControlStates();
}

// Nothing is written without a header file name or when ReadPlotOptions fails, and in both cases
// the dialog stays open. The output name is set before WriteFileHeader runs.
void TPlotOptions::SaveWithinFileheaderClick() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (h.HeaderFileName4.empty()) return;
  if (!ReadPlotOptions()) return;
  h.OutputHeaderFileName = h.HeaderFileName4;
  shell::WriteFileHeader(false);
  ClosePlotOptionsClick();
}

void TPlotOptions::HelpButtonClick() { platform::OpenHelpFile(shell::Globals.HelpFile); }

}  // namespace plot
