// The edges of the 2D data analysis window: what closing it does (it is only hidden and keeps
// its data), the magnifying-glass switch with its zoom window, and the main window that keeps
// the 2D window's position where the 2D window is the program's working window.
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QSignalBlocker>
#include <QToolButton>
#include <vector>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/DataZoomForm.h"
#include "analysis/forms/HodogramForm.h"
#include "analysis/forms/ViewImageForm.h"
#include "analysis/forms/WiggleWindowForm.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "picks/forms/BoreholeForm.h"
#include "picks/forms/PickFormsState.h"
#include "platform/qt/Application.h"
#include "platform/qt/ImageControl.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/ProcessingFormsState.h"
#include "processing/forms/SequenceProcessing.h"
#include "processing/forms/TraceInterpolationProcessing.h"
#include "shell/state/ShellState.h"
#include "threed/forms/Cube3DForm.h"

namespace analysis {
namespace {

void CloseIfExists(QWidget* window) {
  if (window != nullptr) window->close();
}

}  // namespace

void TDataAnalysis::closeEvent(QCloseEvent* event) {
  StopPhaseFollower();
  // A running GPS synchronisation ends and its panel goes with its switch (below).
  StopGpsSynchronisation();
  GPSSynchronizationPanel->hide();
  GpsComSynchronization->setChecked(false);
  StopAutoScrollBeforeLoad();
  ClearUndoPicks();
  // The side windows; each does its own closing.
  CloseIfExists(processing::OneDProcessing);
  CloseIfExists(processing::TraceInterpolationProcessing);
  CloseIfExists(processing::SequenceProcessing);
  CloseIfExists(WiggleWindowForm);
  CloseIfExists(ViewImageForm);
  CameraImagesOff();  // also when another window opened the view
  CloseIfExists(DataZoomForm);  // it releases the magnifying-glass button
  CloseIfExists(maps::IntChoiceForm);
  CloseIfExists(picks::PickForms.BoreholeForm);
  CloseAutoPickForm();
  CloseIfExists(HodogramForm);
  threed::CloseCube3DForm();
  CloseMovieRecorder();
  if (maps::GPSMapForm != nullptr) {
    gpsmap1->setChecked(false);
    maps::GPSMapForm->close();
  }
  // The size the window is given again when it is next shown (the settings file keeps it).
  AnalysisSettings.DataAnalysisWindowWidth = width();
  AnalysisSettings.DataAnalysisWindowHeight = height();
  // The tool switches up without their handlers: showing the window again resets the tools.
  const std::vector<QAbstractButton*> switches{SpeedPick,      SpeedVelAdaptation,          SpeedCMPProcessing,
                                               SpeedLayerShow, LayerShowFillWithVelocities, Speed3Comp,
                                               SpeedGPSCom};
  for (QAbstractButton* control : switches) {
    const QSignalBlocker quiet(control);
    control->setChecked(false);
  }
  const shell::GlobalState& g = shell::Globals;
  if ((g.Quick2DMode || (g.CrossholeMode && !g.CrossholeProjectTree)) && WriteSettingsAndTerminate) {
    WriteSettingsAndTerminate();
  }
  QMainWindow::closeEvent(event);
}

void TDataAnalysis::StatGlassButtonClick(QObject* Sender) {
  if (Sender == MagnifyingGlass1) StatGlassButton->setChecked(!StatGlassButton->isChecked());
  TDataZoomForm* zoom = DataZoomForm;
  if (zoom == nullptr) return;
  if (StatGlassButton->isChecked()) {
    zoom->show();
    zoom->Image1->Picture().SetSize(zoom->Image1->width(), zoom->Image1->height());
    zoom->Image1->show();
  } else {
    zoom->close();
  }
}

void TDataAnalysis::FormPaint() {
  const shell::GlobalState& g = shell::Globals;
  if (!g.Quick2DMode && !g.CrossholeMode) return;
  const platform::Application* application = platform::Application::Current();
  QWidget* mainWindow = application != nullptr ? application->MainForm() : nullptr;
  if (mainWindow != nullptr && mainWindow != this && mainWindow->pos() != pos()) mainWindow->move(pos());
}

void TDataAnalysis::paintEvent(QPaintEvent* event) {
  QMainWindow::paintEvent(event);
  FormPaint();
}

}  // namespace analysis
