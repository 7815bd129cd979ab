// The handlers of the quick-2D geometry and processing dialog's controls: the geometry edits
// (taken when they are left), the plot scale, the plot options, the trace-coordinate table, the
// working directory, the project processing file and the filter panels' own controls.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/Sonvexw2DQuickGeometryProcessing.h"
#include "headers/IoState.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/AmplitudeScale.h"
#include "plot/PlotOptionTransfer.h"
#include "plot/forms/PlotOptions.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/forms/TypedParameterValue.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

// Up to 7 significant digits, about what a float carries, so a double can appear rounded:
// 1234.56789 shows as 1234.568.
QString NumberText(double value) { return platform::FromWin1252(shell::FormatGeneral(value, 7)); }

// The caller code of the trace-coordinate table for this dialog.
constexpr int kTraceTableCaller = 3;

}  // namespace

// Gives the number in the edit, or nothing when the caller must leave the header as it is. An
// unfinished entry (empty, or a lone "-" if ignoreMinus is set) keeps its text, while text that is
// no number is replaced by `kept`, the value still in force.
std::optional<float> TSonvexw2DQuickGeometry_Processing::ChangedValue(QLineEdit& edit, bool ignoreMinus, double kept) {
  const QString text = edit.text();
  if (text.isEmpty() || (ignoreMinus && text == QLatin1String("-"))) return std::nullopt;
  const std::optional<float> value = processing::TypedParameterValue(edit);
  // setText does not emit editingFinished, so putting the old number back does not run the edit's
  // handler again.
  if (!value) edit.setText(NumberText(kept));
  return value;
}

// Runs once, from the constructor, after the Create methods, because it dereferences the controls
// they make. A second call would connect the handlers twice, and one click on apply would then run
// the flow two times.
void TSonvexw2DQuickGeometry_Processing::ConnectControls() {
  const std::pair<QLineEdit*, void (TSonvexw2DQuickGeometry_Processing::*)()> edits[] = {
      {TraceIncEdit, &TSonvexw2DQuickGeometry_Processing::TraceIncEditChange},
      {StartEdit, &TSonvexw2DQuickGeometry_Processing::StartEditChange},
      {EndEdit, &TSonvexw2DQuickGeometry_Processing::EndEditChange},
      {ShotPosEdit, &TSonvexw2DQuickGeometry_Processing::ShotPosEditChange},
      {StartTimeEdit, &TSonvexw2DQuickGeometry_Processing::StartTimeEditChange},
      {LatOffsetEdit, &TSonvexw2DQuickGeometry_Processing::LatOffsetEditChange},
      {NominalFrequencyEdit, &TSonvexw2DQuickGeometry_Processing::NominalFrequencyEditChange},
      {PlotscaleEdit, &TSonvexw2DQuickGeometry_Processing::PlotscaleEditChange}};
  // editingFinished comes on Return or when the edit loses the focus, not with the single
  // keystrokes, so a handler sees a whole entry. The lambda takes its own copy of the member
  // pointer because the table is gone when the signal arrives.
  for (const auto& [edit, handler] : edits) {
    connect(edit, &QLineEdit::editingFinished, this, [this, handler = handler] { (this->*handler)(); });
  }
  // Both buttons share one handler and the sender decides the end: ApplyButton refreshes the open
  // dialog, CloseButton accepts it.
  connect(CloseButton, &QPushButton::clicked, this, [this] { CloseButtonClick(CloseButton); });
  connect(ApplyButton, &QPushButton::clicked, this, [this] { CloseButtonClick(ApplyButton); });
  // The first flag stands for the processing, the second for the geometry, so each button resets
  // one and leaves the other.
  connect(ResetProc, &QPushButton::clicked, this, [this] { ResetGeometryAndProcessing(true, false); });
  connect(ResetGeom, &QPushButton::clicked, this, [this] { ResetGeometryAndProcessing(false, true); });
  connect(SaveProc, &QPushButton::clicked, this, [this] { SaveProcClick(); });
  connect(SpinButton1Up, &QToolButton::clicked, this, [this] { SpinButton1Click(true); });
  connect(SpinButton1Down, &QToolButton::clicked, this, [this] { SpinButton1Click(false); });
  connect(Options1SpeedButton, &QToolButton::clicked, this, [this] { Options1SpeedButtonClick(); });
  connect(ShowTraceHeaderTabella, &QPushButton::clicked, this, [this] { ShowTraceHeaderTabellaClick(); });
  connect(WorkingDirectory, &platform::RadioGroup::Clicked, this, [this] { WorkingDirectoryClick(); });
  // `clicked` answers the user's click but not setChecked, so ticking the box from code does not
  // open the file chooser.
  connect(ProjectProcessing, &QCheckBox::clicked, this, [this] { ProjectProcessingClick(); });
  // `toggled` also follows setChecked, so the global flag keeps in step when code changes the box.
  connect(ShowWarningMessage, &QCheckBox::toggled, this,
          [](bool shown) { processing::ShowProcessingWarnings = shown; });
  // Unticking the part extraction resets the 2D window at once. As `toggled` also reports changes
  // made by code, ShowQuickFilterSet gets here too when it clears a ticked box.
  connect(ExtractDataPart, &QCheckBox::toggled, this, [](bool on) {
    if (!on && DataAnalysis != nullptr) DataAnalysis->Reset1Click(DataAnalysis->Reset1);
  });
  // The window and polarity matter to the max.phase mode alone. The item index is compared with
  // the enum's value, so the radio items have to stand in the order of QuickStaticMode.
  connect(StaticCorrectionGroup, &platform::RadioGroup::Clicked, this, [this] {
    MaxPhasePanel->setVisible(StaticCorrectionGroup->ItemIndex() == static_cast<int>(QuickStaticMode::MaxPhase));
  });
  connect(SpeedPickUp, &QToolButton::clicked, this, [this] { SpeedPickClick(true); });
  connect(SpeedPickDown, &QToolButton::clicked, this, [this] { SpeedPickClick(false); });
}

// Takes a new increment with the start left as typed, and shows the end that results.
void TSonvexw2DQuickGeometry_Processing::TraceIncEditChange() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // dialogReady_ is down while the dialog writes its own edits; a handler reached in that state
  // leaves the header untouched.
  if (!dialogReady_) return;
  const std::optional<float> value = ChangedValue(*TraceIncEdit, false, h.TraceIncrement);
  if (!value) return;
  h.TraceIncrement = *value;
  // Has to come after the new increment is stored and before the end is shown, since the next line
  // reads ProfileEnd from the header.
  shell::CompleteProfileCoordinates(false);
  EndEdit->setText(NumberText(h.ProfileEnd));
}

// Moves the line as a whole: the increment stays and the end follows the start.
void TSonvexw2DQuickGeometry_Processing::StartEditChange() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (!dialogReady_) return;
  const std::optional<float> value = ChangedValue(*StartEdit, true, h.ProfileStart);
  if (!value) return;
  h.ProfileStart = *value;
  // N traces span N - 1 steps: 101 traces at 0.5 from start 10 end at 100 * 0.5 + 10 = 60. The
  // cast makes the product a double although the increment is a float.
  h.ProfileEnd = static_cast<double>(h.NumberOfTraces - 1) * h.TraceIncrement + h.ProfileStart;
  // The ends are also held outside the header globals, and ShowTraceHeaderTabellaClick reads them
  // back from there, so both places have to change together.
  shell::SetProfileStartEnd(h.ProfileStart, h.ProfileEnd);
  EndEdit->setText(NumberText(h.ProfileEnd));
}

// The reverse of StartEditChange: start and trace count stay, and the increment is derived from
// the typed end.
void TSonvexw2DQuickGeometry_Processing::EndEditChange() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (!dialogReady_) return;
  const std::optional<float> value = ChangedValue(*EndEdit, true, h.ProfileEnd);
  if (!value) return;
  h.ProfileEnd = *value;
  shell::SetProfileStartEnd(h.ProfileStart, h.ProfileEnd);
  // One trace has no spacing to derive. In that case, and for data type 3, the increment stays as
  // it was and is merely shown again.
  if (h.NumberOfTraces >= 2 && h.DataType != 3) {
    shell::CalcTraceIncrementFromProfile(h.NumberOfTraces);
    // The direction is set here: for a line from 60 down to 10, an increment of 0.5 from the call
    // becomes -0.5.
    if (h.ProfileEnd < h.ProfileStart) h.TraceIncrement = -h.TraceIncrement;
  }
  TraceIncEdit->setText(NumberText(h.TraceIncrement));
}

// No other edit is derived from the shot position, so storing it is enough; the start time is
// handled the same way.
void TSonvexw2DQuickGeometry_Processing::ShotPosEditChange() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (const std::optional<float> value = ChangedValue(*ShotPosEdit, true, h.ShotPosition)) h.ShotPosition = *value;
}

void TSonvexw2DQuickGeometry_Processing::StartTimeEditChange() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (const std::optional<float> value = ChangedValue(*StartTimeEdit, true, h.StartTime)) h.StartTime = *value;
}

void TSonvexw2DQuickGeometry_Processing::LatOffsetEditChange() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  if (!dialogReady_) return;
  const std::optional<float> value = ChangedValue(*LatOffsetEdit, true, h.ConstantStart);
  if (!value) return;
  // The dialog has one lateral offset for the whole line, so both ends get the same value: 2.5
  // puts start and end at 2.5.
  h.ConstantStart = h.ConstantEnd = *value;
  shell::SetProfileConstantStartEnd(h.ConstantStart, h.ConstantEnd);
}

void TSonvexw2DQuickGeometry_Processing::NominalFrequencyEditChange() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // With ignoreMinus off, a lone "-" goes to the parser like other text instead of being left
  // standing as the start of a negative number.
  const std::optional<float> value = ChangedValue(*NominalFrequencyEdit, false, h.NominalFrequency);
  if (value) h.NominalFrequency = *value;
}

// The plot module judges the text, not ChangedValue. Accepted text is copied to the 2D window's
// edit, which may not exist; refused text gives way to the scale still stored for the current plot
// mode.
void TSonvexw2DQuickGeometry_Processing::PlotscaleEditChange() {
  const std::string text = platform::ToWin1252(PlotscaleEdit->text());
  if (plot::StoreAmplitudeScaleText(text)) {
    if (DataAnalysis != nullptr) DataAnalysis->PlotscaleEdit->setText(PlotscaleEdit->text());
    plot::SyncPointScaleAndRange(false);
  } else {
    PlotscaleEdit->setText(NumberText(plot::AmplitudeScaleOfPlotMode()));
  }
}

// Changes the scale by 0.2 up or down, then reads it back, so both edits show what the plot module
// stored and not a sum worked out here.
void TSonvexw2DQuickGeometry_Processing::SpinButton1Click(bool up) {
  plot::ChangeAmplitudeScale(up ? 0.2F : -0.2F);
  const QString text = NumberText(plot::AmplitudeScaleOfPlotMode());
  if (DataAnalysis != nullptr) DataAnalysis->PlotscaleEdit->setText(text);
  PlotscaleEdit->setText(text);
  // A full apply with ApplyButton as sender: the dialog stays open, and the ticked filters run
  // again with each click on an arrow.
  CloseButtonClick(ApplyButton);
}

void TSonvexw2DQuickGeometry_Processing::Options1SpeedButtonClick() {
  if (plot::PlotOptions == nullptr) return;
  // The options form is one shared window, so an open one is reported instead of being shown and
  // initialised a second time.
  if (plot::PlotOptions->isVisible()) {
    platform::ShowInformation("plot options menu already open - please close it");
    return;
  }
  plot::PlotOptions->show();
  plot::PlotOptions->FormShow(this);
}

// Writes the typed geometry to the header before the table opens, so that the table starts from
// it, and afterwards fills the edits from what the table left behind.
void TSonvexw2DQuickGeometry_Processing::ShowTraceHeaderTabellaClick() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::pair<QLineEdit*, float*> entries[] = {{TraceIncEdit, &h.TraceIncrement}, {ShotPosEdit, &h.ShotPosition}};
  for (const auto& [edit, value] : entries) {
    const std::optional<float> number = EditValue(*edit);
    // An entry that is no number ends the click before the table opens; EditValue leaves the text
    // in place for correction.
    if (!number) return;
    *value = *number;
  }
  const std::optional<float> start = EditValue(*StartEdit);
  if (!start) return;
  h.ProfileStart = *start;
  h.ProfileEnd = static_cast<double>(h.NumberOfTraces - 1) * h.TraceIncrement + h.ProfileStart;
  shell::SetProfileStartEnd(h.ProfileStart, h.ProfileEnd);
  {
    // The block ends the form's life before the coordinates are read back below.
    io::TTraceHeaderTabellaForm table(this);
    table.ActualizeFileHeader->setVisible(true);
    table.ActualizeFromFileheader->setVisible(true);
    // A global tells the table who called it, so it has to be set before exec(), which returns
    // when the table is closed.
    io::TabellaMode = kTraceTableCaller;
    table.exec();
  }
  double first = h.ProfileStart;
  double last = h.ProfileEnd;
  // Fetches the profile ends into the two variables, which start out with the header's values;
  // header and edits then take the same pair.
  shell::GetProfileStartEnd(first, last);
  h.ProfileStart = first;
  h.ProfileEnd = last;
  // Keeps the edit handlers quiet while the four texts change one by one. The flag must go up
  // again afterwards, or later entries for increment, start, end and offset would be ignored.
  dialogReady_ = false;
  TraceIncEdit->setText(NumberText(h.TraceIncrement));
  StartEdit->setText(NumberText(first));
  EndEdit->setText(NumberText(last));
  ShotPosEdit->setText(NumberText(h.ShotPosition));
  dialogReady_ = true;
}

// Item 0 works in the program's folder, item 1 in the folder of the imported data. With no item
// selected, the project folder stays as it is.
void TSonvexw2DQuickGeometry_Processing::WorkingDirectoryClick() {
  shell::GlobalState& g = shell::Globals;
  AnalysisSettings.WorkingDir = WorkingDirectory->ItemIndex();
  if (AnalysisSettings.WorkingDir == 0) {
    g.ProjectDir = g.ProgramDir;
  } else if (AnalysisSettings.WorkingDir == 1) {
    g.ProjectDir = shell::GlobalSettings.ImportDir;
    // An import folder need not have the project's subfolders yet; the file choosers here start in
    // "procdata" below the project folder.
    shell::CreateProjectSubdirectories(g.ProjectDir);
  }
  ShowWorkingDirectory();
}

// Both ticking and unticking load the line anew through FormActivate, so that the dialog shows the
// settings that now apply.
void TSonvexw2DQuickGeometry_Processing::ProjectProcessingClick() {
  if (ProjectProcessing->isChecked()) {
    platform::FileDialogRequest request;
    request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "procdata");
    request.filter = "processing parameterfile(*.par)|*.par";
    const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
    // A cancelled choice leaves the name empty with the box still ticked. The apply asks for both
    // a tick and a name, so it then writes the line's own parameter file.
    projectProcessingFile_ = chosen.empty() ? std::string() : chosen.front();
    ProjectProcessingLabel->setVisible(true);
  } else {
    projectProcessingFile_.clear();
    ProjectProcessingLabel->setVisible(false);
  }
  // After an apply with filters this name points to the processed output, so the converted line is
  // put back before loading.
  shell::FileHeader.DataFileNames[1] = io::ImportConversion.ConvertedDataFile;
  // Has to be set before FormActivate, which is called directly below.
  shell::Globals.QuickLoadPending = true;
  FormActivate();
  ProjectProcessingLabel->setText(platform::FromWin1252(shell::ExtractFileNameUpper(projectProcessingFile_)));
}

}  // namespace analysis
