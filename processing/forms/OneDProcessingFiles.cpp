// The filter window's work with files: the list of processing labels used already, the wavelet
// and external-trace loader, and the reference-trace saving and the batch start, which the
// trace-processing window shares.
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

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepInputs.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/ProcessingWindowFiles.h"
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
#include "signal/FrequencyFilters.h"
#include "signal/ProcessingState.h"
#include "signal/TraceDrawingSignals.h"

namespace processing {

// --- Processing labels used already ----------------------------------------------------------

void TOneDProcessing::ProcessingLabelSpinEditEnter() {
  // The label table is filled when it goes from hidden to shown; entering the field again while
  // the table is open leaves its contents as they are.
  if (ProcLabelsMemo->isHidden()) {
    ProcLabelsMemo->show();
    ProcLabelsMemo->raise();
    // Labels run from 0 to 99, so the list widget must already hold at least 100 items: item(i)
    // gives null past the end and the loop does not test for it.
    std::array<bool, 100> used{};
    shell::FindUsedProcessingLabels(used);
    for (int32_t i = 0; i < 100; ++i) {
      // A used label shows its own number in its cell and an unused one is blanked, which also
      // clears what an earlier scan wrote there.
      ProcLabelsMemo->item(i)->setText(used[static_cast<size_t>(i)] ? QString::number(i) : QString());
    }
  }
  ProcessingLabelSpinEdit->setFocus();
}

void TOneDProcessing::ProcessingLabelSpinEditExit() { ProcLabelsMemo->hide(); }

void TOneDProcessing::ProcessingLabelSpinEditClick() { TraceGroupBox->raise(); }

// --- Wavelets and external traces --------------------------------------------------------------

bool TOneDProcessing::LoadWaveletTrace(int32_t window, bool isInput) {
  // This is the shared header record of the open profile. The wavelet's header is read into the
  // same record below, so the values needed from the profile are taken first and its header is
  // read again at the end.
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
  // Cancelling the dialog counts as success: the buffers stay as they were and the caller keeps
  // the step.
  if (chosen.empty()) return true;
  const std::string& name = chosen.front();
  const std::string primaryHeader = shell::HeaderFileNameFor(header.DataFileNames[1]);
  const float inputInterval = shell::InputHeader.InputTimeIncrement;
  header.HeaderFileName = shell::HeaderFileNameFor(name);
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  platform::RecordFile file;
  auto trace = std::make_unique<FilterArray>();
  bool read = true;
  // The order matters: the sample count passed to ReadTrace comes from the header just read, so a
  // header error has to stop the chain first.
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
    // Resampling keeps the duration: 200 samples at 0.5 on a profile interval of 0.25 become 400.
    // The cap is BufferSize - 1 because samples start at index 1. A profile interval of zero skips
    // the division.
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
    // Clearing the whole buffer first keeps the tail of a longer, earlier wavelet from surviving
    // behind a shorter one.
    std::fill(wavelets.ShapingWavelets[k].begin(), wavelets.ShapingWavelets[k].end(), 0.0);
    std::copy(trace->begin() + 1, trace->begin() + 1 + length, wavelets.ShapingWavelets[k].begin() + 1);
    float scale = 0;
    PlotTraceInImage(*trace, Images[static_cast<size_t>(window)]->Picture().GetCanvas(),
                     static_cast<float>(header.StartTime), static_cast<float>(interval), length, 0, window, false, true,
                     scale);
    Images[static_cast<size_t>(window)]->update();
  }
  // Reached after success and failure alike, so the profile's header is back in the shared record
  // in both cases. The outcome was kept in a local and does not depend on this second read.
  header.HeaderFileName = primaryHeader;
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  return read;
}

// Background removal takes one external trace, drawn in window 5. Otherwise the desired wavelet is
// asked for first, then the input wavelet. An unreadable first file skips the second dialog,
// whereas a cancelled one does not.
void TOneDProcessing::LoadShapingWaveletsClick() {
  if (StepChecked("background removal")) {
    if (!LoadWaveletTrace(5, false)) DropStepOfUnreadableWavelet();
    return;
  }
  if (!LoadWaveletTrace(6, false) || !LoadWaveletTrace(5, true)) DropStepOfUnreadableWavelet();
}

// --- Reference trace ----------------------------------------------------------------------------

void TOneDProcessing::SaveReferenceTraceClick() {
  // The preview is updated when the callback runs, so the trace handed over matches the current
  // settings. The explicit return type passes the array by reference instead of copying it.
  SaveReferenceTraceProfile([this]() -> const FilterArray& {
    UpdateFilterPreview();
    return *referenceTrace_;
  });
}

// --- Batch start -------------------------------------------------------------------------------

void TOneDProcessing::BatchStartClick() {
  RunStepOverChosenProfiles([this] { StartClick(); });
}

}  // namespace processing
