// The modelling window's model as text and its links with 1D models and cores: the .MOD export
// and import of every layer point, the 1D velocity files shown in the model, combined into a
// layer model or cut from it, and the core files drawn as columns into the model.
#include <QAction>
#include <QLineEdit>

#include <cstdio>

#include "modelling/AsciiModelFile.h"
#include "modelling/ModelFile.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/OneDModelLayers.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "velocity/CoreData.h"
#include "velocity/VelocityModelFiles.h"
#include "velocity/VelocityState.h"

namespace modelling {
namespace {

std::string ModelTextProjectFolder(const char* name) { return shell::ProjectSubfolder(shell::Globals.ProjectDir, name); }

// The 1D values of the current profile are radar velocities.
bool OneDRadarTimeUnit() {
  // Only "ns" and "ps" count as radar; any other unit, such as "ms", leads to the other conversion
  // of the values.
  const shell::ShortString& unit = shell::FileHeader.TimeDimension;
  return unit == "ns" || unit == "ps";
}

// The chosen 1D velocity files as layer profiles of model values.
std::vector<OneDLayerProfile> ReadOneDProfiles(const std::vector<std::string>& files) {
  std::vector<OneDLayerProfile> profiles;
  const bool radar = OneDRadarTimeUnit();
  for (const std::string& file : files) {
    // A fresh record for each file, so that no value of the file before can remain in it.
    velocity::VelocityModel1D model;
    velocity::Read1DVelocityFile(file, false, plot::GetDistanceUnitPerMeter(), model);
    // The reference holds only until the next emplace_back, which may move the profiles; it is
    // used within this pass alone.
    OneDLayerProfile& profile = profiles.emplace_back();
    profile.Position = model.Position;
    // The points count from 1. The limit keeps the index inside the arrays if a file states more
    // points than they hold; a count of 0 adds no value.
    for (int32_t i = 1; i <= std::min(model.Count, velocity::MaxVelocityPoints); ++i) {
      profile.Depths.push_back(model.Depths[i]);
      profile.Values.push_back(OneDValueToModelValue(model.Velocities[i], radar));
    }
  }
  return profiles;
}

}  // namespace

void TModellingForm::exporttoASCII1Click() {
  if (!ModelData) return;
  std::string name;
  if (!platform::AskText("ASCII filename", "enter ASCII-filename", name) || name.empty()) return;
  const std::string path = platform::JoinPath(ModelTextProjectFolder("ASCII"), name + ".MOD");
  // The name is tested first, so one that is not plain writes nothing. The writer reports success
  // as 0.
  if (!IsPlainModelName(name) || platform::WriteFileAtomically(path, AsciiModelText(*ModelData)) != 0) {
    platform::ShowError("error during assigning output filename " + path);
  }
}

// A data window puts the path into ModelFileName itself and passes true, which skips the dialog
// and leaves the name fields alone. From the menu the chosen file sets all three.
void TModellingForm::loadfromASCII1Click(bool fromDataWindow) {
  if (!ModelData) return;
  if (!fromDataWindow) {
    OpenModelTable();
    platform::FileDialogRequest request;
    request.title = "load from ASCII";
    request.folder = ModelTextProjectFolder("ASCII") + "/";
    request.filter = "model datafiles(*.MOD)|*.mod";
    const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
    if (chosen.empty()) return;
    ModelFileName = chosen.front();
    std::string name = shell::ExtractFileNameUpper(ModelFileName);
    shell::RemoveFileExtensionAnyLength(name);
    FileNameEdit->setText(platform::FromWin1252(name));
    ModellingControls.FileNameEdit = name;
  }
  ModelData->ModelType = SetModelTypeBox(0, 1);
  const AsciiModelReadResult read = ReadAsciiModelFile(ModelFileName, *ModelData);
  // The actual layer goes back to the first and the table is refreshed before the result is
  // tested, so both happen also when the file could not be opened.
  ActLayer = 1;
  TableLayer = 0;
  if (ModellingHandOver.RefreshModelTable) ModellingHandOver.RefreshModelTable();
  if (!read.Opened) return;
  // Layers and points count from 1, so the defaults for new points come from the first point of
  // the first layer.
  PointDefaults = ModelData->Layers[1].Points[1];
  ShowModelAtItsBounds();
}

// --- 1D velocity models ----------------------------------------------------------------------

void TModellingForm::load1Dmodels1Click() {
  platform::FileDialogRequest request;
  request.title = "load 1D-models";
  request.folder = ModelTextProjectFolder("ROHDATA") + "/";
  request.filter = "model datafiles(*.vel)|*.vel";
  request.multiSelect = true;
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return;
  // The files are only remembered and shown here; the layers of the model change when
  // create2Dmodelfrom1Dmodels1Click combines them.
  ModelView.OneDModelFiles = chosen;
  // setChecked does not emit triggered, so the item's handler does not run and the flag is set by
  // hand.
  show1Dmodels1->setChecked(true);
  ModelView.Show1DModels = true;
  RedrawModel(false, true, false, true);
}

// The item has toggled its own check mark; the picture follows at the next redraw.
void TModellingForm::show1Dmodels1Click() { ModelView.Show1DModels = show1Dmodels1->isChecked(); }

// Replaces all layers by boundaries through the remembered 1D files, which are read again at this
// point, so later changes to the files count.
void TModellingForm::create2Dmodelfrom1Dmodels1Click() {
  if (!ModelData || ModelView.OneDModelFiles.empty()) return;
  const std::vector<OneDLayerProfile> profiles = ReadOneDProfiles(ModelView.OneDModelFiles);
  bool differ = false;
  // The 1D models can differ in their number of layers; the common count keeps the combining to
  // layers that can be taken from them together, and the user is told the number.
  const int32_t layers = CommonOneDLayerCount(profiles, differ);
  if (differ) {
    platform::ShowWarning("number of layers for the individual 1D-models is different - only " +
                          std::to_string(layers) + " layers are combined");
  }
  // The old layers go only after the files have been read and the user has been warned.
  ClearModelLayers(*ModelData, true);
  AppendOneDLayers(*ModelData, profiles, layers, ModelPlot.PlotXMin, ModelPlot.PlotXMax);
  if (ModellingHandOver.RefreshModelTable) ModellingHandOver.RefreshModelTable();
  ResetPlotButtonClick(nullptr);
}

// Cuts the layer model at evenly spaced positions over the plotted range and writes one velocity
// file for each into ROHDATA. The first and last cuts lie on the ends of the range.
void TModellingForm::createseveral1Dmodels1Click() {
  if (!ModelData) return;
  std::string answer = "11";
  if (!platform::AskText("create several 1D-models",
                         "enter the number of several 1D-models the 2D-model will be subdivided", answer) ||
      answer.empty()) {
    return;
  }
  int32_t count = 0;
  if (!shell::TextToInteger(answer, count)) {
    platform::ShowError("'" + answer + "' is not a valid integer value");
    return;
  }
  // The step divides by count - 1, so a single model would divide by zero; fewer than two ends
  // without a message.
  if (count < 2) return;
  const std::string name = platform::ToWin1252(FileNameEdit->text().trimmed());
  if (!IsPlainModelName(name)) {
    platform::ShowError("the model name must be a name without folder: " + name);
    return;
  }
  const bool radar = OneDRadarTimeUnit();
  const double xMin = ModelPlot.PlotXMin;
  // With a range from 0 to 100 and the suggested 11 models the step is 100 / 10 = 10, giving cuts
  // at 0, 10 and so on up to 100.
  const double step = (static_cast<double>(ModelPlot.PlotXMax) - xMin) / (count - 1);
  for (int32_t i = 1; i <= count; ++i) {
    // Each position is worked out from the start instead of adding steps up, so rounding errors do
    // not gather along the range.
    const double x = xMin + (i - 1) * step;
    const OneDLayerProfile profile = SampleModelVertical(*ModelData, x, radar);
    velocity::VelocityModel1D model;
    velocity::ClearVelocityModel(model.Velocities, model.Depths);
    model.Dimension = "METER";
    model.Position = static_cast<float>(x);
    // A profile with more points than the velocity arrays hold is cut off at their limit.
    const int32_t points = std::min(profile.Count(), velocity::MaxVelocityPoints);
    for (int32_t j = 1; j <= points; ++j) {
      model.Depths[j] = profile.Depths[j];
      model.Velocities[j] = profile.Values[j];
    }
    // The file holds points 1..Count + 1.
    model.Count = points - 1;
    char number[16];
    // The numbers are padded to three digits, as in "_001.VEL", and simply grow longer from 1000
    // on. Even a ten-digit number gives 15 characters and the closing zero, which just fills the
    // 16.
    std::snprintf(number, sizeof number, "_%03d.VEL", i);
    velocity::Write1DVelocityFile(platform::JoinPath(ModelTextProjectFolder("ROHDATA"), name + number), model,
                                  plot::GetDistanceUnitPerMeter(), false);
  }
}

// --- Cores -----------------------------------------------------------------------------------

void TModellingForm::coredata1Click() {
  // The item has toggled its own check mark; its state before is the opposite.
  const bool wasChecked = !coredata1->isChecked();
  // Cores are drawn over a raster, so switching on needs one to be shown. Switching off is let
  // through in any case.
  if (!showadditionalrasterfile1->isChecked() && !wasChecked) {
    coredata1->setChecked(false);
    platform::ShowInformation(
        "display of core data only available if either the fill option has been activated or any additional "
        "rasterfile has been loaded");
    return;
  }
  ModelView.CoreData = coredata1->isChecked();
  if (!ModelView.CoreData) return;
  // The item is already checked when a later step fails, so every early exit from here on puts
  // back both the check mark and the flag.
  const auto uncheck = [this] {
    coredata1->setChecked(false);
    ModelView.CoreData = false;
  };
  platform::FileDialogRequest request;
  request.title = "core data/1D-models";
  request.folder = ModelTextProjectFolder("ASCII") + "/";
  request.filter = "core-files(*.cor)|*.cor";
  request.multiSelect = true;
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) {
    uncheck();
    return;
  }
  std::string coreFile = chosen.front();
  // A single file is read where it lies. Several are joined in the order chosen into dummy.cor in
  // the project folder, which is written anew each time, because the reader takes one file.
  if (chosen.size() > 1) {
    coreFile = platform::JoinPath(shell::Globals.ProjectDir, "dummy.cor");
    std::string joined;
    for (const std::string& file : chosen) {
      std::string content;
      if (!platform::FileExists(file) || platform::ReadWholeFile(file, content) != 0) {
        platform::ShowError("error during assigning core-file " + file);
        uncheck();
        return;
      }
      // Without a closing line end the last line of one file would run into the first line of the
      // next: "a" and "b" would become "ab".
      if (!content.empty() && content.back() != '\n') content += "\r\n";
      joined += content;
    }
    if (platform::WriteFileAtomically(coreFile, joined) != 0) {
      platform::ShowError("error during assigning dummy core-file");
      uncheck();
      return;
    }
  }
  ModelView.CoreDataFile = coreFile;
  // This is a reference into the shared header and not a copy, so the test further down sees the
  // name as it stands after the cores have been read.
  const std::string& dataFile = shell::FileHeader.DataFileNames[1];
  velocity::ReadCoreDataFile(coreFile, dataFile);
  // The former selection belonged to the table just replaced, so it is set back to 0.
  velocity::CoreTable.SelectedCore = 0;
  velocity::CoreTable.SelectedCoreLayer = 0;
  if (!dataFile.empty()) shell::ReadListedFileHeader(1);
  RedrawModel(false, true, false, true);
}

}  // namespace modelling
