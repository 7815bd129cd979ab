// The layout of the CMP velocity analysis window, its preparation at each showing, the resize
// handler and the set-up for a newly loaded gather.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>

#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/ScrolledForm.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/project/ProjectTree.h"
#include "shell/state/ShellState.h"
#include "velocity/VelocityState.h"
#include "velocity/forms/SnvNmoForm.h"

namespace velocity {
namespace {

// Left and right margins of the images' room, and the margins above and below it.
constexpr int32_t kLayoutSideMargins = 1 + 10;
// Both InitWindowForShow and FormResize subtract this from the window height. They must use the
// same margins, or FormResize would take an unchanged window for a resized one.
constexpr int32_t kLayoutTopAndBottomMargins = 20 + 20;

// Checks the four analysis views that share the analysis image, so the layout makes room when at
// least one is on.
bool AnyAnalysisViewChecked(const TSnvNmoForm& form) {
  return form.SemblanceButton->isChecked() || form.CorrelationButton->isChecked() ||
         form.CVMoveoutButton->isChecked() || form.CVStackButton->isChecked();
}

}  // namespace

// Counts only the menu bar and the tool panel; the callers subtract the layout margins themselves.
// Panel1 must have its final height before the call.
void TSnvNmoForm::GetWindowDecorationHeight(int32_t& height) {
  height = menuBar()->height() + Panel1->height();
}

// Collects everything the layout depends on into plain values, so that ArrangeNmoLayout can work
// without the widgets. A control that is to influence the layout has to be added here.
NmoLayoutInput TSnvNmoForm::LayoutInput() const {
  const NmoWindowState& w = NmoWindow;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  NmoLayoutInput in;
  in.LayoutWidth = w.LayoutWidth;
  in.LayoutHeight = w.LayoutHeight;
  // QRect::bottom() is the last row inside: a panel at 0 with height 80 gives 79, and the room for
  // the images begins at 80.
  in.PanelBottom = Panel1->geometry().bottom() + 1;
  in.CMPDisplayScale = shell::GlobalSettings.CMPDisplayScale;
  in.CMPAnalysisFactor = CmpDisplayFactors.CMPAnalysisFactor;
  in.CMPNMOEnsemblesFactor = CmpDisplayFactors.CMPNMOEnsemblesFactor;
  in.Tab = TabControl2->currentIndex();
  in.AnalysisViewChecked = AnyAnalysisViewChecked(*this);
  in.StackTrace = StackTrace->isChecked();
  in.AdjacentStackTraces = stacktracesAdjacentCMPS->isChecked();
  in.CVSEnsembles = CVSEnsembles->value();
  in.NmoCorrectedView = NMOcorrectedfile1->isChecked();
  // The second line takes up room only when it is both switched on and loaded.
  in.SecondLine = g.ShowSecondLine && w.SecondLineLoaded;
  in.HorizontalSplit = g.HorizontalSplit;
  in.PlotMarginTop = g.PlotMarginTop;
  return in;
}

void TSnvNmoForm::ApplyBox(QWidget* control, const NmoBox& box) {
  // A window too small for its boxes can lead to negative sizes, which are raised to 0: a width of
  // -5 becomes 0.
  control->setGeometry(box.Left, box.Top, std::max(0, box.Width), std::max(0, box.Height));
  control->setVisible(box.Visible);
}

// Places all controls for the present LayoutWidth and LayoutHeight, which the caller must have
// set. With newWorkBitmaps false the work bitmaps of the two data windows keep their size, while
// all other pictures are resized.
void TSnvNmoForm::ArrangeWindowLayout(bool newWorkBitmaps) {
  // The panel comes first because LayoutInput reads its lower edge.
  Panel1->setGeometry(0, 0, centralWidget()->width(), Panel1->sizeHint().height());
  // The NMO-corrected view is sized by the gather's header.
  if (NMOcorrectedfile1->isChecked()) shell::ReadListedFileHeader(8);
  const NmoLayout layout = ArrangeNmoLayout(LayoutInput());
  // All three panels are compared with one value, so at most one of them is visible.
  AdaptationPanel->setVisible(layout.Panel == NmoToolPanel::Adaptation);
  SemblancePanel->setVisible(layout.Panel == NmoToolPanel::Semblance);
  TwoDModelPanel->setVisible(layout.Panel == NmoToolPanel::TwoDModel);

  ApplyBox(ModelScrollbox, layout.Model);
  ApplyBox(DataImage1ScrollBox, layout.Data1);
  ApplyBox(DataImage2ScrollBox, layout.Data2);
  ApplyBox(AnalysisImageScrollBox, layout.Analysis);
  ApplyBox(StackTraceScrollBox, layout.StackTrace);
  ApplyBox(StackTracesAdjacentCMPSScrollBox, layout.AdjacentStack);
  ApplyBox(StackTracesAdjacentCMPSCaption, layout.AdjacentCaption);
  ApplyBox(NMOCorrectScrollBox, layout.NmoCorrected);
  ApplyBox(HorScrollBar1, layout.HorScrollBar1);
  ApplyBox(HorScrollBar2, layout.HorScrollBar2);
  ApplyBox(VerScrollBar1, layout.VerScrollBar1);
  ApplyBox(VerScrollBar2, layout.VerScrollBar2);
  // The info labels are only moved and sized here; unlike the boxes, their visibility is left as
  // it is.
  ModelImageInfo->setGeometry(layout.ModelInfo.Left, layout.ModelInfo.Top, layout.ModelInfo.Width,
                              layout.ModelInfo.Height);
  DataImage1Info->setGeometry(layout.Data1Info.Left, layout.Data1Info.Top, layout.Data1Info.Width,
                              layout.Data1Info.Height);
  DataImage2Info->setGeometry(layout.Data2Info.Left, layout.Data2Info.Top, layout.Data2Info.Width,
                              layout.Data2Info.Height);
  AnalysisImageInfo->setGeometry(layout.AnalysisInfo.Left, layout.AnalysisInfo.Top, layout.AnalysisInfo.Width,
                                 layout.AnalysisInfo.Height);
  ApplyBox(WorkingInfo, layout.WorkingInfo);
  // The layer table goes to the lower left corner of the first data box and the difference grid to
  // its upper right corner. Both keep their own size.
  ModelSpreadsheet->move(layout.Data1.Left, layout.Data1.Bottom() - ModelSpreadsheet->height());
  StringGrid1->move(layout.Data1.Right() - StringGrid1->width(), layout.Data1.Top);

  // Each image fills its box and gets a new picture of that size.
  for (platform::ImageControl* image : {ModelImage, DataImage1, DataImage2, AnalysisImage, StackTraceImage,
                                        StackTracesAdjacentCMPSImage, NMOCorrectImage1}) {
    // An image takes the size of its parent, so this loop must follow the ApplyBox calls above.
    const QSize size = image->parentWidget()->size();
    image->setGeometry(0, 0, size.width(), size.height());
    image->Picture().SetSize(size.width(), size.height());
  }
  AnalysisImageWork.SetSize(AnalysisImage->width(), AnalysisImage->height());
  ModelImageWork.SetSize(ModelImage->width(), ModelImage->height());
  if (newWorkBitmaps) {
    DataImage1Work.SetSize(DataImage1->width(), DataImage1->height());
    DataImage2Work.SetSize(DataImage2->width(), DataImage2->height());
  }
}

// Brings the window to a known state at each showing: size and layout first, then the analysis
// defaults, the undo copy and an empty pick list. Picks and the second line from an earlier
// showing are dropped.
void TSnvNmoForm::InitWindowForShow() {
  NmoWindowState& w = NmoWindow;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  w.FirstModelLoad = true;
  for (QWidget* hidden : std::initializer_list<QWidget*>{DataImage1ScrollBox, DataImage2ScrollBox,
                                                         AnalysisImageScrollBox, AnalysisImageInfo, DataImage2Info,
                                                         TwoDModelPanel}) {
    hidden->hide();
  }
  for (QWidget* shown : std::initializer_list<QWidget*>{ModelImageInfo, DataImage1Info, WorkingInfo}) shown->show();

  // The stored size, within the largest a window may take here.
  const QSize largest = platform::FormRoomOnScreen(*this);
  // The current size is the starting value for ClipStoredWindowSize, which may replace it by the
  // stored one.
  int32_t newWidth = width();
  int32_t newHeight = height();
  bool maximise = false;
  ClipStoredWindowSize(VelocitySettings.SnvNmoWindowWidth, VelocitySettings.SnvNmoWindowHeight, largest.width(),
                       largest.height(), newWidth, newHeight, maximise);
  resize(newWidth, newHeight);
  // The flag is added to the present state, so the other window state bits are kept.
  if (maximise) setWindowState(windowState() | Qt::WindowMaximized);
  // A stored type of 0 is not applied; the group then keeps the item it has.
  if (VelocitySettings.ReflectionType > 0) ReflectionTypeGroupBox->SetItemIndex(VelocitySettings.ReflectionType);

  // GetWindowDecorationHeight reads the height of Panel1, so the panel is sized before the
  // decoration is measured.
  Panel1->setGeometry(0, 0, centralWidget()->width(), Panel1->sizeHint().height());
  GetWindowDecorationHeight(w.DecorationHeight);
  // A height of 800 with a decoration of 110 leaves 800 - 110 - 40 = 650. The layout and resize
  // values are set alike, so a resize event that reports this same size ends early in FormResize.
  w.LayoutHeight = w.ResizeHeight = std::max(0, height() - w.DecorationHeight - kLayoutTopAndBottomMargins);
  w.LayoutWidth = w.ResizeWidth = width() - kLayoutSideMargins;
  ArrangeWindowLayout(true);
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (g.ShowAxis) {
    g.PlotMarginLeft = g.DefaultMarginLeft;
    g.PlotMarginTop = g.DefaultMarginTop;
  }

  w.SecondLineLoaded = false;
  w.AnalysisFirstTrace = 1;
  w.AnalysisLastTrace = h.NumberOfTraces;
  w.AnalysisTraceStep = 1;
  w.AnalysisTimeWindow = h.TimeIncrement;
  // The step is a tenth of the range: 1000 to 3000 gives 200.
  w.AnalysisVelocityStep = (w.AnalysisMaxVelocity - w.AnalysisMinVelocity) * 0.1F;
  for (QCheckBox* view : {SemblanceButton, CorrelationButton, CVMoveoutButton, CVStackButton}) view->setChecked(false);
  // No tab has the index -1, so the first tab chosen differs from it.
  w.CurrentTab = -1;
  TwoDModelNames.clear();
  NmoModelState& m = NmoModel;
  m.UndoModelVelocities = m.ModelVelocities;
  m.UndoModelDepths = m.ModelDepths;
  m.UndoModelPointCount = 0;
  // The count and the records are cleared together, since DrawVSPCurves passes both to
  // ValidPickCount.
  w.TravelTimePickCount = 0;
  w.LoadedTravelTimes.LineGraphValues.clear();
}

// Turns a new window size into a new layout and plots the data again. A window that is too low is
// first made taller, and the work is left to the resize event that follows.
void TSnvNmoForm::FormResize() {
  NmoWindowState& w = NmoWindow;
  // Sizes the window system reports late, from before the window grew, are passed over.
  if (growTarget_ > 0 && height() < growTarget_) return;
  growTarget_ = 0;
  w.ResizeHeight = std::max(0, height() - w.DecorationHeight - kLayoutTopAndBottomMargins);
  w.ResizeWidth = width() - kLayoutSideMargins;
  // A remaining height of 20 grows by 50 to 70, which passes on the next run. As ResizeHeight is
  // never below 0, a very low window may take several rounds.
  if (w.ResizeHeight < 50) {
    growTarget_ = height() + 50;
    resize(width(), growTarget_);
    return;  // the resize handler runs again for the new height
  }
  // Without this test each event of unchanged size would rebuild the pictures and load the data
  // again.
  if (w.ResizeHeight == w.LayoutHeight && w.ResizeWidth == w.LayoutWidth) return;
  w.LayoutHeight = w.ResizeHeight;
  w.LayoutWidth = w.ResizeWidth;
  ArrangeWindowLayout(true);
  // The layout has given the images new pictures, so their content has to be drawn again.
  LoadDataClick(Reset1);
}

// Takes the shot position, time range and analysis defaults from the header of the gather just
// loaded, and may load the model that belongs to it. The header must therefore be read before this
// is called.
void TSnvNmoForm::LoadModelOfCurrentCMP(QObject* Sender) {
  NmoWindowState& w = NmoWindow;
  NmoModelState& m = NmoModel;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  w.CurveShotPosition = m.ModelPosition = h.ShotPosition;
  m.ModelSecondCoordinate = 0;
  // The last sample lies one interval less than the number of samples after the start: 1001
  // samples of 0.5 from 0 end at 500.
  w.DataTimeRange = static_cast<float>(h.StartTime + (h.NumberOfSamples - 1) * static_cast<double>(h.TimeIncrement));

  const std::string candidate =
      shell::ProjectSubfolder(shell::Globals.ProjectDir, "ROHDATA") + "/" + CmpWalk.CurrentDataName + ".VEL";
  // The second test finds a file whose name differs only in upper and lower case, which matters on
  // file systems that tell them apart.
  const bool offered = platform::FileExists(candidate) || platform::ResolvePathIgnoringCase(candidate).has_value();
  // The question is asked only when a model name is already set, the reset was not clicked and a
  // file exists. In the first two cases loading goes ahead without asking, whatever `offered`
  // says.
  if (m.ModelFileName.empty() || Sender == ResetModel ||
      (offered && platform::AskYesNo("do you wish to load the corresponding model file"))) {
    m.ModelFileName = candidate;
    LoadModelIntoWindow(true, false);
    ReplotDataAndDerivedImages(true);
  }

  w.AnalysisFirstTrace = 1;
  w.AnalysisLastTrace = h.NumberOfTraces;
  w.AnalysisTraceStep = 1;
  w.AnalysisTimeWindow = CorrectedAnalysisTimeWindow(w.AnalysisTimeWindow, h.NumberOfSamples, h.TimeIncrement);
  // A step that is already positive is kept from gather to gather, unlike in InitWindowForShow,
  // which always sets it anew.
  if (w.AnalysisVelocityStep <= 0) w.AnalysisVelocityStep = (w.AnalysisMaxVelocity - w.AnalysisMinVelocity) * 0.1F;
  for (QCheckBox* view : {SemblanceButton, CorrelationButton, CVMoveoutButton, CVStackButton}) view->setChecked(false);
  // This comes last so that the edits show the values set above.
  WritePanelEdits();
}

}  // namespace velocity
