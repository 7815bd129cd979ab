// The autopick dialog's batch start: every chosen profile in turn becomes the profile of the 2D
// window, is picked and gets its pick file in LINEDATA under its own name.
#include <QGroupBox>
#include <QToolButton>

#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "picks/AutoPick.h"
#include "picks/PickCorrection.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

// At most `length` characters of `text`.
std::string Limited(std::string_view text, size_t length) { return std::string(text.substr(0, length)); }

}  // namespace

void TAutoPickForm::StartSeveralLinesButtonClick() {
  ControlPanel->setEnabled(false);
  if (GetAutoPickParametersFromForm()) {
    platform::FileDialogRequest request;
    request.folder = shell::Globals.ProjectDir + "/";
    request.filter = "data files(*.??t)|*.??t";
    request.multiSelect = true;
    const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
    if (files.size() >= 2 &&
        platform::AskYesNo("all already picksfiles with the profile filename will be deleted - okay?")) {
      for (const std::string& file : files) {
        if (!PickOneOfSeveralLines(file)) break;
      }
    }
  }
  StartSeveralLinesButton->setChecked(false);
  ControlPanel->setEnabled(true);
}

bool TAutoPickForm::PickOneOfSeveralLines(const std::string& file) {
  PickSetGlobals& sets = PickSets;
  int32_t& count = sets.ActLineGraphPointCount;
  TotalLineGraphRecord& picks = sets.ActLineGraph;
  count = 0;
  picks.LineGraphValues.clear();
  shell::FileHeader.DataFileNames[1] = file;
  std::string pickName = shell::ExtractFileNameUpper(file);
  shell::RemoveFileExtensionAnyLength(pickName);
  if (AutoPickHandOver.LoadPrimaryProfile) AutoPickHandOver.LoadPrimaryProfile();
  std::optional<AutoPickWindow> window = AutoPickHandOver.Window1 ? AutoPickHandOver.Window1() : std::nullopt;
  if (!window) return false;
  const bool completed = RunAutoPick(file, AutoPickParameters, *window, count, picks);
  if (AutoPickHandOver.RepaintWindow1) AutoPickHandOver.RepaintWindow1();
  // A cancelled run ends the batch without a pick file for its profile; a profile that could
  // not be picked gets none either.
  if (platform::CancelProcessing) return false;
  if (!completed) return true;
  CorrectPicks(file, {.Mode = RefreshCoordinates, .First = 1, .Last = count, .ActCode = sets.ActPickCode}, count,
               picks);
  LineGraphHeaderRecord& header = picks.LineGraphHeader;
  std::fill(std::begin(header.Code1), std::end(header.Code1), uint8_t{0});
  header.DistanceDimension = Limited(shell::FileHeader.DistanceDimension.View(), 20);
  header.TimeDimension = Limited(shell::FileHeader.TimeDimension.View(), 20);
  header.CorrDataFileName = Limited(shell::ExtractFileNameUpper(file), 20);
  header.PickColor = PickSaveShared.ActPickColor;
  header.NoOfPoints = count;
  header.LineGraphCode = 0;
  header.SRDistance = shell::FileHeader.SRDistance;
  bool failed = false;
  SavePickFile(count, picks, failed, pickName);
  return true;
}

}  // namespace picks
