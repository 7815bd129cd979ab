// The 3D window's further displays of picks: the picks in the cube window ("3D-pick-cube"),
// their receiver positions on the line map ("show xy-proj.") and the pick files listed for the
// 2D lines shown (View "Picks").
#include <QAction>
#include <QCheckBox>
#include <QPointer>
#include <QToolButton>
#include <string>
#include <vector>

#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/LineMapRequest.h"
#include "maps/forms/MapFormsState.h"
#include "platform/Prompter.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {

void TSnv3DAnalysis::PickShow3DCubeClick() {
  // setChecked emits neither clicked nor triggered, so the handler is called directly on the next
  // line, after the check mark has been carried over.
  N3Dcube1->setChecked(PickShow3DCube->isChecked());
  N3Dcube1Click(SpeedPick);
}

void TSnv3DAnalysis::PickShowXYProjectionClick() {
  if (!PickShowXYProjection->isChecked()) {
    if (maps::IntChoiceForm != nullptr) maps::IntChoiceForm->close();
    return;
  }
  // The form is created on first use with this window as its parent; later calls reuse the one the
  // shared pointer holds.
  if (maps::IntChoiceForm == nullptr) maps::IntChoiceForm = new maps::TIntChoiceForm(this);
  const Axes3DState& axes = Axes3D;
  maps::LineMapRequest request;
  request.Opener = maps::LineMapOpener::ThreeDPickProjection;
  request.View3DXStart = axes.XStart3D;
  request.View3DXEnd = axes.XEnd3D;
  request.View3DYStart = axes.YStart3D;
  request.View3DYEnd = axes.YEnd3D;
  request.UsePickCode = UsePickCode->isChecked();
  // The callback is stored in the request and may outlive the check box. QPointer turns null when
  // the box is destroyed, which the test inside the callback relies on.
  QPointer<QCheckBox> item = PickShowXYProjection;
  request.Closed = [item] {
    if (item != nullptr) item->setChecked(false);
  };
  maps::TIntChoiceForm& map = *maps::IntChoiceForm;
  map.FormShow(request);
  map.show();
  map.FormShow(request);
}

void TSnv3DAnalysis::Picks1Click() {
  // With a primary 3D file loaded the check mark is taken back, and the list of pick files is left
  // untouched.
  if (Analysis3D.Primary3DFileLoaded) {
    Picks1->setChecked(false);
    return;
  }
  // The action toggled its check mark before this runs.
  CutMouse.PickFileList.clear();
  // Unchecking ends here with the list already emptied.
  if (!Picks1->isChecked()) return;
  platform::FileDialogRequest request;
  request.title = "multi file choice";
  request.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "LINEDATA") + "/";
  request.filter = "pick data (*.PCK,*.TRV)|*.PCK;*.TRV";
  request.multiSelect = true;
  const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
  // A cancelled dialog also leaves the list empty, since it was cleared before the dialog opened.
  if (files.empty()) {
    Picks1->setChecked(false);
    return;
  }
  const std::string& first = files.front();
  const size_t slash = first.find_last_of('/');
  // The first file decides the folder: "/p/LINEDATA/a.PCK" gives "/p/LINEDATA", and the file is
  // listed as "a.PCK".
  CutMouse.PickFileListFolder = slash == std::string::npos ? std::string() : first.substr(0, slash);
  const std::string prefix = CutMouse.PickFileListFolder + "/";
  for (const std::string& file : files) {
    // A file from another folder does not start with the prefix and keeps its full path. Without a
    // slash in the first name the prefix is just "/", so bare names pass unchanged.
    CutMouse.PickFileList.push_back(file.compare(0, prefix.size(), prefix) == 0 ? file.substr(prefix.size()) : file);
  }
}

}  // namespace threed
