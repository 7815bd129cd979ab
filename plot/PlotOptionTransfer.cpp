/*
 * Copies plot settings between a dialog's control states and the option globals, in both
 * directions. Tables pair number edits, check boxes and colour buttons with their globals, and
 * reading and showing share the number tables, so both pick the same global under the same
 * switches. Reading runs in a fixed order and expects the switches of the check box table to be in
 * the globals already, since it does not copy them itself. Showing fills controls from the globals
 * and derives from them what is enabled. The amplitude scale and the point range depend on each
 * other, and one function recomputes either from the other.
 */
#include "plot/PlotOptionTransfer.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <variant>

#include "platform/Prompter.h"
#include "platform/TextTrim.h"
#include "plot/ColorPalettes.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace plot {
namespace {

PlotOptionDialogControlState& Dialog() { return PlotOptionDialogControls; }
PlotOptionGlobals& Options() { return PlotGlobals; }
shell::FileHeaderGlobals& Header() { return shell::FileHeader; }

// The global behind a number edit, chosen by the switches in force when it is read or shown.
using NumberTarget = std::variant<float*, int32_t*>;

// Edit is a member pointer, applied to the dialog state at each use. Target is a function and not
// a stored pointer because the global can change with a switch: XScaleEdit stands for XPixelScale
// while PixelsPerTrace is on and for XScale otherwise.
struct NumberEditRow {
  EditControl PlotOptionDialogControlState::*Edit;
  NumberTarget (*Target)();
};

using DialogControls = PlotOptionDialogControlState;

// Steps 1 to 5 of the reading, in order.
const std::array<NumberEditRow, 6> LeadingNumberEdits{{
    {&DialogControls::XScaleEdit,
     [] { return NumberTarget{Options().PixelsPerTrace ? &Options().XPixelScale : &Options().XScale}; }},
    {&DialogControls::YScaleEdit,
     [] { return NumberTarget{Options().PixelsPerTrace ? &Options().YPixelScale : &Options().YScale}; }},
    {&DialogControls::PlotscaleEdit,
     [] { return NumberTarget{Options().TraceNormalize ? &Options().PlotScaleNormalized : &Header().PlotScale}; }},
    {&DialogControls::AmplitudeZeroLevelEdit, [] { return NumberTarget{&Header().AmplitudeZeroLevel}; }},
    {&DialogControls::WiggleScaleEdit,
     [] {
       // Each branch builds its own NumberTarget, so the two header fields need not share one
       // pointer type.
       return Options().TraceNormalize ? NumberTarget{&Header().WiggleScaleNorm} : NumberTarget{&Header().WiggleScale};
     }},
    {&DialogControls::VelocityEdit, [] { return NumberTarget{&Options().DepthAxisVelocity}; }},
}};

// Steps 10 and 11 of the reading, in order.
const std::array<NumberEditRow, 7> TrailingNumberEdits{{
    {&DialogControls::WiggleClipEdit, [] { return NumberTarget{&Header().WiggleClip}; }},
    {&DialogControls::NthTraceEdit, [] { return NumberTarget{&Options().NthTrace}; }},
    {&DialogControls::FirstTraceEdit, [] { return NumberTarget{&Options().FirstTrace}; }},
    {&DialogControls::TickNumberEdit, [] { return NumberTarget{&Options().TickNumber}; }},
    {&DialogControls::AGCWindowEdit, [] { return NumberTarget{&Options().AGCWindow}; }},
    {&DialogControls::DewowEdit, [] { return NumberTarget{&Options().DewowWindow}; }},
    {&DialogControls::DataScaleEdit, [] { return NumberTarget{&Options().EnergyDecayFactor}; }},
}};

struct CheckBoxRow {
  CheckBoxControl* Box;
  bool* Global;
};

// The boxes that show a global one to one; their click handler takes the box's state.
std::array<CheckBoxRow, 18> GlobalCheckBoxes() {
  DialogControls& c = Dialog();
  PlotOptionGlobals& g = Options();
  // The first two boxes live in PlotOptionControls, the state that the drawing routines read
  // directly; the others belong to the dialog's own state.
  return {{
      {&PlotOptionControls.Depthaxis, &g.DepthAxis},
      {&PlotOptionControls.Rotate90Degree, &g.Rotate90Degree},
      {&c.Showaxis, &g.ShowAxis},
      {&c.Tracenormalize, &g.TraceNormalize},
      {&c.FlipYAxis, &g.FlipYAxis},
      {&c.UseReductionVelocity, &g.UseReductionVelocity},
      {&c.AGCGain, &g.AGCGain},
      {&c.EnergyDecay, &g.EnergyDecay},
      {&c.Dewow, &g.Dewow},
      {&c.TraceGain, &g.TraceGain},
      {&c.TraceHeaderDist, &g.TraceHeaderDistances},
      {&c.ShowWiggle, &g.ShowWiggle},
      {&c.ShowSecondLine, &g.ShowSecondLine},
      {&c.ManualScaling, &g.ManualScaling},
      {&c.XAxisName, &g.XAxisNameManual},
      {&c.YAxisName, &g.YAxisNameManual},
      {&c.ZAxisName, &g.ZAxisNameManual},
      {&c.DepthAxisNameBox, &g.DepthAxisNameManual},
  }};
}

// The chosen colour is carried by the button's font colour. Both pointers refer to long-lived
// globals and own nothing.
struct ColorButtonRow {
  ColorButtonControl* Button;
  platform::Color* Global;
};

std::array<ColorButtonRow, 3> WiggleColorButtons() {
  DialogControls& c = Dialog();
  PlotOptionGlobals& g = Options();
  return {{
      {&c.WiggleColorPanel, &g.WiggleColor},
      {&c.SecWiggleColorPanel, &g.SecWiggleColor},
      {&c.WiggleFillPanel, &g.WiggleFillColor},
  }};
}

// The position in this array is the item index of the combo box, so the order must match the box's
// items. Entry 0 is also the fallback of both lookups below.
const std::array<platform::Color, 4> BackgroundItemColors{platform::clWhite, platform::clMoneyGreen,
                                                          platform::RgbColor(205, 220, 250), platform::clSilver};

// A number typed into an edit; an empty or half-typed text is no number here.
std::optional<double> EditedNumber(const std::string& text) {
  const std::string trimmed = platform::TrimmedOf(text);
  if (trimmed.empty() || trimmed == "-" || trimmed == "." || trimmed == ",") return std::nullopt;
  return shell::TextToFloat(trimmed);
}

// Stores the number through target, or shows an error and leaves the target as it was.
bool ReadNumberEdit(const EditControl& edit, NumberTarget target) {
  const std::optional<double> number = EditedNumber(edit.Text);
  if (!number) {
    platform::ShowError("'" + edit.Text + "' is not a valid floating point value");
    return false;
  }
  if (float** single = std::get_if<float*>(&target)) {
    **single = static_cast<float>(*number);
  } else {
    // Whole-number options accept fractions and round them; in the default rounding mode a tie
    // goes to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
    const double rounded = std::nearbyint(*number);
    // The test is written as a negated "within range" so that NaN, for which every such comparison
    // is false, is refused too. It must come before the cast, which is undefined for a value that
    // does not fit, such as 3000000000.
    if (!(std::abs(rounded) <= 2147483647.0)) {
      platform::ShowError("'" + edit.Text + "' is not a valid floating point value");
      return false;
    }
    *std::get<int32_t*>(target) = static_cast<int32_t>(rounded);
  }
  return true;
}

template <std::size_t N>
bool ReadNumberEdits(const std::array<NumberEditRow, N>& rows) {
  for (const NumberEditRow& row : rows) {
    // The target is looked up row by row, just before its edit is read, and the first failure
    // skips the remaining rows.
    if (!ReadNumberEdit(Dialog().*row.Edit, row.Target())) return false;
  }
  return true;
}

std::string NumberText(float value) { return FloatToTextGeneral(value, 7); }

template <std::size_t N>
void ShowNumberEdits(const std::array<NumberEditRow, N>& rows) {
  for (const NumberEditRow& row : rows) {
    const NumberTarget target = row.Target();
    (Dialog().*row.Edit).Text =
        std::holds_alternative<float*>(target) ? NumberText(*std::get<float*>(target))
                                               : std::to_string(*std::get<int32_t*>(target));
  }
}

// A number into all 12 slots of a slot array.
bool ReadIntoAllSlots(const EditControl& edit, SlotValues& slots) {
  // The number goes to a local first, so a bad text leaves the whole slot array unchanged.
  float value = 0;
  if (!ReadNumberEdit(edit, NumberTarget{&value})) return false;
  slots.fill(value);
  // fill also writes the unused index 0, which is put back to 0: an entry of 5 gives 0 at index 0
  // and 5 at indices 1 to 12.
  slots[0] = 0;
  return true;
}

// Step 8: the manual ranges into every slot, or every loaded slot's own range back.
bool ReadPlotRanges() {
  PlotOptionGlobals& g = PlotGlobals;
  const DialogControls& c = Dialog();
  const int32_t host = PlotOptionDialog.PlotOptionsHost;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (g.ManualScaling && host != HostNoReplot) {
    // The edits are read in this order and the chain stops at the first bad one: if YMaxEdit
    // fails, YMinValues already holds the new value while both x arrays keep their old ones.
    if (!ReadIntoAllSlots(c.YMinEdit, g.YMinValues) || !ReadIntoAllSlots(c.YMaxEdit, g.YMaxValues) ||
        !ReadIntoAllSlots(c.XminEdit, g.XMinValues) || !ReadIntoAllSlots(c.XmaxEdit, g.XMaxValues)) {
      return false;
    }
    // Checking starts only after all four arrays are filled, so no slot is checked with a mix of
    // new and old limits. Slots without a file name are skipped.
    for (int32_t slot = 1; slot <= DisplaySlotCount; ++slot) {
      bool failed = true;
      if (!h.DataFileNames[slot].empty()) CheckPlotRange(failed, h.DataFileNames[slot], slot);
    }
    return true;
  }
  // For these hosts no header is read and the ranges stay as they are. HostNoReplot gets here even
  // with manual scaling on, so its range edits are not taken.
  if (host == HostNoReplot || host == Host3DAnalysis) return true;
  for (int32_t slot = 1; slot <= DisplaySlotCount; ++slot) {
    if (h.DataFileNames[slot].empty()) continue;
    shell::ReadListedFileHeader(slot);
    bool failed = true;
    CheckPlotRange(failed, h.DataFileNames[slot], slot);
  }
  // The loop ends on the highest loaded slot. Reading slot 1 once more makes the primary profile's
  // header the last one read, except for HostNmo.
  if (host != HostNmo) shell::ReadListedFileHeader(1);
  return true;
}

}  // namespace

// Boxes are matched by address, so the argument must be the dialog's own control object; a copy
// with the same state finds nothing. The pointer returned leads into PlotGlobals and stays valid
// after the temporary table is gone.
bool* CheckBoxGlobal(const CheckBoxControl& box) {
  for (const CheckBoxRow& row : GlobalCheckBoxes()) {
    if (row.Box == &box) return row.Global;
  }
  return nullptr;
}

void SetHeaderOptionsFromItem(int32_t item) {
  // Both flags are written on every call, so they are never on together, and item 0 or -1 clears
  // both.
  PlotGlobals.HeaderOptionsPrimary = item == 1;
  PlotGlobals.HeaderOptionsAlways = item == 2;
}

int32_t WiggleFillOfText(const std::string& text) {
  if (text == "pos./neg.") return 2;
  if (text == "colors") return 0;
  if (text == "negative") return -1;
  if (text == "positive") return 1;
  // "no" has no test of its own and shares this value with any unknown text.
  return 100;
}

std::string FillBoxTextOf(int32_t wiggleFill) {
  if (wiggleFill == 0) return "colors";
  // The special values must be tested before the sign: otherwise -100 would show as "negative",
  // and 100 and 2 as "positive". As 0 is handled above, the later test for less than 1 means below
  // zero.
  if (wiggleFill == 100 || wiggleFill == -100) return "no";
  if (wiggleFill == 2) return "pos./neg.";
  if (wiggleFill < 1) return "negative";
  return "positive";
}

platform::Color BackgroundColorOfItem(int32_t item) {
  // The range test also catches -1, the index of a box with no item chosen.
  return item >= 0 && item < static_cast<int32_t>(BackgroundItemColors.size()) ? BackgroundItemColors[item]
                                                                                : BackgroundItemColors[0];
}

int32_t BackgroundColorItemOf(platform::Color color) {
  for (std::size_t i = 0; i < BackgroundItemColors.size(); ++i) {
    if (BackgroundItemColors[i] == color) return static_cast<int32_t>(i);
  }
  return 0;
}

void SyncPointScaleAndRange(bool fromRange) {
  PlotOptionGlobals& g = PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (fromRange) {
    h.AmplitudeZeroLevel = (g.PointMinValue + g.PointMaxValue) * 0.5F;
    const float half = h.AmplitudeZeroLevel - g.PointMinValue;
    // For a range of -10 to 30 the zero level is 10, the half range 20 and the scale 2048 / 20 =
    // 102.4. When both ends are equal the half range is 0 and the old scale stays, which avoids a
    // division by zero.
    if (half != 0) h.PlotScale = 2048.0F / half;
    return;
  }
  if (h.PlotScale == 0) return;
  g.PointMinValue = h.AmplitudeZeroLevel - 2048.0F / h.PlotScale;
  // 4096 is twice 2048, so the upper end lies one half range above the zero level: level 10 and
  // scale 102.4 give -10 and then -10 + 40 = 30.
  g.PointMaxValue = g.PointMinValue + 4096.0F / h.PlotScale;
  // With level 0 and scale 30 the ends are about -68.27 and 68.27, a span over 100, so they become
  // -68 and 68. PlotScale is not adapted to the rounded ends. The absolute value covers a negative
  // scale, which swaps the ends.
  if (std::abs(g.PointMaxValue - g.PointMinValue) >= 100) {
    g.PointMinValue = std::nearbyint(g.PointMinValue);
    g.PointMaxValue = std::nearbyint(g.PointMaxValue);
  }
}

bool ReadPlotOptions() {
  PlotOptionGlobals& g = PlotGlobals;
  DialogControls& c = Dialog();
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (!ReadNumberEdits(LeadingNumberEdits)) return false;
  const int32_t host = PlotOptionDialog.PlotOptionsHost;
  // This box is read from the control itself because it has no entry in the check box table.
  if (PlotOptionControls.ManualAxisIncrements.Checked && host != HostNoReplot) {
    if (!ReadIntoAllSlots(c.dyEdit, g.AxisIncrementY) || !ReadIntoAllSlots(c.DxEdit, g.AxisIncrementX)) return false;
    if (!ReadNumberEdit(c.DzEdit, NumberTarget{&g.AxisIncrementZ})) return false;
  }
  if (!ReadPlotRanges()) return false;
  // Stored after ReadPlotRanges, as are the trailing edits, so that a file header read there
  // cannot replace what the dialog shows.
  h.WiggleFill = WiggleFillOfText(c.FillBox.Text);
  if (!ReadNumberEdits(TrailingNumberEdits)) return false;
  for (const ColorButtonRow& row : WiggleColorButtons()) *row.Global = row.Button->FontColor;
  // A title edit counts only while its manual switch is on; otherwise the present title stays.
  if (g.XAxisNameManual) h.XAxisText = PlotOptionControls.XAxisEdit.Text;
  if (g.YAxisNameManual) h.YAxisText = PlotOptionControls.YAxisEdit.Text;
  if (g.DepthAxisNameManual) g.DepthAxisText = PlotOptionControls.DepthAxisEdit.Text;
  // The colour table is set from a palette chosen anew only: the edited or dragged colours of
  // the current palette stay until they are stored or another palette is chosen.
  const int32_t item = c.PredefinedPalettes.ItemIndex;
  // List items count from 0 and palette slots from 1, so item 4 means slot 5. Requiring the item
  // to be below the count keeps item + 1 within the valid slots.
  if (item > 0 && item < Palettes.ColorPaletteCount && item + 1 != Palettes.ColorPaletteIndex) {
    Palettes.ColorPaletteIndex = item + 1;
    SetColorTableFromPalette(Palettes.ColorPalettes[item + 1]);
  }
  return true;
}

void ShowPlotOptions() {
  PlotOptionGlobals& g = PlotGlobals;
  DialogControls& c = Dialog();
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  for (const CheckBoxRow& row : GlobalCheckBoxes()) row.Box->Checked = *row.Global;
  ShowNumberEdits(LeadingNumberEdits);
  ShowNumberEdits(TrailingNumberEdits);
  PlotOptionControls.ProfileNormalize.Enabled = g.TraceNormalize;
  c.YScaleEnabled = !(g.PixelsPerTrace && g.PixelsPerSample);
  // PixelsPerSample matters only together with PixelsPerTrace: without the latter the item is 0,
  // with it alone 1, with both 2.
  c.PointmodeScale.ItemIndex = g.PixelsPerTrace ? (g.PixelsPerSample ? 2 : 1) : 0;
  // Slot 1 stands for all slots in the range and increment edits. If the slots differ, the others
  // are not visible here, and a later manual reading overwrites them with the values shown.
  c.YMinEdit.Text = NumberText(g.YMinValues[1]);
  c.YMaxEdit.Text = NumberText(g.YMaxValues[1]);
  c.XminEdit.Text = NumberText(g.XMinValues[1]);
  c.XmaxEdit.Text = NumberText(g.XMaxValues[1]);
  c.dyEdit.Text = NumberText(g.AxisIncrementY[1]);
  c.DxEdit.Text = NumberText(g.AxisIncrementX[1]);
  c.DzEdit.Text = NumberText(g.AxisIncrementZ);
  c.FillBox.Text = FillBoxTextOf(h.WiggleFill);
  for (const ColorButtonRow& row : WiggleColorButtons()) row.Button->FontColor = *row.Global;
  c.ManualRangeGroupVisible = g.ManualScaling;
  c.AxisIncrementsEnabled = PlotOptionControls.ManualAxisIncrements.Checked;
  // If several split flags are on, the first in the order vertical, horizontal, overlay decides;
  // item 3 means none is on.
  c.DisplaySplitBox.ItemIndex = g.VerticalSplit ? 0 : g.HorizontalSplit ? 1 : g.OverlaySplit ? 2 : 3;
  // Three-component mode disables this box, except when the main form is Snv3DScanForm.
  c.EnergyDecay.Enabled = PlotHost.MainFormName == "Snv3DScanForm" || !PlotHost.ThreeCompMode;
  c.AGCWindowEnabled = g.AGCGain;
  // The factor can be edited with either gain, not just with the energy decay it is named after.
  c.DataScaleEnabled = g.EnergyDecay || g.AGCGain;
  c.DewowEnabled = g.Dewow;
  c.SplitItemTexts = g.DataSlotCount > 2 ? std::array<std::string, 2>{"ver./hor.split", "hor./ver.split"}
                                         : std::array<std::string, 2>{"overlay", "no"};
  if (h.PlotScale != 0) {
    // Showing also writes here: PointMinValue and PointMaxValue are recomputed from the zero level
    // and scale before they are displayed. With a scale of 0 no range can be derived, so the
    // globals and both edits keep their contents.
    SyncPointScaleAndRange(false);
    c.PointMinValueEdit.Text = NumberText(g.PointMinValue);
    c.PointMaxValueEdit.Text = NumberText(g.PointMaxValue);
  }
  c.OverlayPaletteEnabled = !g.VerticalSplit && !g.HorizontalSplit && g.ShowSecondLine;
}

}  // namespace plot
