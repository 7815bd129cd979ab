// The edit-value grid of the trace-processing window: its layout per step, the two copies
// between the grid and the edit-value table that the step runner reads, the points the 2D
// window's section hands over and their overlay on that section.
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/SectionOverlays.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/DataAnalysisWindowAccess.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/EditPointTable.h"
#include "shell/text/NumberFormat.h"
#include "signal/EditCurveFiles.h"
#include "signal/ProcessingState.h"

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

int32_t RoundedTrace(double value) { return static_cast<int32_t>(std::clamp(std::nearbyint(value), -2e9, 2e9)); }

// The edit points over the 2D window's section as the step shows them: a curve of times, the
// polygon of a spectrum filter, or marks above the section at the listed traces.
void DrawEditOverlay(const TTraceInterpolationProcessing& w, platform::Picture& picture) {
  if (w.IsChecked("muting")) {
    // The muting curve runs over the whole width, hatched on the side that is muted.
    plot::DrawTimeCurveOnSection(picture, 1, true, true, w.MuteAbove->isChecked(), w.MuteBelow->isChecked());
  } else if (w.IsChecked("move") || w.IsChecked("static correction") || w.IsChecked("correct for 2 layers")) {
    plot::DrawTimeCurveOnSection(picture, 1, true, false, false, false);
  } else if (IsPolygonFilterStep(w)) {
    // Closed and hatched either way; a pass region ("bandpass") has its points joined in order,
    // a stop region ("notchfilter") not.
    plot::DrawFilterPolygonOnSection(picture, 1, w.FKSpectrumFilterRange->ItemIndex() == 0);
  } else if (!w.IsChecked("manual gain (y)")) {
    const shell::EditPointTable& table = shell::EditValues;
    const bool ranges = w.Mode() == TraceStepGroup::EditTraces && !w.IsChecked("insert zero traces");
    for (int32_t i = 1; i <= table.Count; ++i) {
      const auto k = static_cast<size_t>(i);
      if (ranges) {
        plot::DrawTraceRangeMarks(picture, table.TraceNumbers[k], RoundedTrace(table.Values[k]), 1, true);
      } else {
        plot::DrawTraceMarkBox(picture, table.TraceNumbers[k], 1, true);
      }
    }
  }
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

void TTraceInterpolationProcessing::ReadEditGrid(QObject* Sender) {
  const AnalysisWindowHandOverHooks& analysis = AnalysisWindowHandOver;
  // "actualize profile" of "move" plots the section anew and shows each listed trace at its
  // new time over it.
  const bool showMovedTraces = IsChecked("move") && Sender != nullptr && Sender == ActualizeProfile;
  if (showMovedTraces) ReplotDataAnalysisWindow(this);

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
      table.TraceNumbers[i] = RoundedTrace(*first);
    }
    if (showMovedTraces) {
      ProcessingWindowPointState& point = ProcessingWindowPoint;
      point.ReferenceTraceNumber = table.TraceNumbers[i];
      point.ClickedTime = table.Values[i];
      if (analysis.DrawMovedTrace) analysis.DrawMovedTrace(point.ReferenceTraceNumber, point.ClickedTime);
    }
  }
  appender.ReportOverflow();
  // The clean section takes the earlier overlay away (the replot of "move" has done so).
  if (!showMovedTraces && analysis.ClearFirstSectionOverlay) analysis.ClearFirstSectionOverlay();

  // The table goes back to the grid in trace order, but for the polygons, whose vertex order
  // is the order of the clicks.
  if (!IsPolygonFilterStep(*this)) SortEditValues();
  SetEditToStringGrid();
  if (markers) UpdateCumulativeMarkers();
  // An empty table has nothing to show (an empty muting curve would hatch a line at the edge).
  if (analysis.FirstSectionPicture && table.Count > 0) {
    platform::Picture& picture = analysis.FirstSectionPicture();
    DrawEditOverlay(*this, picture);
    picture.Repaint();
  }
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

bool TTraceInterpolationProcessing::TakesClickedPoints() const {
  const shell::ProcessingStep& step = shell::StepGlobals.CurrentStep;
  if (mode_ == TraceStepGroup::Interpolation &&
      (IsChecked("markerinterpol") || IsChecked("split file") ||
       (IsChecked("create 3D-ensembles") && step.IntParams[CreateEnsemblesParams::Manual] == 1))) {
    return true;
  }
  if (IsDistanceGridStep(*this) || IsChecked("insert zero traces")) return true;
  if (mode_ == TraceStepGroup::EditTraces) {
    for (const char* name : {"remove", "reverse polarity", "interpolate", "extract", "replace", "duplicate", "move",
                             "set to zero", "swap 2 timeblocks"}) {
      if (IsChecked(name)) return true;
    }
    if (IsChecked("insert profile") && !AttachSecondProfile->isChecked()) return true;
  }
  const QRadioButton* polygon = CheckedPolygonFilter();
  return polygon != nullptr && IsPolygonPhase2(polygon) && FKSpectrumInput->ItemIndex() == 0;
}

void TTraceInterpolationProcessing::TakeClickedPoint() {
  if (!TakesClickedPoints()) return;
  const ProcessingWindowPointState& point = ProcessingWindowPoint;
  QTableWidget& grid = *StringGrid1;
  if (RemoveMarker->isChecked()) {
    // The entry of the trace nearest to the clicked one, the first of equally near ones.
    const shell::EditPointTable& table = shell::EditValues;
    int32_t nearest = 0;
    int64_t nearestDifference = 100000;
    for (int32_t i = 1; i <= table.Count; ++i) {
      const int64_t difference = std::abs(int64_t{table.TraceNumbers[static_cast<size_t>(i)]} - point.ReferenceTraceNumber);
      if (difference < nearestDifference) {
        nearest = i;
        nearestDifference = difference;
      }
    }
    // The grid's own removal of that row: mark, rows below moved up, table read again.
    if (nearest > 0 && nearest < grid.rowCount()) {
      StringGrid1MouseDown(nearest, 0);
    } else {
      ReadEditGrid(nullptr);
    }
    return;
  }

  // The row the point goes into: after the last filled one; for "move" the row of the trace
  // when it is listed already.
  const auto filled = [&grid](int r) {
    const std::string text = GridCellText(grid, r, 1);
    return !text.empty() && text != "0";
  };
  int row = 0;
  for (int r = 1; r < grid.rowCount(); ++r) {
    if (!filled(r)) continue;
    row = r;
    if (IsChecked("move") && shell::TextToFloat(GridCellText(grid, r, 1)) == static_cast<double>(point.ReferenceTraceNumber)) {
      row = r - 1;
      break;
    }
  }
  row = IsChecked("insert profile") && row >= 1 ? 1 : row + 1;
  const bool added = row >= grid.rowCount();
  if (added) grid.setRowCount(row + 1);

  writingTexts_ = true;
  const bool polygon = IsPolygonFilterStep(*this);
  if (IsChecked("markerinterpol")) {
    if (added) {
      SetGridCell(grid, row, 2,
                  GridNumberText(shell::StepGlobals.CurrentStep.FloatParams[MarkerInterpolParams::MarkerIncrement]));
    }
  } else if (IsChecked("move") || (IsDistanceGridStep(*this) && !IsChecked("manual gain (x)"))) {
    SetGridCell(grid, row, 2, GridNumberText(point.ClickedTime));
  } else if (polygon) {
    SetGridCell(grid, row, 1, GridNumberText(point.ClickedDistance));
    SetGridCell(grid, row, 2, GridNumberText(point.ClickedTime));
  } else if (!IsChecked("manual gain (x)") && !IsChecked("insert zero traces")) {
    SetGridCell(grid, row, 2, QString::number(point.ClickedRangeEnd));
  }
  if (IsDistanceGridStep(*this)) {
    SetGridCell(grid, row, 1, GridNumberText(point.ClickedDistance));
  } else if (!polygon) {
    SetGridCell(grid, row, 1, QString::number(point.ReferenceTraceNumber));
  }
  writingTexts_ = false;
  RenumberGridRows();
  ReadEditGrid(nullptr);
}

}  // namespace processing
