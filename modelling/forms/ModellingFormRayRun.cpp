// The ray panel's runs: "DoRaster" rasters the model on the ray grid; "start" prepares the
// velocity raster and computes travel times and rays for a single shot, a shot list or an
// exploding reflector, by the network ray tracer or by finite differences, loads them as the
// calculated travel times and draws them with their rays (the data shots are in
// ModellingFormRayShots.cpp).
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <string>
#include <vector>

#include "modelling/FDParameters.h"
#include "modelling/CalculatedRayFiles.h"
#include "modelling/FDRayTracingRun.h"
#include "modelling/FDShotList.h"
#include "modelling/InterfaceNodes.h"
#include "modelling/LayerSearch.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/NetworkRayRun.h"
#include "modelling/RasterFileCheck.h"
#include "modelling/RasterProfileConversion.h"
#include "modelling/ReflectorNodes.h"
#include "modelling/ReflectorTravelTimeMerge.h"
#include "modelling/RunChecks.h"
#include "modelling/RunGrids.h"
#include "modelling/TravelTimeSort.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "modelling/forms/RayRunContext.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickSetOperations.h"
#include "platform/FileSystem.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/PlatformState.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace rayrun {

constexpr int kRayZCoordinateItem = 1;  // "z-coord." of the second-coordinate box
// Shots of a list are counted from 1, so number 5000 is still computed and the list ends before
// 5001.
constexpr int32_t kMaxRayShots = 5000;
constexpr int32_t kSeismicTimeUnitModelType = 10;
// The exploding reflector's second pass: a reflection of shot 1 computed as output kind 4.
constexpr int32_t kSecondReflectorPassKind = 4;
constexpr const char* kSecondReflectorPassName = "dummy01";

// An output name SHOT1 gives SHOT1.PCK in the project's LINEDATA folder.
std::string RayPickFile(const std::string& outputName) {
  return platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "LINEDATA"), outputName + ".PCK");
}

// The shot's pick file into the calculated travel times: replacing them or appended.
void LoadRayPicks(const std::string& outputName, bool replace) {
  ModelTravelTimeState& sets = ModelTravelTimes;
  picks::PickFileLoadOptions options;
  // Resetting the count makes the file's picks replace the calculated travel times; otherwise they
  // are added behind those already loaded. Callers with several files therefore pass true for the
  // first one.
  options.ResetCount = replace;
  bool failed = false;
  std::string name = RayPickFile(outputName);
  picks::LoadPickFile(sets.CalcTravelTimeCount, sets.CalcTravelTimes, failed, name, options);
}

// The seismic model types count in milliseconds, the electromagnetic ones in nanoseconds.
void SetRunTimeUnit() {
  // The limit itself belongs to the seismic side: type 10 gives ms, type 9 gives ns.
  shell::FileHeader.TimeDimension = FDParameters.ModelType >= kSeismicTimeUnitModelType ? "ms" : "ns";
}

// The exploding reflector's second pass over the reflector of `first` (shot 1, output kind 4,
// into dummy01): where both passes reached the same receivers, each keeps the earlier of its two
// times in the first pass's pick file `name`.
void MergeSecondReflectorPass(const FDRayTracingCall& first, const std::string& name) {
  TRayTracingRecord& r = RayParameters;
  const std::string outputName = r.OutputName;
  // Starting from a copy keeps the reflector's nodes, columns and number of the first pass; the
  // shot number and the output kind are what changes.
  FDRayTracingCall second = first;
  second.ProfileNumber = 1;
  second.OutputKind = kSecondReflectorPassKind;
  r.OutputName = kSecondReflectorPassName;
  bool error = false;
  CalcFDRayTracing(r, second, error);
  // The output name lives in the shared RayParameters and was swapped for this one call. It is put
  // back before the error test, so a failed pass leaves the right name too.
  r.OutputName = outputName;
  if (error) return;
  picks::TotalLineGraphRecord firstPass;
  picks::TotalLineGraphRecord secondPass;
  int32_t firstCount = 0;
  int32_t secondCount = 0;
  bool failed = false;
  std::string firstFile = RayPickFile(name);
  // The two paths are built differently: name already carries the reflector's suffix, while the
  // second pass's path is formed from its output name and the reflector number.
  std::string secondFile = CalculatedPickFilePath(kSecondReflectorPassName, first.ReflectionNumber);
  picks::LoadPickFile(secondCount, secondPass, failed, secondFile);
  picks::LoadPickFile(firstCount, firstPass, failed, firstFile);
  if (failed) return;  // the first pass's file stays as written
  MergeReflectorTravelTimes(firstPass, secondPass, firstCount, secondCount, name);
}

}  // namespace rayrun

void AppendShotLogHead(QPlainTextEdit& memo) {
  for (const char* line : {"", "ray-tracing is started", "for the following shot-geometry: ",
                           "SourceXPos,SourceZPos,RecxStart,RecXEnd,RecZStart,RecZEnd,RayOutputName"}) {
    memo.appendPlainText(QString::fromLatin1(line));
  }
}

// Rasters the model on the ray grid without computing rays. FDParameters is borrowed for that grid
// and given back at the end.
void TModellingForm::RayRasterClick() {
  if (!ModelData) return;
  RayRaster->setChecked(true);
  rayrun::SetRunTimeUnit();
  if (!GetParametersFromPanels()) {
    RayRaster->setChecked(false);
    return;
  }
  // Saved after the panels were read, so their values survive the run and the ray grid does not.
  // The guard restores the record in memory; the .FDR file written below keeps the ray grid, like
  // the rasters made with it.
  const TFDParameterRecord saved = FDParameters;
  const auto restore = qScopeGuard([this, &saved] {
    FDParameters = saved;
    RayRaster->setChecked(false);
  });
  ResetPlotButtonClick(nullptr);
  const ModelPlotState& v = ModelPlot;
  if (!CheckRayParameters(RayParameters, *ModelData, {v.PlotXMin, v.PlotXMax, v.PlotZMin, v.PlotZMax})) return;
  const std::string name = ModellingControls.FileNameEdit;
  // The defaults come first because the ray grid is then laid over them; the other way round they
  // would wipe it out.
  InitFDParameters(FDParameters);
  SetRasterParametersFromRayGrid(RayParameters, FDParameters, ModelData->ModelType);
  WriteFDRFile(FDParameters, name);  // reports its own failures
  // A raster needs the model name but no output name.
  if (!CheckRayFiles(RayParameters, true, ModelTravelTimes.DataTravelTimeCount > 0)) return;
  const bool threeD = Ray3DCheckBox->isChecked();
  const bool network = RayTracingType->currentIndex() == NetworkTracing;
  const bool fdRays = !network;
  // Finite differences ask for air without parameters, the network tracer for network velocities.
  // The exception is a 3-D network raster with the profile box ticked, where both switches are
  // off.
  const bool rasterized = RasterizeModelOnGrid(threeD ? Ray3DListBox : nullptr,
                                               network && !(threeD && RaySonvexFile->isChecked()), fdRays);
  if (!rasterized || !RaySonvexFile->isChecked()) return;
  std::string raster;
  if (!ModelFolderFile(name, ".FDP", raster)) return;
  const std::string profile =
      platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA"), name + ".DAT");
  ConvertRasterFileToProfile(raster, profile, 1, threeD);
}

// Checks the input, provides the velocity raster, then hands over to one of four kinds of run. The
// guard set up on the way does the closing work for every later return, so the runs just set
// run.Computed when they have results.
void TModellingForm::StartRayButtonClick(RayRunSender sender) {
  // Starts as failed and is cleared by the guard when run.Computed is set; an early return
  // therefore counts as an error.
  RayRunError = true;
  if (!ModelData) return;
  const bool network = RayTracingType->currentIndex() == NetworkTracing;
  if (network && TopographyBox->isChecked() && !RayCheckRaster->isChecked()) {
    platform::ShowInformation("network raytracing not supported for topography and no raster - please use FD-Vidale");
    StartRayButton->setChecked(false);
    return;
  }
  const bool wavefront = RayTracingType->currentIndex() == WavefrontInversionTracing;
  // Asked before the time unit and the parameters are touched, so a refusal has just the button to
  // release.
  if (wavefront && WavefrontInversionRefused()) {
    StartRayButton->setChecked(false);
    return;
  }
  rayrun::SetRunTimeUnit();
  if (!GetParametersFromPanels()) {
    StartRayButton->setChecked(false);
    return;
  }
  // Taken after the panels and before the ray grid overwrites the record. This copy, the model
  // name and run must be declared ahead of the guard, which refers to them when it runs.
  const TFDParameterRecord saved = FDParameters;
  const std::string modelName = ModellingControls.FileNameEdit;
  RayRunContext run;
  run.Sender = sender;
  run.Network = network;
  run.Reflections = Reflections_check->isChecked();
  // With neither box ticked the direct waves are computed, so a run has something to do; with
  // reflections alone ticked they are left out.
  run.Direct = Refractions_check->isChecked() || !run.Reflections;
  run.UseZ = SecCoordBox->currentIndex() == rayrun::kRayZCoordinateItem;
  // Every ending puts the finite-difference record and its .FDR file back as they were.
  const auto restore = qScopeGuard([this, &saved, &modelName, &run] {
    StartRayButton->setChecked(false);
    RayRunError = !run.Computed;
    RayRaster->setChecked(false);
    // The order matters. The results lose their outliers before the export item is enabled by
    // their count, and the record is restored before it is written, since WriteFDRFile would
    // otherwise store the ray grid.
    if (run.Computed) PrepareRayRunResults();
    if (run.DataShotsJoin) JoinDataTravelTimeShotFiles(run);
    exportcalctraveltimestoASCII1->setEnabled(ModelTravelTimes.CalcTravelTimeCount > 0);
    FDParameters = saved;
    WriteFDRFile(FDParameters, modelName);
    RedrawModel(false, true, false, true);
    // The point count is read after the redraw, because PrepareRayRunResults has marked the ray
    // buffers incomplete before it.
    if (run.Computed && calcrays1->isChecked() &&
        RayPlotBuffers.Points.size() >= static_cast<std::size_t>(MaxRayPlotPoints)) {
      platform::ShowWarning("total ray number exceeds 65500 - ray plotting is quite timeconsuming");
    }
  });
  ResetPlotButtonClick(nullptr);
  const ModelPlotState& v = ModelPlot;
  if (!CheckRayParameters(RayParameters, *ModelData, {v.PlotXMin, v.PlotXMax, v.PlotZMin, v.PlotZMax})) return;
  InitFDParameters(FDParameters);
  SetRasterParametersFromRayGrid(RayParameters, FDParameters, ModelData->ModelType);
  WriteFDRFile(FDParameters, modelName);  // reports its own failures
  // A press while "DoRaster" is down (a raster in progress) only releases both buttons.
  if (RayRaster->isChecked()) return;
  StartRayButton->setChecked(true);
  RayRaster->setChecked(true);

  if (!CheckRayFiles(RayParameters, false, ModelTravelTimes.DataTravelTimeCount > 0)) return;
  const bool threeD = Ray3DCheckBox->isChecked();
  bool rasterReady = true;
  if (RayCheckRaster->isChecked()) {
    // A raster shown from an earlier choice is switched off, as the velocities now come from the
    // model itself.
    showadditionalrasterfile1->setChecked(false);
    FillButton->setChecked(false);
    rasterReady = RasterizeModelOnGrid(threeD ? Ray3DListBox : nullptr, network, !network);
    // The source and receiver nodes on the interfaces of the raster just made; the raster is
    // the same for every shot of the run.
    if (rasterReady && !network) {
      ReadInterfaceNodes(run.Nodes, RayParameters, ModellingControls.RaySourceZType, ModellingControls.RayRecZType,
                         false);
    }
  } else {
    // The model's own rasters give the topography and the interfaces; the velocities come from
    // the raster chosen now, or from the model's rasters made before.
    if (!threeD && TopographyBox->isChecked()) rasterReady = RasterizeModelOnGrid(nullptr, network, !network);
    // Read after the topography raster above, which would otherwise still be the one of an earlier
    // model state. These nodes are kept in run and used again for its finite-difference shots.
    ReadInterfaceNodes(run.Nodes, RayParameters, ModellingControls.RaySourceZType, ModellingControls.RayRecZType,
                       !TopographyBox->isChecked());
    // The test comes first so that no file dialog opens after a failed raster.
    rasterReady = rasterReady && ChooseRayVelocityRaster(run);
  }
  RayRaster->setChecked(false);
  if (!rasterReady) return;

  // Emptied once per run, before the branch, because the runs append their output names.
  ModelTravelTimes.RayFileNames.clear();
  const QString output = RayOutputType->currentText();
  // The wavefront inversion is decided by the tracing type and goes ahead of the output box. The
  // box is compared by its text, so the entries must keep these exact words; what matches neither,
  // the exploding reflector included, goes to the single-shot run.
  if (wavefront) {
    RunWavefrontInversion(run);
  } else if (output == QStringLiteral("several shots")) {
    RunRayShotList(run);
  } else if (output == QStringLiteral("data traveltimes")) {
    RunDataTravelTimeShots(run);
  } else {
    RunSingleRayShot(run);
  }
}

// True with an empty run.ChosenRaster means the model's own velocities are used; false ends the
// run, after a failed conversion or a raster that does not pass the check.
bool TModellingForm::ChooseRayVelocityRaster(RayRunContext& run) {
  // Adapting the reflector asks for no file and takes the raster of the last choice again; if
  // there was none, the empty name leads to the model's own raster.
  std::string rasterFile = rayRasterChoice_;
  if (run.Sender != RayRunSender::AdaptActualReflector) {
    platform::FileDialogRequest request;
    request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA");
    request.filter = "rasterfiles(*.fdp)|*.fdp|sonvex-files(*.??t)|*.??t";
    constexpr int ProfileFilter = 2;
    request.filterIndex = ProfileFilter;
    int filterIndex = ProfileFilter;
    const std::vector<std::string> chosen = platform::ChooseOpenFilesWithFilter(request, filterIndex);
    if (chosen.empty()) return true;  // no raster chosen: the model's own
    rasterFile = chosen.front();
    // The second filter holds velocity files, which are converted and replace rasterFile by the
    // result; an .fdp file is taken as it is. The choice is remembered after this, so a failed
    // conversion does not overwrite the previous one.
    if (filterIndex == ProfileFilter && !ConvertVelocityFileToRaster(chosen.front(), rasterFile)) return false;
    rayRasterChoice_ = rasterFile;
  }
  if (rasterFile.empty()) return true;
  std::string name = shell::ExtractFileNameUpper(rasterFile);
  shell::RemoveFileExtension(name);
  // The check wants a bare name: model1.fdp in any folder becomes MODEL1. FDParameters holds the
  // ray grid at this point, so that is the grid the files are checked against.
  if (!CheckFDRasterFiles(name, FDParameters)) return false;
  run.ChosenRaster = name;
  // The chosen velocities are shown behind the model.
  ConvertRasterFileToProfile(rasterFile, platform::JoinPath(shell::Globals.ProjectDir, "DUMMYRAS.DAT"), 1, false);
  showadditionalrasterfile1->setChecked(true);
  ModelView.ShowAdditionalRasterFile = true;
  RedrawModel(false, true, false, false);
  return true;
}

// Computes the direct waves of one shot with the geometry now in RayParameters. The receivers
// reach the finite-difference call but not the network tracer, which gets its second coordinate
// and z types through its own record.
bool TModellingForm::ComputeRayShot(RayRunContext& run, int32_t shotNumber, const PickReceivers* receivers) {
  // Repeated for every shot, so the chosen raster's name is in place even if the parameters were
  // filled again in between.
  if (!run.ChosenRaster.empty()) RayParameters.ModelName = run.ChosenRaster;
  if (run.Network) {
    NetworkShot shot;
    shot.ThreeD = Ray3DCheckBox->isChecked();
    shot.SecondCoordinate = run.UseZ ? 1 : 0;
    shot.ShotNumber = shotNumber;
    shot.SourceZType = ModellingControls.RaySourceZType;
    shot.ReceiverZType = ModellingControls.RayRecZType;
    bool geometryError = false;
    return RunNetworkRayTracer(RayParameters, shot, geometryError);
  }
  FDRayTracingCall call;
  call.ProfileNumber = shotNumber;
  call.Columns = run.Nodes.Columns();
  call.SecondCoordinate = run.UseZ ? 1 : 0;
  call.Picks = receivers;
  bool error = false;
  CalcFDRayTracing(RayParameters, call, error);
  return !error;
}

// Runs one finite-difference pass per reflecting layer and returns the output names for the caller
// to load. The list is empty for the network tracer or without reflections. With countShots the
// number goes up before each layer: from 1, layers 2 and 3 become shots 2 and 3, and the caller
// sees 3 afterwards.
std::vector<std::string> TModellingForm::ComputeRayReflections(RayRunContext& run, int32_t& shotNumber,
                                                               bool countShots) {
  std::vector<std::string> names;
  if (run.Network || !run.Reflections) return names;
  if (!run.ChosenRaster.empty()) RayParameters.ModelName = run.ChosenRaster;
  const int32_t outputKind = RayOutputType->currentIndex();
  // The reflectors are the layer boundaries of the model's own index raster.
  const std::string indexRaster = RayCheckRaster->isChecked() ? RayParameters.ModelName : ModellingControls.FileNameEdit;
  for (const int32_t layer : ReflectingLayers()) {
    if (countShots) ++shotNumber;
    FDRayTracingCall call;
    call.ProfileNumber = shotNumber;
    call.Columns = run.Nodes.Columns();
    call.SecondCoordinate = run.UseZ ? 1 : 0;
    call.ReflectionNumber = layer;
    call.OutputKind = outputKind;
    call.Nodes = BuildReflectorNodes(RayParameters, layer, indexRaster);
    // The nodes are also left in the shared state, where those of the last layer remain after the
    // loop.
    ReflectionPoints = call.Nodes;
    bool error = false;
    CalcFDRayTracing(RayParameters, call, error);
    // Output name SHOT and layer 3 give SHOTR3, the name under which the picks are loaded and, for
    // an exploding reflector, merged.
    const std::string name = RayParameters.OutputName + "R" + std::to_string(layer);
    // The merge rewrites this layer's pick file, so it has to be done before the caller loads it.
    if (outputKind == ExplodingReflectorOutput && !error) rayrun::MergeSecondReflectorPass(call, name);
    names.push_back(name);
  }
  return names;
}

void TModellingForm::RunSingleRayShot(RayRunContext& run) {
  ModelTravelTimeState& sets = ModelTravelTimes;
  Memo1->clear();
  const bool explodingReflector = RayOutputType->currentIndex() == ExplodingReflectorOutput;
  // An exploding reflector has no direct shot, even with the direct waves ticked; shotNumber still
  // starts at 1 then, so its first layer is numbered 2.
  const bool singleShotDirect = run.Direct && !explodingReflector;
  int32_t shotNumber = run.Direct ? 1 : 0;
  if (singleShotDirect) {
    ComputeRayShot(run, shotNumber, nullptr);
    sets.RayFileNames.push_back(shell::UpperCaseText(RayParameters.OutputName));
  }
  const std::vector<std::string> reflections = ComputeRayReflections(run, shotNumber, true);
  for (std::size_t i = 0; i < reflections.size(); ++i) {
    sets.RayFileNames.push_back(shell::UpperCaseText(reflections[i]));
    // The first reflection replaces the old travel times and later ones are appended. The direct
    // shot is computed first but loaded last: it replaces the set when there were no reflections
    // and is appended otherwise.
    rayrun::LoadRayPicks(reflections[i], i == 0);
  }
  if (singleShotDirect) rayrun::LoadRayPicks(RayParameters.OutputName, reflections.empty());
  // False when there was neither a direct shot nor a reflecting layer, for example reflections
  // alone with the network tracer; the run then ends as an error.
  run.Computed = singleShotDirect || !reflections.empty();
  SortTravelTimePoints(sets.CalcTravelTimes, sets.CalcTravelTimeCount, false,
                       TravelTimeOptions.ModUseCodeForTravelTimeDiscrimation, run.UseZ);
}

// Computes the direct waves of the shots in a chosen list, without reflections. A cancelled dialog
// or an unreadable list leaves run.Computed unset, so the old results are not prepared anew.
void TModellingForm::RunRayShotList(RayRunContext& run) {
  ModelTravelTimeState& sets = ModelTravelTimes;
  platform::FileDialogRequest request;
  request.folder = platform::JoinPath(shell::Globals.ProjectDir, "MODEL");
  request.filter = "fd-shotfiles(fdshots.*)|fdshots.*";
  int filterIndex = 1;
  const std::vector<std::string> chosen = platform::ChooseOpenFilesWithFilter(request, filterIndex);
  if (chosen.empty()) return;
  FDShotList list;
  if (!ReadFDShotList(chosen.front(), list)) return;
  Memo1->clear();
  Memo1->show();
  AppendShotLogHead(*Memo1);
  for (const std::string& line : list.Lines) Memo1->appendPlainText(platform::FromWin1252(line));
  int32_t shotNumber = 1;
  // Clears a cancel left from an earlier action, which would stop the list before its first shot.
  platform::CancelProcessing = false;
  const ModelPlotState& v = ModelPlot;
  for (const FDShot& s : list.Shots) {
    if (shotNumber > rayrun::kMaxRayShots || platform::CancelProcessing) break;
    // The output name goes through the edit field and the controls, as if typed in, before the
    // parameters are checked for this shot.
    RayFileNameEdit->setText(platform::FromWin1252(s.OutputName));
    KeepControlsCurrent();
    if (!CheckRayParameters(RayParameters, *ModelData, {v.PlotXMin, v.PlotXMax, v.PlotZMin, v.PlotZMax})) break;
    TRayTracingRecord& r = RayParameters;
    // Written after the check, so the positions from the list are the ones ComputeRayShot works
    // with.
    r.SourceX = s.SourceX, r.SourceZ = s.SourceZ;
    r.RecXStart = s.RecXStart, r.RecXEnd = s.RecXEnd, r.RecZStart = s.RecZStart, r.RecZEnd = s.RecZEnd;
    const bool succeeded = ComputeRayShot(run, shotNumber, nullptr);
    // A failed finite-difference shot ends the list through the cancel flag at the top of the next
    // pass, a failed network shot through the break below. Both first go through the lines that
    // enter the name and load the picks.
    if (!succeeded && !run.Network) platform::CancelProcessing = true;
    sets.RayFileNames.push_back(shell::UpperCaseText(RayParameters.OutputName));
    rayrun::LoadRayPicks(RayParameters.OutputName, shotNumber == 1);
    run.Computed = true;
    if (!succeeded && run.Network) break;
    ++shotNumber;
  }
  platform::CancelProcessing = false;
  Memo1->clear();
  Memo1->hide();
}

// Layer 1 is left out, so the reflectors start at 2: with 4 as the last layer the result is 2, 3,
// 4, and with layer 1 active in the single-layer case it is empty. The second case moves ActLayer
// to the last layer and leaves it there.
std::vector<int32_t> TModellingForm::ReflectingLayers() {
  std::vector<int32_t> layers;
  if (ReflectionsActLayer->isChecked()) {
    if (ActLayer >= 2) layers.push_back(ActLayer);
    return layers;
  }
  SetActLayerToLastLayer(*ModelData);
  for (int32_t layer = 2; layer <= ActLayer; ++layer) layers.push_back(layer);
  return layers;
}

void TModellingForm::PrepareRayRunResults() {
  ModelTravelTimeState& sets = ModelTravelTimes;
  // Outliers go first, so that they do not stretch the axis range worked out at the end.
  picks::RemoveOutlierPickTimes(1, sets.CalcTravelTimeCount, sets.CalcTravelTimes);
  // Marks the ray points of the previous run as out of date before the guard's redraw.
  RayPlotBuffers.Complete = false;
  // The menu marks and the ModelView switches are set in pairs, as the code here keeps the same
  // state in both.
  calctraveltimes1->setChecked(true);
  calcrays1->setChecked(CalcRaysCheck->isChecked());
  ModelView.CalcTravelTimes = true;
  ModelView.CalcRays = CalcRaysCheck->isChecked();
  FormResize(ShowColorBars);
  CalcTravelTimeAxisRange();
}

}  // namespace modelling
