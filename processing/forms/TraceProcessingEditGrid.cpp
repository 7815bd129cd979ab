// The edit-value grid of the trace-processing window: its layout per step and the two copies
// between the grid and the edit-value table that the step runner reads.
#include <QHeaderView>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/qt/Win1252.h"
#include "processing/EditCurveFiles.h"
#include "processing/StepParameters.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/EditPointTable.h"
#include "shell/text/NumberFormat.h"

namespace processing {

namespace {

constexpr int kFirstGridRows = 10;

bool IsPolygonFilterStep(const TTraceInterpolationProcessing& w) {
  return w.IsChecked("fk filter") || w.IsChecked("fk filter-lineparts") || w.IsChecked("2D-Walsh filter");
}

// Rows whose column 1 is a distance: the trace is the one nearest to it.
bool IsDistanceGridStep(const TTraceInterpolationProcessing& w) {
  return w.IsChecked("manual gain (x)") || w.IsChecked("static correction") || w.IsChecked("muting") ||
         w.IsChecked("correct for 2 layers");
}

QString GridNumberText(double value) { return platform::FromWin1252(shell::FormatGeneral(value, 10)); }

std::string GridCellText(const QTableWidget& grid, int row, int column) {
  const QTableWidgetItem* item = grid.item(row, column);
  return item == nullptr ? std::string() : platform::ToWin1252(item->text());
}

void SetGridCell(QTableWidget& grid, int row, int column, const QString& text) {
  QTableWidgetItem* item = grid.item(row, column);
  if (item == nullptr) {
    grid.setItem(row, column, new QTableWidgetItem(text));
  } else {
    item->setText(text);
  }
}

// Round(x) + 1 of a distance or time measured in increments from the start; 0 for no increment.
int32_t NearestIndexOf(double value, double start, double increment) {
  if (increment == 0) return 0;
  const double index = std::nearbyint((value - start) / increment) + 1;
  return static_cast<int32_t>(std::clamp(index, -2e9, 2e9));
}

}  // namespace

bool TTraceInterpolationProcessing::GridColumn1IsValue2() const {
  return IsPolygonFilterStep(*this) || IsDistanceGridStep(*this) || IsChecked("manual gain (y)");
}

void TTraceInterpolationProcessing::ResetEditGrid(bool clear) {
  if (clear) shell::ResetEditValues();
  writingTexts_ = true;
  QTableWidget& grid = *StringGrid1;
  grid.clearContents();
  grid.setRowCount(kFirstGridRows);
  grid.setColumnCount(3);
  grid.setColumnWidth(0, 35);
  const int width = grid.horizontalHeader()->defaultSectionSize();
  grid.setColumnWidth(1, width);
  grid.setColumnWidth(2, width);
  const std::string timeUnit = shell::FileHeader.TimeDimension.Str();
  const std::string distanceUnit = shell::FileHeader.DistanceDimension.Str();
  std::string heading1 = "trace nr.";
  std::string heading2;
  if (mode_ == TraceStepGroup::Interpolation) {
    grid.setColumnCount(4);
    for (int c = 1; c <= 3; ++c) grid.setColumnWidth(c, static_cast<int>(std::nearbyint(0.66 * width)));
    if (!IsChecked("create 3D-ensembles") && !IsChecked("split file")) {
      heading2 = "markerinc.";
      SetGridCell(grid, 0, 3, QStringLiteral("cum.marker"));
    }
  } else if (IsChecked("move")) {
    heading2 = "time [" + timeUnit + "]";
  } else if (IsChecked("static correction") || IsChecked("muting") || IsChecked("correct for 2 layers")) {
    heading1 = "dist.[" + distanceUnit + "]";
    heading2 = "time [" + timeUnit + "]";
  } else if (IsChecked("fk filter") || IsChecked("fk filter-lineparts")) {
    heading1 = "kx [" + distanceUnit + "]";
    heading2 = "frequ. [" + timeUnit + "]";
  } else if (IsChecked("2D-Walsh filter")) {
    heading1 = "x-coeff";
    heading2 = "y-coeff";
  } else if (IsChecked("manual gain (x)")) {
    heading1 = "dist.[" + distanceUnit + "]";
    heading2 = "factor (lin.)";
  } else if (IsChecked("manual gain (y)")) {
    heading1 = "time [" + timeUnit + "]";
    heading2 = "factor (db)";
  } else if (IsChecked("insert zero traces")) {
    heading2 = "range[" + distanceUnit + "]";
  } else if (mode_ == TraceStepGroup::EditTraces) {
    heading1 = "1.trace nr.";
    heading2 = "2.trace nr.";
  }
  SetGridCell(grid, 0, 1, platform::FromWin1252(heading1));
  SetGridCell(grid, 0, 2, platform::FromWin1252(heading2));
  QString column2 = QStringLiteral("0");
  if (IsChecked("markerinterpol")) {
    column2 = GridNumberText(shell::StepGlobals.CurrentStep.FloatParams[MarkerInterpolParams::MarkerIncrement]);
  }
  if (IsChecked("manual gain (x)")) column2 = QStringLiteral("1");
  for (int r = 1; r < grid.rowCount(); ++r) {
    SetGridCell(grid, r, 0, QString::number(r));
    SetGridCell(grid, r, 2, column2);
  }
  writingTexts_ = false;
}

void TTraceInterpolationProcessing::SetEditToStringGrid() {
  ResetEditGrid(false);
  writingTexts_ = true;
  QTableWidget& grid = *StringGrid1;
  const shell::EditPointTable& table = shell::EditValues;
  const bool value2 = GridColumn1IsValue2();
  for (int32_t i = 1; i <= table.Count; ++i) {
    if (i >= grid.rowCount()) grid.setRowCount(i + 1);
    SetGridCell(grid, i, 0, QString::number(i));
    SetGridCell(grid, i, 1, value2 ? GridNumberText(table.Values2[i]) : QString::number(table.TraceNumbers[i]));
    SetGridCell(grid, i, 2, GridNumberText(table.Values[i]));
  }
  writingTexts_ = false;
  // Markers show the comment of their code beside their number.
  if (IsChecked("markerinterpol")) RenumberGridRows();
}

void TTraceInterpolationProcessing::ReadEditGrid(QObject*) {
  const QTableWidget& grid = *StringGrid1;
  shell::EditPointTable& table = shell::EditValues;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const bool value2 = GridColumn1IsValue2();
  const bool distance = IsDistanceGridStep(*this) || IsPolygonFilterStep(*this);
  const bool markers = IsChecked("markerinterpol");
  const float markerIncrement = shell::StepGlobals.CurrentStep.FloatParams[MarkerInterpolParams::MarkerIncrement];
  table.Count = 0;
  // More rows than the table holds: the first EditPointCapacity are taken, the rest reported.
  shell::EditPointAppender appender(table);
  for (int r = 1; r < grid.rowCount(); ++r) {
    const std::string column1 = GridCellText(grid, r, 1);
    if (column1.empty()) continue;
    std::string column2 = GridCellText(grid, r, 2);
    if (markers && column2.empty()) column2 = shell::FormatGeneral(markerIncrement, 10);
    const std::optional<double> first = shell::TextToFloat(column1);
    const std::optional<double> second = shell::TextToFloat(column2);
    if (!first || !second) continue;
    const int32_t i = appender.Append();
    if (i == 0) continue;
    table.Values[i] = static_cast<float>(*second);
    if (value2) {
      table.Values2[i] = static_cast<float>(*first);
      table.TraceNumbers[i] = distance ? NearestIndexOf(*first, h.ProfileStart, h.TraceIncrement)
                                       : NearestIndexOf(*first, h.StartTime, h.TimeIncrement);
    } else {
      table.TraceNumbers[i] = static_cast<int32_t>(std::clamp(std::nearbyint(*first), -2e9, 2e9));
    }
  }
  appender.ReportOverflow();
  // The table goes back to the grid in trace order, but for the polygons, whose vertex order
  // is the order of the clicks.
  if (!IsPolygonFilterStep(*this)) SortEditValues();
  SetEditToStringGrid();
  if (markers) UpdateCumulativeMarkers();
}

void TTraceInterpolationProcessing::FillMarkerIncrements(const QString& increment) {
  QTableWidget& grid = *StringGrid1;
  writingTexts_ = true;
  for (int r = 1; r < grid.rowCount(); ++r) SetGridCell(grid, r, 2, increment);
  writingTexts_ = false;
  ReadEditGrid(nullptr);
}

void TTraceInterpolationProcessing::UpdateCumulativeMarkers() {
  QTableWidget& grid = *StringGrid1;
  if (grid.columnCount() < 4) return;
  writingTexts_ = true;
  double sum = 0;
  for (int r = 1; r < grid.rowCount(); ++r) {
    SetGridCell(grid, r, 3, GridNumberText(sum));
    const std::string text = GridCellText(grid, r, 2);
    const std::optional<double> value = text == "-" || text == "." || text == "," ? 0.0 : shell::TextToFloat(text);
    sum += value.value_or(0.0);
  }
  writingTexts_ = false;
}

}  // namespace processing
