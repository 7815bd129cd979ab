/*
 * Builds the arrays of an electromagnetic run: materials are read from rasters into the middle of
 * enlarged arrays, the margins are filled, and the field arrays are allocated. NX, NY and NZ mean
 * the model's size until EnlargeEMGrid and the enlarged size afterwards, so the order of calls in
 * SetUpEMRun matters. Material values stay relative to vacuum until ScaleEMMaterials, the last
 * step.
 */
#include "engines/gridpulse/EMSetup.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engines/gridpulse/AbsorbingRanges.h"
#include "engines/gridpulse/Console.h"
#include "engines/gridpulse/RasterReader.h"
#include "engines/gridpulse/RunError.h"
#include "platform/SystemMemory.h"

namespace gridpulse {
namespace {

// Raster permittivities up to this value mark a node as air.
constexpr float AirPermittivity = 1e-5f;

// Reads the next column of `raster` into model column (i, j) of `target`.
void ReadModelColumn(RasterReader& raster, FDRunState& s, NodeArray& target, int32_t i, int32_t j,
                     bool positive = false) {
  // The margin widths are added to the indexes: with a margin of 20, model node 0 is stored at
  // index 20.
  raster.ReadColumn(
      s.NZ, [&](int32_t k, float v) { target(i + s.AbsorbWidth, j + s.AbsorbWidthY, k + s.AbsorbWidth) = v; },
      positive);
}

}  // namespace

uint64_t EMMemoryNeed(const FDRunState& s) {
  // Nodes run from 0 to n, hence the extra one: 100 cells with a margin of 20 make 141 nodes. The
  // 64-bit type keeps the product of three such counts from overflowing 32 bits.
  const auto count = [](int32_t n, int32_t margin) { return static_cast<uint64_t>(n) + 2 * static_cast<uint64_t>(margin) + 1; };
  const uint64_t nodes = count(s.NX, s.AbsorbWidth) * count(s.NY, s.AbsorbWidthY) * count(s.NZ, s.AbsorbWidth);
  // Three material arrays, nine help fields and two levels of six field components make 24; the
  // reflector arrays add two. Keep this in step with the allocations below. A TEOnly run allocates
  // fewer.
  const uint64_t valuesPerNode = 24 + (s.SourceType == 2 ? 2 : 0);
  return nodes * valuesPerNode * sizeof(float);
}

void CheckEMMemory(const FDRunState& s, uint64_t physicalMemory) {
  const uint64_t need = EMMemoryNeed(s);
  // A reported size of 0 counts as unknown and skips the check.
  if (physicalMemory == 0 || need <= physicalMemory) return;
  constexpr uint64_t MB = 1024 * 1024;
  // The need is rounded up and the machine's memory down, so the two figures always differ in the
  // message.
  throw RunError("the model needs " + std::to_string((need + MB - 1) / MB) + " MB of memory for its arrays, the machine has " +
                 std::to_string(physicalMemory / MB) + " MB");
}

void AllocateEMMaterials(FDRunState& s) {
  // Must come first, as it can set the widths to 0, and both the memory check and the array sizes
  // use them.
  PrintAbsorbingWidth(s);
  CheckEMMemory(s, platform::PhysicalMemoryBytes());
  s.SurfaceIndex.assign(static_cast<std::size_t>(s.NX) + 1, 0);
  const int32_t nx = s.NX + 2 * s.AbsorbWidth, ny = s.NY + 2 * s.AbsorbWidthY, nz = s.NZ + 2 * s.AbsorbWidth;
  s.Eps.Allocate(nx, ny, nz);
  s.Sigma.Allocate(nx, ny, nz);
  s.Mu.Allocate(nx, ny, nz);
  if (s.SourceType == 2) {
    s.ReflectorPhase.Allocate(nx, ny, nz);
    s.ReflectorStrength.Allocate(nx, ny, nz);
  }
}

void ReadEMRasters(FDRunState& s) {
  RasterReader permittivity(s.RasterPathP, 4), permeability(s.RasterPathS, 4), conductivity(s.RasterPathD, 8);
  std::optional<RasterReader> strength, phase;
  if (s.SourceType == 2) {
    strength.emplace(s.RasterPathQ, 5);
    phase.emplace(s.RasterPathI, 5);
  }
  const int32_t n = s.AbsorbWidth, ny = s.AbsorbWidthY;
  for (int32_t j = 0; j <= s.NY; ++j) {
    for (int32_t i = 0; i <= s.NX; ++i) {
      ReadModelColumn(permittivity, s, s.Eps, i, j);
      s.SurfaceIndex[i] = 0;
      for (int32_t k = 0; k <= s.NZ; ++k) {
        float& eps = s.Eps(i + n, j + ny, k + n);
        if (eps <= AirPermittivity) {
          // Each air node overwrites the entry, so the deepest one decides: air at k = 0 to 2
          // gives 3, and a column without air keeps 0.
          s.SurfaceIndex[i] = k + 1;
          eps = 1.0f;
        }
      }
      ReadModelColumn(permeability, s, s.Mu, i, j, true);
      ReadModelColumn(conductivity, s, s.Sigma, i, j);
      if (s.SourceType != 2) continue;
      ReadModelColumn(*strength, s, s.ReflectorStrength, i, j);
      ReadModelColumn(*phase, s, s.ReflectorPhase, i, j);
      for (int32_t k = 0; k <= s.NZ; ++k) {
        const float a = s.ReflectorStrength(i + n, j + ny, k + n);
        const float b = s.ReflectorPhase(i + n, j + ny, k + n);
        // With a = 0.5 and b = 0 this gives 0.25, and a permittivity of 4 then halves it to 0.125.
        // The column's permittivity must already be read, with air set to 1.
        float converted = a - (std::cos(b) * a) * a;
        const float eps = s.Eps(i + n, j + ny, k + n);
        if (eps > 0.0f) converted = (1.0f / std::sqrt(eps)) * converted;
        s.ReflectorStrength(i + n, j + ny, k + n) = converted;
      }
    }
  }
}

void EnlargeEMGrid(FDRunState& s) {
  s.NX += 2 * s.AbsorbWidth;
  s.NY += 2 * s.AbsorbWidthY;
  s.NZ += 2 * s.AbsorbWidth;
}

void AllocateEMFields(FDRunState& s) {
  PrintLine(s, {"reallocate memory and set to 0"});
  const int32_t n = s.AbsorbWidth;
  // With a margin of 20 and an enlarged NZ of 140, the source is held within 20..120, outside the
  // margins.
  s.SourceZIndex = std::min(std::max(s.SourceZIndex, n), s.NZ - n);
  const auto on = [](int32_t flag) { return flag == 1; };
  // Set when a two-dimensional run excites component 2 and neither excites nor outputs 1, 3 or 5;
  // those three then get no field arrays.
  s.TEOnly = s.SchemeDims == 2 && on(s.SourceComponent[2]) && !on(s.SourceComponent[1]) &&
                     !on(s.SourceComponent[3]) && !on(s.SourceComponent[5]) && !on(s.OutputComponent[1]) &&
                     !on(s.OutputComponent[3]) && !on(s.OutputComponent[5])
                 ? 1
                 : 0;
  for (NodeArray* help : {&s.CaEx, &s.CaEy, &s.CaEz, &s.CbEx, &s.CbEy, &s.CbEz, &s.DbHx, &s.DbHy, &s.DbHz}) {
    help->Allocate(s.NX, s.NY, s.NZ);
  }
  for (int c = 1; c <= 6; ++c) {
    const bool transverse = c == 2 || c == 4 || c == 6;
    if (s.TEOnly == 1 && !transverse) continue;
    NodeArray* levels = Component(s, c);
    levels[0].Allocate(s.NX, s.NY, s.NZ);
    levels[1].Allocate(s.NX, s.NY, s.NZ);
  }
}

void ScaleEMMaterials(FDRunState& s) {
  for (float& mu : s.Mu.Values()) mu = mu * VacuumPermeability;
  // FillAbsorbingRanges multiplies by VacuumPermittivity itself, so scaling before it would apply
  // the constant twice.
  for (float& eps : s.Eps.Values()) eps = eps * VacuumPermittivity;
}

void SetUpEMRun(FDRunState& s) {
  AllocateEMMaterials(s);
  ReadEMRasters(s);
  FillAbsorbingRanges(s);
  EnlargeEMGrid(s);
  AllocateEMFields(s);
  ScaleEMMaterials(s);
}

}  // namespace gridpulse
