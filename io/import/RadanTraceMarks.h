#pragma once
// The marks of RADAN traces: the mark word (the second sample) of each trace turned into a
// trace marker, the thresholds chosen from the first trace, and the mark drawn into the
// samples of 8- and 16-bit traces.
#include <cstdint>

namespace io {

// The marker state of one input file.
struct RadanMarkState {
  bool MarkPending = false;       // the trace after a mark gets the mark drawn again
  bool LastMarkPositive = false;
};

// Thresholds chosen from the mark word of the first trace ("marker autodetect").
void ChooseRadanThresholds(int32_t bits, int64_t word);

// Marker code of a 16-bit (`bits` 16) or 8-bit mark word (0: none); sets `drawSign` to +1 or -1
// when a mark is to be drawn into the samples (again, for the trace after a mark), else 0.
// `scanEnds`: an 8-bit pending mark is cleared only after the last channel of a scan.
uint16_t RadanMarker(int32_t bits, int32_t word, RadanMarkState& state, bool scanEnds, int32_t& drawSign);
// Marker code of a 32-bit mark word: 2 for a mark, 0 for none.
uint16_t Radan32BitMarker(int32_t word, bool ignoreWheelMarks);

// Adds sign * (128 for 8 bits, 32768 for 16 bits) to samples 1..count/10 (0-based values in
// `stored`), the sign reversing at every tenth sample, each clamped to the stored range.
void DrawRadanMark(int32_t bits, int32_t sign, int32_t count, int32_t* stored);

}  // namespace io
