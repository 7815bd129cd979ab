#include "app/forms/ThreeDMovieRecorderHooks.h"

#include <QImage>
#include <QToolButton>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/CreateMPEGFile.h"
#include "platform/qt/WindowPlacement.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {

void InstallThreeDMovieRecorderHooks() {
  using analysis::CreateMPEGFile;
  using analysis::MovieHostKind;
  threed::MovieRecorderHooks& recorder = threed::MovieRecorder3D;
  recorder.Register = [](QObject& owner, std::function<bool()> itemChecked, std::function<void()> uncheckItem,
                         std::function<void()> takeSlide, std::function<void()> stopRecording) {
    analysis::RegisterMovieHost(owner, MovieHostKind::ThreeD,
                                {.ItemChecked = std::move(itemChecked),
                                 .UncheckItem = std::move(uncheckItem),
                                 .TakeSlide = std::move(takeSlide),
                                 .StopRecording = std::move(stopRecording)});
  };
  recorder.Show = [](QWidget* owner) {
    if (CreateMPEGFile == nullptr) CreateMPEGFile = new analysis::TCreateMPEGFile(owner);
    CreateMPEGFile->FormShow(MovieHostKind::ThreeD);
    // Beside the window's right edge, moved back onto the screen where it does not fit there.
    const QRect frame = owner->frameGeometry();
    CreateMPEGFile->move(frame.right() - CreateMPEGFile->width(), frame.top() + 40);
    CreateMPEGFile->show();
    platform::KeepWindowOnScreen(*CreateMPEGFile, false);
    CreateMPEGFile->FormActivate();
  };
  recorder.Close = [] {
    if (CreateMPEGFile == nullptr) return;
    if (CreateMPEGFile->MPEGRecord->isChecked()) CreateMPEGFile->MPEGStopClick();
    CreateMPEGFile->close();
  };
  recorder.Playing = [] { return CreateMPEGFile != nullptr && CreateMPEGFile->MPEGPlay->isChecked(); };
  recorder.RecordSlide = [](const QImage& picture) {
    if (CreateMPEGFile != nullptr) CreateMPEGFile->RecordSlide(picture, MovieHostKind::ThreeD);
  };
}

}  // namespace shell
