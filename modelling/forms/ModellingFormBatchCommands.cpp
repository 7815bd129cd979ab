// The modelling window's commands on whole layers and whole models: "combine layers" and
// "BatchStartFD".
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "modelling/LayerCombination.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModelTableForm.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/Prompter.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"

namespace modelling {

void TModellingForm::CombineLayersClick() {
  if (!ModelData) return;
  std::string text;
  if (!platform::AskText("combine layers", "enter the layer numbers of the layers to be combined: ", text)) return;
  int32_t count = 0;
  const auto values = std::make_unique<shell::NumberListValues>();
  shell::ParseNumberList(text, count, *values, 1);
  const std::vector<int32_t> numbers(values->begin() + 1, values->begin() + 1 + count);
  if (!CombineModelLayers(*ModelData, numbers)) return;
  if (ModelTableForm) {
    ModelTableForm->ActualizeStringGrid1(false);
    ModelTableForm->ActualizeStringGrid2();
  }
  RedrawModel(false, true, false, true);
}

void TModellingForm::BatchStartFDClick() {
  if (!BatchStartFD->isChecked()) return;
  platform::FileDialogRequest request;
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "model");
  request.filter = "model datafiles(*.dat,*.MOD)|*.dat;*.mod";
  request.multiSelect = true;
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (!chosen.empty()) {
    // Every run is waited for, so that the next model is loaded only when the last has ended.
    BackgroundCheck->setChecked(false);
    DeleteRasterFilesCheck->setEnabled(true);
    Memo1->clear();
    // A model that cannot be read is not run under its name with the model loaded before it.
    for (const std::string& file : chosen) {
      if (LoadWindowModel(file)) StartFDClick(BatchStartFD);
    }
  }
  BatchStartFD->setChecked(false);
}

}  // namespace modelling
