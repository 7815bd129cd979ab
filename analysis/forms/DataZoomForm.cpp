#include "analysis/forms/DataZoomForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/forms/DataAnalysis.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/ScrolledForm.h"
#include "platform/qt/WindowPlacement.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace analysis {
namespace {

// The height of the top panel when the zoom image is not lined up with the 2D window's image.
constexpr int kPanelHeight = 27;
// The size of the zoom image the window opens with.
constexpr int kImageWidth = 320;
constexpr int kImageHeight = 300;

QComboBox* MagnificationBox(QWidget* parent, const char* hint) {
  auto* box = new QComboBox(parent);
  box->setToolTip(QString::fromLatin1(hint));
  for (const char* item : {"full", "* 1", "* 2", "* 3", "* 5", "* 7", "* 10", "* 15", "* 20", "* 40"}) {
    box->addItem(QString::fromLatin1(item));
  }
  return box;
}

// The share of the section that a choice takes: 1 for "full" or no choice, else 1 / m for the
// item "* m".
float ShareOfChoice(const QComboBox& box) {
  if (box.currentIndex() <= 0) return 1;
  bool ok = false;
  const float m = box.currentText().mid(1).trimmed().toFloat(&ok);
  return ok && m > 0 ? 1 / m : 1;
}

// Puts the magnifying-glass button of a section window up (its handler does not run). Each
// section window names its button "StatGlassButton".
void ReleaseMagnifierButton(QWidget* window) {
  if (window == nullptr) return;
  if (auto* button = window->findChild<QToolButton*>(QStringLiteral("StatGlassButton"))) button->setChecked(false);
}

// The host code of the section window whose magnifier draws into the zoom image: the fixed-array
// window (2) or the 3D data interpretation window (1) when shown, the fixed-array window taking
// precedence, else the 2D window (0).
int32_t ShownHostCode() {
  if (threed::FixedArray3D_Form != nullptr && threed::FixedArray3D_Form->isVisible()) return 2;
  if (threed::Snv3DAnalysis != nullptr && threed::Snv3DAnalysis->isVisible()) return 1;
  return 0;
}

const QWidget* HostWindow(int32_t hostCode) {
  if (hostCode == 1) return threed::Snv3DAnalysis;
  if (hostCode == 2) return threed::FixedArray3D_Form;
  return DataAnalysis;
}

}  // namespace

TDataZoomForm::TDataZoomForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("DataZoom"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel1 = new QFrame(this);
  Panel1->setFixedHeight(kPanelHeight);
  auto* panel = new QHBoxLayout(Panel1);
  // The controls keep to the panel's top also where AutoSize makes it taller.
  panel->setContentsMargins(4, 1, 4, 0);
  panel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  panel->setSpacing(4);
  Label1 = new QLabel(QStringLiteral("x"), Panel1);
  ComboBox1 = MagnificationBox(Panel1,
                               "enter the magnification factor in x- direction - within 3D-datainterpretation also "
                               "for y-direction");
  Label2 = new QLabel(QStringLiteral("y"), Panel1);
  ComboBox2 = MagnificationBox(Panel1,
                               "enter the magnification factor in y- (time) direction - only valid within the "
                               "2D-dataanalysis");
  AutoSize = new QCheckBox(QStringLiteral("AutoSize"), Panel1);
  AutoSize->setToolTip(QStringLiteral(
      "if activated the height of the zoom image is automatically adapted to the image height of the primary line"));
  for (QWidget* control : std::initializer_list<QWidget*>{Label1, ComboBox1, Label2, ComboBox2, AutoSize}) {
    panel->addWidget(control);
  }
  panel->addStretch();
  layout->addWidget(Panel1);
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setWidgetResizable(true);
  Image1 = new platform::ImageControl(ScrollBox1);
  ScrollBox1->setWidget(Image1);
  layout->addWidget(ScrollBox1, 1);
  // The picture follows its control, also where only the top panel changed height.
  Image1->installEventFilter(this);
  connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connect(ComboBox2, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connect(AutoSize, &QCheckBox::clicked, this, [this] { AutoSizeClick(); });
  const int frame = 2 * ScrollBox1->frameWidth();
  resize(std::max(Panel1->sizeHint().width(), kImageWidth + frame), kPanelHeight + kImageHeight + frame);
}

void TDataZoomForm::FormCreate() {
  ComboBox1->setCurrentIndex(ComboBox1->findText(QStringLiteral("* 2")));
  ComboBox2->setCurrentIndex(0);
}

void TDataZoomForm::ComboBox1Change() {
  ZoomFactorsState& z = ZoomFactors;
  z.ZoomXFactor = ShareOfChoice(*ComboBox1);
  z.ZoomSquareFactor = z.ZoomXFactor;
  z.ZoomYFactor = ShareOfChoice(*ComboBox2);
}

void TDataZoomForm::FormResize() {
  Image1->Picture().SetSize(Image1->width(), Image1->height());
  Image1->update();
}

void TDataZoomForm::FormShow() {
  hostCode_ = ShownHostCode();
  AutoSize->setEnabled(hostCode_ == 0);
  // The picture has the size the window opens with before anything draws into it.
  FormResize();
  AutoSizeClick();
}

void TDataZoomForm::AutoSizeClick() {
  const TDataAnalysis* host = DataAnalysis;
  const QWidget* section = host != nullptr ? host->Images[1] : nullptr;
  if (!AutoSize->isChecked() || hostCode_ != 0 || section == nullptr || !host->isVisible()) {
    Panel1->setFixedHeight(kPanelHeight);
    return;
  }
  // The window's top at the 2D window's top, and the zoom image's top at the screen height of
  // the section image's top: the panel takes up the difference that the two title bars and the
  // 2D window's menu, tool bar and panels leave.
  const int imageTopInFrame = Image1->mapToGlobal(QPoint(0, 0)).y() - frameGeometry().top() - Panel1->height();
  const int sectionTopInFrame = section->mapToGlobal(QPoint(0, 0)).y() - host->frameGeometry().top();
  const int panelHeight = std::max(kPanelHeight, sectionTopInFrame - imageTopInFrame);
  Panel1->setFixedHeight(panelHeight);
  // The zoom image as high as the section image, as far as the screen allows.
  const int scrollFrame = ScrollBox1->height() - ScrollBox1->viewport()->height();
  const int clientHeight = std::min(panelHeight + scrollFrame + section->height(), platform::FormRoomOnScreen(*this).height());
  move(x(), host->frameGeometry().top());
  resize(width(), clientHeight);
}

void TDataZoomForm::FormClose() {
  ReleaseMagnifierButton(DataAnalysis);
  ReleaseMagnifierButton(threed::Snv3DAnalysis);
  ReleaseMagnifierButton(threed::FixedArray3D_Form);
}

void TDataZoomForm::setVisible(bool visible) {
  if (visible && !isVisible() && !testAttribute(Qt::WA_Moved)) PlaceBesideHost();
  if (!visible) Columns.Clear();
  QWidget::setVisible(visible);
}

void TDataZoomForm::PlaceBesideHost() {
  const QWidget* host = HostWindow(ShownHostCode());
  if (host == nullptr || !host->isVisible() || host->screen() == nullptr) return;
  const QRect area = host->screen()->availableGeometry();
  const QMargins frame = platform::WindowFrameAllowance();
  const int frameWidth = width() + frame.left() + frame.right();
  const QRect hostFrame = host->frameGeometry();
  // Right of the host, else left of it; where neither side has the room the window is moved in
  // at the screen's right edge when it is shown, over the host's right border.
  const bool roomOnTheRight = hostFrame.right() + frameWidth <= area.right();
  const bool roomOnTheLeft = hostFrame.left() - frameWidth >= area.left();
  const int left = !roomOnTheRight && roomOnTheLeft ? hostFrame.left() - frameWidth : hostFrame.right() + 1;
  move(left, hostFrame.top());
}

void TDataZoomForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TDataZoomForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

bool TDataZoomForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Image1 && event->type() == QEvent::Resize) FormResize();
  return QWidget::eventFilter(watched, event);
}

}  // namespace analysis
