// The fixed-array window's view commands: their menu items, tool buttons and the stepping
// through the time slices, and what each one calls.
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include "plot/forms/CameraImageItems.h"
#include "threed/forms/FixedArray3D_Form.h"

namespace threed {
namespace {

// Creates the window's view commands and ties them to the form's click handlers.
// BuildViewCommandMenus, BuildViewCommandButtons and BuildTimeSliceStepping store each new action
// or button in a member of the form, and ConnectViewCommandHandlers then reads those members, so
// it has to run after all three. Where several items share one handler, the lambda passes the item
// on, and the handler tells by that pointer what was asked. Keys take a separate way through
// keyPressEvent, which hands them first to FormKeyDown by code and then to FormKeyPress by text.
QToolButton* ViewButton(QWidget* parent, const char* name, const char* text, const char* hint, bool checkable) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(QString::fromLatin1(text));
  b->setToolTip(QString::fromLatin1(hint));
  b->setCheckable(checkable);
  return b;
}

// Both delay boxes come from here, with a range from 0 to 10000 ms, that is up to ten seconds.
// Without keyboard tracking, typing 250 does not report 2 and 25 as values on the way.
QSpinBox* DelayEdit(QWidget* parent, const char* name, const char* hint) {
  auto* edit = new QSpinBox(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setToolTip(QString::fromLatin1(hint));
  edit->setRange(0, 10000);
  edit->setSuffix(QStringLiteral(" ms"));
  edit->setKeyboardTracking(false);
  return edit;
}

}  // namespace

// The caller supplies the file menu; the other menus are added to the menu bar here. WiggleWindow1
// must already exist, because the camera items are placed in the menu that is its parent.
void TFixedArray3D_Form::BuildViewCommandMenus(QMenu* file) {
  file->addSeparator();
  ProjectDir1 = file->addAction(QStringLiteral("&ProjectDir"));
  ProjectFileHeaders1 = file->addAction(QStringLiteral("Edit se&veral FileHeaders"));
  globalsettings1 = file->addAction(QStringLiteral("global settings"));
  printer1 = file->addAction(QStringLiteral("printersetup"));
  file->addSeparator();
  exit1 = file->addAction(QStringLiteral("&Exit"));
  // Plot2, like exit3 below, is an action directly on the menu bar without a submenu, so one click
  // triggers it.
  Plot2 = menuBar()->addAction(QStringLiteral("&Plot"));
  QMenu* copy = menuBar()->addMenu(QStringLiteral("&Copy"));
  CopyToClipBoard1 = copy->addAction(QStringLiteral("ClipBoard"));
  CopyToFile1 = copy->addAction(QStringLiteral("File"));
  Image1ToClipBoard1 = copy->addAction(QStringLiteral("ProfileToClipboard"));
  Image2ToClipboard = copy->addAction(QStringLiteral("TimesliceToClipboard"));
  QMenu* fonts = menuBar()->addMenu(QStringLiteral("F&onts"));
  Textfont1 = fonts->addAction(QStringLiteral("&Text font"));
  Numberfont1 = fonts->addAction(QStringLiteral("&Number font"));
  Symbolfont1 = fonts->addAction(QStringLiteral("&Symbol font"));
  ReportFont1 = fonts->addAction(QStringLiteral("&ReportFont"));
  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  content1 = help->addAction(QStringLiteral("&content"));
  About = help->addAction(QStringLiteral("&About"));
  exit3 = menuBar()->addAction(QStringLiteral("&Exit"));
  // The cast yields null unless WiggleWindow1 was created with a QMenu as its parent. The callback
  // passes the clicked action on as the Sender of viewcameraimages1Click, which gets all three
  // items again to work out the new state.
  const plot::CameraImageItems items = plot::AddCameraImageItems(
      qobject_cast<QMenu*>(WiggleWindow1->parent()), this, [this](QAction* item) { viewcameraimages1Click(item); });
  viewcameraimages1 = items.Menu;
  viewcameramarker1 = items.Marker;
  viewcameratracenumber1 = items.TraceNumber;
}

// The checkable buttons show a state: the autoscroll buttons which way the line is running, plot
// and copy that the work is under way. The single steps "<" and ">" have no state to show and stay
// plain.
void TFixedArray3D_Form::BuildViewCommandButtons(QToolBar* tools) {
  SpeedButton9 = ViewButton(tools, "SpeedButton9", "zoom", "enable manual zoom", true);
  SpeedButton6 = ViewButton(tools, "SpeedButton6", "plot", "replot actual line with actual zoom parameters", true);
  SpeedButton2 = ViewButton(tools, "SpeedButton2", "<<", "autoscroll line to left", true);
  SpeedButton4 = ViewButton(tools, "SpeedButton4", "<", "scroll one cut backwards", false);
  SpeedButton3 = ViewButton(tools, "SpeedButton3", "stop", "stop autoscroll", true);
  SpeedButton11 = ViewButton(tools, "SpeedButton11", ">", "scroll one cut forwards", false);
  SpeedButton1 = ViewButton(tools, "SpeedButton1", ">>", "autoscroll line to right", true);
  AutoScrollDelay = DelayEdit(tools, "AutoScrollDelay", "enter a delay value for the autoscroll");
  SpeedButton5 = ViewButton(tools, "SpeedButton5", "copy", "copy file  to clipboard", true);
  // The order in this list is the order on the toolbar, from left to right; the delay box stands
  // among the buttons, hence the common type QWidget.
  for (QWidget* w : std::initializer_list<QWidget*>{SpeedButton9, SpeedButton6, SpeedButton2, SpeedButton4, SpeedButton3,
                                                   SpeedButton11, SpeedButton1, AutoScrollDelay, SpeedButton5}) {
    tools->addWidget(w);
  }
  // No scrolling runs at the start, so stop is shown pressed. SpeedButton1Click and
  // SpeedButton3Click return to this same state when a scroll ends.
  SpeedButton3->setChecked(true);
}

// Lays the controls out in five columns: the load button across all of them, then one button per
// column, then the label over two columns and the delay box over three. The returned widget
// belongs to the parent passed in.
QWidget* TFixedArray3D_Form::BuildTimeSliceStepping(QWidget* parent) {
  auto* box = new QWidget(parent);
  box->setObjectName(QStringLiteral("TimeSliceStepping"));
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  TimeSliceLoad = ViewButton(box, "TimeSliceLoad", "load existing", "load the time slices generated before", false);
  grid->addWidget(TimeSliceLoad, 0, 0, 1, 5);
  TimeOneScrollLeft = ViewButton(box, "TimeOneScrollLeft", "<", "scroll one cut backwards", false);
  // The checked state of this button and of TimeScrollRight is itself the loop condition of their
  // handlers, so both must stay checkable. The stop button only clears them and keeps no state.
  TimeScrollLeft = ViewButton(box, "TimeScrollLeft", "<<", "autoscroll to lower cuts", true);
  TimeScrollStop = ViewButton(box, "TimeScrollStop", "stop", "stop autoscroll", false);
  TimeScrollRight = ViewButton(box, "TimeScrollRight", ">>", "autoscroll to larger cuts", true);
  TimeOneScrollRight = ViewButton(box, "TimeOneScrollRight", ">", "scroll one cut forwards", false);
  int column = 0;
  for (QToolButton* b : {TimeOneScrollLeft, TimeScrollLeft, TimeScrollStop, TimeScrollRight, TimeOneScrollRight}) {
    grid->addWidget(b, 1, column++);
  }
  grid->addWidget(new QLabel(QStringLiteral("delay"), box), 2, 0, 1, 2);
  TimeScrollDelay = DelayEdit(box, "TimeScrollDelay", "enter a delay value for the autoscroll");
  grid->addWidget(TimeScrollDelay, 2, 2, 1, 3);
  return box;
}

// Besides the controls built in this file it needs TimeSliceSmoothing and traceinformations, which
// must exist by now. A checkable button or action changes its state before its signal is sent, so
// the handlers read the new state. With the form as context, the connections end when it is
// destroyed.
void TFixedArray3D_Form::ConnectViewCommandHandlers() {
  connect(SpeedButton9, &QToolButton::clicked, this, [this] { SpeedButton9Click(); });
  connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
  connect(Plot2, &QAction::triggered, this, [this] { SpeedButton6Click(); });
  for (QToolButton* b : {SpeedButton1, SpeedButton2}) {
    connect(b, &QToolButton::clicked, this, [this, b] { SpeedButton1Click(b); });
  }
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
  for (QToolButton* b : {SpeedButton11, SpeedButton4}) {
    connect(b, &QToolButton::clicked, this, [this, b] { SpeedButton11Click(b); });
  }
  connect(TimeScrollRight, &QToolButton::clicked, this, [this] { TimeScrollRightClick(); });
  connect(TimeScrollLeft, &QToolButton::clicked, this, [this] { TimeScrollLeftClick(); });
  connect(TimeScrollStop, &QToolButton::clicked, this, [this] { TimeScrollStopClick(); });
  connect(TimeOneScrollRight, &QToolButton::clicked, this, [this] { TimeOneScrollRightClick(); });
  connect(TimeOneScrollLeft, &QToolButton::clicked, this, [this] { TimeOneScrollLeftClick(); });
  connect(TimeSliceLoad, &QToolButton::clicked, this, [this] { TimeSliceLoadClick(); });
  // This fires for values set by the program as well: when TimeSliceLoadClick puts in a different
  // smoothing from the report, the time range is worked out again.
  connect(TimeSliceSmoothing, &QSpinBox::valueChanged, this, [this] { TimeSliceSmoothingChange(); });
  // The handler saves to a file only for CopyToFile1; the button and CopyToClipBoard1 both lead to
  // the clipboard.
  connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(SpeedButton5); });
  for (QAction* item : {CopyToClipBoard1, CopyToFile1}) {
    connect(item, &QAction::triggered, this, [this, item] { SpeedButton5Click(item); });
  }
  connect(Image1ToClipBoard1, &QAction::triggered, this, [this] { Image1ToClipBoard1Click(); });
  connect(Image2ToClipboard, &QAction::triggered, this, [this] { Image2ToClipboardClick(); });
  connect(traceinformations, &QAction::triggered, this, [this] { traceinformationsClick(); });
  connect(Textfont1, &QAction::triggered, this, [this] { Textfont1Click(); });
  connect(Numberfont1, &QAction::triggered, this, [this] { Numberfont1Click(); });
  connect(Symbolfont1, &QAction::triggered, this, [this] { Symbolfont1Click(); });
  connect(ReportFont1, &QAction::triggered, this, [this] { ReportFont1Click(); });
  connect(ProjectDir1, &QAction::triggered, this, [this] { ProjectDir1Click(); });
  connect(ProjectFileHeaders1, &QAction::triggered, this, [this] { ProjectFileHeaders1Click(); });
  connect(globalsettings1, &QAction::triggered, this, [this] { globalsettings1Click(); });
  connect(printer1, &QAction::triggered, this, [this] { printer1Click(); });
  connect(About, &QAction::triggered, this, [this] { AboutClick(); });
  connect(content1, &QAction::triggered, this, [this] { content1Click(); });
  for (QAction* item : {exit1, exit3}) connect(item, &QAction::triggered, this, [this] { close(); });
}

// Function keys carry no text and end at FormKeyDown, while "<", "#" and Escape do have text and
// go on to FormKeyPress. That method may turn the text into a blank, but this changes only the
// local copy: the base class still gets the event as it came.
void TFixedArray3D_Form::keyPressEvent(QKeyEvent* event) {
  FormKeyDown(event->key());
  QString key = event->text();
  if (!key.isEmpty()) FormKeyPress(key);
  QMainWindow::keyPressEvent(event);
}

}  // namespace threed
