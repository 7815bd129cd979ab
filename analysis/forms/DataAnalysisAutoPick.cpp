// The automatic picker in the 2D data analysis window: the "auto pick" box shows the autopick
// dialog, which picks window 1's profile through the hooks installed here, and the search
// window drawn over window 1.
#include <QCheckBox>
#include <QToolButton>
#include <array>

#include "analysis/forms/DataAnalysis.h"
#include "pickfiles/PickState.h"
#include "picks/AutoPick.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/PickFormsState.h"
#include "shell/state/ShellState.h"

namespace analysis {

// Ties the autopick dialog to window 1. The tick box creates, shows or closes the dialog, and the
// installed hooks let the picker obtain window 1's edit target, replot it, load its profile and
// untick the box. The dialog pointer is shared through PickForms and guarded, so it turns null if
// the dialog is destroyed elsewhere. The hooks capture this window and may be called only while it
// exists.
void TDataAnalysis::AutoPickClick() {
  QPointer<picks::TAutoPickForm>& form = picks::PickForms.AutoPickForm;
  if (AutoPick->isChecked()) {
    if (form == nullptr) form = new picks::TAutoPickForm(this);
    form->Caller = 1;
    form->show();
    form->raise();
  } else if (form != nullptr) {
    form->close();
  }
}

void TDataAnalysis::CloseAutoPickForm() {
  QPointer<picks::TAutoPickForm>& form = picks::PickForms.AutoPickForm;
  if (form != nullptr) {
    form->close();
    // If closing has already destroyed the dialog, the guarded pointer gives null here and the
    // delete does nothing.
    delete form.data();
    form = nullptr;
  }
  // The box is cleared last: should that run AutoPickClick, it finds no dialog left to close.
  AutoPick->setChecked(false);
}

void TDataAnalysis::DrawAutoPickSearchWindow() {
  RedrawActualPicks();
  const std::array<platform::Point, 4> corners = picks::AutoPickWindowPolygon(picks::AutoPickParameters, PickViewOf(1));
  platform::Canvas& canvas = Images[1]->Picture().GetCanvas();
  canvas.pen = {};
  // The clear brush leaves the polygon unfilled, so the section and picks inside the search window
  // stay visible.
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.Polygon(corners);
  Images[1]->Picture().Repaint();
}

void TDataAnalysis::InstallAutoPickHandOver() {
  picks::AutoPickHandOverHooks& hooks = picks::AutoPickHandOver;
  hooks.Window1 = [this]() -> std::optional<picks::AutoPickWindow> {
    // The typed fields are converted before the edit target is built. If that fails, the picker
    // receives no window at all.
    if (!PickConvertTextToInput()) return std::nullopt;
    picks::AutoPickWindow window;
    window.Edit = PickEditTarget(1, 1);
    window.Follower = FollowerControls();
    window.FollowerPace = shell::GlobalSettings.PlotDelay;
    window.EnablePhaseFollower = [this] {
      PhaseFollowerActive->setEnabled(true);
      PhaseFollowerActive->setChecked(true);
    };
    window.Replot = [this] { SpeedButton6Click(SpeedButton6); };
    return window;
  };
  hooks.LoadPrimaryProfile = [this] { LoadDataClick(Reset1); };
  hooks.RepaintWindow1 = [this] { Images[1]->update(); };
  hooks.UntickAutoPick = [this] { AutoPick->setChecked(false); };
  hooks.ShowSearchWindow = [this] { DrawAutoPickSearchWindow(); };
}

}  // namespace analysis
