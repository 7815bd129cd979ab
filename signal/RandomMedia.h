#pragma once
// Random media for the model raster: a random field of parameter deviations with a correlation
// length per axis and a spectral shape ("fluctuations"), or randomly placed rectangular bodies of
// random size ("discontinuous", 2D only). The field is computed on a grid of powers of two and
// written to ParameterDir + "/DUMMY" + file number + ".STA": no header, records of nz Singles
// (little-endian), 2D: record x holds cells (x, 1..nz) for x = 1..nx; 3D: y = 1..ny outer,
// x = 1..nx inner, each record cells (x, y, 1..nz).
//
// Correlated fields are made by weighting random start values in the wavenumber domain
// (wavenumbers in cycles per distance unit) with the f-k transforms: the 2D field is built in
// Section.SectionMatrix in f-k layout, the 3D field in VolumeMatrix, and both are
// released (shrunk to one element) afterwards. The values come from the program's uniform
// generator; without a random start it is seeded with 0, so equal settings give equal files.
#include <cstdint>

namespace processing {

// A random medium; a 2D medium uses the x and z values only.
struct RandomMediumRequest {
  float Dx = 1;  // cell sizes
  float Dz = 1;
  float Dy = 1;
  int32_t Nx = 0;  // grid sizes, powers of two
  int32_t Nz = 0;
  int32_t Ny = 0;
  // 0 fluctuations, 1 discontinuous (2D only).
  int32_t MediumType = 0;
  // Spectral shape of the fluctuations, 0 white, 1 normal, 2 exponential, 3 self-similar; for
  // discontinuous bodies 0 draws the body sizes uniformly, any other value normally.
  int32_t SpatialType = 0;
  int32_t ValueDistribution = 0;  // 0 uniform values 2U - 1, 1 normal values
  int32_t FileNumber = 0;         // of the file written
  float CorrX = 0;                // correlation lengths
  float CorrZ = 0;
  float CorrY = 0;
  // Mean is added to every output value whose magnitude exceeds 1 % of Variance; Variance
  // scales the values.
  float Mean = 0;
  float Variance = 1;
  // 0 < Density <= 100 is the percentage that controls how many cells start a value; any other
  // Density lets every cell start one.
  float Density = 100;
  bool RandomStart = false;
};

// Computes `medium` and writes its file. Error is set (and no file written) for correlation
// lengths or increments <= 0, grid sizes < 1 (with a message) and when the field cannot be
// allocated. Error is also the stop flag of the transforms: a caller that passes
// platform::CancelProcessing lets Cancel abandon the field. A file that cannot be written is not
// reported; an existing file is then kept as it was. Called by the modelling's statistical
// fluctuations of a model raster (not built yet); the tests reach them directly.
void GenerateRandomMedium2D(const RandomMediumRequest& medium, bool& Error);
void GenerateRandomMedium3D(const RandomMediumRequest& medium, bool& Error);

}  // namespace processing
