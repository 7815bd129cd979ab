// The ray panel's runs: "DoRaster" rasters the model on the ray grid; "start" computes travel
// times and rays for a single shot or a shot list, by the network ray tracer or by finite
// differences, loads them as the calculated travel times and draws them with their rays.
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
#include "modelling/FDRayTracingRun.h"
#include "modelling/FDShotList.h"
#include "modelling/InterfaceNodes.h"
#include "modelling/LayerSearch.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/NetworkRayRun.h"
#include "modelling/RasterProfileConversion.h"
#include "modelling/ReflectorNodes.h"
#include "modelling/RunChecks.h"
#include "modelling/RunGrids.h"
#include "modelling/TravelTimeSort.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickSetOperations.h"
#include "platform/FileSystem.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/PlatformState.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace rayrun {

constexpr int kRayZCoordinateItem = 1;  // "z-coord." of the second-coordinate box
constexpr int32_t kMaxRayShots = 5000;
constexpr int32_t kSeismicTimeUnitModelType = 10;

std::string RayPickFile(const std::string& outputName) {
  return platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "LINEDATA"), outputName + ".PCK");
}

// The shot's pick file into the calculated travel times: replacing them or appended.
void LoadRayPicks(const std::string& outputName, bool replace) {
  ModelTravelTimeState& sets = ModelTravelTimes;
  picks::PickFileLoadOptions options;
  options.ResetCount = replace;
  bool failed = false;
  std::string name = RayPickFile(outputName);
  picks::LoadPickFile(sets.CalcTravelTimeCount, sets.CalcTravelTimes, failed, name, options);
}

// The seismic model types count in milliseconds, the electromagnetic ones in nanoseconds.
void SetRunTimeUnit() {
  shell::FileHeader.TimeDimension = FDParameters.ModelType >= kSeismicTimeUnitModelType ? "ms" : "ns";
}

}  // namespace rayrun

void TModellingForm::RayRasterClick() {
  if (!ModelData) return;
  RayRaster->setChecked(true);
  rayrun::SetRunTimeUnit();
  if (!GetParametersFromPanels()) {
    RayRaster->setChecked(false);
    return;
  }
  const TFDParameterRecord saved = FDParameters;
  const auto restore = qScopeGuard([this, &saved] {
    FDParameters = saved;
    RayRaster->setChecked(false);
  });
  ResetPlotButtonClick(nullptr);
  const ModelPlotState& v = ModelPlot;
  if (!CheckRayParameters(RayParameters, *ModelData, {v.PlotXMin, v.PlotXMax, v.PlotZMin, v.PlotZMax})) return;
  const std::string name = ModellingControls.FileNameEdit;
  InitFDParameters(FDParameters);
  SetRasterParametersFromRayGrid(RayParameters, FDParameters, ModelData->ModelType);
  WriteFDRFile(FDParameters, name);  // reports its own failures
  // A raster needs the model name but no output name.
  if (!CheckRayFiles(RayParameters, true, ModelTravelTimes.DataTravelTimeCount > 0)) return;
  const bool threeD = Ray3DCheckBox->isChecked();
  const bool network = RayTracingType->currentIndex() == NetworkTracing;
  const bool fdRays = !network;
  const bool rasterized = RasterizeModelOnGrid(threeD ? Ray3DListBox : nullptr,
                                               network && !(threeD && RaySonvexFile->isChecked()), fdRays);
  if (!rasterized || !RaySonvexFile->isChecked()) return;
  std::string raster;
  if (!ModelFolderFile(name, ".FDP", raster)) return;
  const std::string profile =
      platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA"), name + ".DAT");
  ConvertRasterFileToProfile(raster, profile, 1, threeD);
}

void TModellingForm::StartRayButtonClick() {
  if (!ModelData) return;
  const bool network = RayTracingType->currentIndex() == NetworkTracing;
  if (network && TopographyBox->isChecked() && !RayCheckRaster->isChecked()) {
    platform::ShowInformation("network raytracing not supported for topography and no raster - please use FD-Vidale");
    StartRayButton->setChecked(false);
    return;
  }
  if (RayTracingType->currentIndex() == WavefrontInversionTracing) {
    platform::ShowInformation("the wavefront inversion is not available in this version");
    StartRayButton->setChecked(false);
    return;
  }
  if (RayOutputType->currentText() == QStringLiteral("data traveltimes")) {
    platform::ShowInformation("raytracing for data traveltimes is not available in this version");
    StartRayButton->setChecked(false);
    return;
  }
  rayrun::SetRunTimeUnit();
  if (!GetParametersFromPanels()) {
    StartRayButton->setChecked(false);
    return;
  }
  const TFDParameterRecord saved = FDParameters;
  const std::string modelName = ModellingControls.FileNameEdit;
  // Every ending puts the finite-difference record and its .FDR file back as they were.
  bool computed = false;
  const auto restore = qScopeGuard([this, &saved, &modelName, &computed] {
    StartRayButton->setChecked(false);
    RayRaster->setChecked(false);
    if (computed) PrepareRayRunResults();
    exportcalctraveltimestoASCII1->setEnabled(ModelTravelTimes.CalcTravelTimeCount > 0);
    FDParameters = saved;
    WriteFDRFile(FDParameters, modelName);
    RedrawModel(false, true, false, true);
    if (computed && calcrays1->isChecked() && RayPlotBuffers.Points.size() >= static_cast<std::size_t>(MaxRayPlotPoints)) {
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

  const bool severalShots = RayOutputType->currentText() == QStringLiteral("several shots");
  if (!CheckRayFiles(RayParameters, false, ModelTravelTimes.DataTravelTimeCount > 0)) return;
  bool rasterReady = true;
  if (RayCheckRaster->isChecked()) {
    showadditionalrasterfile1->setChecked(false);
    FillButton->setChecked(false);
    rasterReady = RasterizeModelOnGrid(Ray3DCheckBox->isChecked() ? Ray3DListBox : nullptr, network, !network);
  }
  RayRaster->setChecked(false);
  if (!rasterReady) return;

  const bool reflections = Reflections_check->isChecked();
  const bool direct = Refractions_check->isChecked() || !reflections;
  const bool useZ = SecCoordBox->currentIndex() == rayrun::kRayZCoordinateItem;
  ModelTravelTimeState& sets = ModelTravelTimes;
  // The source and receiver nodes on the interfaces of the raster just made; the raster is the
  // same for every shot of the run.
  InterfaceNodes nodes;
  if (!network && RayCheckRaster->isChecked()) {
    ReadInterfaceNodes(nodes, RayParameters, ModellingControls.RaySourceZType, ModellingControls.RayRecZType, false);
  }
  int32_t shotNumber = direct ? 1 : 0;
  const auto computeShot = [&] {
    if (network) {
      NetworkShot shot;
      shot.ThreeD = Ray3DCheckBox->isChecked();
      shot.SecondCoordinate = useZ ? 1 : 0;
      shot.ShotNumber = shotNumber;
      shot.SourceZType = ModellingControls.RaySourceZType;
      shot.ReceiverZType = ModellingControls.RayRecZType;
      bool geometryError = false;
      return RunNetworkRayTracer(RayParameters, shot, geometryError);
    }
    FDRayTracingCall call;
    call.ProfileNumber = shotNumber;
    call.Columns = nodes.Columns();
    call.SecondCoordinate = useZ ? 1 : 0;
    bool error = false;
    CalcFDRayTracing(RayParameters, call, error);
    return !error;
  };

  sets.RayFileNames.clear();
  if (severalShots) {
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
    for (const char* line : {"", "ray-tracing is started", "for the following shot-geometry: ",
                             "SourceXPos,SourceZPos,RecxStart,RecXEnd,RecZStart,RecZEnd,RayOutputName"}) {
      Memo1->appendPlainText(QString::fromLatin1(line));
    }
    for (const std::string& line : list.Lines) Memo1->appendPlainText(platform::FromWin1252(line));
    shotNumber = 1;
    platform::CancelProcessing = false;
    for (const FDShot& s : list.Shots) {
      if (shotNumber > rayrun::kMaxRayShots || platform::CancelProcessing) break;
      RayFileNameEdit->setText(platform::FromWin1252(s.OutputName));
      KeepControlsCurrent();
      if (!CheckRayParameters(RayParameters, *ModelData, {v.PlotXMin, v.PlotXMax, v.PlotZMin, v.PlotZMax})) break;
      TRayTracingRecord& r = RayParameters;
      r.SourceX = s.SourceX, r.SourceZ = s.SourceZ;
      r.RecXStart = s.RecXStart, r.RecXEnd = s.RecXEnd, r.RecZStart = s.RecZStart, r.RecZEnd = s.RecZEnd;
      const bool succeeded = computeShot();
      if (!succeeded && !network) platform::CancelProcessing = true;
      sets.RayFileNames.push_back(shell::UpperCaseText(RayParameters.OutputName));
      rayrun::LoadRayPicks(RayParameters.OutputName, shotNumber == 1);
      computed = true;
      if (!succeeded && network) break;
      ++shotNumber;
    }
    platform::CancelProcessing = false;
    Memo1->clear();
    Memo1->hide();
  } else {
    Memo1->clear();
    const bool explodingReflector = RayOutputType->currentIndex() == ExplodingReflectorOutput;
    const bool singleShotDirect = direct && !explodingReflector;
    if (singleShotDirect) {
      computeShot();
      sets.RayFileNames.push_back(shell::UpperCaseText(RayParameters.OutputName));
    }
    std::vector<int32_t> reflectors;
    if (!network && reflections) reflectors = ReflectingLayers();
    for (const int32_t layer : reflectors) {
      FDRayTracingCall call;
      call.ProfileNumber = ++shotNumber;
      call.Columns = nodes.Columns();
      call.SecondCoordinate = useZ ? 1 : 0;
      call.ReflectionNumber = layer;
      call.OutputKind = RayOutputType->currentIndex();
      call.Nodes = BuildReflectorNodes(RayParameters, layer, RayParameters.ModelName);
      bool error = false;
      CalcFDRayTracing(RayParameters, call, error);
    }
    for (std::size_t i = 0; i < reflectors.size(); ++i) {
      const std::string name = RayParameters.OutputName + "R" + std::to_string(reflectors[i]);
      sets.RayFileNames.push_back(shell::UpperCaseText(name));
      rayrun::LoadRayPicks(name, i == 0);
    }
    if (singleShotDirect) rayrun::LoadRayPicks(RayParameters.OutputName, reflectors.empty());
    computed = singleShotDirect || !reflectors.empty();
    SortTravelTimePoints(sets.CalcTravelTimes, sets.CalcTravelTimeCount, false,
                         TravelTimeOptions.ModUseCodeForTravelTimeDiscrimation, useZ);
  }
}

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
  picks::RemoveOutlierPickTimes(1, sets.CalcTravelTimeCount, sets.CalcTravelTimes);
  RayPlotBuffers.Complete = false;
  calctraveltimes1->setChecked(true);
  calcrays1->setChecked(CalcRaysCheck->isChecked());
  ModelView.CalcTravelTimes = true;
  ModelView.CalcRays = CalcRaysCheck->isChecked();
  FormResize(ShowColorBars);
  CalcTravelTimeAxisRange();
}

}  // namespace modelling
