// The modelling window's frame: creation, showing, activation, closing, the palette and the
// panel switches; the hooks through which the model routines reach the window.
#include "modelling/forms/ModellingForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <algorithm>

#include "modelling/FDParameters.h"
#include "modelling/ModelFile.h"
#include "modelling/ModelTypeBoxes.h"
#include "modelling/ModellingState.h"
#include "modelling/RayTracingRecord.h"
#include "modelling/TomographyRecord.h"
#include "modelling/forms/ModelTableForm.h"
#include "modelling/forms/ModellingFormWidgets.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/ScrolledForm.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "shell/forms/ButtonGlyphs.h"
#include "shell/state/GlobalSettings.h"
#include "shell/state/ShellState.h"

namespace modelling {

TModellingForm::TModellingForm(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setObjectName(QStringLiteral("ModellingForm"));  // the global settings find the open window by it
  setWindowTitle(QStringLiteral("model generation/modelling"));
  setCentralWidget(new QWidget(this));
  // The controls are made before they are wired: the button group and the SecCoordBox connection
  // below need existing widgets.
  CreateMenus();
  CreateToolPanel();
  CreatePictures();
  CreateFDPanel();
  CreateTomographyPanel();
  CreateRayPanel();
  CreateBatchGroupBox();
  ConnectPanelEdits();
  // "FD", "Tomo" and "ray" show one panel at most; all may be up.
  panelButtons_ = new QButtonGroup(this);
  // An exclusive group would not let the user release its last pressed button, so the group is
  // left non-exclusive and the handler below releases the others itself.
  panelButtons_->setExclusive(false);
  for (QToolButton* button : {FDButton, TomographyButton, RayButton}) panelButtons_->addButton(button);
  // Only a button going down acts. With "FD" down and "ray" pressed, the run for "ray" releases
  // "FD"; a button going up ends at the first line, so all three can be up.
  connect(panelButtons_, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* button, bool down) {
    if (!down) return;
    for (QAbstractButton* other : panelButtons_->buttons()) {
      if (other != button) {
        // Releasing the other buttons must not look like a user's action, so their own toggled
        // signals are held back for the change.
        const QSignalBlocker quiet(other);
        other->setChecked(false);
      }
    }
  });
  connect(SecCoordBox, &QComboBox::currentIndexChanged, this, [this] { SecCoordBoxClick(); });
  resize(1200, 660);
  InstallHandOverHooks();
}

TModellingForm::~TModellingForm() {
  // Controls going with the window (an edit losing the focus) reach no handler any more.
  for (QObject* control : findChildren<QObject*>()) QObject::disconnect(control, nullptr, this, nullptr);
  delete ModelTableForm;  // owned by this window; a table made without an owner goes too
  // The hooks hold a pointer to this window. Left in place, the next call from a model routine
  // would run on a destroyed object.
  ModellingHandOver.RedrawModel = nullptr;
  ModellingHandOver.ShowFDStability = nullptr;
  ModellingHandOver.ShowRayYRange = nullptr;
  ModellingHandOver.ShowModelTypeBox = nullptr;
  ModellingHandOver.ShowLoadedModel = nullptr;
  ModellingHandOver.EnableModellingWindow = nullptr;
  ModellingControls.WindowCreated = false;
  // The global is cleared only if it still names this window, so another window registered there
  // is kept.
  if (ModellingForm == this) ModellingForm = nullptr;
}

// Each hook captures this window, so whatever is installed here must also be reset in the
// destructor.
void TModellingForm::InstallHandOverHooks() {
  ModellingHandOver.RedrawModel = [this](bool removeOutside, bool setTopLayer, bool drawDataRays, bool newPicture) {
    RedrawModel(removeOutside, setTopLayer, drawDataRays, newPicture);
  };
  ModellingHandOver.ShowFDStability = [this] { ShowFDStability(); };
  ModellingHandOver.ShowRayYRange = [this] { ShowRayYRange(); };
  ModellingHandOver.ShowModelTypeBox = [this] {
    if (ModelData) SetModelTypeBox(ModelData->ModelType, 0);
  };
  ModellingHandOver.ShowLoadedModel = [this] { ShowLoadedModel(); };
  ModellingHandOver.EnableModellingWindow = [this](bool enabled) { setEnabled(enabled); };
}

// --- Life cycle --------------------------------------------------------------------------------

void TModellingForm::FormCreate() {
  // The model and its records live as long as the program: a window made again after closing
  // shows them as they were left.
  if (!ModelData) {
    AllocateModelData();
    ClearModelLayers(*ModelData, true);
    InitFDParameters(FDParameters);
    InitTomographyParameters(TomographyParameters);
    InitRayParameters(RayParameters);
    TomographyDataXOffset = 0;
  }
  // Unlike the model, travel times and ray plot buffers start empty with each new window.
  ModelTravelTimes = {};
  RayPlotBuffers = {};
  CheckDoRaster->setChecked(ModellingSettings.CheckDoRaster);
  // A stored value outside the two entries is pulled to the nearest one: 5 becomes 1, -1 becomes
  // 0. A change of index also runs SecCoordBoxClick through the constructor's connection.
  SecCoordBox->setCurrentIndex(std::clamp(ModellingSettings.SecondaryCoordinates, 0, 1));
  modellingwidgets::ShowBoxItem(*RayTracingType, FDVidaleTracing);
  for (QComboBox* box : {RayRecZType, RaySourceZType, RayOutputType}) box->setCurrentIndex(0);
  ActualizeParameterPanels();
}

void TModellingForm::showEvent(QShowEvent* event) {
  // Spontaneous show events come from the window system, such as a restore after minimising.
  // FormShow would then reset the actual layer and reopen the table in the middle of work, so it
  // runs only for the program's own show.
  if (!event->spontaneous()) FormShow();
  QMainWindow::showEvent(event);
  FormActivate();
  FormResize();
}

void TModellingForm::FormShow() {
  shell::ScaleButtonGlyphsForDpi(*this);
  const ModellingSettingsState& stored = ModellingSettings;
  // Without a stored size, the one set in the constructor stays.
  if (stored.ModellingWindowWidth > 0 && stored.ModellingWindowHeight > 0) {
    // Within the screen's free area, frame and title bar included; a window that fills it is
    // maximised.
    const QSize room = platform::FormRoomOnScreen(*this);
    // Each side is limited on its own: a stored 2000 x 600 in a free area of 1600 x 850 becomes
    // 1600 x 600, and is not maximised because only the width fills the area.
    resize(std::min(stored.ModellingWindowWidth, room.width()), std::min(stored.ModellingWindowHeight, room.height()));
    if (size() == room) setWindowState(windowState() | Qt::WindowMaximized);
  }
  // Both layer numbers are reset before the table opens, so that it does not start on a layer left
  // from the last showing.
  TableLayer = 0;
  ActLayer = 0;
  if (!UndoModelData) UndoModelData = std::make_unique<TModelRecord>();
  if (!ModelData) {
    AllocateModelData();
    ClearModelLayers(*ModelData, true);
  }
  OpenModelTable();
  if (ModellingOpenMode == 1) {
    // The load runs first, then this window is brought in front of the table opened above.
    loadmodel1Click();
    if (ModelTableForm) ModelTableForm->lower();
    raise();
    RayButton->setChecked(true);
    // setChecked emits no clicked signal, so the handler is called directly to bring the menu mark
    // and the layout in line with the button.
    RayButtonClick();
    modellingwidgets::ShowBoxItem(*RayTracingType, WavefrontInversionTracing);
  } else if (ModellingOpenMode == 2) {
    // The mode is used up at once; a later show would otherwise take this branch again and reset
    // the layer and the point defaults.
    ModellingOpenMode = 0;
    ActLayer = 1;
    ShowModelBounds();
    // Layers and points count from 1, so new points receive the values of the top layer's first
    // point.
    PointDefaults = ModelData->Layers[1].Points[1];
    {
      // The box only mirrors the model here, so its signals are blocked. The braces end the
      // blocking before the altitude box is set.
      const QSignalBlocker quiet(TopographyBox);
      TopographyBox->setChecked(ModelData->Topography != 0);
    }
    AltitudeBox->setChecked(ModelData->Altitude != 0);
    AltitudeBoxClick();
    ActualizeParameterPanels();
    RedrawModel(false, true, false, true);
  }
  ActualizeParameterPanels();
}

void TModellingForm::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // The event arrives on gaining and on losing activation; only the gain counts.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void TModellingForm::FormActivate() {
  // FormClose clears the global before the window is destroyed, so activation events arriving in
  // between do nothing.
  if (ModellingForm == nullptr) return;
  if (ModellingWindowActivated) ModellingWindowActivated();
  if (shell::GlobalSettings.PlotDelay <= 0) shell::GlobalSettings.PlotDelay = 2;
  english1->setChecked(plot::PlotGlobals.AxisLanguage == 0);
  german1->setChecked(plot::PlotGlobals.AxisLanguage == 1);
  CreateAppPalette();
  Image1->update();
  ModelTableActive = false;
  // A drag or zoom cut off by a change of window is dropped here and does not continue with the
  // next mouse move.
  mouse_.ManualZoomActive = mouse_.ZoomDragging = mouse_.PointDragging = false;
  plot::PlotOptionControls.FlipXAxis.Checked = false;
  plot::PlotGlobals.Rotate90Degree = false;
}

void TModellingForm::CreateAppPalette() {
  platform::TPalette palette;
  constexpr platform::PaletteEntry white{255, 255, 255, 1};
  // Entries that the colour table does not fill stay white.
  palette.LogPalette.fill(white);
  plot::FillPaletteFromColorTable(palette);
  Dpb1->DIBSurface().SetPalette(palette.LogPalette);
  Dpb1->update();
}

void TModellingForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TModellingForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QMainWindow::closeEvent(event);
}

void TModellingForm::FormClose() {
  TomographyDataFileName.clear();
  ModelTravelTimes = {};
  RayPlotBuffers = {};
  // The size is read while the window still exists, and the next FormShow restores it. A maximised
  // window stores its maximised size, which FormShow limits to the free area again.
  ModellingSettings.ModellingWindowWidth = width();
  ModellingSettings.ModellingWindowHeight = height();
  delete ModelTableForm;
  // The program's window is freed after its close has run, so that the next launch makes a new
  // one.
  if (ModellingForm == this) {
    ModellingForm = nullptr;
    deleteLater();
  }
}

// --- Commands of the frame -------------------------------------------------------------------

void TModellingForm::ProjectDirSpeedButtonClick() {
  if (ModellingDialogs.ShowProjectDirectory) ModellingDialogs.ShowProjectDirectory(this);
}

void TModellingForm::OpenModelTable() {
  // An installed hook takes precedence; without one the table is opened directly.
  if (ModellingHandOver.OpenModelTable) {
    ModellingHandOver.OpenModelTable();
  } else {
    OpenModelTableForm();
  }
}

void TModellingForm::ShowColorBarsClick() { FormResize(ShowColorBars); }

void TModellingForm::UncheckParameterMenus() {
  for (QAction* item : {FDParameter1, rayParameter1, TomographyParameter1}) item->setChecked(false);
}

// By now the button group has released the other buttons, so clearing all marks and copying this
// button's state leaves at most one mark. Pressing "ray" while "FD" is down marks only "ray" and
// skips the stability display; releasing "ray" leaves no mark.
void TModellingForm::PanelButtonClicked(QToolButton* button, QAction* item) {
  UncheckParameterMenus();
  item->setChecked(button->isChecked());
  KeepControlsCurrent();
  FormResize();
  if (FDButton->isChecked()) ShowFDStability();
}

void TModellingForm::PanelMenuClicked(QToolButton* button, QAction* item) {
  // The menu item flips the button and then follows the button's path. The flip runs the group's
  // handler at once, so the other panels are already released when PanelButtonClicked reads the
  // states.
  button->setChecked(!button->isChecked());
  PanelButtonClicked(button, item);
}

void TModellingForm::FDButtonClick() { PanelButtonClicked(FDButton, FDParameter1); }
void TModellingForm::FDParameter1Click() { PanelMenuClicked(FDButton, FDParameter1); }
void TModellingForm::TomographyButtonClick() { PanelButtonClicked(TomographyButton, TomographyParameter1); }
void TModellingForm::TomographyParameter1Click() { PanelMenuClicked(TomographyButton, TomographyParameter1); }
void TModellingForm::RayButtonClick() { PanelButtonClicked(RayButton, rayParameter1); }
void TModellingForm::rayParameter1Click() { PanelMenuClicked(RayButton, rayParameter1); }

void TModellingForm::LayerTypeBoxClick() {
  KeepControlsCurrent();
  OpenModelTable();
  // The table pointer is tested again because an installed hook decides whether a table gets
  // created.
  if (ModelTableForm) {
    ModelTableForm->raise();
    ModelTableForm->ActualizeStringGrid2();
  }
  // The mouse edit modes work on layers, not on the four kinds of objects.
  SetChangeBox->setEnabled(LayerTypeBox->currentIndex() == 0);
}

void TModellingForm::english1Click() {
  plot::PlotGlobals.AxisLanguage = 0;
  // A checkable item unchecks itself when clicked a second time, so the mark is set again even if
  // English is already chosen.
  english1->setChecked(true);
  german1->setChecked(false);
}

void TModellingForm::german1Click() {
  plot::PlotGlobals.AxisLanguage = 1;
  english1->setChecked(false);
  german1->setChecked(true);
}

}  // namespace modelling
