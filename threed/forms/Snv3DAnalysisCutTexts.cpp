// The 3D data interpretation window's texts and sketches of the cut shown: its position text and
// titles, the lines of the scroll memo, the cube icon with the plane of the cut and the list of
// layouts of the windows view.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <array>

#include "platform/qt/ImageControl.h"
#include "plot/PlotState.h"
#include "plot/Units.h"
#include "shell/numeric/NumericRoutines.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"
#include "threed/CutGeometry.h"
#include "threed/forms/Snv3DAnalysis.h"

namespace threed {
namespace {

// A format without decimals is written in general notation, any other with fixed decimals; the
// reduce flag only influences the choice of format.
std::string CoordinateText(double value, bool reduce) {
  const LabelNumberFormat format = ChooseLabelNumberFormat(value, reduce);
  return format.Decimals == 0 ? shell::FormatGeneral(value, format.Digits)
                              : shell::FormatFixed(value, format.Digits, format.Decimals);
}

// The time factor of the velocity unit: velocity x time x factor is a distance.
float VelocityTimeFactor() {
  // Both factors are output arguments preset to 1; the second is required by the call but not used
  // here.
  float f1 = 1;
  float f2 = 1;
  plot::GetVelocityUnitAndFactors(f1, f2, shell::FileHeader.VelocityDimension, true);
  return f1;
}

// The vertical axis of the data is a time (its unit is no distance unit).
bool TimeUnitIsTime() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  return h.TimeDimension.Str() != h.DistanceDimension.Str();
}

}  // namespace

// Does more than build a string: it also sets both cut labels, the current coordinate of the
// active cut direction and the position stored for the current window. A call for another cut
// therefore replaces this state, which FillScrollMemo has to allow for.
void TSnv3DAnalysis::FormatCutPositionText(int32_t cutNumber, std::string& text) {
  const Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  v.CutLabel2.clear();
  // Cuts count from 1, so cut 1 lies at the origin. With origin 100 and increment 0.5, cut 5 is at
  // 102.
  const double c = v.ScrollOrigin + (cutNumber - 1) * v.ScrollIncrement;
  text = CoordinateText(c, false);
  double& shown = a.XCutsMode ? v.CurrentPointX : a.YCutsMode ? v.CurrentPointY : v.CurrentPointTime;
  shown = c;
  // The upper bound is inclusive, so the array needs MaxCutWindows + 1 slots.
  v.WindowCutPositions[static_cast<size_t>(std::clamp(v.CurrentWindow, 0, MaxCutWindows))] = c;
  const std::string sorting = shell::FileHeader.SortingType.Str();
  const bool snapshots = sorting == "FD-Snapshots";
  const bool xyz = sorting == "xyz-data";
  bool withDepth = false;
  if (a.XCutsMode) {
    v.CutLabel1 = "x: " + text;
  } else if (a.YCutsMode) {
    // For snapshots the second direction is the time axis, so the depth belongs to these cuts and
    // not to the slices, whose position is already a z.
    v.CutLabel1 = (snapshots ? "t: " : "y: ") + text;
    withDepth = snapshots;
  } else {
    v.CutLabel1 = (snapshots || xyz ? "z: " : "t: ") + text;
    withDepth = !snapshots && !xyz;
  }
  if (withDepth && v.View3DDepthAxis) {
    // Half the velocity, because the time is two-way: 2000 x 0.5 x 1.5 gives 1500 with a unit
    // factor of 1.
    const double depth = plot::PlotGlobals.DepthAxisVelocity * 0.5 * c * VelocityTimeFactor();
    v.CutLabel2 = "d: " + (snapshots ? shell::FormatGeneral(depth, 7) : CoordinateText(depth, true));
  }
}

void TSnv3DAnalysis::FillScrollMemo(const std::string& positionText, int32_t cutNumber) {
  const Analysis3DState& a = Analysis3D;
  CutViewState& v = CutView;
  ScrollMemo->clear();
  const std::string sorting = shell::FileHeader.SortingType.Str();
  const std::string n = std::to_string(cutNumber);
  const char* axis = a.XCutsMode ? "x" : a.YCutsMode ? "y" : "z";
  if (sorting == "FD-Snapshots") {
    const char* line = a.XCutsMode ? "actual x-pos at: " : a.YCutsMode ? "actual snapshottime: " : "actual z-pos at: ";
    ScrollMemo->appendPlainText(QString::fromStdString(line + positionText));
  } else if (sorting == "xyz-data" || !a.SlicesMode) {
    ScrollMemo->appendPlainText(QString::fromStdString(n + ". actual " + axis + "-line at: " + positionText));
  } else if (a.CutSmoothing < 2) {
    ScrollMemo->appendPlainText(QString::fromStdString(n + ".actual timeslice at: " + positionText));
  } else {
    // The smoothing window reaches half its width to both sides, by integer division: width 5 at
    // cut 10 covers 8 to 12. At cut 1 the start is held at 1 and the range is 1 to 3.
    const int32_t first = std::max(cutNumber - a.CutSmoothing / 2, 1);
    const int32_t last = cutNumber + a.CutSmoothing / 2;
    std::string from;
    std::string to;
    FormatCutPositionText(first, from);
    // Must be saved before the next call, which overwrites CurrentPointTime with the position of
    // the last cut.
    const double firstPosition = v.CurrentPointTime;
    FormatCutPositionText(last, to);
    // The slice is placed at the middle of its range. With origin 0 and increment 2, cuts 8 and 12
    // lie at 14 and 22, giving 18, the position of cut 10. The window's stored position must
    // follow, as it still holds that of the last cut.
    v.CurrentPointTime = (firstPosition + v.CurrentPointTime) / 2;
    v.WindowCutPositions[static_cast<size_t>(std::clamp(v.CurrentWindow, 0, MaxCutWindows))] = v.CurrentPointTime;
    ScrollMemo->appendPlainText(QString::fromStdString(n + ".act.slice from " + from + " to " + to));
  }
  const float velocity = plot::PlotGlobals.DepthAxisVelocity;
  if (a.SlicesMode && sorting != "FD-Snapshots" && sorting != "xyz-data" && velocity != 0) {
    const bool time = TimeUnitIsTime();
    // A vertical axis that is already a distance is taken as depth unchanged, and the velocity is
    // then left out of the line.
    const double f = time ? velocity * 0.5 * VelocityTimeFactor() : 1.0;
    std::string line = "depth: " + shell::FormatGeneral(f * (v.ScrollOrigin + (cutNumber - 1) * v.ScrollIncrement), 5);
    if (time) {
      line += " at v=" + shell::FormatGeneral(velocity, 5) + "[" + shell::FileHeader.VelocityDimension.Str() + "]";
    }
    ScrollMemo->appendPlainText(QString::fromStdString(line));
  }
  if (minmaxvalues1->isChecked()) {
    // Largest amplitude regardless of sign: a minimum of -300 and a maximum of 250 give 300.
    // CutMax needs no abs, since a negative maximum implies a minimum of at least the same size.
    const double largest = std::max(std::abs(v.CutMin), v.CutMax);
    ScrollMemo->appendPlainText(QString::fromStdString("mean: " + shell::FormatFixed(v.CutMeanAbs, 7, 0) +
                                                       " max.: " + shell::FormatFixed(largest, 7, 0)));
  }
}

void TSnv3DAnalysis::DrawCubePositionIcon(int32_t cutNumber, bool newFrame, platform::ImageControl* image) {
  const Analysis3DState& a = Analysis3D;
  const CutViewState& v = CutView;
  platform::ImageControl* icon = image != nullptr ? image : CubeImage;
  platform::Picture& picture = icon->Picture();
  const int32_t width = icon->width();
  // The cube is drawn obliquely: front edge e, with the depth edge going r to the right and r up.
  // Width 100 gives e = 57 and r = 40, so the drawing spans 97 pixels. Only the width sets the
  // scale.
  const auto e = static_cast<int32_t>(std::trunc(width / 1.707)) - 1;
  const int32_t r = shell::RoundHalfEven(0.707 * e);
  // Without a new frame the plane is drawn over the existing picture, and planes from earlier
  // calls stay visible.
  if (newFrame) {
    picture.SetSize(width, icon->height());
    platform::Canvas& canvas = picture.GetCanvas();
    canvas.brush.color = platform::clWhite;
    canvas.FillRect({0, 0, width, icon->height()});
    canvas.pen = {};
    canvas.pen.style = v.XYZCutsMode ? platform::PenStyle::Dot : platform::PenStyle::Solid;
    using P = platform::Point;
    if (v.XYZCutsMode) {
      // Traces the left and back faces as one closed line, leaving out the edge they share.
      const std::array<P, 7> outline{P{0, r}, P{0, r + e}, P{r, e}, P{r + e, e}, P{r + e, 0}, P{r, 0}, P{0, r}};
      canvas.Polyline(outline);
    } else {
      const std::array<P, 5> front{P{0, r}, P{0, r + e}, P{e, r + e}, P{e, r}, P{0, r}};
      const std::array<P, 4> top{P{0, r}, P{r, 0}, P{r + e, 0}, P{e, r}};
      const std::array<P, 3> side{P{e, r + e}, P{r + e, e}, P{r + e, 0}};
      canvas.Polyline(front);
      canvas.Polyline(top);
      canvas.Polyline(side);
    }
  }
  platform::Canvas& canvas = picture.GetCanvas();
  // The frame may have left the pen dotted; the plane is always solid.
  canvas.pen.style = platform::PenStyle::Solid;
  if ((a.WindowsMode || a.ScrollMode) && v.CutCount > 0) {
    using P = platform::Point;
    // The count test above prevents a division by zero. The last cut gives 1 and falls on the far
    // face of the cube.
    const double share = static_cast<double>(cutNumber) / v.CutCount;
    std::array<P, 5> plane{};
    if (a.XCutsMode) {
      // An x-cut moves to the right: cut 10 of 50 with e = 57 gives g = 11.
      const int32_t g = shell::RoundHalfEven(share * e);
      canvas.pen.color = platform::clGreen;
      plane = {P{g, r}, P{g + r, 0}, P{g + r, e}, P{g, e + r}, P{g, r}};
    } else if (a.SlicesMode) {
      const int32_t g = r + shell::RoundHalfEven(share * e);
      canvas.pen.color = platform::clBlue;
      plane = {P{0, g}, P{r, g - r}, P{e + r, g - r}, P{e, g}, P{0, g}};
    } else {
      // A y-cut moves along the depth edge, right and up by the same amount, hence the extra
      // 0.707; at share 1, g equals r, the back face.
      const int32_t g = shell::RoundHalfEven(share * e * 0.707);
      canvas.pen.color = platform::clRed;
      plane = {P{g, r - g}, P{e + g, r - g}, P{e + g, r + e - g}, P{g, r + e - g}, P{g, r - g}};
    }
    canvas.Polyline(plane);
  }
  icon->update();
}

void TSnv3DAnalysis::FillWindowCombinations(int32_t& windowCount, int32_t& columns, int32_t& rows) {
  // Leaves the list, columns and rows as they were.
  if (windowCount <= 0) return;
  const WindowCombinationList list = WindowCombinationsFor(windowCount);
  // Keeps clearing and refilling the list from emitting selection signals as if the user had
  // picked a layout; signals resume when the method returns.
  const QSignalBlocker blocker(WindowCombinations);
  WindowCombinations->clear();
  for (const std::string& text : list.Texts) WindowCombinations->addItem(QString::fromStdString(text));
  WindowCombinations->setCurrentIndex(list.Shown);
  columns = list.Columns;
  rows = list.Rows;
}

}  // namespace threed
