// The 3D data interpretation window's copy: the picture of its data windows to the clipboard,
// an image file or the movie recorder, at a chosen scale.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QGroupBox>
#include <QImageWriter>
#include <QPainter>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "platform/AtomicFileWriter.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/TextQuery.h"
#include "plot/ColorBar.h"
#include "plot/PlotState.h"
#include "shell/WindowUtilities.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

// The gap between window 1 and window 2 in the copy, and window 2's offset from window 1.
constexpr int32_t kSecondWindowGap = 5;
// Equal to the gap, so window 2 ends exactly at the edge of the canvas: with 400 rows in window 1
// and 300 in window 2 the canvas has 705 rows and window 2 fills rows 405 to 704. An offset above
// the gap would cut off its last rows.
constexpr int32_t kSecondWindowOffset = 5;
// Room beside the picture for the colour bar, besides its width.
constexpr int32_t kColorBarRoom = 20;
// Movie frames are whole macroblocks of 16 x 16 pixels.
constexpr int32_t kMacroblockSide = 16;

// Holds a button down while a command runs.
class ButtonHeld {
 public:
  // The destructor releases the button on each way out of the command, early returns included. The
  // button ends unchecked whatever its state was before.
  explicit ButtonHeld(QToolButton* button) : button_(button) { button_->setChecked(true); }
  ~ButtonHeld() { button_->setChecked(false); }
  // A copy would release the button as soon as it died, while the command still runs.
  ButtonHeld(const ButtonHeld&) = delete;
  ButtonHeld& operator=(const ButtonHeld&) = delete;

 private:
  QToolButton* button_;
};

// Rounds a side up to the next multiple of 16: 641 gives 656, while 640 and 0 stay as they are.
int32_t OnWholeMacroblocks(int32_t side) { return (side + kMacroblockSide - 1) / kMacroblockSide * kMacroblockSide; }

// The lower-case extension of `file`, "jpg" for "jpeg".
QByteArray PictureFormatOf(const std::string& file) {
  // The last dot of the whole path counts, so "line.2.PNG" gives "png". A name without a dot gives
  // an empty format, which SavePictureAs refuses.
  const size_t dot = file.rfind('.');
  if (dot == std::string::npos) return {};
  QByteArray extension = QByteArray::fromStdString(file.substr(dot + 1)).toLower();
  return extension == "jpeg" ? QByteArray("jpg") : extension;
}

// The picture is encoded in memory first and handed to the file writer only when that worked, so a
// failed encoding does not touch an existing file.
void SavePictureAs(const QImage& picture, const std::string& file) {
  const QByteArray format = PictureFormatOf(file);
  // The list is asked at run time because the formats Qt can write depend on the installed image
  // plugins.
  if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format)) {
    platform::ShowError("no picture format for the extension of " + file);
    return;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(picture) || platform::WriteFileAtomically(file, bytes.toStdString()) != 0) {
    platform::ShowError("error during writing outputfile " + file);
  }
}

}  // namespace

// The sender decides both what is copied and where it goes. Outside the XYZ view a still copy asks
// for a scale factor, enlarges window 1, replots and composes the picture; afterwards the cube
// scales are put back and the view is reset. A movie frame takes the windows at their present
// size.
void TSnv3DAnalysis::SpeedButton0Click(QObject* sender) {
  const bool copySender = sender == SpeedButton0 || sender == CopyToClipboard1 || sender == Image1ToClipboard1 ||
                          sender == CopyToFile1 || sender == createMPEGfile1;
  if (!copySender) return;
  const ButtonHeld held(SpeedButton0);
  const bool xyzCuts = SpeedButton25->isChecked();
  // Outside the XYZ view this entry copies window 1 as it stands, without a scale question. In the
  // XYZ view it goes on below and copies the whole group of cuts.
  if (sender == Image1ToClipboard1 && !xyzCuts) {
    QApplication::clipboard()->setImage(Image1->grab().toImage());
    return;
  }
  const bool cube = Analysis3D.CubeMode;
  const std::array<QSpinBox*, 3> scaleEdits{Cube3DScaleXEdit, Cube3DScaleYEdit, Cube3DScaleZEdit};
  // Read before the factor is applied, as the boxes themselves are overwritten below.
  const std::array<int32_t, 3> savedScales{scaleEdits[0]->value(), scaleEdits[1]->value(), scaleEdits[2]->value()};
  QImage picture;
  if (xyzCuts) {
    picture = XYZCutsPicture();
  } else {
    ClipboardScaleFactor = std::max(ClipboardScaleFactor, 1.0F);
    if (sender != createMPEGfile1) {
      // Cancel or an unreadable number leaves here before a scale or window size has changed, so
      // nothing has to be undone.
      if (!AskClipboardScaleFactor()) return;
      // The cube scales are whole numbers, and a whole factor keeps their ratio: 2.7 becomes 2 and
      // the scales 1, 2, 3 become 2, 4, 6. Unrounded it would give 3, 5, 8.
      if (cube) ClipboardScaleFactor = std::floor(ClipboardScaleFactor);
      const int32_t barRoom = ShowColorBars->isChecked() ? ColorBarsImage->width() + kColorBarRoom : 0;
      if (cube && ClipboardScaleFactor > 1) {
        // Each changed scale box calls SBAngXChange, which returns at once while this flag is set.
        // Without it the cube would be redrawn up to three times before the enlarged plot. The
        // former value is put back, so an outer lock stays in force.
        const bool busy = cubeRedrawBusy_;
        cubeRedrawBusy_ = true;
        for (size_t i = 0; i < scaleEdits.size(); ++i) {
          scaleEdits[i]->setValue(static_cast<int32_t>(std::lround(ClipboardScaleFactor * savedScales[i])));
        }
        cubeRedrawBusy_ = busy;
      }
      EnlargeWindow1ForPicture(sender, barRoom, "choosen scale factor too big - factor has been automatically decreased");
    }
    picture = CopyPicture(true, platform::clWhite);
  }
  if (sender == CopyToFile1) {
    platform::FileDialogRequest request;
    request.folder = shell::Globals.ProjectDir;
    request.filter = "picture files (*.png *.bmp *.jpg *.tif)|*.png;*.bmp;*.jpg;*.jpeg;*.tif;*.tiff";
    // A cancelled dialog writes nothing, but the scales and the view are still restored below.
    if (const std::optional<std::string> file = platform::CurrentPrompter().ChooseSaveFile(request)) {
      SavePictureAs(picture, *file);
    }
  } else if (sender == createMPEGfile1) {
    // The added rows and columns of whole macroblocks take the window's background.
    QImage frame(OnWholeMacroblocks(picture.width()), OnWholeMacroblocks(picture.height()), QImage::Format_RGB32);
    frame.fill(palette().color(QPalette::Window));
    // The painter is a temporary that ends with this statement, so painting is finished before the
    // frame goes to the recorder.
    QPainter(&frame).drawImage(0, 0, picture);
    if (MovieRecorder3D.RecordSlide) MovieRecorder3D.RecordSlide(frame);
  } else {
    QApplication::clipboard()->setImage(picture);
  }
  // Silenced in the same way as the scaling above. Where no factor was applied the boxes already
  // hold these values and nothing changes.
  if (cube) {
    const bool busy = cubeRedrawBusy_;
    cubeRedrawBusy_ = true;
    for (size_t i = 0; i < scaleEdits.size(); ++i) scaleEdits[i]->setValue(savedScales[i]);
    cubeRedrawBusy_ = busy;
  }
  // A movie frame did not enlarge the window, so it needs no reset.
  if (sender != createMPEGfile1 && ClipboardScaleFactor != 1) Reset1Click(sender);
}

// Returns false for a cancelled dialog as well as for text that is not a number; the stored factor
// then keeps its value and the caller stops.
bool TSnv3DAnalysis::AskClipboardScaleFactor() {
  std::string text = shell::FormatGeneral(ClipboardScaleFactor, 7);
  if (!platform::InputQueryText("clipboard scale factor", "enter clipboard scale factor", text)) return false;
  const std::optional<double> factor = shell::TextToFloat(text);
  if (!factor) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    return false;
  }
  // The copy can enlarge but not shrink: 0.5 is taken as 1.
  ClipboardScaleFactor = std::max(static_cast<float>(*factor), 1.0F);
  return true;
}

// The extra height counts for the size limit only and is taken off again before the box is
// resized. With a box height of 400, a factor of 2 and 50 extra rows, 850 is tested and, if it
// fits, the box becomes 800 high. The replot at the end fills the new size, so the picture must be
// grabbed after this call.
void TSnv3DAnalysis::EnlargeWindow1ForPicture(QObject* sender, int32_t extraHeight, const char* shrunkText) {
  int32_t height = static_cast<int32_t>(std::lround(ScrollBox1->height() * ClipboardScaleFactor)) + extraHeight;
  int32_t width = static_cast<int32_t>(std::lround(ScrollBox1->width() * ClipboardScaleFactor));
  if (shell::LimitBitmapSize(width, height)) {
    platform::ShowInformation(shrunkText);
  }
  ScrollBox1->resize(width, height - extraHeight);
  PlotButtonClick(sender);
}

// Sizes the canvas first, then places the parts. Window 1 of 600 x 400, window 2 of 600 x 300
// below it and a bar 80 wide give a canvas of 700 x 705, with the bar starting at column 620.
QImage TSnv3DAnalysis::CopyPicture(bool withSecondWindow, platform::Color barBackground) {
  const QImage first = Image1->grab().toImage();
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const bool second = withSecondWindow && Second3DFile->isChecked();
  QImage secondImage;
  int32_t width = first.width();
  int32_t height = first.height();
  if (second) {
    secondImage = Image2->grab().toImage();
    if (g.VerticalSplit) height += secondImage.height() + kSecondWindowGap;
    if (g.HorizontalSplit) width += secondImage.width() + kSecondWindowGap;
  }
  const bool bar = ShowColorBars->isChecked();
  platform::QtPicture& barPicture = ColorBarsImage->Picture();
  if (bar) width += barPicture.Width() + kColorBarRoom;
  QImage picture(width, height, QImage::Format_RGB32);
  // White shows wherever the parts leave room: in the gaps, beside the bar and next to the smaller
  // of two unequal windows.
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.drawImage(0, 0, first);
  if (second && g.VerticalSplit) painter.drawImage(0, first.height() + kSecondWindowOffset, secondImage);
  if (second && g.HorizontalSplit) painter.drawImage(first.width() + kSecondWindowOffset, 0, secondImage);
  if (bar) {
    // Draws into the bar picture of the window itself, so the bar on the screen takes this
    // background too.
    plot::DrawColorBar(barPicture.GetCanvas(), barBackground, 0, 0, barPicture.Width(), barPicture.Height(),
                       "AMPLITUDE");
    ColorBarsImage->update();
    // Flush with the right edge and centred in height. A bar taller than the canvas gets a
    // negative top and loses rows at both ends.
    painter.drawImage(width - barPicture.Width(), (height - barPicture.Height()) / 2, barPicture.Image());
  }
  return picture;
}

// Copies the window's central area as it appears, with its background turned white for the moment
// of the grab, and cuts away the controls at the left and above the cuts.
QImage TSnv3DAnalysis::XYZCutsPicture() {
  const QPalette kept = palette();
  QPalette white = kept;
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  if (ShowColorBars->isChecked()) {
    platform::QtPicture& bar = ColorBarsImage->Picture();
    plot::DrawColorBar(bar.GetCanvas(), platform::clWhite, 0, 0, bar.Width(), bar.Height(), "AMPLITUDE");
    ColorBarsImage->update();
  }
  const QImage form = centralWidget()->grab().toImage();
  // Put back straight after the grab, so the white background does not stay on the window.
  setPalette(kept);
  // The higher of the two boxes sets the upper edge; a hidden second box does not count.
  const int32_t top = std::min(ScrollBox1->y(), ScrollBox2->isVisible() ? ScrollBox2->y() : ScrollBox1->y());
  const int32_t left = ScrollGroupBox->width();
  return form.copy(left, top, form.width() - left, form.height() - top);
}

// Plot3DCube calls this after a full draw. With this sender SpeedButton0Click neither asks for a
// factor nor replots, so recording a plot does not start another one.
void TSnv3DAnalysis::GrabMovieFrame() {
  if (!createMPEGfile1->isChecked() || !MovieRecorder3D.Playing || !MovieRecorder3D.Playing()) return;
  SpeedButton0Click(createMPEGfile1);
}

// The check mark is the wish: set opens the recorder, cleared closes it. A callback that is not
// set is passed over.
void TSnv3DAnalysis::createMPEGfile1Click() {
  if (createMPEGfile1->isChecked()) {
    if (MovieRecorder3D.Show) MovieRecorder3D.Show(this);
  } else if (MovieRecorder3D.Close) {
    MovieRecorder3D.Close();
  }
}

}  // namespace threed
