/*
 * Reads the travel-time file without changing it and condenses it into extents, apparent
 * velocities and zero flags. The data scans share one line parser: blank lines are skipped, and
 * the first line that does not give eight numbers ends the reading, so the result covers the rays
 * before it. The record is filled from a finished summary and stays untouched when no ray was
 * read. The start raster is scanned separately, column by column, for the deepest node at or below
 * a threshold.
 */
#include "modelling/TomographyDataScans.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <span>
#include <string_view>

#include "modelling/FDParameters.h"
#include "modelling/ModellingState.h"
#include "modelling/RasterFileText.h"
#include "shell/text/TextRoutines.h"

namespace modelling {
namespace {

constexpr int kDataLineNumbers = 8;
constexpr double kWholeMillions = 1000000;

// An empty line counts as blank too, and so does one that holds just a carriage return.
bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

// One ray of a data line on the model's axes.
struct DataRay {
  double Time = 0;
  // Both Y values stay 0 in 2D, so the y term of the distance vanishes there.
  double SourceX = 0, SourceY = 0, SourceSecond = 0;
  double ReceiverX = 0, ReceiverY = 0, ReceiverSecond = 0;
};

// Expects all eight numbers in file order: 0 the time, 1 the code (not used here), 2 to 4 the
// source, 5 to 7 the receiver. The offset comes off the x values alone.
DataRay RayOnAxes(const std::vector<double>& v, const TomographyDataAxes& axes, double xOffset) {
  DataRay ray;
  ray.Time = v[0];
  ray.SourceX = v[2] - xOffset;
  ray.ReceiverX = v[5] - xOffset;
  if (axes.ThreeD) {
    ray.SourceY = v[3], ray.ReceiverY = v[6];
    ray.SourceSecond = v[4], ray.ReceiverSecond = v[7];
  } else if (axes.SecondCoordinateY) {
    ray.SourceSecond = v[3], ray.ReceiverSecond = v[6];
  } else {
    ray.SourceSecond = v[4], ray.ReceiverSecond = v[7];
  }
  return ray;
}

void Widen(double& low, double& high, double a, double b) {
  low = std::min({low, a, b});
  high = std::max({high, a, b});
}

}  // namespace

bool TomographyLineNumbers(const std::string& line, int count, std::vector<double>& numbers) {
  numbers.clear();
  int position = 1;
  for (int i = 0; i < count; ++i) {
    const std::string token = shell::GetNextToken(line, position);
    const char* first = token.data();
    const char* last = token.data() + token.size();
    // std::from_chars accepts no leading plus sign, so it is stepped over.
    if (first != last && *first == '+') ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    // The whole token must be used up, so "12abc" is refused. std::from_chars also accepts "inf"
    // and "nan", which the last test keeps out of the extents. Numbers before the bad one remain
    // in the vector.
    if (token.empty() || error != std::errc() || end != last || !std::isfinite(value)) return false;
    numbers.push_back(value);
  }
  return true;
}

std::optional<TomographyDataSummary> SummarizeTomographyData(const std::string& fileName, const TomographyDataAxes& axes,
                                                             int32_t modelType, double xOffset) {
  TextFileLines lines;
  if (fileName.empty() || !lines.Open(fileName)) return std::nullopt;
  const double velocityFactor = modelType >= FirstSeismicModelType ? 1000 : 1;
  TomographyDataSummary s;
  double velocitySum = 0;
  std::vector<double> numbers;
  std::string_view text;
  while (lines.Next(text)) {
    if (IsBlankLine(text)) continue;
    if (!TomographyLineNumbers(std::string(text), kDataLineNumbers, numbers)) break;
    const DataRay r = RayOnAxes(numbers, axes, xOffset);
    const double distance = std::sqrt((r.SourceX - r.ReceiverX) * (r.SourceX - r.ReceiverX) +
                                      (r.SourceSecond - r.ReceiverSecond) * (r.SourceSecond - r.ReceiverSecond) +
                                      (r.SourceY - r.ReceiverY) * (r.SourceY - r.ReceiverY));
    // A source at (0, 0) and a receiver at (3, 4) with time 2 give 5 / 2 = 2.5, or 2500 for the
    // seismic types.
    const double velocity = (r.Time > 0 ? distance / r.Time : 0) * velocityFactor;
    // The first ray seeds the ranges; from the initial zeros, an extent of 500 to 600 would come
    // out as 0 to 600.
    if (s.Lines == 0) {
      s.XMin = s.XMax = r.SourceX;
      s.YMin = s.YMax = r.SourceY;
      s.ZMin = s.ZMax = r.SourceSecond;
      s.MinVelocity = s.MaxVelocity = velocity;
    }
    Widen(s.XMin, s.XMax, r.SourceX, r.ReceiverX);
    Widen(s.YMin, s.YMax, r.SourceY, r.ReceiverY);
    Widen(s.ZMin, s.ZMax, r.SourceSecond, r.ReceiverSecond);
    Widen(s.MinVelocity, s.MaxVelocity, velocity, velocity);
    velocitySum += velocity;
    ++s.Lines;
  }
  if (s.Lines == 0) return std::nullopt;
  s.MeanVelocity = velocitySum / s.Lines;
  return s;
}

bool ScanTomographyData(TTomographyRecord& record, const std::string& fileName, const TomographyDataAxes& axes,
                        int32_t modelType, double xOffset) {
  const std::optional<TomographyDataSummary> s = SummarizeTomographyData(fileName, axes, modelType, xOffset);
  if (!s) return false;
  // Floats near 4.5 million are 0.5 apart, near 512,345 about 0.03, so large x values keep their
  // decimals here only if xOffset has taken off the millions.
  record.ShowRayMinVel = static_cast<float>(s->MinVelocity);
  record.ShowRayMaxVel = static_cast<float>(s->MaxVelocity);
  record.DataXMin = static_cast<float>(s->XMin);
  record.DataXMax = static_cast<float>(s->XMax);
  record.DataYMin = static_cast<float>(s->YMin);
  record.DataYMax = static_cast<float>(s->YMax);
  record.DataZMin = static_cast<float>(s->ZMin);
  record.DataZMax = static_cast<float>(s->ZMax);
  return true;
}

SecondCoordinateZeros ScanSecondCoordinates(const std::string& fileName, bool secondIsY) {
  SecondCoordinateZeros zeros;
  TextFileLines lines;
  if (fileName.empty() || !lines.Open(fileName)) return zeros;
  zeros.Read = true;
  std::vector<double> v;
  std::string_view text;
  while (lines.Next(text)) {
    if (IsBlankLine(text)) continue;
    if (!TomographyLineNumbers(std::string(text), kDataLineNumbers, v)) break;
    const bool yZero = v[3] == 0 && v[6] == 0;
    const bool zZero = v[4] == 0 && v[7] == 0;
    // One nonzero source or receiver value clears a flag for the rest of the scan. A readable file
    // without rays leaves both flags true.
    zeros.ChosenAlwaysZero = zeros.ChosenAlwaysZero && (secondIsY ? yZero : zZero);
    zeros.OtherAlwaysZero = zeros.OtherAlwaysZero && (secondIsY ? zZero : yZero);
  }
  return zeros;
}

double TomographyXOffsetOf(double x) {
  // 4,512,345 gives 4,000,000 and -2,700,000 gives -2,000,000; exactly 1,000,000 gives 0.
  return std::abs(x) > kWholeMillions ? std::trunc(x / kWholeMillions) * kWholeMillions : 0;
}

std::vector<int32_t> ReadStartRasterTopIndices(const std::string& rasterPath, int32_t nx, int32_t nz,
                                               float airThreshold) {
  std::vector<int32_t> top(static_cast<std::size_t>(MaxStartRasterColumns) + 1, 0);
  RasterColumnReader reader;
  if (nx < 0 || nz < 0 || !reader.Open(rasterPath, RasterValueWidth)) return top;
  std::vector<float> column(static_cast<std::size_t>(nz) + 1);
  const int32_t columns = std::min(nx + 1, MaxStartRasterColumns);
  for (int32_t j = 1; j <= columns; ++j) {
    if (!reader.ReadColumn(std::span<float>(column))) break;
    for (std::size_t row = 0; row < column.size(); ++row) {
      // Later rows overwrite earlier ones: with threshold 1, a column 0, 5, 0, 5 gives 3, not 1.
      if (column[row] <= airThreshold) top[static_cast<std::size_t>(j)] = static_cast<int32_t>(row) + 1;
    }
  }
  return top;
}

}  // namespace modelling
