/*
 * Draws contour lines of a section onto a canvas. PlotIsolines reads the data file if one is
 * named, builds the list of levels and the coordinate tables from the shared file header, and
 * hands them to ContourSection. That routine splits each cell of four neighbouring samples into
 * four triangles around its centre and draws at most one straight segment per triangle and level.
 * The samples pass through the shared Section.SectionMatrix, which is cut down to one element
 * after plotting, so a caller that gives no file name has to fill it before each call.
 */
#include "signal/Isolines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/RecordFile.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"

namespace processing {
namespace {

// More levels than this are taken as a mistyped step: nothing is drawn.
constexpr double MaxIsolineLevels = 1000000;

// Case of a triangle by the signs (-1, 0, +1) of its vertex heights relative to the level:
// 0 no segment, 1-3 segment between two vertices on the level, 4-6 from a vertex on the level to
// the opposite edge, 7-9 between two crossed edges.
constexpr int ContourCaseTable[3][3][3] = {
    {{0, 0, 8}, {0, 2, 5}, {7, 6, 9}},
    {{0, 3, 4}, {1, 3, 1}, {4, 3, 0}},
    {{9, 6, 7}, {5, 2, 0}, {8, 0, 0}},
};

// Reads the header of a data file and all its traces into the section; false when either fails.
bool ReadSectionOfDataFile(const std::string& dataFileName, SingleMatrix& section) {
  // The shared header is overwritten with that of the data file and stays so after the return; the
  // coordinate tables are later built from it.
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(dataFileName);
  shell::FileHeader.HeaderFileName4 = shell::FileHeader.HeaderFileName;
  shell::ReadFileHeader(1, shell::HeaderModeKeepDisplay, 0);
  if (shell::FileHeader.HeaderReadError) return false;
  platform::RecordFile file;
  if (!shell::OpenTraceFile(file, dataFileName)) return false;
  const int32_t traces = std::max(shell::FileHeader.NumberOfTraces, 0);
  const int32_t samples = shell::FileHeader.NumberOfSamples;
  if (!section.Resize(traces + 1, samples + 1)) return false;
  std::vector<float> buffer(shell::SampleArraySize, 0.0f);
  for (int32_t t = 1; t <= traces; ++t) {
    if (!shell::ReadTrace(file, buffer, samples)) return false;
    // Traces are read from index 1 but stored from 0, so trace t goes to row t - 1 and sample 1 to
    // column 0.
    std::copy(buffer.begin() + 1, buffer.begin() + 1 + samples, section[t - 1]);
  }
  return true;
}

// Pixel of a point of the section; a point absurdly far away is put just outside the clip.
platform::Point IsolinePixel(double x, double y, const IsolinePlotGeometry& g, const IsolineOptions& options) {
  double px = 0;
  double py = 0;
  // Turned by 90 degrees, the samples run across and the traces down, and the flip options are not
  // applied.
  if (options.rotate90Degree) {
    px = (y - g.yMinimum) / g.yUnitsPerPixel;
    py = (x - g.xMinimum) / g.xUnitsPerPixel;
  } else {
    px = options.flipXAxis ? (g.xMaximum - x) / g.xUnitsPerPixel : (x - g.xMinimum) / g.xUnitsPerPixel;
    py = options.flipYAxis ? (g.yMaximum - y) / g.yUnitsPerPixel : (y - g.yMinimum) / g.yUnitsPerPixel;
  }
  px = std::nearbyint(px);
  py = std::nearbyint(py);
  constexpr double farAway = 1e9;
  // The negated comparisons also catch NaN and infinity, for instance from zero units per pixel,
  // before the conversion to int. The point returned lies one pixel outside the clip, so the clip
  // test rejects it.
  if (!(std::fabs(px) < farAway) || !(std::fabs(py) < farAway)) return {g.clip.left - 1, g.clip.top - 1};
  return {static_cast<int>(px) + g.leftPixel, static_cast<int>(py) + g.topPixel};
}

bool InsideIsolineClip(platform::Point p, const platform::Rect& clip) {
  return p.x >= clip.left && p.x <= clip.right && p.y >= clip.top && p.y <= clip.bottom;
}

}  // namespace

// Zero of the straight line through two heights: h1 = -1 at 0 and h2 = 3 at 4 give 1. The heights
// must differ; the callers below use it only on edges whose ends have opposite signs.
double ContourIntersectX(double h1, double h2, double x1, double x2) { return (h2 * x1 - h1 * x2) / (h2 - h1); }

double ContourIntersectY(double h1, double h2, double y1, double y2) { return ContourIntersectX(h1, h2, y1, y2); }

void ContourSection(platform::Canvas& canvas, const SingleMatrix& section, const ContourCells& cells,
                    const std::vector<double>& levels, const IsolinePlotGeometry& geometry,
                    const IsolineOptions& options, float labelStep) {
  const int32_t firstTrace = cells.FirstTrace;
  const int32_t firstSample = cells.FirstSample;
  const std::span<const double> x = cells.X;
  const std::span<const double> y = cells.Y;
  if (levels.empty() || firstTrace < 0 || firstSample < 0) return;
  // Cells need both corners inside the section and the coordinate tables.
  const auto lastTrace = static_cast<int32_t>(
      std::min<int64_t>({cells.LastTrace, int64_t{section.Rows()} - 1, static_cast<int64_t>(x.size()) - 1}));
  // This is the last usable corner, not the last cell: a cell at j also reads j + 1, so the loops
  // stop one before it.
  const auto lastSample = static_cast<int32_t>(
      std::min<int64_t>({cells.LastSample, int64_t{section.Columns()} - 1, static_cast<int64_t>(y.size()) - 1}));
  const double lowest = *std::min_element(levels.begin(), levels.end());
  const double highest = *std::max_element(levels.begin(), levels.end());
  // Labels go with whole levels that are multiples of the rounded label step.
  constexpr double labelLimit = 2e9;
  // A label step that rounds to 0, such as 0.4, switches the labels off and so avoids a remainder
  // by zero; NaN fails the first comparison.
  const bool labelStepUsable = std::fabs(labelStep) < labelLimit && std::nearbyint(labelStep) != 0;
  const int64_t labelMultiple = labelStepUsable ? static_cast<int64_t>(std::nearbyint(labelStep)) : 1;
  // Corners 1 to 4 go round the cell, so consecutive numbers share an edge. Index 0 stands for the
  // centre, whose values are computed separately.
  constexpr int cornerTrace[5] = {0, 0, 1, 1, 0};
  constexpr int cornerSample[5] = {0, 0, 0, 1, 1};

  for (double level : levels) {
    int64_t segmentCount = 0;
    // The level is rounded before the test: with label step 5, level 10.4 counts as 10 and
    // qualifies, while 12 does not.
    const bool labelLevel = options.showValues && labelStepUsable && std::fabs(level) < labelLimit &&
                            static_cast<int64_t>(std::nearbyint(level)) % labelMultiple == 0;
    for (int32_t j = lastSample - 1; j >= firstSample; --j) {
      for (int32_t i = firstTrace; i < lastTrace; ++i) {
        double h[5];
        double xh[5];
        double yh[5];
        int sign[5];
        double cellMin = 0;
        double cellMax = 0;
        bool zeroCorner = false;
        for (int m = 1; m <= 4; ++m) {
          const double value = section[i + cornerTrace[m]][j + cornerSample[m]];
          // A corner value of exactly 0 excludes the whole cell, so areas filled with zeros get no
          // lines, whatever the level.
          zeroCorner = zeroCorner || value == 0;
          cellMin = m == 1 ? value : std::min(cellMin, value);
          cellMax = m == 1 ? value : std::max(cellMax, value);
          h[m] = value - level;
          xh[m] = x[i + cornerTrace[m]];
          yh[m] = y[j + cornerSample[m]];
        }
        // The level must lie above the smallest corner and may equal the largest. Corners 1, 2, 3
        // and 4 skip level 1 but keep level 4, and a flat cell is skipped at every level.
        if (cellMax < lowest || cellMin > highest || zeroCorner || level <= cellMin || level > cellMax) continue;
        // The centre height is the mean of the corners, so it lies between them and splits the
        // cell into triangles with one plane each.
        h[0] = 0.25 * (h[1] + h[2] + h[3] + h[4]);
        xh[0] = 0.5 * (x[i] + x[i + 1]);
        yh[0] = 0.5 * (y[j] + y[j + 1]);
        for (int m = 0; m <= 4; ++m) sign[m] = h[m] > 0 ? 1 : (h[m] < 0 ? -1 : 0);

        for (int m = 1; m <= 4; ++m) {
          const int m1 = m;
          const int m2 = 0;
          // Each triangle is made of a corner, the centre and the next corner; after corner 4 it
          // closes with corner 1.
          const int m3 = m == 4 ? 1 : m + 1;
          // Signs -1, 0 and +1 select entry [0][1][2], which is case 5: the line runs from the
          // centre, which is on the level, to the crossing on the edge between the two corners.
          const int caseValue = ContourCaseTable[sign[m1] + 1][sign[m2] + 1][sign[m3] + 1];
          if (caseValue == 0) continue;
          auto crossing = [&](int p, int q, double& cx, double& cy) {
            cx = ContourIntersectX(h[p], h[q], xh[p], xh[q]);
            cy = ContourIntersectY(h[p], h[q], yh[p], yh[q]);
          };
          double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
          switch (caseValue) {
            case 1: x1 = xh[m1]; y1 = yh[m1]; x2 = xh[m2]; y2 = yh[m2]; break;
            case 2: x1 = xh[m2]; y1 = yh[m2]; x2 = xh[m3]; y2 = yh[m3]; break;
            case 3: x1 = xh[m3]; y1 = yh[m3]; x2 = xh[m1]; y2 = yh[m1]; break;
            case 4: x1 = xh[m1]; y1 = yh[m1]; crossing(m2, m3, x2, y2); break;
            case 5: x1 = xh[m2]; y1 = yh[m2]; crossing(m3, m1, x2, y2); break;
            case 6: x1 = xh[m3]; y1 = yh[m3]; crossing(m1, m2, x2, y2); break;
            case 7: crossing(m1, m2, x1, y1); crossing(m2, m3, x2, y2); break;
            case 8: crossing(m2, m3, x1, y1); crossing(m3, m1, x2, y2); break;
            default: crossing(m3, m1, x1, y1); crossing(m1, m2, x2, y2); break;
          }
          const platform::Point from = IsolinePixel(x1, y1, geometry, options);
          const platform::Point to = IsolinePixel(x2, y2, geometry, options);
          if (InsideIsolineClip(from, geometry.clip)) {
            canvas.MoveTo(from.x, from.y);
            // A segment is drawn only when both ends are inside the clip; one that crosses the
            // border is left out, not shortened.
            if (InsideIsolineClip(to, geometry.clip)) canvas.LineTo(to.x, to.y);
          }
          ++segmentCount;
          // The count restarts with each level and includes undrawn segments. With lastTrace = 50,
          // segments 50, 100 and so on carry a label, which spreads the labels along the line.
          if (labelLevel && lastTrace > 0 && segmentCount % lastTrace == 0) {
            char text[64];
            std::snprintf(text, sizeof text, "%.0f", level);
            canvas.TextOut(to.x - canvas.TextWidth(text) / 2, to.y - canvas.TextHeight(text) / 2, text);
          }
        }
      }
    }
  }
}

void PlotIsolines(platform::Canvas& canvas, const std::string& dataFileName, const IsolinePlotGeometry& geometry,
                  const IsolineOptions& options) {
  // The negated comparison rejects a NaN step as well as zero and negative ones.
  if (!options.pointMode || !options.levelStep || !(*options.levelStep > 0)) return;
  const double step = *options.levelStep;
  const double first = options.firstLevel.value_or(options.pointMinValue);
  const double last = options.lastLevel.value_or(options.pointMaxValue);
  // Without a label step the level step is used, so fine steps that round to 0 give no labels.
  const float labelStep = options.labelStep.value_or(*options.levelStep);

  if (options.showValues) canvas.brush.style = platform::BrushStyle::Clear;
  // Pen and font, and the brush when values are shown, keep these settings after the return.
  canvas.pen.color = options.symbolFont.color;
  canvas.pen.width = options.symbolFont.IsBoldOnly() ? 2 : 1;
  canvas.font = options.symbolFont;

  SingleMatrix& section = Section.SectionMatrix;
  if (!dataFileName.empty() && !ReadSectionOfDataFile(dataFileName, section)) {
    // A failed read may leave a partly filled section, so it is dropped.
    section.Resize(1, 1);
    return;
  }
  // First 0, last 11 and step 2 give 5, hence the six levels 0 to 10. NaN, or a last level at
  // least one step below the first, fails the range test below and draws nothing.
  const double levelSpan = std::trunc((last - first) / step);
  if (levelSpan >= 0 && levelSpan < MaxIsolineLevels) {
    std::vector<double> levels(static_cast<std::size_t>(levelSpan) + 1);
    // Multiplying by k keeps rounding errors from adding up over many levels.
    for (std::size_t k = 0; k < levels.size(); ++k) levels[k] = first + static_cast<double>(k) * step;
    const auto& header = shell::FileHeader;
    // The tables follow the shared header, so with an empty file name that header must already
    // describe the section in memory.
    std::vector<double> x(std::max(header.NumberOfTraces, 0));
    std::vector<double> y(header.NumberOfSamples);
    for (std::size_t i = 0; i < x.size(); ++i) x[i] = header.ProfileStart + static_cast<double>(i) * header.TraceIncrement;
    for (std::size_t j = 0; j < y.size(); ++j) y[j] = header.StartTime + static_cast<double>(j) * header.TimeIncrement;
    ContourSection(canvas, section,
                   {.LastTrace = header.NumberOfTraces - 1, .LastSample = header.NumberOfSamples - 1, .X = x, .Y = y},
                   levels, geometry, options, labelStep);
  }
  section.Resize(1, 1);
}

}  // namespace processing
