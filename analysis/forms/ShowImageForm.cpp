/*
 * Plots the section named in slot 6 of the shared header globals into a tool window and plots it
 * again when the size or the amplitude scale changes. Showing, resizing and scale changes all end
 * in PlotSection; the spin buttons get there through the text change of the scale edit.
 * PlotSection borrows the shared header and the depth-axis option and hands them back before it
 * returns. The size of the last plot is remembered, so a resize event that brings no new size
 * draws nothing, and code that sizes the window itself stores the size first when no second plot
 * is wanted.
 */
#include "analysis/forms/ShowImageForm.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTransform>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/qt/ImageControl.h"
#include "platform/qt/UpDownButtons.h"
#include "platform/qt/Win1252.h"
#include "plot/AmplitudeScale.h"
#include "plot/GeneralNumberFormat.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "plot/SectionImagePlot.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "signal/ProcessingState.h"

namespace analysis {

namespace {

// The image window's slot of DataFileNames and of the plot blocks.
constexpr int32_t kImageSlot = 6;
// The caption under which the section is plotted without the depth axis.
constexpr const char* kFilteredFkSection = "filtered fk-section";
// The plot code of a 2D velocity file.
constexpr int32_t kVelocityFilePlotCode = 4;
// The plot code of the line-choice map's profile, shown turned when its line runs along y.
constexpr int32_t kLineChoicePlotCode = 8;

// Only the first letter counts, in either case; an empty direction is tested first, since it has
// no first letter, and counts as not along y.
bool ProfileAlongY() {
  const std::string_view direction = shell::FileHeader.ProfileDirection.View();
  return !direction.empty() && (direction[0] == 'Y' || direction[0] == 'y');
}

// The plot values that a plot with the header's own values takes from the file.
struct PlotValues {
  shell::ShortString PlotMode;
  bool ShowWiggle = false;
  float PlotScale = 0;
  int32_t DataFormat = 0;
  float AmplitudeZeroLevel = 0;

  // The values are matched to the fields by position, so this list must follow the order of the
  // declarations. ShowWiggle is the one value held by the plot options, not by the header.
  static PlotValues Current() {
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    return {h.PlotMode, plot::PlotGlobals.ShowWiggle, h.PlotScale, h.DataFormat, h.AmplitudeZeroLevel};
  }
  void Restore() const {
    shell::FileHeaderGlobals& h = shell::FileHeader;
    h.PlotMode = PlotMode;
    plot::PlotGlobals.ShowWiggle = ShowWiggle;
    h.PlotScale = PlotScale;
    h.DataFormat = DataFormat;
    h.AmplitudeZeroLevel = AmplitudeZeroLevel;
  }
};

}  // namespace

TShowImageForm::TShowImageForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("ShowImageForm"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  Panel1 = new QWidget(this);
  auto* panel = new QHBoxLayout(Panel1);
  panel->setContentsMargins(4, 2, 4, 2);
  const QString scaleHint = QStringLiteral("enter multiplication factor for the color-amplitude assignment ");
  AmplitudescaleLabel = new QLabel(QStringLiteral("plotscale:"), Panel1);
  AmplitudescaleLabel->setToolTip(scaleHint);
  PlotscaleEdit = new QLineEdit(Panel1);
  PlotscaleEdit->setToolTip(scaleHint + QStringLiteral("or enter multiplication factor for the wiggle size"));
  PlotscaleEdit->setMaximumWidth(80);
  SpinButton1 = new platform::UpDownButtons(Panel1);
  Label1 = new QLabel(Panel1);
  panel->addWidget(AmplitudescaleLabel);
  panel->addWidget(PlotscaleEdit);
  panel->addWidget(SpinButton1);
  panel->addWidget(Label1, 1);
  // textChanged is also emitted when code sets a different text, not only on typing. The spin
  // buttons depend on this for their re-plot.
  connect(PlotscaleEdit, &QLineEdit::textChanged, this, [this] { PlotscaleEditChange(); });
  connect(SpinButton1, &platform::UpDownButtons::Clicked, this, [this](platform::UpDownButton button) {
    if (button == platform::UpDownButton::Up) {
      SpinButton1UpClick();
    } else {
      SpinButton1DownClick();
    }
  });
  layout->addWidget(Panel1);
  ScrollBox1 = new QScrollArea(this);
  Image1 = new platform::ImageControl(ScrollBox1);
  ScrollBox1->setWidget(Image1);
  layout->addWidget(ScrollBox1, 1);
  resize(640, 480);
}

void TShowImageForm::ShowSection(const std::string& caption, bool depthAxis) {
  setWindowTitle(platform::FromWin1252(caption));
  // The showing itself plots nothing, neither does the scale shown while the window is hidden:
  // the plot below follows it.
  FormShow();
  // Stores the size before show(), so that a resize event coming with the showing finds it
  // unchanged in FormResize.
  FormActivate();
  show();
  raise();
  PlotSection(depthAxis);
}

void TShowImageForm::ShowSectionAt(const std::string& caption, const processing::ImageWindowPlacement& placement) {
  // Zero left and top mean "keep the place" only when the sizes are zero too: 0, 0, 400, 0 moves
  // the window to the top left corner, makes it 400 wide and keeps its height.
  const bool placed = placement.Left != 0 || placement.Top != 0 || placement.Width != 0 || placement.Height != 0;
  if (placed) {
    // The frame stays on its screen with its title bar.
    const QScreen* shown = screen();
    const QRect area = shown != nullptr ? shown->availableGeometry() : QRect(0, 0, 1366, 768);
    const int w = std::min(placement.Width > 0 ? placement.Width : width(), area.width());
    const int h = std::min(placement.Height > 0 ? placement.Height : height(), area.height());
    resize(std::max(w, minimumSizeHint().width()), std::max(h, minimumSizeHint().height()));
    // Must follow the resize, as it uses the new frame size. On an area from 0 to 1919 a frame 400
    // wide may start at 1519 at most, so a left of 1800 becomes 1519. The inner max keeps the
    // upper limit from falling below the lower one, which std::clamp does not allow, when the
    // frame is larger than the screen.
    move(std::clamp(placement.Left, area.left(), std::max(area.left(), area.right() - frameGeometry().width())),
         std::clamp(placement.Top, area.top(), std::max(area.top(), area.bottom() - frameGeometry().height())));
  }
  ShowSection(caption, true);
}

void TShowImageForm::FormResize(QObject* Sender) {
  if (!processing::ImageWindow.ImageWindowReplotEnabled || shell::FileHeader.DataFileNames[kImageSlot].empty() ||
      !isVisible()) {
    return;
  }
  // A new scale changes the picture at the same size, so the scale edit as sender passes this
  // test.
  if (height() == ShowImageLastHeight && width() == ShowImageLastWidth && Sender != PlotscaleEdit) return;
  // The filtered f-k section still comes out without its depth axis here, because PlotSection also
  // goes by the caption.
  PlotSection(true);
}

void TShowImageForm::FormShow() {
  PlotscaleEdit->setText(platform::FromWin1252(plot::FloatToTextGeneral(plot::AmplitudeScaleOfPlotMode(), 7)));
}

void TShowImageForm::PlotscaleEditChange() {
  if (plot::StoreAmplitudeScaleText(platform::ToWin1252(PlotscaleEdit->text()))) FormResize(PlotscaleEdit);
}

void TShowImageForm::SpinButton1UpClick() {
  plot::ChangeAmplitudeScale(0.2F);
  // Setting the new text triggers PlotscaleEditChange, which does the re-plot; a direct call to
  // PlotSection here would draw twice.
  FormShow();
}

void TShowImageForm::SpinButton1DownClick() {
  plot::ChangeAmplitudeScale(-0.2F);
  FormShow();
}

void TShowImageForm::RotateImage() {
  platform::QtPicture& picture = Image1->Picture();
  // The turned pixels need a picture of their own, because the original is resized before they are
  // copied back: 300 by 200 becomes 200 by 300. Qt turns clockwise for positive angles, hence -90.
  platform::QtPicture turned(picture.Image().transformed(QTransform().rotate(-90)));
  picture.SetSize(turned.Width(), turned.Height());
  const platform::Rect whole{0, 0, turned.Width(), turned.Height()};
  picture.GetCanvas().StretchCopy(whole, turned.GetCanvas(), whole, platform::CopyMode::Copy);
}

void TShowImageForm::FormActivate() {
  ShowImageLastWidth = width();
  ShowImageLastHeight = height();
}

void TShowImageForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize(this);
}

void TShowImageForm::showEvent(QShowEvent* event) {
  FormShow();
  QWidget::showEvent(event);
}

bool TShowImageForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QWidget::event(event);
}

void TShowImageForm::PlotSection(bool depthAxis) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const bool keptDepthAxis = g.DepthAxis;
  if (!depthAxis || windowTitle() == QLatin1String(kFilteredFkSection)) g.DepthAxis = false;
  ShowImageLastWidth = width();
  ShowImageLastHeight = height();
  std::string& fileName = shell::FileHeader.DataFileNames[kImageSlot];
  // A velocity file is drawn with the plot scale and zero level of its own header, which span
  // its velocities; the display gets its values back afterwards.
  const int32_t plotCode = processing::ImageWindow.ImageWindowPlotCode;
  const bool ownPlotValues = plotCode == kVelocityFilePlotCode;
  // Taken before the check and the plot, which may load the velocity file's header over these
  // values.
  const PlotValues displayed = PlotValues::Current();
  bool failed = false;
  plot::CheckPlotRange(failed, fileName, kImageSlot);
  if (!failed) {
    const bool turned = plotCode == kLineChoicePlotCode && ProfileAlongY();
    const QSize area = ScrollBox1->viewport()->size();
    // A viewport of 600 by 400 gives a host of 400 by 600 for a turned profile, so that the
    // picture fits the viewport once RotateImage has exchanged its sides.
    plot::ImageHost host{turned ? area.height() : area.width(), turned ? area.width() : area.height()};
    plot::PlotSectionToImage(plotCode, Image1->Picture(), host, ownPlotValues, fileName, kImageSlot);
    if (turned) RotateImage();
    Image1->resize(Image1->Picture().Width(), Image1->Picture().Height());
    Image1->update();
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    Label1->setText(platform::FromWin1252(fileName + " / traces: " + std::to_string(h.NumberOfTraces) +
                                          " / samples: " + std::to_string(h.NumberOfSamples)));
    FitLabel();
  }
  // From here on the steps also run after a failed check, so the borrowed globals are handed back
  // in either case. Restore comes after the header read, which would otherwise replace the
  // display's values with those of the file.
  g.DepthAxis = keptDepthAxis;
  shell::ReadListedFileHeader(1);
  if (ownPlotValues) displayed.Restore();
}

void TShowImageForm::FitLabel() {
  // The window width with the label's present width exchanged for the one its text needs: 640 -
  // 300 + 420 = 760.
  const int needed = width() - Label1->width() + Label1->sizeHint().width();
  if (needed <= width()) return;
  const QScreen* shown = screen();
  const int room = shown != nullptr ? shown->availableGeometry().width() - (frameGeometry().width() - width()) : needed;
  // The picture just plotted stays: the wider window does not re-plot.
  ShowImageLastWidth = std::min(needed, room);
  ShowImageLastHeight = height();
  // Both sizes were stored just above, so the resize event this causes returns early in
  // FormResize; otherwise plotting and fitting would call each other.
  resize(ShowImageLastWidth, ShowImageLastHeight);
}

}  // namespace analysis
