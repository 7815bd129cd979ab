// The model table window's "import (x,z)" and "export (x,z)": one layer boundary read from x-z
// or x-y-z text into the actual layer, and the actual layer written as model x-z or top xyz
// data, in the project's ASCII folder.
#include <QCheckBox>
#include <QLineEdit>
#include <memory>
#include <optional>
#include <string>

#include "modelling/LayerTextFile.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelTableForm.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingPanelNumbers.h"
#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/FilterChoosingPrompter.h"
#include "platform/Prompter.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// With "altitude" checked, layer 1's depths are read and written as altitudes.
std::optional<float> AltitudeReferenceFor(int32_t layer) {
  // A layer other than 1, an unchecked box or a missing window or model gives no reference. The
  // window is tested before its AltitudeBox is read, and the model before its AltitudeReference.
  if (layer != 1 || ModellingForm == nullptr || !ModellingForm->AltitudeBox->isChecked() || !ModelData) {
    return std::nullopt;
  }
  return static_cast<float>(ModelData->AltitudeReference);
}

void RefuseFile(const std::string& name) { platform::ShowError("error during opening ascii-file " + name); }

}  // namespace

void TModelTableForm::LoadFromAsciiClick() {
  if (!ModelData) return;
  // The default row is read into a copy that starts from the present defaults: empty and "-" cells
  // keep their old values, and a refused cell ends the import with PointDefaults untouched.
  TLayerPoint defaults = PointDefaults;
  if (!GetPointValuesFromGridRow(*StringGrid2, 1, 2, defaults)) return;
  PointDefaults = defaults;
  // The import needs a layer to go into.
  if (ActLayer < 1 || ActLayer > MaxLayers) {
    // ActLayer is 0 here when the modelling window's FormShow has reset it and no layer has been
    // chosen since.
    platform::ShowError("no actual layer - please choose the layer to import into");
    return;
  }
  platform::FileDialogRequest request;
  request.title = "import ASCII x-z data for one layer";
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII");
  request.filter = "ascii xz(*.*)|*.*|ascii xyz(*.*)|*.*";
  // Both entries list the same *.* files, so the chosen filter alone tells the layouts apart: 2 is
  // read as x-y-z, any other value as x-z. The file name plays no part.
  int filter = 1;
  const std::vector<std::string> chosen = platform::ChooseOpenFilesWithFilter(request, filter);
  if (chosen.empty()) return;
  std::string text;
  if (platform::ReadWholeFile(chosen.front(), text) != 0) {
    RefuseFile(chosen.front());
    return;
  }
  if (!UndoModelData) UndoModelData = std::make_unique<TModelRecord>();
  *UndoModelData = *ModelData;
  const int32_t layer = ActLayer;
  const auto points = ReadLayerTextPoints(text, filter == 2 ? LayerTextLayout::XYZ : LayerTextLayout::XZ,
                                          ModelData->XMin, AltitudeReferenceFor(layer));
  if (points.empty()) return;
  // The import works on a copy while the unchanged model is passed beside it. ModelData takes the
  // result only once the import has returned.
  auto work = std::make_unique<TModelRecord>(*ModelData);
  const bool topography = ImportLayerPoints(*work, *ModelData, layer, points, PointDefaults);
  *ModelData = *work;
  if (ModellingForm) {
    // An import only ever switches topography on; when it reports none, the box stays as it was.
    if (topography && !ModellingForm->TopographyBox->isChecked()) {
      ModellingForm->TopographyBox->setChecked(true);
      ModellingForm->TopographyBoxClick();
    }
    // The bound edits are written from the model after the import, so that the window does not go
    // on showing the bounds typed before it.
    const std::pair<QLineEdit*, float> bounds[] = {{ModellingForm->XMinEdit, ModelData->XMin},
                                                   {ModellingForm->XMaxEdit, ModelData->XMax},
                                                   {ModellingForm->ZMinEdit, ModelData->ZMin},
                                                   {ModellingForm->ZMaxEdit, ModelData->ZMax}};
    for (const auto& [edit, value] : bounds) {
      edit->setText(QString::fromStdString(PanelNumberText(value, PanelNumberKind::Single)));
    }
  }
  // The grid must be refilled before UpdateButtonClick. It still holds the points from before the
  // import, and taking it back into the model would overwrite the new boundary.
  ActualizeStringGrid1(true);
  UpdateButtonClick();
  if (ModellingForm) ModellingForm->ResetPlotButtonClick(nullptr);
}

void TModelTableForm::StoreToAsciiClick() {
  // Typed cells are taken into the model first, so that the export contains them. A text that is
  // no number ends the export before the dialog opens.
  if (!ModelData || !GetParametersFromStringGrid1(true)) return;
  platform::FileDialogRequest request;
  request.title = "export x-z data for one layer";
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII");
  request.filter = "model x-z data(*.*)|*.*|top xyz data(top*.*)|top*.*";
  int filter = 1;
  const std::optional<std::string> name = platform::ChooseSaveFileWithFilter(request, filter);
  if (!name) return;
  const int32_t layer = ActLayer;
  const shell::GlobalSettingsState& settings = shell::GlobalSettings;
  const std::string text =
      LayerTextLines(*ModelData, layer, filter == 2 ? LayerExportLayout::TopXYZ : LayerExportLayout::ModelXZ,
                     settings.PickPlaces, settings.PickDecimalPlaces, AltitudeReferenceFor(layer));
  // A failed write is reported with the same message as a file that could not be read.
  if (platform::WriteFileAtomically(*name, text) != 0) RefuseFile(*name);
}

}  // namespace modelling
