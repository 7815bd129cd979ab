// The fixed-array window's core data: the View item "&Core data/1D models" with the core file
// it reads, the core bars drawn over the profile images, and the core adaptation, in which a
// click chooses a core layer and the adaptation velocity changes that layer (or all layers).
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/FixedArray3D_FormParts.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QToolButton>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "plot/CoreBarDisplay.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"
#include "velocity/CoreBars.h"
#include "velocity/CoreData.h"
#include "velocity/CoreLayerEdits.h"
#include "velocity/VelocityState.h"

namespace threed {

// The handler hangs on triggered, which Qt sends for a user's choice but not for setChecked, so
// Coredata1Click can take the tick back without being called again.
void TFixedArray3D_Form::BuildCoreControls(QMenu* view) {
  Coredata1 = view->addAction(QStringLiteral("&Core data/1D models"));
  Coredata1->setCheckable(true);
  connect(Coredata1, &QAction::triggered, this, [this] { Coredata1Click(); });
}

// Only the enabled state follows the chosen adaptation; the ticks of both boxes stay as they were
// and count again once their kind is chosen.
void TFixedArray3D_Form::AdaptationKindClick() {
  CoreAdaptationChangeAll->setEnabled(CoreAdaptation->isChecked());
  UseSRDistance->setEnabled(DiffractionAdaptation->isChecked());
}

// Ticking the item asks for a core file. A cancelled dialog takes the tick back and still runs on
// to the redraw, so the images and CoreAdaptation match the unticked state.
void TFixedArray3D_Form::Coredata1Click() {
  if (Coredata1->isChecked()) {
    platform::FileDialogRequest dialog;
    dialog.folder = shell::ProjectSubfolder(shell::Globals.ProjectDir, "ASCII") + "/";
    dialog.filter = "core-files(*.cor)|*.cor";
    const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(dialog);
    if (files.empty() || files.front().empty()) {
      Coredata1->setChecked(false);
    } else {
      CoreDataFileName = files.front();
      velocity::ReadCoreDataFile(CoreDataFileName, shell::FileHeader.DataFileNames[10]);
      // A selection made in the former file must not point into the newly read table.
      velocity::CoreTable.SelectedCore = velocity::CoreTable.SelectedCoreLayer = 0;
    }
  }
  CoreAdaptation->setEnabled(Coredata1->isChecked());
  // The overlays are drawn again from the bare sections: with the cores, or without them.
  PlotFixedArrayPicks();
  DrawCrossLines();
}

// Gathers the mapping from data to pixels for one slot: the shown range, units per pixel and
// margins. The clip ends at the image size less the margins: an image 800 wide with margins 60 and
// 20 gives 60 to 780.
velocity::CoreBarView TFixedArray3D_Form::CoreBarViewOf(int32_t slot) const {
  const size_t n = fixedarray::SlotIndex(slot);
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const FixedArrayImageMargins& m = margins_[n];
  const platform::QtPicture& image = ImageOfSlot(slot)->Picture();
  velocity::CoreBarView view = plot::CoreBarDisplaySettings();
  view.XStart = win_[n].ShownXMin;
  view.XEnd = win_[n].ShownXMax;
  view.XScale = g.XUnitsPerPixel[n];
  view.YStart = win_[n].ShownYMin;
  view.YEnd = win_[n].ShownYMax;
  view.YScale = g.YUnitsPerPixel[n];
  view.Left = m.Left;
  view.Top = m.Top;
  view.Clip = {m.Left, m.Top, image.Width() - m.Right, image.Height() - m.Bottom};
  // With the layer show on, the second image holds the layer image, whose vertical axis is depth.
  const bool layerImage = slot == 11 && SpeedLayerShow->isChecked();
  // Times are wanted only on a time axis; the depth image of the layer show takes the core depths
  // as they are.
  view.ConvertToTime = !layerImage && shell::FileHeader.VerticalAxisIsTime;
  return view;
}

// Header and units are shared state, so both are switched to the slot before drawing, and the
// header of slot 10 is read back at the end. The selection goes in from the core table and comes
// back into it, which is how CoreClick learns what was hit.
void TFixedArray3D_Form::PlotCores(int32_t slot, bool find, int32_t X, int32_t Y) {
  shell::ReadListedFileHeader(slot);
  plot::UseUnitsOfDisplaySlot(slot);
  velocity::CoreTableState& t = velocity::CoreTable;
  velocity::CoreSelection selection{.Find = find, .MouseX = X, .MouseY = Y, .Core = t.SelectedCore,
                                    .Layer = t.SelectedCoreLayer};
  platform::ImageControl* image = ImageOfSlot(slot);
  velocity::DrawCoreBars(image->Picture().GetCanvas(), CoreBarViewOf(slot), selection);
  t.SelectedCore = selection.Core;
  t.SelectedCoreLayer = selection.Layer;
  image->update();
  shell::ReadListedFileHeader(10);
}

void TFixedArray3D_Form::DrawCoresOverLines() {
  if (!Coredata1->isChecked() || FixedArray.LineCount < 1) return;
  PlotCores(10, false, 0, 0);
  if (ShowSecondProfile->isChecked()) PlotCores(11, false, 0, 0);
}

// The name of the file in slot 10 goes into the reading, so the table depends on the line shown
// there.
void TFixedArray3D_Form::RereadCoreFile() {
  if (!Coredata1->isChecked() || SpeedVelAdaptation->isChecked() || SpeedLayerShow->isChecked()) return;
  velocity::ReadCoreDataFile(CoreDataFileName, shell::FileHeader.DataFileNames[10]);
}

// The click point is stored even when no layer is hit. The image is restored first, so the bars
// are not drawn over earlier overlays.
void TFixedArray3D_Form::CoreClick(int32_t slot, int32_t X, int32_t Y) {
  const FixedArrayCursorData data = ImagePixelToData(X, Y, slot);
  AdaptationPointDistance = data.Distance;
  AdaptationPointTime = data.Time;
  AdaptationWindow = slot;
  RestoreFromWork(slot);
  PlotCores(slot, true, X, Y);
  velocity::ConvertCoreDataToAdaptations(velocity::CoreTableColumns());
  const velocity::CoreTableState& t = velocity::CoreTable;
  const std::optional<float> hit = velocity::UsableCoreLayerVelocity(t.SelectedCore, t.SelectedCoreLayer);
  if (!hit) return;
  velocity::HyperbolaParameters.HyperbolaVelocity = *hit;
  // The new velocity goes to the controls before they are read back; the other way round their old
  // text would replace it.
  AdaptationSettingsToControls();
  AdaptationControlsToSettings();
}

}  // namespace threed
