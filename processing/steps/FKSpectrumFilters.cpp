/*
 * Scales the complex f-k transform in Section.SectionMatrix in place, by a polygon mask or by
 * raising each modulus to a power. For a mask, the vertices in shell::EditValues become closed
 * section cells, FillPolygonMask turns those into levels in FKMasks, and the transform is
 * multiplied by them column by column. BuildFKMask runs this chain and then empties FKMasks; a
 * caller that masks columns itself must rasterise first.
 */
#include "processing/steps/FKSpectrumFilters.h"

#include <algorithm>
#include <cmath>

#include "processing/steps/FKSpectrum.h"
#include "shell/numeric/GeometryRoutines.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/scans/ScanState.h"
#include "signal/FKAxisTransforms.h"
#include "signal/FkMask.h"
#include "signal/ProcessingState.h"

namespace processing {
namespace {

constexpr uint16_t kFullLevel = 255;

}  // namespace

void TakePolygonCells(int32_t columns, int32_t rows, float firstValue, float valueIncrement) {
  shell::EditPointTable& table = shell::EditValues;
  auto& cells = table.IntTable;
  std::fill(cells[1].begin(), cells[1].end(), 0);
  std::fill(cells[2].begin(), cells[2].end(), 0);
  // Room for the closing vertex.
  table.Count = std::clamp(table.Count, 0, shell::EditPointCapacity - 1);
  for (int32_t k = 1; k <= table.Count; ++k) {
    const double y = (table.Values[k] - firstValue) / valueIncrement;
    cells[1][k] = std::clamp(table.TraceNumbers[k], 1, columns);
    // The inner clamp bounds the quotient before it is rounded to an integer, the outer one moves
    // the cell onto the section. With firstValue 0 and valueIncrement 2, a frequency of 14 gives
    // row 7.
    cells[2][k] = std::clamp(shell::RoundHalfEven(std::clamp(y, -1e9, 1e9)), 1, rows);
  }
  ++table.Count;
  cells[1][table.Count] = cells[1][1];
  cells[2][table.Count] = cells[2][1];
}

void RasteriseFKMask(const FKMaskRequest& request, bool takePolygon) {
  if (takePolygon) TakePolygonCells(request.Nt, request.Ns / 2, request.FirstValue, request.ValueIncrement);
  int32_t count = shell::EditValues.Count;
  FillPolygonMask(request.Nt, request.Ns / 2, request.TaperType, request.TaperWidthF, request.TaperWidthK,
                  request.Notch == 0, kFullLevel, count);
}

void MaskFKColumn(const FKMaskRequest& request, int32_t column, float* values) {
  const int32_t nt = request.Nt;
  const int32_t ns = request.Ns;
  const ByteGrid& mask = FKMasks.FKMask;
  // The display trace of the column (the mapping is its own inverse); its mask levels run along
  // the samples.
  const int32_t i = SpectrumColumnOfDisplayTrace(column, nt);
  // Each pass scales two rows, so ns / 2 passes cover the column: with ns = 8, j = 1 takes rows 8
  // and 1, and j = 4 takes rows 5 and 4.
  for (int32_t j = 1; j <= ns / 2; ++j) {
    const double highLevel = mask(i, j) / double{kFullLevel};
    const double lowLevel = mask(nt - i + 1, j) / double{kFullLevel};
    float* high = values + 2 * (ns - j);
    float* low = values + 2 * (j - 1);
    high[0] = static_cast<float>(high[0] * highLevel);
    high[1] = static_cast<float>(high[1] * highLevel);
    low[0] = static_cast<float>(low[0] * lowLevel);
    low[1] = static_cast<float>(low[1] * lowLevel);
  }
}

void ApplyFKMask(const FKMaskRequest& request) {
  SingleMatrix& fk = Section.SectionMatrix;
  // Values lie interleaved along a row, so neighbouring columns start two floats apart, while
  // successive frequencies of one column are a whole matrix row apart.
  const FKVectorSet columns{.first = fk[1] + 1, .pointStride = fk.Columns(), .outerStride = 2, .points = request.Ns};
  ForEachFKVector(columns, 0, request.Nt, [&](float* values, int64_t vector) {
    MaskFKColumn(request, static_cast<int32_t>(vector) + 1, values);
    return 0.0F;
  });
}

void BuildFKMask(const FKMaskRequest& request, bool takePolygon) {
  RasteriseFKMask(request, takePolygon);
  ApplyFKMask(request);
  FKMasks = {};
}

void RaiseFKAmplitudes(int32_t nt, int32_t ns, float power) {
  SingleMatrix& fk = Section.SectionMatrix;
  for (int32_t r = 1; r <= ns; ++r) {
    float* row = fk[r];
    for (int32_t c = 1; c <= nt; ++c) {
      double modulus = 0;
      double angle = 0;
      shell::CartesianToPolar(row[2 * c - 1], row[2 * c], modulus, angle);
      const double raised = shell::SignedPower(modulus, power);
      // For 3 + 4i and power 2 the modulus 5 becomes 25 at the same angle, which gives 15 + 20i.
      row[2 * c - 1] = static_cast<float>(raised * std::cos(angle));
      row[2 * c] = static_cast<float>(raised * std::sin(angle));
    }
  }
}

}  // namespace processing
