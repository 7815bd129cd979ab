/*
 * Fills two hook sets through which the 3D window and the fixed-array window share one recorder
 * window. Both sets come from the same builder and differ only in the host kind their lambdas
 * capture. Show creates the recorder on first use; until then Close and RecordSlide do nothing and
 * Playing answers false.
 */
#include "app/forms/ThreeDMovieRecorderHooks.h"

#include <QImage>
#include <QToolButton>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/CreateMPEGFile.h"
#include "platform/qt/WindowPlacement.h"
#include "threed/forms/ThreeDFormsState.h"

namespace shell {

namespace {

// The recorder's hooks for a host window of `kind`.
threed::MovieRecorderHooks RecorderHooksFor(analysis::MovieHostKind kind) {
  using analysis::CreateMPEGFile;
  threed::MovieRecorderHooks recorder;
  recorder.Register = [kind](QObject& owner, std::function<bool()> itemChecked, std::function<void()> uncheckItem,
                             std::function<void()> takeSlide, std::function<void()> stopRecording) {
    analysis::RegisterMovieHost(owner, kind,
                                {.ItemChecked = std::move(itemChecked),
                                 .UncheckItem = std::move(uncheckItem),
                                 .TakeSlide = std::move(takeSlide),
                                 .StopRecording = std::move(stopRecording)});
  };
  recorder.Show = [kind](QWidget* owner) {
    // The first host to call this is passed as the recorder's parent; later calls from either host
    // reuse that window.
    if (CreateMPEGFile == nullptr) CreateMPEGFile = new analysis::TCreateMPEGFile(owner);
    CreateMPEGFile->FormShow(kind);
    // Beside the window's right edge, moved back onto the screen where it does not fit there.
    const QRect frame = owner->frameGeometry();
    // With the host's right edge at 1199 and a recorder 300 wide, the left edge lands at 899, over
    // the host's right part.
    CreateMPEGFile->move(frame.right() - CreateMPEGFile->width(), frame.top() + 40);
    CreateMPEGFile->show();
    platform::KeepWindowOnScreen(*CreateMPEGFile, false);
    CreateMPEGFile->FormActivate();
  };
  recorder.Close = [] {
    if (CreateMPEGFile == nullptr) return;
    // A running recording is stopped before the window closes.
    if (CreateMPEGFile->MPEGRecord->isChecked()) CreateMPEGFile->MPEGStopClick();
    CreateMPEGFile->close();
  };
  recorder.Playing = [] { return CreateMPEGFile != nullptr && CreateMPEGFile->MPEGPlay->isChecked(); };
  recorder.RecordSlide = [kind](const QImage& picture) {
    // The kind travels with each picture, since both hosts feed the same recorder.
    if (CreateMPEGFile != nullptr) CreateMPEGFile->RecordSlide(picture, kind);
  };
  return recorder;
}

}  // namespace

void InstallThreeDMovieRecorderHooks() {
  threed::MovieRecorder3D = RecorderHooksFor(analysis::MovieHostKind::ThreeD);
  threed::MovieRecorderFixedArray = RecorderHooksFor(analysis::MovieHostKind::FixedArray);
}

}  // namespace shell
