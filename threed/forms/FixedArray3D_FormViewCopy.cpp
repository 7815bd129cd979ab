// The fixed-array window's pictures: the copy of its views to the clipboard or a picture file,
// the movie frame of the recorder, and the profile image or the time slice alone on the
// clipboard.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QToolButton>
#include <optional>

#include "maps/forms/GPSMapForm.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/PictureSaving.h"
#include "shell/state/ShellState.h"
#include "threed/forms/FixedArray3D_Form.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {
namespace {

// The web map's picture beside `views`: to the right when the map is narrower than high,
// otherwise below; the free room stays white, the background of the copy.
QImage WithMapPicture(const QImage& views, const QImage& map) {
  const bool beside = map.width() < map.height();
  const int width = beside ? views.width() + map.width() : std::max(views.width(), map.width());
  const int height = beside ? std::max(views.height(), map.height()) : views.height() + map.height();
  QImage joined(width, height, QImage::Format_RGB32);
  joined.fill(Qt::white);
  QPainter painter(&joined);
  painter.drawImage(0, 0, views);
  painter.drawImage(beside ? views.width() : 0, beside ? 0 : views.height(), map);
  return joined;
}

}  // namespace

void TFixedArray3D_Form::SpeedButton5Click(QObject* Sender) {
  const bool movieFrame = Sender == creatempegfile1;
  SpeedButton5->setChecked(true);
  // The copy shows no moving adaptation preview: the work copies hold the fixed adaptations.
  if (SpeedVelAdaptation->isChecked()) {
    RestoreFromWork(10);
    RestoreFromWork(11);
  }
  QImage picture = WindowPicture();
  if (WebMapShown() && maps::GPSMapForm->AddToClipboardMPeg->isChecked() &&
      maps::GPSMapForm->UseBitmapImage->isChecked()) {
    const QImage map = maps::GPSMapForm->Image1->Picture().Image();
    QApplication::clipboard()->setImage(map);
    picture = WithMapPicture(picture, map);
  }
  if (Sender == CopyToFile1) {
    platform::FileDialogRequest request;
    request.folder = shell::Globals.ProjectDir;
    request.filter = platform::PictureSaveFilter;
    if (const std::optional<std::string> file = platform::CurrentPrompter().ChooseSaveFile(request)) {
      const std::string message = platform::SavePictureFile(picture, *file);
      if (!message.empty()) platform::ShowError(message);
    }
  } else if (movieFrame) {
    // The recorder enlarges the frame to whole macroblocks in the copy's white.
    if (MovieRecorderFixedArray.RecordSlide) MovieRecorderFixedArray.RecordSlide(picture);
  } else {
    QApplication::clipboard()->setImage(picture);
  }
  SpeedButton5->setChecked(false);
}

void TFixedArray3D_Form::Image1ToClipBoard1Click() {
  QApplication::clipboard()->setImage(ProfileImage1->Picture().Image());
}

void TFixedArray3D_Form::Image2ToClipboardClick() {
  QApplication::clipboard()->setImage(TimeSliceImage->Picture().Image());
}

}  // namespace threed
