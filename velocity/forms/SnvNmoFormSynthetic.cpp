// The synthetic seismograms of the CMP velocity analysis window: the panel's option file, the
// deck and file list of the layered-medium program, its run in the project's MODEL folder, the
// import of its P-SV and SH seismograms into ROHDATA, their display instead of the gather or as
// the second line, and the fit of the synthetic section to the gather's geometry.
#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

#include "headers/IoState.h"
#include "io/import/ConvertImportFiles.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/PlatformState.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/AxisTitles.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceRunner.h"
#include "shell/ExternalPrograms.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectState.h"
#include "shell/project/ProjectTree.h"
#include "shell/scans/DataFilesInMemoryCopies.h"
#include "shell/state/ShellState.h"
#include "velocity/ReflectivityDeck.h"
#include "velocity/StratawaveOptions.h"
#include "velocity/StratawaveRunFiles.h"
#include "velocity/SyntheticGeometryFit.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/SnvNmoForm.h"
#include "velocity/forms/SyntheticSeismogramsPanel.h"

namespace velocity {
namespace {

constexpr int32_t kStratawaveFormat = 53;
constexpr int32_t kMostImportedTraces = 3000000;
constexpr int32_t kCallerLoadingItself = 2;  // the import hands its result to no window
constexpr const char* kOptionFileName = "STRATAWAVE.OPT";

// "view" of the panel.
enum SyntheticView { kViewVertical = 0, kViewRadial = 1, kViewTransverse = 2, kViewVerticalRadial = 3 };

std::string SyntheticProjectFile(const char* name) { return shell::Globals.ProjectDir + "/" + name; }

// When a seismogram file was last written; none while it does not exist.
std::optional<std::filesystem::file_time_type> WriteTimeOf(const std::string& path) {
  // The error_code overload reports trouble without throwing, so a path that cannot be read gives
  // the same empty result as a missing file.
  std::error_code error;
  const auto time = std::filesystem::last_write_time(path, error);
  if (error) return std::nullopt;
  return time;
}

// A profile the import made in ROHDATA, found in any case; empty when there is none.
std::string RawDataProfile(const std::string& name) {
  const std::string path = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/" + name;
  return platform::ResolvePathIgnoringCase(path).value_or(std::string());
}

// Converts `input` of the ASCII folder with format 53; the output names by `nameSpec` (with
// the typed name `manualName`). False when the import did not complete.
bool ImportSeismogramFile(const std::string& input, const char* nameSpec, const std::string& manualName,
                          bool checkExisting) {
  // Apart from its few arguments the import takes its instructions from global state, so these
  // fields must be filled before ConvertImportFiles runs. They are not put back afterwards; each
  // call sets them anew.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  io::ImportConversionState& c = io::ImportConversion;
  h.DistanceDimension = "METER";
  h.TimeDimension = "ms";
  h.FileNameSpec = nameSpec;
  c.ConversionSequence = "no";
  h.DataType = 1;  // single shot
  h.InputScaling = 1;
  h.DataFormat = 3;
  io::ImportResult.ImportCaller = kCallerLoadingItself;
  plot::SetDistanceAxisTitle();
  plot::SetTimeAxisTitle();
  h.YAxisText = plot::PlotOptionControls.YAxisEdit.Text;
  // The file list is counted from 1. `input` is a bare name, and its folder is given through
  // ImportDir below.
  c.ImportFileCount = 1;
  c.ImportFileList[1] = input;
  h.LineNumber = 0;
  shell::FileNaming.RawDataDir = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/";
  shell::GlobalSettings.ImportDir = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII");
  shell::FileNaming.ManualFileName = manualName;
  io::ImportRun.CheckExistingFiles = checkExisting;
  bool aborted = false;
  io::ConvertImportFiles(true, kMostImportedTraces, aborted, kStratawaveFormat);
  return !aborted;
}

}  // namespace

void TSnvNmoForm::syntheticseismograms1Click() {
  // The empty name is ignored because the flag selects the project's option file. If that cannot
  // be read, the panel opens with the values it already holds.
  ReadStratawaveOptions("", true);
  SyntheticSeismograms->adjustSize();
  const QRect room = centralWidget()->rect();
  // Centred across the window and placed just below Panel1, but moved up when it would run out at
  // the bottom. With Panel1 ending at row 120, a window 600 high and a panel 550 high, the smaller
  // of 121 and 50 wins, so the panel covers part of Panel1 and stays visible as a whole. The inner
  // limits of 0 keep the upper left corner in view when the panel is larger than the window.
  SyntheticSeismograms->move(std::max(0, (room.width() - SyntheticSeismograms->width()) / 2),
                             std::min(Panel1->geometry().bottom() + 1,
                                      std::max(0, room.height() - SyntheticSeismograms->height())));
  SyntheticSeismograms->show();
  SyntheticSeismograms->raise();
}

void TSnvNmoForm::stratawave_cancelClick() { SyntheticSeismograms->hide(); }

void TSnvNmoForm::WriteStratawaveOptions(const std::string& fileName, bool UseProjectFile) {
  WriteStratawaveOptionFile(UseProjectFile ? SyntheticProjectFile(kOptionFileName) : fileName,
                            SyntheticSeismograms->Values());
}

void TSnvNmoForm::ReadStratawaveOptions(const std::string& fileName, bool UseProjectFile) {
  // The reader starts from the panel's present values, and the panel is changed only when it
  // reports success.
  StratawavePanelValues values = SyntheticSeismograms->Values();
  if (ReadStratawaveOptionFile(UseProjectFile ? SyntheticProjectFile(kOptionFileName) : fileName, values)) {
    SyntheticSeismograms->SetValues(values);
  }
}

// Checks the panel before anything is written to disk: run name, source type, path lengths, then
// the remaining deck values. The first refusal ends the check with an empty result, on which
// stratawave_startClick leaves the panel open.
std::optional<ReflectivityDeckParameters> TSnvNmoForm::AcceptedDeckParameters() {
  TSyntheticSeismogramsPanel& panel = *SyntheticSeismograms;
  StratawavePanelValues values = panel.Values();
  // The padded name goes back into the edit even if it is then refused. WriteReflectivityDeck and
  // stratawave_startClick read the name from that edit, so deck, file list and import agree on it.
  values.RunName = PaddedRunName(values.RunName);
  panel.stratawave_filename->setText(platform::FromWin1252(values.RunName));
  if (!CheckRunName(values.RunName)) return std::nullopt;
  // The deck carries no source cards, which these two source types need.
  const int32_t source = StratawaveSourceCode(values.SourceItem);
  if (source == 1 || source == 5) {
    platform::ShowError("source type " + platform::ToWin1252(panel.iss17->ItemText(values.SourceItem)) +
                        " not supported - please choose another source");
    return std::nullopt;
  }
  const StratawaveRunPaths paths = RunPathsOf(shell::Globals.ProjectDir, values.RunName);
  // The limit applies to the entries as written into the file list, not to the full paths. An
  // entry of exactly the permitted length passes.
  for (const std::string* entry : {&paths.DeckEntry, &paths.PsvEntry, &paths.ShEntry}) {
    if (entry->size() > kLongestFileListPath) {
      platform::ShowError("filename too long (more than 80 characters): " + *entry);
      return std::nullopt;
    }
  }
  ReflectivityDeckParameters deck;
  if (!ReadDeckParameters(values, deck)) return std::nullopt;
  panel.stratawave_samplenumber->setValue(values.SampleCount);
  return deck;
}

// Takes the run name from the panel, so AcceptedDeckParameters must have run first to pad and
// check it. The ASCII folder is created here as well because the import later looks for the
// seismograms there. The layers come from the window's current model.
void TSnvNmoForm::WriteReflectivityDeck(const ReflectivityDeckParameters& deck, bool& Failed) {
  const std::string n = platform::ToWin1252(SyntheticSeismograms->stratawave_filename->text());
  const StratawaveRunPaths paths = RunPathsOf(shell::Globals.ProjectDir, n);
  platform::CreateFolder(paths.ModelFolder);
  platform::CreateFolder(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII"));
  const NmoModelState& m = NmoModel;
  Failed = platform::WriteFileAtomically(
               paths.Deck, ReflectivityDeckText(deck, m.ModelVelocities, m.ModelDepths, m.ModelPointCount)) != 0;
  if (Failed) platform::ShowError("error during saving " + paths.Deck);
}

void TSnvNmoForm::WriteReflectDat(const std::string& runName, bool& Failed) {
  const StratawaveRunPaths paths = RunPathsOf(shell::Globals.ProjectDir, runName);
  Failed = platform::WriteFileAtomically(paths.FileList, FileListText(paths)) != 0;
  if (Failed) platform::ShowWarning("error during saving STRATAWAVE-communication file " + paths.FileList);
}

void TSnvNmoForm::stratawave_startClick() {
  TSyntheticSeismogramsPanel& panel = *SyntheticSeismograms;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // Shared ending of each exit after the deck values were accepted. The fit needs a second line in
  // slot 9, with the gather in slot 8, so it must come after ShowSyntheticResult has filled the
  // slots.
  const auto finish = [&] {
    panel.hide();
    if (panel.Stratawave_TakeOverGeometry->isChecked() && !h.DataFileNames[9].empty()) {
      TakeOverPrimaryGeometry(h.DataFileNames[8], h.DataFileNames[9]);
    }
  };
  const std::optional<ReflectivityDeckParameters> deck = AcceptedDeckParameters();
  if (!deck) return;  // the panel stays for the value to be mended
  bool failed = false;
  WriteReflectivityDeck(*deck, failed);
  if (failed) return finish();
  const std::string n = platform::ToWin1252(panel.stratawave_filename->text());
  WriteReflectDat(n, failed);
  if (failed) return finish();

  // A run that fails, or ends without writing its seismograms, imports nothing: the files
  // left by an earlier run of the name would pass for its result.
  const StratawaveRunPaths paths = RunPathsOf(shell::Globals.ProjectDir, n);
  const auto before = WriteTimeOf(paths.PsvFile);
  if (!shell::RunProgramAndWait(shell::Globals.ExecutableDir + "/stratawave", {}, paths.ModelFolder)) {
    platform::ShowError("stratawave run failed - no seismograms imported");
    return finish();
  }
  const auto after = WriteTimeOf(paths.PsvFile);
  // On a first run `before` is empty and differs from any time found now, so a new file passes. An
  // old file left untouched has equal times and is refused.
  if (!after || after == before) {
    platform::ShowError("stratawave wrote no seismograms " + paths.PsvFile + " - nothing imported");
    return finish();
  }

  const bool checkExisting = panel.stratawave_checkfiles->isChecked();
  // The P-SV file yields two profiles named after the run: n_00.DAT holds the vertical and
  // n_01.DAT the radial component.
  const bool psvImported = ImportSeismogramFile(n + ".PSV", "original name", "", checkExisting);
  // The options are saved only once the program has written seismograms, so a refused or failed
  // run leaves the option file as it was.
  WriteStratawaveOptions("", true);
  const std::string vertical = psvImported ? RawDataProfile(n + "_00.DAT") : std::string();
  const std::string radial = psvImported ? RawDataProfile(n + "_01.DAT") : std::string();
  // The SH import runs even when the P-SV import was aborted. Its profile name is taken from the
  // global DataFileName2, which has to be read before another import can change it.
  const bool shImported = ImportSeismogramFile(n + ".SH", "manual input", n + "_sh", checkExisting);
  WriteStratawaveOptions("", true);
  const std::string transverse = shImported ? shell::FileNaming.DataFileName2 : std::string();

  const int32_t view = panel.Stratawave_ViewComponent->ItemIndex();
  // The vertical component serves both the vertical and the combined view, and also any index
  // outside the enum. The result is empty when its import was aborted or its profile was not
  // found, and then the display stays unchanged.
  const std::string result = view == kViewRadial ? radial : view == kViewTransverse ? transverse : vertical;
  if (!result.empty()) ShowSyntheticResult(view == kViewVerticalRadial, result, radial);
  finish();
}

// Slot 8 holds the gather and slot 9 the second line. Without kept data the result becomes the
// gather, joined by the radial component in the combined view. With kept data and a loaded gather
// the result becomes the second line.
void TSnvNmoForm::ShowSyntheticResult(bool bothComponents, const std::string& result, const std::string& radial) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  NmoWindowState& w = NmoWindow;
  const bool keep = SyntheticSeismograms->STRATAWAVE_KeepLoadedData->isChecked();
  const bool takeOver = SyntheticSeismograms->Stratawave_TakeOverGeometry->isChecked();
  bool failed = false;
  // Cleared first so that the closing step in stratawave_startClick finds a second line only if
  // this call has set one.
  h.DataFileNames[9].clear();
  const auto asGather = [&](const std::string& file) {
    w.CurveShotPosition = 0;
    ShotPositionEdit->setText(QStringLiteral("0"));
    h.DataFileNames[8] = file;
    plot::CheckPlotRange(failed, h.DataFileNames[8], 8);
  };
  // If the radial profile is missing, the combined view falls through to the last branch and shows
  // the vertical component alone.
  if (bothComponents && !keep && !radial.empty()) {
    asGather(result);
    h.DataFileNames[9] = radial;
    g.ShowSecondLine = w.SecondLineLoaded = true;
    plot::CheckPlotRange(failed, h.DataFileNames[9], 9);
    Reset1Click();
  } else if (!h.DataFileNames[8].empty() && keep) {
    // With both components the vertical one is the second line.
    h.DataFileNames[9] = result;
    g.ShowSecondLine = w.SecondLineLoaded = true;
    // When the geometry is to be taken over, range check and redraw are left to
    // TakeOverPrimaryGeometry, which rewrites this profile first.
    if (!takeOver) {
      plot::CheckPlotRange(failed, h.DataFileNames[9], 9);
      Reset1Click();
    }
  } else {
    asGather(result);
    w.SecondLineLoaded = false;
    Reset1Click();
  }
}

// Writes a fitted copy of the synthetic section to DUMMY.DAT, runs a two-step flow on it and
// copies the flow's output over the synthetic profile. Working on the copy keeps the profile
// intact until the flow has succeeded. The global header, slot 1 and the processing sequence are
// overwritten on the way.
void TSnvNmoForm::TakeOverPrimaryGeometry(const std::string& gather, const std::string& synthetic) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const std::string dummy = SyntheticProjectFile("DUMMY.DAT");
  const SyntheticFitResult fit = WriteFittedSyntheticProfile(gather, synthetic, dummy);
  if (!fit.Written) return;
  const std::string syntheticHeader = shell::HeaderFileNameFor(synthetic);
  h.DataFileNames[1] = dummy;
  h.HeaderFileName = h.HeaderFileName4 = SyntheticProjectFile("DUMMY.PAR");
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 3);
  shell::Globals.OutputFileName = synthetic;

  processing::SequenceGlobals& sequence = processing::Sequence;
  // Any sequence set up earlier is discarded, so its parameters cannot leak into these two steps.
  // The steps are counted from 1: resort first, then equidistant traces over the distance range
  // and increment found by the fit.
  shell::ClearProcessingFlow(sequence.SequenceList);
  sequence.SequenceStepCount = 2;
  shell::ProcessingStepRecord& resort = sequence.SequenceList[1];
  resort.StepName = "resort-traceheader";
  resort.MenuCode = shell::TraceProcessingMenuCode;
  resort.IntParams[1] = 1;
  shell::ProcessingStepRecord& equidistant = sequence.SequenceList[2];
  equidistant.StepName = "make equidist.traces";
  equidistant.MenuCode = shell::TraceProcessingMenuCode;
  equidistant.FloatParams[1] = fit.TraceIncrement;
  equidistant.FloatParams[2] = static_cast<float>(fit.MinDistance);
  equidistant.FloatParams[3] = static_cast<float>(fit.MaxDistance);
  equidistant.IntParams[1] = 0;
  equidistant.IntParams[2] = 0;
  sequence.SequenceEditCurveFiles[1].clear();
  sequence.SequenceEditCurveFiles[2].clear();
  bool keepLabel = false;
  bool failed = false;
  platform::CancelProcessing = false;  // a failed program run has set it
  processing::SequenceRunOptions options;
  options.FileIndex = 0;
  options.FileCount = 1;
  processing::RunProcessingSequence(keepLabel, failed, platform::CancelProcessing, true, options);
  // The synthetic profile is replaced only by a flow that ran to its end.
  if (!failed && !platform::CancelProcessing) {
    // The header of the flow's output is loaded so that WriteFileHeader below can store it under
    // the synthetic profile's header name.
    h.HeaderFileName = h.HeaderFileName4 = h.OutputHeaderFileName;
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 3);
    // The copy reports failure through this global flag, so an old error must be cleared or the
    // header would not be written.
    shell::Traces.WriteError = false;
    shell::CopyDataFile(shell::Globals.OutputFileName, synthetic, true, 1.0, 1.0F);
    if (!shell::Traces.WriteError) {
      h.OutputHeaderFileName = syntheticHeader;
      shell::WriteFileHeader(false);
    }
  }
  // Reached after a failed or cancelled flow too; slot 9 is then drawn with the synthetic profile
  // as it was before the flow.
  bool rangeFailed = false;
  plot::CheckPlotRange(rangeFailed, h.DataFileNames[9], 9);
  Reset1Click();
}

}  // namespace velocity
