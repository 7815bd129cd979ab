// The filter window's work with files: the list of processing labels used already, the wavelet
// and external-trace loader, saving the reference trace as a one-trace profile, and the batch
// start of the current step over several processed profiles.
#include <QListWidget>
#include <QLineEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/TextQuery.h"
#include "processing/FrequencyFilters.h"
#include "processing/ProcessingState.h"
#include "processing/TraceDrawingSignals.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/SequenceSteps.h"
#include "processing/control/StepInputs.h"
#include "processing/forms/OneDProcessing.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/project/FileNaming.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"

namespace processing {
namespace {

// Reads the header of `dataFile` into slot 1 with every setting, as a newly chosen profile.
void ReadHeaderOfChosenProfile(const std::string& dataFile) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.DataFileNames[1] = dataFile;
  header.HeaderFileName = shell::HeaderFileNameFor(dataFile);
  header.HeaderFileName4 = header.HeaderFileName;
  shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
}

// The second profile of "insert profile" and "mix profile" beside a batch file: its name without
// the extension, the additional characters, and the extension in capitals.
std::string SecondProfileBeside(const std::string& file, const std::string& characters) {
  const std::size_t dot = file.rfind('.');
  const std::size_t slash = file.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + characters;
  return file.substr(0, dot) + characters + "." + shell::UpperCaseText(file.substr(dot + 1));
}

}  // namespace

// --- Processing labels used already ----------------------------------------------------------

void TOneDProcessing::ProcessingLabelSpinEditEnter() {
  if (ProcLabelsMemo->isHidden()) {
    ProcLabelsMemo->show();
    ProcLabelsMemo->raise();
    std::array<bool, 100> used{};
    shell::FindUsedProcessingLabels(used);
    for (int32_t i = 0; i < 100; ++i) {
      ProcLabelsMemo->item(i)->setText(used[static_cast<size_t>(i)] ? QString::number(i) : QString());
    }
  }
  ProcessingLabelSpinEdit->setFocus();
}

void TOneDProcessing::ProcessingLabelSpinEditExit() { ProcLabelsMemo->hide(); }

void TOneDProcessing::ProcessingLabelSpinEditClick() { TraceGroupBox->raise(); }

// --- Wavelets and external traces --------------------------------------------------------------

bool TOneDProcessing::LoadWaveletTrace(int32_t window, bool isInput) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir;
  request.filter = "data(*.??t)|*.??t";
  request.title = isInput ? "input wavelet file"
                  : StepChecked("background removal") ? "external trace"
                                                      : "desired wavelet file";
  if (window == 6) {
    Images[6]->show();
    Label6->show();
  }
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return true;
  const std::string& name = chosen.front();
  const std::string primaryHeader = shell::HeaderFileNameFor(header.DataFileNames[1]);
  const float inputInterval = shell::InputHeader.InputTimeIncrement;
  header.HeaderFileName = shell::HeaderFileNameFor(name);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  platform::RecordFile file;
  auto trace = std::make_unique<FilterArray>();
  bool read = true;
  if (header.HeaderReadError || !shell::OpenTraceFileQuietly(file, name) ||
      !shell::ReadTrace(file, *trace, header.NumberOfSamples)) {
    file.Close();
    platform::ShowError("error during reading file " + name);
    FilterWindow.FilterWindowError = true;
    read = false;
  } else {
    file.Close();
    const size_t k = isInput ? 2 : 1;
    ShapingWaveletBuffers& wavelets = Wavelets;
    wavelets.EnsureAllocated();
    double interval = header.TimeIncrement;
    int32_t length = header.NumberOfSamples;
    if (interval != inputInterval && inputInterval > 0) {
      // The wavelet takes the sample interval of the profile it works on.
      length = std::min(shell::RoundHalfEven(length * interval / inputInterval), ShapingWaveletBuffers::BufferSize - 1);
      auto resampled = std::make_unique<FilterArray>();
      ResampleTrace(*trace, *resampled, static_cast<float>(interval), inputInterval, length);
      trace = std::move(resampled);
      interval = inputInterval;
    }
    wavelets.ShapingWaveletIntervals[k] = interval;
    wavelets.ShapingWaveletLengths[k] = length;
    std::fill(wavelets.ShapingWavelets[k].begin(), wavelets.ShapingWavelets[k].end(), 0.0);
    std::copy(trace->begin() + 1, trace->begin() + 1 + length, wavelets.ShapingWavelets[k].begin() + 1);
    float scale = 0;
    PlotTraceInImage(*trace, Images[static_cast<size_t>(window)]->Picture().GetCanvas(),
                     static_cast<float>(header.StartTime), static_cast<float>(interval), length, 0, window, false, true,
                     scale);
    Images[static_cast<size_t>(window)]->update();
  }
  header.HeaderFileName = primaryHeader;
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  return read;
}

void TOneDProcessing::LoadShapingWaveletsClick() {
  if (StepChecked("background removal")) {
    if (!LoadWaveletTrace(5, false)) DropStepOfUnreadableWavelet();
    return;
  }
  if (!LoadWaveletTrace(6, false) || !LoadWaveletTrace(5, true)) DropStepOfUnreadableWavelet();
}

// --- Reference trace ----------------------------------------------------------------------------

void TOneDProcessing::SaveReferenceTraceClick() {
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "PROCDATA");
  request.filter = "reference trace(*.00t)|*.00t";
  const std::optional<std::string> chosen = platform::CurrentPrompter().ChooseSaveFile(request);
  if (!chosen || chosen->empty()) return;
  // A name without an extension gets the dialog's default one.
  std::string name = *chosen;
  if (platform::FileNameOfPath(name).find('.') == std::string::npos) name += ".DAT";
  UpdateFilterPreview();
  shell::FileHeaderGlobals& header = shell::FileHeader;
  // The header pairs with the trace file by the file-pair rule (.DAT with .PAR, .00T with .00R).
  header.OutputHeaderFileName = shell::HeaderFileNameFor(name);
  platform::AtomicFileWriter out;
  if (!out.Begin(name, shell::TraceRecordLength())) {
    platform::ShowError("error during writing " + name);
    return;
  }
  bool failed = false;
  shell::WriteTrace(out.File(), *referenceTrace_, shell::Traces.TraceHeader, header.NumberOfSamples, name,
                    shell::TraceRecordLength(), failed);
  if (failed) return;
  if (!out.Commit()) {
    platform::ShowError("error during writing " + name);
    return;
  }
  // The one-trace header; the loaded profile keeps its own trace count.
  const int32_t traces = header.NumberOfTraces;
  header.NumberOfTraces = 1;
  shell::WriteFileHeader(false);
  header.NumberOfTraces = traces;
}

// --- Batch start -------------------------------------------------------------------------------

void TOneDProcessing::BatchStartClick() {
  std::string characters;
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const std::string primary = header.DataFileNames[1];
  const std::string name = Step().StepName.Str();
  if (CheckStepExcludedFromSequence(name, false)) {
    platform::ShowError("processing step " + name + " not availabe for batch processing");
    return;
  }
  const bool secondProfile = name == "insert profile" || name == "mix profile";
  if (secondProfile && (!platform::InputQueryText("additional character(s) for the secondary profile to be inserted",
                                                  "enter the additional character(s) for the profile to be inserted",
                                                  characters) ||
                        characters.empty())) {
    return;
  }
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "PROCDATA");
  request.filter = "proc data (*.??T)|*.??T";
  request.multiSelect = true;
  const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (files.empty()) return;
  for (const std::string& file : files) {
    ReadHeaderOfChosenProfile(file);
    if (secondProfile) {
      SecondProfile.SecondProfileFile = SecondProfileBeside(file, characters);
      SecondProfile.SecondProfileHeaderFile = shell::HeaderFileNameFor(SecondProfile.SecondProfileFile);
    }
    StartClick();
  }
  ReadHeaderOfChosenProfile(primary);
}

}  // namespace processing
