// The ray start on the loaded data travel times: one run per shot of the data picks, with the
// receivers at the picks, each named from its source coordinate (or its running number), with
// the progress window and Cancel; afterwards, on request, the shots' files joined into one.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <string>
#include <vector>

#include "modelling/DataShotFileJoin.h"
#include "modelling/DataTravelTimeShots.h"
#include "modelling/ModellingState.h"
#include "modelling/RunGrids.h"
#include "modelling/SourceReceiverPlacement.h"
#include "modelling/TravelTimeDistanceSync.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "modelling/forms/RayRunContext.h"
#include "pickfiles/PickFile.h"
#include "platform/PlatformState.h"
#include "platform/Progress.h"
#include "platform/qt/Win1252.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace modelling {

namespace {

// Upper bound of the running shot number in the second pass; the first pass still names and logs
// all the shots.
constexpr int32_t kMaxDataShots = 5000;
// Scales pick counts down to steps of the progress window: 237 picks give 23 steps, and a shot
// ending at pick 237 sets position 237 / 10 = 23, the end of the bar.
constexpr int32_t kPicksPerProgressStep = 10;

std::string ShotPickFile(const std::string& name) {
  return platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "LINEDATA"), name + ".PCK");
}

// The shot's pick file into `picks`, replacing them or appended.
void LoadShotPicks(const std::string& name, bool replace, picks::TotalLineGraphRecord& picks, int32_t& count) {
  picks::PickFileLoadOptions options;
  // With a reset the file's picks replace the set; otherwise `count` carries on from the picks
  // already there, so a caller must pass the count that belongs to `picks`.
  options.ResetCount = replace;
  bool failed = false;
  std::string file = ShotPickFile(name);
  picks::LoadPickFile(count, picks, failed, file, options);
}

}  // namespace

// Works through the form's own controls: for each shot the name goes into the edit, the parameters
// are taken over and checked, the geometry is set and the rays are computed; the resulting pick
// file is then loaded back into CalcTravelTimes. What the caller needs afterwards is left in
// `run`: Computed, ShotNames and DataShotsJoin, the last two for JoinDataTravelTimeShotFiles.
void TModellingForm::RunDataTravelTimeShots(RayRunContext& run) {
  ModelTravelTimeState& sets = ModelTravelTimes;
  const ModelPlotState& v = ModelPlot;
  const bool threeD = Ray3DCheckBox->isChecked();
  // Kept because the loop below writes each shot's name into RayFileNameEdit; the join puts this
  // name back and uses it for the joined file.
  run.EnteredOutputName = RayParameters.OutputName;
  Memo1->clear();
  // Repeated runs of the reflector adaptation fill the log without showing it.
  if (run.Sender != RayRunSender::AdaptActualReflector) Memo1->show();
  AppendShotLogHead(*Memo1);
  const bool allOneShot = AllPicksOneShot(sets.DataTravelTimes, sets.DataTravelTimeCount);
  DataShotPlacement placement;
  placement.ModelTop = v.PlotZMin;
  placement.SourceDepthFromPicks = ModellingControls.RaySourceZType == "value";
  placement.ReceiverDepthFromPicks = ModellingControls.RayRecZType == "value";
  placement.UseZ = run.UseZ;
  placement.WithY = run.Network && threeD;
  const std::vector<DataTravelTimeShot> shots =
      GroupDataTravelTimeShots(sets.DataTravelTimes, sets.DataTravelTimeCount, placement, GeometryOf(RayParameters));

  // First pass: the shots' lines in the log; a repeated name numbers every shot instead.
  DataShotNames names = NameDataTravelTimeShots(shots, run.EnteredOutputName, RayParameters.DeltaX, threeD);
  for (std::size_t i = 0; i < shots.size(); ++i) {
    Memo1->appendPlainText(platform::FromWin1252(DataShotLogLine(shots[i].Geometry, names.Names[i])));
  }
  if (names.Conflict) {
    Memo1->appendPlainText(
        QStringLiteral("ray filenames will be renamed after shotnumber because of conflicting names"));
    // The last argument, threeD in the first call, is now true, so that all shots are numbered and
    // not just the repeated ones. The log lines above keep the names of the first pass.
    names = NameDataTravelTimeShots(shots, run.EnteredOutputName, RayParameters.DeltaX, true);
  }

  // Second pass: one run per shot.
  platform::Progress& progress = platform::CurrentProgress();
  progress.Start("raytracing", sets.DataTravelTimeCount / kPicksPerProgressStep);
  // Runs on each way out of the function, the breaks below included, so the progress window closes
  // and a Cancel taken here does not stay set for later work.
  const auto finish = qScopeGuard([this, &progress] {
    progress.Finish();
    platform::CancelProcessing = false;
    Memo1->clear();
    Memo1->hide();
  });
  int32_t shotNumber = 1;
  // Shared by the reflection and direct loads: the first file loaded replaces the calculated
  // travel times of an earlier run, later ones are appended. Once false, it also tells that
  // something was computed.
  bool firstLoad = true;
  for (std::size_t i = 0; i < shots.size() && shotNumber <= kMaxDataShots; ++i) {
    const DataTravelTimeShot& shot = shots[i];
    RayFileNameEdit->setText(platform::FromWin1252(names.Names[i]));
    KeepControlsCurrent();
    // Parameters that fail the check end the whole run, not just this shot; the shots already
    // loaded stay.
    if (!CheckRayParameters(RayParameters, *ModelData, {v.PlotXMin, v.PlotXMax, v.PlotZMin, v.PlotZMax})) break;
    // Set after KeepControlsCurrent, so the shot's own source and receivers are what the run gets,
    // whatever the panel shows.
    SetGeometry(RayParameters, shot.Geometry);
    // Stays true when no direct rays are asked for, so that a run with reflections alone still
    // reaches ComputeRayReflections.
    bool succeeded = true;
    if (run.Direct) {
      PickReceivers receivers;
      receivers.Picks = &sets.DataTravelTimes;
      receivers.FirstPick = shot.FirstPick;
      receivers.LastPick = shot.LastPick;
      receivers.PickDepthField = run.UseZ ? 1 : 0;
      // Receivers at the picks where their depths count; on an interface along the shot's line.
      succeeded = ComputeRayShot(run, shotNumber, placement.ReceiverDepthFromPicks ? &receivers : nullptr);
    }
    // A copy, so that the loop's own counter moves only by the increment below.
    int32_t reflectionShot = shotNumber;
    const std::vector<std::string> reflections =
        succeeded ? ComputeRayReflections(run, reflectionShot, allOneShot) : std::vector<std::string>{};
    for (const std::string& reflection : reflections) {
      LoadShotPicks(reflection, firstLoad, sets.CalcTravelTimes, sets.CalcTravelTimeCount);
      firstLoad = false;
    }
    if (run.Direct && succeeded) {
      // The shot's times are read into a record of their own, so that the distances are matched
      // against this shot alone and not against the shots already collected. This comes before the
      // load into CalcTravelTimes below.
      if (SynDistancesCheck->isChecked()) {
        picks::TotalLineGraphRecord shotTimes;
        int32_t shotCount = 0;
        LoadShotPicks(RayParameters.OutputName, true, shotTimes, shotCount);
        SynchronizeTravelTimeDistances(shotTimes, sets.DataTravelTimes, shotCount, sets.DataTravelTimeCount,
                                       ModelView.TravelTimeProjection, RayParameters.OutputName);
      }
      LoadShotPicks(RayParameters.OutputName, firstLoad, sets.CalcTravelTimes, sets.CalcTravelTimeCount);
      firstLoad = false;
      sets.RayFileNames.push_back(RayParameters.OutputName);
      // Takes the direct shots only, unlike RayFileNames, which lists the reflection files as
      // well.
      run.ShotNames.push_back(RayParameters.OutputName);
    }
    sets.RayFileNames.insert(sets.RayFileNames.end(), reflections.begin(), reflections.end());
    run.Computed = run.Computed || !firstLoad;
    if (!succeeded) break;
    ++shotNumber;
    // The window answers (and Cancel is taken) after every tenth pick.
    if (shot.LastPick / kPicksPerProgressStep > (shot.FirstPick - 1) / kPicksPerProgressStep) {
      // Reached only when the shot contains a multiple of ten: picks 8 to 12 give 1 > 0 and update
      // the window, picks 11 to 19 give 1 > 1 and do not.
      progress.SetText("raytracing started\n\ntraveltime " + std::to_string(shot.LastPick) + " of " +
                       std::to_string(sets.DataTravelTimeCount) + " finished");
      progress.SetPosition(shot.LastPick / kPicksPerProgressStep);
      // Cleared right before the events are processed, so that only a Cancel taken in this call
      // ends the loop.
      platform::CancelProcessing = false;
      progress.ProcessPendingEvents();
      if (platform::CancelProcessing) break;
    }
  }
  // Also reached after a Cancel or a failed shot, so the shots finished until then can still be
  // joined.
  run.DataShotsJoin = SingleFileForDataTravelTimes->isChecked() && !run.Reflections && !run.ShotNames.empty();
}

// To be called after RunDataTravelTimeShots with the same `run`, and when its DataShotsJoin is
// set, since the entered name and the list of shots come from there.
void TModellingForm::JoinDataTravelTimeShotFiles(const RayRunContext& run) {
  ModelTravelTimeState& sets = ModelTravelTimes;
  RayFileNameEdit->setText(platform::FromWin1252(run.EnteredOutputName));
  KeepControlsCurrent();
  DataShotFileJoin join;
  join.JoinedName = run.EnteredOutputName;
  join.ShotNames = run.ShotNames;
  join.Rays = CalcRaysCheck->isChecked();
  join.Network = run.Network;
  // On failure the separate shot files stay listed in RayFileNames; only a finished join replaces
  // them by the one name.
  if (!JoinDataShotFiles(sets.CalcTravelTimes, sets.CalcTravelTimeCount, join)) return;
  sets.RayFileNames = {run.EnteredOutputName};
  RayPlotBuffers.Complete = false;
}

}  // namespace modelling
