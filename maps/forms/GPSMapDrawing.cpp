// What the web map draws: the caller's profile lines and further lines as receiver tracks, the
// centring on the shown part of the primary profile, and the current position.
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/AnalysisState.h"
#include "headers/IoState.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/MapSpinEdit.h"
#include "platform/FileSystem.h"
#include "platform/MappedReadFile.h"
#include "platform/Prompter.h"
#include "platform/RecordFile.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/TileMapWidget.h"
#include "plot/PlotState.h"
#include "shell/profile/FileHeaderFile.h"
#include "shell/profile/FileHeaderPack.h"
#include "shell/profile/ProfileState.h"
#include "shell/profile/TraceFile.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"

namespace maps {

namespace {

// Opens the trace file of the current header; false, after the message naming it, when it
// cannot be opened.
bool OpenLineFile(platform::RecordFile& file, const std::string& name) {
  const std::string path = platform::ResolvePathIgnoringCase(name).value_or(name);
  if (file.Open(path, platform::OpenMode::ReadOnly, shell::TraceRecordLength())) return true;
  file.Close();
  platform::ShowError("error during assigning datafile " + name);
  return false;
}

// Traces that the file really holds, whatever its header claims.
int32_t WholeTraces(platform::RecordFile& file) {
  const int64_t records = file.Size();
  return static_cast<int32_t>(std::clamp<int64_t>(records, 0, shell::FileHeader.NumberOfTraces));
}

// The headers of the traces of an open line file, read from its mapping: the map needs the
// coordinates alone, so the samples are not read and the trace globals stay as they are.
struct LineTraceReader {
  explicit LineTraceReader(const platform::RecordFile& file) { Mapped.Open(file.Path()); }
  // The header of trace `trace` (1-based); false when the file does not hold it whole.
  bool Read(int32_t trace) { return shell::ReadTraceHeaderAt(Mapped, trace - 1, Header); }

  platform::MappedReadFile Mapped;
  shell::TTraceHeader Header{};
};

}  // namespace

platform::MapCoordinate TGPSMapForm::GenerateLatLonCoordinates(double ActXCoord, double ActYCoord) const {
  return ProjectPointToLatLon(ActXCoord, ActYCoord, io::ImportSettings.LatLongStoreCode,
                              KMLUtmToDegreeConversion->isChecked(),
                              KMLUtmToDegreeZoneCombo->currentText().toStdString());
}

void TGPSMapForm::ReplotAllLines() {
  TMSFNCMaps1->ClearPolylines();
  TMSFNCMaps1->ClearMarkers();
  const int32_t listed = InputListBox->count();
  MaxPolyPoints = LoweredMaxPolyPoints(listed, MaxPolyPoints);
  if (MapMode == MapMode3D) {
    View3DSurface();
    return;
  }
  for (int32_t i = 0; i < listed; ++i) {
    const std::string name = InputListBox->item(i)->text().toStdString();
    if (name.empty()) continue;
    if (MapMode == MapModeFixedArray && ShowPick->isChecked() && i != 0 && i != listed - 1) continue;
    ViewProfileLine(name, i + 1);
  }
}

platform::Color TGPSMapForm::LineColorOf(int32_t profileNumber) const {
  if (UseLayerShowColors->isChecked() && profileNumber >= 1 && profileNumber <= shell::LayerShowLayerCount) {
    return shell::LayerShow.LayerShowColors[static_cast<size_t>(profileNumber)];
  }
  return ButtonColor(profileNumber > MapLineCount ? *LineColorAdditional : *LineColor);
}

void TGPSMapForm::ViewProfileLine(const std::string& InputDataFile, int32_t ActProfileNumber) {
  const bool bitmap = InBitmapState();
  if (!bitmap && LineWidth->value() == 0) return;
  // In mode 5 the shots and receivers of the CMP geometry take the lines' place.
  if (MapMode == MapModeCompleteGeometry) {
    ViewCMPGeometry(MapCurrentShot == 0, MapCurrentShot);
    return;
  }

  // The line's header is read into the header globals for this drawing only: the calling
  // window goes on with its own profile's.
  const shell::FileHeaderGlobals callersHeader = shell::FileHeader;
  shell::FileHeader.HeaderFileName = shell::HeaderFileNameFor(InputDataFile);
  shell::ReadFileHeader(1, shell::HeaderModeNoRefresh, 0);
  platform::RecordFile file;
  if (shell::FileHeader.HeaderReadError || !OpenLineFile(file, InputDataFile)) {
    shell::FileHeader = callersHeader;
    return;
  }
  const int32_t traces = WholeTraces(file);
  const std::string title = shell::ExtractFileNameUpper(InputDataFile);
  // The live map takes the coordinates, the picture the pixels.
  std::vector<platform::MapCoordinate> path;
  std::vector<platform::Point> pixels;
  // The conversion's choices, taken once for the line's many points.
  const int32_t storeCode = io::ImportSettings.LatLongStoreCode;
  const bool utmToDegree = KMLUtmToDegreeConversion->isChecked();
  const std::string zone = KMLUtmToDegreeZoneCombo->currentText().toStdString();
  const bool startMarker = ShowFileNames->isChecked();
  bool taken = false;
  LineTraceReader reader(file);
  const shell::TTraceHeader& t = reader.Header;
  for (const int32_t p : LineTraces(traces, bitmap, MaxPolyPoints)) {
    if (!reader.Read(p)) continue;
    const platform::MapCoordinate point = ProjectPointToLatLon(t.RecX, t.RecY, storeCode, utmToDegree, zone);
    if (!taken && startMarker) TMSFNCMaps1->AddMarker(point.Latitude, point.Longitude, title);
    taken = true;
    if (!bitmap) {
      path.push_back(point);
      continue;
    }
    // Points on the pixel of the one before add nothing to the drawn line.
    const platform::Point pixel = pixelMapping_.ToPixel(point);
    if (pixels.empty() || !(pixels.back() == pixel)) pixels.push_back(pixel);
  }
  file.Close();
  shell::FileHeader = callersHeader;
  if (!taken) return;

  const platform::Color color = LineColorOf(ActProfileNumber);
  if (!bitmap) {
    const platform::MapCoordinate last = path.back();
    platform::MapPolyline& line = TMSFNCMaps1->AddPolyline(std::move(path));
    line.StrokeColor = color;
    line.StrokeWidth = LineWidth->value();
    if (ShowFileNames->isChecked() && !ShowFileNamesOnlyStart->isChecked()) {
      TMSFNCMaps1->AddMarker(last.Latitude, last.Longitude, title);
    }
    return;
  }
  platform::Canvas& canvas = Image1->Picture().GetCanvas();
  canvas.pen.color = color;
  if (LineWidth->value() > 0) {
    canvas.pen.width = LineWidth->value();
    // A line's last point is drawn too.
    if (pixels.size() == 1) pixels.push_back(pixels.front());
    pixels.push_back(pixels.back());
    canvas.Polyline(pixels);
    Image1->Picture().Repaint();
  }
}

bool TGPSMapForm::ReadShownLineEndPositions(const std::string& dataFile) {
  shell::FileHeaderGlobals& h = shell::FileHeader;
  platform::RecordFile file;
  if (!OpenLineFile(file, dataFile)) return false;
  const plot::SectionWindowState& shown = analysis::AnalysisWindow.Win[1];
  const TraceRange range = ShownTraceRange(shown.ShownXMin, shown.ShownXMax, h.ProfileStart, h.TraceIncrement,
                                           std::max(WholeTraces(file), 1));
  LineTraceReader reader(file);
  bool read = reader.Read(range.First);
  const shell::TTraceHeader& t = reader.Header;
  if (read) {
    h.XStart = h.XEnd = t.RecX;
    h.YStart = h.YEnd = t.RecY;
  }
  read = reader.Read(range.Last) && read;
  if (read) {
    h.XStart = std::min(h.XStart, t.RecX);
    h.XEnd = std::max(h.XEnd, t.RecX);
    h.YStart = std::min(h.YStart, t.RecY);
    h.YEnd = std::max(h.YEnd, t.RecY);
  }
  file.Close();
  return read;
}

void TGPSMapForm::ResetPosition(bool ShowCenterPosition) {
  TMSFNCMaps1->ClearCircles();
  TMSFNCMaps1->ClearPolylines();
  PositionCircle = nullptr;
  if (UseBitmapImage->isChecked()) ShowLiveMap();

  double x = 0;
  double y = 0;
  const auto middle = [](double first, double last) { return first + (last - first) * 0.5; };
  if (MapMode == MapModeFixedArray) {
    x = middle(Request.FixedArrayFirstTraceX, Request.FixedArrayLastTraceX);
    y = middle(Request.FixedArrayFirstTraceY, Request.FixedArrayLastTraceY);
  } else if (MapMode == MapMode3D) {
    x = middle(Request.View3DXStart, Request.View3DXEnd);
    y = middle(Request.View3DYStart, Request.View3DYEnd);
  } else {
    // A file that cannot be read, or no file in the 2D window, leaves the header's box as it was.
    const shell::FileHeaderGlobals& h = shell::FileHeader;
    if (!h.DataFileNames[1].empty()) ReadShownLineEndPositions(h.DataFileNames[1]);
    x = middle(h.XStart, h.XEnd);
    y = middle(h.YStart, h.YEnd);
  }
  const platform::MapCoordinate center = GenerateLatLonCoordinates(x, y);
  if (center.Longitude < -180 || center.Longitude > 180 || center.Latitude < -90 || center.Latitude > 90) {
    platform::ShowError(
        "actual coordinate not correct - please check if an UTM to degree-conversion must be done, activate this "
        "option and then click on replot 1/1");
    return;
  }
  TMSFNCMaps1->BeginUpdate();
  TMSFNCMaps1->SetDefaultCoordinate(center);
  TMSFNCMaps1->SetCenterCoordinate(center);
  if (ViewCenter->isChecked()) {
    platform::MapCircle& mark = TMSFNCMaps1->AddCircle(center, CircleWidth->value());
    mark.StrokeColor = platform::clBlue;
  }
  PositionCircle = &TMSFNCMaps1->AddCircle(center, CircleWidth->value());
  PositionCircle->StrokeColor = platform::clRed;
  PositionCircle->Visible = false;
  TMSFNCMaps1->EndUpdate();
}

void TGPSMapForm::ActualizeActPosition(double ActXCoord, double ActYCoord, bool, platform::Color ActColor,
                                       int32_t isize, int32_t linenumber) {
  if (!ShowLinePosition->isChecked()) return;
  const platform::MapCoordinate point = GenerateLatLonCoordinates(ActXCoord, ActYCoord);
  if (InBitmapState()) {
    platform::QtPicture& picture = Image1->Picture();
    if (linenumber == 1) RestoreCleanPicture();
    platform::Canvas& canvas = picture.GetCanvas();
    canvas.pen.color = ActColor;
    canvas.pen.width = 1;
    const platform::Point at = pixelMapping_.ToPixel(point);
    canvas.Ellipse(at.x - isize, at.y - isize, at.x + isize, at.y + isize);
    picture.Repaint();
    return;
  }
  // Without a centring there is no position circle: nothing to move.
  if (PositionCircle == nullptr) return;
  TMSFNCMaps1->BeginUpdate();
  PositionCircle->Visible = true;
  PositionCircle->Center = point;
  TMSFNCMaps1->EndUpdate();
}

// --- Further lines -------------------------------------------------------------------------

void TGPSMapForm::RefillListWithCallersFiles() {
  InputListBox->clear();
  const auto& names = shell::FileHeader.DataFileNames;
  for (int32_t i = 1; i <= MapLineCount && i < static_cast<int32_t>(names.size()); ++i) {
    if (!names[static_cast<size_t>(i)].empty()) {
      InputListBox->addItem(QString::fromStdString(names[static_cast<size_t>(i)]));
    }
  }
}

void TGPSMapForm::AddFurtherFiles(const std::vector<std::string>& files) {
  const auto& names = shell::FileHeader.DataFileNames;
  const auto callers = [&](const std::string& file) {
    for (int32_t i = 1; i <= MapLineCount && i < static_cast<int32_t>(names.size()); ++i) {
      if (names[static_cast<size_t>(i)] == file) return true;
    }
    return false;
  };
  for (size_t j = 0; j < files.size(); ++j) {
    if (files[j].empty() || callers(files[j])) continue;
    InputListBox->addItem(QString::fromStdString(files[j]));
    ViewProfileLine(files[j], static_cast<int32_t>(j + 1) + MapLineCount);
  }
}

std::vector<std::string> TGPSMapForm::ChooseFurtherFiles() {
  platform::FileDialogRequest request;
  request.folder = shell::ExtractDirectory(shell::FileHeader.DataFileNames[1], true);
  request.filter = "data (*.??T)|*.??T";
  request.multiSelect = true;
  return platform::CurrentPrompter().ChooseOpenFiles(request);
}

void TGPSMapForm::showotherlinesClick() {
  MapCurrentShot = 0;
  if (!ShowOtherLines->isChecked()) {
    RefillListWithCallersFiles();
    ReplotAllLines();
    return;
  }
  TMSFNCMaps1->ClearPolylines();
  const auto& names = shell::FileHeader.DataFileNames;
  for (int32_t i = 1; i <= MapLineCount && i < static_cast<int32_t>(names.size()); ++i) {
    if (!names[static_cast<size_t>(i)].empty()) ViewProfileLine(names[static_cast<size_t>(i)], i);
  }
  RefillListWithCallersFiles();
  furtherFiles_ = ChooseFurtherFiles();
  AddFurtherFiles(furtherFiles_);
}

}  // namespace maps
