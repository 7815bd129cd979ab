/*
 * Masks 2D Walsh coefficients with the drawn polygon and transforms them back, for a whole profile
 * or for one time slice in memory. Both routes work in place on the global Section.SectionMatrix:
 * the mask is multiplied in first, and only then does the inverse transform turn the coefficients
 * back into samples. The profile route relies on the matrix, file name and history entry left by
 * the spectrum step, and switches the header globals from the spectrum section to the source
 * profile halfway through. The slice route overwrites the same matrix, so it invalidates any
 * remembered profile spectrum.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Prompter.h"
#include "processing/control/OutputNaming.h"
#include "processing/control/ProcessingControlState.h"
#include "processing/control/StepParameters.h"
#include "processing/steps/FKFilter.h"
#include "processing/steps/FKSpectrum.h"
#include "processing/steps/FKSpectrumFilters.h"
#include "processing/steps/StepFrame.h"
#include "processing/steps/TimeSliceFilter.h"
#include "processing/steps/Walsh2DSteps.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/HeaderBackup.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"
#include "signal/FkMask.h"
#include "signal/ProcessingState.h"
#include "signal/Walsh2D.h"

namespace processing {
namespace {

using P = Walsh2DFilterParams;

constexpr uint16_t kFullLevel = 255;

// The matrix holds the transform whose coefficient section "2D-Walsh spectrum" wrote as the
// current input, and the profile it came from is remembered.
bool HoldsWalshSpectrumOfInput() {
  const shell::FileHeaderGlobals& header = shell::FileHeader;
  const SingleMatrix& walsh = Section.SectionMatrix;
  // The empty name is tested first because both filter routes clear it once the matrix stops
  // holding the spectrum. The size comparison matters as much as the names, since the masking
  // loops index the matrix by the header's counts.
  return !Section.SpectrumFileName.empty() && InputIsOutput(header.DataFileNames[1], Section.SpectrumFileName) &&
         shell::StepGlobals.CurrentHistoryEntry.StepName == "2D-Walsh spectrum" &&
         walsh.Rows() == header.NumberOfTraces && walsh.Columns() == header.NumberOfSamples &&
         !OutputNaming.SavedInputFileName.empty();
}

// The mask of the polygon over the nt x ns coefficients of the matrix, EditValues' count kept.
void MaskWalshCoefficients(int32_t nt, int32_t ns, float firstValue, float valueIncrement,
                           const shell::ProcessingStep& step) {
  BuildWalshMask(nt, ns, firstValue, valueIncrement, WalshMaskChoiceOf(step));
  // BuildWalshMask leaves the count one higher; without this step a second call would start from a
  // longer polygon.
  --shell::EditValues.Count;
}

}  // namespace

WalshMaskChoice WalshMaskChoiceOf(const shell::ProcessingStep& step) {
  // Clamping first keeps the rounded value within int32_t. Ties go to the even neighbour, so a
  // width of 2.5 becomes 2 and 3.5 becomes 4.
  const auto nearest = [&step](size_t k) { return shell::RoundHalfEven(std::clamp(step.FloatParams[k], -1e9F, 1e9F)); };
  return {step.IntParams[P::FilterRange], step.IntParams[P::Taper], nearest(P::TaperWidthY), nearest(P::TaperWidthX)};
}

void BuildWalshMask(int32_t nt, int32_t ns, float firstValue, float valueIncrement, const WalshMaskChoice& choice) {
  TakePolygonCells(nt, ns, firstValue, valueIncrement);
  // Read after TakePolygonCells, so it includes the point which that call added.
  int32_t count = shell::EditValues.Count;
  FillPolygonMask(nt, ns, choice.TaperType, choice.TaperY, choice.TaperX, choice.Notch == 0, kFullLevel, count);
  const ByteGrid& mask = FKMasks.FKMask;
  SingleMatrix& walsh = Section.SectionMatrix;
  for (int32_t i = 1; i <= nt; ++i) {
    float* row = walsh[i - 1];
    for (int32_t j = 1; j <= ns; ++j) {
      // The mask grid counts from 1 and the matrix from 0. Level 255 keeps a coefficient, 0
      // removes it, and a taper level of 51 scales it by 0.2.
      row[j - 1] = static_cast<float>(row[j - 1] * (mask(i, j) / double{kFullLevel}));
    }
  }
  FKMasks = {};
}

void Process2DWalshFilter(StepRoutineCall& call) {
  shell::FileHeaderGlobals& header = shell::FileHeader;
  const float sequencyIncrement = header.TimeIncrement;
  if (sequencyIncrement <= 0) return;
  StepRun run(call);
  if (!HoldsWalshSpectrumOfInput()) {
    run.Refuse("no 2D-Walsh spectrum of " + header.DataFileNames[1] +
               " in memory - please generate the 2D-Walsh spectrum first");
    return;
  }
  // These are the padded transform sizes, kept in locals because the header describes the source
  // profile once it is reloaded, while the inverse transform still needs them.
  const int32_t nt = header.NumberOfTraces;
  const int32_t ns = header.NumberOfSamples;
  // A reference, so the loop below sees the samples that the inverse transform puts in place of
  // the coefficients.
  const SingleMatrix& walsh = Section.SectionMatrix;

  // The masked coefficients over the spectrum section.
  MaskWalshCoefficients(nt, ns, static_cast<float>(header.StartTime), sequencyIncrement,
                        shell::StepGlobals.CurrentStep);
  RewriteSpectrumSection(nt, ns, [&walsh, ns](int32_t i, FilterArray& trace) {
    std::copy_n(walsh[i - 1], ns, trace.begin() + 1);
  });
  if (AnalysisWindowHandOver.ShowProcessingResult) AnalysisWindowHandOver.ShowProcessingResult();

  // The source profile gets the filtered window.
  shell::EditValues.Count = 0;
  ReloadOriginalInputFile();
  BuildOutputFileName(call.MainFormName);
  if (run.RefuseInputAsOutput()) return;
  shell::SaveFileHeaderGlobals();
  // From here on the matrix no longer holds the spectrum, also after a Cancel.
  Section.SpectrumFileName.clear();
  WalshTransform2D(nt, ns, true);

  const TraceSampleWindow window = TransformedWindow();
  DescribeOutputWindow(window);
  if (!run.Open()) return;
  // Taken after DescribeOutputWindow, so this is the output's sample count and can differ from ns.
  const int32_t samples = header.NumberOfSamples;
  auto input = std::make_unique<FilterArray>();
  auto output = std::make_unique<FilterArray>();
  for (int32_t i = 1; i <= header.NumberOfTraces; ++i) {
    std::fill_n(output->begin() + 1, samples, 0.0F);
    // Rows and samples that only pad the transform to a power of two are not written, and output
    // beyond the transform stays zero.
    if (i <= nt) std::copy_n(walsh[i - 1], std::min(ns, samples), output->begin() + 1);
    // Records count from 0: with FirstTrace 11, output trace 1 reads record 10. The samples read
    // serve only AfterTrace, as the output's samples come from the matrix.
    if (!run.ReadRecord(window.FirstTrace + i - 2, *input)) break;
    run.Write(*output, shell::Traces.TraceHeader, i);
    if (!run.AfterTrace(i, *input, *output)) break;
  }
  run.Finish();
  Section.SectionMatrix = {};
}

bool FilterTimeSliceWalsh(TimeSlice& slice, const shell::ProcessingStep& step, const bool& /*stop*/) {
  if (slice.Traces < 2 || slice.Samples < 2) {
    platform::ShowError("time slices of fewer than 2 traces or 2 lines cannot be Walsh transformed");
    return false;
  }
  const int32_t nt = shell::NextPowerOfTwo(slice.Traces);
  const int32_t ns = shell::NextPowerOfTwo(slice.Samples);
  // The matrix is about to be overwritten, so the profile filter must refuse until a new spectrum
  // is made.
  Section.SpectrumFileName.clear();
  SingleMatrix& walsh = Section.SectionMatrix;
  if (!walsh.Resize(nt, ns)) {
    platform::ShowError("not enough memory for the Walsh transform of a time slice");
    return false;
  }
  const auto traceValues = [&slice](int32_t t) {
    // Values holds the traces one after another: with 50 samples per trace, trace 2 starts at 100.
    // The product is formed in size_t so that a large slice does not overflow 32 bits.
    return slice.Values.begin() + static_cast<ptrdiff_t>(static_cast<size_t>(t) * static_cast<size_t>(slice.Samples));
  };
  for (int32_t t = 0; t < slice.Traces; ++t) std::copy_n(traceValues(t), slice.Samples, walsh[t]);
  WalshTransform2D(nt, ns, false);
  // The coefficient section of the slice: its sequencies start at 0 in steps of 1.
  MaskWalshCoefficients(nt, ns, 0, 1, step);
  WalshTransform2D(nt, ns, true);
  // Only the slice's own part is copied back; for 100 x 60 values, the rest of the 128 x 64 matrix
  // is dropped.
  for (int32_t t = 0; t < slice.Traces; ++t) std::copy_n(walsh[t], slice.Samples, traceValues(t));
  return true;
}

}  // namespace processing
