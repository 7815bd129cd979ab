// The layouts of the 2D data analysis window in the quick-2D edition and in the crosshole
// module: which menu items and controls they keep, their captions, and the crosshole module's
// file strip left of the windows with the wiggle display. They are applied on top of the
// window's design each time it is shown and are never undone (the window is made anew for
// another mode).
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <initializer_list>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/Application.h"
#include "platform/qt/Win1252.h"
#include "platform/qt/RadioGroup.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

QString ApplicationTitle() {
  const platform::Application* application = platform::Application::Current();
  return application != nullptr ? platform::FromWin1252(application->Title()) : QString();
}

void HideItems(std::initializer_list<QAction*> items) {
  for (QAction* item : items) item->setVisible(false);
}

void HideControls(std::initializer_list<QWidget*> controls) {
  for (QWidget* control : controls) control->hide();
}

}  // namespace

void TDataAnalysis::ApplyQuick2DLayout() {
  setWindowTitle(ApplicationTitle());
  HideItems({Borehole1, TraceHeaderDistancies1, add2columdata1, ProfileInformation, Processing1->menuAction(),
             Analysis1->menuAction(), load1->menuAction(), SecondProfile1->menuAction(), Open14Line1->menuAction(),
             ProjectFileHeaders1, Image2ToClipboard});
  HideControls({SpeedButton4, SpeedButton15, SpeedCMPProcessing, Speed3Comp, SpeedButton18, SpeedButton19, SpeedButton24,
                SpeedButton25, SpeedButton20, SpeedButton22, SpeedButton23, LastPickStop, AutoStart, AutoStop,
                CreateLayerVelocity, ExportLayerShow, HorizontalSplit, VerticalSplit, OverlaySplit, PickUse3DPicks,
                PickMultiOffset});
  for (QAction* item : {profileline1, traceheaderaxis1}) item->setVisible(true);
  SpeedButton8->setText(QStringLiteral("load"));
  import1->setText(QStringLiteral("load"));
  SecondToPrimary->setText(QStringLiteral("save as Sonvex file"));
  EditFileHeader1->setText(QStringLiteral("Enter Geometry_Processing menu"));
  SpeedButton14->setToolTip(QStringLiteral("enter geometry and processing and menu"));
  NoSplit->setChecked(true);
}

void TDataAnalysis::ApplyCrossholeLayout() {
  setWindowTitle(ApplicationTitle());
  HideItems({Borehole1, TraceHeaderDistancies1, gpsmap1, ProfileInformation, Processing1->menuAction(),
             Analysis1->menuAction(), load1->menuAction(), SecondProfile1->menuAction(), Open14Line1->menuAction(),
             SecondToPrimary, ProjectFileHeaders1, Image2ToClipboard, GpsComSynchronization, profileline1,
             viewcameraimages1->menuAction(), Coredata1});
  HideControls({SpeedButton4, SpeedCMPProcessing, Speed3Comp, SpeedButton20, SpeedButton22, SpeedButton23, SpeedButton24,
                SpeedButton25, LastPickStop, AutoStart, AutoStop, CreateLayerVelocity, ExportLayerShow, SpeedLayerShow,
                SpeedGPSCom, SpeedDistance, PickUse3DPicks, PickMultiOffset});
  for (QAction* item : {traceheaderaxis1, add2columdata1}) item->setVisible(true);
  Crosshole_filehandling->show();
  Crosshole_smallSize->show();
  Add2ColumData->move(Crosshole_filehandling->x() + Crosshole_filehandling->width(), Add2ColumData->y());
  SpeedButton8->setText(QStringLiteral("load"));
  // "load" leaves its pair, whose other button is hidden here, and "2<->1" stands right of it.
  QWidget* loadPair = SpeedButton8->parentWidget();
  const int at = Panel1Tools->indexOf(loadPair);
  Panel1Tools->insertWidget(at + 1, SpeedButton15);
  Panel1Tools->insertWidget(at + 1, SpeedButton8);
  loadPair->hide();
  SpeedButton15->show();
  import1->setText(QStringLiteral("load"));
  // Crosshole sections are shown as wiggles, every trace.
  shell::FileHeader.PlotMode = "Wigglemode";
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.ShowWiggle = true;
  g.NthTrace = 1;
  g.FirstTrace = 1;
  // The section images start right of the file strip, whose sorting box spans its width.
  AnalysisWindow.FrameMarginLeft = Crosshole_filehandling->width() + 6;
  const bool projectTree = shell::Globals.CrossholeProjectTree;
  WorkingDirectory->setVisible(!projectTree);
  if (!projectTree) WorkingDirectory->SetItemIndex(AnalysisSettings.WorkingDir);
}

}  // namespace analysis
