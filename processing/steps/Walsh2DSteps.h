#pragma once
// "2D-Walsh spectrum" and "2D-Walsh filter": the two stages of filtering in the 2D Walsh
// (sequency) domain, as "fk spectrum" and "fk filter" do in the f-k domain. The spectrum step
// leaves the transform of a trace and sample window in Section.SectionMatrix (Walsh layout,
// signal/Walsh2D.h) and writes its coefficients as a section; the filter step masks them by
// the polygon drawn on that section, writes them back over it and gives the profile the
// spectrum came from the filtered window as its output.
#include <cstdint>

#include "processing/control/StepRoutines.h"
#include "shell/profile/ProcessingStepRecord.h"

namespace processing {

struct TimeSlice;

// The mask choices of a "2D-Walsh filter" step.
struct WalshMaskChoice {
  int32_t Notch = 0;      // 0 "bandpass": the polygon passes; otherwise it stops
  int32_t TaperType = 0;  // FKTaperType
  int32_t TaperY = 0;     // taper half-width in samples
  int32_t TaperX = 0;     // taper half-width in traces
};
WalshMaskChoice WalshMaskChoiceOf(const shell::ProcessingStep& step);

// Multiplies the nt x ns Walsh coefficients in Section.SectionMatrix by the mask of the polygon
// of shell::EditValues (TakePolygonCells over nt traces and ns samples with `firstValue` and
// `valueIncrement`, which leaves Count one higher; FillPolygonMask at level 255): coefficient
// [i - 1][j - 1] by the level of cell (i, j) / 255. The mask covers all ns samples and is not
// mirrored. The mask grids are freed afterwards.
void BuildWalshMask(int32_t nt, int32_t ns, float firstValue, float valueIncrement, const WalshMaskChoice& choice);

// The Walsh spectrum of the window FloatParams 1..4 (first and last trace, first and last
// sample) as a section of NT traces of NS samples (the window's counts raised to powers of two);
// the history entry records the window in IntParams 1..4.
void Process2DWalshSpectrum(StepRoutineCall& call);

// Runs on the spectrum section as the current input. Refused with a message, touching no file,
// when the matrix does not hold the transform of that section as "2D-Walsh spectrum" left it or
// when the profile it came from is not remembered (OutputNaming.SavedInputFileName).
void Process2DWalshFilter(StepRoutineCall& call);

// The "2D-Walsh filter" of one time slice in memory (a TimeSliceFilter): its Walsh transform
// (the counts raised to powers of two), the mask of the polygon of EditValues, whose Count stays
// as it was, and the transform back, in place. Nothing is shown. A slice of fewer than 2 traces
// or 2 lines is refused with a message (false).
bool FilterTimeSliceWalsh(TimeSlice& slice, const shell::ProcessingStep& step, const bool& stop);

}  // namespace processing
