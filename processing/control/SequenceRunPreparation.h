#pragma once
// What a sequence run needs before its first profile: the file of each flow entry that reads
// one (edit curve, velocity model, marker, topography or wavelet file), asked once per entry;
// the normalising curve of "normalize profiles" over the chosen files; and the refusal of
// flows a sequence run cannot execute.
#include <cstdint>
#include <functional>

namespace processing {

// The answer of the marker-increments query: 0 "equidistant", 1 "read from one markerfile", 2
// "read from profile markerfile".
using MarkerIncrementsQuery = std::function<int32_t()>;

// Walks entries 1..40 of Sequence.SequenceList by the text of their list lines and fills
// Sequence.SequenceEditCurveFiles, TopographyFileName, SequenceOptions.MarkerIncrementMode, the
// wavelet buffers and the normalising curve. `abort` is set when the run must not start: a
// cancelled file choice (the walk goes on, so later choices are still offered), a wavelet file
// that cannot be read, a shaping or external-trace entry without its wavelets, "normalize
// profiles" after line 1 (these two end the walk), a step sequences cannot run and "data
// fusion" after line 1. The header of the current profile must have been read; the normalising
// curve and the wavelet files leave other headers in the header globals.
void PrepareSequenceRun(bool& abort, const MarkerIncrementsQuery& askMarkerIncrements);

}  // namespace processing
