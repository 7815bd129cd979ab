// "apply" of the quick-2D geometry and processing dialog: the geometry into the line's header,
// the ticked filters run as one flow on the line, the result shown and the parameter file (or
// the project processing file) written; the two apply buttons and "save act.processing".
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/Sonvexw2DQuickGeometryProcessing.h"
#include "headers/IoState.h"
#include "io/forms/TraceHeaderTabellaControls.h"
#include "platform/PlatformState.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "plot/AxisTitles.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/project/ProjectTree.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

// The geometry as the edits show it.
struct TypedGeometry {
  float TraceIncrement = 0;
  float Start = 0;
  float ShotPosition = 0;
  float LateralOffset = 0;
  float StartTime = 0;
  float NominalFrequency = 0;
};

// The time increment of a SEG-Y or SEG-2 line in the chosen unit: the import's value, scaled
// from the unit it came in.
float SeismicTimeIncrement(float imported, const std::string& unit) {
  const bool seg2 = io::ImportSettings.InputFormatName == "SEG2";
  if (io::ImportConversion.ImportTimeUnitFromHeader) {
    if (unit == "\xB5s") return imported * 0.001F;
    if (unit == "ms") return imported * 0.000001F;
    return imported;
  }
  if (unit == "ns" && seg2) return imported * 1000000.0F;
  if (unit == "\xB5s") return imported * 1000.0F;
  return imported;
}

std::string QuickTopographyFile() {
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir;
  request.filter = "topography(top*.*)|top*.*";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  return chosen.empty() ? std::string() : chosen.front();
}

}  // namespace

bool TSonvexw2DQuickGeometry_Processing::ApplyGeometryAndProcessing() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string& line = io::ImportConversion.ConvertedDataFile;
  if (line.empty() || h.DataFileNames[1].empty()) return true;
  // Every entry first: one that is no number stops the apply before anything is written.
  TypedGeometry typed;
  const std::pair<QLineEdit*, float*> entries[] = {
      {TraceIncEdit, &typed.TraceIncrement}, {StartEdit, &typed.Start},         {ShotPosEdit, &typed.ShotPosition},
      {LatOffsetEdit, &typed.LateralOffset}, {StartTimeEdit, &typed.StartTime},
      {NominalFrequencyEdit, &typed.NominalFrequency}};
  for (const auto& [edit, value] : entries) {
    const std::optional<float> number = EditValue(*edit);
    if (!number) {
      edit->setFocus();
      return false;
    }
    *value = *number;
  }
  if (!ReadQuickFilterSet(filterSet_)) return false;

  // The flow runs on the loaded line, whose header the globals describe (after an earlier apply
  // the 2D window shows the processed output).
  h.DataFileNames[1] = line;
  shell::ReadDataFileHeader(line);
  if (h.HeaderReadError) return false;
  const std::string unit = platform::ToWin1252(TimeDimBox->currentText());
  h.TimeDimension = unit;
  plot::SetTimeAxisTitle();
  const std::string_view format = io::ImportSettings.InputFormatName.View();
  if (format == "SEGY" || format == "SEG2") h.TimeIncrement = SeismicTimeIncrement(loadedGeometry_.TimeIncrement, unit);
  h.TraceIncrement = typed.TraceIncrement;
  h.ProfileStart = typed.Start;
  h.ProfileEnd = static_cast<double>(h.NumberOfTraces - 1) * h.TraceIncrement + h.ProfileStart;
  h.ShotPosition = typed.ShotPosition;
  h.ConstantStart = h.ConstantEnd = typed.LateralOffset;
  h.StartTime = typed.StartTime;
  h.NominalFrequency = typed.NominalFrequency;
  shell::SetProfileStartEnd(h.ProfileStart, h.ProfileEnd);
  shell::SetProfileConstantStartEnd(h.ConstantStart, h.ConstantEnd);
  shell::SaveFileHeaderGlobals();
  const double startTime = shell::InputHeader.InputStartTime;

  // The line's header, then the flow.
  h.OutputHeaderFileName = h.HeaderFileName4;
  if (!shell::WriteFileHeader(false)) return false;
  processing::SequenceGlobals& sequence = processing::Sequence;
  shell::ClearProcessingFlow(sequence.SequenceList);
  shell::ClearProcessingFlow(h.ProcessingHistory);
  sequence.SequenceStepCount = 0;
  BuildQuickFlow(filterSet_, measurement_.MaxAbsAmplitude(), QuickTopographyFile);
  const bool flow = sequence.SequenceStepCount > 0;
  if (flow) {
    processing::SequenceRunOptions options;
    options.MainFormName = plot::PlotHost.MainFormName;
    bool keepLabel = false;
    bool failed = false;
    processing::RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
    // A flow that failed or was cancelled has no output: the line stays, and no parameter file
    // claims filters that did not run.
    if (failed || platform::CancelProcessing) {
      shell::ReadDataFileHeader(line);
      return false;
    }
    h.DataFileNames[1] = shell::Globals.OutputFileName;
    h.HeaderFileName = shell::HeaderFileNameFor(h.DataFileNames[1]);
    h.HeaderFileName4 = h.HeaderFileName;
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
    shell::ReadPrimaryFileDistances();
  }

  // The parameter file: the project processing file takes the flow as its history; the line's
  // own file its geometry with the history of the processed output.
  const bool project = ProjectProcessing->isChecked() && !projectProcessingFile_.empty();
  if (project) {
    h.HeaderFileName4 = projectProcessingFile_;
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 3);
    h.ProcessingHistory = sequence.SequenceList;
    h.OutputHeaderFileName = projectProcessingFile_;
  } else {
    h.OutputHeaderFileName = LineParameterFileName();
    shell::InputHeader.InputStartTime = startTime;
    shell::RestoreFileHeaderGlobals();
    h.ProfileStart = typed.Start;
    h.ProfileEnd = static_cast<double>(h.NumberOfTraces - 1) * h.TraceIncrement + h.ProfileStart;
    shell::SetProfileStartEnd(h.ProfileStart, h.ProfileEnd);
  }
  const bool written = shell::WriteFileHeader(false);
  if (!flow) shell::ReadPrimaryFileDistances();
  return written;
}

void TSonvexw2DQuickGeometry_Processing::CloseButtonClick(QObject* Sender) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::optional<float> increment = EditValue(*TraceIncEdit);
  if (!increment) return;
  h.TraceIncrement = *increment;
  if (h.TraceIncrement <= 0 && !XFlipProfile->isChecked()) {
    platform::ShowInformation("attention traceincrement <= 0 and no x-flipping active - traceincrement set to 1");
    h.TraceIncrement = 1;
    h.ProfileStart = EditValue(*StartEdit).value_or(static_cast<float>(h.ProfileStart));
    h.ProfileEnd = static_cast<double>(h.NumberOfTraces - 1) * h.TraceIncrement + h.ProfileStart;
    shell::SetProfileStartEnd(h.ProfileStart, h.ProfileEnd);
    shell::CompleteProfileCoordinates(false);
    dialogReady_ = false;
    TraceIncEdit->setText(platform::FromWin1252(shell::FormatGeneral(h.TraceIncrement, 7)));
    EndEdit->setText(platform::FromWin1252(shell::FormatGeneral(h.ProfileEnd, 7)));
    dialogReady_ = true;
  }
  {
    io::tabella::BusyCursor busy;
    if (!ApplyGeometryAndProcessing()) return;
    bool failed = false;
    plot::CheckPlotRange(failed, h.DataFileNames[1], 1);
  }
  if (DataAnalysis != nullptr) DataAnalysis->Reset1Click(DataAnalysis->Reset1);
  if (Sender == ApplyButton) {
    FormActivate();
  } else {
    accept();
  }
}

void TSonvexw2DQuickGeometry_Processing::SaveProcClick() {
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "procdata");
  request.filter = "processing parameterfile(*.par)|*.par";
  const std::optional<std::string> chosen = platform::CurrentPrompter().ChooseSaveFile(request);
  if (!chosen || chosen->empty()) return;
  std::string name = *chosen;
  // The default extension.
  if (name.find('.', name.find_last_of("/\\") + 1) == std::string::npos) name += ".PAR";
  io::tabella::BusyCursor busy;
  if (!ApplyGeometryAndProcessing()) return;
  shell::FileHeader.OutputHeaderFileName = name;
  shell::WriteFileHeader(false);
}

}  // namespace analysis
