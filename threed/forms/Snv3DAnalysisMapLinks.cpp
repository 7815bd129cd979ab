// The maps and the fixed-array window as the 3D data interpretation window opens and feeds them:
// the web map with the current time slice laid over its picture (or drawn point by point at its
// true position), the line map that chooses the 2D lines of the several-lines view and shows
// the lines of a 3D generation, and the fixed-array window run modally.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>
#include <algorithm>
#include <functional>

#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "maps/forms/MapSpinEdit.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PaletteSurfaceWidget.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPicture.h"
#include "plot/ColorMapping.h"
#include "plot/PlotState.h"
#include "threed/ThreeDState.h"
#include "threed/WebMapSliceCells.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/Generate3DPanel.h"
#include "threed/forms/ModalWindowRun.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

// Looks for a top-level menu by its exact caption, ampersand included, and adds one at the end of
// the bar if none matches. An existing "File" without the ampersand would not match "&File" and
// would get a second menu beside it.
QMenu* MenuNamed(QMenuBar* bar, const char* caption) {
  for (QAction* item : bar->actions()) {
    if (item->menu() != nullptr && item->text() == QLatin1String(caption)) return item->menu();
  }
  return bar->addMenu(QString::fromLatin1(caption));
}

// `from` onto `to` at (0, 0), `from`'s size; `to` keeps its size.
void CopyPictureOnto(platform::QtPicture& to, platform::QtPicture& from) {
  const platform::Rect area{0, 0, from.Width(), from.Height()};
  // An empty source leaves the target picture untouched.
  if (area.Width() <= 0 || area.Height() <= 0) return;
  to.GetCanvas().StretchCopy(area, from.GetCanvas(), area, platform::CopyMode::Copy);
}

// A checkable item whose handler decides its check mark from the state before the click.
void ConnectCheckHandler(QAction* item, QObject* context, std::function<void()> handler) {
  QObject::connect(item, &QAction::triggered, context, [item, handler = std::move(handler)] {
    // Qt has already toggled a checkable item when it emits triggered, so the toggle is undone
    // first and the handler sees the old state. setChecked does not emit triggered, so this cannot
    // call itself again.
    item->setChecked(!item->isChecked());
    handler();
  });
}

}  // namespace

// OpenSeveral2DFiles1, gpsmap3D and the menu bar must exist before this runs, because entries and
// connections are attached to them here.
void TSnv3DAnalysis::CreateLinkMenuItems() {
  QMenu* file = MenuNamed(menuBar(), "&File");
  interactivechoice1 = OpenSeveral2DFiles1->addAction(QStringLiteral("&interactive choice"));
  enter3DFixedArray = file->addAction(QStringLiteral("3D fixed array"));
  QMenu* view = MenuNamed(menuBar(), "&View");
  QMenu* contours = view->addMenu(QStringLiteral("model contours"));
  // The submenu's own entry in the View menu is kept as an action, so that it can carry a check
  // mark besides those of its two items.
  modelsurfaces1 = contours->menuAction();
  modelsurfaces1->setCheckable(true);
  modelcontoursprimaryfile1 = contours->addAction(QStringLiteral("primary file"));
  modelcontourssecondaryfile1 = contours->addAction(QStringLiteral("secondary file"));
  modelcontoursprimaryfile1->setCheckable(true);
  modelcontourssecondaryfile1->setCheckable(true);

  connect(interactivechoice1, &QAction::triggered, this, [this] { interactivechoice1Click(); });
  connect(enter3DFixedArray, &QAction::triggered, this, [this] { enter3DFixedArrayClick(); });
  // Connected directly, without ConnectCheckHandler, so gpsmap3DClick reads the check mark as it
  // is after the click.
  connect(gpsmap3D, &QAction::triggered, this, [this] { gpsmap3DClick(); });
  ConnectCheckHandler(modelcontoursprimaryfile1, this, [this] { modelcontoursprimaryfile1Click(); });
  ConnectCheckHandler(modelcontourssecondaryfile1, this, [this] { modelcontourssecondaryfile1Click(); });
}

void TSnv3DAnalysis::CloseLinkedWindows() {
  if (maps::GPSMapForm != nullptr && gpsmap3D->isChecked()) {
    // Clearing the mark in code emits no triggered signal, so gpsmap3DClick does not run and the
    // flip and axis options stay as they are.
    gpsmap3D->setChecked(false);
    maps::GPSMapForm->close();
  }
  if (maps::IntChoiceForm != nullptr) maps::IntChoiceForm->close();
}

// --- The web map -----------------------------------------------------------------------------

void TSnv3DAnalysis::gpsmap3DClick() {
  maps::TGPSMapForm* map = maps::GPSMapForm;
  if (!gpsmap3D->isChecked()) {
    if (map != nullptr) map->close();
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    // Unchecking the item also switches off the y flip and both axis flags, even when there is no
    // map form to close.
    g.FlipYAxis = false;
    g.ShowAxis = false;
    g.View3DSettings.ShowAxis = false;
    return;
  }
  if (map == nullptr) {
    // Without a map form the mark is taken back, since other methods read it as the sign that the
    // map is in use.
    gpsmap3D->setChecked(false);
    return;
  }
  const Axes3DState& axes = Axes3D;
  maps::WebMapRequest request(maps::WebMapCaller::ThreeDGpsMap);
  request.View3DXStart = axes.XStart3D;
  request.View3DXEnd = axes.XEnd3D;
  request.View3DYStart = axes.YStart3D;
  request.View3DYEnd = axes.YEnd3D;
  map->show();
  map->FormShow(request);
}

// The form pointer is tested before its ViewOn3D box is read, so the order of these conditions
// matters.
bool TSnv3DAnalysis::MapShownInPlaceOf(int32_t windowIndex) const {
  return windowIndex == 2 && gpsmap3D->isChecked() && maps::GPSMapForm != nullptr &&
         maps::GPSMapForm->ViewOn3D->isChecked();
}

void TSnv3DAnalysis::WebMapStepOfReplot() {
  maps::TGPSMapForm* map = maps::GPSMapForm;
  if (!gpsmap3D->isChecked() || map == nullptr) return;
  const Analysis3DState& a = Analysis3D;
  // A slice goes to the map only in an unrotated plot, with slices and scroll mode on,
  // SpeedButton25 up and ShowSlices checked. The picks below have their own conditions and do not
  // depend on this one.
  if (!plot::PlotGlobals.Rotate90Degree && a.SlicesMode && a.ScrollMode && !SpeedButton25->isChecked() &&
      map->ShowSlices->isChecked()) {
    ShowGpsMapTimeSlice(nullptr);
  }
  if (map->UseBitmapImage->isChecked() && map->ShowPick->isChecked() && SpeedPick->isChecked()) map->ViewPicks();
}

void TSnv3DAnalysis::ShowGpsMapTimeSlice(QObject* sender) {
  maps::TGPSMapForm* map = maps::GPSMapForm;
  if (map == nullptr) return;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  plot::CheckBoxControl& flipOnlySlices = plot::PlotOptionDialogControls.FlipYAxisOnlyTimeSlices;
  // The question comes up only while neither flip option is on. After a "no" the slice is still
  // put on the map with the options unchanged, and the next call asks again.
  if (!g.FlipYAxis && !flipOnlySlices.Checked &&
      platform::AskYesNo("For viewing the slices within the GPSMap the y-axis for the slices must be flipped and "
                         "ShowAxis must be deactivated - do you wish to reset the corresponding plotoptions?")) {
    // The options are set before PlotButtonClick, so that the new plot uses them and a call of
    // this method during that plot would not ask again.
    flipOnlySlices.Checked = true;
    g.View3DSettings.ShowAxis = false;
    g.ShowAxis = false;
    PlotButtonClick(sender);
  }
  // The shown picture is first reset from the work picture. Once the slice is on it, the result is
  // copied back, so the next call starts from that state.
  CopyPictureOnto(map->Image1->Picture(), map->Image1Work->Picture());
  if (map->ExactView->isChecked() && map->ExactView->isEnabled()) {
    map->CopyGMapToImage();
    map->Image1->show();
    map->UseBitmapImage->setChecked(true);
    map->ReplotAllLines();
    // The cells are drawn last, so they lie on top of whatever the calls before have left in the
    // shown picture.
    DrawSliceExactlyOnMap();
  } else {
    CombineSliceWithMap();
  }
  CopyPictureOnto(map->Image1Work->Picture(), map->Image1->Picture());
  if (map->ViewOn3D->isChecked()) ShowMapInWindow2();
}

void TSnv3DAnalysis::CombineSliceWithMap() {
  // The map takes the plot area of the picture inside the margins of the plot options; the
  // plot area of this window's picture is moved there.
  const CutViewState& v = CutView;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const QImage shown = platform::SurfaceToImage(Image1->DIBSurface());
  // With a 1000 by 800 picture, margins of 80 left (3D), 20 right, 30 top and 50 bottom, the plot
  // area runs from 80 to 980 and from 30 to 750, which is 900 by 720. If PlotMarginLeft is 60, the
  // new picture is 980 by 800 and the area lands at x from 60 to 960.
  const platform::Rect plotArea{v.PlotMarginLeft3D, g.PlotMarginTop, shown.width() - g.PlotMarginRight,
                                shown.height() - g.PlotMarginBottom};
  // Margins that use up the whole picture leave no plot area, and the map then stays without this
  // slice.
  if (plotArea.Width() <= 0 || plotArea.Height() <= 0) return;
  platform::QtPicture source(shown);
  platform::QtPicture slice(g.PlotMarginLeft + plotArea.Width() + g.PlotMarginRight,
                            g.PlotMarginTop + plotArea.Height() + g.PlotMarginBottom);
  slice.GetCanvas().StretchCopy({g.PlotMarginLeft, g.PlotMarginTop, g.PlotMarginLeft + plotArea.Width(),
                                 g.PlotMarginTop + plotArea.Height()},
                                source.GetCanvas(), plotArea, platform::CopyMode::Copy);
  maps::GPSMapForm->CopyImageToGMapImage(slice, v.WindowXMin[1], v.WindowYMax[1], v.WindowXMax[1], v.WindowYMin[1]);
}

// Each non-zero cell is taken from its grid position to geographic coordinates, then to a map
// pixel, and filled as a square in the colour of its value. The map form is used without a null
// test, so the caller must have made sure that it exists.
void TSnv3DAnalysis::DrawSliceExactlyOnMap() {
  maps::TGPSMapForm& map = *maps::GPSMapForm;
  const CutViewState& v = CutView;
  // The slices-only flip counts only in slices mode, while the general flip counts in both cases.
  const bool flipped = plot::PlotGlobals.FlipYAxis ||
                       (plot::PlotOptionDialogControls.FlipYAxisOnlyTimeSlices.Checked && Analysis3D.SlicesMode);
  const std::vector<SliceCell> cells =
      NonZeroSliceCells(cutGrid_, {v.WindowXMin[1], v.WindowYMax[1], v.CutIncrementX, v.CutIncrementY, flipped});
  platform::QtPicture& picture = map.Image1->Picture();
  platform::Canvas& canvas = picture.GetCanvas();
  const plot::TColorTable& table = plot::Palettes.ColorTable;
  // The half is rounded down, so a ViewSliceSize of 5 gives a shift of 2.
  const int32_t shift = map.ViewSliceSize->value() / 2;
  const int32_t size = map.ExactViewSliceSize->value();
  for (const SliceCell& cell : cells) {
    const int32_t index =
        std::clamp(plot::ValueToColorIndex(static_cast<float>(cell.Value), 0, 0, false, 0), 0, plot::ColorTableSize - 1);
    const platform::Point at = map.PixelMapping().ToPixel(map.GenerateLatLonCoordinates(cell.X, cell.Y));
    const SliceCellSquare square = SliceCellSquareAt(at, shift, size, picture.Width(), picture.Height());
    if (square.Drawn) {
      canvas.brush = {table.Entry(index), platform::BrushStyle::Solid};
      canvas.FillRect(square.Square);
    }
    // Every tenth column shows its progress on the map.
    if (cell.Column % 10 == 0) picture.Repaint();
  }
  // Shows the cells drawn since the last progress repaint, such as those of column 25 when it is
  // the last one.
  picture.Repaint();
}

void TSnv3DAnalysis::ShowMapInWindow2() {
  // The map is laid over a white surface of its size, which leaves its colours as they are.
  const QImage& mapPicture = maps::GPSMapForm->Image1->Picture().Image();
  // Keeps the control at least one pixel wide and high when the map picture is empty.
  Image2->setFixedSize(std::max(mapPicture.width(), 1), std::max(mapPicture.height(), 1));
  platform::PaletteSurface& surface = Image2->DIBSurface();
  surface.Clear();
  Image2->SetTrueColorOverlay(QRect(0, 0, mapPicture.width(), mapPicture.height()),
                              mapPicture.convertToFormat(QImage::Format_RGB32));
  Image2->update();
}

// --- The line map --------------------------------------------------------------------------

void TSnv3DAnalysis::interactivechoice1Click() {
  SpeedButton18->setText(QStringLiteral("2D-int."));
  auto* map = new maps::TIntChoiceForm(this);
  maps::IntChoiceForm = map;
  Analysis3DState& a = Analysis3D;
  maps::LineMapRequest request;
  request.Opener = maps::LineMapOpener::ThreeDAnalysis;
  // Names are stored from index 1. The limit is needed because the callback below stores the full
  // number of chosen lines, which can be larger than the number of names kept.
  for (int32_t i = 1; i <= std::min(a.IntChoiceFileCount, Max2DFilesIn3DWindow); ++i) {
    const std::string& line = a.TwoDFileNames[static_cast<size_t>(i)];
    if (!line.empty()) request.Lines3DFileNames.push_back(line);
  }
  request.LoadChosenLines = [this, map](const std::vector<std::string>& chosen) {
    Analysis3DState& state = Analysis3D;
    // All old names are cleared first, so a shorter choice leaves none of them behind. An empty
    // choice ends with no names and a count of 0, and loads nothing.
    state.TwoDFileNames = {};
    const auto kept = std::min<size_t>(chosen.size(), Max2DFilesIn3DWindow);
    for (size_t k = 0; k < kept; ++k) state.TwoDFileNames[k + 1] = chosen[k];
    state.IntChoiceFileCount = static_cast<int32_t>(chosen.size());
    if (!chosen.empty()) LoadDataClick(map);
  };
  // The request, callback included, has to reach the map before the modal run, since this method
  // does not go on until that run ends.
  map->FormShow(request);
  RunWindowModally(*map);
}

void TSnv3DAnalysis::ShowLinesGenerateClick() {
  if (GenerateGroupBox == nullptr) return;
  if (maps::IntChoiceForm == nullptr) maps::IntChoiceForm = new maps::TIntChoiceForm(this);
  maps::TIntChoiceForm& map = *maps::IntChoiceForm;
  // A map that is already open is closed and then shown again with the new lines, so one form
  // serves repeated calls.
  if (map.isVisible()) map.close();
  const TGenerate3DPanel& panel = *GenerateGroupBox;
  const GenerateLineList lines = panel.ChosenLines();
  maps::LineMapRequest request;
  request.Opener = maps::LineMapOpener::ThreeDLinesGenerate;
  request.GenerationLines = lines.Names;
  request.Generation3DFolder = lines.Folder + "/";
  // The first sorting is by the coordinates of the file headers.
  request.GenerationUsesTraceHeaderCoordinates = panel.SortingBox->currentIndex() > 0;
  map.FormShow(request);
  // Shown without a modal run, unlike the interactive choice, so this method returns at once.
  map.show();
}

// --- The fixed-array window ------------------------------------------------------------------

void TSnv3DAnalysis::enter3DFixedArrayClick() {
  if (FixedArray3D_Form == nullptr) {
    FixedArray3D_Form = new TFixedArray3D_Form(this);
    // A child widget would otherwise be placed inside its parent; this flag makes it a window of
    // its own. The form is created once and reused later.
    FixedArray3D_Form->setWindowFlag(Qt::Window);
  }
  TFixedArray3D_Form& form = *FixedArray3D_Form;
  // A minimized form is restored first, or the modal run would block the program behind a window
  // the user cannot see.
  if (form.isVisible() && form.isMinimized()) form.showNormal();
  try {
    RunWindowModally(form);
  } catch (...) {
    // The main window is activated again after a failure as well as after a normal end, and the
    // exception is then passed on to the caller.
    FormActivate(enter3DFixedArray);
    throw;
  }
  FormActivate(enter3DFixedArray);
}

}  // namespace threed
