// The fixed-array window's images: the profile images, the transverse section and the time
// slice plotted through the section plot in display slots 10, 11, 9 and 12, the line overview
// and the cross lines by which each view marks where the others lie.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "pickfiles/PickState.h"
#include "platform/FileSystem.h"
#include "platform/RecordFile.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotChecks.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/text/NumberFormat.h"
#include "threed/FixedArrayLines.h"
#include "threed/FixedArraySlices.h"
#include "threed/ThreeDState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/FixedArray3D_FormParts.h"

namespace threed {
using fixedarray::SlotIndex;
using fixedarray::FlipYOnlySlices;
using fixedarray::TwoDecimals;
using fixedarray::CopyWholePicture;

namespace {

void DrawStroke(platform::Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

// Receiver x and y of the first and last trace shown of the profile in the header globals.
void StoreShownTraceCoordinates(const std::string& fileName, int32_t firstTrace, int32_t lastTrace) {
  platform::RecordFile file;
  const std::string name = platform::ResolvePathIgnoringCase(fileName).value_or(fileName);
  // If the file can't be opened, the four coordinates keep what they held before.
  if (!file.Open(name, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) return;
  std::vector<float> samples(SlotIndex(shell::FileHeader.NumberOfSamples) + 1, 0.0F);
  std::array<double, 4>& shown = FixedArray.ShownTraceCoordinates;
  const auto receiverOf = [&](int32_t trace, double& x, double& y) {
    // Trace numbers count from 1 and records from 0, so trace 1 seeks record 0. A trace number of
    // 0 or less is raised to 1 and gives the first record too.
    shell::SeekRecord64(file, std::max(trace, 1) - 1);
    // ReadTrace leaves the trace's header in the shared shell::Traces, where the receiver position
    // is picked up. A failed read leaves that end's pair unchanged, while the other end may still
    // be updated.
    if (!shell::ReadTrace(file, samples, shell::FileHeader.NumberOfSamples)) return;
    x = shell::Traces.TraceHeader.RecX;
    y = shell::Traces.TraceHeader.RecY;
  };
  receiverOf(firstTrace, shown[0], shown[1]);
  receiverOf(lastTrace, shown[2], shown[3]);
}

}  // namespace

// An index outside 1 to ColorPaletteCount loads no new colours, but the palette is still rebuilt
// from the current colour table and handed to plotPalette_ and both bitmaps, so the three stay
// alike.
void TFixedArray3D_Form::ApplyPalette(int32_t paletteIndex) {
  plot::PaletteGlobals& p = plot::Palettes;
  if (paletteIndex >= 1 && paletteIndex <= p.ColorPaletteCount) {
    plot::SetColorTableFromPalette(p.ColorPalettes[SlotIndex(paletteIndex)]);
  }
  platform::TPalette palette;
  // Starts with white throughout, so an entry that the colour table does not fill stays white.
  for (platform::PaletteEntry& entry : palette.LogPalette) entry = {255, 255, 255, 1};
  plot::FillPaletteFromColorTable(palette);
  plotPalette_ = palette;
  dpb1_.SetPalette(palette.LogPalette);
  dpb1help_.SetPalette(palette.LogPalette);
}

void TFixedArray3D_Form::FillPaletteListsAndPlotScale() {
  const plot::PaletteGlobals& p = plot::Palettes;
  for (QComboBox* list : {PredefinedPalettes, TimeSlicesPalettes}) {
    list->clear();
    for (int32_t i = 1; i <= p.ColorPaletteCount; ++i) {
      list->addItem(platform::FromWin1252(std::string(p.ColorPalettes[SlotIndex(i)].Name.View())));
    }
  }
  // Palettes count from 1 and list items from 0. An index out of range leaves the list on its
  // first item, which Qt selects when an item is added to an empty list.
  const auto show = [&](QComboBox* list, int32_t index) {
    if (index >= 1 && index <= p.ColorPaletteCount) list->setCurrentIndex(index - 1);
  };
  show(PredefinedPalettes, p.ColorPaletteIndex);
  show(TimeSlicesPalettes, TimeSlicePaletteIndex);
  WiggleOnlyTransverse->setEnabled(SpeedButton21->isChecked());
  ShowPlotScale();
}

void TFixedArray3D_Form::PredefinedPalettesChange() {
  const int item = PredefinedPalettes->currentIndex();
  // Qt reports -1 while the list has no selection, for instance after clear(); storing it would
  // make palette index 0.
  if (item < 0) return;
  plot::Palettes.ColorPaletteIndex = item + 1;
  ApplyPalette(item + 1);
  ReplotFixedArray(true, true, true);
}

// No palette is applied here. PlotFixedArrayImage picks up TimeSlicePaletteIndex when it draws
// slot 12, so the profiles keep their own colours.
void TFixedArray3D_Form::TimeSlicesPalettesChange() {
  const int item = TimeSlicesPalettes->currentIndex();
  if (item < 0) return;
  TimeSlicePaletteIndex = item + 1;
  TimeSliceTrackPosition = 0;
  TimeSliceTrackBarChange();
}

// Plots one file into one slot by changing the shared plot settings for the duration of the call
// and putting them back afterwards. It returns false if the range check refuses the file; nothing
// is drawn then, but the slot's entry in DataFileNames already names the new file.
bool TFixedArray3D_Form::PlotFixedArrayImage(int32_t Slot, const std::string& file) {
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  shell::FileHeaderGlobals& h = shell::FileHeader;
  const size_t n = SlotIndex(Slot);
  h.DataFileNames[n] = file;
  bool failed = false;
  plot::CheckPlotRange(failed, file, Slot);
  if (failed) return false;
  // From here on there is no early return, because the values saved here must be restored at the
  // end. A new setting changed for one slot needs the same treatment.
  const float xScale = g.XScale, yScale = g.YScale;
  const bool showWiggle = g.ShowWiggle;
  const shell::ShortString plotMode = h.PlotMode;
  const bool wiggle = SpeedButton21->isChecked();
  // The slice is always drawn as points, the transverse section never forced to. With the wiggle
  // button down and WiggleOnlyTransverse checked, slot 9 gets Wigglemode while 10, 11 and 12 get
  // Pointmode with ShowWiggle off.
  const bool pointsOnly = Slot == 12 || (Slot != 9 && WiggleOnlyTransverse->isChecked());
  h.PlotMode = wiggle && !pointsOnly ? "Wigglemode" : "Pointmode";
  if (wiggle && pointsOnly) g.ShowWiggle = false;
  // The horizontal axis of slot 9 and the vertical axis of slot 12 run across the lines, in line
  // y, so the user's scale for distance or time is not applied to them.
  if (Slot == 9) g.XScale = 1;
  if (Slot == 12) g.YScale = 1;
  ApplyPalette(Slot == 12 ? TimeSlicePaletteIndex : plot::Palettes.ColorPaletteIndex);

  platform::ImageControl* image = ImageOfSlot(Slot);
  plot::SectionWindowControls controls = ControlsOfSlot(Slot);
  plot::SectionPlotRequest request;
  request.FileName = file;
  request.Slot = Slot;
  request.ReadHeader = true;
  request.KeepScrollPosition = true;  // the window keeps the slot's scroll origin
  request.DataXMin = g.XMinValues[n];
  request.DataXMax = g.XMaxValues[n];
  request.DataYMin = g.YMinValues[n];
  request.DataYMax = g.YMaxValues[n];
  plot::PlotSectionInWindow(controls, win_[n], request);
  g.ShownXMinValues[n] = win_[n].ShownXMin;
  g.ShownYMinValues[n] = win_[n].ShownYMin;
  g.ShownYMaxValues[n] = win_[n].ShownYMax;
  // The margin globals are shared by all slots and describe the latest plot, so they are kept per
  // slot for DataToImagePixel.
  margins_[n] = {g.PlotMarginLeft, g.PlotMarginRight, g.PlotMarginTop, g.PlotMarginBottom};

  FixedArrayState& a = FixedArray;
  if (Slot == 10) {
    StoreShownTraceCoordinates(file, win_[n].FirstTrace, win_[n].LastTrace);
    if (Colorbars1->isChecked()) DrawProfileColorBar(platform::clBtnFace);
  }
  if (Slot == 12) {
    a.ActSliceTime = h.ConstantStart;
    TimeSliceActTime->setText(QStringLiteral("act time:") + TwoDecimals(a.ActSliceTime));
  }
  g.XScale = xScale;
  g.YScale = yScale;
  g.ShowWiggle = showWiggle;
  h.PlotMode = plotMode;
  if (Slot == 12) ApplyPalette(plot::Palettes.ColorPaletteIndex);
  // The work copy holds the image before any cross lines. DrawCrossLines and RestoreFromWork start
  // from it, so it must be taken after plotting and before lines are drawn.
  CopyWholePicture(image->Picture(), WorkOfSlot(Slot));
  if (Slot >= 10) {
    platform::QtPicture& section = Slot == 10   ? ProfileImage1Section
                                   : Slot == 11 ? ProfileImage2Section
                                                : TimeSliceImageSection;
    CopyWholePicture(image->Picture(), section);
  }
  image->update();
  return true;
}

// Replots the views asked for, then the marks that depend on them. The profile step sets ActLineY
// and the slice step ActSliceTime, both of which DrawCrossLines reads, so it has to come after
// them.
void TFixedArray3D_Form::ReplotFixedArray(bool Profiles, bool Transverse, bool TimeSlice) {
  FixedArrayState& a = FixedArray;
  // Without lines the clamp below would have an upper bound under its lower one, which std::clamp
  // does not allow.
  if (a.LineCount < 1) return;
  plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const bool flipY = g.FlipYAxis;
  if (Profiles) {
    a.ActProfileNumber = std::clamp(NumberOfProfiles->value(), 1, a.LineCount);
    PlotFixedArrayImage(10, a.LineFiles[SlotIndex(a.ActProfileNumber)]);
    a.ActLineY = a.LineY[SlotIndex(a.ActProfileNumber)];
    ProfileActTransverse->setText(QStringLiteral("act y-pos:") + TwoDecimals(a.ActLineY));
    // The second profile is the next line, or the same line at the end: with 6 lines, 3 is paired
    // with 4, and 6 with 6.
    a.SecondProfileNumber = std::min(a.ActProfileNumber + 1, a.LineCount);
    // With the layer show on, slot 11 is left to PlotLayerShowIntoProfiles below.
    if (ShowSecondProfile->isChecked() && !SpeedLayerShow->isChecked()) {
      PlotFixedArrayImage(11, a.LineFiles[SlotIndex(a.SecondProfileNumber)]);
    }
    picks::PickSets.FixedArrayProfileNumber = a.ActProfileNumber;
    picks::PickSets.FixedArraySecondProfileNumber = a.SecondProfileNumber;
    DrawProfileOverview();
  }
  if (Transverse && ShowTransverseProfile->isChecked()) {
    if (GenerateTransverseSection(a.TransversePosition)) PlotFixedArrayImage(9, a.TransverseFileName);
    // Goes back to the header of slot 10, whether or not the section could be generated, since the
    // steps that follow work with the profile's header.
    shell::ReadListedFileHeader(10);
  }
  if (TimeSlice && a.TimeSlicesAvailable) {
    // The flip applies to the slice alone and is undone right after its plot. DataToImagePixel
    // therefore has to test FlipYOnlySlices again for slot 12.
    if (FlipYOnlySlices()) g.FlipYAxis = true;
    a.TimeSliceFileName = FixedArraySliceFileName(TimeSliceTrackBar->value());
    PlotFixedArrayImage(12, a.TimeSliceFileName);
    g.FlipYAxis = flipY;
    shell::ReadListedFileHeader(10);
  }
  if (SpeedLayerShow->isChecked()) PlotLayerShowIntoProfiles(Profiles);
  if (Profiles || TimeSlice) {
    RereadCoreFile();
    PlotFixedArrayPicks();
    DrawCrossLines();
  }
  GrabMovieFrame();
}

void TFixedArray3D_Form::DataToImagePixel(int32_t& X, int32_t& Y, int32_t Slot, double Distance, double Time) const {
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const size_t n = SlotIndex(Slot);
  const FixedArrayImageMargins& m = margins_[n];
  const plot::SectionWindowState& w = win_[n];
  const double dx = g.XUnitsPerPixel[n];
  const double dt = g.YUnitsPerPixel[n];
  X = Y = -1;
  if (dx <= 0 || dt <= 0) return;
  const bool flipX = plot::PlotOptionControls.FlipXAxis.Checked;
  const bool flipY = g.FlipYAxis || (Slot == 12 && FlipYOnlySlices());
  const int along = static_cast<int>(std::lround(flipX ? (w.ShownXMax - Distance) / dx : (Distance - w.ShownXMin) / dx));
  const int down = static_cast<int>(std::lround(flipY ? (w.ShownYMax - Time) / dt : (Time - w.ShownYMin) / dt));
  // Rotation swaps the axes, but the margins stay with the picture's sides. With margins 40 left
  // and 20 top, along 40 and down 10 give (50, 60) rotated and (80, 30) otherwise.
  if (g.Rotate90Degree) {
    X = m.Left + down;
    Y = m.Top + along;
  } else {
    X = m.Left + along;
    Y = m.Top + down;
  }
}

void TFixedArray3D_Form::DrawCrossLines() {
  FixedArrayState& a = FixedArray;
  if (a.LineCount < 1) return;
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const auto cross = [&](int32_t slot, double distance, double time, bool fullWidth) {
    platform::ImageControl* image = ImageOfSlot(slot);
    // Copying the work picture back first removes the lines of the previous call, so they don't
    // pile up.
    CopyWholePicture(WorkOfSlot(slot), image->Picture());
    const size_t n = SlotIndex(slot);
    // Without a scale DataToImagePixel would return -1 and the strokes would be meaningless; the
    // image is then only restored.
    if (g.XUnitsPerPixel[n] > 0 && g.YUnitsPerPixel[n] > 0) {
      const FixedArrayImageMargins& m = margins_[n];
      platform::Canvas& canvas = image->Picture().GetCanvas();
      canvas.pen = {platform::clBlack, 1};
      const int w = image->Picture().Width();
      const int h = image->Picture().Height();
      int x = 0, y = 0;
      DataToImagePixel(x, y, slot, distance, time);
      DrawStroke(canvas, x, m.Top, x, h - m.Bottom);
      DrawStroke(canvas, fullWidth ? 0 : m.Left, y, fullWidth ? w : w - m.Right, y);
    }
    image->update();
  };
  // The slice gets its lines even with ViewCrossLines off, and its time becomes the time marked in
  // the other views. Without slices CrossTime keeps its value.
  if (a.TimeSlicesAvailable) cross(12, a.TransversePosition, a.ActLineY, false);
  if (a.TimeSlicesAvailable) a.CrossTime = a.ActSliceTime;
  if (!ViewCrossLines->isChecked()) return;
  cross(10, a.TransversePosition, a.CrossTime, false);
  if (ShowSecondProfile->isChecked()) {
    // The layer image shows depths.
    cross(11, a.TransversePosition, SpeedLayerShow->isChecked() ? LayerShowDepthOf(a.CrossTime) : a.CrossTime, false);
  }
  if (ShowTransverseProfile->isChecked()) cross(9, a.ActLineY, a.CrossTime, true);
}

void TFixedArray3D_Form::RestoreFromWork(int32_t slot) {
  CopyWholePicture(WorkOfSlot(slot), ImageOfSlot(slot)->Picture());
  ImageOfSlot(slot)->update();
}

// Slot 12 is left out because DrawCrossLines marks the slice regardless of ViewCrossLines.
void TFixedArray3D_Form::RestoreProfileViews() {
  for (const int slot : {9, 10, 11}) RestoreFromWork(slot);
}

void TFixedArray3D_Form::DrawProfileOverview() {
  const FixedArrayState& a = FixedArray;
  platform::QtPicture& picture = ProfileOverview->Picture();
  const int width = std::max(1, ProfileOverview->width());
  const int room = std::max(1, ProfileOverview->height());
  const int count = std::max(1, a.LineCount);
  // Three pixels per line if they fit, otherwise two, limited to the room. In a room of 100, 30
  // lines take 90 pixels, 40 take 80 and 60 take 100, with a spacing of 3, 2 and 1.
  const int height = 3 * count <= room ? 3 * count : std::min(room, 2 * count);
  picture.SetSize(width, std::max(1, height));
  platform::Canvas& canvas = picture.GetCanvas();
  canvas.brush = {platform::clWhite, platform::BrushStyle::Solid};
  canvas.FillRect({0, 0, width, height});
  const int spacing = std::max(1, height / count);
  canvas.pen = {platform::clBlack, 1};
  for (int i = 1; i <= a.LineCount; ++i) DrawStroke(canvas, 0, spacing * (i - 1), width, spacing * (i - 1));
  const plot::PlotOptionGlobals& g = plot::PlotGlobals;
  const double range = g.XRangeValues[10];
  // Scales a distance to the overview's width: with XMin 0, range 2000 and width 200, distance 500
  // falls on column 50. A range of 0 gives column 0 instead of a division by zero.
  const auto column = [&](double distance) {
    return range > 0 ? static_cast<int>((distance - g.XMinValues[10]) * width / range) : 0;
  };
  // Both marks span the part shown in slot 10, so that slot must be plotted before the overview is
  // drawn.
  const auto mark = [&](int line, platform::Color colour) {
    canvas.pen = {colour, 3};
    DrawStroke(canvas, column(win_[10].ShownXMin), spacing * (line - 1), column(win_[10].ShownXMax), spacing * (line - 1));
  };
  mark(a.ActProfileNumber, platform::clRed);
  // Drawn last, so on the last line, where both numbers are equal, green covers red.
  if (ShowSecondProfile->isChecked()) mark(a.SecondProfileNumber, platform::clGreen);
  ProfileOverview->update();
}

}  // namespace threed
