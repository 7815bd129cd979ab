/*
 * Turns xyz text data into numbers for a block: a description gives the grid and the data file's
 * name, a row reader walks through that file, and scattered rows can be interpolated onto the
 * grid. The three stages share no state, so the caller carries the description's values and the
 * collected rows from one to the next.
 */
#include "processing/steps/Read3DDataXyz.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/ParallelParts.h"

namespace threed {
namespace {

// The text of a line with Windows line ends removed.
bool NextLine(std::istream& in, std::string& line) {
  if (!std::getline(in, line)) return false;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

// Traces of one part of the interpolation.
constexpr int32_t kTracesPerPart = 16;

double Cubed(double d) { return d * d * d; }

// The value at height z of the trace whose points lie `horizontal` (|dx|^3 + |dy|^3) away.
float InterpolatedValue(const std::vector<XyzRow>& points, const std::vector<double>& horizontal, double z) {
  double weightedSum = 0;
  double weights = 0;
  for (size_t k = 0; k < points.size(); ++k) {
    const double d = horizontal[k] + Cubed(std::abs(points[k].Z - z));
    // A point exactly on the grid point would divide by zero below; of several such points the
    // first in the list wins.
    if (d == 0) return points[k].Value;
    weightedSum += points[k].Value / d;
    weights += 1 / d;
  }
  return weights > 0 ? static_cast<float>(weightedSum / weights) : 0.0F;
}

}  // namespace

bool ReadXyzDescription(const std::string& hdFile, XyzDescription& d) {
  std::ifstream in(hdFile, std::ios::binary);
  if (!in) return false;
  std::string line;
  NextLine(in, line);
  const std::string kind = line.substr(0, line.find_first_of(" \t"));
  d.Scattered = kind == "2" || kind == "3";
  NextLine(in, d.DataFile);
  const auto numbers = [&in, &line]() {
    // At the end of the file a failed read leaves the string untouched, so without clearing it the
    // previous line's numbers would be parsed again.
    line.clear();
    NextLine(in, line);
    return std::istringstream(line);
  };
  numbers() >> d.X0 >> d.X1 >> d.Y0 >> d.Y1 >> d.Z0;
  numbers() >> d.Nx >> d.Ny >> d.Nz;
  numbers() >> d.Dx >> d.Dy >> d.Dz;
  return true;
}

// The whole file is held in memory, which lets Rewind only reset the position. A failed open keeps
// the text loaded before.
bool XyzRows::Open(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  text_ = text.str();
  position_ = 0;
  return true;
}

bool XyzRows::Next(XyzRow& row) {
  while (position_ < text_.size()) {
    const size_t end = std::min(text_.find('\n', position_), text_.size());
    const std::string line = text_.substr(position_, end - position_);
    // After a last line without a newline this lies one past the text size, which ends the loop on
    // the next call.
    position_ = end + 1;
    const char* p = line.c_str();
    float values[4] = {};
    int read = 0;
    for (; read < 4; ++read) {
      char* next = nullptr;
      values[read] = std::strtof(p, &next);
      if (next == p) break;
      p = next;
    }
    if (read == 0) continue;  // an empty line is no row
    // Numbers missing at the end of a line are 0: "5 7" gives X 5, Y 7, Z 0 and value 0.
    row = {values[0], values[1], values[2], values[3]};
    return true;
  }
  return false;
}

std::vector<float> InterpolateScatteredPoints(const std::vector<XyzRow>& points, const XyzGrid& grid, bool oneThread) {
  const int64_t traces = static_cast<int64_t>(grid.Nx) * grid.Ny;
  std::vector<float> values(static_cast<size_t>(traces * grid.Nz));
  // Rounded up so that a remainder gets its own part: 33 traces give 3 parts, the last with one
  // trace. An empty grid gives 0 parts, so the modulo by Nx is not reached.
  const int parts = static_cast<int>((traces + kTracesPerPart - 1) / kTracesPerPart);
  const auto part = [&](int p) {
    // Each part has its own buffer and writes only its own traces, so parts can run at once
    // without locking.
    std::vector<double> horizontal(points.size());
    const int64_t last = std::min<int64_t>(traces, static_cast<int64_t>(p + 1) * kTracesPerPart);
    for (int64_t j = static_cast<int64_t>(p) * kTracesPerPart; j < last; ++j) {
      // With Nx = 3, trace j = 4 (from 0) lies at x index 1 and y index 1.
      const double x = grid.X0 + static_cast<double>(j % grid.Nx) * grid.Dx;
      const double y = grid.Y0 + static_cast<double>(j / grid.Nx) * grid.Dy;
      for (size_t k = 0; k < points.size(); ++k) {
        horizontal[k] = Cubed(std::abs(points[k].X - x)) + Cubed(std::abs(points[k].Y - y));
      }
      float* trace = values.data() + j * grid.Nz;
      for (int32_t i = 0; i < grid.Nz; ++i) trace[i] = InterpolatedValue(points, horizontal, grid.Z0 + i * grid.Dz);
    }
  };
  if (oneThread) {
    for (int p = 0; p < parts; ++p) part(p);
  } else {
    platform::RunParallelParts(parts, part);
  }
  return values;
}

}  // namespace threed
