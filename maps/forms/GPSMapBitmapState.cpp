// The bitmap state of the web map: the picture of the map and its edges asked of the map and
// waited for, the picture laid over the map's place, the copy to the clipboard, and the way
// back to the live map.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QToolButton>

#include "maps/forms/GPSMapForm.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/TileMapWidget.h"

namespace maps {

namespace {

QString FixedDegrees(double value) { return QString::number(value, 'f', 6); }

void CopyPicture(platform::QtPicture& to, const platform::Picture& from) {
  to.SetSize(from.Width(), from.Height());
  const platform::Rect whole{0, 0, from.Width(), from.Height()};
  to.GetCanvas().StretchCopy(whole, const_cast<platform::Picture&>(from).GetCanvas(), whole, platform::CopyMode::Copy);
}

}  // namespace

bool TGPSMapForm::InBitmapState() const { return UseBitmapImage->isChecked(); }

void TGPSMapForm::SetUseBitmap(bool ticked) { UseBitmapImage->setChecked(ticked); }

void TGPSMapForm::RestoreCleanPicture() {
  // Before the first picture there is no clean copy to return to.
  if (Image1Work->Picture().Width() > 0 && Image1Work->Picture().Height() > 0) {
    CopyPicture(Image1->Picture(), Image1Work->Picture());
  }
}

void TGPSMapForm::KeepCleanPicture() { CopyPicture(Image1Work->Picture(), Image1->Picture()); }

void TGPSMapForm::ShowLiveMap() {
  Image1->hide();
  TMSFNCMaps1->show();
}

bool TGPSMapForm::WaitForMap(const bool& ready) {
  QElapsedTimer waited;
  waited.start();
  waitReleased_ = false;
  while (!ready) {
    if (waited.elapsed() >= MapAnswerTimeoutMs) {
      platform::ShowError("the map service did not answer");
      return false;
    }
    QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
  }
  // Esc or closing the window ended the wait without an answer.
  return !waitReleased_;
}

// The picture of the map and its edges; false when the map did not give both.
bool TGPSMapForm::TakeSnapshot() {
  ScreenShotReady = false;
  TMSFNCMaps1->CaptureScreenShot();
  if (!WaitForMap(ScreenShotReady)) return false;
  ScreenShotReady = false;
  GenerateMinMaxLatitudeAndLongitude();
  if (waitFailed_) return false;
  CopyGMapToImage();
  return true;
}

void TGPSMapForm::UseBitmapImageClick() {
  if (MapMode == MapModeFixedArray) AddToClipboardMPeg->setVisible(UseBitmapImage->isChecked());
  if (!UseBitmapImage->isChecked()) {
    ShowLiveMap();
    ReplotAllLines();
    return;
  }
  if (!TakeSnapshot()) {
    // The map did not answer: the window stays with the live map.
    SetUseBitmap(false);
    return;
  }
  TMSFNCMaps1->hide();
  Image1->show();
  Image1->raise();
  Image1->Picture().Repaint();
  if (MapMode == MapModeCompleteGeometry) KeepCleanPicture();
  ReplotAllLines();
  if (MapMode != MapModeCompleteGeometry) KeepCleanPicture();
}

void TGPSMapForm::TMSFNCMaps1CaptureScreenShot(const platform::Picture& picture) {
  // The picture stays in memory.
  CopyPicture(Image1->Picture(), picture);
  ScreenShotReady = true;
}

void TGPSMapForm::GenerateMinMaxLatitudeAndLongitude() {
  BoundsReady = false;
  TMSFNCMaps1->GetBounds();
  waitFailed_ = !WaitForMap(BoundsReady);
  BoundsReady = false;
}

void TGPSMapForm::TMSFNCMaps1GetBounds(const platform::MapBounds& bounds) {
  MapTopLatitude = bounds.NorthEast.Latitude;
  MapRightLongitude = bounds.NorthEast.Longitude;
  MapLeftLongitude = bounds.SouthWest.Longitude;
  MapBottomLatitude = bounds.SouthWest.Latitude;
  MinMaxLatitude->setText(FixedDegrees(MapTopLatitude) + QLatin1Char('/') + FixedDegrees(MapBottomLatitude));
  MinMaxLongitude->setText(FixedDegrees(MapLeftLongitude) + QLatin1Char('/') + FixedDegrees(MapRightLongitude));
  const int width = TMSFNCMaps1->width();
  const int height = TMSFNCMaps1->height();
  MapLatitudeScale = MapBottomLatitude != MapTopLatitude ? height / (MapBottomLatitude - MapTopLatitude) : 0;
  MapLongitudeScale = MapRightLongitude != MapLeftLongitude ? width / (MapRightLongitude - MapLeftLongitude) : 0;
  pixelMapping_ = MapPixelMapping(bounds, width, height);
  BoundsReady = true;
}

void TGPSMapForm::CopyGMapToImage() {
  Image1->setGeometry(TMSFNCMaps1->geometry());
  Image1Work->setGeometry(Image1->geometry());
  Image1Work->Picture().SetSize(Image1->width(), Image1->height());
}

void TGPSMapForm::SpeedButton7Click() {
  if (!InBitmapState() && !TakeSnapshot()) return;
  QApplication::clipboard()->setImage(Image1->Picture().Image());
}

void TGPSMapForm::Image1MouseDown() {
  SetUseBitmap(false);
  ShowPick->setChecked(false);
  ShowLiveMap();
}

}  // namespace maps
