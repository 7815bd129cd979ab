// The plot methods of the 3D cube window: the data and pick modes of "load", the hodogram, the
// profile geometry, the borehole with its migrated reflector points, the tomography rays and
// the picks of the line-choice map.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/Hodogram.h"
#include "pickfiles/PickMarks.h"
#include "pickfiles/PickState.h"
#include "platform/qt/ColorScale.h"
#include "platform/qt/NumericLabel.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Rot3DView.h"
#include "plot/ColorMapping.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/profile/WholeFileScanSupport.h"
#include "shell/state/ShellState.h"
#include "threed/ThreeDState.h"
#include "threed/forms/Cube3DForm.h"
#include "threed/forms/CubeTypedNumbers.h"

namespace threed {
namespace {

// The hourglass while a plot runs.
class CubeWaitCursor {
 public:
  CubeWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~CubeWaitCursor() { QApplication::restoreOverrideCursor(); }
  // Qt keeps override cursors on a stack, so each one set needs exactly one restore; a copy would
  // restore once too often.
  CubeWaitCursor(const CubeWaitCursor&) = delete;
  CubeWaitCursor& operator=(const CubeWaitCursor&) = delete;
};

char CubeFirstLetter(std::string_view text) {
  // toupper needs a value in the unsigned char range, so the char is cast first. An empty text
  // gives '\0', which matches no letter.
  return text.empty() ? '\0' : static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
}

// Colour-table entry q of the display palette.
platform::Color CubePaletteColor(int32_t q) {
  const plot::TColorTable& t = plot::Palettes.ColorTable;
  // An entry outside the table takes the nearest end, so -3 reads entry 0.
  const auto i = static_cast<size_t>(std::clamp(q, 0, plot::ColorTableSize - 1));
  return platform::RgbColor(t.Red[i], t.Green[i], t.Blue[i]);
}

// The colour of a pick by its code, or blue.
platform::Color CubePickColor(int32_t code, bool useCode) {
  return useCode ? shell::LayerShow.LayerShowColors[static_cast<size_t>(picks::LayerShowColorIndexOfCode(code))]
                 : platform::clBlue;
}

// The lines of a text file with at least `count` numbers, numbers `first` .. `first` + 2 of each
// as x, y and z. False when the file cannot be opened.
bool ReadCubePointFile(const std::string& name, size_t first, size_t count, std::vector<std::array<double, 3>>& points) {
  std::ifstream in(name);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<double> numbers = NumbersOfLine(line);
    // Blank lines and lines with too few numbers are passed over. `first` + 2 must stay below
    // `count` for the reads that follow; the callers pass 3 with 6 and 4 with 7.
    if (numbers.size() < count) continue;
    points.push_back({numbers[first], numbers[first + 1], numbers[first + 2]});
  }
  return true;
}

// One ray of a tomography data file.
struct CubeRay {
  double Time = 0;
  std::array<double, 3> Shot{};
  std::array<double, 3> Receiver{};
};

}  // namespace

// The callers hand over marks already scaled to the box, so this also undoes the grid scale
// factors and origins that PlotDataOrPicks leaves in the chart.
void TCube3DForm::StartBoxPlot() {
  platform::Rot3DChart& chart = Rot3D1->Chart();
  chart.Clear();
  chart.ScaleFactX = chart.ScaleFactY = chart.ScaleFactZ = 1;
  chart.OriginX = chart.OriginY = chart.OriginZ = chart.BoundBoxSize / 2;
  chart.ColorData = platform::clBlue;
}

void TCube3DForm::MarkInBox(const CubeMark& mark) { Rot3D1->Chart().MarkAt(mark.X, mark.Y, mark.Z, MarkKind()); }

// Ends a plot that ran through. A plot method that returns early skips it, so the count shown is
// then still that of the plot before.
void TCube3DForm::Finish(int64_t marks) {
  Rot3D1->MakeVisible();
  NrOfPointsFound->SetValue(static_cast<double>(marks));
}

void TCube3DForm::LoadDataClick() {
  switch (CubeViewMode) {
    case 5:
      PlotXYZCoordinatesOfBoreholeANDGVMigData(shell::Globals.ProjectDir + "/ASCII/emrbohr.txt",
                                               picks::PickSaveShared.MigrationFileName);
      return;
    case 6:
      PlotTomographyRaysInto3DCube(Cube3DView.TomographyDataFileName, Cube3DView.ShowColorRays);
      return;
    // The file, and for the hodogram the cursor position, come in as arguments of the plot methods
    // and are not kept in the form, so "load" has nothing to replot from and leaves the chart
    // alone.
    case 2:
    case 4: return;
    default: PlotDataOrPicks();
  }
}

void TCube3DForm::PlotDataOrPicks() {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Mode 3 passes through here too, so its points need the line and trace counts, the sample count
  // and the loaded flag to be set before the plot.
  if (LineCount3D < 1 || TracesPerLine3D < 1 || h.NumberOfSamples == 0 || !Analysis3D.Primary3DFileLoaded) return;
  // Both edits are taken before the chart is touched, so a refused text leaves the old plot
  // standing. The threshold is stored first and stays taken even when the point limit is then
  // refused.
  if (!TakeTypedReal(*SpinEdit1, threshold_)) return;
  if (!TakeTypedPointLimit(*MaxNumberOfPointsEdit, Cube3DView.CubeMaxPoints)) return;
  // Set after the edits are taken, so that their messages do not appear under the hourglass; the
  // destructor ends it on every way out.
  CubeWaitCursor wait;
  // Any other pair of names, empty ones included, counts as lines along Y. 50 lines of 200 traces
  // give nx 200 and ny 50 when this is true, and nx 50 and ny 200 otherwise.
  const bool linesAlongX = CubeFirstLetter(h.ProfileDirection) == 'X' && CubeFirstLetter(h.ProfileConstant) == 'Y';
  const int32_t nx = linesAlongX ? TracesPerLine3D : LineCount3D;
  const int32_t ny = linesAlongX ? LineCount3D : TracesPerLine3D;
  const int32_t nz = h.NumberOfSamples;
  CubeGrid grid;
  grid.Stretch = StretchOfCube(nx, ny, nz);
  grid.Dx = linesAlongX ? h.TraceIncrement : h.LineIncrement;
  grid.Dy = linesAlongX ? h.LineIncrement : h.TraceIncrement;
  grid.Dz = h.TimeIncrement;
  grid.Sx = static_cast<float>(linesAlongX ? h.ProfileStart : h.ConstantStart);
  grid.Sy = static_cast<float>(linesAlongX ? h.ConstantStart : h.ProfileStart);
  grid.Sz = static_cast<float>(h.StartTime);
  const CubeStretch& s = grid.Stretch;
  platform::Rot3DChart& chart = Rot3D1->Chart();
  // The chart's axes are exchanged against the grid's: chart X carries time, chart Y the grid's y
  // and chart Z the grid's x. The factors bring the stretched grid to the size of the box.
  chart.ScaleFactZ = chart.BoundBoxSize / s.Nx;
  chart.ScaleFactY = chart.BoundBoxSize / s.Ny;
  chart.ScaleFactX = chart.BoundBoxSize / s.Nz;
  chart.OriginZ = s.Nx / 2;
  chart.OriginY = s.Ny / 2;
  chart.OriginX = s.Nz / 2;
  chart.Clear();
  // Picks use the scale factors and origins just set for the block, so both kinds of plot share
  // one geometry.
  if (CubeViewMode == 1 || CubeViewMode == 3) {
    PlotPicksOnGrid(grid);
    return;
  }
  const CubeDataRequest request{&Primary3DData, nx, ny, nz, threshold_, PolarityBox->currentIndex(),
                                Cube3DView.CubeMaxPoints, ColorRadioGroup->ItemIndex() == 1};
  const CubeDataPoints points = CollectCubeDataPoints(request);
  const int32_t kind = MarkKind();
  for (const CubeMark& m : points.Marks) {
    // Key 0 means plain blue, so a mark is never drawn with palette entry 0.
    chart.ColorData = m.Key == 0 ? platform::clBlue : CubePaletteColor(m.Key);
    chart.MarkAt(m.X, m.Y, m.Z, kind);
  }
  Finish(static_cast<int64_t>(points.Marks.size()));
}

void TCube3DForm::PlotPicksOnGrid(const CubeGrid& grid) {
  // The caller has cleared the chart by now, so a grid without positive increments leaves an empty
  // box and the old count.
  if (grid.Dx <= 0 || grid.Dy <= 0 || grid.Dz <= 0) return;
  const bool travelTimes = CubeViewMode == 3;
  const picks::TotalLineGraphRecord& set = travelTimes ? Cube3DView.TravelTimePicks : picks::PickSets.ActLineGraph;
  const int32_t count = picks::ValidPickCount(
      travelTimes ? Cube3DView.TravelTimePickCount : picks::PickSets.ActLineGraphPointCount, set);
  std::vector<CubePick> picks;
  picks.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    const picks::LineGraphValueRecord& p = set.LineGraphValues[static_cast<size_t>(i)];
    // The source position places the pick here, whereas PlotAct3DPicksInto3DCube uses the receiver
    // position.
    picks.push_back({p.SourceX, p.SourceY, p.Time, p.Code});
  }
  const bool xyzData = Analysis3D.Data3DFormats[1] == XyzGridFormat;
  const std::vector<CubeMark> marks =
      CubePickMarks(picks, grid, xyzData, Reader3D.ZStart3D[1], Cube3DView.CubeMaxPoints);
  platform::Rot3DChart& chart = Rot3D1->Chart();
  const int32_t kind = MarkKind();
  for (const CubeMark& m : marks) {
    // The 3D window has no "use code" box yet: its picks are drawn in blue.
    chart.ColorData = CubePickColor(m.Key, false);
    chart.MarkAt(m.X, m.Y, m.Z, kind);
  }
  Finish(static_cast<int64_t>(marks.size()));
}

// Reads the window of three traces first and draws afterwards. The header of `InputDatafile` is
// read into the shared FileHeader, so each exit from then on reads that of listed file 1 again.
void TCube3DForm::PlotHodogramAndTracesInto3DCube(const std::string& InputDatafile, double HodogramWindow, double ActTime,
                                                  int32_t& ActTraceNumber, int32_t, int32_t, int32_t Actcomp,
                                                  int32_t analysisStart) {
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Written as !(x > 0) so that a NaN is refused along with zero and negative values.
  if (InputDatafile.empty() || !(HodogramWindow > 0) || !(h.TimeIncrement > 0)) return;
  // The window must round to at least one sample. With an increment of 4, a window of 2 gives 0.5,
  // which rounds to the even 0 and is refused; a window of 3 gives 0.75, rounds to 1 and goes on.
  if (!(std::nearbyint(HodogramWindow / h.TimeIncrement) > 0)) return;
  if (!shell::ReadDataFileHeader(InputDatafile)) {
    shell::ReadListedFileHeader(1);
    return;
  }
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, InputDatafile)) {
    shell::ReadListedFileHeader(1);
    return;
  }
  // Trace 8 as component 2 gives 7, the first of the group 7, 8, 9. The caller's variable is
  // changed, so a second call needs the trace number under the cursor again, not the result of
  // this one.
  ActTraceNumber = ActTraceNumber - Actcomp + 1;
  // Components and samples count from 1; element 0 of either is not used.
  std::array<std::vector<float>, 4> c;
  const bool read = analysis::ReadThreeComponentWindow(file, ActTraceNumber, HodogramWindow, ActTime, analysisStart, c);
  file.Close();
  file.ClearIoResult();
  shell::ReadListedFileHeader(1);
  platform::Rot3DChart& chart = Rot3D1->Chart();
  chart.AxisNames[1] = "x (North)";
  chart.AxisNames[2] = "y (East)";
  chart.Clear();
  chart.ColorData = platform::clBlue;
  int64_t plotted = 0;
  if (read) {
    // One maximum over all three components keeps their amplitudes in proportion, and with it the
    // direction of the motion. All-zero traces leave it at 0, which skips the division below and
    // plots no marks.
    float amax = 0;
    for (size_t comp = 1; comp <= 3; ++comp) {
      for (size_t k = 1; k < c[comp].size(); ++k) amax = std::max(amax, std::fabs(c[comp][k]));
    }
    if (amax > 0) {
      chart.ScaleFactX = chart.ScaleFactY = chart.ScaleFactZ = 1;
      // Amplitudes swing about 0, so the origin is 0 here and not the box centre.
      chart.OriginX = chart.OriginY = chart.OriginZ = 0;
      const auto n = static_cast<int64_t>(c[1].size()) - 1;
      const int32_t step = CubeThinningStep(n, CubeMaxHodogramPoints);
      // The largest amplitude reaches the box side: with a box of 100 and amax 20 the scale is
      // 2.5, and -20 lands at -50.
      const double scale = chart.BoundBoxSize * 0.5 / amax;
      const int32_t kind = MarkKind();
      for (int64_t k = 1; k <= n; ++k) {
        // Thins evenly over the window: a step of 3 draws samples 3, 6, 9 and so on.
        if (k % step != 0) continue;
        const auto i = static_cast<size_t>(k);
        chart.MarkAt(scale * c[3][i], scale * c[1][i], scale * c[2][i], kind);
        ++plotted;
      }
    }
  }
  Finish(plotted);
}

void TCube3DForm::PlotXYZCoordinatesOfSourceAndReceiverInto3DCube(const std::string& InputDatafile) {
  if (InputDatafile.empty() || !shell::ReadDataFileHeader(InputDatafile)) {
    // An empty name has not touched FileHeader, so only a failed read needs the listed header
    // back.
    if (!InputDatafile.empty()) shell::ReadListedFileHeader(1);
    return;
  }
  platform::RecordFile file;
  if (!shell::OpenTraceFileQuietly(file, InputDatafile)) {
    shell::ReadListedFileHeader(1);
    return;
  }
  // Taken while FileHeader still describes `InputDatafile`; the header of listed file 1 replaces
  // it after the loop.
  const int32_t traces = shell::FileHeader.NumberOfTraces;
  const int32_t format = shell::FileHeader.DataFormat;
  std::vector<unsigned char> buffer;
  shell::TTraceHeader t{};
  std::vector<std::array<double, 6>> positions;
  for (int32_t i = 1; i <= traces; ++i) {
    // A file that ends early still plots the traces read so far.
    if (!shell::ReadTraceHeaderOf(file, format, buffer, t)) break;
    positions.push_back({t.ShotX, t.ShotY, t.ShotZ, t.RecX, t.RecY, t.RecZ});
  }
  file.Close();
  file.ClearIoResult();
  shell::ReadListedFileHeader(1);
  CubeExtents e;
  for (size_t i = 0; i < positions.size(); ++i) {
    const std::array<double, 6>& p = positions[i];
    // Starting from the first shot keeps the default 0 out of the extents: x from 5000 to 6000
    // would otherwise be fitted as 0 to 6000.
    if (i == 0) e = CubeExtents::Of(p[0], p[1], p[2]);
    e.Include(p[0], p[1], p[2]);
    e.Include(p[3], p[4], p[5]);
  }
  platform::Rot3DChart& chart = Rot3D1->Chart();
  StartBoxPlot();
  const CubeBox box = FitCubeBox(e, NoXYDistortion->ItemIndex(), false);
  for (const std::array<double, 6>& p : positions) {
    chart.ColorData = platform::clBlue;
    MarkInBox(CubeBoxMark(box, chart.BoundBoxSize, p[0], p[1], p[2], false));
    chart.ColorData = platform::clRed;
    MarkInBox(CubeBoxMark(box, chart.BoundBoxSize, p[3], p[4], p[5], false));
  }
  // One shot and one receiver mark per trace, repeated positions included: 48 traces of a single
  // shot count as 96.
  Finish(2 * static_cast<int64_t>(positions.size()));
}

void TCube3DForm::PlotXYZCoordinatesOfBoreholeANDGVMigData(const std::string& BoreholeDataFile,
                                                           const std::string& GVMigDAtaFile) {
  if (BoreholeDataFile.empty()) return;
  std::vector<std::array<double, 3>> borehole;
  std::vector<std::array<double, 3>> reflectors;
  // Positions count from 0, so the path takes the fourth to sixth number of a line and the
  // reflectors the fifth to seventh. Both files must open before the chart is cleared, or the old
  // plot stays.
  if (!ReadCubePointFile(BoreholeDataFile, 3, 6, borehole)) return;
  if (!ReadCubePointFile(GVMigDAtaFile, 4, 7, reflectors)) return;
  // An empty path leaves the extents at 0 on every axis for the reflector points to extend.
  CubeExtents e;
  if (!borehole.empty()) e = CubeExtents::Of(borehole[0][0], borehole[0][1], borehole[0][2]);
  for (const auto& p : borehole) e.Include(p[0], p[1], p[2]);
  for (const auto& p : reflectors) e.Include(p[0], p[1], p[2]);
  platform::Rot3DChart& chart = Rot3D1->Chart();
  StartBoxPlot();
  // The last argument must be the same here and in the CubeBoxMark calls below; the other box
  // plots pass false to both.
  const CubeBox box = FitCubeBox(e, NoXYDistortion->ItemIndex(), true);
  chart.ColorData = platform::clRed;
  for (const auto& p : borehole) MarkInBox(CubeBoxMark(box, chart.BoundBoxSize, p[0], p[1], p[2], true));
  chart.ColorData = platform::clBlue;
  for (const auto& p : reflectors) MarkInBox(CubeBoxMark(box, chart.BoundBoxSize, p[0], p[1], p[2], true));
  Finish(static_cast<int64_t>(borehole.size() + reflectors.size()));
}

void TCube3DForm::PlotTomographyRaysInto3DCube(const std::string& InputDatafile, bool ShowRayColors) {
  if (InputDatafile.empty()) return;
  std::ifstream in(InputDatafile);
  if (!in) return;
  std::vector<CubeRay> rays;
  CubeExtents e = CubeExtents::Open();
  std::string line;
  while (std::getline(in, line)) {
    const std::vector<double> v = NumbersOfLine(line);
    if (v.size() < 8) continue;
    // The first number is the time, the third to fifth are the shot and the last three used the
    // receiver; the second is not used.
    rays.push_back({v[0], {v[2], v[3], v[4]}, {v[5], v[6], v[7]}});
    e.Include(v[2], v[3], v[4]);
    e.Include(v[5], v[6], v[7]);
  }
  platform::Rot3DChart& chart = Rot3D1->Chart();
  StartBoxPlot();
  const CubeBox box = FitCubeBox(e, NoXYDistortion->ItemIndex(), false);
  Cube3DViewState& view = Cube3DView;
  // A reversed range, such as 5 to 3, becomes 0 to 0 in the shared view state and stays so for
  // later plots.
  if (view.ShowRayMinVel > view.ShowRayMaxVel) view.ShowRayMinVel = view.ShowRayMaxVel = 0;
  const double vmin = view.ShowRayMinVel;
  const double vmax = view.ShowRayMaxVel;
  const bool seismic = view.ModelType >= 10;
  const int32_t kind = MarkKind();
  for (const CubeRay& r : rays) {
    // Measured in the file's coordinates, before the fit to the box, so the "no distortion" choice
    // does not alter the velocities.
    const double length = std::hypot(r.Receiver[0] - r.Shot[0], r.Receiver[1] - r.Shot[1], r.Receiver[2] - r.Shot[2]);
    const double v = RayApparentVelocity(length, r.Time, seismic);
    // Without ray colours the rays keep the blue set by StartBoxPlot.
    if (ShowRayColors) {
      chart.ColorData = RayClassColor(RayVelocityIndex(v, vmin, vmax, plot::ColorIndexOffset), chart.ColorData);
    }
    const CubeMark shot = CubeBoxMark(box, chart.BoundBoxSize, r.Shot[0], r.Shot[1], r.Shot[2], false);
    const CubeMark receiver = CubeBoxMark(box, chart.BoundBoxSize, r.Receiver[0], r.Receiver[1], r.Receiver[2], false);
    chart.MarkAt(shot.X, shot.Y, shot.Z, kind);
    chart.MarkAt(receiver.X, receiver.Y, receiver.Z, kind);
    chart.Line(shot.X, shot.Y, shot.Z, receiver.X, receiver.Y, receiver.Z);
  }
  // Created once and owned by Panel2 as its parent; later ray plots only give it a new range and
  // colours.
  if (CubeColorScale == nullptr) {
    CubeColorScale = new platform::ColorScale(Panel2);
    CubeColorScale->setObjectName(QStringLiteral("CubeColorScale"));
    CubeColorScale->setFixedHeight(200);
    CubeColorScale->SetMargins(4, 40);
    if (auto* column = qobject_cast<QBoxLayout*>(Panel2->layout()); column != nullptr) {
      // Placed right after Panel4. indexOf gives -1 for a widget that is not in the layout, which
      // would put the bar at the top.
      column->insertWidget(column->indexOf(Panel4) + 1, CubeColorScale);
    }
  }
  // The bar reaches a sixteenth of the range past each end: 1000 to 5000 gives a margin of 250 and
  // a bar from 750 to 5250.
  const double margin = (vmax - vmin) / 16;
  CubeColorScale->SetScaleRange(vmin - margin, vmax + margin);
  CubeColorScale->SetColorRange(vmin - margin, vmax + margin);
  CubeColorScale->SetColors(platform::InterpolatedColors(
      {platform::clWhite, platform::clBlack, platform::clBlue, platform::clAqua, platform::clLime, platform::clLime,
       platform::clYellow, platform::clFuchsia, platform::clRed, platform::clWhite},
      256));
  CubeColorScale->show();
  Finish(2 * static_cast<int64_t>(rays.size()));
}

void TCube3DForm::PlotAct3DPicksInto3DCube(int32_t PickNumber, const picks::TotalLineGraphRecord& ActPick) {
  if (PickNumber <= 0) return;
  const Cube3DViewState& view = Cube3DView;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // An empty or reversed extent becomes 1, so that the divisions below stay defined.
  const auto positive = [](double extent) { return extent <= 0 ? 1.0 : extent; };
  const double hx = positive(view.LineMapXMax - view.LineMapXMin);
  const double hy = positive(view.LineMapYMax - view.LineMapYMin);
  const double ht = positive(h.TimeRange);
  platform::Rot3DChart& chart = Rot3D1->Chart();
  StartBoxPlot();
  const int32_t count = picks::ValidPickCount(PickNumber, ActPick);
  const double size = chart.BoundBoxSize;
  for (int32_t i = 0; i < count; ++i) {
    const picks::LineGraphValueRecord& p = ActPick.LineGraphValues[static_cast<size_t>(i)];
    chart.ColorData = CubePickColor(p.Code, shell::GlobalSettings.PickUseCode);
    // Time runs along chart X and the receiver's x along chart Z, as in the block plots. With a
    // box of 100, start 0 and range 2000, time 500 lands at 25. Picks beyond the map are not
    // clipped and fall outside the box.
    chart.MarkAt(size * (p.Time - h.StartTime) / ht, size * (p.ReceiverY - view.LineMapYMin) / hy,
                 size * (p.ReceiverX - view.LineMapXMin) / hx, MarkKind());
  }
  Finish(PickNumber);
}

}  // namespace threed
