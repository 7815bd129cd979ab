// The CMP mode of the 2D data analysis window: entering and leaving it, its two tabs ("CMP-
// sorting/stack" and "geometry"), the sorting choice, and showing a range of ensembles of the
// source profile in window 1 through the scratch profile, stepped with "next" and "prev.".
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <string>

#include "analysis/AnalysisState.h"
#include "analysis/CmpEnsembleList.h"
#include "analysis/ShotGeometryTable.h"
#include "analysis/forms/DataAnalysis.h"
#include "pickfiles/PickState.h"
#include "platform/PlatformState.h"
#include "platform/Progress.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/TraceLookups.h"
#include "shell/state/ShellState.h"
#include "velocity/CmpGeometry.h"
#include "velocity/CmpGeometrySave.h"
#include "velocity/CmpIndexFile.h"
#include "velocity/EnsembleExtraction.h"
#include "velocity/VelocityState.h"

namespace analysis {
namespace {

QToolButton* CmpPanelButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(caption));
  button->setToolTip(QString::fromLatin1(hint));
  return button;
}

// Up to seven significant digits without trailing zeros: 120 gives "120", while 12345678 gives
// "1.234568e+07".
QString CmpGeneral7(double value) { return QString::number(value, 'g', 7); }

// The largest float needs 39 digits before the point, so 64 characters are enough for any value.
QString CmpFixed2(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
  return QString::fromLatin1(text);
}

// The labels of the ensemble range and of the mean increments by the sorting choice.
struct CmpSortingTexts {
  const char* First;
  const char* Last;
  const char* MeanEnsemble;
  const char* MeanTrace;
};

// Rows are in the order of the sorting buttons. The range texts end in an open comparison that
// CMPSortingPanelClick completes: "1. CMP (>=" with 12 becomes "1. CMP (>=12)". Offsets have no
// mean texts because their labels stay hidden.
constexpr CmpSortingTexts CmpSortingTextsOf[] = {
    {"1. CMP (>=", "last CMP (<=", "mean CMP-incr.:", "mean CMP-traceincr.:"},
    {"1. shot (>=", "last shot (<=", "mean shot-incr.:", "mean shot-traceincr.:"},
    {"1. receiv. (>=", "last receiv.(<=", "mean rec.-incr.:", "mean rec.-traceincr.:"},
    {"1. offset (>=", "last offset(<=", "", ""},
};

// Same order as the sorting buttons again; ShowCMPClick indexes it with the button after checking
// that it is 0 to 3.
constexpr velocity::EnsembleKind CmpEnsembleKindOf[] = {velocity::EnsembleKind::Cmp, velocity::EnsembleKind::Shot,
                                                        velocity::EnsembleKind::Receiver,
                                                        velocity::EnsembleKind::Offset};

// The header of slot 1 read from HeaderFileName4; false when it could not be read.
bool ReadSlot1Header() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  // The file name is handed over through the shared header state, not as an argument. To read the
  // source profile's header, RestoreCMPSourceProfile must have set HeaderFileName4 before.
  h.HeaderFileName = h.HeaderFileName4;
  shell::ReadFileHeader(1, shell::HeaderModeAll, 0);
  return !h.HeaderReadError;
}

}  // namespace

void TDataAnalysis::BuildCMPTabs(QGridLayout* sortingGrid) {
  QFrame* panel = CMPSortingPanel;
  ShowCMP = CmpPanelButton(panel, "ShowCMP", "show", "extract the chosen ensembles and show them");
  CMPPrevious = CmpPanelButton(panel, "CMPPrevious", "prev.", "show the previous ensembles");
  CMPNext = CmpPanelButton(panel, "CMPNext", "next", "show the next ensembles");
  CMPOffsetGroupBox = new platform::RadioGroup(QStringLiteral("offsets"), panel);
  CMPOffsetGroupBox->SetItems({QStringLiteral("all"), QStringLiteral("pos."), QStringLiteral("neg.")});
  CMPOffsetGroupBox->SetColumns(3);
  // The index is cast to the offset sign in ShowCMPClick, so the order all, positive, negative
  // must match that type.
  CMPOffsetGroupBox->SetItemIndex(0);
  MeanCMPIncrementLabel = new QLabel(panel);
  MeanCMPInlineIncrementLabel = new QLabel(panel);
  MeanCMPIncrementLabel->hide();
  MeanCMPInlineIncrementLabel->hide();
  sortingGrid->addWidget(ShowCMP, 1, 6);
  sortingGrid->addWidget(CMPPrevious, 1, 7);
  sortingGrid->addWidget(CMPNext, 1, 8);
  sortingGrid->addWidget(CMPOffsetGroupBox, 0, 14, 2, 1);
  sortingGrid->addWidget(MeanCMPIncrementLabel, 1, 9, 1, 2);
  sortingGrid->addWidget(MeanCMPInlineIncrementLabel, 1, 11, 1, 3);

  connect(TabControl2, &QTabBar::currentChanged, this, [this] { TabControl2Change(); });
  connect(CMPSortingGroup, &platform::RadioGroup::Clicked, this, [this] { CMPSortingPanelClick(CMPSortingGroup); });
  connect(ShowCMP, &QToolButton::clicked, this, [this] { ShowCMPClick(ShowCMP); });
  // Both step buttons share one handler, which takes the direction from the sender.
  connect(CMPNext, &QToolButton::clicked, this, [this] { CMPNextClick(CMPNext); });
  connect(CMPPrevious, &QToolButton::clicked, this, [this] { CMPNextClick(CMPPrevious); });
  // Choosing another offset sign extracts and shows the ensembles again at once, without a click
  // on "show".
  connect(CMPOffsetGroupBox, &platform::RadioGroup::Clicked, this, [this] { ShowCMPClick(CMPOffsetGroupBox); });
}

// After a show, slot 1 names the scratch profile. This puts the source's two names back, and has
// to come before anything that reads or saves the source's headers. An empty stored name means
// there is no source to return to, and the present names stay.
void TDataAnalysis::RestoreCMPSourceProfile() {
  const CMPPanelState& c = CMPPanel;
  if (c.CMPDataFileName.empty()) return;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.DataFileNames[1] = c.CMPDataFileName;
  h.HeaderFileName4 = c.CMPHeaderFileName;
}

// Sets the flag and the two lists that the ensemble display works from. Both are emptied first, so
// that switching off leaves nothing of the last show. To switch on, the shared header must already
// describe the extracted profile, because its trace count sets their length.
void TDataAnalysis::SetCMPDisplayState(bool shown) {
  AnalysisWindow.CMPDisplayActive = shown;
  std::vector<float>& offsets = AnalysisWindow.CMPTraceOffsets;
  std::vector<int32_t>& order = picks::PickSets.CMPTraceOrder;
  offsets.clear();
  order.clear();
  if (!shown) return;
  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  const auto count = static_cast<size_t>(std::max(0, shell::FileHeader.NumberOfTraces));
  // With fewer trace numbers than traces the lists stay empty although the display counts as
  // active; the axis then draws its line without ticks.
  if (g.EnsembleTraceNumbers.size() < count + 1) return;
  // One element more than there are traces, since traces count from 1: three traces taken from
  // sources 4, 9 and 12 give 0, 4, 9, 12.
  order.assign(g.EnsembleTraceNumbers.begin(), g.EnsembleTraceNumbers.begin() + static_cast<std::ptrdiff_t>(count + 1));
  order[0] = 0;
  offsets.assign(count + 1, 0.0F);
  for (size_t k = 1; k <= count; ++k) {
    const auto trace = static_cast<size_t>(order[k]);
    // A negative trace number becomes a huge unsigned value and fails this test too, so its offset
    // stays 0.
    if (trace < g.GeometryOffset.size()) offsets[k] = static_cast<float>(g.GeometryOffset[trace]);
  }
}

// Prepares the window for the CMP mode: tools and menus that do not go with it are disabled, the
// panel's choices are emptied and the sorting tab is shown. ResetCMPBoxes enables the controls
// again on leaving.
void TDataAnalysis::SetCMPBoxes() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.VerticalSplit = g.HorizontalSplit = g.ShowSecondLine = false;
  for (QToolButton* button : {SpeedVelAdaptation, SpeedLayerShow, Speed3Comp}) {
    button->setChecked(false);
    button->setEnabled(false);
  }
  editcommentmarker1->setChecked(false);
  for (QAction* item : {Velocityadaptation1, LayerShow1, editcommentmarker1, file1->menuAction(),
                        Processing1->menuAction()}) {
    item->setEnabled(false);
  }
  HyperbelPanel->setEnabled(false);
  for (QWidget* hidden : std::initializer_list<QWidget*>{HyperbelPanel, LayerShowPanel, LayerShowColors,
                                                          CommentMarkerPanel, ThreeCompPanel}) {
    hidden->hide();
  }
  PickGroupBox->setVisible(SpeedPick->isChecked() && PickOptions->isChecked());
  CMPPanelState& c = CMPPanel;
  // A first number of 1 and a last of 0 make an empty range, so the ensemble list gets no rows
  // until CMPSortingPanelClick puts in the numbers of a sorting.
  c.MinEnsemble = 1;
  c.MaxEnsemble = 0;
  c.FirstEnsembleNumber = 1;
  c.LastEnsembleNumber = 0;
  c.NMOModelFileName.clear();
  NMO2DModelKind = 0;
  c.SlantMinVelocity = c.SlantMaxVelocity = c.SlantVelocityStep = 0;
  // No sorting is chosen at first; the axis, the ensemble list and the range labels each test for
  // this -1.
  CMPSortingGroup->SetItemIndex(-1);
  CMPVelocityEnsembleListGroupBox->setVisible(CMPVelocityUseEnsembleList->isChecked());
  // QTabBar sends currentChanged only when the index really changes. If the tab is 0 already, the
  // handler has to be called directly, or the panel would not be set up.
  if (TabControl2->currentIndex() == 0) {
    TabControl2Change();
  } else {
    TabControl2->setCurrentIndex(0);  // its change handler runs
  }
  // The mode begins without a changed mark, so a later return to the sorting tab asks about saving
  // only after a change made from here on.
  velocity::CMPGeometryArrays.GeometryChanged = false;
  CMPEnableOrDisableOptions(nullptr);
}

// The source names come back first, because the header read next is found through them. Reading it
// replaces the scratch profile's trace count and distances in the shared state.
void TDataAnalysis::ResetCMPBoxes() {
  RestoreCMPSourceProfile();
  SetCMPDisplayState(false);
  ReadSlot1Header();
  for (QWidget* enabled : std::initializer_list<QWidget*>{SpeedVelAdaptation, HyperbelPanel, SpeedPick, Speed3Comp,
                                                           PickPanel, SpeedLayerShow, LayerShowPanel,
                                                           CommentMarkerPanel, ThreeCompPanel}) {
    enabled->setEnabled(true);
  }
  for (QAction* item : {Velocityadaptation1, Pick1, LayerShow1, editcommentmarker1, file1->menuAction(),
                        Processing1->menuAction()}) {
    item->setEnabled(true);
  }
  EditStringGrid1->hide();
  StandardGeometryBox->hide();
  // If the geometry tab was open, this runs TabControl2Change, which may still ask to save the
  // geometry and then writes it to slot 1; the source names must therefore be back by now.
  TabControl2->setCurrentIndex(0);
  // Hidden after the tab change, because that can refill the list and raise it while it is open.
  CMPVelocityEnsembleListGroupBox->hide();
}

// Tab 1 brings the source profile back and opens its geometry for editing; tab 0 offers to save
// changed geometry and then sets up the sorting anew. Besides the tab signal, SetCMPBoxes calls it
// directly.
void TDataAnalysis::TabControl2Change() {
  UpdateDefaultPlotMargins();
  const int tab = TabControl2->currentIndex();
  if (tab == 1) {
    // Remembered here because SetCMPDisplayState clears the flag; the plot is reset below only if
    // ensembles were on the screen.
    const bool wereShown = AnalysisWindow.CMPDisplayActive;
    RestoreCMPSourceProfile();
    SetCMPDisplayState(false);
    ReadSlot1Header();
    CMPConvertTextToInput();
    // The source profile is back in window 1 before its geometry is edited.
    if (wereShown) Reset1Click(TabControl2);
    bool error = false;
    velocity::ReadGeometryFromTraceHeaders(shell::FileHeader.DataFileNames[1], error);
    EditStringGrid1->show();
    // The table lies over window 1 as a floating widget and would otherwise be covered by siblings
    // above it.
    EditStringGrid1->raise();
    StandardGeometryBox->show();
    GeometryPanel->show();
    CMPSortingPanel->hide();
    CMPResetCompleteStringGrid();
  } else if (tab == 0) {
    velocity::CMPGeometryArrayState& geometry = velocity::CMPGeometryArrays;
    // The test of the mark comes first, so the question does not appear when nothing has changed.
    // The saving writes the index file as well as the headers, as SaveGeometryClick does.
    if (geometry.GeometryChanged && platform::AskYesNo("geometry has been changed - save geometry?")) {
      const shell::FileHeaderGlobals& h = shell::FileHeader;
      bool error = false;
      velocity::SaveCMPIndexFile(geometry.CMPIndexFileName);
      velocity::SaveGeometryToTraceHeaders(h.DataFileNames[1], h.HeaderFileName4, true, error);
    }
    CMPConvertTextToInput();
    EditStringGrid1->hide();
    StandardGeometryBox->hide();
    GeometryPanel->hide();
    CMPSortingPanel->show();
    // Run as if the sorting had been clicked, because the geometry tab may have changed the first
    // and last ensemble numbers that the labels and the range are taken from.
    CMPSortingPanelClick(CMPSortingGroup);
  }
  // The panel takes the height of the tab shown.
  if (SpeedCMPProcessing->isChecked() && (tab == 0 || tab == 1)) ShowToolPanel(CMPProcessingPanel, true, TabControl2);
  if (tab == 1) PlaceCMPGeometryTable();  // window 1 lies below the taller panel now
}

// Rebuilds the whole table from the geometry arrays instead of updating cells. It therefore has to
// run after the arrays or the sorting numbers have been renewed, as the save, reload and import
// handlers do.
void TDataAnalysis::CMPResetCompleteStringGrid() {
  // An index of -1, no choice, counts as 0 and gives the geometry table.
  const auto choice = static_cast<GeometryTableChoice>(std::clamp(ShowCMPGeometry->ItemIndex(), 0, 2));
  const int32_t rows = GeometryTableRowCount(choice);
  // Long tables are filled under the progress window, whose Cancel ends the filling.
  const bool withProgress = rows > 500;
  platform::Progress& progress = platform::CurrentProgress();
  if (withProgress) {
    // A cancel left from an earlier run would end this filling at its first row.
    platform::CancelProcessing = false;
    progress.Start("creating table", rows);
    progress.SetText("please wait");
  }
  // Called for the rows as they are filled; returning false stops the work. Short tables take the
  // early return and are filled without touching the progress window.
  const GeometryTableRows table = FillGeometryTable(choice, [&](int32_t row) {
    if (!withProgress) return true;
    progress.SetText("loading cell no: " + std::to_string(row) + " of " +
                     std::to_string(velocity::CMPGeometryArrays.CMPIndexTraceCount) + " ensembles");
    progress.SetPosition(row);
    // The filling runs in the thread that handles the window, so a click on Cancel is noticed only
    // if events are processed here.
    progress.ProcessPendingEvents();
    return !platform::CancelProcessing;
  });
  if (withProgress) progress.Finish();
  QTableWidget* grid = EditStringGrid1;
  // Filling it is no choice of a cell by the user.
  const QSignalBlocker quiet(grid);
  grid->clear();
  grid->setRowCount(static_cast<int>(table.size()));
  // The size comes from the table received, not from the rows expected. The empty case is caught
  // because front() of an empty vector is undefined.
  grid->setColumnCount(table.empty() ? 0 : static_cast<int>(table.front().size()));
  for (size_t r = 0; r < table.size(); ++r) {
    for (size_t col = 0; col < table[r].size(); ++col) {
      auto* item = new QTableWidgetItem(QString::fromStdString(table[r][col]));
      // Row 0 holds the headings: enabled alone makes it readable but neither editable nor
      // selectable.
      if (r == 0) item->setFlags(Qt::ItemIsEnabled);
      grid->setItem(static_cast<int>(r), static_cast<int>(col), item);
    }
  }
  PlaceCMPGeometryTable();
}

// Handles two senders: the stack group is passed on and ends there, while the sorting group sets
// up the range, the labels and the ensemble list for the new sorting.
void TDataAnalysis::CMPSortingPanelClick(QObject* Sender) {
  if (Sender == StackGroup1) StackGroup1Click();
  if (Sender != CMPSortingGroup) return;
  CMPConvertTextToInput();
  CMPPanelState& c = CMPPanel;
  c.DeltaEnsemble = 1;
  // The second axis follows the sorting, so the display starts with one row of numbers and shows a
  // second one when the user picks another choice.
  ShowSecondAxis->SetItemIndex(CMPSortingGroup->ItemIndex());
  MeanCMPIncrementLabel->hide();
  MeanCMPInlineIncrementLabel->hide();
  const int item = CMPSortingGroup->ItemIndex();
  if (item >= 0 && item <= 3) {
    const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
    // Both lists are in the order of the sorting buttons, like the label texts.
    const int32_t firsts[] = {g.FirstCmp, g.FirstShot, g.FirstReceiver, g.FirstOffset};
    const int32_t lasts[] = {g.LastCmp, g.LastShot, g.LastReceiver, g.LastOffset};
    const auto i = static_cast<size_t>(item);
    const CmpSortingTexts& texts = CmpSortingTextsOf[i];
    // The chosen range starts as the whole sorting. FirstEnsembleNumber and LastEnsembleNumber
    // stay as the limits, while MinEnsemble and MaxEnsemble move with typing and with "next" and
    // "prev.".
    c.MinEnsemble = c.FirstEnsembleNumber = firsts[i];
    c.MaxEnsemble = c.LastEnsembleNumber = lasts[i];
    MinEnsembleLabel->setText(QString::fromLatin1(texts.First) + CmpGeneral7(firsts[i]) + QStringLiteral(")"));
    MaxEnsembleLabel->setText(QString::fromLatin1(texts.Last) + CmpGeneral7(lasts[i]) + QStringLiteral(")"));
    const bool means = item != 3;
    MeanCMPIncrementLabel->setVisible(means);
    MeanCMPInlineIncrementLabel->setVisible(means);
  }
  // An open list still has the rows of the former sorting. It is refilled after the last number
  // has been set, because that number decides how many rows there are.
  if (!CMPVelocityEnsembleListGroupBox->isHidden()) CMPVelocityUseEnsembleListClick();
  CMPEnableOrDisableOptions(Sender);
}

// Extracts the chosen ensembles into the scratch profile and shows that in window 1. It starts by
// going back to the source, since slot 1 may still name the scratch profile of the last show and
// the request is meant for the source's header. Bad input or an unreadable header ends it before
// anything is extracted.
void TDataAnalysis::ShowCMPClick(QObject* Sender) {
  RestoreCMPSourceProfile();
  if (!CMPConvertTextToInput()) return;
  if (!ReadSlot1Header()) return;
  const CMPPanelState& c = CMPPanel;
  const int item = CMPSortingGroup->ItemIndex();
  // The list is taken only when its own "view" button is the sender; "show", "next", "prev." and
  // the offset choice use First, Last and Step. The checks are filled in either way.
  velocity::EnsembleExtraction request{
      .First = c.MinEnsemble,
      .Last = c.MaxEnsemble,
      .Step = c.DeltaEnsemble,
      .Kind = item >= 0 && item <= 3 ? CmpEnsembleKindOf[item] : velocity::EnsembleKind::Cmp,
      .Sign = static_cast<velocity::OffsetSign>(std::clamp(CMPOffsetGroupBox->ItemIndex(), 0, 2)),
      .UseEnsembleList = Sender == CMPVelocityEnsembleListView,
      .CheckedEnsembles = ChecksByEnsembleNumber(CMPEnsembleItemChecks())};
  shell::FileHeaderGlobals& h = shell::FileHeader;
  bool error = false;
  velocity::ExtractEnsemblesToDummyFile(c.CMPDataFileName, request, error);
  // Slot 1 still names the source here, as the name is switched only after success.
  // SaveCMPOnFileClick relies on this to recognise a show that failed.
  if (error) {
    ReadSlot1Header();
    return;
  }
  h.DataFileNames[1] = shell::Globals.OutputFileName;
  SetCMPDisplayState(true);  // before the plot, which draws the ensemble axis
  bool failed = false;
  plot::CheckPlotRange(failed, h.DataFileNames[1], 1);
  Reset1Click(ShowCMP);
  shell::ReadPrimaryFileDistances();
  if (ImageInfo1->isChecked()) {
    const int32_t ensembles = (c.MaxEnsemble - c.MinEnsemble + 1) / std::max(c.DeltaEnsemble, 1);
    InfoLabels[1]->setText(platform::FromWin1252(h.DataFileNames[1] + " / ensembles: " + std::to_string(ensembles) +
                                                 " / samples: " + std::to_string(h.NumberOfSamples)));
  }
  // The bound of 2 leaves out offsets, which have no mean increments, and also keeps -1 from
  // indexing the texts.
  if (MeanCMPIncrementLabel->isVisible() && item >= 0 && item <= 2) {
    const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
    const CmpSortingTexts& texts = CmpSortingTextsOf[static_cast<size_t>(item)];
    MeanCMPIncrementLabel->setText(QString::fromLatin1(texts.MeanEnsemble) + CmpFixed2(g.MeanEnsembleIncrement));
    MeanCMPInlineIncrementLabel->setText(QString::fromLatin1(texts.MeanTrace) +
                                         CmpFixed2(g.MeanEnsembleTraceIncrement));
  }
}

// Moves the range by one ensemble step, not by its own width: 10 to 14 with a step of 1 becomes 11
// to 15. The edits are converted first, so that a newly typed range or step counts.
void TDataAnalysis::CMPNextClick(QObject* Sender) {
  if (!CMPConvertTextToInput()) return;
  CMPPanelState& c = CMPPanel;
  const int32_t step = Sender == CMPPrevious ? -c.DeltaEnsemble : c.DeltaEnsemble;
  // Each end is held within the limits on its own. With ensembles 1 to 100 and a step of 5, the
  // range 90 to 98 goes to 95 to 100, so it becomes narrower at the limit.
  const auto into = [&c](int32_t n) { return std::max(c.FirstEnsembleNumber, std::min(n, c.LastEnsembleNumber)); };
  c.MinEnsemble = into(c.MinEnsemble + step);
  c.MaxEnsemble = into(c.MaxEnsemble + step);
  // ShowCMPClick converts the edits again, so the new range must be written into them first;
  // otherwise the old texts would bring back the old range.
  MinEnsembleEdit->setText(QString::number(c.MinEnsemble));
  MaxEnsembleEdit->setText(QString::number(c.MaxEnsemble));
  ShowCMPClick(Sender);
  // Runs after the show, so that the handler works with the newly extracted ensembles and not with
  // the previous ones.
  if (SpeedButton20->isChecked()) getzoomvalues1Click(SpeedButton20);
}

}  // namespace analysis
