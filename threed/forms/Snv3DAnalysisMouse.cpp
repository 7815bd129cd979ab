// The 3D data interpretation window's mouse handlers of its three images: the cursor read-out
// (position, cut numbers and amplitude), the current point, the cut choice of the xyz-cuts
// view, the large cross cursor, the web map's position mark and the dispatch to the zoom, the
// magnifiers and the cross sections under the cursor.
#include <QAction>
#include <QCheckBox>
#include <QBoxLayout>
#include <QEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "maps/forms/GPSMapForm.h"
#include "maps/forms/MapFormsState.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/SampleReads.h"
#include "shell/state/ShellState.h"
#include "shell/text/NumberFormat.h"
#include "threed/CursorGeometry.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/SurfaceCanvas.h"
#include "threed/forms/XYZCutsPanel.h"

namespace threed {
namespace {

// Missing rows are appended empty first, because item() gives null for a row that does not exist.
void SetListLine(QListWidget* list, int row, const std::string& text) {
  while (list->count() <= row) list->addItem(QString());
  list->item(row)->setText(QString::fromStdString(text));
}

// With a start position of 0, rfind tests the prefix alone, so a longer sorting type that begins
// with this text counts as well.
bool IsFDSnapshots() { return shell::FileHeader.SortingType.Str().rfind("FD-Snapshots", 0) == 0; }

// Equal units for the time and the distance axis mean that the vertical axis already is a
// distance, and no velocity conversion applies.
bool DataTimeUnitIsTime() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  return h.TimeDimension.Str() != h.DistanceDimension.Str();
}

// The coordinate of the first line of the block: across the lines' direction.
double FirstLineCoordinate() {
  // Lines that run along y lie side by side in x, so their first coordinate is the x origin. An
  // empty direction counts like x and gives the y origin.
  const std::string direction = shell::FileHeader.ProfileDirection.Str();
  return !direction.empty() && (direction[0] == 'Y' || direction[0] == 'y') ? Analysis3D.GridOriginX
                                                                              : Analysis3D.GridOriginY;
}

// Throttled work of a mouse move is due.
bool MoveIsDue() {
  // The lower limit of 1 avoids a division by zero in the remainder. With a PlotDelay of 5 the
  // moves 5, 10 and 15 are due, and so is a counter that was just reset to 0.
  const int32_t delay = std::max(shell::GlobalSettings.PlotDelay, 1);
  return CutMouse.MouseMoveCount % delay == 0;
}

}  // namespace

// Tells whether values grow towards the top of the image, which makes ReadCursorPosition count
// down from the window's maximum. The slice follows either flip option; in the xyz-cuts view the
// other two cuts stay unflipped.
bool VerticalAxisUpwards() {
  const Analysis3DState& a = Analysis3D;
  const bool flip = plot::PlotGlobals.FlipYAxis ||
                    (plot::PlotOptionDialogControls.FlipYAxisOnlyTimeSlices.Checked && a.SlicesMode);
  return flip && (!CutView.XYZCutsMode || a.SlicesMode);
}

// Senders other than the second and third image count as image 1. Image1MouseMove relies on this
// when TrackBar2 is the sender.
int32_t TSnv3DAnalysis::ImageNumberOf(QObject* sender) const {
  if (sender == Image3) return 3;
  if (sender == Image2) return 2;
  return 1;
}

platform::PaletteSurface& TSnv3DAnalysis::WorkSurfaceOf(platform::PaletteSurfaceWidget* image) {
  if (image == Image3) return image3Work_;
  if (image == Image2) return image2Work_;
  return image1Work_;
}

// Builds the View menu items, the read-out lists and the zoom and glass buttons, then routes the
// mouse events of the images to this window. Panel1 and its box layout, the menu bar and the three
// images have to exist before the call.
void TSnv3DAnalysis::CreateMouseControls() {
  QMenu* view = nullptr;
  for (QAction* item : menuBar()->actions()) {
    if (item->text() == QStringLiteral("&View")) view = item->menu();
  }
  const auto menuItem = [this](QMenu* menu, const char* caption, bool checkable) {
    QAction* item = (menu != nullptr ? menu : menuBar()->addMenu(QStringLiteral("&View")))->addAction(caption);
    item->setCheckable(checkable);
    return item;
  };
  ShowAmplitudes = menuItem(view, "&Amplitudes", true);
  LargeCross1 = menuItem(view, "large cross", true);
  symbols1 = menuItem(view, "&symbols", true);
  gpsmap3D = menuItem(view, "gps map", true);
  ManualZoom1 = menuItem(view, "&ManualZoom", false);
  ManualZoom1->setToolTip(QStringLiteral("choose window range"));
  MagnifyingGlass1 = menuItem(view, "Magnifying&Glass", false);
  MagnifyingGlass2 = menuItem(view, "&WindowMagnifyingGlass", false);
  connect(symbols1, &QAction::triggered, this, [this] { symbols1Click(); });
  connect(ManualZoom1, &QAction::triggered, this, [this] { ManualZoom1Click(); });
  connect(MagnifyingGlass1, &QAction::triggered, this, [this] { StatGlassButtonClick(MagnifyingGlass1); });
  connect(MagnifyingGlass2, &QAction::triggered, this, [this] { StatGlassWinButtonClick(MagnifyingGlass2); });

  auto* row = new QHBoxLayout();
  // Makes a list serve as a one-line read-out: its items run from left to right without scroll
  // bars and share the width equally. The number of start texts fixes the number of cells, so four
  // texts in a width of 400 get 98 pixels each.
  const auto readOut = [this, row](std::initializer_list<const char*> lines, int width) {
    auto* list = new QListWidget(Panel1);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const char* line : lines) list->addItem(QString::fromLatin1(line));
    const int lineHeight = list->fontMetrics().height() + 4;
    list->setFixedSize(width, lineHeight + 2 * list->frameWidth() + 2);
    for (int i = 0; i < list->count(); ++i) {
      list->item(i)->setSizeHint(QSize(width / static_cast<int>(lines.size()) - 2, lineHeight));
    }
    row->addWidget(list);
    return list;
  };
  // The widest expected coordinate text sets the cell width, so the read-out keeps its size while
  // the numbers change.
  const int numberWidth = fontMetrics().horizontalAdvance(QStringLiteral("x: -1234567.8")) + 12;
  ShowCoordinates = readOut({"x:", "y:", "A:", "d:"}, 4 * numberWidth);
  ShowCuts = readOut({"", ""}, 2 * numberWidth);
  const auto button = [this, row](const char* caption, const char* hint) {
    auto* b = new QToolButton(Panel1);
    b->setText(QString::fromLatin1(caption));
    b->setCheckable(true);
    b->setToolTip(QString::fromLatin1(hint));
    row->addWidget(b);
    return b;
  };
  SpeedButton11 = button("zoom", "enable manual zoom");
  StatGlassButton = button("glass", "enable magnifying glass function");
  StatGlassButton->setObjectName(QStringLiteral("StatGlassButton"));
  StatGlassWinButton = button("win", "enable magnifying glass function");
  StatGlassWinButton->setObjectName(QStringLiteral("StatGlassWinButton"));
  StatGlassWinButton->setEnabled(false);
  row->addStretch(1);
  static_cast<QBoxLayout*>(Panel1->layout())->addLayout(row);
  connect(SpeedButton11, &QToolButton::clicked, this, [this] { ManualZoom1Click(); });
  connect(StatGlassButton, &QToolButton::clicked, this, [this] { StatGlassButtonClick(StatGlassButton); });
  connect(StatGlassWinButton, &QToolButton::clicked, this, [this] { StatGlassWinButtonClick(StatGlassWinButton); });
  for (platform::PaletteSurfaceWidget* image : {Image1, Image2, Image3}) {
    // Without tracking, Qt reports moves only while a button is held, and the read-out could not
    // follow a hovering cursor.
    image->setMouseTracking(true);
    image->installEventFilter(this);
  }
}

// Turns the mouse events of the three images into calls of the Image1 handlers, with the image as
// sender. Returning true ends the event here, so the image widget does not handle it again; other
// events take the normal way.
bool TSnv3DAnalysis::eventFilter(QObject* watched, QEvent* event) {
  const bool mouseEvent = event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress ||
                          event->type() == QEvent::MouseButtonRelease;
  if (mouseEvent && (watched == Image1 || watched == Image2 || watched == Image3)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const auto at = [mouse] { return mouse->position().toPoint(); };
    switch (event->type()) {
      case QEvent::MouseMove:
        Image1MouseMove(watched, mouse->buttons(), at().x(), at().y());
        return true;
      case QEvent::MouseButtonPress:
        Image1MouseDown(watched, mouse->button(), at().x(), at().y());
        return true;
      case QEvent::MouseButtonRelease:
        Image1MouseUp(watched, mouse->button(), at().x(), at().y());
        return true;
      default:
        break;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// Turns a pixel of an image into data coordinates, then derives the current point, the cursor
// indices, the read-out lines and the amplitude from them. The cut mode flags must already suit
// the image, which is why the mouse handlers set them before the call in the xyz-cuts view. posX
// and posY are positions on the axes of the cut, while shownH, shownG and shownV are the values
// for display.
void TSnv3DAnalysis::ReadCursorPosition(int32_t& x, int32_t& y, int32_t imageNo, int32_t& window, double& posX,
                                        double& posY, float& amplitude, int32_t& traceNo, bool snapToNthTrace) {
  const Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  CutMouseState& m = CutMouse;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  const XYZCutsViewState& xyz = XYZCutsView;
  const bool xyzView = SpeedButton25->isChecked();
  // The third image of the xyz-cuts view can be drawn rotated although the option is off, so the
  // global option is changed for the length of this call. Each way out of the method has to put
  // the saved value back, or later drawing would turn too.
  const bool savedRotation = g.Rotate90Degree;
  if (xyzView && imageNo == 3 && xyz.XYZCutsGroupingIndex == 0) g.Rotate90Degree = true;
  window = imageNo;
  amplitude = 0;
  traceNo = 0;
  posX = posY = 0;
  const bool xyzData = a.Data3DFormats[1] == XyzGridFormat;
  const double zStart = Reader3D.ZStart3D[1];
  // Factor from time to depth, 1 if no depth axis is allowed or the axis is no time axis. The half
  // is there because the time covers the way down and back: with a velocity of 0.1 and f1 of 1, a
  // time of 40 becomes a depth of 2.
  const float depthFactor = [&] {
    if (!a.DepthAxisAllowed3D || !DataTimeUnitIsTime()) return 1.0F;
    float f1 = 1;
    float f2 = 1;
    shell::ShortString unit = h.VelocityDimension;
    plot::GetVelocityUnitAndFactors(f1, f2, unit, true);
    return g.DepthAxisVelocity * 0.5F * f1;
  }();
  double shownH = 0;
  double shownG = 0;
  double shownV = 0;
  if (a.CubeMode) {
    // The sample the last cube drawing shows under the cursor; off the cube nothing changes.
    const double* cell = CubeMapCellAt(cubeBuffers_, cubeImageRect_, Cube3DMagn->value() * 0.01, x, y);
    if (cell == nullptr) {
      g.Rotate90Degree = savedRotation;
      return;
    }
    posX = shownH = cell[0];
    posY = shownG = cell[1];
    // Xyz-grid data shows its height as the distance below ZStart: with a start of 100 a value of
    // 30 reads 70.
    shownV = xyzData ? zStart - cell[2] : cell[2];
    // A cell carries one amplitude for each of two images; image 2 takes the last entry, the
    // others the one before it.
    amplitude = static_cast<float>(imageNo == 2 ? cell[4] : cell[3]);
  } else if (a.WindowsMode) {
    std::array<CellRect, MaxCutWindows + 1> cells{};
    for (size_t i = 1; i <= MaxCutWindows; ++i) {
      const CutWindowRect& r = v.WindowRects[i];
      cells[i] = {r.Left, r.Top, r.Right, r.Bottom};
    }
    window = WindowCellAt(cells, x, y);
    // With a primary file the windows share the scale of entry 1; without one, each window shows
    // its own 2D-file and has its own scale. The lower limit keeps the index valid when the cursor
    // is in no window.
    const auto k = static_cast<size_t>(a.Primary3DFileLoaded ? 1 : std::max(window, 1));
    if (window >= 1) {
      const CutWindowRect& r = v.WindowRects[static_cast<size_t>(window)];
      // Pixels count from the window's left edge: with the edge at 200, a minimum of 5 and 0.1
      // units per pixel, x = 260 gives 11.
      posX = v.WindowXMin[k] + (x - r.Left) * v.WindowUnitsPerPixelX[k];
      posY = !g.Rotate90Degree && VerticalAxisUpwards() ? v.WindowYMax[k] - (y - r.Top) * v.WindowUnitsPerPixelY[k]
                                                        : v.WindowYMin[k] + (y - r.Top) * v.WindowUnitsPerPixelY[k];
      // The header is read again only after the cursor has entered another window, which spares a
      // file access on each move.
      if (!a.Primary3DFileLoaded && window != v.LastReadOutFileWindow) {
        ReadHeaderOf2DFile(window, 1);
        v.LastReadOutFileWindow = window;
      }
    }
    shownH = posX;
    shownG = posY;
    const double f = DataTimeUnitIsTime() ? depthFactor : 1;
    if (g.Rotate90Degree) {
      if (xyzData && !a.SlicesMode) shownH = zStart - shownH;
      shownV = shownH * f;
    } else {
      if (xyzData && !a.SlicesMode) shownG = zStart - shownG;
      shownV = shownG * f;
    }
  } else {
    const auto n = static_cast<size_t>(imageNo);
    const int32_t x0 = v.PlotMarginLeft3D;
    const int32_t y0 = g.PlotMarginTop;
    const double f = DataTimeUnitIsTime() ? depthFactor : 1;
    // In a rotated image the axes change places: the screen's x gives posY and its y gives posX.
    if (g.Rotate90Degree) {
      posY = v.WindowYMin[n] + (x - x0) * v.WindowUnitsPerPixelY[n];
      posX = v.WindowXMin[n] + (y - y0) * v.WindowUnitsPerPixelX[n];
      shownH = posX;
      shownG = posY;
      shownV = posY * f;
    } else {
      posX = v.WindowXMin[n] + (x - x0) * v.WindowUnitsPerPixelX[n];
      posY = VerticalAxisUpwards() ? v.WindowYMax[n] - (y - y0) * v.WindowUnitsPerPixelY[n]
                                   : v.WindowYMin[n] + (y - y0) * v.WindowUnitsPerPixelY[n];
      shownH = posX;
      shownG = xyzData && !a.SlicesMode ? zStart - posY : posY;
      shownV = shownG * f;
      // Snapping rounds down to a multiple of the chosen step and moves the position onto that
      // trace. With a step of 5, trace 13 becomes 10, which lies nine increments after the origin
      // because traces count from 1.
      if (snapToNthTrace && ShowAmplitudes->isChecked()) {
        traceNo = GridIndexOf(posX, v.WindowXOrigin[n], v.CutIncrementX);
        const int32_t every = std::max(NthTraceEdit->value(), 1);
        traceNo = every * (traceNo / every);
        posX = shownH = (traceNo - 1) * v.CutIncrementX + v.WindowXOrigin[n];
      }
    }
    // Without a primary file a single view shows one 2D-file, and the track bar gives its number.
    if (!a.Primary3DFileLoaded) window = TrackBar2->value();
  }
  // The current point.
  const double across = window > 0 && (a.WindowsMode || xyzView)
                            ? v.WindowCutPositions[static_cast<size_t>(std::min(window, MaxCutWindows))]
                            : 0;
  // An image gives two coordinates of the current point; the third is the position of the window's
  // cut. It is taken over in the windows and xyz-cuts views, and elsewhere the earlier value
  // stays.
  const bool takeAcross = window > 0 && (a.WindowsMode || xyzView);
  if (a.CubeMode) {
    v.CurrentPointX = shownH;
    v.CurrentPointY = shownG;
    v.CurrentPointTime = shownV;
  } else if (a.XCutsMode) {
    // The horizontal axis of an x-cut is y, so shownH goes into the point's Y here and into its X
    // in the other modes.
    v.CurrentPointY = shownH;
    v.CurrentPointTime = shownG;
    if (takeAcross) v.CurrentPointX = across;
  } else if (a.YCutsMode) {
    v.CurrentPointX = shownH;
    v.CurrentPointTime = shownG;
    if (takeAcross) v.CurrentPointY = across;
  } else if (a.SlicesMode) {
    v.CurrentPointX = shownH;
    v.CurrentPointY = shownG;
    if (takeAcross) v.CurrentPointTime = across;
  }
  v.CurrentWindow = std::max(window, 1);
  // window can be a file number from the track bar that is larger than the window arrays, so the
  // index is limited before it is used.
  const auto w = static_cast<size_t>(std::clamp(window, 0, MaxCutWindows));
  SetListLine(ShowCoordinates, 0, "x: " + ReadOutCoordinateText(shownH));
  SetListLine(ShowCoordinates, 1, "y: " + ReadOutCoordinateText(shownG));
  // Both axes of a slice are horizontal coordinates, so a position on it names an x-cut and a
  // y-cut. On other views the two cells are emptied, or old numbers would stay.
  if (a.SlicesMode) {
    SetListLine(ShowCuts, 0, "x-cut: " + std::to_string(GridIndexOf(shownH, v.WindowXOrigin[w], v.CutIncrementX)));
    SetListLine(ShowCuts, 1, "y-cut: " + std::to_string(GridIndexOf(shownG, v.WindowYOrigin[w], v.CutIncrementY)));
  } else {
    SetListLine(ShowCuts, 0, "");
    SetListLine(ShowCuts, 1, "");
  }
  // The indices of the cursor.
  if (!IsFDSnapshots()) {
    // Normally the vertical position gives the sample. For snapshots the index counts lines from
    // the first line's coordinate instead, and SpeedButton1 decides which of the two axes is used.
    m.CurrentSampleIndex = GridIndexOf(posY, h.StartTime, h.TimeIncrement);
  } else {
    m.CurrentSampleIndex = GridIndexOf(SpeedButton1->isChecked() ? posX : posY, FirstLineCoordinate(), h.LineIncrement);
  }
  m.CurrentSampleIndex = std::max(m.CurrentSampleIndex, 0);
  m.CursorTraceIndex = GridIndexOf(posX, v.WindowXOrigin[w], v.CutIncrementX);
  m.CursorLineIndex = GridIndexOf(posY, v.WindowYOrigin[w], v.CutIncrementY);
  // The amplitude.
  if (a.CubeMode) {
    // The cube view puts z and the amplitude in the last two cells, whereas the other views use
    // them for the amplitude and the depth. It returns here because its amplitude is already known
    // from the cell.
    SetListLine(ShowCoordinates, 2, "z: " + ReadOutCoordinateText(shownV));
    SetListLine(ShowCoordinates, 3, "A: " + ReadOutCoordinateText(amplitude));
    g.Rotate90Degree = savedRotation;
    return;
  }
  SetListLine(ShowCoordinates, 2, " ");
  SetListLine(ShowCoordinates, 3, g.DepthAxis ? "d: " + ReadOutCoordinateText(shownV) : " ");
  if (ShowAmplitudes->isChecked()) {
    if (!a.Primary3DFileLoaded) {
      if (window >= 1) {
        // An unreadable file would otherwise raise a message on each mouse move. HeaderReadError
        // is tested instead, and on an error the amplitude stays 0.
        shell::FileHeader.ShowErrorMessages = false;
        ReadHeaderOf2DFile(window, 1);
        shell::FileHeader.ShowErrorMessages = true;
        if (!shell::FileHeader.HeaderReadError) {
          // h refers to the global header, so start and increment are the ones in force after the
          // read above.
          m.CurrentTraceIndex = std::max(GridIndexOf(posX, h.ProfileStart, h.TraceIncrement), 0);
          float sample = 0;
          double distance = 0;
          // Local copies go into the call, so the indices kept in CutMouse stay as they are,
          // whatever the call does with its arguments.
          int32_t trace = m.CurrentTraceIndex;
          int32_t sampleIndex = m.CurrentSampleIndex;
          shell::ReadSampleAndDistance(v.CurrentDataFileName, trace, sampleIndex, sample, distance);
          amplitude = sample;
        }
      }
    } else {
      traceNo = GridIndexOf(posX, v.WindowXOrigin[w], v.CutIncrementX);
      if (snapToNthTrace) {
        const int32_t every = std::max(NthTraceEdit->value(), 1);
        traceNo = every * (traceNo / every);
      }
      const int32_t s = GridIndexOf(posY, v.WindowYOrigin[w], v.CutIncrementY);
      if (a.WindowsMode && window > 0) {
        // Number of cuts between the origin and the start of scrolling, 0 if there is no increment
        // to divide by. With a start of 12, an origin of 10 and an increment of 0.5 it is 4, so
        // window 3 with a cut step of 2 reads cut 10.
        const int32_t first = v.ScrollIncrement > 0
                                  ? static_cast<int32_t>(std::nearbyint((v.ScrollStart - v.ScrollOrigin) / v.ScrollIncrement))
                                  : 0;
        amplitude = GetSmoothedCutValue(window * a.CutStep + first, traceNo, s, imageNo);
      } else if (xyzView) {
        // The track values name the three cuts on display. Each image replaces the two indices of
        // its own axes by those under the cursor and keeps the third, which is the cut it shows.
        int32_t ix = xyz.XTrackValue;
        int32_t iy = xyz.YTrackValue;
        int32_t iz = xyz.ZTrackValue;
        if (imageNo == 1) {
          ix = GridIndexOf(posX, xyz.XYZXStart, xyz.XYZXIncrement);
          iz = GridIndexOf(posY, xyz.XYZZStart, xyz.XYZZIncrement);
        } else if (imageNo == 2) {
          ix = GridIndexOf(posX, xyz.XYZXStart, xyz.XYZXIncrement);
          iy = GridIndexOf(posY, xyz.XYZYStart, xyz.XYZYIncrement);
        } else if (xyz.XYZCutsGroupingIndex == 0) {
          // With grouping 0 the third image is turned, so its posX runs along z and its posY along
          // y; in the other grouping it is y and z.
          iy = GridIndexOf(posY, xyz.XYZYStart, xyz.XYZYIncrement);
          iz = GridIndexOf(posX, xyz.XYZZStart, xyz.XYZZIncrement);
        } else {
          iy = GridIndexOf(posX, xyz.XYZYStart, xyz.XYZYIncrement);
          iz = GridIndexOf(posY, xyz.XYZZStart, xyz.XYZZIncrement);
        }
        const processing::T3DSmallIntArray& data = Primary3DData;
        // Indices start at 1 and must stay below the array sizes as well as within the track
        // ranges. Outside them nothing is read and the amplitude shown is 0.
        if (ix >= 1 && ix <= xyz.XTrackMax && iy >= 1 && iy <= xyz.YTrackMax && iz >= 1 && iz <= xyz.ZTrackMax &&
            ix < data.Size1() && iy < data.Size2() && iz < data.Size3()) {
          amplitude = data(ix, iy, iz);
        }
      } else if (a.ScrollMode && traceNo > 0 && s > 0) {
        amplitude = GetSmoothedCutValue(TrackBar2->value() * a.CutStep, traceNo, s, imageNo);
      }
    }
    SetListLine(ShowCoordinates, 2, "A: " + shell::FormatFixed(amplitude, 8, 1));
  }
  // Comes before the rotation is put back, so the search for the pick still runs with the rotation
  // of the image under the cursor.
  if (SpeedPick->isChecked()) ShowNearestPickCode(x, y);
  g.Rotate90Degree = savedRotation;
}

// Reads the position first, then lets one action use the move: zoom rubber band, continuous
// picking, choice of the xyz-cuts or large cross, in that order of preference. Cube rotation,
// cross sections and the web map are tested separately afterwards. A disabled Image1 stops the
// handling for all three images.
void TSnv3DAnalysis::Image1MouseMove(QObject* sender, Qt::MouseButtons buttons, int32_t x, int32_t y) {
  if (!Image1->isEnabled()) return;
  Analysis3DState& a = Analysis3D;
  CutMouseState& m = CutMouse;
  const int32_t imageNo = ImageNumberOf(sender);
  ++m.MouseMoveCount;
  // The image under the cursor decides the cut kind, and exactly one flag ends up set.
  // ReadCursorPosition reads the flags, so this has to come first.
  if (SpeedButton25->isChecked()) {
    a.XCutsMode = imageNo == 3;
    a.SlicesMode = imageNo == 2;
    a.YCutsMode = imageNo == 1;
    if (XYZCutsGroupBox->XYZCutsMouseWheel->isChecked()) FocusXYZTrackBarOf(imageNo);
  }
  int32_t window = 0;
  double posX = 0;
  double posY = 0;
  float amplitude = 0;
  int32_t traceNo = 0;
  ReadCursorPosition(x, y, imageNo, window, posX, posY, amplitude, traceNo, false);
  ShowMagnifiers(imageNo, window, x, y);
  const bool heldLeftOrRight = (buttons & (Qt::LeftButton | Qt::RightButton)) != 0;
  if (m.ZoomArmed && m.ZoomDragging) {
    DrawZoomRubberBand(x, y);
  } else if (SpeedPick->isChecked() && ContinuousPick->isChecked() && ContinuousPickActive && MoveIsDue() &&
             (!SpeedButton25->isChecked() || (buttons & Qt::RightButton) != 0)) {
    // In the xyz-cuts view continuous picking needs the right button held, as a left drag chooses
    // the cuts there.
    PickAtCursor(true, imageNo, window, posX, amplitude, x, y);
  } else if (SpeedButton25->isChecked() && heldLeftOrRight) {
    ChooseXYZCutsWithMouse(imageNo, posX, posY);
  } else if (LargeCross1->isChecked() && MoveIsDue()) {
    // Restarts the count, so the next cross comes after a full delay. The counter is now 0, which
    // makes the later MoveIsDue tests of this same move true as well.
    m.MouseMoveCount = 0;
    DrawLargeCross(x, y);
  }
  if ((buttons & Qt::LeftButton) && a.CubeMode && a.Primary3DFileLoaded && m.MouseButtonHeld3D) {
    RotateCubeWithMouse(x, y);
  }
  // A step of the track bar arrives here with an unchanged cursor position. The cross sections
  // still have to be drawn then, so it passes both the delay and the test for a moved cursor.
  const bool fromTrackBar = sender == TrackBar2;
  if (ShowTimeSliceInAddition->isChecked() && a.Primary3DFileLoaded && a.ScrollMode && Second3DFile->isChecked() &&
      (MoveIsDue() || fromTrackBar) && (x != m.LastMouseX || y != m.LastMouseY || fromTrackBar)) {
    ShowCrossSectionsAtCursor(sender, posX, posY);
  }
  // Stored at the end, because the test above compares with the position of the previous move.
  m.LastMouseX = x;
  m.LastMouseY = y;
  if (MoveIsDue() && gpsmap3D->isChecked() && !plot::PlotGlobals.Rotate90Degree) MarkPositionInWebMap(posX, posY);
}

namespace {

// Where a press or release lands: with "xyz-cuts" down the clicked image's cut kind first, then
// the window and position under the cursor.
struct ClickPlace {
  int32_t Window = 0;
  double X = 0;
  double Y = 0;
  float Amplitude = 0;
};

ClickPlace TakeClickPlace(TSnv3DAnalysis& form, int32_t imageNo, int32_t& x, int32_t& y, bool snapToNthTrace) {
  Analysis3DState& a = Analysis3D;
  if (form.SpeedButton25->isChecked()) {
    a.XCutsMode = imageNo == 3;
    a.SlicesMode = imageNo == 2;
    a.YCutsMode = imageNo == 1;
  }
  ClickPlace place;
  int32_t traceNo = 0;
  form.ReadCursorPosition(x, y, imageNo, place.Window, place.X, place.Y, place.Amplitude, traceNo, snapToNthTrace);
  return place;
}

}  // namespace

void TSnv3DAnalysis::Image1MouseDown(QObject* sender, Qt::MouseButton button, int32_t x, int32_t y) {
  Analysis3DState& a = Analysis3D;
  CutMouseState& m = CutMouse;
  const int32_t imageNo = ImageNumberOf(sender);
  m.MouseButtonHeld3D = true;
  // Continuous picking starts on a multiple of the trace step, so the press snaps; other presses
  // keep the exact position.
  const ClickPlace place = TakeClickPlace(*this, imageNo, x, y, SpeedPick->isChecked() && ContinuousPick->isChecked());
  if (SpeedButton25->isChecked()) FocusXYZTrackBarOf(imageNo);
  // An armed zoom takes the press for itself, and no pick is set or cut changed by it.
  if (m.ZoomArmed) {
    StartManualZoom(place.Window, place.X, place.Y, x, y);
    return;
  }
  const bool xyzView = SpeedButton25->isChecked();
  // In the xyz-cuts view the left button chooses cuts and in the cube view it rotates the cube,
  // which leaves the right button for picks. Elsewhere either button picks.
  const bool rightOnly = xyzView || a.CubeMode;
  const bool picks = SpeedPick->isChecked() && a.Primary3DFileLoaded && (!rightOnly || button == Qt::RightButton) &&
                     (a.WindowsMode || xyzView || place.Window == 1);
  if (picks) {
    PickAtCursor(false, imageNo, place.Window, place.X, place.Amplitude, x, y);
  } else if (ShowTimeSliceInAddition->isChecked() && a.Primary3DFileLoaded && a.ScrollMode && Second3DFile->isChecked()) {
    // Left goes one cut forward and right one back, so from 7 the bar moves to 8 or to 6.
    if (button == Qt::LeftButton) TrackBar2->setValue(TrackBar2->value() + 1);
    if (button == Qt::RightButton) TrackBar2->setValue(TrackBar2->value() - 1);
  } else if (SpeedButton25->isChecked()) {
    ChooseXYZCutsWithMouse(imageNo, place.X, place.Y);
  } else if (Coredata1->isChecked() && a.Primary3DFileLoaded && imageNo == 1) {
    CoreDataClick(x, y);
  }
}

// The release finishes what the press began: it ends the cube drag, and then either applies the
// zoom with this position as second corner or stops continuous picking.
void TSnv3DAnalysis::Image1MouseUp(QObject* sender, Qt::MouseButton /*button*/, int32_t x, int32_t y) {
  CutMouseState& m = CutMouse;
  m.MouseButtonHeld3D = false;
  const ClickPlace place = TakeClickPlace(*this, ImageNumberOf(sender), x, y, false);
  if (m.ZoomArmed && m.ZoomDragging) {
    ApplyManualZoom(sender, place.Window, place.X, place.Y);
  } else if (SpeedPick->isChecked()) {
    ContinuousPickActive = false;
  }
}

// Translates a position in one of the three images into two new cut numbers. The pointers start
// with the pair of image 1, x and z, and are exchanged for the other images; the cut the image
// itself shows is left alone.
void TSnv3DAnalysis::ChooseXYZCutsWithMouse(int32_t imageNo, double posX, double posY) {
  XYZCutsViewState& xyz = XYZCutsView;
  int32_t* first = &xyz.XTrackValue;
  int32_t* second = &xyz.ZTrackValue;
  int32_t n1 = GridIndexOf(posX, xyz.XYZXStart, xyz.XYZXIncrement);
  int32_t n2 = GridIndexOf(posY, xyz.XYZZStart, xyz.XYZZIncrement);
  if (imageNo == 2) {
    second = &xyz.YTrackValue;
    n2 = GridIndexOf(posY, xyz.XYZYStart, xyz.XYZYIncrement);
  } else if (imageNo == 3 && xyz.XYZCutsGroupingIndex == 0) {
    first = &xyz.ZTrackValue;
    second = &xyz.YTrackValue;
    n1 = GridIndexOf(posX, xyz.XYZZStart, xyz.XYZZIncrement);
    n2 = GridIndexOf(posY, xyz.XYZYStart, xyz.XYZYIncrement);
  } else if (imageNo == 3) {
    first = &xyz.YTrackValue;
    n1 = GridIndexOf(posX, xyz.XYZYStart, xyz.XYZYIncrement);
  }
  // Moves within the same grid cell end here, otherwise a drag would draw the cuts anew for each
  // pixel.
  if (n1 == *first && n2 == *second) return;
  // The edits' change handlers draw the cuts anew.
  const TXYZCutsPanel& panel = *XYZCutsGroupBox;
  // Compares addresses, not values, so two track values with the same number still lead to
  // different edits.
  const auto editOf = [&xyz, &panel](const int32_t* value) {
    return value == &xyz.XTrackValue ? panel.XTrackEdit : value == &xyz.YTrackValue ? panel.YTrackEdit : panel.ZTrackEdit;
  };
  // n1 and n2 were worked out beforehand, so what the first edit's handler changes cannot shift
  // the second number.
  editOf(first)->setValue(n1);
  editOf(second)->setValue(n2);
}

// Copies the stored picture back before drawing, which wipes out the cross of the previous move.
// If the sizes differ the copy is left out, since it moves the whole buffer and would not fit.
void TSnv3DAnalysis::DrawLargeCross(int32_t x, int32_t y) {
  platform::PaletteSurface& surface = Image1->DIBSurface();
  const platform::PaletteSurface& work = image1Work_;
  if (work.Width() == surface.Width() && work.Height() == surface.Height()) {
    std::copy(work.Bits(), work.Bits() + work.Size(), surface.Bits());
  }
  // Rows count from the bottom here while the mouse counts from the top: at a height of 400, y = 0
  // is row 399.
  const auto row = static_cast<int>(surface.Height() - 1 - y);
  constexpr uint8_t kBlack = 1;
  surface.DrawHorizontalLine(0, surface.Width() - 1, row, kBlack);
  surface.DrawVerticalLine(x, 0, surface.Height() - 1, kBlack);
  Image1->update();
}

// Builds a map position from the cut. A slice gives both coordinates, a y-cut takes y from the
// position of its window, and an x-cut takes x from there and has y along its horizontal axis. It
// depends on the CurrentWindow that ReadCursorPosition has just set, and does nothing without a
// map form.
void TSnv3DAnalysis::MarkPositionInWebMap(double posX, double posY) {
  const Analysis3DState& a = Analysis3D;
  const CutViewState& v = CutView;
  if (maps::GPSMapForm == nullptr) return;
  const double across = v.WindowCutPositions[static_cast<size_t>(std::clamp(v.CurrentWindow, 0, MaxCutWindows))];
  double x = posX;
  double y = posY;
  if (a.YCutsMode) {
    y = across;
  } else if (a.XCutsMode) {
    x = across;
    y = posX;
  }
  maps::GPSMapForm->ActualizeActPosition(x, y, true, 255, 5, 1);
}

}  // namespace threed
