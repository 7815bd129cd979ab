#pragma once
// The set-up of an electromagnetic run, in this order: material arrays with room for the
// absorbing margins, the rasters, the margins (AbsorbingRanges.h), the enlarged grid, the
// coefficient and field arrays, and absolute permittivity and permeability.
//
// The material arrays are made at the enlarged size from the start: the model's node (i, j, k)
// is stored at (i + AbsorbWidth, j + AbsorbWidthY, k + AbsorbWidth) throughout, so the
// enlargement only changes NX, NY, NZ. SurfaceIndex keeps the model's column numbering.
#include <cstdint>

#include "engines/gridpulse/FDRunState.h"

namespace gridpulse {

// Bytes of the arrays the set-up holds at once on the enlarged grid: 24 values a node (three
// materials, nine help fields, six components at two levels), two more for an exploding
// reflector.
uint64_t EMMemoryNeed(const FDRunState& state);
// Ends the run with a message naming the need when it exceeds the physical memory (0: unknown).
void CheckEMMemory(const FDRunState& state, uint64_t physicalMemory);

// Checks the memory, then makes the material arrays.
void AllocateEMMaterials(FDRunState& state);
// Reads the .FDP, .FDS, .FDD rasters (and .FDQ, .FDI of an exploding reflector). Permittivity
// values of at most 1e-5 mark air: they become 1 and set the column's SurfaceIndex. A missing
// or short raster, a field that is not a number or a permeability not above 0 ends the run.
void ReadEMRasters(FDRunState& state);
void EnlargeEMGrid(FDRunState& state);
// Limits SourceZIndex to the model's rows, decides TEOnly and creates the zeroed help fields
// and fields (only Ey, Hx, Hz when TEOnly is 1).
void AllocateEMFields(FDRunState& state);
void ScaleEMMaterials(FDRunState& state);

// All of the above with the margins, as the driver runs it.
void SetUpEMRun(FDRunState& state);

}  // namespace gridpulse
