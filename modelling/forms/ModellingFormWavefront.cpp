// The ray panel's "wavefront-inversion": a forward and a reverse refraction branch (handed over
// by the travel-time window or read from a pick file) become a new refractor layer of the model,
// its depths from the least travel-time fields of the branch points and its velocities from
// line fits, which the linear regression window shows for refitting.
#include <QComboBox>
#include <QCheckBox>
#include <QScopeGuard>
#include <QGridLayout>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "modelling/FDParameters.h"
#include "modelling/LayerPointEdit.h"
#include "modelling/LayerSearch.h"
#include "modelling/ModellingState.h"
#include "modelling/RunGrids.h"
#include "modelling/SurfaceDistances.h"
#include "modelling/TravelTimeForwardReverse.h"
#include "modelling/WavefrontInversion.h"
#include "modelling/forms/LinearRegressionForm.h"
#include "modelling/forms/ModelTableForm.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormWidgets.h"
#include "modelling/forms/ModellingFormsState.h"
#include "modelling/forms/ModellingPanelNumbers.h"
#include "modelling/forms/RayRunContext.h"
#include "pickfiles/PickFile.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/ParallelParts.h"
#include "platform/PlatformState.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "plot/Units.h"
#include "shell/project/ProjectTree.h"
#include "shell/scans/ScanState.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// Turns a forward and a reverse refraction branch into a new refractor layer. The picks go into
// the calculated travel-time set, are checked and resampled, and add their travel-time fields
// batch by batch to one shared result; from this the depths are found and set as points of the new
// layer. The same points then feed the line fits for the velocities, which the regression window
// shows. WavefrontInversionRefused belongs before the run, as it makes sure that a layer is free.
// The calculated set serves as working storage and is emptied when the run ends.
constexpr int32_t kTopographyLayer = 1;
constexpr const char* kPickFilter = "pick data (*.PCK,*.TTC)|*.PCK;*.TTC";

// The topography layer's points, x and z apart.
void TopographyLine(const TModelRecord& model, std::vector<float>& xs, std::vector<float>& zs) {
  const TLayerRecord& layer = model.Layers[kTopographyLayer];
  // Layer points count from 1, and the stored number is limited to what a layer can hold.
  const int32_t n = std::min<int32_t>(layer.NumberOfPoints, MaxLayerPoints);
  for (int32_t i = 1; i <= n; ++i) {
    xs.push_back(layer.Points[i].X);
    zs.push_back(layer.Points[i].Z);
  }
}

}  // namespace

void TModellingForm::CreateWavefrontVelocityNumber(QWidget* box, QGridLayout* grid, int row) {
  WavefrontVelocityNumber =
      modellingwidgets::AddGridEdit(box, grid, row, 0, "WavefrontVelocityNumber", "nr. of diff. velocities");
  WavefrontVelocityNumber->setText(QStringLiteral("1"));
  // Finishing the entry and starting the inversion go through the same field description, so both
  // apply the same rules.
  connect(WavefrontVelocityNumber, &QLineEdit::editingFinished, this,
          [this] { TakePanelNumber(WavefrontVelocityNumberField()); });
}

PanelNumber TModellingForm::WavefrontVelocityNumberField() {
  PanelNumber number;
  number.Edit = WavefrontVelocityNumber;
  number.Kind = PanelNumberKind::Integer;
  number.Get = [this]() -> std::optional<double> { return wavefrontVelocityNumber_; };
  // The fraction is dropped and at least one velocity is kept: 0 becomes 1.
  number.Set = [this](double value) { wavefrontVelocityNumber_ = std::max(static_cast<int32_t>(value), 1); };
  return number;
}

// True means that the run must not start. The number is read here as well, so an entry the user is
// still editing is not missed.
bool TModellingForm::WavefrontInversionRefused() {
  if (!TakePanelNumbers({WavefrontVelocityNumberField()})) return true;
  // The refractor becomes a new layer: with the last layer in use there is none left.
  if (ModelData->Layers[MaxLayers].NumberOfPoints > 0) {
    platform::ShowInformation("max. number of layers reached");
    return true;
  }
  return false;
}

bool TModellingForm::TakeWavefrontPicks() {
  ModelTravelTimeState& sets = ModelTravelTimes;
  // A set handed over by the travel-time window is used once: the mode goes back to 0, and the
  // next run asks for a file. An empty hand-over leads to the file dialog too.
  if (ModellingOpenMode == 1 && TravelTimeData.CombinedTravelTimeCount > 0) {
    sets.CalcTravelTimes = TravelTimeData.CombinedTravelTimes;
    sets.CalcTravelTimeCount = TravelTimeData.CombinedTravelTimeCount;
    ModellingOpenMode = 0;
    return true;
  }
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "LINEDATA");
  request.filter = kPickFilter;
  int filterIndex = 1;
  const std::vector<std::string> chosen = platform::ChooseOpenFilesWithFilter(request, filterIndex);
  if (chosen.empty()) return false;
  picks::PickFileLoadOptions options;
  options.Format = filterIndex;
  bool failed = false;
  // The branches have to be together in one file, as just the first chosen is read.
  std::string name = chosen.front();
  picks::LoadPickFile(sets.CalcTravelTimeCount, sets.CalcTravelTimes, failed, name, options);
  return !failed && sets.CalcTravelTimeCount > 0;
}

void TModellingForm::RunWavefrontInversion(RayRunContext& run) {
  ModelTravelTimeState& sets = ModelTravelTimes;
  // Empties the set on each way out, including a cancelled dialog, a refused point and a stopped
  // run.
  const auto consumed = qScopeGuard([&sets] { sets.CalcTravelTimeCount = 0; });
  if (!TakeWavefrontPicks()) return;
  picks::TotalLineGraphRecord& input = sets.CalcTravelTimes;
  CheckForwardReverseTravelTimes(input, sets.CalcTravelTimeCount,
                                 std::string(input.LineGraphHeader.DistanceDimension), plot::GetSubTimeUnitFactor());
  const ForwardReverseMaxima maxima = GetMaxTravelTimesPerSide(input, sets.CalcTravelTimeCount);
  const auto maxForward = static_cast<float>(maxima.MaxForwardTime);
  const auto maxReverse = static_cast<float>(maxima.MaxReverseTime);
  // Both branches should reach the same time between the two shot points, so the mean evens out
  // picking errors: 80 and 84 give 82. The maxima are taken before the resampling.
  const float reciprocalTime = (maxForward + maxReverse) * 0.5F;
  picks::TotalLineGraphRecord work;
  ResampleTravelTimesEquidistant(input, work, sets.CalcTravelTimeCount, static_cast<float>(RayParameters.DeltaX));
  const ReceiverLineStart start = GetReceiverLineStart(input, sets.CalcTravelTimeCount);
  // Read after the resampling, which can change the number of points. A single point makes no
  // profile.
  const int32_t total = sets.CalcTravelTimeCount;
  if (total < 2) return;

  // A copy, so the chosen raster name does not get into the panel's own ray parameters.
  TRayTracingRecord grid = RayParameters;
  if (!run.ChosenRaster.empty()) grid.ModelName = run.ChosenRaster;
  std::vector<WavefrontPoint> points;
  std::vector<float> forwardPositions;
  for (int32_t i = 0; i < total; ++i) {
    const picks::LineGraphValueRecord& p = input.LineGraphValues[static_cast<std::size_t>(i)];
    const double dx = p.ReceiverX - start.X;
    const double dy = p.ReceiverY - start.Y;
    // The position along the line is the start distance plus the straight distance from the first
    // receiver: a start of 10 with offsets of 30 and 40 gives 60.
    const auto s = static_cast<float>(start.Distance + std::sqrt(dx * dx + dy * dy));
    points.push_back({s, static_cast<float>(p.Time), p.SourceX >= 0});
    // The sign of SourceX tells the branches apart: zero or more is forward, negative is reverse.
    if (p.SourceX >= 0) forwardPositions.push_back(s);
  }

  WavefrontFields fields;
  fields.Assign(grid);
  FDRayTracingCall base;
  base.Columns = run.Nodes.Columns();
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("traveltime inversion started", total);
  // Closes the progress display on each return below.
  const auto finished = qScopeGuard([&progress] { progress.Finish(); });
  progress.SetText("traveltime inversion started");
  const ModelPlotState& v = ModelPlot;
  const int width = platform::ParallelWidth();
  // A cancel request left over from earlier work would otherwise stop this run after its first
  // batch.
  platform::CancelProcessing = false;
  for (int32_t first = 0; first < total; first += width) {
    // The last batch may be smaller: 10 points with a width of 4 run as 4, 4 and 2.
    const int32_t batch = std::min(width, total - first);
    std::vector<TRayTracingRecord> records;
    for (int32_t k = 0; k < batch; ++k) {
      records.push_back(WavefrontPointRecord(grid, points[static_cast<std::size_t>(first + k)].Position));
      // One refused point ends the whole run, before the fields of its batch are computed.
      if (!CheckRayParameters(records.back(), *ModelData, {v.PlotXMin, v.PlotXMax, v.PlotZMin, v.PlotZMax})) return;
    }
    const std::span<const WavefrontPoint> part(points.data() + first, static_cast<std::size_t>(batch));
    if (!AddWavefrontPointFields(records, part, maxForward, maxReverse, base, fields, width)) return;
    for (int32_t k = 1; k <= batch; ++k) {
      progress.SetText("traveltime " + std::to_string(first + k) + " of " + std::to_string(total) + " finished");
      progress.SetPosition(first + k);
    }
    // Events are handled between batches, so a cancel takes effect when the current batch is done.
    // The layer is built after the loop, so a stopped run adds none.
    progress.ProcessPendingEvents();
    if (platform::CancelProcessing) {
      platform::CancelProcessing = false;
      return;
    }
  }
  BuildRefractorLayer(fields, forwardPositions, reciprocalTime, total);
}

void TModellingForm::BuildRefractorLayer(const WavefrontFields& fields, const std::vector<float>& forwardPositions,
                                         float reciprocalTime, int32_t pointCount) {
  TModelRecord& model = *ModelData;
  // Pending table entries go into the model first, because the table is filled from the model
  // again at the end.
  if (ModelTableForm) ModelTableForm->GetParametersFromStringGrid1(false);
  SetActLayerToLastLayer(model);
  // The new layer follows the last one in use: with three layers it is the fourth.
  ActLayer = std::min(ActLayer + 1, MaxLayers);
  RayParameters.OutputScale = RefractorOutputScale(pointCount, RayParameters.OutputScale);
  SetChangeBox->setCurrentIndex(SetPointMode);
  RegressionPoints regression;
  for (const RefractorPoint& p :
       FindRefractorPoints(fields, RayParameters, forwardPositions, reciprocalTime, RayParameters.OutputScale)) {
    // If the layer takes no further point the loop ends, so the regression holds just the points
    // that are also in the layer.
    if (!EditActLayerPoint(model, SetPointMode, p.Position, p.Depth, PointDefaults)) break;
    regression.Add(p.Position, p.ForwardTime, p.ReverseTime);
  }
  if (TopographyBox->isChecked()) {
    std::vector<float> xs;
    std::vector<float> zs;
    TopographyLine(model, xs, zs);
    // Positions counts from 1, so element 0 is left out here and when the results are copied back.
    const std::span<const float> own(regression.Positions.data() + 1, regression.Positions.size() - 1);
    // With topography the fits use distances along the surface, as the waves start and arrive
    // there; the layer points keep their horizontal positions.
    const std::vector<float> along = ConvertToSurfaceDistances(own, xs, zs);
    std::copy(along.begin(), along.end(), regression.Positions.begin() + 1);
  }
  if (regression.Count() > 0) ShowWavefrontRegression(std::move(regression));
  // Back from setting points to choosing layers, so the next click in the model does not change
  // the new layer.
  SetChangeBox->setCurrentIndex(ChooseLayerMode);
  ActualizeParameterPanels();
  if (ModelTableForm) ModelTableForm->ActualizeStringGrid1(false);
  CalcTravelTimeAxisRange();
  RedrawModel(false, true, false, true);
}

void TModellingForm::ShowWavefrontRegression(RegressionPoints regression) {
  shell::EditPointTable& ranges = shell::EditValues;
  // One range for each velocity asked for. The ranges have to exist before they are fitted, and be
  // fitted before the layer takes their velocities.
  SetRegressionRanges(regression.Count(), wavefrontVelocityNumber_, ranges);
  FitRegressionRanges(regression, static_cast<float>(RayParameters.XMin), ranges);
  // The layer has its velocities before the window opens, so they stay even if the user closes it
  // without refitting.
  TakeOverRangeVelocities(*ModelData, ActLayer, ranges, true);
  if (!LinearRegressionForm) {
    LinearRegressionForm = new TLinearRegressionForm(this);
    // Clears the global pointer when the window is destroyed, by the delete below or otherwise, so
    // the next run creates a new one.
    connect(LinearRegressionForm, &QObject::destroyed, [] { LinearRegressionForm = nullptr; });
  }
  LinearRegressionForm->setWindowTitle(QStringLiteral("velocity determination using linear regression"));
  LinearRegressionForm->SetRegressionPoints(std::move(regression));
  LinearRegressionForm->FormResize();
  // Blocks until the window is closed, so the points and the size have to be set before.
  LinearRegressionForm->exec();
  delete LinearRegressionForm;
}

}  // namespace modelling
