// What the web map draws besides the profile lines: the 2D window's picks coloured by time with
// their scale, the shots and receiver lines of the CMP geometry, and the outline of the 3D data.
#include <QCheckBox>
#include <QToolButton>
#include <algorithm>
#include <vector>

#include "maps/forms/GPSMapForm.h"
#include "maps/forms/MapColorScale.h"
#include "maps/forms/MapSpinEdit.h"
#include "pickfiles/PickState.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/TileMapWidget.h"
#include "plot/PlotState.h"
#include "shell/state/ShellState.h"
#include "velocity/EnsembleExtraction.h"
#include "velocity/VelocityState.h"

namespace maps {

namespace {

// The layer-show colour of a pick code: the code's last two digits, 100 for codes whose last
// two digits are not 1..99.
platform::Color CodeColor(int32_t code) {
  // For example, code 1234 gives entry 34, while code 200 leaves 0 and code -205 leaves -5, and
  // both of these become 100.
  int32_t entry = code % 100;
  if (entry < 1 || entry > 100) entry = 100;
  return shell::LayerShow.LayerShowColors[static_cast<size_t>(entry)];
}

// A polyline through `points` whose last point is drawn too (a line leaves out its end pixel).
void DrawPolyline(platform::Canvas& canvas, std::vector<platform::Point> points) {
  // Calling back() on an empty vector is undefined, so an empty path ends here.
  if (points.empty()) return;
  const platform::Point last = points.back();
  // Doubling the last point also gives a path of one point the two points of a line, and SetPixel
  // then colours that spot.
  points.push_back(last);
  canvas.Polyline(points);
  canvas.SetPixel(last.x, last.y, canvas.pen.color);
}

// The ellipse fills the box that reaches `radius` to each side of the centre. Pen and brush stay
// changed afterwards, so a caller that goes on to draw lines has to set its pen again.
void FilledCircle(platform::Canvas& canvas, platform::Point at, int32_t radius, platform::Color color) {
  canvas.pen = {color, 1};
  canvas.brush = {color, platform::BrushStyle::Solid};
  canvas.Ellipse(at.x - radius, at.y - radius, at.x + radius, at.y + radius);
}

}  // namespace

// Goes through latitude and longitude instead of scaling x and y directly, so a point lands where
// the map section in pixelMapping_ places it.
platform::Point TGPSMapForm::PixelOf(double x, double y) const {
  return pixelMapping_.ToPixel(GenerateLatLonCoordinates(x, y));
}

// Points exactly on an edge count as inside. The test relies on the left edge not exceeding the
// right one and the bottom not exceeding the top.
bool TGPSMapForm::InsideMapEdges(platform::MapCoordinate point) const {
  return point.Longitude >= MapLeftLongitude && point.Longitude <= MapRightLongitude &&
         point.Latitude >= MapBottomLatitude && point.Latitude <= MapTopLatitude;
}

void TGPSMapForm::ViewPicks() {
  const picks::TotalLineGraphRecord& set = picks::PickSets.ActLineGraph;
  const int32_t count = picks::ValidPickCount(picks::PickSets.ActLineGraphPointCount, set);
  // At least one pick is needed, because the minimum and maximum found below are dereferenced
  // without a further test.
  if (count < 1) return;
  const bool bitmap = InBitmapState();
  // The radius is one less than the width setting but never below 1: widths 1 and 2 both give 1,
  // and width 5 gives 4.
  const int32_t radius = std::max(PickWidth->value() - 1, 1);
  // The live map takes no pick circles, so its thinning leaves nothing to draw.
  const int32_t step = bitmap ? 1 : std::max(count / MaxPickNumber->value(), 1);
  if (bitmap) {
    // With slices shown, the picture already holds them and is not replaced by a fresh copy of the
    // map, so the picks are drawn over the slices.
    if (!ShowSlices->isChecked()) {
      GenerateMinMaxLatitudeAndLongitude();
      CopyGMapToImage();
      TMSFNCMaps1->hide();
      Image1->show();
    }
  } else {
    TMSFNCMaps1->ClearCircles();
    TMSFNCMaps1->Reload();
  }

  const auto [lowest, highest] = std::minmax_element(
      set.LineGraphValues.begin(), set.LineGraphValues.begin() + count,
      [](const picks::LineGraphValueRecord& a, const picks::LineGraphValueRecord& b) { return a.Time < b.Time; });
  // The times of the first and last pick in time order span the colour ramp and label the scale,
  // so both use the same range.
  const double minimum = lowest->Time;
  const double maximum = highest->Time;
  // Colouring by pick code needs three things together: 3D picks in use, the line mode, and
  // PickColorsDepth unticked. Otherwise the time of a pick decides its colour.
  const bool byCode =
      plot::PlotHost.PickUse3DPicks && MapMode == MapModeLines && !PickColorsDepth->isChecked();
  if (bitmap) {
    platform::Canvas& canvas = Image1->Picture().GetCanvas();
    // Pick numbers run from 1 to count, while the array starts at 0, hence the i - 1 below.
    for (int32_t i = step; i <= count; i += step) {
      const picks::LineGraphValueRecord& pick = set.LineGraphValues[static_cast<size_t>(i - 1)];
      const platform::MapCoordinate point = GenerateLatLonCoordinates(pick.ReceiverX, pick.ReceiverY);
      if (!InsideMapEdges(point)) continue;
      const platform::Color color = byCode ? CodeColor(pick.Code) : PickRampColor(pick.Time, minimum, maximum);
      FilledCircle(canvas, pixelMapping_.ToPixel(point), radius, color);
    }
  }
  // Follows the circles, so that the profile lines lie over the picks and not under them.
  ReplotAllLines();
  if (!bitmap) return;
  platform::QtPicture& picture = Image1->Picture();
  // The scale sits in the lower left corner: in a picture 900 pixels high it begins at 700 and
  // takes up the last 200.
  DrawMapColorScale(picture.GetCanvas(), platform::clWhite, 0, picture.Height() - 200, 50, 200, "pick-trv",
                    ScaleKindPickTimes, minimum, maximum);
  picture.Repaint();
  // Kept last, after the lines and the scale are on the picture, so that a later
  // RestoreCleanPicture brings them back together with the picks.
  KeepCleanPicture();
}

// Draws each shot as a red circle and its receivers as one line, either as map objects or on the
// picture. ActualShot gets the highlighted line; AllShots affects nothing but the width.
void TGPSMapForm::ViewCMPGeometry(bool AllShots, int32_t ActualShot) {
  MapCurrentShot = ActualShot;
  TMSFNCMaps1->ClearPolylines();
  TMSFNCMaps1->ClearPolygons();
  TMSFNCMaps1->ClearCircles();
  // A line width of 0 means no geometry: the objects cleared above stay away and nothing new is
  // drawn.
  if (LineWidth->value() == 0) return;
  const bool bitmap = InBitmapState();
  // Drawing on the picture cannot be cleared like map objects, so the kept picture is put back
  // before the shots are drawn anew.
  if (bitmap) RestoreCleanPicture();
  // Showing all shots takes one off the width, with 1 as the least. Width 3 gives 2 and a radius
  // of 10; width 1 stays 1 with a radius of 5.
  const int32_t width = AllShots ? std::max(LineWidth->value() - 1, 1) : LineWidth->value();
  const int32_t radius = 5 * width;

  const velocity::CMPGeometryArrayState& g = velocity::CMPGeometryArrays;
  // The traces of every shot from one pass over the shot numbers.
  const velocity::EnsembleIndex shots(velocity::EnsembleKind::Shot, g.CMPIndexTraceCount, 1, g.LastShot);
  std::vector<velocity::EnsembleEntry> lists;
  platform::Canvas& canvas = Image1->Picture().GetCanvas();
  const platform::Color strokeColor = ButtonColor(*LineColor);
  std::vector<platform::MapCoordinate> path;
  std::vector<platform::Point> pixels;
  for (int32_t s = shots.Lowest(); s <= shots.Highest(); ++s) {
    velocity::CollectEnsembleTraces(shots, s, lists);
    // Entry 0 of the list is not used as a trace here, so a list of fewer than two entries means a
    // shot without traces.
    if (lists.size() < 2) continue;
    // Sorting comes before the first use of lists[1], whose trace supplies the shot position, and
    // it also fixes the order in which the receivers are joined.
    velocity::SortEnsembleTraces(velocity::EnsembleKind::Shot, lists);
    const auto first = static_cast<size_t>(lists[1].TraceNumber);
    const platform::MapCoordinate shot = GenerateLatLonCoordinates(g.GeometryShotX[first], g.GeometryShotY[first]);
    if (!bitmap) {
      TMSFNCMaps1->BeginUpdate();
      // The returned reference is filled in at once, before another object is added to the map.
      platform::MapCircle& circle = TMSFNCMaps1->AddCircle(shot, radius);
      circle.FillColor = platform::clRed;
      circle.FillOpacity = 50;
      circle.StrokeColor = strokeColor;
      circle.StrokeWidth = 1;
      TMSFNCMaps1->EndUpdate();
    } else if (InsideMapEdges(shot)) {
      FilledCircle(canvas, pixelMapping_.ToPixel(shot), radius, platform::clRed);
    }
    path.clear();
    pixels.clear();
    for (size_t k = 1; k < lists.size(); ++k) {
      const auto t = static_cast<size_t>(lists[k].TraceNumber);
      const platform::MapCoordinate receiver =
          GenerateLatLonCoordinates(g.GeometryReceiverX[t], g.GeometryReceiverY[t]);
      if (bitmap) {
        pixels.push_back(pixelMapping_.ToPixel(receiver));
      } else {
        path.push_back(receiver);
      }
    }
    // The actual shot gets a red line of the full width, the others a blue line one pixel wide.
    const bool highlighted = ActualShot == s;
    const platform::Color color = highlighted ? platform::clRed : platform::clBlue;
    const int32_t lineWidth = highlighted ? width : 1;
    if (bitmap) {
      canvas.pen = {color, lineWidth};
      // The points are moved out here, as the path is in the other branch. Both vectors are
      // cleared at the start of the next shot, which makes them usable again.
      DrawPolyline(canvas, std::move(pixels));
    } else {
      platform::MapPolyline& line = TMSFNCMaps1->AddPolyline(std::move(path));
      line.StrokeColor = color;
      line.StrokeWidth = lineWidth;
    }
  }
  if (bitmap) Image1->Picture().Repaint();
}

void TGPSMapForm::View3DSurface() {
  const WebMapRequest& r = Request;
  // The first corner is repeated at the end, which closes the rectangle when the five points are
  // joined.
  const std::vector<std::pair<double, double>> corners = {{r.View3DXStart, r.View3DYStart},
                                                          {r.View3DXEnd, r.View3DYStart},
                                                          {r.View3DXEnd, r.View3DYEnd},
                                                          {r.View3DXStart, r.View3DYEnd},
                                                          {r.View3DXStart, r.View3DYStart}};
  std::vector<platform::MapCoordinate> path;
  std::vector<platform::Point> pixels;
  for (const auto& [x, y] : corners) {
    path.push_back(GenerateLatLonCoordinates(x, y));
    // The pixels have to be computed in this loop, because `path` is moved into the map line right
    // after it.
    pixels.push_back(pixelMapping_.ToPixel(path.back()));
  }
  const platform::Color color = ButtonColor(*LineColor);
  platform::MapPolyline& line = TMSFNCMaps1->AddPolyline(std::move(path));
  line.StrokeColor = color;
  line.StrokeWidth = LineWidth->value();
  // Before the first picture of the map there is nothing to draw on.
  platform::QtPicture& picture = Image1->Picture();
  if (picture.Width() == 0 || picture.Height() == 0) return;
  // The map line takes the width setting as it stands, even 0, while the pen on the picture is at
  // least 1 wide.
  picture.GetCanvas().pen = {color, std::max(LineWidth->value(), 1)};
  DrawPolyline(picture.GetCanvas(), std::move(pixels));
  Image1->raise();
  picture.Repaint();
}

}  // namespace maps
