#include "threed/forms/FixedArray3D_Form.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/ImageControl.h"
#include "platform/qt/ScrolledForm.h"
#include "platform/qt/WindowPlacement.h"
#include "plot/PlotState.h"
#include "threed/ThreeDState.h"

namespace threed {
namespace {

// Default size of the window when the settings hold none.
constexpr int kDefaultWindowSize = 1000;
// Width of the transverse section beside the profile image.
constexpr int kTransverseWidth = 100;

QLabel* Caption(const char* text, QWidget* parent) { return new QLabel(QString::fromLatin1(text), parent); }

QListWidget* ReadOutBox(const char* name, int lines, QWidget* parent) {
  auto* box = new QListWidget(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (int i = 0; i < lines; ++i) box->addItem(QString());
  box->setFixedHeight(box->fontMetrics().height() * lines + 2 * box->frameWidth() + 6);
  box->setFocusPolicy(Qt::NoFocus);
  return box;
}

}  // namespace

TFixedArray3D_Form::TFixedArray3D_Form(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("FixedArray3D_Form"));
  setWindowTitle(QStringLiteral("FixedArray3D_Form"));
  BuildMenusAndTools();

  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  row->setContentsMargins(2, 2, 2, 2);
  row->addWidget(BuildControlPanel());

  auto* splitter = new QSplitter(Qt::Vertical, central);
  splitter->setObjectName(QStringLiteral("Splitter1"));
  ProfileViewPanel = new QWidget(splitter);
  ProfileViewPanel->setObjectName(QStringLiteral("ProfileViewPanel"));
  TransverseImage = new platform::ImageControl(ProfileViewPanel);
  ProfileImage1 = new platform::ImageControl(ProfileViewPanel);
  ProfileImage2 = new platform::ImageControl(ProfileViewPanel);
  TimeSlicePanel = new QWidget(splitter);
  TimeSlicePanel->setObjectName(QStringLiteral("TimeSlicePanel"));
  TimeSliceImage = new platform::ImageControl(TimeSlicePanel);
  for (QWidget* panel : {ProfileViewPanel, TimeSlicePanel}) {
    panel->setMinimumSize(200, 120);
    panel->installEventFilter(this);
  }
  splitter->addWidget(ProfileViewPanel);
  splitter->addWidget(TimeSlicePanel);
  splitter->setStretchFactor(0, 3);
  splitter->setStretchFactor(1, 2);
  row->addWidget(splitter, 1);
  setCentralWidget(central);

  for (platform::ImageControl* image : {ProfileImage1, ProfileImage2, TimeSliceImage}) {
    image->setMouseTracking(true);
    image->installEventFilter(this);
  }
  ConnectHandlers();
  ProfileImage2->hide();
  TransverseImage->hide();
}

void TFixedArray3D_Form::BuildMenusAndTools() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  rohdata1 = file->addAction(QStringLiteral("&rawdata"));
  procdata1 = file->addAction(QStringLiteral("&procdata"));
  procdatafilter1 = file->addAction(QStringLiteral("&procdata filter"));
  QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
  Reset1 = view->addAction(QStringLiteral("&Reset"));
  Amplitudes1 = view->addAction(QStringLiteral("&Amplitudes"));
  WiggleWindow1 = view->addAction(QStringLiteral("&WiggleWindow"));
  traceinformations = view->addAction(QStringLiteral("act sample informations"));
  for (QAction* item : {Amplitudes1, WiggleWindow1, traceinformations}) item->setCheckable(true);
  Amplitudes1->setChecked(true);

  QToolBar* tools = addToolBar(QStringLiteral("tools"));
  tools->setMovable(false);
  const auto button = [&](const char* name, const char* text, const char* hint, bool checkable) {
    auto* b = new QToolButton(tools);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QString::fromLatin1(text));
    b->setToolTip(QString::fromLatin1(hint));
    b->setCheckable(checkable);
    tools->addWidget(b);
    return b;
  };
  SpeedButton7 = button("SpeedButton7", "raw", "load lines from the raw data", false);
  SpeedButton8 = button("SpeedButton8", "proc", "load lines from the processed data", false);
  SpeedButton10 = button("SpeedButton10", "reset",
                         "resets the x- and y-scale values (zoomvalues) to 1 and replots the actual line", true);
  SpeedButton21 = button("SpeedButton21", "wiggle", "wiggle display", true);
  StatGlassButton = button("StatGlassButton", "glass", "magnifying glass in the zoom window", true);
}

QWidget* TFixedArray3D_Form::BuildControlPanel() {
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("ProfileViewControlPanel"));
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(3);

  auto* lines = new QGridLayout();
  lines->addWidget(Caption("nr. of profiles", panel), 0, 0);
  NumberOfProfiles = new QSpinBox(panel);
  NumberOfProfiles->setRange(1, 1);
  NumberOfProfiles->setKeyboardTracking(false);
  lines->addWidget(NumberOfProfiles, 0, 1);
  column->addLayout(lines);
  ProfileTrackBar = new QSlider(Qt::Horizontal, panel);
  ProfileTrackBar->setRange(1, 1);
  ProfileTrackBar->hide();
  column->addWidget(ProfileTrackBar);
  ProfileActTransverse = Caption("act y-pos:", panel);
  column->addWidget(ProfileActTransverse);
  ShowSecondProfile = new QCheckBox(QStringLiteral("show 2. profile"), panel);
  ShowTransverseProfile = new QCheckBox(QStringLiteral("show transverse profile"), panel);
  ViewCrossLines = new QCheckBox(QStringLiteral("view cross lines"), panel);
  WiggleOnlyTransverse = new QCheckBox(QStringLiteral("only transverse"), panel);
  ShowTransverseProfile->setChecked(true);
  ViewCrossLines->setChecked(true);
  WiggleOnlyTransverse->setEnabled(false);
  for (QCheckBox* box : {ShowSecondProfile, ShowTransverseProfile, ViewCrossLines, WiggleOnlyTransverse}) {
    column->addWidget(box);
  }
  ProfilesListBox = new QListWidget(panel);
  ProfilesListBox->setFixedHeight(ProfilesListBox->fontMetrics().height() * 4);
  column->addWidget(ProfilesListBox);
  ProfileOverview = new platform::ImageControl(panel);
  ProfileOverview->setMinimumHeight(40);
  ProfileOverview->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
  column->addWidget(ProfileOverview, 1);

  auto* slices = new QGridLayout();
  slices->addWidget(Caption("start time", panel), 0, 0);
  TimeSliceStartTime = new QLineEdit(QStringLiteral("0.00"), panel);
  slices->addWidget(TimeSliceStartTime, 0, 1);
  slices->addWidget(Caption("end time", panel), 1, 0);
  TimeSliceEndTime = new QLineEdit(QStringLiteral("0.00"), panel);
  slices->addWidget(TimeSliceEndTime, 1, 1);
  slices->addWidget(Caption("smoothing", panel), 2, 0);
  TimeSliceSmoothing = new QSpinBox(panel);
  TimeSliceSmoothing->setRange(1, 100);
  TimeSliceSmoothing->setKeyboardTracking(false);
  slices->addWidget(TimeSliceSmoothing, 2, 1);
  TimeSliceGenerate = new QToolButton(panel);
  TimeSliceGenerate->setText(QStringLiteral("generate"));
  slices->addWidget(TimeSliceGenerate, 3, 0, 1, 2);
  column->addLayout(slices);
  for (QLineEdit* edit : {TimeSliceStartTime, TimeSliceEndTime}) edit->setMaximumWidth(90);
  TimeSliceTimeRange = Caption("time range:", panel);
  TimeSliceActTime = Caption("act time:", panel);
  column->addWidget(TimeSliceTimeRange);
  column->addWidget(TimeSliceActTime);
  TimeSliceTrackBar = new QSlider(Qt::Horizontal, panel);
  TimeSliceTrackBar->setRange(1, 1);
  TimeSliceTrackBar->hide();
  column->addWidget(TimeSliceTrackBar);

  auto* palettes = new QGridLayout();
  palettes->addWidget(Caption("palette", panel), 0, 0);
  PredefinedPalettes = new QComboBox(panel);
  palettes->addWidget(PredefinedPalettes, 0, 1);
  palettes->addWidget(Caption("slices", panel), 1, 0);
  TimeSlicesPalettes = new QComboBox(panel);
  palettes->addWidget(TimeSlicesPalettes, 1, 1);
  column->addLayout(palettes);

  ShowCoordinates = ReadOutBox("ShowCoordinates", 3, panel);
  ShowDepthAmplitude = ReadOutBox("ShowDepthAmplitude", 2, panel);
  column->addWidget(ShowCoordinates);
  column->addWidget(ShowDepthAmplitude);
  WorkingInfo = new QLabel(panel);
  column->addWidget(WorkingInfo);
  TraceInformationsListBox = new QListWidget(this);
  TraceInformationsListBox->hide();
  TraceInformationsListBox->setFocusPolicy(Qt::NoFocus);
  panel->setFixedWidth(std::max(190, panel->sizeHint().width()));
  return panel;
}

void TFixedArray3D_Form::ConnectHandlers() {
  for (QAction* item : {rohdata1, procdata1, procdatafilter1}) {
    connect(item, &QAction::triggered, this, [this, item] { rohdata1Click(item); });
  }
  connect(SpeedButton7, &QToolButton::clicked, this, [this] { rohdata1Click(rohdata1); });
  connect(SpeedButton8, &QToolButton::clicked, this, [this] {
    rohdata1Click(SpeedButton8->text() == QStringLiteral("procf") ? procdatafilter1 : procdata1);
  });
  connect(SpeedButton10, &QToolButton::clicked, this, [this] { SpeedButton10Click(); });
  connect(Reset1, &QAction::triggered, this, [this] { SpeedButton10Click(); });
  connect(SpeedButton21, &QToolButton::toggled, this, [this](bool down) {
    WiggleOnlyTransverse->setEnabled(down);
    ReplotFixedArray(true, true, true);
  });
  connect(WiggleOnlyTransverse, &QCheckBox::toggled, this, [this] { ReplotFixedArray(true, true, true); });
  connect(NumberOfProfiles, &QSpinBox::valueChanged, this, [this] { NumberOfProfilesChange(); });
  connect(ProfileTrackBar, &QSlider::valueChanged, this, [this] { ProfileTrackBarChange(); });
  connect(TimeSliceTrackBar, &QSlider::valueChanged, this, [this] { TimeSliceTrackBarChange(); });
  connect(ShowSecondProfile, &QCheckBox::toggled, this, [this] { ShowSecondProfileClick(); });
  connect(ShowTransverseProfile, &QCheckBox::toggled, this, [this] { ShowSecondProfileClick(); });
  connect(ViewCrossLines, &QCheckBox::toggled, this, [this] { DrawCrossLines(); });
  connect(PredefinedPalettes, &QComboBox::activated, this, [this] { PredefinedPalettesChange(); });
  connect(TimeSlicesPalettes, &QComboBox::activated, this, [this] { TimeSlicesPalettesChange(); });
  connect(TimeSliceGenerate, &QToolButton::clicked, this, [this] { TimeSliceGenerateClick(); });
  connect(TimeSliceStartTime, &QLineEdit::editingFinished, this, [this] { TimeEditLeft(TimeSliceStartTime); });
  connect(TimeSliceEndTime, &QLineEdit::editingFinished, this, [this] { TimeEditLeft(TimeSliceEndTime); });
  connect(WiggleWindow1, &QAction::toggled, this, [this](bool on) {
    const FixedArrayWiggleHooks& wiggle = FixedArrayWiggleWindow;
    if (on && wiggle.Show) wiggle.Show(this);
    if (!on && wiggle.Close) wiggle.Close();
  });
  connect(StatGlassButton, &QToolButton::toggled, this, [](bool on) {
    const ZoomWindowHooks& zoom = ZoomWindow3D;
    if (!on) {
      if (zoom.Close) zoom.Close();
      return;
    }
    if (zoom.Show) zoom.Show();
    if (zoom.NewPicture) zoom.NewPicture();
  });
}

void TFixedArray3D_Form::FormShow() {
  FixedArray.TimeSlicesAvailable = false;
  MouseMoveCounter = 0;
  TimeSlicePaletteIndex = plot::Palettes.ColorPaletteIndex;
  const ThreeDSettingsState& settings = ThreeDSettings;
  const int width = settings.FixedArrayWindowWidth > 0 ? settings.FixedArrayWindowWidth : kDefaultWindowSize;
  const int height = settings.FixedArrayWindowHeight > 0 ? settings.FixedArrayWindowHeight : kDefaultWindowSize;
  const QSize room = platform::FormRoomOnScreen(*this);
  resize(std::min(width, room.width()), std::min(height, room.height()));
  platform::KeepWindowOnScreen(*this, false);
  layout()->activate();
  centralWidget()->layout()->activate();
}

void TFixedArray3D_Form::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) FormShow();
  QMainWindow::showEvent(event);
  FillPaletteLists();
}

void TFixedArray3D_Form::FormClose() {
  if (FixedArrayWiggleWindow.Close && WiggleWindow1->isChecked()) FixedArrayWiggleWindow.Close();
  StatGlassButton->setChecked(false);
}

void TFixedArray3D_Form::closeEvent(QCloseEvent* event) {
  FormClose();
  QMainWindow::closeEvent(event);
}

bool TFixedArray3D_Form::eventFilter(QObject* watched, QEvent* event) {
  // The images follow their panels (the form resized or the splitter moved).
  if (event->type() == QEvent::Resize && (watched == ProfileViewPanel || watched == TimeSlicePanel)) {
    if (isVisible()) ZoomAndReplot();
    return false;
  }
  if (event->type() == QEvent::MouseMove && SlotOfImage(watched) != 0) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    ProfileImage1MouseMove(watched, mouse->buttons(), at.x(), at.y());
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TFixedArray3D_Form::ArrangeFixedArrayImages() {
  const bool second = ShowSecondProfile->isChecked();
  const bool transverse = ShowTransverseProfile->isChecked();
  const QSize panel = ProfileViewPanel->size();
  const int imageHeight = std::max(1, second ? panel.height() / 2 : panel.height());
  const int left = transverse ? kTransverseWidth + 2 : 0;
  const int imageWidth = std::max(1, panel.width() - left);
  ProfileImage1->setGeometry(left, 0, imageWidth, imageHeight);
  ProfileImage2->setGeometry(left, imageHeight, imageWidth, imageHeight);
  ProfileImage2->setVisible(second);
  TransverseImage->setGeometry(0, 0, kTransverseWidth, imageHeight);
  TransverseImage->setVisible(transverse);
  TimeSliceImage->setGeometry(0, 0, std::max(1, TimeSlicePanel->width()), std::max(1, TimeSlicePanel->height()));
  ProfileOverview->Picture().SetSize(std::max(1, ProfileOverview->width()), std::max(1, ProfileOverview->height()));
  for (const int slot : {9, 10, 11, 12}) {
    platform::ImageControl* image = ImageOfSlot(slot);
    image->Picture().SetSize(image->width(), image->height());
    platform::Canvas& canvas = image->Picture().GetCanvas();
    canvas.brush = {plot::PlotGlobals.TotalBackgroundColor, platform::BrushStyle::Solid};
    canvas.FillRect({0, 0, image->width(), image->height()});
    WorkOfSlot(slot).SetSize(image->width(), image->height());
    bitmaps_[static_cast<size_t>(slot)].SetSize(image->width(), image->height());
  }
}

platform::ImageControl* TFixedArray3D_Form::ImageOfSlot(int32_t slot) const {
  switch (slot) {
    case 9: return TransverseImage;
    case 11: return ProfileImage2;
    case 12: return TimeSliceImage;
    default: return ProfileImage1;
  }
}

platform::QtPicture& TFixedArray3D_Form::WorkOfSlot(int32_t slot) {
  switch (slot) {
    case 9: return TransverseImageWork;
    case 11: return ProfileImage2Work;
    case 12: return TimeSliceImageWork;
    default: return ProfileImage1Work;
  }
}

int32_t TFixedArray3D_Form::SlotOfImage(QObject* image) const {
  if (image == ProfileImage2) return 11;
  if (image == TimeSliceImage) return 12;
  if (image == ProfileImage1) return 10;
  return 0;
}

}  // namespace threed
