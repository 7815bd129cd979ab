// The tool-bar controls of the display state of the 2D data analysis window: the amplitude scale
// of the current plot mode (typed, or stepped by 20 %) with the point/wiggle button, and the
// split buttons (at most one down), with the manual split's arrangement and window order shown
// while it is chosen. The palette list is refilled with them.
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <algorithm>
#include <cctype>

#include "analysis/forms/ControlEventFilter.h"
#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/UpDownButtons.h"
#include "platform/qt/Win1252.h"
#include "plot/AmplitudeScale.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotOptionTransfer.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace analysis {
namespace {

// Builds the split and amplitude-scale controls, connects them to their handlers and keeps them in
// step with the shared plot state. A click handler first writes plot::PlotGlobals or
// shell::FileHeader and then calls Reset1Click or SpeedButton6Click, so the state has to be
// complete before that last call. In the other direction, ActualizePredefinedPalettesAndPlotScale
// and ShowSplitMode read the same globals back into the controls. The handlers hang on clicked
// signals, which setChecked does not emit, so refreshing a button does not start its handler
// again.
bool WiggleMode() { return shell::FileHeader.PlotMode.Str() == "Wigglemode"; }

// Names that differ only in case count as equal here, so a stable sort keeps them in their present
// order.
bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

// The manual list's arrangement for item `item` of ManualSplit1: one column of four, one row of
// four, or two rows of two.
void ArrangeManualList(QListWidget& list, int32_t item) {
  // sizeHintForRow gives -1 for an empty list; the lower bound keeps the grid height positive.
  const int rowHeight = std::max(list.sizeHintForRow(0), 12);
  const int columns = item == 1 ? 4 : item == 2 ? 2 : 1;
  const int rows = item == 1 ? 1 : item == 2 ? 2 : 4;
  list.setFlow(columns == 1 ? QListView::TopToBottom : QListView::LeftToRight);
  list.setWrapping(columns > 1);
  list.setGridSize(QSize(18, rowHeight));
  // The 6 extra pixels are added once per direction. For item 2 with a row height of 16, the list
  // becomes 2 * 18 + 6 = 42 wide and 2 * 16 + 6 = 38 high, so two cells fit in a row before the
  // flow wraps.
  list.setFixedSize(columns * 18 + 6, rows * rowHeight + 6);
}

// The amplitude scale of the current plot mode as the tool bar's edit shows it.
QString AmplitudeScaleText() {
  // PlotscaleEditChange compares the edit's text with this result, so whatever fills the edit must
  // use the same format and the same seven digits.
  return platform::FromWin1252(plot::FloatToTextGeneral(plot::AmplitudeScaleOfPlotMode(), 7));
}

}  // namespace

void TDataAnalysis::BuildSplitButtons() {
  PlotscaleEdit = new QLineEdit(Panel1);
  PlotscaleEdit->setToolTip(
      QStringLiteral("enter multiplication factor for the color-amplitude assignment or enter multiplication factor "
                     "for the wiggle size"));
  PlotscaleEdit->setMaximumWidth(70);
  SpinButton1 = new platform::UpDownButtons(Panel1);
  SpinButton1->setToolTip(QStringLiteral("increase or decrease the plotscale"));
  SpeedButton21 = new QToolButton(Panel1);
  SpeedButton21->setText(QStringLiteral("wiggle"));
  SpeedButton21->setToolTip(QStringLiteral("point or wiggle mode"));
  SpeedButton21->setCheckable(true);
  Panel18 = new QFrame(Panel1);
  int x = 0;
  // Each call places one button and moves x on by 36, which leaves 2 pixels between the 34-pixel
  // buttons. After the seven calls x is 252, where the manual controls begin.
  const auto splitButton = [this, &x](const char* caption, const char* hint) {
    auto* button = new QToolButton(Panel18);
    button->setText(QString::fromLatin1(caption));
    button->setToolTip(QString::fromLatin1(hint));
    button->setCheckable(true);
    button->setGeometry(x, 0, 34, 24);
    x += 36;
    return button;
  };
  NoSplit = splitButton("1", "one window");
  OverlaySplit = splitButton("ovl.", "overlay of the windows");
  VerticalSplit = splitButton("ver.", "windows one above the other");
  HorizontalSplit = splitButton("hor.", "windows side by side");
  FourSplit1 = splitButton("4", "four windows");
  FourSplit2 = splitButton("4b", "four windows, second order");
  ManualSplit = splitButton("man.", "manual split");
  ManualSplit1 = new platform::RadioGroup(QString(), Panel18);
  ManualSplit1->SetItems({QStringLiteral("ver."), QStringLiteral("hor."), QStringLiteral("split")});
  ManualSplit1->SetColumns(3);
  ManualSplit1->setGeometry(x, 0, 150, 28);
  ManualSplit2 = new QListWidget(Panel18);
  ManualSplit2->setToolTip(QStringLiteral("drag a window number onto another to exchange the two windows"));
  ManualSplit2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ManualSplit2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (const char* item : {"1", "2", "3", "4"}) ManualSplit2->addItem(QString::fromLatin1(item));
  ManualSplit2->move(x + 152, 0);
  // Needs the items added above, because the row height is taken from row 0.
  ArrangeManualList(*ManualSplit2, 0);
  ManualSplit1->hide();
  ManualSplit2->hide();
  // The left edge of ManualSplit1 is the width of the seven buttons, 252, so the panel ends there
  // while the manual controls are hidden.
  Panel18->setFixedSize(ManualSplit1->x(), 28);

  connect(SpinButton1, &platform::UpDownButtons::Clicked, this, [this](platform::UpDownButton arrow) {
    if (arrow == platform::UpDownButton::Up) SpinButton1UpClick();
    else SpinButton1DownClick();
  });
  connect(PlotscaleEdit, &QLineEdit::editingFinished, this, [this] { PlotscaleEditChange(); });
  // Enter emits editingFinished as well, so PlotscaleEditChange is called twice. The later call
  // returns at once if the text still matches the scale; the redraw comes only from this
  // connection.
  connect(PlotscaleEdit, &QLineEdit::returnPressed, this, [this] { PlotscaleEditKeyPress(13); });
  connect(SpeedButton21, &QToolButton::clicked, this, [this] { SpeedButton21Click(); });
  const std::pair<QToolButton*, void (TDataAnalysis::*)()> handlers[] = {
      {NoSplit, &TDataAnalysis::NoSplitClick},           {OverlaySplit, &TDataAnalysis::OverlaySplitClick},
      {VerticalSplit, &TDataAnalysis::VerticalSplitClick}, {HorizontalSplit, &TDataAnalysis::HorizontalSplitClick},
      {FourSplit1, &TDataAnalysis::FourSplit1Click},     {FourSplit2, &TDataAnalysis::FourSplit2Click},
      {ManualSplit, &TDataAnalysis::ManualSplitClick}};
  for (const auto& [button, handler] : handlers) {
    connect(button, &QToolButton::clicked, this, [this, button, handler] {
      // A click has already toggled the checkable button. Selecting it again keeps it down when it
      // was down before, and releases the other six before the handler runs.
      SelectSplitButton(button);
      (this->*handler)();
    });
  }
  connect(ManualSplit1, &platform::RadioGroup::Clicked, this, [this] { ManualSplit1Click(); });
  // A list receives its mouse events on the viewport, so the filter sits there, and the positions
  // are in the coordinates that indexAt expects. Moves and other events pass through.
  ManualSplit2->viewport()->installEventFilter(new ControlEventFilter(ManualSplit2, [this](QObject*, QEvent* event) {
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease) return false;
    const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (event->type() == QEvent::MouseButtonPress) ManualSplit2MouseDown(p.x(), p.y());
    else ManualSplit2MouseUp(p.x(), p.y());
    // Consumes the press and release, so the list does not run its own selection on them.
    return true;
  }));
}

void TDataAnalysis::ActualizePredefinedPalettesAndPlotScale(QObject*) {
  FillPaletteList();
  PlotscaleEdit->setText(AmplitudeScaleText());
  SpeedButton21->setChecked(WiggleMode());
  ShowSplitMode();
}

// Fits the buttons to the number of data slots, then works out which one is down. The manual
// controls follow the present state of ManualSplit, so that button must not be changed before they
// are shown or hidden.
void TDataAnalysis::ShowSplitMode() {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const int32_t n = g.DataSlotCount;
  if (n >= 3) {
    FourSplit1->show();
    ManualSplit->show();
    ManualSplit1->setVisible(ManualSplit->isChecked());
    ManualSplit2->setVisible(ManualSplit->isChecked());
    // While the manual split is chosen, the panel reaches to the right edge of the list: with four
    // columns 404 + 78 = 482 pixels, with one column 404 + 24 = 428.
    Panel18->setFixedWidth(ManualSplit->isChecked() ? ManualSplit2->x() + ManualSplit2->width() : ManualSplit1->x());
    OverlaySplit->hide();
    NoSplit->hide();
  } else {
    for (QWidget* control :
         std::initializer_list<QWidget*>{FourSplit1, FourSplit2, ManualSplit, ManualSplit1, ManualSplit2}) {
      control->hide();
    }
    Panel18->setFixedWidth(ManualSplit1->x());
    NoSplit->setVisible(!shell::Globals.Quick2DMode);
    OverlaySplit->setVisible(!shell::Globals.Quick2DMode);
  }
  // isHidden tells whether the list itself was hidden, even while the window is not yet on screen;
  // isVisible would be false then.
  Panel18->setFixedHeight(ManualSplit2->isHidden() ? 28 : std::max(28, ManualSplit2->height()));
  QToolButton* down = nullptr;
  // Tested first because the manual arrangements set the vertical and horizontal flags too, and
  // those would otherwise put the plain split buttons down.
  if (!ManualSplit1->isHidden() && n > 2) {
    down = ManualSplit;
  } else if (g.VerticalSplit) {
    down = VerticalSplit;
  } else if (g.HorizontalSplit) {
    down = HorizontalSplit;
  } else if (g.OverlaySplit && n <= 2) {
    down = OverlaySplit;
  } else if (n <= 2) {
    down = NoSplit;
  } else if (g.OverlaySplit) {
    down = FourSplit1;
  }
  SelectSplitButton(down);
}

// Keeps at most one of the seven buttons down; a null argument releases them all.
void TDataAnalysis::SelectSplitButton(QToolButton* down) {
  for (QToolButton* button : {NoSplit, OverlaySplit, VerticalSplit, HorizontalSplit, FourSplit1, FourSplit2, ManualSplit}) {
    button->setChecked(button == down);
  }
}

// --- Amplitude scale ---------------------------------------------------------------------------

void TDataAnalysis::SpinButton1UpClick() {
  plot::ChangeAmplitudeScale(0.2F);
  // Must follow the change of scale, as the edit is refilled from the stored value.
  ActualizePredefinedPalettesAndPlotScale(SpinButton1);
  SpeedButton6Click(SpinButton1);
}

void TDataAnalysis::SpinButton1DownClick() {
  plot::ChangeAmplitudeScale(-0.2F);
  ActualizePredefinedPalettesAndPlotScale(SpinButton1);
  SpeedButton6Click(SpinButton1);
}

// The typed scale is taken when the edit is left or Enter is pressed, not at every key. A text that
// is no number leaves the scale as it was; the edit then shows the scale in force again.
void TDataAnalysis::PlotscaleEditChange() {
  // Leaving the edit untouched must not store the scale again: the text holds only seven digits,
  // and reading it back could alter the value slightly.
  if (PlotscaleEdit->text() == AmplitudeScaleText()) return;
  if (plot::StoreAmplitudeScaleText(platform::ToWin1252(PlotscaleEdit->text()))) plot::SyncPointScaleAndRange(false);
  PlotscaleEdit->setText(AmplitudeScaleText());
}

void TDataAnalysis::PlotscaleEditKeyPress(char key) {
  if (key != 13) return;
  PlotscaleEditChange();
  SpeedButton6Click(PlotscaleEdit);
}

// The button has already toggled when this runs, so isChecked is the mode wanted. PlotMode is set
// before the refresh because both the displayed scale and the button's state are derived from it.
void TDataAnalysis::SpeedButton21Click() {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  if (SpeedButton21->isChecked()) {
    h.PlotMode = "Wigglemode";
    g.ShowWiggle = true;
    g.NthTrace = 1;
    g.FirstTrace = 1;
  } else {
    h.PlotMode = "Pointmode";
    g.ShowWiggle = false;
    g.NthTrace = g.TraceHeaderDistances ? 1 : 10;
  }
  ActualizePredefinedPalettesAndPlotScale(SpeedButton21);
  SpeedButton6Click(SpeedButton21);
}

// --- Display splits ----------------------------------------------------------------------------

void TDataAnalysis::SortSplitFiles() {
  const int32_t n = std::min(plot::PlotGlobals.DataSlotCount, AnalysisWindowCount);
  if (n <= 2) return;
  auto& names = shell::FileHeader.DataFileNames;
  // Entry 0 is not a window's file and stays in place. With n = 3, entries 1 to 3 holding "c",
  // "A", "b" become "A", "b", "c".
  std::stable_sort(names.begin() + 1, names.begin() + 1 + n, LessIgnoringCase);
  // The labels restart at 1 to match the sorted names. The list has four items, so
  // AnalysisWindowCount must not exceed four.
  for (int32_t i = 0; i < n; ++i) ManualSplit2->item(i)->setText(QString::number(i + 1));
}

namespace {

// Writes all three flags together, so no flag of the previous split survives.
void SetSplitFlags(bool vertical, bool horizontal, bool overlay) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  g.VerticalSplit = vertical;
  g.HorizontalSplit = horizontal;
  g.OverlaySplit = overlay;
}

// Set for the rest of the run once the overlay button is pressed without a split.
// File-local: only the overlay button's handler reads it.
bool overlayChosenWithoutSplit = false;

}  // namespace

void TDataAnalysis::VerticalSplitClick() {
  SetSplitFlags(true, false, false);
  SortSplitFiles();
  Reset1Click(VerticalSplit);
}

void TDataAnalysis::HorizontalSplitClick() {
  SetSplitFlags(false, true, false);
  SortSplitFiles();
  Reset1Click(HorizontalSplit);
}

void TDataAnalysis::OverlaySplitClick() {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  // Has to look at the flags before SetSplitFlags clears them.
  if (!g.VerticalSplit && !g.HorizontalSplit) overlayChosenWithoutSplit = true;
  // Pressing the button again switches the overlay off.
  SetSplitFlags(false, false, !g.OverlaySplit);
  SortSplitFiles();
  if (SpeedButton20->isChecked() && overlayChosenWithoutSplit) SpeedButton6Click(OverlaySplit);
  else Reset1Click(OverlaySplit);
}

void TDataAnalysis::NoSplitClick() {
  SetSplitFlags(false, false, false);
  SortSplitFiles();
  if (plot::PlotGlobals.DataSlotCount < 3) plot::PlotGlobals.ShowSecondLine = false;
  Reset1Click(NoSplit);
}

void TDataAnalysis::FourSplit1Click() {
  SetSplitFlags(false, false, false);
  SortSplitFiles();
  Reset1Click(FourSplit1);
}

void TDataAnalysis::FourSplit2Click() {
  SetSplitFlags(false, false, false);
  SortSplitFiles();
  if (!WiggleMode() && plot::PlotGlobals.DataSlotCount < 3) {
    plot::PlotOptionDialogControls.ShowSecondLine.Checked = false;
  }
  Reset1Click(FourSplit2);
}

void TDataAnalysis::ManualSplitClick() {
  SortSplitFiles();
  // Must precede SetItemIndex: ManualSplit1Click writes the same flags, and for item 2 it clears
  // all three.
  SetSplitFlags(false, false, true);
  ManualSplit1->SetItemIndex(2);  // runs ManualSplit1Click when the item changes
  Reset1Click(ManualSplit);
}

void TDataAnalysis::ManualSplit1Click() {
  const int32_t item = ManualSplit1->ItemIndex();
  if (item < 0 || item > 2) return;
  // Item 0 stacks the windows and item 1 sets them side by side; item 2 leaves every flag off and
  // only the list becomes two by two.
  SetSplitFlags(item == 0, item == 1, false);
  ArrangeManualList(*ManualSplit2, item);
  Reset1Click(ManualSplit1);
}

void TDataAnalysis::ManualSplit2MouseDown(int32_t X, int32_t Y) {
  const QModelIndex index = ManualSplit2->indexAt(QPoint(X, Y));
  // A press outside the items gives -1, which makes the following release exchange nothing.
  manualSplitDragItem_ = index.isValid() ? index.row() : -1;
}

void TDataAnalysis::ManualSplit2MouseUp(int32_t X, int32_t Y) {
  const QModelIndex index = ManualSplit2->indexAt(QPoint(X, Y));
  const int32_t a = manualSplitDragItem_;
  const int32_t b = index.isValid() ? index.row() : -1;
  // Both ends of the drag must be valid and different rows. Dragging row 0 onto row 2 turns the
  // labels 1 2 3 4 into 3 2 1 4.
  if (a >= 0 && a <= 3 && b >= 0 && b <= 3 && a != b) {
    QListWidgetItem* from = ManualSplit2->item(a);
    QListWidgetItem* to = ManualSplit2->item(b);
    const QString text = from->text();
    from->setText(to->text());
    to->setText(text);
    auto& names = shell::FileHeader.DataFileNames;
    // Rows count from 0 but the windows' files from entry 1, so that same drag swaps entries 1 and
    // 3. Labels and names must change together.
    std::swap(names[static_cast<size_t>(a + 1)], names[static_cast<size_t>(b + 1)]);
  }
  // Forgets the row, so a release without a new press cannot repeat the exchange.
  manualSplitDragItem_ = -1;
  Reset1Click(ManualSplit2);
}

}  // namespace analysis
