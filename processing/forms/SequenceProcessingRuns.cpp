// The runs of the sequence window: the flow over the current line, over chosen lines (every
// second one, followed by further flows) and from .SEQ batch files, and the writing of batch
// files.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <algorithm>

#include "platform/FileSystem.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/TextQuery.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "plot/SectionImagePlot.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/ProcessingFlowFile.h"
#include "processing/control/SequenceBatchFiles.h"
#include "processing/control/SequenceReport.h"
#include "processing/control/SequenceRunner.h"
#include "processing/forms/ProcessingRunUnits.h"
#include "processing/forms/ProcessingRunWindowLock.h"
#include "processing/forms/SequenceProcessing.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProcessingHistory.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "shell/text/TextRoutines.h"
#include "signal/ProcessingState.h"

namespace processing {

namespace {

// The question before a run; false when the user cancels.
bool ConfirmProcessingLabel(const QString& label) {
  // The label comes from a Qt field, whereas the prompter takes Windows-1252 text, hence the
  // conversion.
  return platform::AskYesNo("the processed data files are stored with the extension " + platform::ToWin1252(label));
}

// The 2D window shows the run's outputs: it reloads and replots its lines.
void ShowRunInDataAnalysisWindow() {
  // The hand-over is a callback that may be unset; then nothing is shown.
  if (AnalysisWindowHandOver.ShowProcessingResult) AnalysisWindowHandOver.ShowProcessingResult();
}

// The file name without its folder.
std::string NameWithoutFolder(const std::string& path) {
  // Accepts both kinds of separator: "DATA\LINE1.DAT" and "DATA/LINE1.DAT" both give "LINE1.DAT".
  // A name without a folder comes back unchanged.
  const std::size_t separator = path.find_last_of("/\\");
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

}  // namespace

void TSequenceProcessing::PrepareSequenceRun(bool& abort) {
  // The namespace is needed here: the bare name would find this member function first and not the
  // free function.
  processing::PrepareSequenceRun(abort, AskMarkerIncrements);
}

// Borrows the global plot options for one drawing and puts them back afterwards. Returns false
// when the range check fails; the preview then keeps its former picture.
bool TSequenceProcessing::PlotIntoPreview(platform::ImageControl* image, std::string fileName, int32_t slot) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const bool pixelsPerTrace = g.PixelsPerTrace;
  const float xScale = g.XScale;
  const float yScale = g.YScale;
  // The preview is drawn at scale 1 in both directions, whatever scaling the user has set for the
  // 2D window.
  g.PixelsPerTrace = false;
  g.XScale = g.YScale = 1;
  bool failed = false;
  plot::CheckPlotRange(failed, fileName, slot);
  if (!failed) {
    const QScrollArea* box = slot == 1 ? ScrollBox1 : ScrollBox2;
    plot::ImageHost host{box->viewport()->width(), box->viewport()->height()};
    plot::PlotSectionToImage(0, image->Picture(), host, false, fileName, slot);
    // The control takes the size of the new picture, so that the scroll area around it scrolls
    // over exactly that picture.
    image->resize(image->Picture().Width(), image->Picture().Height());
    image->update();
  }
  g.PixelsPerTrace = pixelsPerTrace;
  g.XScale = xScale;
  g.YScale = yScale;
  return !failed;
}

// The returned callbacks hold `this` and the report pointer, so both must outlive the run that
// uses the options.
SequenceRunOptions TSequenceProcessing::RunOptions(SequenceReport* report) {
  SequenceRunOptions options;
  options.MainFormName = plot::PlotHost.MainFormName;
  options.Filter.Units = options.Trace.Units = CurrentTraceFilterUnits();
  // The file name is read when the runner calls this, not when the options are built, so the
  // preview shows the file that is current at that moment.
  options.PlotInput = [this] { return PlotIntoPreview(Image1, shell::FileHeader.DataFileNames[1], 1); };
  options.PlotOutput = [this] {
    plot::PlotGlobals.ShowSecondLine = true;
    return PlotIntoPreview(Image2, shell::Globals.OutputFileName, 2);
  };
  // Without a report the line callback and its width keep their defaults, as in the run over the
  // current line.
  if (report != nullptr) {
    options.ReportLine = [report](const std::string& line) { report->AddLine(line); };
    options.ReportLineWidth = SequenceReportLineWidth;
  }
  return options;
}

void TSequenceProcessing::StartActualLineClick() {
  ProcessingLabelSpinEditChange();
  if (!ConfirmProcessingLabel(ProcessingLabelSpinEdit->text())) return;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  if (header.DataFileNames[1].empty()) {
    platform::ShowError("no primary file loaded");
    return;
  }
  bool completed = false;
  {
    // The lock ends with this block, before the 2D window is asked to reload and replot.
    const ProcessingRunWindowLock lock(true);
    // The flag is global and may still be set from an earlier cancelled run, which would make this
    // one count as not completed.
    platform::CancelProcessing = false;
    // Counted anew at the start of a run, since the flow may have been edited or loaded since the
    // last one.
    Sequence.SequenceStepCount = shell::CountProcessingFlowSteps(Sequence.SequenceList);
    const std::string current = header.DataFileNames[1];
    shell::ReadListedFileHeader(1);
    bool abort = false;
    PrepareSequenceRun(abort);
    // The normalising curve and the wavelet files leave other profiles' headers behind.
    header.DataFileNames[1] = current;
    shell::ReadListedFileHeader(1);
    if (!abort) {
      bool keepLabel = true;
      SequenceRunOptions options = RunOptions(nullptr);
      RunProcessingSequence(keepLabel, abort, platform::CancelProcessing, true, options);
      completed = !abort && !platform::CancelProcessing;
    }
    // Only a run that was neither aborted nor cancelled has its output opened as the second line.
    if (completed) {
      header.DataFileNames[2] = shell::Globals.OutputFileName;
      plot::PlotGlobals.ShowSecondLine = true;
      bool rangeFailed = false;
      plot::CheckPlotRange(rangeFailed, header.DataFileNames[2], 2);
      shell::ReadListedFileHeader(1);
    }
  }
  shell::StepGlobals.CurrentStep.StepName = "";
  // With the plot box ticked the 2D window is refreshed even after an aborted or cancelled run.
  if (completed || PlotProcData->isChecked()) ShowRunInDataAnalysisWindow();
}

// Leaves bare file names in Sequence.ChosenFileNames and their common folder in ImportDir;
// RunChosenFiles joins the two again. A cancelled dialog returns before the old list is cleared.
TSequenceProcessing::FileChoice TSequenceProcessing::ChooseDataFiles(bool listFiles) {
  platform::FileDialogRequest request;
  request.title = "choose the datafiles to be processed";
  request.multiSelect = true;
  const std::string& project = shell::Globals.ProjectDir;
  if (Filepath->currentText() == QStringLiteral("rawdata")) {
    request.folder = shell::ProjectSubfolder(project, "ROHDATA");
    request.filter = "rohdata(*.dat)|*.dat|ASCII-table|*.*";
  } else {
    std::string& filter = Sequence.FileNameFilter;
    if (filter.empty() || (filter.back() != 't' && filter.back() != 'T')) filter = "*.??t";
    request.folder = shell::ProjectSubfolder(project, "PROCDATA");
    request.filter = "procdata - filter |" + filter + "|ASCII-table|*.*";
  }
  int filterIndex = 1;
  const std::vector<std::string> chosen = platform::ChooseOpenFilesWithFilter(request, filterIndex);
  if (chosen.empty()) return FileChoice::Cancelled;
  std::vector<std::string>& names = Sequence.ChosenFileNames;
  names.clear();
  // The filter index counts from 1, so 2 is "ASCII-table". Only the first chosen file is read as a
  // list, and its names are taken relative to the requested project subfolder, not to the folder
  // of the list file.
  if (listFiles && filterIndex == 2) {
    shell::GlobalSettings.ImportDir = request.folder;
    if (!ReadChosenFileList(chosen.front(), names) || names.empty()) return FileChoice::Failed;
    return FileChoice::Chosen;
  }
  shell::GlobalSettings.ImportDir = shell::ExtractDirectory(chosen.front(), false);
  platform::CancelProcessing = false;
  for (const std::string& path : chosen) {
    // Files beyond the limit are dropped after the warning; those already taken are still
    // processed.
    if (static_cast<int32_t>(names.size()) == MaxChosenFiles) {
      platform::ShowWarning("max. number " + std::to_string(MaxChosenFiles) + " of files reached");
      break;
    }
    names.push_back(NameWithoutFolder(path).substr(0, MaxChosenFileNameLength));
  }
  return FileChoice::Chosen;
}

// The flows are only chosen here; they are read one by one in RunFurtherFlows. An empty result
// means that none follows.
std::vector<std::string> TSequenceProcessing::ChooseFurtherFlows() {
  platform::FileDialogRequest request;
  request.title = "load additional sequence processing";
  request.folder = shell::Globals.ProjectDir;
  request.filter = "proc.flow(*.pfl)|*.pfl";
  request.multiSelect = true;
  return platform::CurrentPrompter().ChooseOpenFiles(request);
}

// Also called by RunFurtherFlows and StartBatchFileClick with `batchRun` set. In that case `flows`
// stays empty, so the function returns before RunFurtherFlows and the mutual calls end after one
// level.
void TSequenceProcessing::StartSeveralLinesClick(bool batchRun) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  // Noted before anything runs, because both the runs and the further flows overwrite the current
  // data file.
  const bool dataFileLoaded = !header.DataFileNames[1].empty();
  const std::string loadedData = header.DataFileNames[1];
  const std::string loadedHeader4 = header.HeaderFileName4;
  if (!batchRun) {
    ProcessingLabelSpinEditChange();
    if (!ConfirmProcessingLabel(ProcessingLabelSpinEdit->text())) return;
  }
  Sequence.SequenceStepCount = shell::CountProcessingFlowSteps(Sequence.SequenceList);
  std::vector<std::string> flows;
  {
    // Held only for the window's own flow; each further flow takes its own lock when it calls this
    // function again.
    const ProcessingRunWindowLock lock(false);
    FileChoice choice = FileChoice::Chosen;
    if (!batchRun) {
      choice = ChooseDataFiles(true);
      if (choice != FileChoice::Failed && SeveralProcessingFlows->isChecked()) flows = ChooseFurtherFlows();
    }
    if (choice == FileChoice::Chosen) RunChosenFiles(dataFileLoaded);
  }
  if (flows.empty()) return;
  RunFurtherFlows(flows);
  if (!dataFileLoaded) return;
  // RunFurtherFlows puts file names of its own into slot 1, and the runs inside it restore only
  // those. The file loaded by the user therefore has to be brought back here.
  header.DataFileNames[1] = loadedData;
  header.HeaderFileName4 = loadedHeader4;
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 3);
}

// Needs at least one chosen file, since the first one is made current before the loop. Prepares
// the flow once and then runs it file by file with a common report.
void TSequenceProcessing::RunChosenFiles(bool dataFileLoaded) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  std::vector<std::string>& names = Sequence.ChosenFileNames;
  if (EverySecondLine->isChecked()) {
    if (platform::AskYesNo("you only want to perform the sequence processing for every 2. line?")) {
      // Thins out Sequence.ChosenFileNames itself, so further flows also continue with the reduced
      // list.
      KeepEverySecondFile(names);
    } else {
      EverySecondLine->setChecked(false);
    }
  }
  const std::string loadedData = header.DataFileNames[1];
  const std::string loadedHeader4 = header.HeaderFileName4;
  SequenceReport report(platform::JoinPath(shell::Globals.ProjectDir, "SEQUENCE.OUT"));
  report.AddHeader();
  // Entry k becomes the current data file; the first takes all header settings when no data
  // file was loaded before the run.
  const auto makeCurrent = [&](std::size_t k) {
    header.DataFileNames[1] = platform::JoinPath(shell::GlobalSettings.ImportDir, names[k]);
    if (k == 0 && !dataFileLoaded) {
      shell::ReadListedFileHeaderWithDisplay(1);
    } else {
      shell::ReadListedFileHeader(1);
    }
  };
  // The preparation works with the first file's header and may leave another file current, so the
  // loop makes the first file current once more.
  makeCurrent(0);
  bool abort = false;
  PrepareSequenceRun(abort);
  if (abort) {
    report.Close();
    return;
  }
  const int32_t count = static_cast<int32_t>(names.size());
  for (int32_t k = 1; k <= count; ++k) {
    bool keepLabel = true;
    makeCurrent(static_cast<std::size_t>(k - 1));
    SequenceRunOptions options = RunOptions(&report);
    // The runner gets the position counted from 1, whereas `names` is indexed from 0.
    options.FileIndex = k;
    options.FileCount = count;
    RunProcessingSequence(keepLabel, abort, platform::CancelProcessing, true, options);
    // Leaves only the loop: the loaded file is still restored and the report of the files done so
    // far is shown.
    if (abort || platform::CancelProcessing) break;
  }
  if (dataFileLoaded) {
    header.DataFileNames[1] = loadedData;
    header.HeaderFileName4 = loadedHeader4;
    shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 3);
    if (PlotProcData->isChecked()) ShowRunInDataAnalysisWindow();
  }
  // Closed first, because the overlay reads the lines back from the report file.
  report.Close();
  ShowInOverlay(ReadSequenceReportLines(report.Path()));
  shell::StepGlobals.CurrentStep.StepName = "";
}

// Chains the flows: the outputs of one run become the inputs of the next, each under a label one
// higher. The list is taken by value because it is sorted here.
void TSequenceProcessing::RunFurtherFlows(std::vector<std::string> flows) {
  // Each flow uses up one label and 99 is the highest. With three flows the label may be at most
  // 96, and they then run with 97, 98 and 99.
  if (Sequence.ProcessingLabel > 99 - static_cast<int32_t>(flows.size())) {
    platform::ShowError("processing label must be decreased for the several processing flows");
    return;
  }
  // The flows run in the order of their file names, not in the order in which they were chosen.
  std::sort(flows.begin(), flows.end());
  // A full copy, as reading each flow file overwrites the window's flow; it is put back after the
  // last one.
  const shell::ProcessingFlow kept = Sequence.SequenceList;
  for (const std::string& flow : flows) {
    if (!ReadProcessingFlowFile(flow, Sequence.SequenceList)) return;
    UpdateSequenceList(1);
    // The list now names the outputs of the flow before.
    for (std::string& name : Sequence.ChosenFileNames) {
      shell::FileHeader.DataFileNames[1] = platform::JoinPath(shell::GlobalSettings.ImportDir, name);
      // Derives the output name from the data file just set in slot 1. The label is still the one
      // of the run before, so this gives the name of the file which that run wrote.
      BuildOutputFileName(plot::PlotHost.MainFormName);
      name = shell::ExtractFileNameUpper(shell::Globals.OutputFileName);
    }
    // Must follow the renaming loop: raised earlier, the names would point to outputs that are yet
    // to be written.
    ++Sequence.ProcessingLabel;
    // The inputs now lie where the last run put its outputs. The loop above still needs the old
    // folder, so the change comes after it.
    shell::GlobalSettings.ImportDir = shell::ExtractDirectory(shell::Globals.OutputFileName, false);
    StartSeveralLinesClick(true);
  }
  Sequence.SequenceList = kept;
  UpdateSequenceList(1);
}

void TSequenceProcessing::GenerateBatchFileClick() {
  std::string answer;
  if (!platform::InputQueryText("sequence ASCII-batchfile name", "enter the filename for the batch sequence", answer) ||
      answer.empty()) {
    return;
  }
  const std::string batchName = platform::JoinPath(shell::Globals.ProjectDir, answer + ".SEQ");
  ProcessingLabelSpinEditChange();
  // The batch file holds the name of a flow file, not the steps, so a stored flow is needed;
  // without a name no batch file is written.
  LoadSequenceClick();
  // With false, a file picked under "ASCII-table" is taken as a data file and not read as a list.
  if (flowFileName_.empty() || ChooseDataFiles(false) != FileChoice::Chosen) return;
  SequenceBatchFile batch;
  batch.Folder = shell::GlobalSettings.ImportDir;
  batch.FlowFile = flowFileName_;
  std::string label = std::to_string(Sequence.ProcessingLabel);
  // Cancelling the query or leaving it empty keeps the current label and goes on with the batch
  // file.
  if (platform::InputQueryText("processing label", "enter the processing label for the processed datafiles", label) &&
      !label.empty()) {
    // Output names keep two digits of the label: a larger one would overwrite another label's
    // outputs.
    int32_t value = Sequence.ProcessingLabel;
    // "7" is accepted, while "105", "-1" and text that is not a number end the function before
    // anything is written.
    if (!shell::TextToInteger(label, value) || value < 0 || value > 99) {
      platform::ShowError("processing label must be 0..99: " + label);
      return;
    }
    // The label is changed for the window too, not only for the batch file.
    Sequence.ProcessingLabel = value;
  }
  batch.Label = Sequence.ProcessingLabel;
  for (const std::string& name : Sequence.ChosenFileNames) batch.Files.push_back(shell::UpperCaseText(name));
  if (!WriteSequenceBatchFile(batchName, batch)) return;
  // The overlay shows folder, flow file and label first, then one line for each data file.
  std::vector<std::string> lines{batch.Folder, batch.FlowFile, std::to_string(batch.Label)};
  lines.insert(lines.end(), batch.Files.begin(), batch.Files.end());
  ShowInOverlay(lines);
}

// Runs the chosen batch files in the order of their names. Each one replaces the window's flow,
// label and file list, and those of the last one remain afterwards.
void TSequenceProcessing::StartBatchFileClick() {
  platform::FileDialogRequest request;
  request.title = "multi batchfilechoice";
  request.folder = shell::Globals.ProjectDir;
  request.filter = "batchfile(*.seq)|*.seq";
  request.multiSelect = true;
  std::vector<std::string> batchFiles = platform::CurrentPrompter().ChooseOpenFiles(request);
  std::sort(batchFiles.begin(), batchFiles.end());
  for (const std::string& batchFile : batchFiles) {
    SequenceBatchFile batch;
    // A batch file that cannot be read is skipped, but a flow file that cannot be read stops all
    // remaining batches and sets the error flag.
    if (!ReadSequenceBatchFile(batchFile, batch)) continue;
    shell::GlobalSettings.ImportDir = batch.Folder;
    if (!ReadProcessingFlowFile(batch.FlowFile, Sequence.SequenceList)) {
      TraceProcessingDialog.ParameterErrorFlag = true;
      return;
    }
    UpdateSequenceList(1);
    Sequence.ProcessingLabel = batch.Label;
    Sequence.ChosenFileNames = batch.Files;
    // RunChosenFiles needs a first file, so a batch without data files is passed over. The called
    // function counts the steps of the newly read flow itself.
    if (!Sequence.ChosenFileNames.empty()) StartSeveralLinesClick(true);
  }
}

}  // namespace processing
