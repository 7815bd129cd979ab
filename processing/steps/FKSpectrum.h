#pragma once
// "fk spectrum": the f-k transform of a trace and sample window of the profile, written as its
// amplitude section (one trace per wavenumber, one sample per frequency). The complex transform
// stays in Section.SectionMatrix and the step in CurrentHistoryEntry for "fk filter".
#include <cstdint>
#include <functional>

#include "processing/control/StepRoutines.h"
#include "shell/profile/TraceRecord.h"
#include "signal/TraceFilters.h"

namespace processing {

class StepRun;
struct FKTransformGrid;

// Column of Section.SectionMatrix that display trace i (1..nt) of the spectrum section shows:
// the negative wavenumbers first, so that display trace nt/2 + 1 is wavenumber 0.
inline int32_t SpectrumColumnOfDisplayTrace(int32_t i, int32_t nt) { return i > nt / 2 ? i - nt / 2 : i + nt / 2; }

// Display trace i of the spectrum of the nt x ns transform in Section.SectionMatrix: sample j
// (1..ns/2) is the modulus of row ns - j + 1 of its column.
void SpectrumAmplitudes(int32_t i, int32_t nt, int32_t ns, FilterArray& amplitudes);

// Trace header of trace i of a spectrum section whose traces start at `start` and step by
// `increment`: numbers i (field record 1, shot 1), that distance, every other field 0.
shell::TTraceHeader SpectrumTraceHeader(int32_t i, double start, double increment);

// Writes the amplitude section of the f-k array `grid` describes (the header globals set to its
// axes and units, the run opened) and leaves the run to be finished; false when it could not
// be opened.
bool WriteFKSpectrumSection(StepRun& run, const FKTransformGrid& grid);

// Rewrites the spectrum section that is the current input (DataFileNames[1]) with nt traces of
// `samples` samples that `fill` gives trace by trace (trace i, 1..nt), under the trace headers of
// a spectrum section over its profile start and trace increment. A failure is told and leaves
// the section as it was.
void RewriteSpectrumSection(int32_t nt, int32_t samples, const std::function<void(int32_t, FilterArray&)>& fill);

void ProcessFKSpectrum(StepRoutineCall& call);

}  // namespace processing
