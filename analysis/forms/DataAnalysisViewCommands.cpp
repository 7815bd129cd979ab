// The view commands of the 2D data analysis window that change how the loaded profiles are shown:
// the View menu's read-out and axis switches, the scaling percentages of windows 2-4, the kept
// zoom values' items, the axis language, the layer-show legend's size, the window pictures on
// the clipboard, the CMP panel's second axis and the adjust-trace-gain mode.
#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <cmath>

#include "analysis/AnalysisState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/StackedButtonPair.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/TraceHeaderTabellaForm.h"
#include "platform/Prompter.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "plot/TraceHeaderAxis.h"
#include "plot/forms/PlotOptions.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace analysis {
namespace {

// The menu owns the new item. It starts unticked and without a handler, so the caller sets its
// state and connects it.
QAction* CheckItem(QMenu* menu, const char* name, const char* caption) {
  QAction* item = menu->addAction(QString::fromLatin1(caption));
  item->setObjectName(QString::fromLatin1(name));
  item->setCheckable(true);
  return item;
}

// A legend edit: the text into `value` as a whole number; half-typed texts keep it, others are
// reported and keep it too.
void ReadLegendEdit(const QLineEdit& edit, int32_t& value) {
  const std::string text = platform::ToWin1252(edit.text());
  if (!shell::TextToInteger(text, value)) platform::ShowError("'" + text + "' is not a valid integer value");
}

}  // namespace

void TDataAnalysis::BuildViewCommands() {
  // The View menu is reached through one of its items, so ShowAmplitudes must already be a child
  // of that menu when this runs.
  auto* view = qobject_cast<QMenu*>(ShowAmplitudes->parent());
  // The read-out switches. "traceheader distances" and "show cursor in 2. window" only toggle:
  // the cursor read-out asks them.
  for (QAction* item : {ShowCursorInSecondWindow, showxyztraceheadercoordinates1, adjusttracegain1}) {
    view->addAction(item);
    item->setVisible(true);
  }
  connect(ShowAmplitudes, &QAction::triggered, this, [this] { ShowAmplitudesClick(); });
  connect(ShowColorBars, &QAction::triggered, this, [this] { ShowColorBarsClick(); });
  connect(ImageInfo1, &QAction::triggered, this, [this] { ImageInfo1Click(); });
  connect(showxyztraceheadercoordinates1, &QAction::triggered, this, [this] { showxyztraceheadercoordinates1Click(); });
  connect(traceinformations, &QAction::triggered, this, [this] { traceinformationsClick(); });
  connect(adjusttracegain1, &QAction::triggered, this, [this] { adjusttracegain1Click(); });
  BuildTraceHeaderAxisMenu(view);

  // The kept zoom values: Plot menu items and tool buttons after the magnifying glass.
  auto* plotMenu = qobject_cast<QMenu*>(Plot2->parent());
  savezoomvalues1 = plotMenu->addAction(QStringLiteral("&save zoom-values"));
  getzoomvalues1 = plotMenu->addAction(QStringLiteral("&get zoom-values"));
  // One above the other, so that the display group keeps within the narrow window's width.
  SpeedButton16 = new QToolButton;
  SpeedButton16->setText(QStringLiteral("save"));
  SpeedButton16->setToolTip(QStringLiteral("save the zoom values"));
  SpeedButton17 = new QToolButton;
  SpeedButton17->setText(QStringLiteral("get"));
  SpeedButton17->setToolTip(QStringLiteral("get the saved zoom values"));
  QWidget* zoomValues = StackedButtonPair(Panel1, SpeedButton16, SpeedButton17);
  // Looks through the rows for the one that holds StatGlassButton. An entry that is no box layout
  // gives a null group, and indexOf returns -1 for a row without the button, so neither is
  // touched.
  for (int i = 0; i < Panel1Rows->count(); ++i) {
    auto* group = qobject_cast<QBoxLayout*>(Panel1Rows->itemAt(i)->layout());
    const int at = group != nullptr ? group->indexOf(StatGlassButton) : -1;
    if (at >= 0) group->insertWidget(at + 1, zoomValues);
  }
  connect(savezoomvalues1, &QAction::triggered, this, [this] { savezoomvalues1Click(savezoomvalues1); });
  connect(SpeedButton16, &QToolButton::clicked, this, [this] { savezoomvalues1Click(SpeedButton16); });
  connect(getzoomvalues1, &QAction::triggered, this, [this] { getzoomvalues1Click(getzoomvalues1); });
  connect(SpeedButton17, &QToolButton::clicked, this, [this] { getzoomvalues1Click(SpeedButton17); });
  // A further button fetches the kept values through the same handler, which is told by its Sender
  // who asked.
  connect(SpeedButton20, &QToolButton::clicked, this, [this] { getzoomvalues1Click(SpeedButton20); });

  // The pictures of windows 1 and 2 on the clipboard, in the File menu before the recent files.
  Image1ToClipBoard1 = new QAction(QStringLiteral("Image&1ToClipboard"), file1);
  Image2ToClipboard = new QAction(QStringLiteral("Image&2ToClipboard"), file1);
  // Both actions are inserted directly before N2, so the order of these two calls is their order
  // in the menu.
  file1->insertAction(N2, Image1ToClipBoard1);
  file1->insertAction(N2, Image2ToClipboard);
  connect(Image1ToClipBoard1, &QAction::triggered, this, [this] { Image1ToClipBoard1Click(); });
  connect(Image2ToClipboard, &QAction::triggered, this, [this] { Image2ToClipboardClick(); });

  // The axis language in the Global menu, beside the fonts.
  auto* global = qobject_cast<QMenu*>(Textfont1->parent()->parent());
  QMenu* language = global->addMenu(QStringLiteral("language"));
  english1 = CheckItem(language, "english1", "&english");
  german1 = CheckItem(language, "german1", "&german");
  // The ticks follow the stored language, 0 for English and 1 for German; they are set before the
  // handlers are connected.
  english1->setChecked(plot::PlotGlobals.AxisLanguage == 0);
  german1->setChecked(plot::PlotGlobals.AxisLanguage == 1);
  connect(english1, &QAction::triggered, this, [this] { english1Click(); });
  connect(german1, &QAction::triggered, this, [this] { german1Click(); });

  connect(ShowSecondAxis, &platform::RadioGroup::Clicked, this, [this] { ShowSecondAxisClick(); });

  // The scaling percentages of windows 2-4 and their step.
  ManScalingFast = new QCheckBox(QStringLiteral("fast"), centralWidget());
  ManScalingFast->setToolTip(QStringLiteral("the scaling percentages change by 10"));
  ManScalingFast->hide();
  connect(ManScalingFast, &QCheckBox::clicked, this, [this] { ManScalingFastClick(); });
  // The spin boxes are indexed by window number, so the loop starts at 2.
  for (size_t n = 2; n <= 4; ++n) {
    QSpinBox* edit = ManScalings[n];
    edit->setToolTip(QStringLiteral("amplitude scale of this window in percent of the plot scale"));
    // valueChanged also fires when code sets a new value, so from here on a changed percentage
    // replots its window whoever changed it. The box is captured so that the handler can tell the
    // window from it.
    connect(edit, &QSpinBox::valueChanged, this, [this, edit] { ManScaling2Change(edit); });
  }
  BuildLegendEdits();
}

// Builds a submenu whose title entries carry ticks of their own. Only the four end items are
// connected; traceheaderaxis1Click works out the ticks of the titles from them.
void TDataAnalysis::BuildTraceHeaderAxisMenu(QMenu* view) {
  QMenu* axis = view->addMenu(QStringLiteral("TraceHeader axis"));
  // menuAction() is the entry that opens the submenu. Made checkable, it shows at a glance whether
  // a trace-header axis is on, and DrawTraceHeaderAxisOverWindow1 reads it as the switch.
  traceheaderaxis1 = axis->menuAction();
  traceheaderaxis1->setObjectName(QStringLiteral("traceheaderaxis1"));
  traceheaderaxis1->setCheckable(true);
  QMenu* top = axis->addMenu(QStringLiteral("at the top"));
  traceheaderaxisatthetop = top->menuAction();
  traceheaderaxisatthetop->setCheckable(true);
  traceheaderaxiscoordinates = CheckItem(top, "traceheaderaxiscoordinates", "coordinates");
  traceheaderaxistimecollect = CheckItem(top, "traceheaderaxistimecollect", "time collect");
  traceheaderaxisatthebottom = CheckItem(axis, "traceheaderaxisatthebottom", "at the bottom");
  traceheaderaxisatmindistance = CheckItem(axis, "traceheaderaxisatmindistance", "at min. distance");
  for (QAction* item : {traceheaderaxiscoordinates, traceheaderaxistimecollect, traceheaderaxisatthebottom,
                        traceheaderaxisatmindistance}) {
    // The item is captured by value, so that each connection hands its own item to the shared
    // handler.
    connect(item, &QAction::triggered, this, [this, item] { traceheaderaxis1Click(item); });
  }
}

void TDataAnalysis::BuildLegendEdits() {
  LegendSizeEdit = new QLineEdit(QString::number(AnalysisWindow.LegendMaxChars), LayerShowPanel);
  LegendSizeEdit->setToolTip(QStringLiteral("largest number of characters of a legend entry"));
  LegendScaleNumberEdit = new QLineEdit(QString::number(AnalysisWindow.LegendRowCount), LayerShowPanel);
  LegendScaleNumberEdit->setToolTip(QStringLiteral("number of rows of the legend"));
  // In the legend row of the layer-show panel, after the legend name.
  auto* rows = qobject_cast<QBoxLayout*>(LayerShowPanel->layout());
  // Without a box layout on the panel the loop does not run, and the edits stay plain children of
  // the panel.
  for (int i = 0; rows != nullptr && i < rows->count(); ++i) {
    auto* row = qobject_cast<QBoxLayout*>(rows->itemAt(i)->layout());
    const int at = row != nullptr ? row->indexOf(LegendNameEdit) : -1;
    if (at < 0) continue;
    // The positions count up from the name edit, so the row reads name, "size", its edit, "rows",
    // its edit. Inserting in another order would shift the later positions.
    row->insertWidget(at + 1, new QLabel(QStringLiteral("size"), LayerShowPanel));
    row->insertWidget(at + 2, LegendSizeEdit);
    row->insertWidget(at + 3, new QLabel(QStringLiteral("rows"), LayerShowPanel));
    row->insertWidget(at + 4, LegendScaleNumberEdit);
  }
  for (QLineEdit* edit : {LegendSizeEdit, LegendScaleNumberEdit}) edit->setMaximumWidth(40);
  // textEdited reports what the user types, not text set by code, so filling the edits from the
  // program does not come back as an input.
  connect(LegendSizeEdit, &QLineEdit::textEdited, this, [this] { LegendSizeEditChange(); });
  connect(LegendScaleNumberEdit, &QLineEdit::textEdited, this, [this] { LegendScaleNumberEditChange(); });
}

// --- Scaling of windows 2-4 ----------------------------------------------------------------------

void TDataAnalysis::ManScaling2Change(QObject* Sender) {
  // The box's index is both the window to draw and the slot of its data file, so a change in
  // ManScalings[3] replots window 3 alone.
  for (size_t n = 2; n <= 4; ++n) {
    if (Sender != ManScalings[n]) continue;
    PlotDataAndOverlaysIntoImage(static_cast<int32_t>(n), shell::FileHeader.DataFileNames[n], false, false, false, true);
  }
}

void TDataAnalysis::ManScalingFastClick() {
  // Sets just the step of the arrows: from 100 the next value is 110 with the box ticked and 101
  // without. The percentages stay as they are, so nothing is replotted here.
  for (size_t n = 2; n <= 4; ++n) ManScalings[n]->setSingleStep(ManScalingFast->isChecked() ? 10 : 1);
}

// --- View switches -------------------------------------------------------------------------------

void TDataAnalysis::ShowAmplitudesClick() {
  // The pick tool and the trace-header coordinates need the amplitude read-out.
  if (!ShowAmplitudes->isChecked() && (SpeedPick->isChecked() || showxyztraceheadercoordinates1->isChecked())) {
    // setChecked() does not emit triggered, so taking the click back does not call this handler
    // again. The early return leaves the stored setting as it was.
    ShowAmplitudes->setChecked(true);
    return;
  }
  AnalysisSettings.ShowAmplitudes = ShowAmplitudes->isChecked();
}

void TDataAnalysis::ShowColorBarsClick() {
  // Stored before the resize, so that FormResize already runs with the new state.
  AnalysisSettings.ShowColorBars = ShowColorBars->isChecked();
  FormResize(ShowColorBars);
}

// Unticking hides the labels first; the reset and the new layout follow in both directions.
void TDataAnalysis::ImageInfo1Click() {
  if (!ImageInfo1->isChecked()) {
    for (QLabel* label : InfoLabels) {
      // InfoLabels may hold empty entries.
      if (label != nullptr) label->hide();
    }
  }
  Reset1Click(ImageInfo1);
  FormResize(ImageInfo1);
}

void TDataAnalysis::showxyztraceheadercoordinates1Click() {
  const bool on = showxyztraceheadercoordinates1->isChecked();
  ShowTraceHeaderXYZCoordinates->setVisible(on);
  // trigger() instead of setChecked(): it ticks the item and also emits triggered, so
  // ShowAmplitudesClick runs and stores the setting.
  if (on && !ShowAmplitudes->isChecked()) ShowAmplitudes->trigger();
}

// Switching the list on brings the amplitude read-out with it; switching it off hides the list and
// leaves the read-out as it is.
void TDataAnalysis::traceinformationsClick() {
  const bool on = traceinformations->isChecked();
  if (on) ShowAmplitudes->setChecked(true);
  TraceInformationsListBox->setVisible(on);
}

// Keeps the three places of the axis, top, bottom and minimum distance, exclusive, and then
// derives the tick of the whole menu. If "at the bottom" is ticked while the axis is at the top,
// the top and minimum-distance ticks go and the menu stays ticked.
void TDataAnalysis::traceheaderaxis1Click(QObject* Sender) {
  if (Sender == traceheaderaxiscoordinates || Sender == traceheaderaxistimecollect) {
    traceheaderaxisatthebottom->setChecked(false);
    traceheaderaxisatmindistance->setChecked(false);
    traceheaderaxisatthetop->setChecked(static_cast<QAction*>(Sender)->isChecked());
  } else if (Sender == traceheaderaxisatthebottom || Sender == traceheaderaxisatmindistance) {
    // Clears the tick of the top submenu but not those of its two items. "time collect" therefore
    // still decides WithTimeOfDay for an axis at another place.
    traceheaderaxisatthetop->setChecked(false);
    (Sender == traceheaderaxisatthebottom ? traceheaderaxisatmindistance : traceheaderaxisatthebottom)->setChecked(false);
  }
  // Has to come after the places are settled, because the drawing asks this tick first and draws
  // nothing without it.
  traceheaderaxis1->setChecked(traceheaderaxisatthetop->isChecked() || traceheaderaxisatthebottom->isChecked() ||
                               traceheaderaxisatmindistance->isChecked());
  Reset1Click(Sender);
}

// Draws onto the picture of window 1 as it stands, so the section has to be there already. The
// picture is not repainted here; that is left to the caller.
void TDataAnalysis::DrawTraceHeaderAxisOverWindow1() {
  if (!traceheaderaxis1->isChecked()) return;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  platform::QtPicture& image = Images[1]->Picture();
  // The axis gets the plot area, the picture less its margins: a picture 800 pixels wide with
  // margins of 60 and 20 leaves a width of 720 starting at 60. The x values come from block 1, so
  // they match the section underneath.
  plot::DrawTraceHeaderAxis(image.GetCanvas(), shell::FileHeader.DataFileNames[1],
                            {.X0 = g.PlotMarginLeft,
                             .Y0 = g.PlotMarginTop,
                             .Width = image.Width() - g.PlotMarginRight - g.PlotMarginLeft,
                             .Height = image.Height() - g.PlotMarginTop - g.PlotMarginBottom,
                             .XMin = plot::PlotBlocks.BlockXMin[1],
                             .XPerPixel = g.XUnitsPerPixel[1],
                             .LabelIncrement = g.AxisIncrementX[1],
                             .AtTheTop = traceheaderaxisatthetop->isChecked(),
                             .AtTheBottom = traceheaderaxisatthebottom->isChecked(),
                             .AtMinDistance = traceheaderaxisatmindistance->isChecked(),
                             .WithTimeOfDay = traceheaderaxistimecollect->isChecked()});
}

void TDataAnalysis::ShowSecondAxisClick() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // The default margins are worked out first, so the factor below applies to the result of this
  // call.
  UpdateDefaultPlotMargins();
  // The top margin grows only when the second axis shows another choice than the one the CMP panel
  // sorts by.
  if (ShowSecondAxis->ItemIndex() != CMPSortingGroup->ItemIndex()) {
    // nearbyint rounds halves to the even number in the default rounding mode: 40 becomes 60,
    // while 35 gives 52.5 and becomes 52.
    g.DefaultMarginTop = static_cast<int32_t>(std::nearbyint(1.5 * g.DefaultMarginTop));
  }
}

// Both ticks are set outright. A click on the item that is already ticked has just unticked it,
// and this ticks it again, so one language remains marked. Nothing is redrawn here.
void TDataAnalysis::english1Click() {
  plot::PlotGlobals.AxisLanguage = 0;
  english1->setChecked(true);
  german1->setChecked(false);
}

// The counterpart of english1Click, with the same repair of a click on the ticked item.
void TDataAnalysis::german1Click() {
  plot::PlotGlobals.AxisLanguage = 1;
  english1->setChecked(false);
  german1->setChecked(true);
}

// Runs at each keystroke and writes straight into the window state; the legend is not drawn again
// here.
void TDataAnalysis::LegendSizeEditChange() { ReadLegendEdit(*LegendSizeEdit, AnalysisWindow.LegendMaxChars); }

void TDataAnalysis::LegendScaleNumberEditChange() {
  ReadLegendEdit(*LegendScaleNumberEdit, AnalysisWindow.LegendRowCount);
}

// --- Clipboard -----------------------------------------------------------------------------------

void TDataAnalysis::Image1ToClipBoard1Click() { QApplication::clipboard()->setImage(Images[1]->Picture().Image()); }

// Copies the plot picture of window 2 alone, whereas WindowPicture takes in everything the display
// area shows.
void TDataAnalysis::Image2ToClipboardClick() { QApplication::clipboard()->setImage(Images[2]->Picture().Image()); }

// --- Adjust trace gain ---------------------------------------------------------------------------

void TDataAnalysis::adjusttracegain1Click() {
  // The item has toggled itself already; the mode sees the state it had before the click.
  const bool wanted = adjusttracegain1->isChecked();
  // SetAdjustTraceGainMode compares the old state with the wanted one. Without this step, a click
  // that switches the mode off would look as if it had been off before, and the table would stay
  // open.
  adjusttracegain1->setChecked(!wanted);
  SetAdjustTraceGainMode(wanted);
}

void TDataAnalysis::SetAdjustTraceGainMode(bool on) {
  const bool wasOn = adjusttracegain1->isChecked();
  // Without a primary profile the mode cannot be switched on: the item is unticked and the call
  // ends below.
  adjusttracegain1->setChecked(on && !shell::FileHeader.DataFileNames[1].empty());
  if (!adjusttracegain1->isChecked()) {
    // The table form is shared with the File menu's table item, so it is closed only if this mode
    // was on.
    if (wasOn && io::TraceHeaderTabellaForm != nullptr) io::TraceHeaderTabellaForm->close();
    return;
  }
  if (plot::PlotOptions != nullptr) {
    // Ticked again for this window, so that the box's handler reads the gains of the primary
    // profile.
    plot::PlotOptionDialog.PlotOptionsHost = plot::HostDataAnalysis;
    QCheckBox* box = plot::PlotOptions->TraceGain;
    {
      // A box that is already ticked emits nothing when ticked again. It is therefore unticked
      // with its signals blocked, so that the next setChecked(true) is a real change and its
      // handler runs exactly once.
      const QSignalBlocker guard(box);
      box->setChecked(false);
    }
    box->setChecked(true);
  }
  ShowAmplitudes->setChecked(true);
  // Comes after the gain box, so that the replot already finds trace gain switched on.
  SpeedButton6Click(adjusttracegain1);
  if (io::TraceHeaderTabellaForm == nullptr) io::TraceHeaderTabellaForm = new io::TTraceHeaderTabellaForm(this);
  io::TTraceHeaderTabellaForm* table = io::TraceHeaderTabellaForm;
  // The same form serves TraceHeaderTabella1Click, which sets the first two buttons anew for its
  // own use. Each entry has to set up the form before showing it.
  table->ActualizeFileHeader->hide();
  table->ActualizeFromFileheader->hide();
  table->SaveOnAsciiFile->hide();
  // Mode 1 is this window's gain adjustment, mode 2 the File menu's table; it is set before the
  // table appears.
  io::TabellaMode = 1;
  // Changing a window flag hides a widget that is on screen, so show() has to come after this
  // line.
  table->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  // The table must not block the section while gains are adjusted. Staying on top keeps it in view
  // when the section is clicked.
  table->setModal(false);
  table->show();
}

}  // namespace analysis
