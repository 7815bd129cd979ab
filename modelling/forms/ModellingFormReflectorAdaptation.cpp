// "adapt reflector" of the ray panel: the upper boundary of the actual layer fitted to the data
// travel times by repeated ray runs, each iteration reported in <MODEL>/ADAPTATION.REP.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <string>
#include <vector>

#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/ReflectorAdaptation.h"
#include "modelling/RunGrids.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormWidgets.h"
#include "modelling/forms/TravelTimeStatistics.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "shell/forms/ListBoxForm.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

void ShowIteration(platform::Progress& progress, int32_t iteration) {
  progress.SetText("reflector adaptation started\n\niteration: " + std::to_string(iteration));
}

// The report as one piece, so that a failed write leaves the file that stood there.
bool WriteAdaptationReport(const std::string& path, const std::string& report) {
  platform::AtomicFileWriter out;
  if (!out.Begin(path)) return false;
  out.File().Bytes().Write(report);
  return out.Commit();
}

}  // namespace

void TModellingForm::CreateAdaptationControls(QGridLayout* grid, int& row) {
  AdaptActualReflector = modellingwidgets::NewButton(RayGroupBox, "AdaptActualReflector", "adapt reflector", true);
  // Disabled at first; AdaptActualReflectorClick treats a checked but disabled button as not
  // pressed.
  AdaptActualReflector->setEnabled(false);
  grid->addWidget(AdaptActualReflector, row++, 0, 1, 2);
  connect(AdaptActualReflector, &QToolButton::clicked, this, [this] { AdaptActualReflectorClick(); });
  // The three boxes must exist before this call. Only a user's click reaches the handler, as
  // setChecked from code emits no clicked signal.
  for (QCheckBox* box : {Reflections_check, Refractions_check, ReflectionsActLayer}) {
    connect(box, &QCheckBox::clicked, this, [this] { Reflections_checkClick(); });
  }
}

// Goes through all three conditions before returning, so the user sees each problem in one go. It
// shows the messages itself; the caller only has to release the button.
bool TModellingForm::CheckAdaptationInput() {
  bool ok = true;
  if (RayOutputType->currentText() != QStringLiteral("data traveltimes")) {
    platform::ShowError("calculate must be set to data traveltimes");
    ok = false;
  }
  if (ModelTravelTimes.DataTravelTimeCount == 0) {
    platform::ShowError("no data traveltimes loaded");
    ok = false;
  }
  // Written as a negated comparison so that a NaN is refused too. The increment later serves as
  // table spacing and, halved, as the bin of the misfit.
  if (!(RayParameters.DeltaX > 0)) {
    platform::ShowError("space increment <= 0");
    ok = false;
  }
  return ok;
}

// Draws the differences into the second picture and returns their statistics. They refer to the
// calculated travel times of the latest ray run, so a changed model needs a new run before its
// misfit can be shown.
TravelTimeDifferenceRange TModellingForm::ShowAdaptationMisfit(float bin) {
  const ModelTravelTimeState& sets = ModelTravelTimes;
  const TravelTimeDifferenceRange misfit =
      ShowTravelTimeDifferences(sets.DataTravelTimes, sets.DataTravelTimeCount, sets.CalcTravelTimes,
                                sets.CalcTravelTimeCount, Image2->Picture().GetCanvas(), bin, false, false);
  Image2->update();
  return misfit;
}

// Each iteration runs the rays, moves the boundary with AdaptReflectorStep, and hands the misfit
// to the schedule, which decides whether to go on, restore the model, or restore and end. A click
// that releases the button only clears AdaptReflectorDown and redraws.
void TModellingForm::AdaptActualReflectorClick() {
  const auto release = [this] {
    AdaptActualReflector->setChecked(false);
    ModelView.AdaptReflectorDown = false;
  };
  const bool panelsTaken = GetParametersFromPanels();
  ModelView.AdaptReflectorDown = AdaptActualReflector->isChecked() && AdaptActualReflector->isEnabled();
  ResetPlotButtonClick(nullptr);
  if (!AdaptActualReflector->isChecked()) return;
  const ModelPlotState& v = ModelPlot;
  // The order matters: both model pointers are tested before CheckRayParameters dereferences the
  // model, and the first failure skips the remaining checks and their messages.
  if (!panelsTaken || !ModelData || !UndoModelData ||
      !CheckRayParameters(RayParameters, *ModelData, {v.PlotXMin, v.PlotXMax, v.PlotZMin, v.PlotZMax}) ||
      !CheckAdaptationInput()) {
    release();
    return;
  }
  const std::string reportPath = platform::JoinPath(ModelFolder(), "ADAPTATION.REP");
  // Taken once, so that the iterations and the report heading keep to one layer even if ActLayer
  // changes while events are processed.
  const int32_t layer = ActLayer;
  std::string report = AdaptationReportHeading(layer);
  // Called on each way out from here on. After a refused or invalid iteration count the report
  // therefore consists of its heading alone, and it is still written and shown.
  const auto finish = [this, &reportPath, &report] {
    if (!WriteAdaptationReport(reportPath, report)) platform::ShowError("error during writing file " + reportPath);
    shell::ShowTextFileInListBox(reportPath, *ListBox1, *ExitListBox1);
    ListBox1->raise();
    ExitListBox1->raise();
    ResetPlotButtonClick(nullptr);
  };

  std::string answer = "5";
  if (!platform::AskText("number of iteration steps", "enter the number of iterations", answer) || answer.empty()) {
    finish();
    return;
  }
  int32_t iterations = 0;
  if (!shell::TextToInteger(answer, iterations)) {
    platform::ShowError("'" + answer + "' is not a valid integer value");
    finish();
    return;
  }

  const float d = RayParameters.DeltaX;
  // Half the increment, used both for the step's H and as the misfit bin: an increment of 0.5
  // gives 0.25.
  const float h = d / 2;
  const float x0 = ModelData->XMin;
  std::string velocityRaster;
  ModelFolderFile(RayParameters.ModelName, ".FDP", velocityRaster);
  // Appends one iteration to the report. A null `coverage` marks a block without the coverage; the
  // reflection points are read at the time of the call, so they are those of the latest run.
  const auto block = [&](const TravelTimeDifferenceRange& misfit, int32_t iteration,
                         const std::vector<int32_t>* coverage) {
    const AdaptationIteration entry{iteration, misfit.MeanAbsolute, misfit.Mean, misfit.Count,
                                    ModelTravelTimes.DataTravelTimeCount};
    report += AdaptationReportBlock(entry, coverage, ReflectionPoints, x0, d, shell::GlobalSettings.PickPlaces,
                                    shell::GlobalSettings.PickDecimalPlaces);
  };

  // Stays set for the whole loop; the breaks below all lead to the line that clears it.
  AdaptationRunning = true;
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("reflector adaptation", iterations);
  progress.SetPosition(0);
  std::vector<int32_t> coverage;
  AdaptationSchedule schedule(iterations);
  bool firstRun = true;
  while (schedule.Next()) {
    const int32_t k = schedule.Iteration();
    ShowIteration(progress, k);
    // Cleared before the pending events are taken, so an old Cancel cannot end the adaptation
    // before it starts.
    platform::CancelProcessing = false;
    progress.SetPosition(k);
    progress.ProcessPendingEvents();
    if (platform::CancelProcessing) break;
    // The first run goes out as an ordinary start, which shows the log; the repeats name the
    // adaptation as sender and leave it hidden.
    StartRayButtonClick(firstRun ? RayRunSender::StartButton : RayRunSender::AdaptActualReflector);
    firstRun = false;
    // The data travel time run writes its own text into the same progress window, so the iteration
    // is put back.
    ShowIteration(progress, k);
    // Leaves before the step, so a failed run does not move the boundary.
    if (RayRunError) break;

    // Filled anew in each iteration, as the calculated travel times come from the run just made
    // and the divisor from the schedule.
    ReflectorStep step;
    step.Table = ReflectionPoints;
    step.X0 = x0;
    step.Z0 = ModelData->ZMin;
    step.D = d;
    step.VelocityRaster = velocityRaster;
    step.NX = RayParameters.NX;
    step.NZ = RayParameters.NZ;
    const ModelTravelTimeState& sets = ModelTravelTimes;
    step.Times = {&sets.DataTravelTimes, sets.DataTravelTimeCount, &sets.CalcTravelTimes, sets.CalcTravelTimeCount,
                  ModelView.TravelTimeProjection};
    step.H = h;
    step.Divisor = schedule.Divisor();
    step.ZMax = ModelPlot.PlotZMax;
    step.Layer = layer;
    AdaptReflectorStep(step, *ModelData, *UndoModelData, coverage);
    ResetPlotButtonClick(nullptr);
    // Rates the run made at the top of this iteration, thus the boundary as it was before the step
    // above.
    const TravelTimeDifferenceRange misfit = ShowAdaptationMisfit(h);
    const AdaptationSchedule::Decision decision = schedule.AfterMisfit(static_cast<float>(misfit.MeanAbsolute));
    if (decision.Report != AdaptationSchedule::Block::None) {
      block(misfit, k, decision.Report == AdaptationSchedule::Block::WithCoverage ? &coverage : nullptr);
    }
    // Continue keeps the adapted model for the next run; the other decisions go on to copy the
    // undo model back.
    if (decision.Then == AdaptationSchedule::Action::Continue) continue;
    *ModelData = *UndoModelData;
    if (decision.Then == AdaptationSchedule::Action::RestoreAndEnd) {
      // The calculated travel times still belong to the rejected model, so the rays are run once
      // more before the closing misfit is drawn and reported.
      StartRayButtonClick(RayRunSender::AdaptActualReflector);
      ResetPlotButtonClick(nullptr);
      block(ShowAdaptationMisfit(h), k, &coverage);
    }
  }
  AdaptationRunning = false;
  progress.Finish();
  finish();
}

}  // namespace modelling
