/*
 * Builds and runs the floating window that shows 3D data, picks, source and receiver geometry or
 * rays in a cube the user can turn. CubeViewMode, which lives outside the form, decides which
 * panels appear and what is plotted, so the functions at the end set it before they call show().
 * Showing runs FormShow for panels and angles, then FormResize, which fits the chart to the view
 * and in several modes plots again. Bars and mouse both turn the cube, with angleUpdating_ keeping
 * the bars from writing back during a drag.
 */
#include "threed/forms/Cube3DForm.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "io/forms/TraceHeaderTabellaForm.h"
#include "platform/Printer.h"
#include "platform/qt/ColorScale.h"
#include "platform/qt/NumericLabel.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Rot3DView.h"
#include "shell/profile/ProfileState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/CubeTypedNumbers.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

constexpr int kClientWidth = 544;
constexpr int kClientHeight = 444;
// The mode of the 2D window's "3D-view of boreholes" and of the trace-header table's.
constexpr int32_t kCubeTravelTimeMode = 3;
constexpr int32_t kCubeGeometryMode = 4;
constexpr int32_t kCubeTomographyRayMode = 6;

QString CubeText(const char* text) { return QString::fromLatin1(text); }

QLineEdit* CubeEdit(QWidget* parent, const char* text) {
  auto* edit = new QLineEdit(CubeText(text), parent);
  edit->setMaximumWidth(80);
  return edit;
}

// An angle brought into 0..360 as the labels show it.
double AngleInCircle(double angle) {
  while (angle > 360) angle -= 360;
  while (angle < 0) angle += 360;
  // Both ends are left as they are, matching the bars' range of 0 to 360; -30 gives 330 and 725
  // gives 5.
  return angle;
}

}  // namespace

TCube3DForm::TCube3DForm(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
  // Closing destroys the form, so callers must not keep a pointer to it but go through Cube3DForm.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("Cube3DForm"));
  setWindowTitle(QStringLiteral("Cube3DForm"));
  CreateControls();
  const QSize wanted = sizeHint().expandedTo(QSize(kClientWidth, kClientHeight));
  resize(wanted);
}

TCube3DForm::~TCube3DForm() {
  // Cleared only when it names this form, so that the end of another instance leaves the
  // registered one alone.
  if (Cube3DForm == this) Cube3DForm = nullptr;
}

void TCube3DForm::CreateControls() {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  Rot3D1 = new platform::Rot3DView(this);
  Rot3D1->setObjectName(QStringLiteral("Rot3D1"));
  platform::Rot3DChart& chart = Rot3D1->Chart();
  chart.AxisNames = {"Z", "Y", "X"};
  // The view's resizes are caught in eventFilter, because the chart's geometry depends on the
  // view's size and not on the form's.
  Rot3D1->installEventFilter(this);
  grid->addWidget(Rot3D1, 0, 0);
  grid->addWidget(CreateRightPanel(), 0, 1);
  grid->addWidget(CreateBottomPanel(), 1, 0, 1, 2);
  grid->setRowStretch(0, 1);
  grid->setColumnStretch(0, 1);

  // The panels must be built before this point, as the handlers are attached to their controls.
  // The starting values set there therefore run no handler.
  connect(Rot3D1, &platform::Rot3DView::MouseMoved, this, [this] { Rot3D1MouseMove(); });
  connect(SBAngX, &QScrollBar::valueChanged, this, [this] { SBAngXChange(); });
  connect(SBAngY, &QScrollBar::valueChanged, this, [this] { SBAngYChange(); });
  connect(SBAngZ, &QScrollBar::valueChanged, this, [this] { SBAngZChange(); });
  connect(SpinEdit2, &QSpinBox::valueChanged, this, [this] { SpinEdit2Change(); });
  connect(DataRadioGroup, &platform::RadioGroup::Clicked, this, [this] { DataRadioGroupClick(); });
  connect(NoXYDistortion, &platform::RadioGroup::Clicked, this, [this] { NoXYDistortionClick(); });
  connect(LoadData, &QPushButton::clicked, this, [this] { LoadDataClick(); });
  connect(ClearData, &QPushButton::clicked, this, [this] { ClearDataClick(); });
  connect(PrintButton, &QPushButton::clicked, this, [this] { PrintButtonClick(); });
  connect(SpeedButton0, &QToolButton::clicked, this, [this] { SpeedButton0Click(); });
  connect(MaxNumberOfPointsEdit, &QLineEdit::editingFinished, this, [this] { MaxNumberOfPointsEditExit(); });
  connect(SpinEdit1, &QLineEdit::editingFinished, this, [this] { SpinEdit1Exit(); });
  connect(PrintScaleEdit, &QLineEdit::editingFinished, this, [this] { PrintScaleEditExit(); });
}

QWidget* TCube3DForm::CreateRightPanel() {
  Panel2 = new QWidget(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  auto* column = new QVBoxLayout(Panel2);
  column->setContentsMargins(6, 6, 6, 6);
  MaxNumberOfPointsEdit = CubeEdit(Panel2, "25000");
  NrOfPointsFound = new platform::NumericLabel(CubeText("nr.found "), 0, Panel2);
  MarkSizeBox = new QComboBox(Panel2);
  MarkSizeBox->addItems({CubeText("very small"), CubeText("small"), CubeText("medium"), CubeText("big")});
  PrintScaleEdit = CubeEdit(Panel2, "1");
  column->addWidget(new QLabel(CubeText("max.nr. of points: "), Panel2));
  column->addWidget(MaxNumberOfPointsEdit);
  column->addWidget(NrOfPointsFound);
  column->addWidget(new QLabel(CubeText("mark size: "), Panel2));
  column->addWidget(MarkSizeBox);
  column->addWidget(new QLabel(CubeText("print scale: "), Panel2));
  column->addWidget(PrintScaleEdit);

  Panel4 = new QWidget(Panel2);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  auto* options = new QVBoxLayout(Panel4);
  options->setContentsMargins(0, 6, 0, 0);
  SpinEdit1 = CubeEdit(Panel4, "1000");
  PolarityBox = new QComboBox(Panel4);
  PolarityBox->addItems({CubeText("positive"), CubeText("negative"), CubeText("pos./neg.")});
  PolarityBox->setCurrentIndex(CubePositiveAndNegative);
  ColorRadioGroup = new platform::RadioGroup(CubeText("Colors"), Panel4);
  ColorRadioGroup->SetItems({CubeText("blue"), CubeText("act palette")});
  ColorRadioGroup->SetItemIndex(0);
  options->addWidget(new QLabel(CubeText("amp. threshold"), Panel4));
  options->addWidget(SpinEdit1);
  options->addWidget(PolarityBox);
  options->addWidget(ColorRadioGroup);
  column->addWidget(Panel4);
  column->addStretch(1);
  return Panel2;
}

QWidget* TCube3DForm::CreateBottomPanel() {
  Panel1 = new QWidget(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setAutoFillBackground(true);
  auto* row = new QHBoxLayout(Panel1);
  row->setContentsMargins(6, 4, 6, 4);

  auto* angles = new QGridLayout;
  NLabAlpha = new platform::NumericLabel(CubeText("X: "), 0, Panel1);
  NLabBeta = new platform::NumericLabel(CubeText("Y: "), 0, Panel1);
  NLabGamma = new platform::NumericLabel(CubeText("Z: "), 0, Panel1);
  const std::array<platform::NumericLabel*, 3> labels{NLabAlpha, NLabBeta, NLabGamma};
  // Addresses of the members, so that the loop can store each new bar in its own one; row k pairs
  // label, bar and starting angle.
  const std::array<QScrollBar**, 3> bars{&SBAngX, &SBAngY, &SBAngZ};
  const std::array<int, 3> positions{270, 30, 0};
  for (int k = 0; k < 3; ++k) {
    auto* bar = new QScrollBar(Qt::Horizontal, Panel1);
    bar->setRange(0, 360);
    bar->setValue(positions[static_cast<size_t>(k)]);
    bar->setMinimumWidth(120);
    *bars[static_cast<size_t>(k)] = bar;
    // Room for the widest angle text keeps the bars from shifting as the number of digits changes.
    labels[static_cast<size_t>(k)]->setMinimumWidth(labels[static_cast<size_t>(k)]->fontMetrics().horizontalAdvance(
        CubeText("X: 360")));
    angles->addWidget(labels[static_cast<size_t>(k)], k, 0);
    angles->addWidget(bar, k, 1);
  }
  row->addLayout(angles);

  NoXYDistortion = new platform::RadioGroup(CubeText("no distortion"), Panel1);
  NoXYDistortion->SetItems({CubeText("no"), CubeText("XY"), CubeText("XYZ")});
  NoXYDistortion->SetItemIndex(0);
  row->addWidget(NoXYDistortion);

  BoreholePanel = new QWidget(Panel1);
  auto* legend = new QVBoxLayout(BoreholePanel);
  legend->setContentsMargins(0, 0, 0, 0);
  auto* source = new QLabel(CubeText("source"), BoreholePanel);
  source->setStyleSheet(QStringLiteral("color: blue"));
  auto* receiver = new QLabel(CubeText("receiv."), BoreholePanel);
  receiver->setStyleSheet(QStringLiteral("color: red"));
  legend->addWidget(source);
  legend->addWidget(receiver);
  row->addWidget(BoreholePanel);

  Panel3 = new QWidget(Panel1);
  auto* buttons = new QGridLayout(Panel3);
  buttons->setContentsMargins(0, 0, 0, 0);
  LoadData = new QPushButton(CubeText("load"), Panel3);
  ClearData = new QPushButton(CubeText("clear"), Panel3);
  PrintButton = new QPushButton(CubeText("&print"), Panel3);
  SpeedButton0 = new QToolButton(Panel3);
  SpeedButton0->setText(CubeText("copy"));
  SpeedButton0->setToolTip(CubeText("copy file  to clipboard"));
  SpeedButton0->setCheckable(true);
  DataRadioGroup = new platform::RadioGroup(CubeText("data type"), Panel3);
  DataRadioGroup->SetItems({CubeText("origin."), CubeText("picks")});
  DataRadioGroup->SetItemIndex(0);
  SpinEdit2 = new QSpinBox(Panel3);
  SpinEdit2->setRange(0, 200);
  SpinEdit2->setValue(80);
  auto* magnification = new QHBoxLayout;
  magnification->addWidget(new QLabel(CubeText("mag.(%)"), Panel3));
  magnification->addWidget(SpinEdit2);
  buttons->addWidget(LoadData, 0, 0);
  buttons->addWidget(ClearData, 0, 1);
  buttons->addWidget(PrintButton, 1, 0);
  buttons->addWidget(SpeedButton0, 1, 1);
  buttons->addLayout(magnification, 2, 0, 1, 2);
  buttons->addWidget(DataRadioGroup, 0, 2, 3, 1);
  row->addWidget(Panel3);
  row->addStretch(1);
  return Panel1;
}

// Indexes 1, 2 and 3 (small, medium, big) give the kinds 7, 8 and 9; index 0, or -1 when nothing
// is selected, gives the pixel mark.
int32_t TCube3DForm::MarkKind() const {
  const int item = MarkSizeBox->currentIndex();
  return item <= 0 ? platform::MarkKindPixel : item + 6;
}

// The bar marked X turns the chart's Z angle and the bar marked Z its X angle, in line with the
// axis names Z, Y, X given to the chart. While angleUpdating_ is set the chart already holds the
// exact angle, so just the label follows.
void TCube3DForm::SBAngXChange() {
  if (!angleUpdating_) {
    Rot3D1->Chart().ViewAngleZ = SBAngX->value();
    Rot3D1->update();
  }
  NLabAlpha->SetValue(SBAngX->value());
}

void TCube3DForm::SBAngYChange() {
  if (!angleUpdating_) {
    Rot3D1->Chart().ViewAngleY = SBAngY->value();
    Rot3D1->update();
  }
  NLabBeta->SetValue(SBAngY->value());
}

void TCube3DForm::SBAngZChange() {
  if (!angleUpdating_) {
    Rot3D1->Chart().ViewAngleX = SBAngZ->value();
    Rot3D1->update();
  }
  NLabGamma->SetValue(SBAngZ->value());
}

// Carries the chart's angles into labels and bars. A bar whose value changes runs its handler,
// which sets the label again: 93.6 is put into the label first, then the bar goes to 94 and the
// label with it. Unless angleUpdating_ is set, the handler also writes the 94 into the chart.
void TCube3DForm::ShowViewAngles() {
  const platform::Rot3DChart& chart = Rot3D1->Chart();
  NLabAlpha->SetValue(AngleInCircle(chart.ViewAngleZ));
  NLabBeta->SetValue(AngleInCircle(chart.ViewAngleY));
  NLabGamma->SetValue(AngleInCircle(chart.ViewAngleX));
  SBAngX->setValue(static_cast<int>(std::nearbyint(NLabAlpha->Value())));
  SBAngY->setValue(static_cast<int>(std::nearbyint(NLabBeta->Value())));
  SBAngZ->setValue(static_cast<int>(std::nearbyint(NLabGamma->Value())));
}

void TCube3DForm::Rot3D1MouseMove() {
  // Keeps the bars' whole degrees out of the chart during a drag; otherwise each move would round
  // the angle, and slow turning could be lost.
  angleUpdating_ = true;
  ShowViewAngles();
  angleUpdating_ = false;
}

void TCube3DForm::SpinEdit2Change() {
  // The edit holds percent, so 80 becomes a factor of 0.8.
  Rot3D1->Chart().Magnification = SpinEdit2->value() / 100.0;
  Rot3D1->update();
}

// The item index is itself the mode: 0 for the original data, 1 for picks. Nothing is plotted
// here; the choice counts from the next load, which in mode 1 a resize also starts.
void TCube3DForm::DataRadioGroupClick() { CubeViewMode = DataRadioGroup->ItemIndex(); }

// Plots again in the two modes for which FormShow brings up this group; the geometry mode takes
// data file 1 of the header globals.
void TCube3DForm::NoXYDistortionClick() {
  if (CubeViewMode == 5) {
    LoadDataClick();
  } else if (CubeViewMode == kCubeGeometryMode) {
    PlotXYZCoordinatesOfSourceAndReceiverInto3DCube(shell::FileHeader.DataFileNames[1]);
  }
}

void TCube3DForm::ClearDataClick() {
  Rot3D1->Clear();
  Rot3D1->MakeVisible();
  FormResize();
}

void TCube3DForm::PrintButtonClick() {
  Cube3DViewState& v = Cube3DView;
  // A refused scale ends the click before the analysis window is disabled, so this return has
  // nothing to enable again.
  if (!TakeTypedReal(*PrintScaleEdit, printScale_)) return;
  // The hook is optional. It is called again after the dialog whether or not the user confirms, so
  // a cancelled print does not leave the analysis window disabled.
  if (v.EnableAnalysisWindow) v.EnableAnalysisWindow(false);
  if (platform::CurrentPrinter().ConfirmPrint()) PrintCube();
  if (v.EnableAnalysisWindow) v.EnableAnalysisWindow(true);
}

bool TCube3DForm::PrintCube() { return Rot3D1->PrintIt(printScale_); }

void TCube3DForm::SpeedButton0Click() {
  // The button looks pressed while the copy runs. setChecked() does not emit clicked(), so the
  // handler does not start itself again.
  SpeedButton0->setChecked(true);
  Rot3D1->CopyToClipboard();
  SpeedButton0->setChecked(false);
}

// This limit goes to the shared Cube3DView, whereas threshold and print scale are kept in the form
// and end with it.
void TCube3DForm::MaxNumberOfPointsEditExit() { TakeTypedPointLimit(*MaxNumberOfPointsEdit, Cube3DView.CubeMaxPoints); }

void TCube3DForm::SpinEdit1Exit() { TakeTypedReal(*SpinEdit1, threshold_); }

void TCube3DForm::PrintScaleEditExit() { TakeTypedReal(*PrintScaleEdit, printScale_); }

void TCube3DForm::FormShow() {
  // Holds eventFilter back while panels and size change below; showEvent calls FormResize once
  // afterwards.
  showing_ = true;
  LoadData->setEnabled(true);
  const ThreeDSettingsState& s = ThreeDSettings;
  QSize size = this->size();
  // A stored width or height of 0 leaves the current one. The screen bounds the size first and the
  // layout's minimum is applied last, so on a small screen the minimum wins.
  if (s.Cube3DWindowWidth > 0) size.setWidth(s.Cube3DWindowWidth);
  if (s.Cube3DWindowHeight > 0) size.setHeight(s.Cube3DWindowHeight);
  if (const QScreen* screen = this->screen(); screen != nullptr) {
    size = size.boundedTo(screen->availableGeometry().size());
  }
  resize(size.expandedTo(minimumSizeHint()));
  NoXYDistortion->hide();
  BoreholePanel->hide();
  const int32_t mode = CubeViewMode;
  // Modes 1 to 4 get the bottom panel without data type and clear, and 2 and 4 cannot load by
  // button either. The other modes get both panels, from which 5 and 6 drop the amplitude options
  // and the data type.
  if (mode >= 1 && mode <= 4) {
    Panel2->hide();
    Panel1->show();
    DataRadioGroup->hide();
    ClearData->hide();
    if (mode == 2 || mode == kCubeGeometryMode) LoadData->setEnabled(false);
    if (mode == kCubeGeometryMode) {
      NoXYDistortion->show();
      BoreholePanel->show();
      // A bar that changes passes its value to the chart through its handler, so these must come
      // before ShowViewAngles, which reads the angles back from the chart.
      SBAngX->setValue(90);
      SBAngY->setValue(164);
      SBAngZ->setValue(63);
    }
  } else {
    for (QWidget* shown : {Panel2, Panel1, Panel4, static_cast<QWidget*>(DataRadioGroup), static_cast<QWidget*>(ClearData)}) {
      shown->show();
    }
    DataRadioGroup->SetItemIndex(0);
    if (mode == 5) NoXYDistortion->show();
    if (mode == 5 || mode == 6) {
      Panel4->hide();
      DataRadioGroup->hide();
    }
  }
  ShowViewAngles();
  PolarityBox->setEnabled(true);
  MarkSizeBox->setCurrentIndex(1);
  QPalette moneyGreen = Panel1->palette();
  moneyGreen.setColor(QPalette::Window, QColor(platform::RedOf(platform::clMoneyGreen),
                                               platform::GreenOf(platform::clMoneyGreen),
                                               platform::BlueOf(platform::clMoneyGreen)));
  Panel1->setPalette(moneyGreen);
  // Laying out now lets the resize events of the view fall while showing_ is still set, and
  // FormResize then reads the new view size.
  if (layout() != nullptr) layout()->activate();
  showing_ = false;
}

// Fits the chart to the view: a width of 600 gives a centre of 300 and axes of 1200. Modes 1, 3,
// 5, 6 and the geometry mode are then plotted again, while modes 0 and 2 are just redrawn.
void TCube3DForm::FormResize() {
  platform::Rot3DChart& chart = Rot3D1->Chart();
  // A view without size still gives the chart a width and height of 1.
  chart.Width = std::max(1, Rot3D1->width());
  chart.Height = std::max(1, Rot3D1->height());
  chart.CentX = Rot3D1->width() / 2;
  chart.CentY = Rot3D1->height() / 2;
  chart.AxSize = 2.0 * Rot3D1->width();
  chart.BoundBoxSize = chart.AxSize;
  const int32_t mode = CubeViewMode;
  if (mode == 1 || mode == 3 || mode == 5 || mode == 6) {
    LoadDataClick();
  } else if (mode == kCubeGeometryMode) {
    PlotXYZCoordinatesOfSourceAndReceiverInto3DCube(shell::FileHeader.DataFileNames[1]);
  }
  Rot3D1->update();
}

// Runs from closeEvent while the controls still exist. The size is kept for the next FormShow, and
// the shared colour scale is set to null after its deletion so that nothing finds a dangling
// pointer there.
void TCube3DForm::FormClose() {
  if (Snv3DAnalysis != nullptr) Snv3DAnalysis->N3Dcube1->setChecked(false);
  if (CubeViewMode == kCubeGeometryMode && io::TraceHeaderTabellaForm != nullptr) {
    io::TraceHeaderTabellaForm->Borehole_3DView->setChecked(false);
  }
  ThreeDSettings.Cube3DWindowWidth = width();
  ThreeDSettings.Cube3DWindowHeight = height();
  delete CubeColorScale;
  CubeColorScale = nullptr;
}

void TCube3DForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous show events come from the window system, as after a minimize; running FormShow for
  // them would reset the mark size and the geometry mode's angles.
  if (event->spontaneous()) return;
  FormShow();
  FormResize();
}

void TCube3DForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

void TCube3DForm::changeEvent(QEvent* event) {
  // ActivationChange arrives on losing the activation too; the second test lets just the gain set
  // the code.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Analysis3D.ActiveWindowCode = 42;
  QWidget::changeEvent(event);
}

bool TCube3DForm::eventFilter(QObject* watched, QEvent* event) {
  // Resizes before the form is visible or during FormShow are left out, since showEvent runs
  // FormResize itself. The event is passed on in either case, so the view still handles it.
  if (watched == Rot3D1 && event->type() == QEvent::Resize && isVisible() && !showing_) FormResize();
  return QWidget::eventFilter(watched, event);
}

// The owner counts only when a form has to be made; an existing one keeps its first parent.
TCube3DForm& CreateCube3DFormWhenMissing(QWidget* owner) {
  if (Cube3DForm == nullptr) Cube3DForm = new TCube3DForm(owner);
  return *Cube3DForm;
}

void CloseCube3DForm() {
  if (Cube3DForm != nullptr) Cube3DForm->close();
}

void ShowProfileGeometryInCube(QWidget* owner, const std::string& dataFile) {
  TCube3DForm& cube = CreateCube3DFormWhenMissing(owner);
  // Set before show(), because FormShow and FormResize read it there. A visible form gets no show
  // event, so the plot call below is needed for that case.
  CubeViewMode = kCubeGeometryMode;
  cube.show();
  cube.PlotXYZCoordinatesOfSourceAndReceiverInto3DCube(dataFile);
}

void ShowTravelTimePointsInCube(QWidget* owner, const picks::TotalLineGraphRecord& points,
                                const CubePointExtents& extents) {
  constexpr int32_t kPointsASide = 200;
  // 200 points span 199 steps, so extents of 0 to 398 give an increment of 2. Equal extents would
  // give 0; 1 is taken instead, which keeps the increment positive.
  const auto increment = [](double minimum, double maximum) {
    const double step = (maximum - minimum) / (kPointsASide - 1);
    return static_cast<float>(step > 0 ? step : 1);
  };
  TCube3DForm& cube = CreateCube3DFormWhenMissing(owner);
  CubeViewMode = kCubeTravelTimeMode;
  // Picks and header values must be in place before show(), which in this mode already loads
  // through FormResize.
  Cube3DView.TravelTimePicks = points;
  Cube3DView.TravelTimePickCount = static_cast<int32_t>(points.LineGraphValues.size());
  // The header globals now describe a raster of 200 points a side over the extents; values held
  // there for another file are overwritten.
  shell::FileHeaderGlobals& h = shell::FileHeader;
  h.ProfileDirection = "X";
  h.ProfileConstant = "Y";
  h.ProfileStart = extents.MinX;
  h.ConstantStart = extents.MinY;
  h.StartTime = extents.MinTime;
  h.TraceIncrement = increment(extents.MinX, extents.MaxX);
  h.LineIncrement = increment(extents.MinY, extents.MaxY);
  h.TimeIncrement = increment(extents.MinTime, extents.MaxTime);
  h.NumberOfSamples = kPointsASide;
  TracesPerLine3D = kPointsASide;
  LineCount3D = kPointsASide;
  Analysis3D.Primary3DFileLoaded = true;
  cube.show();
  cube.raise();
  // Needed for a form that was already visible, for which show() loads nothing.
  cube.LoadDataClick();
}

void ShowBoreholeMigrationInCube(QWidget* owner, const std::string& boreholeFile, const std::string& migrationFile) {
  TCube3DForm& cube = CreateCube3DFormWhenMissing(owner);
  // Mode 5 makes FormShow offer the distortion choice and hide the amplitude options.
  CubeViewMode = 5;
  cube.show();
  cube.PlotXYZCoordinatesOfBoreholeANDGVMigData(boreholeFile, migrationFile);
}

void ShowTomographyRaysInCube(QWidget* owner, const std::string& dataFile, bool colored, float minVelocity,
                              float maxVelocity, int32_t modelType) {
  TCube3DForm& cube = CreateCube3DFormWhenMissing(owner);
  CubeViewMode = kCubeTomographyRayMode;
  // Filled before show(), as mode 6 loads from FormResize while the form is being shown; the plot
  // call at the end also serves a form already open.
  Cube3DViewState& input = Cube3DView;
  input.TomographyDataFileName = dataFile;
  input.ShowColorRays = colored;
  input.ShowRayMinVel = minVelocity;
  input.ShowRayMaxVel = maxVelocity;
  input.ModelType = modelType;
  cube.show();
  cube.PlotTomographyRaysInto3DCube(dataFile, colored);
}

}  // namespace threed
