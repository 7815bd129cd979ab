// The line map's view controls: the manual zoom by a dragged rectangle, pick files and the x/y
// point file on the map, the 2D window's current picks (on the map and in the 3D cube), and the
// switches that only redraw or mirror another control.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/LineMapDrawing.h"
#include "pickfiles/PickFile.h"
#include "pickfiles/PickState.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/RadioGroup.h"
#include "shell/WindowUtilities.h"
#include "shell/state/ShellState.h"

namespace maps {
namespace {

// Turns mouse, button and list events on the line map into changes of its zoom, its choice of
// lines and the picks drawn on it. A zoom passes through three states: a button arms it, a mouse
// press sets the anchor, and the release enlarges the picture and scrolls to the dragged part.
// View converts between pixels and map coordinates and is valid only while its units per pixel are
// not zero. Current picks are drawn straight into the shown picture, and Image1Work keeps a copy
// from which it can be restored.
int32_t NearestInteger(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

}  // namespace

// Red stands in while no hook supplies a colour.
platform::Color TIntChoiceForm::CurrentPickColor() {
  return LineMapHooks.CurrentPickColor ? LineMapHooks.CurrentPickColor() : platform::clRed;
}

// Must run once per window, because a second call would connect every lambda again and run each
// handler twice. The buttons use clicked, which only the user's action emits, so other code can
// call setChecked on them without starting a handler.
void TIntChoiceForm::ConnectViewAndChoiceHandlers() {
  connect(SpeedButton4, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
  connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
  connect(SpeedButton8, &QToolButton::clicked, this, [this] { SpeedButton8Click(); });
  connect(ShowPicks, &QToolButton::clicked, this, [this] { ShowPicksClick(); });
  connect(ShowXYData, &QToolButton::clicked, this, [this] { ShowXYDataClick(); });
  connect(ShowCurrentPicks, &QCheckBox::clicked, this, [this] { ShowCurrentPicksClick(); });
  connect(ShowActualPicks, &QCheckBox::clicked, this, [this] { ShowActualPicksClick(); });
  connect(PickShow3DCube, &QCheckBox::clicked, this, [this] { PickShow3DCubeClick(); });
  connect(ShowAllLines, &QPushButton::clicked, this, [this] { ShowAllLinesClick(); });
  connect(ResetChoice, &QPushButton::clicked, this, [this] { ResetChoiceClick(); });
  connect(FileFilter, &QLineEdit::textChanged, this,
          [](const QString& text) { shell::FileFilters.ProcessingFileFilter = platform::ToWin1252(text); });
  // Unlike clicked, itemChanged also fires when code changes an item. applyingChoice_ keeps the
  // handler from answering the form's own changes to the lists.
  connect(InputListBox, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!applyingChoice_) InputListBoxClickCheck(InputListBox->row(item));
  });
  connect(DoubleNameBox, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!applyingChoice_) DoubleNameBoxClickCheck(DoubleNameBox->row(item));
  });
  connect(profileLineShowOtherLines, &QToolButton::clicked, this, [this] { profileLineShowOtherLinesClick(); });
  connect(profileLineResetOtherLines, &QPushButton::clicked, this, [this] { profileLineResetOtherLinesClick(); });
  OutputListBox->installEventFilter(this);
}

// Only arms the zoom; the drag begins with the next mouse press on the map.
void TIntChoiceForm::SpeedButton6Click() { ManualZoomArmed = true; }

void TIntChoiceForm::SpeedButton8Click() { UpdateInteractiveChoice(true, false, PlaneAxis1, PlaneAxis2, 0); }

// Draws the zoom rectangle by inverting pixels, so a second call with the same corner takes it
// away again without a redraw of the map. The minimum and maximum order the corners, which allows
// a drag in any direction.
void TIntChoiceForm::InvertZoomRectangle(int32_t x, int32_t y) {
  platform::Canvas& canvas = Image1->Picture().GetCanvas();
  canvas.brush.style = platform::BrushStyle::Clear;
  canvas.pen = platform::Pen{platform::clBlack, 2, platform::PenStyle::Solid, platform::PenMode::Not};
  canvas.Rectangle(std::min(x, zoomAnchorX_), std::min(y, zoomAnchorY_), std::max(x, zoomAnchorX_),
                   std::max(y, zoomAnchorY_));
  // Pen and brush go back to their defaults, or later drawing on this canvas would invert too.
  canvas.pen = platform::Pen{};
  canvas.brush = platform::Brush{};
}

// An armed zoom takes the press for itself; otherwise the press picks a line or, in mode 7, goes
// to the trace header table.
void TIntChoiceForm::Image1MouseDown(int32_t px, int32_t py) {
  if (ManualZoomArmed) {
    zoomAnchorX_ = zoomLastX_ = px;
    zoomAnchorY_ = zoomLastY_ = py;
    ZoomDragging = true;
    return;
  }
  // Without a scale a pixel has no map coordinates.
  if (View.XUnitsPerPixel == 0 || View.YUnitsPerPixel == 0) return;
  const double x = View.XOfPixel(px);
  const double y = View.YOfPixel(py);
  if (ChoiceMode == 7) {
    TraceHeaderTableClick(x, y);
  } else {
    FindNearestChoiceLine(x, y);
  }
}

void TIntChoiceForm::Image1MouseMove(int32_t px, int32_t py) {
  if (View.XUnitsPerPixel != 0 && View.YUnitsPerPixel != 0) ShowCursorCoordinates(px, py);
  if (!ManualZoomArmed || !ZoomDragging) return;
  // The old rectangle is inverted away before the new one is drawn, and the last corner is updated
  // after both; otherwise the old outline would stay on the map.
  InvertZoomRectangle(zoomLastX_, zoomLastY_);
  InvertZoomRectangle(px, py);
  zoomLastX_ = px;
  zoomLastY_ = py;
  Image1->Picture().Repaint();
  Image1->update();
}

// The release position is not used: the rectangle ends at the last move. A press and release
// without a move leaves both corners equal, and ZoomToRectangle then changes nothing.
void TIntChoiceForm::Image1MouseUp(int32_t, int32_t) {
  if (!ManualZoomArmed || !ZoomDragging) return;
  InvertZoomRectangle(zoomLastX_, zoomLastY_);
  ManualZoomArmed = ZoomDragging = false;
  ZoomToRectangle();
  SpeedButton6->setChecked(false);
  SpeedButton2->setChecked(false);
}

// Zooms by making the whole picture larger, until the dragged rectangle fills the visible area,
// and then scrolling to it. The map's range is not set here.
void TIntChoiceForm::ZoomToRectangle() {
  const int32_t w = std::abs(zoomLastX_ - zoomAnchorX_);
  const int32_t h = std::abs(zoomLastY_ - zoomAnchorY_);
  // A rectangle without width or height would lead to a division by zero below.
  if (w == 0 || h == 0) return;
  const int32_t cx = std::min(zoomAnchorX_, zoomLastX_);
  const int32_t cy = std::min(zoomAnchorY_, zoomLastY_);
  // The corner is kept in map coordinates, since its pixel position no longer fits after the
  // redraw at the new scale.
  const double x0 = View.XOfPixel(cx);
  const double y0 = View.YOfPixel(cy);
  const QSize area = ScrollBox1->viewport()->size();
  const platform::QtPicture& picture = Image1->Picture();
  // A rectangle 200 pixels wide on a picture of 800, in a visible area of 804, gives 800 * 800 /
  // 200 = 3200 pixels.
  int32_t W = NearestInteger((area.width() - 4) * static_cast<double>(picture.Width()) / w);
  int32_t H = NearestInteger(picture.Height() / static_cast<double>(h) * (area.height() - 4));
  if (shell::LimitBitmapSize(W, H)) {
    platform::ShowInformation("choosen zoom range too small - range has been automatically enlarged");
  }
  // A visible area of 4 pixels or less would give a size of zero or below.
  W = std::max(W, 1);
  H = std::max(H, 1);
  Image1->resize(W, H);
  Image1->Picture().SetSize(W, H);
  UpdateInteractiveChoice(false, false, PlaneAxis1, PlaneAxis2, 0);
  if (View.XUnitsPerPixel != 0 && View.YUnitsPerPixel != 0) {
    // With a left margin of 50, a corner 30 units from MapXMin and 0.1 units per pixel, the bar
    // goes to 50 + 300 = 350. Rows count downwards from MapYMax, hence the reversed difference for
    // y. Qt keeps both values within the range of the bars.
    ScrollBox1->horizontalScrollBar()->setValue(View.MarginLeft + NearestInteger((x0 - View.MapXMin) / View.XUnitsPerPixel));
    ScrollBox1->verticalScrollBar()->setValue(View.MarginTop + NearestInteger((View.MapYMax - y0) / View.YUnitsPerPixel));
  }
  Image1->update();
}

void TIntChoiceForm::ShowPicksClick() {
  if (!ShowPicks->isChecked()) {
    MapPickCount = 0;
    MapPicks.LineGraphValues.clear();
    return;
  }
  platform::FileDialogRequest request;
  request.folder = shell::Globals.ProjectDir + "/LINEDATA/";
  request.filter = "pick data (*.PCK,*.TRV)|*.PCK;*.TRV";
  request.multiSelect = true;
  std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
  // Sorting makes the order of the picks independent of the order in which the dialog returns the
  // files.
  std::sort(files.begin(), files.end());
  for (std::size_t k = 0; k < files.size(); ++k) {
    bool failed = false;
    // Only the first file resets the count, so the picks of the others are added to it.
    picks::LoadPickFile(MapPickCount, MapPicks, failed, files[k],
                        {.ResetCount = k == 0, .ShowName = false, .HeaderOnly = false, .Format = 1, .CheckTraces = false});
  }
  // The button stays down only if there are picks; a cancelled dialog with none loaded lets it
  // come up again.
  ShowPicks->setChecked(MapPickCount > 0);
  SpeedButton5Click();
}

void TIntChoiceForm::ShowXYDataClick() {
  if (ShowXYData->isChecked()) {
    platform::FileDialogRequest request;
    request.folder = shell::Globals.ProjectDir + "/ASCII/";
    // The dialog stands above the map, which stays on top of the other windows.
    const bool onTop = windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    if (onTop && isVisible()) {
      // Qt hides a window when one of its flags changes, so show() has to follow here and after
      // the dialog.
      setWindowFlag(Qt::WindowStaysOnTopHint, false);
      show();
    }
    const std::vector<std::string> files = platform::CurrentPrompter().ChooseOpenFiles(request);
    if (onTop && !windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
      setWindowFlag(Qt::WindowStaysOnTopHint, true);
      show();
    }
    if (files.empty()) return;
    // Stored only after the window has been shown again, because showEvent runs FormShow, which
    // clears this name.
    XYDataFileName = files.front();
  }
  SpeedButton5Click();
}

void TIntChoiceForm::ShowCurrentPicksClick() {
  if (ShowCurrentPicks->isChecked()) ActualizeCurrentPicks(0, CurrentPickColor(), 2);
}

// Passes its state on to ShowPicks without running that button's handler, so the loaded picks stay
// and no file dialog opens.
void TIntChoiceForm::ShowActualPicksClick() {
  ShowPicks->setChecked(ShowActualPicks->isChecked());
  SpeedButton5Click();
}

// Opens or closes the cube through hooks, each of which may be unset. The cube is opened before
// the picks are plotted into it.
void TIntChoiceForm::PickShow3DCubeClick() {
  if (!PickShow3DCube->isChecked()) {
    if (LineMapHooks.ClosePickCube) LineMapHooks.ClosePickCube();
    return;
  }
  if (LineMapHooks.ShowPickCube) LineMapHooks.ShowPickCube(this);
  const picks::PickSetGlobals& p = picks::PickSets;
  if (LineMapHooks.PlotPicksIntoCube) LineMapHooks.PlotPicksIntoCube(p.ActLineGraphPointCount, p.ActLineGraph);
}

// Draws the current picks over the map in up to three steps: restore the saved picture if
// `resetImage` is not zero, redraw the map unless picking is on, then draw the picks and save the
// result. The saved copy therefore contains these picks as well.
void TIntChoiceForm::ActualizeCurrentPicks(int32_t resetImage, platform::Color color, int32_t size) {
  platform::QtPicture& picture = Image1->Picture();
  // A zoom may have resized the picture since the copy was made; a copy of another size is not put
  // back.
  const auto sameSize = [&] { return Image1Work->Width() == picture.Width() && Image1Work->Height() == picture.Height(); };
  const platform::Rect whole{0, 0, picture.Width(), picture.Height()};
  if (resetImage != 0 && sameSize()) {
    picture.GetCanvas().StretchCopy(whole, Image1Work->GetCanvas(), whole, platform::CopyMode::Copy);
  }
  const bool picking = LineMapHooks.PickSettingOn && LineMapHooks.PickSettingOn();
  if (RedrawBeforeCurrentPicks && !picking) {
    // The redraw's own pass through the current picks must not redraw again.
    RedrawBeforeCurrentPicks = false;
    SpeedButton5Click();
    RedrawBeforeCurrentPicks = true;
  }
  const shell::GlobalSettingsState& settings = shell::GlobalSettings;
  // Colours by code are asked for only in modes 1 and 3 and with both settings on.
  const bool byCode = (ChoiceMode == 1 || ChoiceMode == 3) && settings.PickUseLayerShowColors && settings.PickUseCode;
  const picks::PickSetGlobals& p = picks::PickSets;
  DrawCurrentPicks(picture.GetCanvas(), View, p.ActLineGraph, p.ActLineGraphPointCount, color, size, byCode);
  // The picks belong to the saved map.
  Image1Work = std::make_unique<platform::QtPicture>(picture.Image());
  picture.Repaint();
  Image1->update();
  // An open cube gets the same picks, so that it keeps up with the map.
  if (PickShow3DCube->isChecked() && LineMapHooks.PlotPicksIntoCube) {
    LineMapHooks.PlotPicksIntoCube(p.ActLineGraphPointCount, p.ActLineGraph);
  }
}

}  // namespace maps
