// The activation of the quick-2D geometry and processing dialog and its two resets: the line
// measured and described, and for a freshly loaded line its geometry taken, the filters reset
// and the line's parameter file or the project processing file read.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/Sonvexw2DQuickGeometryProcessing.h"
#include "headers/IoState.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/AmplitudeScale.h"
#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/ScanImportNames.h"

namespace analysis {
namespace {

QString NumberText(double value) { return platform::FromWin1252(shell::FormatGeneral(value, 7)); }

// A line converted from SEG-Y or SEG-2, whose trace headers carry its positions.
bool SeismicInputFormat() {
  const std::string_view format = io::ImportSettings.InputFormatName.View();
  return format == "SEGY" || format == "SEG2";
}

// Reads header file `name` (source 3) with `mode`.
void ReadHeaderFile(const std::string& name, int32_t mode) {
  // HeaderFileName4 still names this file after the call, so callers that need the earlier name
  // must keep it themselves. Success is seen only in HeaderReadError.
  shell::FileHeader.HeaderFileName4 = name;
  shell::ReadFileHeader(1, mode, 3);
}

}  // namespace

void TSonvexw2DQuickGeometry_Processing::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FormActivate();
}

std::string TSonvexw2DQuickGeometry_Processing::QuickLineName() {
  // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole name is
  // kept: "data/line1" and "line1" both give "line1".
  const std::string& name = io::ImportRun.ImportBaseName;
  return name.substr(name.find_last_of("/\\") + 1);
}

std::string TSonvexw2DQuickGeometry_Processing::LineParameterFileName() const {
  return shell::ProjectSubfolder(shell::Globals.ProjectDir, "procdata") + "/" + QuickLineName() + ".par";
}

void TSonvexw2DQuickGeometry_Processing::FormActivate() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  shell::GlobalState& g = shell::Globals;
  // Copied at the start because the flag is cleared at the end: a later showing of the same line
  // refreshes the information but leaves geometry and filters as they are.
  const bool newLine = g.QuickLoadPending;
  // Stays false while code fills the edits and turns true only when they are complete.
  dialogReady_ = false;
  const std::string& line = io::ImportConversion.ConvertedDataFile;
  if (newLine) h.DataFileNames[1] = line;
  // Kept because reading parameter files below puts their names into HeaderFileName4; the last
  // read of the new-line branch needs this one.
  const std::string remembered = h.HeaderFileName4;

  // 2. The line measured (its header read, keeping the display settings).
  const bool positions = newLine && SeismicInputFormat();
  // The measured frequency only fills a gap; a positive one in the header wins. It also goes into
  // loadedGeometry_, so that a later geometry reset does not bring the missing value back.
  if (measurement_.Measure(line, positions) && measurement_.Frequency() && h.NominalFrequency <= 0) {
    h.NominalFrequency = *measurement_.Frequency();
    loadedGeometry_.NominalFrequency = h.NominalFrequency;
  }

  // 3. The information.
  ShowWarningMessage->setChecked(processing::ShowProcessingWarnings);
  FileName->setText(QStringLiteral("file name: ") + platform::FromWin1252(QuickLineName()));
  TraceNumber->setText(QStringLiteral("trace number: ") + QString::number(h.NumberOfTraces));
  SampleNumber->setText(QStringLiteral("sample number: ") + QString::number(h.NumberOfSamples));
  NominalFrequencyEdit->setText(NumberText(h.NominalFrequency));
  WorkingDirectory->SetItemIndex(AnalysisSettings.WorkingDir);
  ShowWorkingDirectory();
  if (DataAnalysis != nullptr) PlotscaleEdit->setText(DataAnalysis->PlotscaleEdit->text());

  // 4. A new line: its defaults, geometry and parameter files.
  if (newLine) {
    // The order matters. The reset needs the frequency, time range and trace count of the measured
    // line and leaves the filter set that a restore starts from. The trace positions must be in
    // the header before TakeLoadedGeometry copies it, and that copy must exist before
    // ChooseParameterFile, which puts it back after reading a project file.
    ResetFilterSet();
    if (positions) TakeTracePositions();
    TakeLoadedGeometry(true);
    ChooseParameterFile();
    ShowGeometry();
    ShowPlotScale();
    // Brings back the header in use before the parameter files were read. The edits are filled
    // ahead of this, while the globals still hold the geometry and scale chosen above.
    ReadHeaderFile(remembered, shell::HeaderModeKeepDisplay);
  }
  dialogReady_ = true;
  g.QuickLoadPending = false;
}

void TSonvexw2DQuickGeometry_Processing::TakeTracePositions() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const QuickLineTracePositions& p = measurement_.Positions();
  const bool missing = io::ImportConversion.TraceIncrementMissing;
  if (p.FirstShotX != 0) h.ShotPosition = static_cast<float>(p.FirstShotX);
  // A smallest receiver position of 0 normally counts as not given and keeps the header's start.
  // When the trace increment is missing, 0 is taken as a real position, since the line's extent
  // must then come from the receivers.
  if (p.SmallestReceiverX != 0 || missing) {
    h.XStart = p.SmallestReceiverX;
    if (missing) h.XEnd = p.LargestReceiverX;
    h.YStart = p.FirstReceiverY;
  }
  h.ZStart = p.FirstShotX;
  h.ZEnd = p.FirstShotY;
  h.ShotOffset = static_cast<float>(p.FirstShotY);
  const double range = p.LargestReceiverX - p.SmallestReceiverX;
  // 24 traces with receivers from 0 to 46 give 46 / 23 = 2. A single trace would divide by zero,
  // and receivers all at one place would give an increment of 0, so both keep the header's value.
  if (h.NumberOfTraces > 1 && missing && range > 0) {
    h.TraceIncrement = static_cast<float>(range / (h.NumberOfTraces - 1));
  }
  // The profile takes its ends from x, whichever source filled it above, and one constant y for
  // its whole length.
  h.ProfileStart = h.XStart;
  h.ProfileEnd = h.XEnd;
  h.ConstantStart = h.YStart;
  h.ConstantEnd = h.ConstantStart;
}

// The values kept here are what ResetGeometryAndProcessing returns to, so this must run again
// whenever another source supplies the line's geometry.
void TSonvexw2DQuickGeometry_Processing::TakeLoadedGeometry(bool withTimeIncrement) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  LoadedGeometryValues& l = loadedGeometry_;
  l.ProfileStart = static_cast<float>(h.ProfileStart);
  l.ProfileEnd = static_cast<float>(h.ProfileEnd);
  l.TraceIncrement = h.TraceIncrement;
  l.ShotPosition = h.ShotPosition;
  if (withTimeIncrement) l.TimeIncrement = h.TimeIncrement;
  l.NominalFrequency = h.NominalFrequency;
  l.ProfileConstantStart = static_cast<float>(h.ConstantStart);
  l.ProfileConstantEnd = static_cast<float>(h.ConstantEnd);
  l.TimeDimension = h.TimeDimension.Str();
}

void TSonvexw2DQuickGeometry_Processing::ChooseParameterFile() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // A project processing file that has gone is forgotten, once, and the line's own file is
  // offered as without one.
  bool project = ProjectProcessing->isChecked() && !projectProcessingFile_.empty();
  if (project && !platform::FileExists(projectProcessingFile_)) {
    platform::ShowInformation("chosen project processing file does not exist");
    projectProcessingFile_.clear();
    project = false;
  }
  // Tells the last call whether a file supplied the filters. It stays false when no file was taken
  // or the read failed, and the filter set is then the one left by the reset.
  bool restored = false;
  const std::string own = LineParameterFileName();
  if (platform::FileExists(own)) {
    // With project processing the line's file gives its geometry without a question, the
    // project file the filters.
    const bool take = project || !GeometryFileCheck->isChecked() ||
                      platform::AskYesNo(
                          "processing/geometry parameterfile already found - do you wish to load the geometry and "
                          "filter informations from this file?");
    if (take) {
      ReadHeaderFile(own, shell::HeaderModeAll);
      // After a failed read the geometry and filters taken earlier stay in force.
      if (!h.HeaderReadError) {
        // The time increment stays that of the measured line; a parameter file does not replace
        // it.
        TakeLoadedGeometry(false);
        if (!project) RestoreQuickFilterSet(h.ProcessingHistory, h.StartTime, h.NumberOfTraces, filterSet_);
        restored = !project;
      }
    }
  }
  if (project) {
    ReadHeaderFile(projectProcessingFile_, shell::HeaderModeAll);
    if (!h.HeaderReadError) {
      // Only the filters come from the project file.
      const LoadedGeometryValues& l = loadedGeometry_;
      // Reading the project file replaced the whole header, so the line's geometry is put back
      // from loadedGeometry_, which holds the values of the line's own parameter file if that was
      // read and those of the line otherwise.
      h.ProfileStart = l.ProfileStart;
      h.ProfileEnd = l.ProfileEnd;
      h.ConstantStart = l.ProfileConstantStart;
      h.ConstantEnd = l.ProfileConstantEnd;
      h.TraceIncrement = l.TraceIncrement;
      h.TimeDimension = l.TimeDimension;
      h.ShotPosition = l.ShotPosition;
      RestoreQuickFilterSet(h.ProcessingHistory, h.StartTime, h.NumberOfTraces, filterSet_);
      restored = true;
    }
  }
  // Without a nominal frequency the reset left the dewow and band-pass edits as they were.
  ShowQuickFilterSet(filterSet_, restored || h.NominalFrequency > 0);
}

void TSonvexw2DQuickGeometry_Processing::ShowGeometry() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  TraceIncEdit->setText(NumberText(h.TraceIncrement));
  StartEdit->setText(NumberText(h.ProfileStart));
  EndEdit->setText(NumberText(h.ProfileEnd));
  ShotPosEdit->setText(NumberText(h.ShotPosition));
  LatOffsetEdit->setText(NumberText(h.ConstantStart));
  StartTimeEdit->setText(NumberText(h.StartTime));
  NominalFrequencyEdit->setText(NumberText(h.NominalFrequency));
  // findText gives -1 for a unit the box does not offer, and the box then keeps its present
  // choice.
  const int unit = TimeDimBox->findText(platform::FromWin1252(h.TimeDimension.Str()));
  if (unit >= 0) TimeDimBox->setCurrentIndex(unit);
}

void TSonvexw2DQuickGeometry_Processing::ShowPlotScale() {
  const QString text = NumberText(plot::AmplitudeScaleOfPlotMode());
  PlotscaleEdit->setText(text);
  if (DataAnalysis != nullptr) DataAnalysis->PlotscaleEdit->setText(text);
}

void TSonvexw2DQuickGeometry_Processing::ShowWorkingDirectory() {
  WorkingDirectory->setTitle(platform::FromWin1252(threed::WorkingDirectoryCaption(shell::Globals.ProjectDir)));
}

void TSonvexw2DQuickGeometry_Processing::ResetFilterSet() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Only what the reset sets is shown anew: the other parameters keep the texts of their edits.
  QuickFilterSet defaults = filterSet_;
  // Works on a copy of the current set, so parameters that the reset does not touch keep their
  // values along with the texts of their edits.
  ResetQuickFilterSet(defaults, h.NominalFrequency, h.TimeRange, plot::PlotGlobals.DepthAxisVelocity,
                      h.NumberOfTraces);
  for (QCheckBox* off : {StaticCorrection, SubtractMean, SubtractDCShift, Compress, Bandpassbutterworth,
                         BackgroundRemoval, StackTraces, RunAverage, SubAverage, FKMigration, CorrectTopography,
                         GainFunction, XFlipProfile, ExtractDataPart}) {
    off->setChecked(false);
  }
  // The dewow window and band-pass limits are shown only when a frequency is known; without one
  // their edits keep the previous texts.
  if (h.NominalFrequency > 0) {
    SubtractMeanEdit1->setText(NumberText(defaults.DewowWindow));
    BandpassbutterworthEdit1->setText(NumberText(defaults.BandpassLower));
    BandpassbutterworthEdit2->setText(NumberText(defaults.BandpassUpper));
  }
  SubtractDCShiftEdit1->setText(NumberText(defaults.DCShiftWindow));
  FKMigrationEdit1->setText(NumberText(defaults.FKVelocity));
  CorrectTopographyEdit1->setText(NumberText(defaults.TopographyVelocity));
  ExtractDataPartEdit1->setText(QString::number(defaults.ExtractFirstTrace));
  ExtractDataPartEdit2->setText(QString::number(defaults.ExtractLastTrace));
  // What a restore starts from: the reset switches with the parameters shown.
  filterSet_ = defaults;
}

void TSonvexw2DQuickGeometry_Processing::ResetGeometryAndProcessing(bool processing, bool geometry) {
  // Runs before the geometry part, so the filter defaults follow the nominal frequency now in the
  // header, not the loaded one put back below.
  if (processing) ResetFilterSet();
  if (!geometry) return;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const LoadedGeometryValues& l = loadedGeometry_;
  // Closed again before ShowGeometry fills the edits, so the restored values are all in the header
  // and shown before the dialog counts as ready.
  dialogReady_ = false;
  h.ProfileStart = l.ProfileStart;
  h.ProfileEnd = l.ProfileEnd;
  h.ConstantStart = l.ProfileConstantStart;
  h.ConstantEnd = l.ProfileConstantEnd;
  h.TraceIncrement = l.TraceIncrement;
  h.TimeDimension = l.TimeDimension;
  h.ShotPosition = l.ShotPosition;
  h.NominalFrequency = l.NominalFrequency;
  ShowGeometry();
  dialogReady_ = true;
}

}  // namespace analysis
