/*
 * Generates random media on a 2D or 3D grid and writes them as a numbered parameter file. For
 * fluctuations, sparse random values are scattered over the grid, transformed to the wavenumber
 * domain, weighted there by the chosen spectrum and transformed back; the 2D version can instead
 * place bodies of constant value directly. The work happens in the shared section matrix or 3D
 * block, so whatever these held before is lost, and they are shrunk again at the end. With the
 * fixed seed, the result depends on the exact order of the random draws.
 */
#include "signal/RandomMedia.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "shell/numeric/GeometryRoutines.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/numeric/RandomNumbers.h"
#include "shell/state/GlobalState.h"
#include "signal/FKTransforms.h"
#include "signal/Fk3D.h"

namespace processing {
namespace {

// The field files hold little-endian Singles, written as they lie in memory.
static_assert(std::endian::native == std::endian::little);

const char* const MediumCorrelationMessage = "correlationlengths must be greater than 0";
const char* const MediumGridMessage = "number of grid points or rasterincrement <= 0";

// Draws of one field: uniform values from the program's generator, normal values with their
// spare kept between calls (empty for every new field).
struct MediumRandomSource {
  float spare = 0;
  int32_t haveSpare = 0;
  float Uniform() { return static_cast<float>(2.0 * shell::Random() - 1.0); }
  float Normal() { return shell::GaussianRandom(spare, haveSpare); }
  // Distribution 0 draws uniformly between -1 and 1; any other value draws from the normal
  // distribution.
  float Value(int32_t distribution) { return distribution == 0 ? Uniform() : Normal(); }
  // True when the cell starts a value: Round(10^6 * g) of a normal g divisible by the step.
  bool StartsValue(int32_t step) {
    // Uses up one normal draw per call, whatever the outcome. A step of 1 accepts every cell; with
    // step 50, g = 0.00125 gives 1250, which is divisible and starts a value.
    const float product = 1.0e6f * Normal();
    return static_cast<int64_t>(std::nearbyint(product)) % step == 0;
  }
};

void SeedMediumGenerator(bool randomStart) {
  if (randomStart)
    shell::Randomize();
  else
    shell::SetRandomSeed(0);
}

// Start spacing: one cell in Step starts a value. `cells` is the correlation area or volume in
// cells.
int32_t MediumStartStep(bool discontinuous, float density, double cells) {
  double p = 0;
  if (density > 0 && density <= 100) {
    // Density 50 with 90 cells gives 100 / 50 * 90 = 180 for bodies and 100 / ((50 + 25) * 1.5) *
    // 90 = 80 for fluctuations.
    p = discontinuous ? 100.0 / density : 100.0 / ((density + density * density / 100.0) * 1.5);
  }
  p *= cells;
  // Full density starts a value in every cell, however large the correlation area is.
  if (density == 100 && !discontinuous) p = 1;
  // The start test compares with Round(10^6 * g), far below this bound.
  p = std::min(p, 1.0e9);
  // The lower bound of 1 matters because StartsValue divides by the step.
  return std::max<int32_t>(1, static_cast<int32_t>(std::nearbyint(p)));
}

// Spectral weight of the fluctuations at the scaled wavenumber u; `whitePasses` decides the
// white spectrum.
float MediumSpectralWeight(int32_t spatialType, float u, bool whitePasses) {
  // At u = 2 type 1 gives 0.5 * exp(-1) = 0.18, type 2 gives 0.09 and type 3 gives 0.2. The white
  // spectrum has no slope, just a cut-off that the caller evaluates, because 2D and 3D scale u
  // differently.
  switch (spatialType) {
    case 1: {
      const float exponent = -u * u / 4.0f;
      return exponent < -10.0f ? 0.0f : 0.5f * std::exp(exponent);
    }
    case 2:
      return static_cast<float>(1.0 / shell::SignedPower(1.0 + static_cast<double>(u) * u, 1.5));
    case 3:
      return 1.0f / (1.0f + u * u);
    default:
      return whitePasses ? 0.5f : 0.0f;
  }
}

// The 2D field lies in Section.SectionMatrix in f-k layout (rows z = 1..nz, complex columns
// x = 1..nx), the 3D field in VolumeMatrix as [y][z][2x - 1].
void ReleaseMediumField2D() { Section.SectionMatrix.Resize(1, 1); }
// Shrinking to one element gives up the large block; the callers do this on failed transforms as
// well as after writing.
void ReleaseMediumField3D() { VolumeMatrix.Resize(1, 1, 1); }

void ShapeMediumSpectrum2D(int32_t nx, int32_t nz, int32_t spatialType, float corrX, float corrZ, float dkx, float dkz) {
  auto& field = Section.SectionMatrix;
  const float ra = 1.0f / (2.0f * corrX);
  const float rb = 1.0f / (2.0f * corrZ);
  for (int32_t i = 1; i <= nx / 2; ++i) {
    for (int32_t j = 1; j <= nz / 2; ++j) {
      const float kx = static_cast<float>(i) * dkx;
      const float kz = static_cast<float>(j) * dkz;
      // theta is the ellipse parameter for which (ra * cos, rb * sin) lies on the ray through (kx,
      // kz). l is then the distance to the ellipse along that ray, and u = k / l is 1 on the
      // ellipse itself. With ra 0.2, rb 0.1, kx 0.2 and kz 0.1, theta is 45 degrees and u = 0.224
      // / 0.158 = 1.41.
      const double theta = kx * rb > 0 ? shell::ArcTanFullCircle(kz * ra, kx * rb) : 0.0;
      const float l = static_cast<float>(std::sqrt(ra * ra * std::cos(theta) * std::cos(theta) +
                                                   rb * rb * std::sin(theta) * std::sin(theta)));
      const float k = std::sqrt(kx * kx + kz * kz);
      const float u = l != 0 ? k / l : k * l;
      const bool whitePasses = 2.0 * l >= std::sqrt(static_cast<double>(kx) * kx + static_cast<double>(kz) * kz);
      const float weight = MediumSpectralWeight(spatialType, u, whitePasses);
      // One weight serves four mirrored cells: with nx 64 and nz 128, i = 3 and j = 5 reach
      // columns 3 and 62 and rows 5 and 124. Real and imaginary parts get the same factor, which
      // leaves the phase unchanged.
      for (int32_t column : {i, nx - i + 1}) {
        for (int32_t row : {j, nz - j + 1}) {
          field[row][2 * column - 1] *= weight;
          field[row][2 * column] *= weight;
        }
      }
    }
  }
}

void ShapeMediumSpectrum3D(int32_t nx, int32_t nz, int32_t ny, int32_t spatialType, float corrX, float corrZ,
                           float corrY, float dkx, float dkz, float dky) {
  auto& field = VolumeMatrix;
  // The white spectrum passes a >= k here but 2 * l >= k in 2D; the factor 1 for type 0 makes up
  // for that, so along an axis both cut off at 1 / correlation length.
  const float factor = spatialType == 0 ? 1.0f : 2.0f;
  const float ax = 1.0f / (factor * corrX);
  const float az = 1.0f / (factor * corrZ);
  const float ay = 1.0f / (factor * corrY);
  for (int32_t d = 1; d <= nx / 2; ++d) {
    for (int32_t i = 1; i <= nz / 2; ++i) {
      for (int32_t l = 1; l <= ny / 2; ++l) {
        const float kx = static_cast<float>(d) * dkx;
        const float kz = static_cast<float>(i) * dkz;
        const float ky = static_cast<float>(l) * dky;
        // The 2D construction extended to an ellipsoid: theta turns within the x-z plane, phi from
        // there towards y, and a is the distance to the surface in the direction of (kx, kz, ky).
        const double theta = kx * az > 0 ? std::atan((kz / az) * (ax / kx)) : 0.0;
        const double phi = std::atan((ky / ay) * (ax * std::cos(theta) / kx));
        const double cosTheta = std::cos(theta) * std::cos(phi);
        const double sinTheta = std::sin(theta) * std::cos(phi);
        const float a = static_cast<float>(std::sqrt(ax * ax * cosTheta * cosTheta + az * az * sinTheta * sinTheta +
                                                     ay * ay * std::sin(phi) * std::sin(phi)));
        const float k = std::sqrt(kx * kx + kz * kz + ky * ky);
        const float f = a != 0 ? k / a : k * a;
        const float weight = MediumSpectralWeight(spatialType, f, a >= k);
        for (int32_t x : {d, nx - d + 1}) {
          for (int32_t y : {l, ny - l + 1}) {
            for (int32_t z : {i, nz - i + 1}) {
              field(y, z, 2 * x - 1) *= weight;
              field(y, z, 2 * x) *= weight;
            }
          }
        }
      }
    }
  }
}

std::string MediumFileName(int32_t fileNumber) {
  return shell::Globals.ParameterDir + "/DUMMY" + std::to_string(fileNumber) + ".STA";
}

// Writes records of nz values, each from `cellValue`(record, z); write failures are not reported.
template <typename CellValue>
void WriteMediumFile(int32_t fileNumber, int64_t records, int32_t nz, float mean, float variance,
                     CellValue cellValue) {
  platform::AtomicFileWriter out;
  // The second argument is the record size in bytes, four for each of the nz values.
  if (!out.Begin(MediumFileName(fileNumber), 4 * int64_t{nz})) return;
  std::vector<float> buffer(static_cast<std::size_t>(nz));
  for (int64_t record = 0; record < records; ++record) {
    for (int32_t z = 1; z <= nz; ++z) {
      float value = cellValue(record, z);
      // Cells close to 0 count as background and do not receive the mean. With mean 5 and variance
      // 2 the limit is 0.02, so 0.01 stays as it is and 0.5 becomes 5.5.
      if (mean != 0 && std::fabs(value) > 0.01f * variance) value += mean;
      buffer[z - 1] = value;
    }
    if (!out.File().Write(buffer.data())) return;
  }
  // Reached only once every record has been written; a failed write returns before it.
  out.Commit();
}

// Places a body of random size around cell (x, z), unless it would overlap an earlier one at
// densities up to 75 %.
void PlaceMediumBody(const RandomMediumRequest& medium, MediumRandomSource& random, int32_t x, int32_t z, float value) {
  auto& field = Section.SectionMatrix;
  // Both sizes are drawn before the overlap test, so a rejected body uses up as many values as an
  // accepted one.
  const float pa = medium.SpatialType == 0 ? random.Uniform() : random.Normal();
  const float pb = medium.SpatialType == 0 ? random.Uniform() : random.Normal();
  // Uniform draws give 0.5 to 1.5 times the correlation length. A normal draw below -2 would make
  // the size negative, hence the limit at 0.
  const float la = std::max(0.0f, medium.CorrX + 0.5f * pa * medium.CorrX);
  const float lb = std::max(0.0f, medium.CorrZ + 0.5f * pb * medium.CorrZ);
  // Half the size in cells, to either side of the centre: a length of 5 at spacing 0.5 gives 5, a
  // body 11 cells wide. The cap keeps the conversion to an integer in range.
  const auto halfX = static_cast<int64_t>(std::nearbyint(std::min(0.5 * la / medium.Dx, 1.0e9)));
  const auto halfZ = static_cast<int64_t>(std::nearbyint(std::min(0.5 * lb / medium.Dz, 1.0e9)));
  const auto x1 = static_cast<int32_t>(std::max<int64_t>(1, x - halfX));
  const auto x2 = static_cast<int32_t>(std::min<int64_t>(medium.Nx, x + halfX));
  const auto z1 = static_cast<int32_t>(std::max<int64_t>(1, z - halfZ));
  const auto z2 = static_cast<int32_t>(std::min<int64_t>(medium.Nz, z + halfZ));
  if (medium.Density <= 75) {
    for (int32_t bx = x1; bx <= x2; ++bx)
      for (int32_t bz = z1; bz <= z2; ++bz)
        if (field[bz][2 * bx - 1] != 0) return;
  }
  field[z][2 * x - 1] = value;
  // Only empty cells are filled, so where bodies may overlap the earlier one keeps its values.
  for (int32_t bx = x1; bx <= x2; ++bx)
    for (int32_t bz = z1; bz <= z2; ++bz)
      if (field[bz][2 * bx - 1] == 0) field[bz][2 * bx - 1] = value;
}

}  // namespace

void GenerateRandomMedium2D(const RandomMediumRequest& medium, bool& Error) {
  const float dx = medium.Dx;
  const float dz = medium.Dz;
  const int32_t nx = medium.Nx;
  const int32_t nz = medium.Nz;
  float CorrZ = medium.CorrZ;
  // Runs before the parameter checks, so even a request they refuse reseeds the program's
  // generator.
  SeedMediumGenerator(medium.RandomStart);
  Error = false;
  if (medium.CorrX <= 0 || CorrZ <= 0) {
    platform::ShowError(MediumCorrelationMessage);
    Error = true;
    return;
  }
  if (dx <= 0 || dz <= 0 || nz <= 0 || nx <= 0) {
    platform::ShowError(MediumGridMessage);
    Error = true;
    return;
  }
  const bool discontinuous = medium.MediumType == 1;
  // Fluctuations handle the z axis as if its spacing were dx.
  if (!discontinuous) CorrZ = CorrZ * dx / dz;

  auto& field = Section.SectionMatrix;
  // Row 0 is unused; the real part of column x lies at 2x - 1 and the imaginary part at 2x.
  if (!field.Resize(nz + 1, 2 * (nx + 1))) {
    Error = true;
    return;
  }
  const double area = static_cast<double>(medium.CorrX) * CorrZ;
  // For fluctuations CorrZ is already in units of dx, so dividing by dx twice is right for both
  // axes: lengths 10 and 4 at spacings 1 and 0.5 give 10 * 8 = 80 cells.
  const double cells = area / (static_cast<double>(dx) * dx);
  const int32_t step = MediumStartStep(discontinuous, medium.Density, cells);
  // Raises the amplitude to offset the smoothing over the correlation area and the sparse starts;
  // 100 cells and step 16 give 10 * 4 = 40.
  const double norm = discontinuous ? 1.0 : std::sqrt(cells) * std::sqrt(static_cast<double>(step));

  MediumRandomSource random;
  for (int32_t x = 1; x <= nx; ++x) {
    for (int32_t z = 1; z <= nz; ++z) {
      // Drawn before the start test, so cells that start nothing still advance the generator.
      const float r = random.Value(medium.ValueDistribution);
      if (!random.StartsValue(step)) continue;
      if (!discontinuous) {
        field[z][2 * x - 1] = static_cast<float>(r * 0.5 * medium.Variance * norm);
      } else if (field[z][2 * x - 1] == 0) {
        PlaceMediumBody(medium, random, x, z, r * 0.5f * medium.Variance);
      }
    }
  }
  if (!discontinuous) {
    const float dkx = 1.0f / (static_cast<float>(nx) * dx);
    // Uses dx, not dz, to match the rescaled CorrZ.
    const float dkz = 1.0f / (static_cast<float>(nz) * dx);
    float maxAmplitude = 0;
    FKTransformForward(maxAmplitude, nx, nz, Error);
    if (Error) {
      ReleaseMediumField2D();
      return;
    }
    ShapeMediumSpectrum2D(nx, nz, medium.SpatialType, medium.CorrX, CorrZ, dkx, dkz);
    int32_t dummy = 0;
    FKTransformInverse(dummy, nx, nz, Error);
    if (Error) {
      ReleaseMediumField2D();
      return;
    }
  }
  // Each record is one grid column from z = 1 to nz; record 0 is x = 1.
  WriteMediumFile(medium.FileNumber, nx, nz, medium.Mean, medium.Variance,
                  [&](int64_t record, int32_t z) { return field[z][2 * (static_cast<int32_t>(record) + 1) - 1]; });
  ReleaseMediumField2D();
}

void GenerateRandomMedium3D(const RandomMediumRequest& medium, bool& Error) {
  const float dx = medium.Dx;
  const float dz = medium.Dz;
  const float dy = medium.Dy;
  const int32_t nx = medium.Nx;
  const int32_t nz = medium.Nz;
  const int32_t ny = medium.Ny;
  float CorrZ = medium.CorrZ;
  float CorrY = medium.CorrY;
  // Checked before seeding, so this refusal leaves the generator as it was.
  if (medium.MediumType == 1) {
    platform::ShowError("for 3D only random type fluctuations allowed");
    Error = true;
    return;
  }
  SeedMediumGenerator(medium.RandomStart);
  Error = false;
  if (medium.CorrX <= 0 || CorrZ <= 0 || CorrY <= 0) {
    platform::ShowError(MediumCorrelationMessage);
    Error = true;
    return;
  }
  if (dx <= 0 || dz <= 0 || dy <= 0 || nz < 1 || nx < 1 || ny < 1) {
    platform::ShowError(MediumGridMessage);
    Error = true;
    return;
  }
  // Puts both lengths in units of dx; the wavenumber steps below and the cell count rely on this.
  CorrZ = CorrZ * dx / dz;
  CorrY = CorrY * dx / dy;
  const float dkz = 1.0f / (static_cast<float>(nz) * dx);
  const float dky = 1.0f / (static_cast<float>(ny) * dx);
  const float dkx = 1.0f / (static_cast<float>(nx) * dx);

  auto& field = VolumeMatrix;
  if (!field.Resize(ny + 1, nz + 1, 2 * nx + 1)) {
    Error = true;
    return;
  }
  const double cells = static_cast<double>(medium.CorrX) * CorrZ * CorrY / (static_cast<double>(dx) * dx * dx);
  const int32_t step = MediumStartStep(false, medium.Density, cells);
  // The step enters with roughly its cube root, unlike the square root in 2D: 64 cells and step 8
  // give about 8 * 2 = 16.
  const double norm = std::sqrt(cells) * shell::SignedPower(step, 0.333);

  MediumRandomSource random;
  for (int32_t x = 1; x <= nx; ++x) {
    for (int32_t z = 1; z <= nz; ++z) {
      for (int32_t y = 1; y <= ny; ++y) {
        const float r = random.Value(medium.ValueDistribution);
        if (random.StartsValue(step)) field(y, z, 2 * x - 1) = static_cast<float>(r * 0.5 * medium.Variance * norm);
      }
    }
  }
  float maxAmplitude = 0;
  // The transforms take the sizes as ny, nz, nx, while ShapeMediumSpectrum3D takes nx, nz, ny; all
  // are plain integers, so the compiler would not notice a swap.
  FKTransform3DForward(maxAmplitude, ny, nz, nx, Error);
  if (Error) {
    ReleaseMediumField3D();
    return;
  }
  ShapeMediumSpectrum3D(nx, nz, ny, medium.SpatialType, medium.CorrX, CorrZ, CorrY, dkx, dkz, dky);
  int32_t dummy = 0;
  FKTransform3DInverse(dummy, ny, nz, nx, Error);
  if (Error) {
    ReleaseMediumField3D();
    return;
  }
  // The product is formed in 64 bits because it can exceed 32.
  WriteMediumFile(medium.FileNumber, int64_t{ny} * nx, nz, medium.Mean, medium.Variance,
                  [&](int64_t record, int32_t z) {
                    // x runs fastest over the records: with nx 100, record 250 is y = 3 and x =
                    // 51, whose real part is at index 101.
                    return field(static_cast<int32_t>(record / nx) + 1, z, 2 * static_cast<int32_t>(record % nx) + 1);
                  });
  ReleaseMediumField3D();
}

}  // namespace processing
