// The automatic picker in the 2D data analysis window: the "auto pick" box shows the autopick
// dialog, which picks window 1's profile through the hooks installed here, and the search
// window drawn over window 1.
#include <QCheckBox>
#include <QToolButton>
#include <algorithm>
#include <array>

#include "analysis/forms/DataAnalysis.h"
#include "pickfiles/PickState.h"
#include "picks/AutoPick.h"
#include "picks/forms/AutoPickForm.h"
#include "picks/forms/PickFormsState.h"
#include "shell/state/ShellState.h"

namespace analysis {

void TDataAnalysis::AutoPickClick() {
  QPointer<picks::TAutoPickForm>& form = picks::PickForms.AutoPickForm;
  if (AutoPick->isChecked()) {
    if (form == nullptr) form = new picks::TAutoPickForm(this);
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
    delete form.data();
    form = nullptr;
  }
  AutoPick->setChecked(false);
}

void TDataAnalysis::DrawAutoPickSearchWindow() {
  RedrawActualPicks();
  const picks::PickWindowView view = PickViewOf(1);
  std::array<platform::Point, 4> corners{};
  for (int32_t corner = 1; corner <= 4; ++corner) {
    double distance = 0;
    double time = 0;
    picks::GetAutoPickWindowCorner(corner, picks::AutoPickParameters, distance, time);
    const picks::PickPixel p = picks::PickPixelOf(view, distance, time);
    constexpr int64_t kLimit = 32000;
    corners[static_cast<size_t>(corner - 1)] = {static_cast<int>(std::clamp(p.x, -kLimit, kLimit)),
                                                static_cast<int>(std::clamp(p.y, -kLimit, kLimit))};
  }
  platform::Canvas& canvas = Images[1]->Picture().GetCanvas();
  canvas.pen = {};
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.Polygon(corners);
  Images[1]->Picture().Repaint();
}

void TDataAnalysis::InstallAutoPickHandOver() {
  picks::AutoPickHandOverHooks& hooks = picks::AutoPickHandOver;
  hooks.Window1 = [this]() -> std::optional<picks::AutoPickWindow> {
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
