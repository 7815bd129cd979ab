// The windows the fixed-array window leads to: the web map ("gps map") with the lines, the
// cursor trace and the slice shown, the line map ("profile line") with the cursor trace, and
// the movie recorder that takes a frame of the views after every replot.
#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "maps/forms/GPSMapForm.h"
#include "maps/forms/IntChoiceForm.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "plot/ColorPalettes.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/ProfileState.h"
#include "shell/scans/SampleReads.h"
#include "threed/ThreeDState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/FixedArray3D_FormParts.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {
using fixedarray::SlotIndex;

namespace {

std::vector<std::string> LoadedLineFiles() {
  const FixedArrayState& a = FixedArray;
  std::vector<std::string> files;
  for (int32_t i = 1; i <= a.LineCount; ++i) files.push_back(a.LineFiles[SlotIndex(i)]);
  return files;
}

// Over the slice: the trace at `distance` of the line at the slice's vertical value into the
// trace header (the slice's start and increment are the lines' y).
void ReadSliceTrace(double distance, double lineY) {
  const FixedArrayState& a = FixedArray;
  const shell::FileHeaderGlobals& h = shell::FileHeader;
  // Loads the slice's header into the shared FileHeader, so that StartTime and TimeIncrement below
  // describe the spacing of the lines and not a time axis.
  shell::ReadListedFileHeader(12);
  const double line = h.TimeIncrement > 0 ? std::trunc((lineY - h.StartTime) / h.TimeIncrement) + 1 : 1;
  // The clamp runs while the number is still a double, so a far-off cursor value can't overflow
  // the cast. The max with 1 keeps the upper bound from falling below the lower one when no lines
  // are loaded.
  const int32_t k = static_cast<int32_t>(std::clamp(line, 1.0, static_cast<double>(std::max(a.LineCount, 1))));
  shell::ReadTraceAtDistance(a.LineFiles[SlotIndex(k)], distance);
}

}  // namespace

// Overwrites just the fixed-array fields and leaves the rest of the request as it was. That lets
// it serve both a new request and the one an open map already holds.
void TFixedArray3D_Form::DescribeLinesForWebMap(maps::WebMapRequest& request) const {
  const FixedArrayState& a = FixedArray;
  request.FixedArrayFirstTraceX = a.ShownTraceCoordinates[0];
  request.FixedArrayFirstTraceY = a.ShownTraceCoordinates[1];
  request.FixedArrayLastTraceX = a.ShownTraceCoordinates[2];
  request.FixedArrayLastTraceY = a.ShownTraceCoordinates[3];
  request.FixedArrayLineFiles = LoadedLineFiles();
  request.FixedArraySliceStartTime = a.TimeSliceFrom;
  request.FixedArraySliceNumber = TimeSliceTrackBar->value();
  request.FixedArraySliceLength = TimeSliceSmoothing->value();
  request.FixedArrayPaletteIndex = TimeSlicePaletteIndex;
  request.FixedArrayFirstShownTrace = win_[10].FirstTrace;
  request.FixedArrayLastShownTrace = win_[10].LastTrace;
}

// The tick alone isn't enough: the form must also exist and be visible, or callers would draw on a
// hidden map.
bool TFixedArray3D_Form::WebMapShown() const {
  return gpsmap1->isChecked() && maps::GPSMapForm != nullptr && maps::GPSMapForm->isVisible();
}

void TFixedArray3D_Form::gpsmap1Click() {
  const bool on = gpsmap1->isChecked();
  // Ticking the map switches Amplitudes1 on, and unticking leaves it as it was. ImagePixelToData
  // reads the trace under the cursor only while Amplitudes1 or one of a few related options is on,
  // and FollowMaps takes its positions from that trace.
  if (!Amplitudes1->isChecked()) Amplitudes1->setChecked(on);
  maps::TGPSMapForm* map = maps::GPSMapForm;
  if (map == nullptr) return;
  if (!on) {
    map->close();
    return;
  }
  maps::WebMapRequest request(maps::WebMapCaller::FixedArrayGpsMap);
  DescribeLinesForWebMap(request);
  map->show();
  map->FormShow(request);
}

void TFixedArray3D_Form::RecentreWebMap() {
  if (!WebMapShown() || !FixedArray.TimeSlicesAvailable) return;
  maps::TGPSMapForm* map = maps::GPSMapForm;
  // Refreshes the map's own request in place, before ResetPosition, so the map doesn't work from
  // an earlier slice or trace range.
  DescribeLinesForWebMap(map->Request);
  map->UseBitmapImage->setChecked(false);
  map->ResetPosition(true);
}

void TFixedArray3D_Form::ShowPicksOnWebMap() {
  if (!WebMapShown()) return;
  maps::TGPSMapForm* map = maps::GPSMapForm;
  if (map->UseBitmapImage->isChecked() && map->ShowPick->isChecked()) map->ViewPicks();
}

void TFixedArray3D_Form::ShowSliceOnWebMap() {
  if (!WebMapShown() || !FixedArray.TimeSlicesAvailable) return;
  maps::TGPSMapForm* map = maps::GPSMapForm;
  if (!map->ShowSlicesFixedArray3D->isChecked()) return;
  DescribeLinesForWebMap(map->Request);
  // The map draws the slice in the slice palette; the profile images keep theirs.
  const int32_t profilePalette = plot::Palettes.ColorPaletteIndex;
  map->ViewSliceFixedArray3DClick();
  // The palette index is shared by the whole program. It is put back and applied again after the
  // map has drawn, otherwise the next profile plot could come out in the slice's colours.
  plot::Palettes.ColorPaletteIndex = profilePalette;
  ApplyPalette(profilePalette);
  // Leaves the shared header on slot 10, the first profile, whatever file the map read last.
  shell::ReadListedFileHeader(10);
}

void TFixedArray3D_Form::profileline1Click() {
  const bool on = profileline1->isChecked();
  if (!on) {
    if (maps::IntChoiceForm != nullptr) maps::IntChoiceForm->close();
    return;
  }
  Amplitudes1->setChecked(true);
  maps::TIntChoiceForm& map = maps::PrepareLineMapFor(this, profileline1);
  maps::LineMapRequest request;
  request.Opener = maps::LineMapOpener::FixedArrayProfileLine;
  request.FixedArrayLineFiles = LoadedLineFiles();
  // Closing the map clears the tick, which also stops FollowMaps from looking for it.
  request.Closed = [this] { profileline1->setChecked(false); };
  map.show();
  map.FormShow(request);
  // The flag is read after FormShow, the call that hands the map its line files.
  if (map.IntChoiceNoCoordinates) platform::ShowWarning("0 values for traceheadercoordinates found");
  shell::ReadListedFileHeader(10);
}

// Marks the cursor trace's receiver position, and its shot position if wanted, on whichever maps
// are open. For the two profiles it relies on ShowCursorCoordinates having just read the trace.
void TFixedArray3D_Form::FollowMaps(QObject* Sender, int32_t slot, int32_t X, int32_t Y,
                                    const FixedArrayCursorData& data) {
  maps::TIntChoiceForm* lineMap = profileline1->isChecked() && maps::IntChoiceForm != nullptr &&
                                          maps::IntChoiceForm->isVisible()
                                      ? maps::IntChoiceForm
                                      : nullptr;
  maps::TGPSMapForm* webMap = WebMapShown() ? maps::GPSMapForm : nullptr;
  if (lineMap == nullptr && webMap == nullptr) return;
  // Over the slice the cursor read went to the slice file, so the trace of the line lying there
  // has to be fetched first.
  if (slot == 12) ReadSliceTrace(data.Horizontal, data.Vertical);
  // This is a reference to the shared header, not a copy. The marks below therefore change with
  // each later read.
  const shell::TTraceRecord& trace = shell::Traces.TraceHeader;
  if (lineMap != nullptr) {
    const bool z = lineMap->UseZCoordinates->isChecked();
    const bool shots = lineMap->ShowShotPositions->isChecked();
    lineMap->ActualizeActPosition(trace.RecX, z ? trace.RecZ : trace.RecY, true, platform::clRed, 5);
    if (shots) lineMap->ActualizeActPosition(trace.ShotX, z ? trace.ShotZ : trace.ShotY, false, platform::clGreen, 5);
    if (lineMap->ShowSecondLinePosition->isChecked() && ShowSecondProfile->isChecked()) {
      // Reads the same pixel in the second profile, which replaces the contents of trace for the
      // black and blue marks.
      ImagePixelToData(X, Y, 11);
      lineMap->ActualizeActPosition(trace.RecX, z ? trace.RecZ : trace.RecY, false, platform::clBlack, 5);
      if (shots) lineMap->ActualizeActPosition(trace.ShotX, z ? trace.ShotZ : trace.ShotY, false, platform::clBlue, 5);
      // Reading slot 10 again brings back the first profile's trace before the web map is marked
      // below.
      if (Sender == ProfileImage1) ImagePixelToData(X, Y, 10);
    }
  }
  if (webMap != nullptr) {
    webMap->ActualizeActPosition(trace.RecX, trace.RecY, true, platform::clRed, 5, 1);
    if (webMap->ShowShotPositions->isChecked()) {
      webMap->ActualizeActPosition(trace.ShotX, trace.ShotY, false, platform::clGreen, 5, 2);
    }
  }
}

void TFixedArray3D_Form::RegisterMovieHost() {
  // Registers once. While the hook is still empty the flag stays false, so a later click tries
  // again.
  if (movieHostRegistered_ || !MovieRecorderFixedArray.Register) return;
  movieHostRegistered_ = true;
  MovieRecorderFixedArray.Register(
      *this, [this] { return creatempegfile1->isChecked(); }, [this] { creatempegfile1->setChecked(false); },
      [this] { SpeedButton5Click(creatempegfile1); },
      [this] {
        // The tick is cleared first because creatempegfile1Click reads it to choose between
        // showing and closing the recorder.
        creatempegfile1->setChecked(false);
        creatempegfile1Click();
      });
}

void TFixedArray3D_Form::creatempegfile1Click() {
  RegisterMovieHost();
  if (creatempegfile1->isChecked()) {
    if (MovieRecorderFixedArray.Show) MovieRecorderFixedArray.Show(this);
  } else if (MovieRecorderFixedArray.Close) {
    MovieRecorderFixedArray.Close();
  }
}

QImage TFixedArray3D_Form::WindowPicture() {
  QWidget* views = ProfileViewPanel->parentWidget();
  // The copy shows the colour bar on white.
  const bool colorBar = Colorbars1->isChecked();
  if (colorBar) DrawProfileColorBar(platform::clWhite);
  const QPalette kept = views->palette();
  QPalette white = kept;
  white.setColor(QPalette::Window, Qt::white);
  views->setPalette(white);
  // The grab paints the widgets as they are now, so the white palette and colour bar must be in
  // place before it and are undone after it.
  const QImage picture = views->grab().toImage();
  views->setPalette(kept);
  if (colorBar) DrawProfileColorBar(platform::clBtnFace);
  return picture;
}

void TFixedArray3D_Form::GrabMovieFrame() {
  const MovieRecorderHooks& recorder = MovieRecorderFixedArray;
  if (!creatempegfile1->isChecked() || !recorder.Playing || !recorder.Playing()) return;
  // Passes the menu action as sender, the same call that the recorder's own callback makes.
  SpeedButton5Click(creatempegfile1);
}

}  // namespace threed
