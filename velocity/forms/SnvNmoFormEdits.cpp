// The transfer between the edits and radio groups of the CMP velocity analysis window and its
// values, and the copy of the plot options the window keeps while its drawings change them.
#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <cmath>
#include <limits>

#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/NmoEditNumbers.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {

// Carries values between the window's edits and the shared NmoWindow and NmoModel, and keeps a
// copy of the plot options. ReadPanelEdits uses the two number readers, which change their target
// only after a successful conversion. Text that IsValueText turns down counts as success and
// leaves the old value; text that fails to convert shows an error and returns false.
// WritePanelEdits goes the other way with FillingEdits raised. SavePlotOptionsState has to run
// before RestorePlotOptionsState, as both use the single copy in NmoWindow.
bool ReadRealEdit(const QLineEdit* edit, float& target) {
  const std::string text = platform::ToWin1252(edit->text());
  if (!shell::IsValueText(text)) return true;
  float value = std::numeric_limits<float>::quiet_NaN();  // a half-typed "." leaves it NaN
  if (shell::TextToSingle(text, value) && !std::isnan(value)) {
    target = value;
    return true;
  }
  platform::ShowError("'" + text + "' is not a valid floating point value");
  return false;
}

// Follows the same contract as ReadRealEdit, so callers may treat a false result as already
// reported to the user and simply return.
bool ReadIntegerEdit(const QLineEdit* edit, int& target) {
  const std::string text = platform::ToWin1252(edit->text());
  if (!shell::IsValueText(text)) return true;
  int32_t value = 0;
  if (shell::TextToInteger(text, value)) {
    target = value;
    return true;
  }
  platform::ShowError("'" + text + "' is not a valid integer value");
  return false;
}

namespace {

// Taking a double lets one function serve both the float and the integer fields, as a 32-bit
// integer fits into a double exactly.
void WriteEdit(QLineEdit* edit, double value) { edit->setText(platform::FromWin1252(shell::FormatGeneral(value, 7))); }

}  // namespace

// Reads the edits in a fixed order and stops at the first bad one, so the user sees one message at
// a time. Values read before it stay changed and those after it keep their old state, radio group
// flags included. A caller that gets false must not assume that nothing was changed.
bool TSnvNmoForm::ReadPanelEdits() {
  NmoWindowState& w = NmoWindow;
  NmoModelState& m = NmoModel;
  const int32_t tab = TabControl2->currentIndex();
  // The list pairs each edit with the address of its value, so a new edit needs only another
  // entry. Its order is also the order in which errors are found.
  std::vector<std::pair<const QLineEdit*, float*>> reals = {{ShotPositionEdit, &w.CurveShotPosition},
                                                            {ModelPositionEdit, &m.ModelPosition}};
  // Tabs 0 and 5 take the velocity axis from one set of edits, and the other tabs take the
  // analysis range from another. The set that is not read keeps its values, and a bad text in it
  // does not stop the reading.
  if (tab == 0 || tab == 5) {
    reals.insert(reals.end(), {{MinVelocityEdit, &w.MinVelocity},
                               {MaxVelocityEdit, &w.MaxVelocity},
                               {DVVelocityEdit, &w.VelocityAxisStep}});
  } else {
    reals.insert(reals.end(), {{MinVelocity1, &w.AnalysisMinVelocity},
                               {MaxVelocity1, &w.AnalysisMaxVelocity},
                               {VelocityIncrement, &w.AnalysisVelocityStep}});
  }
  reals.insert(reals.end(),
               {{MinDepthEdit, &w.MinDepth}, {MaxDepthEdit, &w.MaxDepth}, {DeltaDepthEdit, &w.DepthAxisStep}});
  for (const auto& [edit, target] : reals) {
    if (!ReadRealEdit(edit, *target)) return false;
  }
  for (const auto& [edit, target] : {std::pair{FirstTraceEdit, &w.AnalysisFirstTrace},
                                     std::pair{LastTraceEdit, &w.AnalysisLastTrace},
                                     std::pair{TraceIncrementEdit, &w.AnalysisTraceStep}}) {
    if (!ReadIntegerEdit(edit, *target)) return false;
  }
  for (const auto& [edit, target] : {std::pair{TimeWindowEdit, &w.AnalysisTimeWindow},
                                     std::pair{TwoDMinDistEdit, &w.TwoDMinDistance},
                                     std::pair{TwoDMaxDistEdit, &w.TwoDMaxDistance},
                                     std::pair{TwoDMinDepthEdit, &w.TwoDMinDepth},
                                     std::pair{TwoDMaxDepthEdit, &w.TwoDMaxDepth}}) {
    if (!ReadRealEdit(edit, *target)) return false;
  }
  for (const auto& [edit, target] : {std::pair{RasterXPointsEdit, &w.RasterXPoints},
                                     std::pair{RasterYPointsEdit, &w.RasterYPoints}}) {
    if (!ReadIntegerEdit(edit, *target)) return false;
  }
  if (!ReadRealEdit(SemblanceBackShiftTime, w.BackShiftTime)) return false;

  const int32_t modification = UpperLowerGroupBox->ItemIndex();
  // One selected item becomes four flags of which at most one is true; with nothing selected all
  // four are false. Item 2, for example, sets only ModifyAtBoundary.
  w.ModifyUpper = modification == 0;
  w.ModifyLower = modification == 1;
  w.ModifyAtBoundary = modification == 2;
  w.ModifyInLayer = modification == 3;
  const int32_t adaptation = ChangeGroupBox->ItemIndex();
  w.AdaptChange = adaptation == 0;
  w.AdaptInsert = adaptation == 1;
  w.AdaptRemove = adaptation == 2;
  // The inversion needs loaded picks, so its availability is brought up to date at each complete
  // reading.
  VSPDirectInversion->setEnabled(w.TravelTimePickCount > 0);
  return true;
}

// Writes both velocity sets whatever the tab, unlike ReadPanelEdits, which reads one of them.
void TSnvNmoForm::WritePanelEdits() {
  NmoWindowState& w = NmoWindow;
  const NmoModelState& m = NmoModel;
  // Each setText emits textChanged, so the flag marks the whole filling as done by the program. It
  // must be lowered again on the way out, or later typing would look the same.
  w.FillingEdits = true;
  // The braces make an initializer list, whose entries must share one type, so the integers have a
  // list of their own below. The values are copied when a list is built, before its first edit is
  // written.
  for (const auto& [edit, value] : {std::pair{ShotPositionEdit, w.CurveShotPosition},
                                    std::pair{ModelPositionEdit, m.ModelPosition},
                                    std::pair{MinVelocityEdit, w.MinVelocity},
                                    std::pair{MaxVelocityEdit, w.MaxVelocity},
                                    std::pair{MinVelocity1, w.AnalysisMinVelocity},
                                    std::pair{MaxVelocity1, w.AnalysisMaxVelocity},
                                    std::pair{VelocityIncrement, w.AnalysisVelocityStep},
                                    std::pair{TimeWindowEdit, w.AnalysisTimeWindow},
                                    std::pair{DVVelocityEdit, w.VelocityAxisStep},
                                    std::pair{MinDepthEdit, w.MinDepth},
                                    std::pair{MaxDepthEdit, w.MaxDepth},
                                    std::pair{DeltaDepthEdit, w.DepthAxisStep}}) {
    WriteEdit(edit, value);
  }
  for (const auto& [edit, value] : {std::pair{FirstTraceEdit, w.AnalysisFirstTrace},
                                    std::pair{LastTraceEdit, w.AnalysisLastTrace},
                                    std::pair{TraceIncrementEdit, w.AnalysisTraceStep}}) {
    WriteEdit(edit, value);
  }
  for (const auto& [edit, value] : {std::pair{TwoDMinDistEdit, w.TwoDMinDistance},
                                    std::pair{TwoDMaxDistEdit, w.TwoDMaxDistance},
                                    std::pair{TwoDMinDepthEdit, w.TwoDMinDepth},
                                    std::pair{TwoDMaxDepthEdit, w.TwoDMaxDepth}}) {
    WriteEdit(edit, value);
  }
  w.FillingEdits = false;
}

// Keeps a single copy: a second save replaces the first, so saves and restores cannot be nested.
void TSnvNmoForm::SavePlotOptionsState() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // The values are matched to the members of SavedPlotOptionState by position alone. A new option
  // must take the same place here and there, and needs a line in RestorePlotOptionsState.
  NmoWindow.SavedPlotOptions = {h.PlotMode.Str(), h.PlotSubMode.Str(), g.NthTrace,      g.FirstTrace,
                                h.WiggleFill,     h.WiggleScaleNorm,   h.WiggleClip,    h.PlotScale,
                                h.WiggleScale,    h.AmplitudeZeroLevel, h.ReservedInt1, h.InputScaling};
}

// Puts back the same twelve values that SavePlotOptionsState takes, ten to the file header and two
// to the plot options. The copy is not cleared, so restoring twice gives the same result.
void TSnvNmoForm::RestorePlotOptionsState() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const SavedPlotOptionState& s = NmoWindow.SavedPlotOptions;
  h.PlotMode = s.PlotMode;  // a short string keeps the first 20 characters
  h.PlotSubMode = s.PlotSubMode;
  g.NthTrace = s.NthTrace;
  g.FirstTrace = s.FirstTrace;
  h.WiggleFill = s.WiggleFill;
  h.WiggleScaleNorm = s.WiggleScaleNorm;
  h.WiggleClip = s.WiggleClip;
  h.PlotScale = s.PlotScale;
  h.WiggleScale = s.WiggleScale;
  h.AmplitudeZeroLevel = s.AmplitudeZeroLevel;
  h.ReservedInt1 = s.ReservedInt1;
  h.InputScaling = s.InputScaling;
}

}  // namespace velocity
