// The tomography panel's runs: "load data" prepares the chosen travel-time files into the
// instance's scratch file and loads them as the data travel times; "start tomography" builds a
// start model from the data in an empty window, rasters it on the tomography grid, runs the 2D
// or 3D tomography and makes the confidence profile, the coverage restriction and the result
// behind the model; "DoRaster" rasters the start model alone.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "modelling/FDParameters.h"
#include "modelling/ModelFile.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModelRasterization.h"
#include "modelling/ModellingState.h"
#include "modelling/RasterFileCheck.h"
#include "modelling/RasterProfileConversion.h"
#include "modelling/RayCoverageMask.h"
#include "modelling/RunChecks.h"
#include "modelling/RunGrids.h"
#include "modelling/Tomography2D.h"
#include "modelling/Tomography3D.h"
#include "modelling/TomographyDataScans.h"
#include "modelling/TravelTimeLoading.h"
#include "modelling/TravelTimeSort.h"
#include "modelling/forms/ModelRaster.h"
#include "modelling/forms/ModellingForm.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickSetOperations.h"
#include "pickfiles/PickTextFiles.h"
#include "picks/PickAsciiExport.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/Application.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// Carries travel times from the chosen files to a finished tomography run. Loading joins several
// files into one, checks the column layout, rewrites the data in a uniform layout to the scratch
// file and reads that back as the window's data travel times. A run prepares the data again, lays
// the grid over the plotted area, rasters a start model and passes on to the 2D or 3D computation.
// The steps share TomographyDataFileName, which each successful preparation points at the scratch
// file, and TomographyParameters. FDParameters is borrowed for the tomography grid and put back by
// scope guards, also on early returns.
constexpr int kTomoYCoordinateItem = 0;
constexpr int kTomoZCoordinateItem = 1;
constexpr int32_t kTomoEightColumnLayout = 3;
constexpr int32_t kTomoSixColumnLayout = 4;
constexpr int32_t kTomoAcousticModelType = 11;
constexpr int32_t kTomoLastRadarModelType = 4;
constexpr double kTomoLightSpeed = 0.3;  // m/ns
constexpr int32_t kTomoConfidenceValues = 3;  // the profile's values are named "values"

// The scratch file of this program instance: DUMMY.TOM for the first, DUMMY<n>.TOM for the
// instance whose title holds n underscores, so that two instances never share one.
std::string TomographyScratchName() {
  // Without a running application the title stays empty, which counts as no underscore and gives
  // plain DUMMY.
  const platform::Application* application = platform::Application::Current();
  const std::string title = application != nullptr ? application->Title() : std::string();
  const auto instance = std::count(title.begin(), title.end(), '_');
  return instance == 0 ? std::string("DUMMY") : "DUMMY" + std::to_string(instance);
}

std::string TomographyScratchPath() {
  return platform::JoinPath(platform::JoinPath(shell::Globals.ProjectDir, "ASCII"), TomographyScratchName() + ".TOM");
}

// "µs" and "ps" data are converted into the main units "ms" and "ns".
std::string MainTimeUnit(const std::string& unit) {
  // B5 is the micro sign in Windows-1252. The escape ends before the "s", which is no hex digit,
  // so the literal has two characters.
  if (unit == "\xB5s") return "ms";
  if (unit == "ps") return "ns";
  return unit;
}

// The non-empty lines of `files`, in their order, as the new content of the scratch file. False
// (nothing written) when the user keeps the existing file or a file cannot be read or written.
bool JoinTomographyDataFiles(const std::vector<std::string>& files, const std::string& target) {
  if (platform::FileExists(target) && !platform::AskYesNo("dummy output file already exists - overwrite?")) {
    return false;
  }
  // All input is gathered in memory and written once at the end. A file that cannot be read
  // therefore leaves the old scratch file as it was, and the scratch file may itself be among the
  // inputs.
  std::string joined;
  for (const std::string& file : files) {
    std::string content;
    if (platform::ReadWholeFile(file, content) != 0) {
      platform::ShowError("error during assigning ASCII-file " + file);
      return false;
    }
    std::size_t start = 0;
    while (start < content.size()) {
      std::size_t end = content.find('\n', start);
      // One past the line break, so that a line keeps its own ending; a last line without a break
      // runs to the end of the content.
      end = end == std::string::npos ? content.size() : end + 1;
      const std::string_view line(content.data() + start, end - start);
      if (line.find_first_not_of(" \t\r\n") != std::string_view::npos) {
        joined.append(line);
        // Without this, the last line of one file would run into the first of the next: "1 2" and
        // "3 4" would join to "1 23 4". The line holds a visible character here, so back() is
        // valid.
        if (line.back() != '\n') joined += "\r\n";
      }
      start = end;
    }
  }
  if (platform::WriteFileAtomically(target, joined) != 0) {
    platform::ShowError("error during assigning help ASCII-file " + target);
    return false;
  }
  return true;
}

}  // namespace

// --- Loading -------------------------------------------------------------------------------------

void TModellingForm::LoadTomographyDataClick() {
  if (!GetParametersFromPanels()) return;
  platform::FileDialogRequest request;
  request.folder = platform::JoinPath(shell::Globals.ProjectDir, "ASCII");
  request.filter = "tomography data files(*.tom)|*.tom";
  request.multiSelect = true;
  const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (files.empty()) return;
  // The list is kept because TomographyDataFileName will soon name the scratch file; a later
  // change of the angle limit starts again from these files.
  tomographyDataFiles_ = files;
  // This tests whether a value came back at all. A contained false means data in the 3D layout and
  // counts as success.
  if (!TakeTomographyDataFiles(0)) return;
  // Comes after the loading, because it reads the prepared file and uses the x offset that the
  // loading has set.
  ScanTomographyDataFile();
  ActualizeParameterPanels();
  // The view option is applied only while the data times are hidden; times already shown stay on
  // whatever the option says.
  if (!datatraveltimes1->isChecked()) {
    datatraveltimes1->setChecked(ViewTomoDataTraveltimes->isChecked());
    ModelView.DataTravelTimes = datatraveltimes1->isChecked();
  }
  // The preparation wrote the times in the main unit already.
  shell::FileHeader.TimeDimension = ModelTravelTimes.DataTravelTimes.LineGraphHeader.TimeDimension;
  if (CreateTopographyFromInputData->isChecked()) CreateTopographyFromData();
  activateWindow();
  FormResize(ShowColorBars);
  ResetPlotButtonClick(nullptr);
}

// Yields true for the 2D layout, false for the 3D one and nothing on failure. Mode 1 stops after
// the format check and leaves TomographyDataFileName on the unprepared data; mode 0 goes on to
// prepare, load and sort. The preparation may call back with mode 1, and that early stop keeps the
// two methods from calling each other without end. With an empty list both branches are skipped
// and the current file name is checked.
std::optional<bool> TModellingForm::TakeTomographyDataFiles(int32_t mode) {
  const std::vector<std::string>& files = tomographyDataFiles_;
  if (files.size() == 1) {
    TomographyDataLabel->setText(platform::FromWin1252(shell::ExtractFileNameUpper(files.front())));
    TomographyDataFileName = files.front();
    ActualizeParameterPanels();
  } else if (files.size() > 1) {
    const std::string joined = TomographyScratchPath();
    if (!JoinTomographyDataFiles(files, joined)) return std::nullopt;
    TomographyDataFileName = joined;
    TomographyDataLabel->setText(platform::FromWin1252(shell::ExtractFileNameUpper(joined)));
    ActualizeParameterPanels();
  }
  const std::optional<bool> twoD = CheckTomographyDataFormat();
  if (!twoD || mode == 1) return twoD;
  // The files are as the user chose them, so altitudes have yet to be turned into depths.
  if (!PrepareTomographyData(*twoD, true)) return std::nullopt;

  ModelTravelTimeState& sets = ModelTravelTimes;
  sets.DataTravelTimes.LineGraphHeader.TimeDimension = "";  // the window's unit, as prepared
  picks::PickFileLoadOptions options;
  options.ShowName = true;
  // The preparation exports 2D data in the 3D format as well, so the layout to read here does not
  // depend on twoD.
  options.Format = kTomoEightColumnLayout;
  bool failed = false;
  std::string name = TomographyDataFileName;
  picks::LoadPickFile(sets.DataTravelTimeCount, sets.DataTravelTimes, failed, name, options);
  if (failed) return std::nullopt;
  // The offset comes from the first point in file order, so it has to be taken before the sort
  // below can put another point in front. An empty set keeps the former offset.
  if (sets.DataTravelTimeCount > 0) {
    TomographyDataXOffset = TomographyXOffsetOf(sets.DataTravelTimes.LineGraphValues.front().ReceiverX);
  }
  SortTravelTimePoints(sets.DataTravelTimes, sets.DataTravelTimeCount, TravelTimeOptions.ModUseShotForTravelTimeDiscrimation,
                       TravelTimeOptions.ModUseCodeForTravelTimeDiscrimation,
                       SecCoordBox->currentIndex() == kTomoZCoordinateItem);
  RayPlotBuffers.Complete = false;
  return twoD;
}

std::optional<bool> TModellingForm::CheckTomographyDataFormat() {
  const std::string& name = TomographyDataFileName;
  bool failed = false;
  const bool twoD = picks::TomographyFileIs2D(name, failed);  // reports a file it cannot read
  // The layout answer means nothing when the file could not be read, so this test comes before
  // twoD is used.
  if (failed) return std::nullopt;
  if (twoD && Tomo3DCheck->isChecked()) {
    // Six columns hold no y: a 3D tomography cannot use them.
    platform::ShowError("3D-tomography - wrong dataformat for " + name);
    return std::nullopt;
  }
  if (!twoD) {
    CheckSecondCoordinate();
  } else if (SecCoordBox->currentIndex() == kTomoZCoordinateItem) {
    // A z choice left over from earlier 3D data must not stay in force for a file that has one
    // coordinate less; the sort and the scans read this box.
    SecCoordBox->setCurrentIndex(kTomoYCoordinateItem);
  }
  return twoD;
}

// Rewrites the current data file into the scratch file and makes that the current one. twoD tells
// only how the input is read; the output is in the 3D layout either way. Input and output may be
// the same file, because the points are held in memory before the export starts.
bool TModellingForm::PrepareTomographyData(bool twoD, bool convertAltitudes) {
  // A scratch file filtered earlier has lost its steep picks, and a wider limit could not bring
  // them back, so the data are taken from the chosen files again. The caller's two arguments may
  // describe the prepared file and are replaced to suit the unprepared one.
  if (RestrictToMaxAngle->isChecked()) {
    // The chosen files again, unfiltered, each read in the layout it has.
    const std::optional<bool> layout = TakeTomographyDataFiles(1);
    if (!layout) return false;
    twoD = *layout;
    convertAltitudes = true;
  }
  auto work = std::make_unique<picks::TotalLineGraphRecord>();
  int32_t count = 0;
  picks::PickFileLoadOptions options;
  options.Format = twoD ? kTomoSixColumnLayout : kTomoEightColumnLayout;
  bool failed = false;
  std::string name = TomographyDataFileName;
  // The count shows whether the loader has already reported the failure. Only a silent failure or
  // an empty file gets the message below, so the user does not see two for one cause.
  const long messagesBefore = platform::ShownMessageCount();
  picks::LoadPickFile(count, *work, failed, name, options);
  if (failed || count == 0) {
    if (platform::ShownMessageCount() == messagesBefore) {
      platform::ShowError("error during reading tomography data " + TomographyDataFileName);
    }
    return false;
  }
  // Needed only for a model drawn in altitudes. The convertAltitudes flag keeps a file that
  // already holds depths from being converted a second time. The angle filter further down works
  // on the converted points.
  if (convertAltitudes && ModelData && ModelData->Altitude != 0) {
    ConvertAltitudesToDepths(*work, count, ModelData->AltitudeReference, !twoD);
  }
  SortTravelTimePoints(*work, count, false, false, !twoD && SecCoordBox->currentIndex() == kTomoZCoordinateItem);
  if (RestrictToMaxAngle->isChecked()) {
    picks::RemovePicksByRayAngle(count, *work, static_cast<float>(RestrictToMaxAngleEdit->value()));
  }
  // The second column carries the layout's class, not the codes of the input files.
  for (int32_t i = 0; i < count; ++i) work->LineGraphValues[static_cast<std::size_t>(i)].Code = twoD ? 0 : 1;
  picks::AsciiPickExportRequest request;
  // The export is given the bare name without folder or extension; the full path assigned at the
  // end of this method has to name the same file.
  request.FileName = TomographyScratchName();
  request.DataFileName = shell::FileHeader.DataFileNames[1];
  request.Format = picks::AsciiTomography3D;
  request.SubTimeUnitFactor = plot::GetSubTimeUnitFactor;
  failed = false;
  picks::SavePicksAsAscii(count, *work, failed, request);
  if (failed) return false;
  // Done only after a successful export, so that a failed one leaves the header's unit alone. A
  // header in "ps" becomes "ns", one in "ms" stays.
  shell::FileHeader.TimeDimension = MainTimeUnit(shell::FileHeader.TimeDimension.Str());
  TomographyDataFileName = TomographyScratchPath();
  return true;
}

// Runs for both directions of the switch. Turning the limit off reloads the chosen files as well,
// which brings the dropped picks back.
void TModellingForm::RestrictToMaxAngleClick() {
  if (tomographyDataFiles_.empty()) return;
  if (TakeTomographyDataFiles(0)) ResetPlotButtonClick(nullptr);
}

// Offers a change only when the chosen coordinate is zero throughout and the other is not. If both
// are zero, changing would gain nothing, and a file that cannot be read gives no grounds for a
// question. A 3D tomography skips the check.
void TModellingForm::CheckSecondCoordinate() {
  if (Tomo3DCheck->isChecked()) return;
  const bool secondIsY = SecCoordBox->currentIndex() == kTomoYCoordinateItem;
  const SecondCoordinateZeros zeros = ScanSecondCoordinates(TomographyDataFileName, secondIsY);
  if (!zeros.Read || !zeros.ChosenAlwaysZero || zeros.OtherAlwaysZero) return;
  CheckRaysButtonClick();
  if (!platform::AskYesNo("chosen sec.coordinate always 0 - Change sec.coord.?")) return;
  SecCoordBox->setCurrentIndex(secondIsY ? kTomoZCoordinateItem : kTomoYCoordinateItem);
  // Repeats the call made before the question, now for the changed coordinate; after a refusal the
  // first call stands.
  CheckRaysButtonClick();
}

void TModellingForm::ScanTomographyDataFile() {
  const TomographyDataAxes axes{Tomo3DCheck->isChecked(), SecCoordBox->currentIndex() == kTomoYCoordinateItem};
  ScanTomographyData(TomographyParameters, TomographyDataFileName, axes, ModelData ? static_cast<int32_t>(ModelData->ModelType) : 0,
                     TomographyDataXOffset);
}

// --- The start model -----------------------------------------------------------------------------

std::optional<TomographyDataSummary> TModellingForm::MeasureTomographyData() {
  // ModelData must be set here; StartTomoButtonClick tests it before it calls.
  const TomographyDataAxes axes{Tomo3DCheck->isChecked(), SecCoordBox->currentIndex() == kTomoYCoordinateItem};
  std::optional<TomographyDataSummary> data =
      SummarizeTomographyData(TomographyDataFileName, axes, ModelData->ModelType, 0);
  if (!data) platform::ShowError("error during reading tomography data " + TomographyDataFileName);
  return data;
}

// Replaces the layers by a single one that spans the measured extent. The caller resets the plot
// afterwards, and only then do the plot bounds used for the grid follow the new model.
void TModellingForm::InitModelFromTomographyData(TomographyDataSummary data) {
  ClearModelLayers(*ModelData, true);
  // The run writes files under the model name, so it needs one. It reads that name from
  // ModellingControls and not from the edit, hence the update right after the change.
  if (FileNameEdit->text().isEmpty()) {
    FileNameEdit->setText(QStringLiteral("dummy"));
    KeepControlsCurrent();
  }
  double value = data.MeanVelocity;
  if (ModelData->ModelType < FirstSeismicModelType && value > 1) {
    // A mean above 1 m/ns is no radar velocity: the data are seismic, in m/ms.
    ModelData->ModelType = kTomoAcousticModelType;
    // From m/ms to m/s: a mean of 2.5 becomes 2500.
    value *= 1000;
    // The model type is an input of the scan, so the scan is repeated now that the type has
    // changed.
    ScanTomographyDataFile();
    SetModelTypeBox(kTomoAcousticModelType, 0);
  }
  // Radar layers hold the relative permittivity (c/v)², not the velocity: a mean of 0.1 m/ns gives
  // (0.3/0.1)² = 9. A mean of 0 is left as it is, since it cannot be divided by. Data just
  // switched to seismic have type 11 and skip this.
  if (ModelData->ModelType <= kTomoLastRadarModelType && value > 0) value = (kTomoLightSpeed / value) * (kTomoLightSpeed / value);
  ModelPlotState& v = ModelPlot;
  v.ModelXMin = static_cast<float>(data.XMin);
  v.ModelXMax = static_cast<float>(data.XMax);
  v.ModelZMin = static_cast<float>(data.ZMin);
  v.ModelZMax = static_cast<float>(data.ZMax);
  TomographyParameters.YMin = static_cast<float>(data.YMin);
  TomographyParameters.YMax = static_cast<float>(data.YMax);
  // One layer of the mean value below a level surface at the shallowest coordinate.
  TLayerRecord& layer = ModelData->Layers[1];
  layer.NumberOfPoints = 2;
  // Points count from 1, left edge first. Equal Z makes the surface level, and the equal Par[1]
  // gives both ends the same value.
  for (int i = 1; i <= 2; ++i) {
    layer.Points[i].X = i == 1 ? v.ModelXMin : v.ModelXMax;
    layer.Points[i].Z = v.ModelZMin;
    layer.Points[i].Par[1] = static_cast<float>(value);
  }
  ActualizeParameterPanels();
}

// Returns false when rastering fails or the chosen raster is rejected. chooseRaster permits the
// question for another start raster; "DoRaster" passes false and is never asked.
bool TModellingForm::RasterizeTomographyStartModel(bool chooseRaster) {
  LayerPicture picture;
  DescribeLayerPicture(picture);
  RasterizeRequest request;
  request.Name = ModellingControls.FileNameEdit;
  request.Frequency = FDNominalFrequency;
  request.Picture = &picture;
  // A 3D tomography starts from the same 2D model in every y plane.
  const int32_t lastPlane = TomographyParameters.Tomo3D != 0 ? static_cast<int32_t>(TomographyParameters.NY) : int32_t{0};
  bool error = false;
  // An NY of 10 gives planes 0 to 10, eleven calls. In 2D the single plane 0 is first and last
  // call at once. The loop ends at the first failed plane, so the call marked as last may not take
  // place.
  for (int32_t iy = 0; iy <= lastPlane && !error; ++iy) {
    request.Slice = iy;
    request.FirstCall = iy == 0;
    request.LastCall = iy == lastPlane;
    RasterizeModel(request, FDParameters, error);
  }
  Image1->update();
  if (error || lastPlane > 0 || !chooseRaster || TomoCheckRaster->isChecked()) return !error;
  platform::FileDialogRequest choice;
  choice.folder = ModelFolder();
  choice.filter = "raster files(*.fdp)|*.fdp";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(choice);
  if (chosen.empty()) return true;  // the rastered model stays the start model
  std::string name = shell::ExtractFileNameUpper(chosen.front());
  shell::RemoveFileExtension(name);
  // A raster that does not pass the check ends the start with false; there is no falling back to
  // the raster just made. StartModelName is set only after the check, and the run later builds the
  // path of its start raster from it.
  if (!CheckFDRasterFiles(name, FDParameters)) return false;
  TomographyParameters.StartModelName = name;
  return true;
}

// --- The run -------------------------------------------------------------------------------------

void TModellingForm::StartTomoButtonClick() {
  if (TomographyDataFileName.empty()) {
    platform::ShowError("no datafile choosen");
    return;
  }
  // "DoRaster" is down while a start or raster runs; its inputs must stay as they are.
  if (TomoRaster->isChecked() || !ModelData || !GetParametersFromPanels()) return;
  const ModelPlotState& v = ModelPlot;
  // An empty window gets its model from the data; data that cannot be measured give none.
  std::optional<TomographyDataSummary> startData;
  if (v.PlotXMax == 0 || v.PlotZMax == 0) {
    // Measured before anything is cleared or written, so data that cannot be read leave the model
    // and the parameter file as they were.
    startData = MeasureTomographyData();
    if (!startData) return;
  }
  WriteTomographyParameterFile(TomographyParameters, ModellingControls.FileNameEdit);
  // Has to be copied before InitFDParameters overwrites the record; the guard below puts this copy
  // back.
  const TFDParameterRecord saved = FDParameters;
  if (startData) InitModelFromTomographyData(*startData);
  // v refers to the live plot state, so the grid below is laid over the bounds as they stand after
  // this reset, including those of a model just built from the data.
  ResetPlotButtonClick(nullptr);
  if (!SetTomographyGrid(TomographyParameters, *ModelData, {v.PlotXMin, v.PlotXMax, v.PlotZMin, v.PlotZMax})) return;
  const std::string name = ModellingControls.FileNameEdit;
  InitFDParameters(FDParameters);
  SetRasterParametersFromTomoGrid(TomographyParameters, FDParameters, ModelData->ModelType);
  WriteFDRFile(FDParameters, name);
  WriteFDRFile(FDParameters, ModellingControls.FinalModelEdit);
  TomoRaster->setChecked(true);
  // Runs on each exit from here on. The file under the model name gets the former parameters back,
  // while the one under the final model's name keeps the tomography grid. The captured locals are
  // declared before the guard and so outlive it.
  const auto restore = qScopeGuard([this, &saved, &name] {
    TomoRaster->setChecked(false);
    FDParameters = saved;
    WriteFDRFile(FDParameters, name);
  });
  // The arguments describe a file that loading has already prepared: 3D layout, depths instead of
  // altitudes. With the angle limit on, both are replaced inside.
  if (!PrepareTomographyData(false, false)) return;
  bool error = !CheckTomographyFiles(TomographyParameters);
  if (!error) error = !RasterizeTomographyStartModel(true);
  std::string startRaster;
  // Built after the rastering, because the user may have picked another start raster there.
  ModelFolderFile(TomographyParameters.StartModelName.Str(), ".FDP", startRaster);
  const float airThreshold = FDParameters.ModelType < FirstSeismicModelType ? 0.0F : 1.0F;
  const std::vector<int32_t> topIndices =
      ReadStartRasterTopIndices(startRaster, TomographyParameters.NX, TomographyParameters.NZ, airThreshold);
  if (error) return;

  Memo1->clear();
  TTomographyRecord& t = TomographyParameters;
  // The run works in x relative to the data offset: an XMin of 5100 with an offset of 5000 becomes
  // 100. This comes after the rastering, which uses plot coordinates. t is a reference, so the
  // shifted bounds stay in TomographyParameters after the run.
  t.XMin = static_cast<float>(t.XMin - TomographyDataXOffset);
  t.XMax = static_cast<float>(v.PlotXMax - TomographyDataXOffset);
  std::vector<std::string> memo;
  bool runError = false;
  if (t.Tomo3D != 0) {
    Run3DTomography(t, runError, memo);
  } else {
    float timeShift = 0;
    Run2DTomography(t, runError, RayParameters, 1, topIndices, timeShift, true, SecCoordBox->currentIndex(), memo);
    MakeConfidenceAndCoverage(topIndices);
    if (UpdateAdditionalRasterfile->isChecked()) {
      showadditionalrasterfile1->setChecked(true);
      ModelView.ShowAdditionalRasterFile = true;
      // The coverage restriction above was given this same file name, so the result is read for
      // display only after that step.
      shell::FileHeader.DataFileNames[RasterSlot] = shell::FileHeader.DataFileNames[6];
      // The result is shown in the value range the tomography gave its profile.
      shell::ReadListedFileHeaderWithDisplay(RasterSlot);
      RedrawModel(false, true, false, false);
    }
  }
  for (const std::string& line : memo) Memo1->appendPlainText(platform::FromWin1252(line));
  Memo1->show();
  Memo1->raise();
  ExitMemo1->show();
  ExitMemo1->raise();
}

// The coverage restriction takes the confidence profile as input, so the profile is made for
// either option. If only the restriction is wanted, it goes to dummy.DAT and no name is asked for.
void TModellingForm::MakeConfidenceAndCoverage(const std::vector<int32_t>& topIndices) {
  const bool confidence = TomographyGenerateConfidenceSonvexFile->isChecked();
  const bool restrict = RestrictToCoveredArea->isChecked();
  std::string confidenceRaster;
  if ((!confidence && !restrict) || !ModelFolderFile(ModellingControls.FinalModelEdit, ".con", confidenceRaster)) return;
  std::string profile;
  if (confidence) {
    std::string name = ModellingControls.FinalModelEdit + "_con";
    // A batch takes the suggested name without asking, so it does not stop at each run: a final
    // model "LINE1" gives "LINE1_con". Otherwise a cancelled or empty answer also skips the
    // coverage restriction, since there is no profile for it.
    if (!BatchStartTomoButton->isChecked() &&
        (!platform::AskText("confidence filename", "enter confidence filename (without path and extension)", name) ||
         name.empty())) {
      return;
    }
    profile = platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA"), name + ".DAT");
  } else {
    profile = platform::JoinPath(shell::Globals.ProjectDir, "dummy.DAT");
  }
  if (!ConvertRasterFileToProfile(ExistingCompanionFile(confidenceRaster), profile, kTomoConfidenceValues, false)) return;
  if (restrict) {
    RestrictToRayCoveredArea(profile, shell::FileHeader.DataFileNames[6], topIndices, TomographyParameters);
  }
}

// The button serves as the running flag for this method and for StartTomoButtonClick. A click
// during a run is undone by pressing the button again, so the flag stays set until the running
// work releases it.
void TModellingForm::TomoRasterClick() {
  // The click has toggled the button: up now means a start or raster was running.
  if (!TomoRaster->isChecked()) {
    WriteFDRFile(FDParameters, ModellingControls.FileNameEdit);  // it holds the running grid
    TomoRaster->setChecked(true);
    return;
  }
  const auto release = qScopeGuard([this] { TomoRaster->setChecked(false); });
  if (!ModelData || !GetParametersFromPanels()) return;
  const TFDParameterRecord saved = FDParameters;
  // Guards run in reverse order, so the parameters are back before the button comes up. Only the
  // record in memory is restored; the file written below keeps the tomography grid.
  const auto restore = qScopeGuard([&saved] { FDParameters = saved; });
  ResetPlotButtonClick(nullptr);
  const ModelPlotState& v = ModelPlot;
  if (!SetTomographyGrid(TomographyParameters, *ModelData, {v.PlotXMin, v.PlotXMax, v.PlotZMin, v.PlotZMax})) return;
  InitFDParameters(FDParameters);
  SetRasterParametersFromTomoGrid(TomographyParameters, FDParameters, ModelData->ModelType);
  WriteFDRFile(FDParameters, ModellingControls.FileNameEdit);
  RasterizeTomographyStartModel(false);
}

}  // namespace modelling
