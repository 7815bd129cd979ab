/*
 * Filters the transform held in Section.SectionMatrix, shows the result and turns the same array
 * back into traces. The shared file header describes the spectrum section at first, the source
 * profile after the reload and the output window after DescribeOutputWindow, so the order of the
 * steps decides what each one reads. The output is opened only once the header describes the
 * window.
 */
#include "processing/steps/FKFilter.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/FKBalancedOutput.h"
#include "processing/steps/FKSpectrum.h"
#include "processing/steps/FKSpectrumFilters.h"
#include "processing/steps/StepFrame.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "signal/FKTransforms.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

using P = FkFilterParams;

// The slot of DataFileNames whose section the image window shows, and its plot code.
constexpr int32_t kImageWindowSlot = 6;
constexpr int32_t kFilteredSpectrumPlotCode = 6;
constexpr int32_t kMaxWindowTraces = 3000000;

// The matrix holds the transform whose spectrum section "fk spectrum" wrote as the current
// input, and the profile it came from is remembered.
bool HoldsSpectrumOfInput() {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const SingleMatrix& fk = Section.SectionMatrix;
  // The section holds half the transform's samples, and the matrix counts from 1 with real and
  // imaginary parts in neighbouring columns. A section of 256 samples and 128 traces therefore
  // needs 513 rows and 258 columns.
  return !Section.SpectrumFileName.empty() && InputIsOutput(header.DataFileNames[1], Section.SpectrumFileName) &&
         shell::StepGlobals.CurrentHistoryEntry.StepName == "fk spectrum" &&
         fk.Rows() == 2 * header.NumberOfSamples + 1 && fk.Columns() == 2 * header.NumberOfTraces + 2 &&
         !OutputNaming.SavedInputFileName.empty();
}

// The 2D window shows the rewritten section, the image window shows it as "filtered
// fk-section" without the depth axis.
void ShowFilteredSpectrum() {
  if (AnalysisWindowHandOver.ShowProcessingResult) AnalysisWindowHandOver.ShowProcessingResult();
  shell::FileHeader.DataFileNames[kImageWindowSlot] = shell::FileHeader.DataFileNames[1];
  ImageWindow.ImageWindowPlotCode = kFilteredSpectrumPlotCode;
  if (ImageWindowHandOver.ShowSection) ImageWindowHandOver.ShowSection("filtered fk-section", false);
}

}  // namespace

TraceSampleWindow TransformedWindow() {
  const shell::ProcessingStepRecord& entry = shell::StepGlobals.CurrentHistoryEntry;
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  // Clamping before rounding keeps a wild stored value within the integer range. Halves go to the
  // even neighbour, so 12.5 gives 12.
  const auto nearest = [&](size_t k) {
    return shell::RoundHalfEven(std::clamp(static_cast<double>(static_cast<float>(entry.FloatParams[k])), -1e9, 1e9));
  };
  const int32_t traces = std::max(header.NumberOfTraces, 1);
  const int32_t samples = std::max<int32_t>(header.NumberOfSamples, 1);
  TraceSampleWindow window;
  window.FirstTrace = std::clamp(nearest(1), 1, traces);
  // The last trace is never before the first, so the window holds at least one: with 300 traces, 0
  // and 500 become 1 and 300, while 40 and 20 become 40 and 40.
  window.LastTrace = std::clamp(nearest(2), window.FirstTrace, traces);
  window.FirstSample = std::clamp(nearest(3), 1, samples);
  window.LastSample = std::clamp(nearest(4), window.FirstSample, samples);
  return window;
}

void DescribeOutputWindow(const TraceSampleWindow& window) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  header.NumberOfSamples =
      static_cast<uint16_t>(std::min(window.LastSample - window.FirstSample + 1, shell::MaxNumberOfSamples));
  header.NumberOfTraces = std::min(window.LastTrace - window.FirstTrace + 1, kMaxWindowTraces);
  // StartTime moves first because TimeRange is derived from it. For samples 101 to 300 at an
  // increment of 0.5 from time 0, StartTime becomes 50 and TimeRange 50 + 199 * 0.5 = 149.5.
  header.StartTime += (window.FirstSample - 1) * static_cast<double>(header.TimeIncrement);
  header.TimeRange = static_cast<float>(header.StartTime + (header.NumberOfSamples - 1) * header.TimeIncrement);
  // A direction that starts with neither X nor Y, an empty one included, moves ZStart.
  const char axis = header.ProfileDirection.Empty() ? ' ' : header.ProfileDirection.View()[0];
  double& start = axis == 'X' ? header.XStart : axis == 'Y' ? header.YStart : header.ZStart;
  start += (window.FirstTrace - 1) * static_cast<double>(header.TraceIncrement);
}

void ProcessFKFilter(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  // The current input is the spectrum section, whose sample axis is frequency, so its time
  // increment is the frequency step the mask needs.
  const float frequencyIncrement = header.TimeIncrement;
  if (frequencyIncrement <= 0) return;
  StepRun run(call);
  if (!HoldsSpectrumOfInput()) {
    run.Refuse("no fk-spectrum of " + header.DataFileNames[1] + " in memory - please generate the fk-spectrum first");
    return;
  }
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  // Both sizes are copied now because header refers to globals that the reload replaces, while the
  // inverse transform and the trace loop still need the size of the transform.
  const int32_t ns = 2 * header.NumberOfSamples;
  const int32_t nt = header.NumberOfTraces;
  const bool noiseSuppression = step.IntParams[P::Input] == P::NoiseSuppression;
  const float power = step.FloatParams[P::Power];

  // The spectrum: masked (or its amplitudes raised) and shown.
  if (!noiseSuppression) {
    BuildFKMask({ns, nt, static_cast<float>(header.StartTime), frequencyIncrement, step.IntParams[P::FilterRange],
                 step.IntParams[P::Taper], step.IntParams[P::TaperWidthF], step.IntParams[P::TaperWidthK]},
                true);
    --shell::EditValues.Count;
  }
  // The noise suppression shows the amplitudes before their power.
  RewriteSpectrumSection(nt, ns / 2, [nt, ns](int32_t i, FilterArray& trace) { SpectrumAmplitudes(i, nt, ns, trace); });
  if (noiseSuppression) RaiseFKAmplitudes(nt, ns, power);
  ShowFilteredSpectrum();

  // The source profile gets the filtered window.
  shell::EditValues.Count = 0;
  ReloadOriginalInputFile();
  BuildOutputFileName(call.MainFormName);
  if (run.RefuseInputAsOutput()) return;
  shell::SaveFileHeaderGlobals();
  // From here on the matrix no longer holds the spectrum, also after a Cancel.
  Section.SpectrumFileName.clear();
  int32_t unused = 0;
  FKTransformInverse(unused, nt, ns, call.Cancel);
  if (call.Cancel) return;

  const TraceSampleWindow window = TransformedWindow();
  DescribeOutputWindow(window);
  const int32_t inputFormat = header.DataFormat;
  BalancedFKOutput balanced(noiseSuppression && power != 0);
  const int32_t outputFormat = balanced.Active() ? shell::DataFormatNewFloat : inputFormat;
  // Redirect changes the names the run writes to, so it goes before Open. If Open fails, the
  // destructor of balanced puts them back.
  if (!balanced.Redirect(run) || !run.Open(outputFormat)) return;

  const SingleMatrix& fk = Section.SectionMatrix;
  const int32_t samples = header.NumberOfSamples;
  auto input = std::make_unique<FilterArray>();
  auto output = std::make_unique<FilterArray>();
  for (int32_t i = 1; i <= header.NumberOfTraces; ++i) {
    // Traces past nt and samples past ns have no transformed value and stay zero.
    std::fill_n(output->begin() + 1, samples, 0.0F);
    if (i <= nt) {
      // Real parts sit in the odd columns: trace 3 comes from column 5.
      for (int32_t r = 1; r <= std::min(ns, samples); ++r) (*output)[static_cast<size_t>(r)] = fk[r][2 * i - 1];
    }
    // Reading and writing share header.DataFormat, so it is set before each of them; the two
    // formats can differ when the scratch file is in use.
    header.DataFormat = inputFormat;
    // Records count from 0: for a window starting at trace 11, i = 1 reads record 10.
    if (!run.ReadRecord(window.FirstTrace + i - 2, *input)) break;
    header.DataFormat = outputFormat;
    balanced.Add(*input, shell::InputHeader.InputNumberOfSamples, *output, samples);
    run.Write(*output, shell::Traces.TraceHeader, i);
    if (!run.AfterTrace(i, *input, *output)) break;
  }
  // A failed read leaves the loop with the input's format still set, but the file being finished
  // holds traces in the output format.
  header.DataFormat = outputFormat;
  run.Finish();
  balanced.Finish(call);
  Section.SectionMatrix = {};
}

}  // namespace processing
