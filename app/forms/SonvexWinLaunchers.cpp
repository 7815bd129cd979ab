// The module launchers of the main window: each module window is created once, on first use,
// owned by the main window, and shown again by later launches.
#include <QEvent>
#include <QPointer>
#include <QToolButton>
#include <functional>
#include <utility>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "platform/Prompter.h"
#include "plot/PlotState.h"
#include "plot/forms/PlotOptionsHosts.h"
#include "shell/state/ShellState.h"
#include "app/forms/GlobalSettingsForm.h"
#include "app/forms/ModalWindow.h"
#include "app/forms/SonvexWin.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/Snv3DScanForm.h"
#include "velocity/forms/SnvNmoForm.h"

namespace shell {
namespace {

// Runs an action when the watched window is closed, by the program or by the user (hidden; a
// window that is minimised is not closed).
class ModuleCloseWatcher : public QObject {
 public:
  ModuleCloseWatcher(QWidget* window, std::function<void()> onClose)
      : QObject(window), onClose_(std::move(onClose)) {
    setObjectName(QStringLiteral("svModuleCloseWatcher"));
    window->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide && !event->spontaneous()) onClose_();
    return false;
  }

 private:
  std::function<void()> onClose_;
};

// Releases the module's speed button (and runs `more`) whenever its window closes; installed
// once per window.
void ReleaseButtonWhenClosed(QWidget* window, QToolButton* button, std::function<void()> more = {}) {
  if (window->findChild<QObject*>(QStringLiteral("svModuleCloseWatcher"), Qt::FindDirectChildrenOnly)) return;
  // A window still shown when the main window is destroyed hides after its button is gone.
  new ModuleCloseWatcher(window, [button = QPointer<QToolButton>(button), more = std::move(more)] {
    if (button.isNull()) return;
    button->setChecked(false);
    if (more) more();
  });
}

// Creates the module window in its form variable unless it exists: a window of its own owned
// by `owner` (destroyed with it), its creation handler run when it has one, and the variable
// cleared when the window is destroyed.
template <class TForm>
TForm* CreateOwnedModuleWindow(TForm*& variable, QWidget* owner) {
  if (variable == nullptr) {
    auto* form = new TForm(owner);
    form->setWindowFlag(Qt::Window, true);
    variable = form;
    QObject::connect(form, &QObject::destroyed, [&variable, form] {
      if (variable == form) variable = nullptr;
    });
    if constexpr (requires { form->FormCreate(); }) form->FormCreate();
  }
  return variable;
}

// Runs the window's creation handler again, when its class has one.
template <class TForm>
void RunCreationHandler(TForm* form) {
  if constexpr (requires { form->FormCreate(); }) form->FormCreate();
}

// A window that is shown and minimised comes back to its normal size.
void RestoreWhenMinimised(QWidget* window) {
  if (window->isVisible() && window->isMinimized()) window->showNormal();
}

// A module window that the plot options dialog works for, with what it calls there after
// applying: the palette rebuild, the reset and the replot.
void RegisterWithPlotOptions(int32_t hostCode, QObject* window, std::function<void()> createAppPalette,
                             std::function<void(QObject*)> resetPlot, std::function<void(QObject*)> replot) {
  plot::PlotOptionsHostWindow host;
  host.Window = window;
  host.CreateAppPalette = std::move(createAppPalette);
  host.ResetPlot = std::move(resetPlot);
  host.Replot = std::move(replot);
  plot::RegisterPlotOptionsHost(hostCode, host);
}

}  // namespace

void TSonvexWin::N2Ddataanalysis1Click() {
  analysis::TDataAnalysis* window = analysis::DataAnalysis;
  Globals.CrossholeMode = false;
  ReleaseButtonWhenClosed(window, Button2Ddataanalysis);
  Button2Ddataanalysis->setChecked(true);
  RestoreWhenMinimised(window);
  window->show();
}

void TSonvexWin::CMPvelocityanalysis1Click() {
  velocity::TSnvNmoForm* window = CreateOwnedModuleWindow(velocity::SnvNmoForm, this);
  RegisterWithPlotOptions(plot::HostNmo, window, [window] { window->ApplyWindowPalette(); },
                          [window](QObject*) { window->Reset1Click(); },
                          [window](QObject*) { window->LoadDataClick(window->Reset1); });
  ReleaseButtonWhenClosed(window, ButtonCMPVelAnalysis, [this] { CMPvelocityanalysis1->setEnabled(true); });
  RestoreWhenMinimised(window);
  ButtonCMPVelAnalysis->setChecked(true);
  window->show();
}

void TSonvexWin::N3Ddatainterpretation1Click() {
  threed::TSnv3DAnalysis* window = CreateOwnedModuleWindow(threed::Snv3DAnalysis, this);
  ReleaseButtonWhenClosed(window, Button3Ddatainterpretation);
  RestoreWhenMinimised(window);
  Button3Ddatainterpretation->setChecked(true);
  window->show();
}

modelling::TModellingForm* TSonvexWin::OpenModellingWindow() {
  modelling::TModellingForm* window = CreateOwnedModuleWindow(modelling::ModellingForm, this);
  RegisterWithPlotOptions(plot::HostModelling, window, [window] { window->CreateAppPalette(); },
                          [window](QObject* sender) { window->ResetPlotButtonClick(sender); }, {});
  ReleaseButtonWhenClosed(window, ButtonModelling);
  RestoreWhenMinimised(window);
  ButtonModelling->setChecked(true);
  return window;
}

void TSonvexWin::modelling1Click() {
  modelling::TModellingForm* window = OpenModellingWindow();
  modelling::ModellingOpenMode = 0;
  window->show();
}

void TSonvexWin::traveltimeanalysis1Click() {
  modelling::TTravelTimeAnalysisForm* window = CreateOwnedModuleWindow(modelling::TravelTimeAnalysisForm, this);
  RegisterWithPlotOptions(plot::HostTravelTime, window, {},
                          [window](QObject* sender) { window->ResetPlotButtonClick(sender); }, {});
  ReleaseButtonWhenClosed(window, ButtonTravelTimeAnalysis);
  RestoreWhenMinimised(window);
  ButtonTravelTimeAnalysis->setChecked(true);
  window->show();
}

void TSonvexWin::N3Dfixedarray1Click() {
  threed::TFixedArray3D_Form* window = CreateOwnedModuleWindow(threed::FixedArray3D_Form, this);
  RestoreWhenMinimised(window);
  window->show();
}

void TSonvexWin::Scan3D1Click() { CreateOwnedModuleWindow(threed::Snv3DScanForm, this)->show(); }

void TSonvexWin::globalsettings1Click() { GlobalSettingsForm->show(); }

void TSonvexWin::seismiccrossholetesting1Click() {
  if (Button2Ddataanalysis->isChecked()) {
    platform::ShowInformation("2D-datanalysis menu must be first closed");
    return;
  }
  GlobalState& g = Globals;
  // The crosshole panel moves the 2D window's images to its right; the new 2D window gets the
  // images' left edge back that the window had before.
  const int32_t sidePanelWidth = analysis::AnalysisWindow.FrameMarginLeft;
  g.CrossholeMode = true;
  g.CrossholeProjectTree = true;
  RunCreationHandler(analysis::DataAnalysis);  // crosshole layout
  ShowWindowModally(analysis::DataAnalysis);

  // A new 2D window in place of the crosshole one, owned by the main window.
  delete analysis::DataAnalysis;
  analysis::DataAnalysis = nullptr;
  CreateOwnedModuleWindow(analysis::DataAnalysis, this);
  g.CrossholeMode = false;
  analysis::AnalysisWindow.FrameMarginLeft = sidePanelWidth;
  RunCreationHandler(analysis::DataAnalysis);  // normal layout
}

}  // namespace shell
