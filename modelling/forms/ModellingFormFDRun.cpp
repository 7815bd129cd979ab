// The modelling window's "StartFD": the model's rasters (or a check of them), then gridpulse once,
// per row of a shot list or per position of a constant-offset or CMP series. Every run gets a
// folder of its own below MODEL holding its file list FDEM.DAT, in which gridpulse is started;
// a run waited for removes its folder, a background run leaves it to gridpulse.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QToolButton>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "modelling/FDFileList.h"
#include "modelling/FDRunFolder.h"
#include "modelling/FDRunPlan.h"
#include "modelling/FDShotList.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/RasterFileCheck.h"
#include "modelling/RunChecks.h"
#include "modelling/RunGrids.h"
#include "modelling/forms/FDSeriesCombination.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/ExternalProgram.h"
#include "platform/FileSystem.h"
#include "platform/PlatformState.h"
#include "platform/Prompter.h"
#include "shell/ExternalPrograms.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

constexpr const char* FDProgramName = "gridpulse";

// One click on "StartFD", or one model of "BatchStartFD" (batch): a batch run keeps the memo's
// lines, asks nothing and runs the shot list MODEL/fdshots.<model name>.
class FDRunSession {
 public:
  FDRunSession(TModellingForm& window, bool batch)
      : w_(window), name_(ModellingControls.FileNameEdit), batch_(batch) {}

  // Runs by the output type; false when the run ended without the final zoom reset.
  bool RunByOutputType() {
    switch (FDParameters.OutputType) {
      case FDOutputShotList: return RunShotList();
      case FDOutputConstantOffset:
      case FDOutputCMP: return RunSeries(FDParameters.OutputType);
      default: return RunSingle();
    }
  }

 private:
  void Add(const std::string& line) { w_.Memo1->appendPlainText(QString::fromStdString(line)); }

  void ShowMemo() {
    w_.Memo1->show();
    w_.Memo1->raise();
    w_.ExitMemo1->show();
    w_.ExitMemo1->raise();
  }
  void HideMemo() {
    w_.Memo1->hide();
    w_.ExitMemo1->hide();
  }

  // Shot lists and series are always waited for.
  void UncheckBackground() {
    w_.BackgroundCheck->setChecked(false);
    w_.DeleteRasterFilesCheck->setEnabled(true);
  }

  std::vector<std::string> Components() const {
    FDOutputBoxes boxes;
    boxes.VerDisplacement = w_.VerDisplacement->isChecked();
    boxes.HorDisplacement = w_.HorDisplacement->isChecked();
    for (std::size_t i = 0; i < boxes.Registration.size(); ++i) boxes.Registration[i] = w_.ExcitationOutputs[i]->isChecked();
    return FDOutputComponents(FDParameters.ModelType, boxes);
  }

  std::string MarkExistingFile(const std::string& name) {
    if (!platform::FileExists(name)) return name;
    existingFile_ = true;
    return name + " file already exists";
  }

  bool RunSingle() {
    if (FDParameters.OutputType == FDOutputTotalWavefield) {
      const int64_t traces = RaiseTotalWavefieldScales(FDParameters);
      w_.XZScaleEdit->setText(QString::number(FDParameters.XZScale));
      w_.TimeScaleEdit->setText(QString::number(FDParameters.TimeScale));
      if (!WriteFDRFile(FDParameters, name_)) return true;
      if (traces > MaxTotalWavefieldTraces) {
        platform::ShowError("total number of traces " + std::to_string(traces) + " exceeds " +
                            std::to_string(MaxTotalWavefieldTraces) +
                            " - enter a higher value for xzscaling and/or timescaling");
        return false;
      }
    }
    StartFDProgram(name_, false, true);
    return true;
  }

  // The shot list to run: the chosen one, or the model's own in a batch run; none to stop.
  std::optional<std::string> ShotListFile() const {
    std::string path;
    if (batch_) {
      if (!ModelFolderFile("fdshots." + name_, "", path)) return std::nullopt;
      return ExistingCompanionFile(path);
    }
    platform::FileDialogRequest request;
    request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "model");
    request.filter = "fd-shotfiles(fdshots.*)|fdshots.*";
    const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
    if (chosen.empty() || chosen.front().empty()) return std::nullopt;
    return chosen.front();
  }

  bool RunShotList() {
    UncheckBackground();
    const std::optional<std::string> file = ShotListFile();
    if (!file) return true;
    FDShotList list;
    if (!ReadFDShotList(*file, list)) return false;

    ShowMemo();
    if (!batch_) w_.Memo1->clear();
    Add("");
    Add("FD-program is automatically started");
    Add("for the following shot-geometry: ");
    Add("SourceXPos,SourceZPos,RecxStart,RecXEnd,RecZStart,RecZEnd,ModelOutputName");
    for (const std::string& line : list.Lines) Add(line);
    platform::CancelProcessing = false;
    if (!batch_ && !platform::AskYesNo("start the FD-calculations?")) {
      HideMemo();
      return false;
    }
    const int32_t outputType = FDParameters.OutputType;
    for (std::size_t i = 0; i < list.Shots.size() && !platform::CancelProcessing; ++i) {
      const FDShot& shot = list.Shots[i];
      TFDParameterRecord& fd = FDParameters;
      fd.SourceX = shot.SourceX, fd.SourceZ = shot.SourceZ;
      fd.RecXStart = shot.RecXStart, fd.RecXEnd = shot.RecXEnd;
      fd.RecZStart = shot.RecZStart, fd.RecZEnd = shot.RecZEnd;
      fd.OutputType = FDOutputSingleLine;
      WriteFDRFile(fd, name_);
      StartFDProgram(shot.OutputName, true, list.EndsAtFileEnd && i + 1 == list.Shots.size());
    }
    platform::CancelProcessing = false;
    FDParameters.OutputType = outputType;
    return true;
  }

  bool RunSeries(int32_t code) {
    UncheckBackground();
    const FDSeries series = FDSeriesOf(FDParameters, code);
    ShowMemo();
    if (!batch_) w_.Memo1->clear();
    Add("");
    Add("FD-program is automatically started");
    Add("for the following shot-geometry: ");
    Add(FDSeriesSummary(series));
    platform::CancelProcessing = false;
    if (!batch_ && !platform::AskYesNo("start the FD-calculations?")) {
      HideMemo();
      return false;
    }
    const auto started = std::chrono::steady_clock::now();
    double firstRunMs = 0;
    w_.ProgBar1->show();
    const int32_t outputType = FDParameters.OutputType;
    bool complete = true;
    for (int32_t k = 1; k <= series.Count; ++k) {
      complete = RunSeriesPosition(series, k);
      if (!complete) break;
      Add("calculation " + std::to_string(k) + " from " + std::to_string(series.Count) + " calculations finished");
      if (k == 1) {
        firstRunMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        w_.ProgBar1->setRange(0, series.Count);
      }
      w_.ProgBar1->setValue(k);
      Add("remaining time (min.): " + shell::FormatGeneral(firstRunMs / 60000 * (series.Count - k), 6));
    }
    w_.ProgBar1->setValue(0);
    platform::CancelProcessing = false;
    FDParameters.OutputType = outputType;
    if (complete && series.Count > 0) CombineFDSeriesResults(name_, series, Components());
    w_.GetParametersFromPanels();
    w_.SetOutputTypeBox(FDParameters.OutputType, 1);
    return true;
  }

  // Run k of the series; false, after a message, when it could not run or failed: the series
  // stops there and its single results stay.
  bool RunSeriesPosition(const FDSeries& series, int32_t k) {
    TFDParameterRecord& fd = FDParameters;
    PlaceFDSeriesRun(fd, series, k);
    if (series.Vertical) {
      w_.RecXEndEdit->setText(QString::fromStdString(shell::FormatGeneral(fd.RecXEnd, 7)));
    } else {
      w_.RecZEndEdit->setText(QString::fromStdString(shell::FormatGeneral(fd.RecZEnd, 7)));
    }
    if (series.Code == FDOutputConstantOffset && w_.UseSourceGeometry->isChecked() && k >= 2) {
      TLayerRecord& surface = ModelData->Layers[1];
      for (int32_t i = 2; i <= surface.NumberOfPoints - 1; ++i) {
        surface.Points[i].X = surface.Points[i].X + static_cast<float>(series.Increment);
      }
      if (!w_.RasterizeFDModel(false)) return false;
    }
    fd.OutputType = FDOutputSingleLine;
    const bool ran = WriteFDRFile(fd, name_) && StartFDProgram(FDNumberedName(name_, k), true, k == series.Count);
    fd.OutputType = series.Code;
    if (!ran || platform::CancelProcessing) {
      platform::ShowError("FD-calculation " + std::to_string(k) + " of " + std::to_string(series.Count) +
                          " did not finish - the series is stopped and its single results are kept");
      return false;
    }
    return true;
  }

  // One run of gridpulse for the output name `out`: its result names listed (and, for a single
  // run, an overwrite question), its file list written into a new run folder, the program started
  // there. True when it ran to a successful end or was started in the background.
  bool StartFDProgram(const std::string& out, bool shotMode, bool lastRun) {
    if (!shotMode) {
      ShowMemo();
      if (!batch_) w_.Memo1->clear();
    }
    existingFile_ = false;
    Add("");
    if (!shotMode) Add("fd-program is automatically started");
    Add("the data are stored under the following files:");
    const int32_t type = FDParameters.OutputType;
    const bool rawData = type == FDOutputTotalWavefield || type == FDOutputSingleLine;
    const bool background = w_.BackgroundCheck->isChecked();
    for (const std::string& component : Components()) {
      const std::string result = FDResultFileName(type, out, component);
      Add(rawData ? MarkExistingFile(result) : result);
    }
    if (background) {
      Add("please do not make any changes to the model " + out + " and to the FD-parameters");
      Add("until the FD-program has finished");
      Add("");
    }
    if (!shotMode || lastRun) {
      Add("after the fd-program has finished");
      if (rawData) {
        Add(type == FDOutputTotalWavefield
                ? "you may enter the module 3D-datainterpretation in order to display the synthetic data"
                : "you may enter the module 2D-dataanalysis in order to display the synthetic data");
      } else {
        Add("please use the option \"file/convert to Sonvex\" in order to convert the synthetic data into the "
            "SONVEX-format");
        if (type == 0) Add("then you may enter the module 3D-datainterpretation in order to display the synthetic data");
      }
    }
    if (rawData && existingFile_ && !shotMode && !batch_ && !platform::AskYesNo("output file(s) already exists - overwrite?")) {
      return false;
    }

    const std::string folder = CreateFDRunFolder();
    if (folder.empty()) return false;
    if (!WriteFDCommunicationFile(folder, name_, out)) {
      RemoveFDRunFolder(folder);
      return false;
    }
    const std::string program = platform::JoinPath(shell::Globals.ExecutableDir, FDProgramName);
    if (background) {
      if (!platform::StartProgramInBackground({program, {}, folder}).Started()) {
        platform::ShowWarning(std::string("error during executing FD-program ") + FDProgramName);
        RemoveFDRunFolder(folder);
        return false;
      }
      return true;
    }
    const bool succeeded = shell::RunProgramAndWait(program, {}, folder);
    RemoveFDRunFolder(folder);
    if (w_.DeleteRasterFilesCheck->isChecked() && (lastRun || !shotMode)) DeleteRasterFiles();
    return succeeded;
  }

  void DeleteRasterFiles() const {
    for (const char* extension : {".FDP", ".FDS", ".FDD", ".FDQ", ".FDI"}) {
      std::string path;
      if (ModelFolderFile(name_, extension, path)) platform::DeleteFile(ExistingCompanionFile(path));
    }
  }

  TModellingForm& w_;
  const std::string name_;
  const bool batch_;
  bool existingFile_ = false;
};

}  // namespace

void TModellingForm::StartFDClick(QObject* sender) {
  if (!ModelData || !GetParametersFromPanels()) return;
  // The output type is taken before the zoom reset shows the records in the panels again.
  SetOutputTypeBox(FDParameters.OutputType, 1);
  ResetPlotButtonClick(nullptr);
  const ModelPlotState& v = ModelPlot;
  UpdateFDRasterFromModel(FDParameters, *ModelData, {v.ModelXMin, v.ModelXMax, v.ModelZMin, v.ModelZMax});
  if (!CheckFDParameters(FDParameters, true)) return;
  const std::string name = ModellingControls.FileNameEdit;
  if (!WriteFDRFile(FDParameters, name)) return;
  // "DoRaster" is down while a run goes on; a click while it is down only releases it.
  if (DoRaster->isChecked()) {
    DoRaster->setChecked(false);
    ResetPlotButtonClick(nullptr);
    return;
  }
  DoRaster->setChecked(true);
  bool rastersReady = false;
  if (CheckDoRaster->isChecked()) {
    const bool threeD = FD3DCheckBox->isChecked();
    if (threeD && FD3DListBox->count() == 0) AddCurrentModelToFD3DList();
    rastersReady = RasterizeFDModel(threeD);
  } else {
    rastersReady = CheckFDRasterFiles(name, FDParameters);
  }
  const bool resetAfter = !rastersReady || FDRunSession(*this, sender != nullptr && sender == BatchStartFD).RunByOutputType();
  DoRaster->setChecked(false);
  if (resetAfter) ResetPlotButtonClick(nullptr);
}

}  // namespace modelling
