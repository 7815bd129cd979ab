// The modelling window's model commands: "reset model", "load model" and "save model".
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>

#include "modelling/ModelFile.h"
#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/RunGrids.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "shell/state/ShellState.h"
#include "shell/project/FileNameRoutines.h"

namespace modelling {

// Clears the layers and sets the window back to the first one. The question comes first, since the
// layers are not kept here.
void TModellingForm::ResetButtonClick() {
  if (!platform::AskYesNo("you want to reset the model - all actual model parameters will be lost - okay?")) return;
  // A refused panel entry ends the reset while the model is still whole.
  if (!GetParametersFromPanels()) return;
  OpenModelTable();
  ClearModelLayers(*ModelData, true);
  showadditionalmodel1->setChecked(false);
  ModelView.ShowAdditionalModels = false;
  // The table refresh is a callback that may be unset, so it is tested before the call. It runs
  // after the clearing, so that it meets the emptied model.
  if (ModellingHandOver.RefreshModelTable) ModellingHandOver.RefreshModelTable();
  ActLayer = 1;
  TableLayer = 0;
  ActualizeParameterPanels();
  ResetPlotButtonClick(ResetButton);
}

// Offers the project's model folder; of the chosen files only the first is loaded, and a cancel
// keeps the model.
void TModellingForm::loadmodel1Click() {
  OpenModelTable();
  platform::FileDialogRequest request;
  request.title = "load model";
  request.folder = shell::Globals.ProjectDir + "/model/";
  request.filter = "model datafiles(*.dat,*.MOD)|*.dat;*.mod";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty()) return;
  LoadWindowModel(chosen.front());
}

// Loads a model from a given path without a dialog. ModelFileName and the name field change before
// the load and keep the new name even if it returns false.
bool TModellingForm::LoadWindowModel(const std::string& path) {
  ModelFileName = path;
  std::string name = shell::ExtractFileNameUpper(ModelFileName);
  shell::RemoveFileExtensionAnyLength(name);
  FileNameEdit->setText(platform::FromWin1252(name));
  KeepControlsCurrent();
  return LoadModelFile(ModelFileName, true, *ModelData, true);
}

void TModellingForm::savemodel1Click() {
  const std::string name = platform::ToWin1252(FileNameEdit->text());
  std::string path;
  // A name holding a folder is refused by the write, after the question.
  const bool plainName = name.find('/') == std::string::npos && name.find("..") == std::string::npos;
  // The tests run from left to right: ModelFolderFile has to fill path before FileExists can look
  // at it. The result only decides the wording of the question.
  const bool exists = !name.empty() && plainName && ModelFolderFile(name, ".MOD", path) && platform::FileExists(path);
  const std::string shownName = shell::Globals.ProjectDir + "/model/" + name + ".MOD";
  if (!platform::AskYesNo("saving the acutal model under " + shownName + (exists ? "? - file already exists" : "?"))) {
    return;
  }
  if (!GetParametersFromPanels()) return;
  const ModelPlotState& v = ModelPlot;
  // The bounds are taken after the panels have been read, and the raster parameters are fitted to
  // them before the file is written.
  UpdateFDRasterFromModel(FDParameters, *ModelData, {v.ModelXMin, v.ModelXMax, v.ModelZMin, v.ModelZMax});
  WriteModelFile(name, OldFormatBox->isChecked());
}

}  // namespace modelling
