// "generate depth files" of the crosshole panel: the listed field files converted into one
// combined profile, optionally filtered, and split into one depth file per receiver channel,
// corrected for borehole deviations when asked.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <optional>
#include <string>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/CrossholeDepthFiles.h"
#include "analysis/CrossholeFiltering.h"
#include "analysis/forms/DataAnalysis.h"
#include "headers/IoState.h"
#include "headers/imports/BoreholeImport.h"
#include "io/import/ConvertImportFiles.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/AxisTitles.h"
#include "plot/PlotState.h"
#include "processing/forms/ProcessingRunUnits.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

std::string CrossholeEditText(const QLineEdit* edit) { return platform::ToWin1252(edit->text().trimmed()); }

// The strict number of an edit: an empty text or one that is no number is reported.
std::optional<float> CrossholeStrictNumber(const QLineEdit* edit) {
  const std::string text = CrossholeEditText(edit);
  float value = 0;
  if (!shell::IsValueText(text) || text == "." || text == "," || !shell::TextToSingle(text, value)) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    return std::nullopt;
  }
  return value;
}

// The number of an edit where an empty text leaves the value.
float CrossholeTolerantNumber(const QLineEdit* edit, float value) {
  shell::TextToSingle(CrossholeEditText(edit), value);
  return value;
}

// The project's raw-data folder inside the project tree, else `outside`.
std::string CrossholeFolder(const std::string& outside) {
  const shell::GlobalState& g = shell::Globals;
  return g.CrossholeProjectTree ? shell::ProjectSubfolder(g.ProjectDir, "ROHDATA") : outside;
}

// Stage 1: the listed field files (list order, read from the import folder) into one combined
// profile named by `baseName`; its trace file, or none when the conversion did not complete.
std::optional<std::string> ConvertCrossholeOriginals(const std::vector<float>& depths, const std::string& baseName) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const AnalysisWindowState& w = AnalysisWindow;
  const int32_t n = w.EnsembleFileCount;
  platform::CurrentProgress().Start("", 0);
  io::ImportConversionState& c = io::ImportConversion;
  c.ImportFileCount = n;
  for (int32_t i = 1; i <= n; ++i) c.ImportFileList[static_cast<size_t>(i)] = w.EnsembleFileList[static_cast<size_t>(i)];
  c.ConversionSequence = "combine lines/shots";
  const std::string folder = CrossholeFolder(shell::Globals.ProgramDir);
  shell::FileNaming.ManualFileName = baseName;
  shell::FileNaming.RawDataDir = folder + "/";
  h.FileNameSpec = "manual input";
  h.HeaderFileName2 = platform::JoinPath(folder, "dummy1.par");
  h.DistanceDimension = "METER";
  h.TimeDimension = "ms";
  h.DataType = 2;
  h.TraceIncrement = 1.0F;
  h.InputScaling = 1.0F;
  h.DataFormat = shell::DataFormatNewFloat;
  h.XStart = depths[static_cast<size_t>(n)];
  h.XEnd = depths[1];
  h.YStart = h.YEnd = h.ZStart = h.ZEnd = 0;
  h.ProfileDirection = "Z";
  h.ProfileConstant = "X";
  // The combined profile is not displayed, and an older one of its name is replaced.
  io::ImportResult.ImportCaller = -1;
  io::ImportResult.ImportTarget = 1;
  io::ImportRun.CheckExistingFiles = false;
  plot::SetDistanceAxisTitle();
  plot::SetTimeAxisTitle();
  const plot::PlotOptionControlState& options = plot::PlotOptionControls;
  if (plot::PlotGlobals.XAxisNameManual && !options.XAxisEdit.Text.empty()) h.XAxisText = options.XAxisEdit.Text;
  if (plot::PlotGlobals.YAxisNameManual && !options.YAxisEdit.Text.empty()) h.YAxisText = options.YAxisEdit.Text;
  bool aborted = false;
  io::ConvertImportFiles(true, 3000000, aborted, CrossholePanel.ImportFormatCode);
  platform::CurrentProgress().Finish();
  if (aborted || c.ConvertedDataFile.empty()) return std::nullopt;
  return c.ConvertedDataFile;
}

// The two borehole deviation files, asked for before anything is written: none when the source
// file is not chosen; false (after the error) when the receiver file is not.
bool ChooseBoreholeDeviationFiles(std::optional<std::pair<std::string, std::string>>& files) {
  platform::FileDialogRequest request;
  request.title = "choose source borehole file";
  request.folder = shell::Globals.ProjectDir;
  request.filter = "borehole deviation files (*.*)|*.*";
  const std::vector<std::string> source = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (source.empty()) return true;
  request.title = "choose receiver borehole file";
  request.folder = platform::FolderOfPath(source.front());
  const std::vector<std::string> receiver = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (receiver.empty()) {
    platform::ShowError("2 borehole deviation files must be loaded");
    return false;
  }
  files = std::make_pair(source.front(), receiver.front());
  return true;
}

}  // namespace

void TDataAnalysis::CrossHole_GenerateSonvexwFilesClick() {
  const AnalysisWindowState& w = AnalysisWindow;
  if (w.EnsembleFileCount <= 0) {
    platform::ShowError("no original datasets loaded");
    return;
  }
  const std::string baseName = CrossholeEditText(CrossHole_SonvexFilenanme_Edit);
  if (!IsCrossholeBaseNameAllowed(baseName)) {
    platform::ShowError("filename " + baseName + " must not contain a path - please change it");
    return;
  }

  // Stage 1: the conversion; the later stages need its profile.
  const std::optional<std::string> combined = ConvertCrossholeOriginals(ReadCrossholeGridDepths(), baseName);
  if (!combined) return;

  // Stage 2: the filters.
  CrossholeFilters filters;
  filters.Dewow = Crosshole_dewow->isChecked();
  filters.Bandpass = crosshole_Bandpassbutterworth->isChecked();
  if (filters.Dewow) {
    const std::optional<float> window = CrossholeStrictNumber(crosshole_dewow_edit1);
    if (!window) return;
    filters.DewowWindow = *window;
  }
  if (filters.Bandpass) {
    const std::optional<float> lower = CrossholeStrictNumber(crosshole_BandpassbutterworthEdit1);
    if (!lower) return;
    const std::optional<float> upper = CrossholeStrictNumber(crosshole_BandpassbutterworthEdit2);
    if (!upper) return;
    filters.LowerCutoff = *lower;
    filters.UpperCutoff = *upper;
  }
  processing::SequenceRunOptions options;
  options.MainFormName = plot::PlotHost.MainFormName;
  options.Filter.Units = options.Trace.Units = processing::CurrentTraceFilterUnits();
  if (!FilterCrossholeProfile(*combined, filters, options)) return;

  const std::optional<float> startTime = CrossholeStrictNumber(StartTimeEdit);
  if (!startTime) return;

  // Stage 3: the depth files, the deviation files chosen first.
  std::optional<std::pair<std::string, std::string>> deviations;
  if (CrossHole_ApplyBoreholeDeviations->isChecked() && !ChooseBoreholeDeviationFiles(deviations)) return;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataFileNames[1] = *combined;
  shell::ReadListedFileHeader(1);
  h.StartTime = *startTime;
  CrossholeDepthFileRequest request;
  request.CombinedProfile = *combined;
  request.Depths = ReadCrossholeGridDepths();
  request.Folder = CrossholeFolder(shell::Globals.ProjectDir);
  request.BaseName = baseName;
  request.Excitation = Crosshole_Excitation->ItemIndex();
  request.HoleOffset = CrossholeTolerantNumber(Crosshole_HoleOffset_edit, 0);
  const CrossholeDepthFileSet written = WriteCrossholeDepthFiles(request);
  if (!written.Written) return;

  Memo1->clear();
  Memo1->appendPlainText(QString::number(written.Channels()) + QStringLiteral(" depth files created"));
  for (int32_t k = 1; k <= written.Channels(); ++k) {
    if (deviations) {
      bool failed = false;
      headerimport::ApplyBoreholeDeviations(failed, written.Files[static_cast<size_t>(k)], deviations->first,
                                            deviations->second);
    }
    Memo1->appendPlainText(QString::number(k) + QStringLiteral(": ") +
                           platform::FromWin1252(written.Files[static_cast<size_t>(k)]));
  }
}

}  // namespace analysis
