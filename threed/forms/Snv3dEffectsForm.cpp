/*
 * Builds the effects dialog and passes each change on to the 3D data interpretation window, which
 * reads the boxes when it replots. Most controls end in ReplotWindow; the Median box first sets
 * the window's own median filter, and the light image first stores a new light position and
 * redraws its cross. Mouse input on that image arrives through an event filter, while activation
 * and closing come through the overridden event handlers. Calls into the interpretation window are
 * skipped while it does not exist.
 */
#include "threed/forms/Snv3dEffectsForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "platform/qt/ImageControl.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

constexpr int32_t kLightImageSide = 120;
// The cross reaches this many pixels from the light to each side.
constexpr int32_t kCrossArm = 5;

QCheckBox* Box(QWidget* parent, const char* caption) { return new QCheckBox(QString::fromLatin1(caption), parent); }

// A spin edit whose typed value counts when it is left (the arrows count at once).
QSpinBox* SpinEdit(QWidget* parent, int32_t minimum, int32_t maximum, int32_t value) {
  auto* edit = new QSpinBox(parent);
  edit->setRange(minimum, maximum);
  edit->setValue(value);
  // Each valueChanged replots the window, so with tracking on, typing 25 would replot once for 2
  // and again for 25.
  edit->setKeyboardTracking(false);
  return edit;
}

}  // namespace

// The controls belong to their Qt parents, which delete them. Signals are connected after the
// starting values are set, so building the dialog triggers no replot.
TSnv3dEffectsForm::TSnv3dEffectsForm(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setWindowTitle(QStringLiteral("Image Effects"));
  auto* column = new QVBoxLayout(this);

  auto* morphology = new QGroupBox(QStringLiteral("morphological operations"), this);
  auto* grid = new QGridLayout(morphology);
  Erosion = Box(morphology, "erosion");
  Dilation = Box(morphology, "dilation");
  Dilation_Erosion = Box(morphology, "dilation/erosion");
  Erosion_Dilation = Box(morphology, "erosion/dilation");
  ErosionDilationWindow = SpinEdit(morphology, 1, 25, 3);
  Median = Box(morphology, "Median");
  Blur = Box(morphology, "Blur");
  WallisFilter = Box(morphology, "WallisFilter");
  grid->addWidget(Erosion, 0, 0);
  grid->addWidget(Dilation, 0, 1);
  grid->addWidget(Dilation_Erosion, 1, 0);
  grid->addWidget(Erosion_Dilation, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("window size"), morphology), 2, 0);
  grid->addWidget(ErosionDilationWindow, 2, 1);
  grid->addWidget(Median, 3, 0);
  grid->addWidget(Blur, 3, 1);
  grid->addWidget(WallisFilter, 4, 0);
  column->addWidget(morphology);

  auto* lighting = new QGroupBox(QStringLiteral("lighting operations"), this);
  auto* lightGrid = new QGridLayout(lighting);
  Bumpmapping = Box(lighting, "bumpmapping");
  BumpmappingStrength = SpinEdit(lighting, 0, 100, 50);
  BumpMappingImage = new platform::ImageControl(lighting);
  BumpMappingImage->setFixedSize(kLightImageSide, kLightImageSide);
  // ResetBumpMappingImage and the mouse handler calculate with the picture's size, so it must be
  // set before either runs.
  BumpMappingImage->Picture().SetSize(kLightImageSide, kLightImageSide);
  BumpMappingImage->installEventFilter(this);
  BumpMappinSetToMiddle = new QPushButton(QStringLiteral("set to middle"), lighting);
  lightGrid->addWidget(Bumpmapping, 0, 0, 1, 2);
  lightGrid->addWidget(new QLabel(QStringLiteral("intensity (%): "), lighting), 1, 0);
  lightGrid->addWidget(BumpmappingStrength, 1, 1);
  lightGrid->addWidget(new QLabel(QStringLiteral("light position"), lighting), 2, 0, 1, 2);
  lightGrid->addWidget(BumpMappingImage, 3, 0, 1, 2, Qt::AlignHCenter);
  lightGrid->addWidget(BumpMappinSetToMiddle, 4, 0, 1, 2);
  column->addWidget(lighting);

  auto* relief = new QGroupBox(QStringLiteral("relief operations"), this);
  auto* reliefColumn = new QVBoxLayout(relief);
  Embossing = Box(relief, "embossing");
  reliefColumn->addWidget(Embossing);
  column->addWidget(relief);
  ApplyOnlyToTimeslices = Box(this, "apply to timeslices only");
  column->addWidget(ApplyOnlyToTimeslices);
  column->addStretch(1);

  // clicked comes from the user and not from setChecked, so boxes set by code cause no replot.
  // Median is left out of the list because it has its own handler.
  for (QCheckBox* box : {Erosion, Dilation, Dilation_Erosion, Erosion_Dilation, Blur, WallisFilter, Bumpmapping,
                         Embossing, ApplyOnlyToTimeslices}) {
    connect(box, &QCheckBox::clicked, this, [this] { ReplotWindow(); });
  }
  for (QSpinBox* edit : {ErosionDilationWindow, BumpmappingStrength}) {
    connect(edit, &QSpinBox::valueChanged, this, [this] { ReplotWindow(); });
  }
  connect(Median, &QCheckBox::clicked, this, [this] { MedianClick(); });
  connect(BumpMappinSetToMiddle, &QPushButton::clicked, this, [this] { BumpMappinSetToMiddleClick(); });
  adjustSize();
  ResetBumpMappingImage();
}

// Turns the light's share of the picture into pixels from the centre: BumpLightX = 0.25 at a width
// of 120 gives 30 + 60 = 90. The rectangle is drawn first and covers the previous cross.
void TSnv3dEffectsForm::ResetBumpMappingImage() {
  platform::QtPicture& picture = BumpMappingImage->Picture();
  platform::Canvas& canvas = picture.GetCanvas();
  const int32_t width = picture.Width();
  const int32_t height = picture.Height();
  canvas.brush = {platform::clBlue, platform::BrushStyle::Solid};
  canvas.pen = {platform::clWhite, 1};
  canvas.Rectangle(0, 0, width, height);
  const int32_t x = static_cast<int32_t>(std::lround(BumpLightX * width)) + width / 2;
  const int32_t y = static_cast<int32_t>(std::lround(BumpLightY * height)) + height / 2;
  canvas.MoveTo(x - kCrossArm, y);
  canvas.LineTo(x + kCrossArm + 1, y);
  canvas.MoveTo(x, y - kCrossArm);
  canvas.LineTo(x, y + kCrossArm + 1);
  picture.Repaint();
  BumpMappingImage->update();
}

void TSnv3dEffectsForm::FormActivate() { Analysis3D.ActiveWindowCode = 41; }

void TSnv3dEffectsForm::FormClose() {
  if (Snv3DAnalysis == nullptr) return;
  Snv3DAnalysis->Effects->setChecked(false);
  // The Median box itself keeps its check mark; what is switched off is the filter in the window.
  if (Median->isChecked()) Snv3DAnalysis->MedianFilter->setChecked(false);
}

// The filter is set before the plot is asked for, so the new picture already follows it. The
// Median box goes along as sender, where the other controls send the form.
void TSnv3dEffectsForm::MedianClick() {
  if (Snv3DAnalysis == nullptr) return;
  Snv3DAnalysis->MedianFilter->setChecked(Median->isChecked());
  Snv3DAnalysis->PlotButtonClick(Median);
}

void TSnv3dEffectsForm::BumpMappingImageMouseMove(Qt::MouseButtons buttons, int32_t x, int32_t y) {
  const int32_t width = BumpMappingImage->Picture().Width();
  const int32_t height = BumpMappingImage->Picture().Height();
  // The far edge still counts as inside and gives a share of 0.5. Testing the size here also keeps
  // the divisions below from dividing by 0.
  if (!(buttons & Qt::LeftButton) || x < 0 || x > width || y < 0 || y > height || width <= 0 || height <= 0) return;
  // The reverse of the calculation in ResetBumpMappingImage: x = 90 at a width of 120 gives (90 -
  // 60) / 120 = 0.25.
  BumpLightX = static_cast<float>(x - width / 2) / static_cast<float>(width);
  BumpLightY = static_cast<float>(y - height / 2) / static_cast<float>(height);
  ResetBumpMappingImage();
  ReplotWindow();
}

void TSnv3dEffectsForm::BumpMappinSetToMiddleClick() {
  BumpLightX = 0;
  BumpLightY = 0;
  ResetBumpMappingImage();
  ReplotWindow();
}

void TSnv3dEffectsForm::ReplotWindow() {
  if (Snv3DAnalysis != nullptr) Snv3DAnalysis->PlotButtonClick(this);
}

// Activation is noted and the event still goes on to QWidget, which needs it for its own handling.
bool TSnv3dEffectsForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

void TSnv3dEffectsForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

bool TSnv3dEffectsForm::eventFilter(QObject* watched, QEvent* event) {
  // A press is treated like a move, so a plain click places the light without dragging. The type
  // test also makes the cast to QMouseEvent valid.
  if (watched == BumpMappingImage && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    BumpMappingImageMouseMove(mouse->buttons(), at.x(), at.y());
    // The event ends here; other events of the image take the normal way below.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace threed
