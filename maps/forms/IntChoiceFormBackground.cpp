// The line map's background image: the box "load background bitmap" with its corner values, the
// loading of a georeferenced picture or of the time slice for the 2D window's cursor time, the
// pasted bitmap and the drawing under the lines.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/LineMapBackground.h"
#include "maps/forms/LineTraceCache.h"
#include "platform/FileSystem.h"
#include "platform/Prompter.h"
#include "platform/qt/QtPictureFileReader.h"
#include "platform/qt/Win1252.h"
#include "plot/BitmapTools.h"
#include "shell/profile/ProfileCoordinates.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"

namespace maps {
namespace {

// The name without its extension plus ".tfw", found in another case too.
std::string WorldFileOf(const std::string& imageFile) {
  // Both separators are looked for, since a path may be written with slashes or backslashes.
  const std::size_t dot = imageFile.find_last_of('.');
  const std::size_t slash = imageFile.find_last_of("/\\");
  // A dot counts as the start of an extension only behind the last separator. For "C:/a.b/map" the
  // dot stands at 4 and the slash at 6, so nothing is cut off and the result is "C:/a.b/map.tfw".
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return ExistingFilePath((hasExtension ? imageFile.substr(0, dot) : imageFile) + ".tfw");
}

}  // namespace

// Builds the corner box and leaves it hidden; LoadBackgroundFile and PasteBackgroundBitmap show it
// once there is an image to place. The box is the parent of its controls, so they are deleted with
// it.
QWidget* TIntChoiceForm::BuildBackgroundBox() {
  auto* box = new QGroupBox(QStringLiteral("load background bitmap"), this);
  box->setObjectName(QStringLiteral("LoadBackgroundBitmapGroupBox"));
  box->setToolTip(QStringLiteral("enter the coordinates of the choosen background bitmap"));
  // Without this the widget would not fill itself with the palette's Window colour set below.
  box->setAutoFillBackground(true);
  QPalette colour = box->palette();
  colour.setColor(QPalette::Window, QColor(185, 209, 234));
  box->setPalette(colour);
  LoadBackgroundBitmapGroupBox = box;
  const auto edit = [box](const char* name) {
    auto* e = new QLineEdit(box);
    e->setObjectName(QString::fromLatin1(name));
    // The width is measured in the edit's own font, so a number as long as the sample fits at
    // other font sizes too.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("-1234567.0")) + 12);
    return e;
  };
  BackgroundXMinEdit = edit("BackgroundXMinEdit");
  BackgroundYMinEdit = edit("BackgroundYMinEdit");
  BackgroundXMaxEdit = edit("BackgroundXMaxEdit");
  BackgroundYMaxEdit = edit("BackgroundYMaxEdit");
  FlipYAxis = new QCheckBox(QStringLiteral("FlipYAxis"), box);
  FlipYAxis->setObjectName(QStringLiteral("FlipYAxis"));
  FlipYAxis->setChecked(true);
  CloseBackgroundCoordinates = new QPushButton(QStringLiteral("close"), box);
  CloseBackgroundCoordinates->setObjectName(QStringLiteral("CloseBackgroundCoordinates"));
  auto* grid = new QGridLayout(box);
  const char* captions[] = {"xmin: ", "ymin: ", "xmax:", "ymax:"};
  // The order xmin, ymin, xmax, ymax is the index order of backgroundCorners_.
  // ShowBackgroundCorners and TakeBackgroundEdit repeat this array, so the three must change
  // together.
  QLineEdit* edits[] = {BackgroundXMinEdit, BackgroundYMinEdit, BackgroundXMaxEdit, BackgroundYMaxEdit};
  for (int k = 0; k < 4; ++k) {
    grid->addWidget(new QLabel(QString::fromLatin1(captions[k]), box), k, 0);
    grid->addWidget(edits[k], k, 1);
    // The edit's pointer is captured by value, because the array and k are gone when the signal
    // arrives. TakeBackgroundEdit finds the corner again from that pointer.
    connect(edits[k], &QLineEdit::editingFinished, this, [this, e = edits[k]] { TakeBackgroundEdit(e); });
  }
  grid->addWidget(FlipYAxis, 4, 0, 1, 2);
  grid->addWidget(CloseBackgroundCoordinates, 5, 0, 1, 2);
  // The clicked signal comes from the user only, not from setChecked. The corners stay as they
  // are; ShowBackgroundBitmap reads the check box at each drawing.
  connect(FlipYAxis, &QCheckBox::clicked, this, [this] {
    RedrawLineMap();
    Image1->update();
  });
  connect(CloseBackgroundCoordinates, &QPushButton::clicked, this, [this] { CloseBackgroundCoordinatesClick(); });
  box->hide();
  return box;
}

// Two check boxes switch the background, and one of them being set is enough.
bool TIntChoiceForm::BackgroundShown() const {
  return LoadBackgroundBitmap->isChecked() || LoadBackgroundBitmap1->isChecked();
}

void TIntChoiceForm::CloseBackgroundCoordinatesClick() { LoadBackgroundBitmapGroupBox->hide(); }

// Serves both the cursor and the check boxes. With a time it loads the matching slice; without one
// it either hides the corner box and redraws, or asks for files, depending on the check boxes.
void TIntChoiceForm::LoadBackgroundBitmapClick(std::optional<double> cursorTime) {
  // Without a map range there is nothing to place an image against, so both check boxes go back to
  // off.
  if (View.RangeUnset()) {
    LoadBackgroundBitmap->setChecked(false);
    LoadBackgroundBitmap1->setChecked(false);
    return;
  }
  if (cursorTime) {
    // The 2D window's cursor has moved to another time: the slice of that time, once slices
    // have been chosen.
    if (ChosenFileNames.empty()) return;
    float factor = 1;
    shell::GetTimeRangeDecadeFactor(factor);
    // The result is used directly as an index into ChosenFileNames, which is why the empty list
    // has been turned away above.
    const int32_t k = ChooseTimeSliceFile(ChosenFileNames, factor, *cursorTime);
    LoadBackgroundFile(ChosenFileNames[static_cast<std::size_t>(k)], true);
    return;
  }
  if (!BackgroundShown()) {
    LoadBackgroundBitmapGroupBox->hide();
    RedrawLineMap();
    Image1->update();
    return;
  }
  platform::FileDialogRequest request;
  if (LoadBackgroundBitmapAutomatic->isChecked()) {
    // The slices to follow the cursor; none is loaded before the cursor moves.
    request.folder = shell::Globals.ProjectDir + "/ASCII/";
    request.filter = "bitmaps (*.tif)|*.tif";
    request.multiSelect = true;
    const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
    // A cancelled dialog returns no files and leaves the earlier slices chosen.
    if (!files.empty()) ChosenFileNames = files;
    return;
  }
  request.folder = shell::Globals.ProjectDir;
  request.filter = platform::PictureFileFilter(platform::ProgramPictureFileReader());
  const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (!files.empty()) LoadBackgroundFile(files.front(), false);
}

// Checks the picture and its world file before background_ is touched, so a failure there leaves
// the shown image, the corners and the view unchanged. Corners and view are written only after
// UseFile has succeeded.
void TIntChoiceForm::LoadBackgroundFile(const std::string& imageFile, bool automatic) {
  // The cursor's updates report nothing: they would repeat at every move.
  const auto report = [automatic](const std::string& text) {
    if (!automatic) platform::ShowError(text);
  };
  // QImageReader can tell the size from the picture's header without decoding the pixels. The size
  // is needed early, to work out the extents.
  const QSize size = QImageReader(platform::FromWin1252(imageFile)).size();
  if (!size.isValid() || size.isEmpty()) {
    report("error during opening inputfile " + imageFile);
    return;
  }
  const std::string worldFile = WorldFileOf(imageFile);
  const bool georeferenced = platform::FileExists(worldFile);
  // A time slice is only shown where its world file places it.
  if (automatic && !georeferenced) return;
  double xStart = 0, yStart = 0, xEnd = 0, yEnd = 0;
  if (georeferenced) {
    bool failed = false;
    // A world file holds the pixel scale and one reference point but no extent, so the far corner
    // needs the image's width and height.
    plot::ReadWorldFileExtents(worldFile, xStart, yStart, xEnd, yEnd, size.width(), size.height(), failed);
    if (failed) {
      report("error during opening inputfile " + worldFile);
      return;
    }
  }
  if (!background_->UseFile(imageFile)) {
    report("error during opening inputfile " + imageFile);
    return;
  }
  // With no world file the image is spread over the current map, and the user can correct the
  // corners in the box.
  if (!georeferenced) {
    xStart = View.MapXMin;
    yStart = View.MapYMin;
    xEnd = View.MapXMax;
    yEnd = View.MapYMax;
  } else if (automatic) {
    // The map starts from the slice's extent.
    View.MapXMin = xStart;
    // The slice's y start is its upper edge, so it becomes MapYMax, and the y end becomes MapYMin.
    View.MapYMax = yStart;
    View.MapXMax = xEnd;
    View.MapYMin = yEnd;
  }
  backgroundCorners_[0] = xStart;
  backgroundCorners_[1] = yStart;
  backgroundCorners_[2] = xEnd;
  backgroundCorners_[3] = yEnd;
  // While following the cursor the box is not opened, but its fields are still refreshed.
  if (!automatic) LoadBackgroundBitmapGroupBox->show();
  ShowBackgroundCorners();
  SpeedButton5Click();
}

void TIntChoiceForm::FormKeyDown(int key, Qt::KeyboardModifiers shift) {
  // The modifiers must be exactly Ctrl; Ctrl+Shift+V does nothing.
  if (shift == Qt::ControlModifier && key == Qt::Key_V) PasteBackgroundBitmap();
}

void TIntChoiceForm::PasteBackgroundBitmap() {
  const QImage bitmap = QApplication::clipboard()->image();
  // A clipboard holding no image gives a null QImage; the present background and the check boxes
  // then stay as they are.
  if (bitmap.isNull() || View.RangeUnset()) return;
  background_->UsePasted(bitmap);
  LoadBackgroundBitmap->setChecked(true);
  LoadBackgroundBitmap1->setChecked(false);
  LoadBackgroundBitmapGroupBox->show();
  // The bitmap covers the current map.
  backgroundCorners_[0] = View.MapXMin;
  backgroundCorners_[1] = View.MapYMin;
  backgroundCorners_[2] = View.MapXMax;
  backgroundCorners_[3] = View.MapYMax;
  ShowBackgroundCorners();
  SpeedButton5Click();
}

// setText does not emit editingFinished, so filling the fields does not lead back into
// TakeBackgroundEdit.
void TIntChoiceForm::ShowBackgroundCorners() {
  QLineEdit* edits[] = {BackgroundXMinEdit, BackgroundYMinEdit, BackgroundXMaxEdit, BackgroundYMaxEdit};
  for (int k = 0; k < 4; ++k) edits[k]->setText(platform::FromWin1252(shell::FormatGeneral(backgroundCorners_[k], 7)));
}

void TIntChoiceForm::TakeBackgroundEdit(QLineEdit* edit) {
  QLineEdit* edits[] = {BackgroundXMinEdit, BackgroundYMinEdit, BackgroundXMaxEdit, BackgroundYMaxEdit};
  // std::find returns the end for an unknown edit, which makes k 4 and ends the method below.
  const int k = static_cast<int>(std::find(std::begin(edits), std::end(edits), edit) - std::begin(edits));
  if (k >= 4) return;
  // An edit holding no number places that side of the image at the map's edge.
  const double edges[] = {View.MapXMin, View.MapYMin, View.MapXMax, View.MapYMax};
  const std::string text = platform::ToWin1252(edit->text());
  double value = edges[k];
  if (!shell::TextToDouble(text, value)) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    // Set again, so that nothing the failed conversion may have left in value is used. Bad text in
    // the ymax field, for example, gives MapYMax.
    value = edges[k];
  }
  backgroundCorners_[k] = value;
  // The accepted value is written back, so the field shows the corner in use even after bad text.
  edit->setText(platform::FromWin1252(shell::FormatGeneral(value, 7)));
  RedrawLineMap();
  Image1->update();
}

// The corners are kept in map units and turned into a placement at each drawing, so the image
// follows a changed view. Without an image or a placement nothing is drawn.
void TIntChoiceForm::ShowBackgroundBitmap(platform::Canvas& canvas, const platform::Rect& area) {
  if (!background_->HasImage()) return;
  const BackgroundCorners corners{backgroundCorners_[0], backgroundCorners_[1], backgroundCorners_[2],
                                  backgroundCorners_[3]};
  const std::optional<BackgroundPlacement> placement = PlaceBackground(View, corners, FlipYAxis->isChecked(), area);
  if (placement) background_->Draw(canvas, *placement);
}

}  // namespace maps
