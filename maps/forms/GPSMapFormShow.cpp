// The start and end of a web map display, the modes of its callers and the handlers of its
// options, map service and zoom.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "headers/IoState.h"
#include "maps/MapState.h"
#include "maps/forms/GPSMapForm.h"
#include "maps/forms/MapSpinEdit.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/TileMapWidget.h"
#include "platform/qt/TrackBar.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/state/ShellState.h"

namespace maps {

namespace {

// Shown by FormShow when the stored key is empty or blank; the display then stops before the map
// widget is touched.
const char* const kNoKeyMessage = "no API Key - please enter a valid API key within the global settings menu";

// An unset std::function throws when called, so a hook that no window has filled in is skipped
// here.
void RunHook(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

// Prepares the map for one caller: it checks the request and the key, resets the widget, derives
// MapMode from the caller, lays out the panels and then fills the file list and draws. A request
// of None or a blank key returns early, and MapMode, Request and the list then keep the values of
// the previous display.
void TGPSMapForm::FormShow(const WebMapRequest& request) {
  ScreenShotReady = false;
  BoundsReady = false;
  if (request.Caller == WebMapCaller::None) return;
  const std::string& key = shell::GlobalSettings.GPSMapAPIKey;
  // True for an empty key as well as for one made of blanks, since neither holds a character other
  // than a space.
  if (key.find_first_not_of(' ') == std::string::npos) {
    platform::ShowError(kNoKeyMessage);
    return;
  }

  ShowPick->setChecked(false);
  TMSFNCMaps1->SetAPIKey(key);
  TMSFNCMaps1->SetTileAddresses(MapSettings.WebMapTileAddresses);
  TMSFNCMaps1->ClearPolylines();
  TMSFNCMaps1->ClearPolygons();
  TMSFNCMaps1->ClearCircles();
  // The key and the tile addresses are handed over before the widget is initialized, in the same
  // order as in cbMapServiceChange.
  TMSFNCMaps1->Initialize();
  // Centred by the mode of the previous display: the first one by the 2D window's first file.
  ResetPosition(false);
  Request = request;
  Label4->setText(QString::number(TrbZoom->value()));
  // The index is set first because the handler reads it back from the control and stores it as
  // LatLongStoreCode. When the control already shows the stored code, both the store and the
  // replot are skipped.
  if (LatitudeCoordinate->ItemIndex() != io::ImportSettings.LatLongStoreCode) {
    LatitudeCoordinate->SetItemIndex(io::ImportSettings.LatLongStoreCode);
    LatitudeCoordinateClick();
  }
  InputListBox->clear();
  // Starts as the number of data slots and may shrink below: to at most 1 for the trace header
  // geometry, and to 1 when there are two slots but the second line is not shown.
  MapLineCount = plot::PlotGlobals.DataSlotCount;
  MapMode = MapModeNone;
  InputListBox->setSortingEnabled(true);
  const std::string zone = shell::FileHeader.UtmZone.Str();
  if (!zone.empty()) KMLUtmToDegreeZoneCombo->setEditText(QString::fromStdString(zone));

  switch (request.Caller) {
    case WebMapCaller::DataAnalysisGpsMap:
    case WebMapCaller::FixedArrayGpsMap:
      setWindowTitle(QStringLiteral("show line(s) position"));
      MapMode = MapModeLines;
      SetUseBitmap(false);
      // The fixed array shares the setup of the line display and then replaces its title and mode.
      // Sorting goes off before the names are added further down, so the list keeps the order of
      // the request.
      if (request.Caller == WebMapCaller::FixedArrayGpsMap) {
        setWindowTitle(QStringLiteral("show line(s) position/3D map"));
        MapMode = MapModeFixedArray;
        InputListBox->setSortingEnabled(false);
      }
      break;
    case WebMapCaller::CompleteGeometry:
      setWindowTitle(QStringLiteral("show shot/receiver geometry"));
      MapMode = MapModeCompleteGeometry;
      break;
    case WebMapCaller::TraceHeaderGeometry:
      setWindowTitle(QStringLiteral("show shot/receiver geometry"));
      MapMode = MapModeTraceHeaderGeometry;
      MapLineCount = std::min(MapLineCount, 1);
      break;
    case WebMapCaller::ThreeDGpsMap:
      setWindowTitle(QStringLiteral("show 3D-map"));
      MapMode = MapMode3D;
      break;
    case WebMapCaller::None:
      break;
  }
  // Has to follow the switch, because the layout is chosen from the MapMode set there.
  SetLayoutOfMode();

  // The line files are only listed here. Their slice is drawn later, from Request, when
  // ViewSliceFixedArray3DClick runs.
  if (MapMode == MapModeFixedArray) {
    for (const std::string& file : request.FixedArrayLineFiles) {
      if (!file.empty()) InputListBox->addItem(QString::fromStdString(file));
    }
    return;
  }
  if (MapMode == MapMode3D) {
    View3DSurface();
    return;
  }
  if (MapLineCount == 2 && !plot::PlotGlobals.ShowSecondLine) MapLineCount = 1;
  const auto& names = shell::FileHeader.DataFileNames;
  // Slot numbers start at 1, so entry 0 of the names is passed over. The second bound guards the
  // array: with MapLineCount 4 and three names, slots 1 and 2 are visited. An empty name leaves a
  // gap, and the following files keep their own slot numbers.
  for (int32_t i = 1; i <= MapLineCount && i < static_cast<int32_t>(names.size()); ++i) {
    const std::string& name = names[static_cast<size_t>(i)];
    if (name.empty()) continue;
    InputListBox->addItem(QString::fromStdString(name));
    ViewProfileLine(name, i);
  }
  if (ShowOtherLines->isChecked()) AddFurtherFiles(furtherFiles_);
}

// The panels and options that the mode shows.
void TGPSMapForm::SetLayoutOfMode() {
  // Common starting point for the modes: panel 2 shown, panels 4 and 5 hidden. The switch then
  // changes what its mode needs, so a panel left open by an earlier 3D or fixed-array display is
  // closed again.
  ProfileLinePanel2->show();
  ProfileLinePanel4->hide();
  ProfileLinePanel5->hide();
  AddToClipboardMPeg->hide();
  const auto showLineOptions = [this](bool shown) {
    for (QWidget* control : std::initializer_list<QWidget*>{ShowOtherLines, ShowLinePosition, ShowShotPositions,
                                                            ShowFileNames, UseLayerShowColors, PicksGroupBox}) {
      control->setVisible(shown);
    }
  };
  switch (MapMode) {
    case MapModeLines:
      showLineOptions(true);
      break;
    case MapModeFixedArray:
      showLineOptions(true);
      ProfileLinePanel2->hide();
      ProfileLinePanel5->show();
      break;
    case MapModeCompleteGeometry:
      showLineOptions(false);
      break;
    case MapModeTraceHeaderGeometry:
      ShowOtherLines->show();
      ShowLinePosition->show();
      PicksGroupBox->hide();
      break;
    case MapMode3D:
      ProfileLinePanel2->hide();
      ProfileLinePanel4->show();
      ShowLinePosition->show();
      // ExactView is connected through clicked, not toggled, so this untick does not start
      // ViewSliceClick.
      ExactView->setChecked(false);
      PicksGroupBox->show();
      break;
    default:
      break;
  }
}

// Raises the same three flags as the Escape key, then tells the calling window that its map has
// gone. The hook to run is picked by MapMode, so the mode must still be the one that FormShow set.
void TGPSMapForm::FormClose() {
  ScreenShotReady = true;
  BoundsReady = true;
  waitReleased_ = true;
  ShowLinePosition->setChecked(false);
  // Runs in whatever mode the form closes; the hook of the mode itself, where there is one,
  // follows.
  RunHook(WebMapHooks.UntickDataAnalysisGpsMap);
  switch (MapMode) {
    case MapModeCompleteGeometry:
      RunHook(WebMapHooks.ReleaseCompleteGeometry);
      break;
    case MapModeTraceHeaderGeometry:
      RunHook(WebMapHooks.ReleaseTraceHeaderGeometry);
      break;
    case MapMode3D:
      RunHook(WebMapHooks.UntickThreeDGpsMap);
      break;
    case MapModeFixedArray:
      RunHook(WebMapHooks.UntickFixedArrayGpsMap);
      break;
    default:
      break;
  }
}

void TGPSMapForm::FormKeyPress(char key) {
  // 27 is the character code of Escape; other keys are ignored.
  if (key != 27) return;
  ScreenShotReady = true;
  BoundsReady = true;
  waitReleased_ = true;
}

// Leaves the picture for the live map and unticks the picks, as a change of zoom does, because the
// copied picture shows the map as it was before.
void TGPSMapForm::FormResize() {
  SetUseBitmap(false);
  ShowPick->setChecked(false);
  ShowLiveMap();
}

void TGPSMapForm::cbMapServiceChange() {
  SetUseBitmap(false);
  const int index = cbMapService->currentIndex();
  // A combo box without a selection reports -1, which must not reach the cast below. The cast also
  // requires the entries to stand in the order of the MapService values.
  if (index < 0) return;
  TMSFNCMaps1->SetService(static_cast<platform::MapService>(index));
  TMSFNCMaps1->SetAPIKey(shell::GlobalSettings.GPSMapAPIKey);
  TMSFNCMaps1->SetTileAddresses(MapSettings.WebMapTileAddresses);
  TMSFNCMaps1->Initialize();
  TMSFNCMaps1->setFocus();
}

void TGPSMapForm::TrbZoomChange() {
  SetUseBitmap(false);
  ShowPick->setChecked(false);
  ShowLiveMap();
  TMSFNCMaps1->SetZoomLevel(TrbZoom->value());
  Label4->setText(QString::number(TrbZoom->value()));
}

// The returned value is not used here; the level reaches the form as the argument of
// TMSFNCMaps1GetZoomLevel.
void TGPSMapForm::TMSFNCMaps1ZoomChanged() { TMSFNCMaps1->GetZoomLevel(); }

void TGPSMapForm::TMSFNCMaps1GetZoomLevel(double level) {
  // The track bar takes whole levels. In the default rounding mode halves go to the even
  // neighbour, so 12.5 gives 12 and 13.5 gives 14.
  const int rounded = static_cast<int>(std::nearbyint(level));
  TrbZoom->setValue(rounded);
  Label4->setText(QString::number(rounded));
}

void TGPSMapForm::TMSFNCMaps1MapMouseMove(platform::MapCoordinate point) {
  ELatitude->setText(QString::number(point.Latitude, 'f', 6));
  ELongitude->setText(QString::number(point.Longitude, 'f', 6));
}

void TGPSMapForm::Image1MouseMove(int32_t x, int32_t y) {
  // A coordinate whose edges are equal is left as it was shown.
  if (const auto latitude = pixelMapping_.LatitudeAt(y)) ELatitude->setText(QString::number(*latitude, 'f', 6));
  if (const auto longitude = pixelMapping_.LongitudeAt(x)) ELongitude->setText(QString::number(*longitude, 'f', 6));
}

void TGPSMapForm::ShowLinePositionClick() { UseBitmapImage->setEnabled(ShowLinePosition->isChecked()); }

// Returns false when the dialog is cancelled, with the button's colour unchanged, so the callers
// replot the lines only after a colour was accepted.
bool TGPSMapForm::ChooseColor(QToolButton* button) {
  const platform::Color current = ButtonColor(*button);
  ColorDialog1->setCurrentColor(
      QColor(platform::RedOf(current), platform::GreenOf(current), platform::BlueOf(current)));
  if (ColorDialog1->exec() != QDialog::Accepted) return false;
  const QColor chosen = ColorDialog1->selectedColor();
  SetButtonColor(*button, platform::RgbColor(chosen.red(), chosen.green(), chosen.blue()));
  return true;
}

void TGPSMapForm::LineColorClick() {
  if (ChooseColor(LineColor)) ReplotAllLines();
}

void TGPSMapForm::LineColorAdditionalClick() {
  if (ChooseColor(LineColorAdditional)) ReplotAllLines();
}

// The chosen index becomes the global store code, which the fixed-array slice also reads to
// project its receivers, and the lines are then drawn again with it.
void TGPSMapForm::LatitudeCoordinateClick() {
  io::ImportSettings.LatLongStoreCode = LatitudeCoordinate->ItemIndex();
  ReplotAllLines();
}

void TGPSMapForm::KMLUtmToDegreeConversionClick() { SetUseBitmap(false); }

void TGPSMapForm::ShowPickClick() {
  if (!ShowPick->isChecked()) {
    SetUseBitmap(false);
    return;
  }
  UseBitmapImage->setEnabled(true);
  // The bitmap state must be switched on before ViewPicks, which draws its circles on the picture
  // and not on the live map.
  SetUseBitmap(true);
  ViewPicks();
}

void TGPSMapForm::PickWidthChange() {
  if (ShowPick->isChecked() && UseBitmapImage->isChecked()) ViewPicks();
}

void TGPSMapForm::SpeedButton4Click() {
  // While the picture is shown the position stays as it is, since the picture and its pixel
  // mapping belong to the present map section.
  if (!InBitmapState()) ResetPosition(false);
  ReplotAllLines();
}

}  // namespace maps
