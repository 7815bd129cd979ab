#pragma once
// What the f-k filters do to the transform in Section.SectionMatrix: the pass or stop mask of a
// polygon drawn on the spectrum section, and the amplitude power of the random-noise
// suppression. Both leave the phase of every value as it is.
#include <cstdint>

namespace processing {

// The spectrum section and the mask choices of BuildFKMask.
struct FKMaskRequest {
  int32_t Ns = 0;  // frequency rows of the transform (the section shows Ns / 2 samples)
  int32_t Nt = 0;  // wavenumber columns (the section's traces)
  float FirstValue = 0;      // frequency of the section's first sample
  float ValueIncrement = 0;  // frequency step of the section's samples
  int32_t Notch = 0;         // 0 "bandpass": the polygon passes; otherwise it stops
  int32_t TaperType = 0;     // FKTaperType
  int32_t TaperWidthF = 0;   // taper half-width in samples
  int32_t TaperWidthK = 0;   // taper half-width in traces
};

// The polygon of shell::EditValues as closed cells of a section of `columns` traces and `rows`
// samples in rows 1 and 2 of EditValues.IntTable: vertex k at (TraceNumbers[k], Round((Values[k]
// - firstValue) / valueIncrement)), each kept within the section, and the first vertex once more
// as the last (Count grows by one).
void TakePolygonCells(int32_t columns, int32_t rows, float firstValue, float valueIncrement);

// The mask of the polygon of shell::EditValues into FKMasks.FKMask: vertex k at display trace
// TraceNumbers[k] and frequency Values[k]. With takePolygon the vertices are first put into rows
// 1 and 2 of EditValues.IntTable as section cells (trace, Round((frequency - first) /
// increment)), moved onto the section where they lie outside it, and closed with a copy of the
// first vertex (Count grows by one); without it the closed cells already there are used again.
void RasteriseFKMask(const FKMaskRequest& request, bool takePolygon);

// Multiplies the transform by the mask: display trace i, sample j (cell level L of 0..255)
// scales row Ns - j + 1 of column SpectrumColumnOfDisplayTrace(i) by L / 255, and the same
// column's row j by the level of the mirrored cell (Nt - i + 1, j): every value is scaled once.
void ApplyFKMask(const FKMaskRequest& request);

// The same for one column of the transform, `column` (1..Nt), its Ns values interleaved from
// index 0 in `values` (frequency row r at 2 (r - 1)); for the inverse transform's first pass.
void MaskFKColumn(const FKMaskRequest& request, int32_t column, float* values);

// The two above, the mask grids freed afterwards.
void BuildFKMask(const FKMaskRequest& request, bool takePolygon);

// Raises the modulus of every value of the Nt x Ns transform to `power` (shell::SignedPower; a
// modulus of at most 1e-20 becomes 0); a power of 0 gives every other value the modulus 1.
void RaiseFKAmplitudes(int32_t nt, int32_t ns, float power);

}  // namespace processing
