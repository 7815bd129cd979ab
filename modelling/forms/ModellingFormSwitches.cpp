// The modelling window's small switches: the further models drawn for comparison, the Podvin
// option of the ray panel, the dependent controls of the tomography and 3D panels, the raster
// boxes, the second coordinate and the lists of 2D models of a 3D run.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include "modelling/AdditionalModels.h"
#include "modelling/ModellingState.h"
#include "modelling/RayTracingRecord.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormWidgets.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"

namespace modelling {
namespace {

// The open dialog of model files in the project's model folder, several at once.
std::vector<std::string> ChooseModelFiles(const char* title, const char* filter) {
  platform::FileDialogRequest request;
  request.title = title;
  request.folder = shell::Globals.ProjectDir + "/model/";
  request.filter = filter;
  request.multiSelect = true;
  return platform::CurrentPrompter().ChooseOpenFiles(request);
}

std::string FolderOf(const std::string& path) {
  return std::filesystem::path(path).lexically_normal().parent_path().string();
}

void AddUpperFileName(QListWidget& list, const std::string& path) {
  list.addItem(platform::FromWin1252(shell::ExtractFileNameUpper(path)));
}

}  // namespace

// --- Further models ------------------------------------------------------------------------------

void TModellingForm::loadadditionalmodel1Click() {
  const std::vector<std::string> chosen =
      ChooseModelFiles("load additional model", "model datafiles(*.dat,*.MOD)|*.dat;*.MOD");
  if (chosen.empty()) return;
  ModelView.AdditionalModelFiles = chosen;
  ForgetUnchosenAdditionalModels();
  showadditionalmodel1->setChecked(true);
  ModelView.ShowAdditionalModels = true;
  RedrawModel(true, true, false, true);
}

// The item has toggled its own check mark; the picture follows at the next redraw.
void TModellingForm::showadditionalmodel1Click() { ModelView.ShowAdditionalModels = showadditionalmodel1->isChecked(); }

// --- Ray and tomography panels -------------------------------------------------------------------

void TModellingForm::RayPodvinClick() {
  // Reflections are traced with the Podvin variant only.
  if (Reflections_check->isChecked()) RayPodvin->setChecked(true);
  RayIterationEdit->setEnabled(RayPodvin->isChecked());
  RayIterationLabel->setEnabled(RayPodvin->isChecked());
  KeepControlsCurrent();
}

void TModellingForm::Tomo3DCheckClick() {
  const bool twoD = !Tomo3DCheck->isChecked();
  for (QWidget* control : std::initializer_list<QWidget*>{CurvedRay, BeamBox, BeamWeightBox, StartCurvedRayEdit,
                                                          StartCurvedRayLabel}) {
    control->setEnabled(twoD);
  }
  KeepControlsCurrent();
}

void TModellingForm::CurvedRayClick() {
  if (!GetParametersFromPanels()) return;
  ActualizeParameterPanels();
}

void TModellingForm::CheckDoRasterClick() { ModellingSettings.CheckDoRaster = CheckDoRaster->isChecked(); }

void TModellingForm::FD3DCheckBoxClick() {
  CheckDoRaster->setChecked(true);
  CheckDoRasterClick();
  KeepControlsCurrent();
}

void TModellingForm::SecCoordBoxClick() {
  ModellingSettings.SecondaryCoordinates = SecCoordBox->currentIndex();
  ModelView.SecondCoordinateY = SecCoordBox->currentIndex() == 0;
}

// 3D rays are traced by the network ray tracer only, with the z coordinate as second one.
void TModellingForm::Ray3DCheckBoxClick() {
  if (Ray3DCheckBox->isChecked()) {
    Ray3DBox->raise();
    Ray3DBox->show();
    RayCheckRaster->setChecked(true);
    modellingwidgets::ShowBoxItem(*RayTracingType, NetworkTracing);
    RayTracingType->setEnabled(false);
    Ray3DListBox->clear();
    AddUpperFileName(*Ray3DListBox, ModelFileName);
    SecCoordBox->setCurrentIndex(1);
  } else {
    Ray3DBox->hide();
    RayTracingType->setEnabled(true);
  }
  KeepControlsCurrent();
}

void TModellingForm::FD3DLoadModelsClick(QObject* sender) {
  const std::vector<std::string> chosen =
      ChooseModelFiles("load models", "model datafiles(*.dat,*.MOD)|*.dat;*.mod");
  if (chosen.empty()) return;
  FD3DListBox->clear();
  Ray3DListBox->clear();
  if (FolderOf(chosen.front()) != FolderOf(ModelFileName)) {
    platform::ShowError("file path must be identical to that of the actual model");
    return;
  }
  QListWidget& list = sender == Ray3DLoadModels ? *Ray3DListBox : *FD3DListBox;
  AddUpperFileName(list, ModelFileName);
  for (const std::string& file : chosen) AddUpperFileName(list, file);
}

}  // namespace modelling
