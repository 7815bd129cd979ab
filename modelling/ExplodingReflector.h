#pragma once
// Source strengths of an exploding-reflector run: the reflection coefficient at the interface
// between node iz and node iz + 1 of a raster column, its magnitude written to the .FDQ raster
// and, for the electromagnetic types, its phase (radians, 0 to 2 pi) to the .FDI raster. The last
// node of a column has none (0).
#include <cstdint>
#include <span>

namespace modelling {

// One column of NZ + 1 nodes. Electromagnetic types (below 10): c1 permittivity, c2 permeability,
// c3 conductivity (S/m; above 5 counted as 100), with the lossy wave numbers at `frequencyMHz`.
// Seismic types: impedance of velocity (c2 for SH, type 12, else c1) times density c3.
// `strength` and `phase` receive the NZ + 1 values (phase stays 0 for seismic types).
void ExplodingReflectorColumn(int32_t modelType, double frequencyMHz, std::span<const float> c1,
                              std::span<const float> c2, std::span<const float> c3, std::span<float> strength,
                              std::span<float> phase);

}  // namespace modelling
