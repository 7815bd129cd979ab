#pragma once
// The 2D frequency-wavenumber (f-k) transform of a window of the active profile, held in
// memory as one matrix of Singles.
//
// f-k layout of SectionMatrix: (NS + 1) rows by 2 (NT + 1) columns, NS and NT powers of two.
// Element [r][2c - 1] is the real part and [r][2c] the imaginary part of point (r, c),
// r = 1..NS, c = 1..NT; row 0 and columns 0 and 2 NT + 1 stay 0. In the time-distance domain
// row r is sample FKFirstSample + r - 1 and column c trace FKFirstTrace + c - 1 (real data).
// After the forward transform row r holds frequency index r - 1 and column c wavenumber index
// c - 1, both in the order of the discrete Fourier transform (index m of an axis of length N
// stands for m when m <= N/2 and for m - N above).
//
// The transforms report through platform::CurrentProgress() every 50 rows or columns and then
// test their stop flag (callers pass platform::CancelProcessing, which Cancel sets).
#include <cstdint>
#include <functional>
#include <span>

#include "platform/RecordFile.h"
#include "shell/profile/ProfileState.h"
#include "signal/FKAxisTransforms.h"
#include "signal/ProcessingState.h"

namespace processing {

// Largest extended sample or trace count of the f-k reader.
inline constexpr int32_t MaxFKPoints = 325000;

// The window of a profile a transform reads: traces FirstTrace..LastTrace and samples
// FirstSample..LastSample.
struct TraceSampleWindow {
  int32_t FirstTrace = 1;
  int32_t LastTrace = 1;
  int32_t FirstSample = 1;
  int32_t LastSample = 1;
};

// Clips the window start to 1 and sets the section window: the sample and trace counts raised
// to powers of two (ns, nt) and the last trace and sample of the extended window. False when
// the window holds fewer than two traces or samples.
bool SetSectionWindow(int32_t& firstTrace, int32_t lastTrace, int32_t& firstSample, int32_t lastSample, int32_t& nt,
                      int32_t& ns);

// Opens the active profile's trace file (DataFileNames[1]) for a reader of this folder; when
// it cannot be opened, "error during assigning inputfile " + name is shown and false returned.
bool OpenSectionInput(platform::RecordFile& file);

// Set-up of the f-k and Walsh readers: opens the input as OpenSectionInput does, shows the
// progress line "array will be created - please wait " when showProgress and allocates
// Section.SectionMatrix as rows x columns zeros (no longer the transform of a spectrum section:
// Section.SpectrumFileName cleared). False when either fails.
bool SetUpSectionReader(platform::RecordFile& file, int32_t rows, int32_t columns, bool showProgress);

// Reads the traces of the section window from `file` (positioned by this routine): every trace
// FKFirstTrace..FKLastTrace goes to `store` with its number, a trace beyond `readLimit` or
// missing from a short file as zeros; "read trace no: " lines every 50 traces with showProgress.
void ReadSectionWindowTraces(platform::RecordFile& file, int32_t readLimit, int32_t nt, bool showProgress,
                             const std::function<void(int32_t, const shell::SampleArray&)>& store);

// Distance unit factor of the readers: "METER" 1000 and "CM" 10; for the f-k readers also
// "FOOT" 1000 and "INCH" 1000/12 (the Walsh reader leaves imperial units unconverted); any
// other unit 1.
float FKDistanceFactor(bool walsh);

// Forward 2D transform of Section.SectionMatrix in f-k layout. Rows (along distance) first,
// with the Nyquist wavenumber set to 0, then columns (along time) with zero frequency set to
// 0; each axis scaled by 1/sqrt(N). maxAmplitude := the largest modulus of the result.
void FKTransformForward(float& maxAmplitude, int32_t nt, int32_t ns, bool& stop);

// Work that joins the inverse transform: on every column (vector c - 1, the frequencies of
// wavenumber column c) before the first pass, and on every row (vector r - 1, the distances of
// row r, back in the time-distance domain) after the last; none where not given.
struct FKInverseStages {
  const FKVectorStage* BeforeColumns = nullptr;
  const FKVectorStage* AfterRows = nullptr;
};

// Inverse of the above: columns, then rows, each scaled by 1/sqrt(N); the data are the real
// parts. `dummy` is set to 0.
void FKTransformInverse(int32_t& dummy, int32_t nt, int32_t ns, bool& stop, const FKInverseStages& stages = {});

// Reads traces firstTrace..lastTrace, samples firstSample..lastSample of
// FileHeader.DataFileNames[1] into Section.SectionMatrix (counts extended to powers of two)
// and transforms it forward. Mode 0: df = 1000/(NS dt) and dk = 1000/(NT dx), dx in
// thousandths of the distance unit's metre or foot; mode 1 (migration): dx in metres or feet,
// df = 1/(NS dt), dk = 1/(NT dx), refused when the start time is not 0; mode 10: every real
// part 1000 and no transform. `error` is also the stop flag of the transform.
struct FKTransformGrid {
  float MaxAmplitude = 0;  // 0 in mode 10
  float FrequencyIncrement = 0;
  float WavenumberIncrement = 0;
  float SampleIncrement = 0;
  int32_t Nt = 0;  // the extended counts
  int32_t Ns = 0;
};
FKTransformGrid TransformFileToFK(const TraceSampleWindow& window, int32_t mode, bool& error);

// The extended counts and the increments that TransformFileToFK gives `window` in mode 0 or 1,
// found without reading or transforming anything (MaxAmplitude 0); Nt and Ns are 0 when the
// window holds fewer than two traces or samples.
FKTransformGrid FKGridOfWindow(const TraceSampleWindow& window, int32_t mode);

}  // namespace processing
