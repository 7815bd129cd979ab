// The geometry view of the CMP panel's standard geometry box: the shots and receivers of the
// geometry arrays on the line map (or, with "use GPS Map", on the web map), one shot chosen in
// the geometry table marked there, and the CMP coverage beside the box and in the chart window.
#include <QCheckBox>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "analysis/CmpCoverage.h"
#include "analysis/forms/DataAnalysis.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/SingleChartForm.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/MapFormsState.h"
#include "platform/Prompter.h"
#include "platform/qt/LineChart.h"
#include "platform/qt/Win1252.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/CmpGeometrySave.h"
#include "velocity/EnsembleExtraction.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

// A key of blanks counts as no key, so the web map is not started with it.
bool MapServiceKeySet() { return shell::GlobalSettings.GPSMapAPIKey.find_first_not_of(' ') != std::string::npos; }

}  // namespace

// Works as a switch: pressed, it writes the scratch copy, opens one of the two maps and draws the
// coverage; released, it hides the coverage and closes the map that the GPS box names.
void TDataAnalysis::ViewCompleteGeometryClick() {
  const bool down = ViewCompleteGeometry->isChecked();
  CMPCoverage->setFixedWidth(110);
  CMPCoverage->setVisible(down);
  if (!down) {
    if (ViewGeometryWithinGPSMap->isChecked()) {
      if (maps::GPSMapForm != nullptr) maps::GPSMapForm->close();
    } else if (maps::IntChoiceForm != nullptr) {
      maps::IntChoiceForm->close();
    }
    return;
  }
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The map reads the geometry from the trace headers of a scratch copy of the line.
  bool error = false;
  // With false the profile's own headers stay as they are, so edits can be viewed before the user
  // decides to save them.
  velocity::SaveGeometryToTraceHeaders(h.DataFileNames[1], h.HeaderFileName4, false, error);
  if (error) {
    // Without a scratch copy there is no map to show, so the button and the coverage go back to
    // the closed state.
    ViewCompleteGeometry->setChecked(false);
    CMPCoverage->hide();
    return;
  }
  const std::string source = h.DataFileNames[1];
  // The maps take the file of slot 1 from this shared name, so it points to the scratch copy while
  // they open. It is put back below, and a return added between the two would leave the window on
  // the copy.
  h.DataFileNames[1] = shell::Globals.OutputFileName;
  if (maps::GPSMapForm != nullptr) maps::GPSMapForm->MapCurrentShot = 0;
  if (ViewGeometryWithinGPSMap->isChecked()) {
    if (maps::GPSMapForm != nullptr) maps::GPSMapForm->show();
    // Without a key or a form the web map is given up: the box is unchecked and the form closed.
    // The line map is not opened in its place; that takes another click.
    if (MapServiceKeySet() && maps::GPSMapForm != nullptr) {
      maps::GPSMapForm->FormShow(maps::WebMapRequest(maps::WebMapCaller::CompleteGeometry));
    } else {
      ViewGeometryWithinGPSMap->setChecked(false);
      if (maps::GPSMapForm != nullptr) maps::GPSMapForm->close();
    }
  } else {
    if (maps::IntChoiceForm == nullptr) maps::IntChoiceForm = new maps::TIntChoiceForm(this);
    maps::TIntChoiceForm& map = *maps::IntChoiceForm;
    maps::LineMapRequest request = LineMapRequestFor(maps::LineMapOpener::CompleteGeometry);
    // Closing the map from its own window releases the button, which would otherwise stay down
    // with no map open.
    request.Closed = [this] { ViewCompleteGeometry->setChecked(false); };
    map.show();
    map.FormShow(request);
    if (map.IntChoiceNoCoordinates) platform::ShowWarning("0 values for traceheadercoordinates found");
  }
  h.DataFileNames[1] = source;
  DrawCMPCoverageChart();
}

// The counts are indexed by CMP number, so the value for CMP 12 is counts[12], while the chart
// spans just the first to the last CMP.
void TDataAnalysis::DrawCMPCoverageChart() {
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  const std::vector<int32_t> counts = CountCMPCoverage(shell::FileHeader.NumberOfTraces);
  platform::LineChart& chart = *CMPCoverage;
  chart.ClearDrawing();
  chart.SetXRange(g.FirstCmp, g.LastCmp);
  // The start is held within the counts because a subspan beginning past the end is undefined.
  // With a first CMP of 5 and 20 counts, the 15 from index 5 on set the vertical range; when none
  // are left, the range stays as it was.
  const auto shown = std::span(counts).subspan(std::min<size_t>(static_cast<size_t>(std::max(g.FirstCmp, 0)),
                                                                counts.size()));
  if (!shown.empty()) {
    const auto [low, high] = std::minmax_element(shown.begin(), shown.end());
    chart.SetYRange(*low, *high);
  }
  chart.SetDataColor(Qt::black);
  chart.SetLineWidth(1);
  chart.MoveTo(0, 0);
  std::vector<QPointF> points;
  for (int32_t c = g.FirstCmp; c <= g.LastCmp; ++c) points.emplace_back(c, counts[static_cast<size_t>(c)]);
  chart.DrawThrough(points);
}

// Counts again instead of using the small chart's points, so the window shows the geometry as it
// is at the click. The numbers are copied to float because the chart window is given a vector of
// floats.
void TDataAnalysis::CMPCoverageClick() {
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  const std::vector<int32_t> counts = CountCMPCoverage(shell::FileHeader.NumberOfTraces);
  const std::vector<float> values(counts.begin(), counts.end());
  if (io::SingleChartForm == nullptr) io::SingleChartForm = new io::TSingleChartForm(this);
  io::TSingleChartForm& window = *io::SingleChartForm;
  window.show();
  window.FormShow(CMPCoverage);
  window.ShowSingleChart01(g.FirstCmp, g.LastCmp, 1.0, values, "CMP coverage");
}

// Reacts to the first column, whose text is taken as the shot number, and only while the geometry
// view and the CMP mode are both on; elsewhere in the table a selection marks nothing.
void TDataAnalysis::EditStringGrid1SelectCell(int32_t ACol, int32_t ARow) {
  if (ACol != 0 || !ViewCompleteGeometry->isChecked() || !SpeedCMPProcessing->isChecked()) return;
  const QTableWidgetItem* cell = EditStringGrid1->item(ARow, 0);
  // QTableWidget returns null for a cell that was never given an item.
  if (cell == nullptr) return;
  const std::string text = platform::ToWin1252(cell->text());
  int32_t shot = 0;
  if (!shell::TextToInteger(text, shot)) {
    platform::ShowError("'" + text + "' is not a valid integer value");
    return;
  }
  if (ViewGeometryWithinGPSMap->isChecked()) {
    if (maps::GPSMapForm != nullptr) maps::GPSMapForm->ViewCMPGeometry(false, shot);
    return;
  }
  if (maps::IntChoiceForm == nullptr) return;
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  // First and last are the same shot, so the index is built for this one ensemble.
  const velocity::EnsembleIndex shots(velocity::EnsembleKind::Shot, g.CMPIndexTraceCount, shot, shot);
  std::vector<velocity::EnsembleEntry> lists;
  velocity::CollectEnsembleTraces(shots, shot, lists);
  velocity::SortEnsembleTraces(velocity::EnsembleKind::Shot, lists);
  maps::TIntChoiceForm& map = *maps::IntChoiceForm;
  map.ActualizeActPosition(0, 0, true, platform::clBlack, 1);
  // Entry 0 is filler and the traces begin at 1, so a size of 1 means that the shot has no traces
  // and nothing is marked.
  for (size_t k = 1; k < lists.size(); ++k) {
    const auto t = static_cast<size_t>(lists[k].TraceNumber);
    map.ActualizeActPosition(g.GeometryReceiverX[t], g.GeometryReceiverY[t], false, platform::clRed, 3);
  }
  // The shot position is stored with each trace; the first trace of the sorted list supplies it.
  if (lists.size() > 1) {
    const auto first = static_cast<size_t>(lists[1].TraceNumber);
    map.ActualizeActPosition(g.GeometryShotX[first], g.GeometryShotY[first], false, platform::clBlue, 3);
  }
}

}  // namespace analysis
