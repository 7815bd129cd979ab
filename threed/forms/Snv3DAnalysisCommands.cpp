// The 3D window's small commands: leaving it, the printer set-up, the about box, help, the
// project folder and global settings dialogs, fonts, cursors, axis language, the zoom steps,
// the amplitude scale, the depth-axis velocity, the automatic scrolling and the keys.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Prompter.h"
#include "platform/qt/FontChoice.h"
#include "platform/qt/HelpFile.h"
#include "platform/qt/ProgramPrinter.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/AmplitudeScale.h"
#include "plot/PlotState.h"
#include "shell/WindowUtilities.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

// One step of the zoom buttons: a tenth of the scale.
constexpr float kZoomStep = 0.1F;
// One step of the amplitude-scale buttons.
constexpr float kAmplitudeStep = 0.1F;

// Captions are read as UTF-8 because the amplitude buttons pass multi-byte escapes; hints are read
// as Latin-1. The parent owns the button, which gets its place only when AddToPanelRow puts it
// into a row.
QToolButton* CommandButton(QWidget* parent, const char* caption, const char* hint, bool checkable) {
  auto* button = new QToolButton(parent);
  button->setText(QString::fromUtf8(caption));
  button->setToolTip(QString::fromLatin1(hint));
  button->setCheckable(checkable);
  return button;
}

// Looks the menu up by its exact title, mnemonic ampersand included, so "&File" finds an existing
// "&File" but not "File". An item without a submenu is passed over. Only when nothing matches is a
// new menu appended, which keeps commands from ending up in two menus of the same name.
QMenu* MenuOf(QMenuBar* bar, const QString& title) {
  for (QAction* item : bar->actions()) {
    if (item->text() == title && item->menu() != nullptr) return item->menu();
  }
  return bar->addMenu(title);
}

// The row `index` of the top panel's rows, before its stretch.
// Adds `controls` to row `index` of the panel: after `after` when given, else at the row's end
// (before its stretch).
void AddToPanelRow(QWidget* panel, int index, std::initializer_list<QWidget*> controls, QWidget* after = nullptr) {
  // Both casts are unchecked: the panel needs a vertical layout whose item at `index` is a
  // horizontal row, and that row must already exist.
  auto* rows = static_cast<QVBoxLayout*>(panel->layout());
  auto* row = static_cast<QHBoxLayout*>(rows->itemAt(index)->layout());
  // A row of five items with the stretch last gives position 4; the first control goes in at 4 and
  // pushes the stretch to 5. With `after` at index 2 the controls start at 3. The increment in the
  // loop keeps them in list order.
  int position = after != nullptr ? row->indexOf(after) + 1 : row->count() - 1;
  for (QWidget* control : controls) {
    control->setMinimumWidth(control->sizeHint().width());
    row->insertWidget(position++, control);
  }
}

// The axis margins that the text and number fonts need, also after a cancelled font choice.
void UpdateMarginsFromFonts() {
  // The one-pixel picture is never shown; it only lends a canvas on which text can be measured.
  // The results go straight into the default margins of the plot globals.
  platform::QtPicture measure(1, 1);
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::UpdatePlotMarginsFromFonts(measure.GetCanvas(), g.DefaultMarginLeft, g.DefaultMarginTop);
}

}  // namespace

// Builds the menus and panel buttons, then wires them to their handlers. Panel1 with its first two
// rows, AmplScaleEdit, LargeCross1, ShowWindowNames and SortGroup1 are used but not created here,
// so they must exist beforehand. Call it once per window: a second call would add every command
// again.
void TSnv3DAnalysis::CreateCommandControls() {
  QMenuBar* bar = menuBar();
  QMenu* file = MenuOf(bar, QStringLiteral("&File"));
  file->addSeparator();
  ProjectDir1 = file->addAction(QStringLiteral("&ProjectDir"));
  printer1 = file->addAction(QStringLiteral("printersetup"));
  exit1 = file->addAction(QStringLiteral("&Exit"));
  QMenu* options = MenuOf(bar, QStringLiteral("O&ptions"));
  globalsettings1 = options->addAction(QStringLiteral("global settings"));
  QMenu* fonts = options->addMenu(QStringLiteral("fonts"));
  Textfont1 = fonts->addAction(QStringLiteral("Textfont"));
  Numberfont1 = fonts->addAction(QStringLiteral("Numberfont"));
  Symbolfont1 = fonts->addAction(QStringLiteral("Symbolfont"));
  QMenu* cursor = options->addMenu(QStringLiteral("cursor"));
  Arrow1 = cursor->addAction(QStringLiteral("arrow"));
  Cross1 = cursor->addAction(QStringLiteral("cross"));
  // This action is not created here, so the menu shares its checked state with any other place
  // that uses it.
  cursor->addAction(LargeCross1);
  QMenu* language = options->addMenu(QStringLiteral("language"));
  english1 = language->addAction(QStringLiteral("english"));
  german1 = language->addAction(QStringLiteral("german"));
  // The global settings find the language items by these names.
  english1->setObjectName(QStringLiteral("english1"));
  german1->setObjectName(QStringLiteral("german1"));
  for (QAction* item : {Arrow1, Cross1, english1, german1}) item->setCheckable(true);
  Arrow1->setChecked(true);
  // The check marks start from the stored language: 0 is English, 1 is German. Another value would
  // leave both unchecked.
  english1->setChecked(plot::PlotGlobals.AxisLanguage == 0);
  german1->setChecked(plot::PlotGlobals.AxisLanguage == 1);
  QMenu* help = MenuOf(bar, QStringLiteral("&Help"));
  Content1 = help->addAction(QStringLiteral("&Content"));
  info1 = help->addAction(QStringLiteral("info"));
  About = help->addAction(QStringLiteral("&About"));

  SpeedButton7 = CommandButton(Panel1, "project", "enter project directory", false);
  SpeedButton12 = CommandButton(Panel1, "+", "increase zoom", true);
  SpeedButton15 = CommandButton(Panel1, "-", "decrease zoom", true);
  const char* spinHint = "change multiplication factor for the color-amplitude assignment ";
  AmplScaleSpinUp = CommandButton(Panel1, "\xE2\x96\xB2", spinHint, false);
  AmplScaleSpinDown = CommandButton(Panel1, "\xE2\x96\xBC", spinHint, false);
  AmplScaleEdit->setToolTip(QStringLiteral("enter multiplication factor for the color-amplitude assignment "));
  // These three are checkable because the checked state of "<<" and ">>" is also the run flag that
  // the scrolling loops test.
  SpeedButton8 = CommandButton(Panel1, "<<", "autoscroll to lower cuts", true);
  SpeedButton9 = CommandButton(Panel1, "stop", "stop autoscroll", true);
  SpeedButton10 = CommandButton(Panel1, ">>", "autoscroll to larger cuts", true);
  auto* velocityLabel = new QLabel(QStringLiteral("velocity: "), Panel1);
  VelocityEdit = new QLineEdit(Panel1);
  VelocityEdit->setFixedWidth(60);
  VelocityEdit->setText(QString::fromStdString(shell::FormatGeneral(plot::PlotGlobals.DepthAxisVelocity, 7)));
  AddToPanelRow(Panel1, 0, {SpeedButton12, SpeedButton15, SpeedButton7});
  // The amplitude steps beside their edit; the automatic scrolling and the depth-axis velocity
  // in a row of their own below the read-outs, so that every row fits the window's width.
  AddToPanelRow(Panel1, 1, {AmplScaleSpinUp, AmplScaleSpinDown}, AmplScaleEdit);
  auto* rows = static_cast<QVBoxLayout*>(Panel1->layout());
  auto* scrolling = new QHBoxLayout();
  // The stretch has to go in first: AddToPanelRow inserts at count() - 1, which is 0 for a row
  // holding just the stretch but -1 for an empty one.
  scrolling->addStretch(1);
  rows->addLayout(scrolling);
  // The row was appended last, so its index is count() - 1, however many rows the panel had
  // before.
  AddToPanelRow(Panel1, rows->count() - 1, {SpeedButton8, SpeedButton9, SpeedButton10, velocityLabel, VelocityEdit});

  // The triggered and clicked signals come from the user, not from setChecked, so handlers can set
  // check marks without calling each other.
  connect(exit1, &QAction::triggered, this, [this] { exit1Click(); });
  connect(printer1, &QAction::triggered, this, [this] { printer1Click(); });
  connect(About, &QAction::triggered, this, [this] { AboutClick(); });
  connect(info1, &QAction::triggered, this, [this] { AboutClick(); });
  connect(Content1, &QAction::triggered, this, [this] { Content1Click(); });
  connect(ProjectDir1, &QAction::triggered, this, [this] { ProjectDir1Click(); });
  connect(SpeedButton7, &QToolButton::clicked, this, [this] { ProjectDir1Click(); });
  connect(globalsettings1, &QAction::triggered, this, [this] { globalsettings1Click(); });
  connect(Textfont1, &QAction::triggered, this, [this] { Textfont1Click(); });
  connect(Numberfont1, &QAction::triggered, this, [this] { Numberfont1Click(); });
  connect(Symbolfont1, &QAction::triggered, this, [this] { Symbolfont1Click(); });
  // The lambda copies the action pointer, which lets one handler serve three items and still know
  // which was chosen.
  for (QAction* item : {Arrow1, Cross1, LargeCross1}) {
    connect(item, &QAction::triggered, this, [this, item] { Arrow1Click(item); });
  }
  connect(english1, &QAction::triggered, this, [this] { english1Click(); });
  connect(german1, &QAction::triggered, this, [this] { german1Click(); });
  connect(ShowWindowNames, &QCheckBox::clicked, this, [this] { ShowWindowNamesClick(); });
  connect(SortGroup1, &platform::RadioGroup::Clicked, this, [this] { SortGroup1Click(); });
  // editingFinished comes with Return or loss of focus, so half-typed numbers are not evaluated at
  // every key.
  connect(VelocityEdit, &QLineEdit::editingFinished, this, [this] { VelocityEditChange(); });
  connect(SpeedButton12, &QToolButton::clicked, this, [this] { SpeedButton12Click(SpeedButton12); });
  connect(SpeedButton15, &QToolButton::clicked, this, [this] { SpeedButton12Click(SpeedButton15); });
  connect(AmplScaleEdit, &QLineEdit::editingFinished, this, [this] { AmplScaleEditChange(); });
  connect(AmplScaleSpinUp, &QToolButton::clicked, this, [this] { AmplScaleSpinUpClick(); });
  connect(AmplScaleSpinDown, &QToolButton::clicked, this, [this] { AmplScaleSpinDownClick(); });
  connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
  connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
  connect(SpeedButton10, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
}

void TSnv3DAnalysis::exit1Click() { close(); }

// The dialog works on the program's one printer object, not a copy, so accepted settings stay in
// force after this window closes.
void TSnv3DAnalysis::printer1Click() {
  QPageSetupDialog setup(&platform::ProgramPrinter(), this);
  setup.exec();
}

// The dialog is reached through a replaceable callback; while none is set, the command does
// nothing. The project directory and global settings commands follow the same rule.
void TSnv3DAnalysis::AboutClick() {
  if (ThreeDWindowDialogs.ShowAboutBox) ThreeDWindowDialogs.ShowAboutBox(this);
}

void TSnv3DAnalysis::Content1Click() { platform::OpenHelpFile(shell::Globals.HelpFile); }

void TSnv3DAnalysis::ProjectDir1Click() {
  if (ThreeDWindowDialogs.ShowProjectDirectory) ThreeDWindowDialogs.ShowProjectDirectory(this);
}

void TSnv3DAnalysis::globalsettings1Click() {
  if (ThreeDWindowDialogs.ShowGlobalSettings) ThreeDWindowDialogs.ShowGlobalSettings();
}

void TSnv3DAnalysis::Textfont1Click() {
  platform::ChooseFontInDialog(this, shell::Globals.TextFont);
  UpdateMarginsFromFonts();
}

void TSnv3DAnalysis::Numberfont1Click() {
  platform::ChooseFontInDialog(this, shell::Globals.NumberFont);
  UpdateMarginsFromFonts();
}

// No margin update here: the margins depend on the text and number fonts only.
void TSnv3DAnalysis::Symbolfont1Click() { platform::ChooseFontInDialog(this, shell::Globals.SymbolFont); }

void TSnv3DAnalysis::Arrow1Click(QAction* item) {
  // Qt toggles a checkable item before it reports the trigger, so choosing the current cursor
  // again would uncheck it. Setting all three from `item` restores the mark and leaves exactly one
  // checked.
  for (QAction* other : {Arrow1, Cross1, LargeCross1}) other->setChecked(other == item);
  // The large cross draws its own lines (the mouse handler) over the arrow.
  const Qt::CursorShape shape = Cross1->isChecked() && !Arrow1->isChecked() ? Qt::CrossCursor : Qt::ArrowCursor;
  setCursor(shape);
  // The scroll box gets the shape too, since a widget with a cursor of its own does not take over
  // its parent's.
  ScrollBox1->setCursor(shape);
}

void TSnv3DAnalysis::english1Click() {
  plot::PlotGlobals.AxisLanguage = 0;
  // Needed even when English was already active, because the click itself has just removed the
  // mark.
  english1->setChecked(true);
  german1->setChecked(false);
}

void TSnv3DAnalysis::german1Click() {
  plot::PlotGlobals.AxisLanguage = 1;
  english1->setChecked(false);
  german1->setChecked(true);
}

void TSnv3DAnalysis::ShowWindowNamesClick() { Analysis3D.ShowNamesInWindows = ShowWindowNames->isChecked(); }

// The numbering is reversed: the first radio item stores 1, any other index stores 0.
void TSnv3DAnalysis::SortGroup1Click() { Analysis3D.WindowSortOrder = SortGroup1->ItemIndex() == 0 ? 1 : 0; }

// There are three outcomes. Text that IsValueText rejects is ignored and the stored velocity
// stays; text that passes but cannot be converted brings an error message and the stored value
// back into the field; a number is stored. Nothing is replotted here.
void TSnv3DAnalysis::VelocityEditChange() {
  const std::string text = platform::ToWin1252(VelocityEdit->text());
  if (!shell::IsValueText(text)) return;
  const std::optional<double> velocity = shell::TextToFloat(text);
  if (!velocity) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    VelocityEdit->setText(QString::fromStdString(shell::FormatGeneral(plot::PlotGlobals.DepthAxisVelocity, 7)));
    return;
  }
  plot::PlotGlobals.DepthAxisVelocity = static_cast<float>(*velocity);
}

// Serves both zoom buttons, with `sender` giving the direction. The scales change only in scroll
// mode; otherwise the click just releases the buttons.
void TSnv3DAnalysis::SpeedButton12Click(QObject* sender) {
  if (Analysis3D.ScrollMode) {
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    const float b = sender == SpeedButton12 ? 1.0F : -1.0F;
    // The step is a tenth of the current scale, so in and out do not cancel: 10 grows to 11, and
    // 11 shrinks to 9.9. The floor is 1: 1.05 would shrink to 0.945 and is held at 1. Each axis is
    // limited separately, so the ratio of the two can shift at the floor.
    g.XScale = std::max(g.XScale + b * g.XScale * kZoomStep, 1.0F);
    g.YScale = std::max(g.YScale + b * g.YScale * kZoomStep, 1.0F);
    ReplotScrollWindows();
  }
  // Being checkable, a clicked button would stay down; releasing both makes them act as plain push
  // buttons.
  SpeedButton12->setChecked(false);
  SpeedButton15->setChecked(false);
}

void TSnv3DAnalysis::AmplScaleEditChange() {
  plot::StoreAmplitudeScaleText(platform::ToWin1252(AmplScaleEdit->text()));
}

// The scale changes first, so the refresh and the replot follow the new value. Scroll windows are
// redrawn at once, the cube only while Cube3DActualize is checked; in other cases the picture is
// left as it is.
void TSnv3DAnalysis::AmplScaleSpinUpClick() {
  plot::ChangeAmplitudeScale(kAmplitudeStep);
  UpdatePaletteListAndAmplScale(AmplScaleSpinUp);
  if (Analysis3D.ScrollMode) {
    ReplotScrollWindows();
  } else if (Analysis3D.CubeMode && Cube3DActualize->isChecked()) {
    PlotButtonClick(AmplScaleSpinUp);
  }
}

void TSnv3DAnalysis::AmplScaleSpinDownClick() {
  plot::ChangeAmplitudeScale(-kAmplitudeStep);
  UpdatePaletteListAndAmplScale(AmplScaleSpinDown);
  if (Analysis3D.ScrollMode) {
    ReplotScrollWindows();
  } else if (Analysis3D.CubeMode && Cube3DActualize->isChecked()) {
    PlotButtonClick(AmplScaleSpinDown);
  }
}

// Draws one step of the upward scrolling. The last argument goes with the image: 1 for Image1, 2
// for Image2. Picks are taken over after the first image is drawn, and only with both pick boxes
// checked; the second image follows if a second file is in use.
void TSnv3DAnalysis::ReplotAutoscrollStep() {
  Replot3DWindows(0, true, Image1, SliceAwarePrimaryData(), 1);
  if (TakeOverPick->isChecked() && SpeedPick->isChecked()) TakeOverPicksForCut(1);
  if (Second3DFile->isChecked()) Replot3DWindows(0, true, Image2, Secondary3DData, 2);
}

// The whole scroll runs inside this click handler. It ends when the button is unchecked, the track
// bar reaches its maximum or the cube view reaches a limit. A click that unchecks the button
// enters here too, but skips the loop.
void TSnv3DAnalysis::SpeedButton10Click() {
  SpeedButton8->setChecked(false);
  SpeedButton9->setChecked(false);
  for (QToolButton* button : {Cube3DFrontPlanes, Cube3DBackPlanes, Cube3DSinglePlanes, Cube3DFullPlanes}) {
    button->setChecked(false);
  }
  Cube3DScrollPlanes->setChecked(true);
  const Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  // The loop draws each step itself, so the track bar's change reaction is switched off meanwhile.
  // Every way out of the loop must reach the line that switches it on again; do not return early.
  v.TrackBarChangeEnabled = false;
  int32_t drawn = TrackBar2->value();
  // The cube view stops at the cube's limits of the scroll direction.
  const auto outsideCube = [&] {
    if (!a.CubeMode) return false;
    // Positions are turned into cut numbers before comparing: position 12 with a CutStep of 5 is
    // cut 60, and an upper limit of 60 ends the scroll. The limits themselves already count as
    // outside.
    const int32_t cut = TrackBar2->value() * a.CutStep;
    const QSpinBox* low = a.XCutsMode ? Cube3DXMin : a.YCutsMode ? Cube3DYMin : Cube3DZmin;
    const QSpinBox* high = a.XCutsMode ? Cube3DXmax : a.YCutsMode ? Cube3DYmax : Cube3DZmax;
    return cut >= high->value() || cut <= low->value();
  };
  while (SpeedButton10->isChecked() && TrackBar2->value() < TrackBar2->maximum()) {
    TrackBar2->setValue(TrackBar2->value() + 1);
    if (TrackBar2->value() != drawn) ReplotAutoscrollStep();
    drawn = TrackBar2->value();
    // Recorded by hand, because the change reaction is off during the loop.
    v.PreviousTrackPosition = drawn;
    // Lets the window repaint and handle clicks; without it the stop button could not uncheck the
    // run flag before the end of the track.
    QApplication::processEvents();
    // Tested after drawing, so the cut on the limit is still shown.
    if (outsideCube()) break;
  }
  SpeedButton10->setChecked(false);
  v.TrackBarChangeEnabled = true;
}

// Scrolls down until the button is unchecked or the track bar reaches its minimum. Unlike the
// upward scroll, it does not test the cube's limits.
void TSnv3DAnalysis::SpeedButton8Click() {
  SpeedButton9->setChecked(false);
  SpeedButton10->setChecked(false);
  for (QToolButton* button : {Cube3DFrontPlanes, Cube3DBackPlanes, Cube3DSinglePlanes, Cube3DFullPlanes}) {
    button->setChecked(false);
  }
  Cube3DScrollPlanes->setChecked(true);
  // The track bar's own change reaction draws each step.
  while (SpeedButton8->isChecked() && TrackBar2->value() > TrackBar2->minimum()) {
    TrackBar2->setValue(TrackBar2->value() - 1);
    QApplication::processEvents();
  }
  SpeedButton8->setChecked(false);
}

// Stops by clearing the run flags, which a running loop sees at its next test. It also releases
// itself so as not to stay pressed.
void TSnv3DAnalysis::SpeedButton9Click() {
  SpeedButton10->setChecked(false);
  SpeedButton8->setChecked(false);
  SpeedButton9->setChecked(false);
}

// Returns true when the key was used, which keeps it from being passed on. F4 and F5 step the pick
// code, and the spin box holds it within its own range.
bool TSnv3DAnalysis::FormKeyDown(int key) {
  switch (key) {
    case Qt::Key_F2:
      Options1Click();
      return true;
    case Qt::Key_F4:
      PickCodeEdit->setValue(PickCodeEdit->value() + 1);
      return true;
    case Qt::Key_F5:
      PickCodeEdit->setValue(PickCodeEdit->value() - 1);
      return true;
    case Qt::Key_F6:
      SpeedButton5Click(SpeedButton5);
      return true;
    default:
      return false;
  }
}

bool TSnv3DAnalysis::FormKeyPress(char key) { return CoreAdaptationKey(key); }

void TSnv3DAnalysis::keyPressEvent(QKeyEvent* event) {
  const QString text = event->text();
  // Function keys come first; the character handler runs only if they did not match and the key
  // produced exactly one character. A character outside Latin-1 arrives there as 0.
  const bool taken = FormKeyDown(event->key()) || (text.size() == 1 && FormKeyPress(text.at(0).toLatin1()));
  if (!taken) QMainWindow::keyPressEvent(event);
}

// Whichever button is released, the held state ends before the base class sees the event.
void TSnv3DAnalysis::mouseReleaseEvent(QMouseEvent* event) {
  CutMouse.MouseButtonHeld3D = false;
  QMainWindow::mouseReleaseEvent(event);
}

}  // namespace threed
