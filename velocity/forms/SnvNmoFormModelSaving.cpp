// Saving the model of the CMP velocity analysis window: "&save model" writes it as a 1D
// velocity file, the group "save model" as a depth or time table in the project's ASCII folder.
#include <QAction>
#include <QGroupBox>
#include <QToolButton>

#include "platform/AtomicFileWriter.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "plot/Units.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "shell/text/TextRoutines.h"
#include "velocity/VelocityModelSaving.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

constexpr const char* kModelCaption = "1D-velocity model";
constexpr const char* kModelPrompt = "enter filename of actual velocity model";

// The window's model as a 1D velocity model.
VelocityModel1D CurrentModel() {
  const NmoModelState& m = NmoModel;
  VelocityModel1D model;
  model.Title = m.ModelTitle;
  model.Dimension = m.ModelDimension;
  model.Position = m.ModelPosition;
  model.Position2 = m.ModelSecondCoordinate;
  model.Velocities = m.ModelVelocities;
  model.Depths = m.ModelDepths;
  model.Count = m.ModelPointCount;
  return model;
}

// The name typed for a model file, without its extension; none when the question was cancelled,
// answered with nothing or with a name holding a folder (refused with its message).
std::optional<std::string> AskModelFileName(const std::string& proposed) {
  std::string answer = proposed;
  if (!platform::AskText(kModelCaption, kModelPrompt, answer) || answer.empty()) return std::nullopt;
  shell::RemoveFileExtension(answer);
  if (answer.empty() || !AcceptTypedFileName(answer)) return std::nullopt;
  return answer;
}

}  // namespace

void TSnvNmoForm::ConnectModelSavingHandlers() {
  connect(savemodel1, &QAction::triggered, this, [this] { savemodel1Click(); });
  connect(SaveModel, &QToolButton::clicked, this, [this] { savemodel1Click(); });
  connect(savemodelastimevrms1, &QAction::triggered, this, [this] { savemodelastimevrms1Click(); });
  connect(SaveModelStart, &QToolButton::clicked, this, [this] { SaveModelStartClick(); });
  connect(SaveModelStop, &QToolButton::clicked, this, [this] { SaveModelStopClick(); });
  connect(TwoDModelSave, &QToolButton::clicked, this, [this] { TwoDModelSaveClick(); });
  connect(TwoDModelLoad, &QToolButton::clicked, this, [this] { TwoDModelLoadClick(); });
  connect(TwoDModelShow, &QToolButton::clicked, this, [this] { TwoDModelShowClick(); });
  connect(Create2DLayerRasterFile, &QToolButton::clicked, this, [this] { Create2DLayerRasterFileClick(); });
}

void TSnvNmoForm::savemodel1Click() {
  if (!ReadPanelEdits()) return;
  NmoModelState& m = NmoModel;
  const std::optional<std::string> name = AskModelFileName(shell::ExtractFileNameUpper(m.ModelFileName));
  if (!name) return;
  const std::string fileName =
      platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA"), *name + ".VEL");
  // The half-space reaches down to the bottom of the model view.
  const int32_t count = m.ModelPointCount;
  if (count >= 1 && count < MaxVelocityPoints && NmoWindow.MaxDepth > m.ModelDepths[count]) {
    m.ModelDepths[count + 1] = NmoWindow.MaxDepth;
  }
  if (Write1DVelocityFile(fileName, CurrentModel(), plot::GetDistanceUnitPerMeter(), true)) m.ModelFileName = fileName;
}

void TSnvNmoForm::savemodelastimevrms1Click() {
  SaveModelGroupBox->adjustSize();
  SaveModelGroupBox->move(Panel1->x(), Panel1->y() + Panel1->height());
  SaveModelGroupBox->raise();
  SaveModelGroupBox->show();
}

void TSnvNmoForm::SaveModelStartClick() {
  if (!ReadPanelEdits()) return;
  if (const std::optional<std::string> name = AskModelFileName("")) {
    const int32_t item = SaveModelFormat->ItemIndex();
    const std::string fileName = platform::JoinPath(shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII"),
                                                    *name + DepthTimeTableFormatOf(item).Extension);
    const std::optional<std::string> text =
        DepthTimeTableText(CurrentModel(), item, plot::GetDistanceUnitPerBaseUnit());
    if (text && platform::WriteFileAtomically(fileName, *text) != 0) {
      platform::ShowError("error during assignment of file " + fileName);
    }
  }
  SaveModelGroupBox->hide();
}

void TSnvNmoForm::SaveModelStopClick() { SaveModelGroupBox->hide(); }

}  // namespace velocity
