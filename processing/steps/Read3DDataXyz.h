#pragma once
// The xyz data the reader of 3D data takes besides 3D-files: a text description (.hd) naming a
// text data file of rows "x y z value", which holds a regular grid (z fastest, then x, then y)
// or scattered points whose grid values are interpolated.
#include <cstdint>
#include <string>
#include <vector>

namespace threed {

// The description of xyz data.
struct XyzDescription {
  bool Scattered = false;  // the kind line reads "2" or "3"
  std::string DataFile;
  double X0 = 0, X1 = 0, Y0 = 0, Y1 = 0, Z0 = 0;
  int32_t Nx = 0, Ny = 0, Nz = 0;
  float Dx = 0, Dy = 0, Dz = 0;
};

// Reads the description `hdFile`; false when it cannot be opened. Missing or unreadable
// numbers stay 0.
bool ReadXyzDescription(const std::string& hdFile, XyzDescription& description);

// One row of an xyz data file.
struct XyzRow {
  float X = 0, Y = 0, Z = 0, Value = 0;
};

// The rows of an xyz data file, read from its start.
class XyzRows {
 public:
  // False when the file cannot be opened.
  bool Open(const std::string& fileName);
  // The next row; false at the end of the file (the row is left as it was).
  bool Next(XyzRow& row);
  // Back to the first row.
  void Rewind() { position_ = 0; }

 private:
  std::string text_;
  size_t position_ = 0;
};

// The grid onto which scattered points are interpolated: nx x ny traces from (x0, y0) by
// (dx, dy), trace j at x index (j - 1) mod nx, y index (j - 1) div nx, and nz samples from z0
// by dz.
struct XyzGrid {
  double X0 = 0, Y0 = 0, Z0 = 0;
  double Dx = 0, Dy = 0, Dz = 0;
  int32_t Nx = 0, Ny = 0, Nz = 0;
};

// The grid values of the scattered points, trace after trace, nz samples each: the mean of the
// point values weighted by 1 / (|dx|^3 + |dy|^3 + |dz|^3); a point on the grid point gives its
// value, and a sum of weights that is not positive gives 0. The traces are shared out over the
// program's worker threads, or with `oneThread` computed on the calling thread alone (the
// benchmark compares the two); the values are the same either way.
std::vector<float> InterpolateScatteredPoints(const std::vector<XyzRow>& points, const XyzGrid& grid,
                                              bool oneThread = false);

}  // namespace threed
