#pragma once
// "fk filter": the second stage after "fk spectrum". The transform in Section.SectionMatrix is
// masked by the polygon drawn on the spectrum section (or its amplitudes raised to a power),
// the filtered amplitudes are written over the spectrum section and shown in the image window,
// and the profile the spectrum came from gets back the filtered window as its output.
#include "processing/control/StepRoutines.h"
#include "signal/FKTransforms.h"

namespace processing {

// The window of the source profile that the spectrum in CurrentHistoryEntry transformed: its
// rounded first and last trace and sample (FloatParams 1..4), kept within the profile.
TraceSampleWindow TransformedWindow();

// The header globals of a spectrum filter's output: `window` of the source profile (its counts
// within the limits of a profile, start time, time range and start coordinate moved to its
// first sample and trace).
void DescribeOutputWindow(const TraceSampleWindow& window);

// Runs on the spectrum section as the current input. Refused with a message, touching no file,
// when the matrix does not hold the transform of that section as "fk spectrum" left it, or when
// the profile it came from is not remembered (OutputNaming.SavedInputFileName).
void ProcessFKFilter(StepRoutineCall& call);

}  // namespace processing
