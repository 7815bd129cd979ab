/*
 * Stretches one photograph over a small tool window and picks which photograph that is, either
 * from files numbered by trace or from the camera markers of a profile. ChooseCameraImages fills
 * the lists and opens the view; ShowNearestCameraImage then looks the cursor's trace up in them
 * and loads a file when the name changes. Both go through ShowImageFile, whose picture in loaded_
 * is also what a resize stretches again. The name on show, the stored size and the marker lists
 * are state shared with other windows, so the choice has to come before the lookups.
 */
#include "analysis/forms/ViewImageForm.h"

#include <QCloseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>
#include <span>

#include "analysis/AnalysisState.h"
#include "platform/PictureFileReader.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/Win1252.h"
#include "platform/qt/WindowPlacement.h"
#include "shell/project/FileNameRoutines.h"
#include "shell/state/ShellState.h"

namespace analysis {

TViewImageForm::TViewImageForm(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setWindowTitle(QStringLiteral("view image"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  Image1 = new platform::ImageControl(this);
  Image1->setMinimumSize(16, 16);
  layout->addWidget(Image1);
  resize(480, 360);
}

TViewImageForm::~TViewImageForm() {
  if (ViewImageForm == this) ViewImageForm = nullptr;
}

void TViewImageForm::ShowImageFile(const std::string& FileName, bool& Error) {
  const auto failed = [&] {
    platform::ShowError("error during opening file " + FileName);
    Error = true;
  };
  if (!std::ifstream(FileName, std::ios::binary)) {
    failed();
    return;
  }
  std::unique_ptr<platform::Picture> picture = platform::CurrentPictureFileReader().Read(FileName);
  const bool aborted = picture == nullptr;
  // loaded_ gives up its old picture only for one that was really read; after a failed read the
  // old one is drawn again below, before the error is reported.
  if (!aborted) loaded_ = std::move(picture);
  DrawPicture(loaded_.get());
  setWindowTitle(platform::FromWin1252("view image " + shell::ExtractFileNameUpper(FileName)));
  if (aborted) {
    failed();
    return;
  }
  Error = false;
}

void TViewImageForm::DrawPicture(platform::Picture* photo) {
  platform::QtPicture& shown = Image1->Picture();
  if (shown.Width() != Image1->width() || shown.Height() != Image1->height()) {
    shown.SetSize(Image1->width(), Image1->height());
  }
  platform::Canvas& canvas = shown.GetCanvas();
  const platform::Rect area{0, 0, Image1->width(), Image1->height()};
  canvas.FillRect(area);
  if (photo != nullptr && photo->Width() > 0 && photo->Height() > 0) {
    // Width and height scale independently, so proportions are not kept: a 4000 by 3000 photograph
    // in a 480 by 240 area shrinks to 12 % across and 8 % down.
    canvas.StretchCopy(area, photo->GetCanvas(), {0, 0, photo->Width(), photo->Height()}, platform::CopyMode::Copy);
  }
  shown.Repaint();
}

void TViewImageForm::FormShow() {
  const ViewImageState& v = ViewImage;
  QSize size = this->size();
  // Each stored side counts on its own. Stored values of 1600 and 0 in a 480 by 360 window ask for
  // 1600 by 360, which is then cut to the room of the screen.
  if (v.ViewImageWidth > 0) size.setWidth(v.ViewImageWidth);
  if (v.ViewImageHeight > 0) size.setHeight(v.ViewImageHeight);
  resize(size.boundedTo(ScreenRoom()));
}

void TViewImageForm::FormResize() {
  // The photograph loaded last is stretched again; the file is not read again.
  DrawPicture(ViewImage.CameraImageFileName.empty() ? nullptr : loaded_.get());
}

// Reached through closeEvent for a visible view and straight from CloseView for a hidden one. The
// size is stored before Closed hands control to the window that opened the view.
void TViewImageForm::FormClose() {
  ViewImage.ViewImageWidth = width();
  ViewImage.ViewImageHeight = height();
  if (Closed) Closed();
}

bool TViewImageForm::ChooseCameraImages(bool byTraceNumber, const std::string& markerFile) {
  OpenFileDialog1 = {};
  OpenFileDialog1.folder = shell::Globals.ProjectDir;
  OpenFileDialog1.multiSelect = byTraceNumber;
  std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(OpenFileDialog1);
  // Cancelled, or later a photograph that cannot be shown: closing the view switches the way off.
  if (chosen.empty()) {
    CloseView();
    return false;
  }
  ChosenFiles = std::move(chosen);
  // No photograph of an earlier choice shows while the view opens.
  ViewImage.CameraImageFileName.clear();
  if (!byTraceNumber) {
    show();
    CollectCameraMarkers(markerFile);
    return true;
  }
  // The trace numbers are read once here; the cursor only looks them up.
  NumberedFiles = NumberCameraFiles(ChosenFiles);
  if (!NumberedFiles.Skipped.empty()) platform::ShowWarning(SkippedCameraFilesMessage(NumberedFiles.Skipped));
  if (NumberedFiles.Files.empty()) {
    CloseView();
    return false;
  }
  show();
  ViewImage.CameraImageFileName = NumberedFiles.Files.front();
  bool error = false;
  ShowImageFile(ViewImage.CameraImageFileName, error);
  if (error) CloseView();
  return !error;
}

// `trace` is written as soon as an entry is found, so it can change even when the result is false
// because that photograph is already on show.
bool TViewImageForm::ShowNearestCameraImage(bool byTraceNumber, int32_t cursorTrace, int32_t& trace) {
  std::string fileName;
  if (byTraceNumber) {
    const int32_t nearest = NearestTraceEntry(NumberedFiles.Traces, cursorTrace);
    if (nearest < 0) return false;
    fileName = NumberedFiles.Files[static_cast<size_t>(nearest)];
    trace = NumberedFiles.Traces[static_cast<size_t>(nearest)];
  } else {
    const AnalysisWindowState& w = AnalysisWindow;
    // Another tool of the window may have filled the shared file list since.
    const size_t count = std::min({static_cast<size_t>(std::max(w.EnsembleFileCount, 0)), w.CameraImageTraces.size() - 1,
                                   w.EnsembleFileList.size() - 1});
    // Element 0 of both shared lists is skipped, so a lookup result is one less than the list
    // index: a hit at 2 means element 3 of the traces and of the file names.
    const std::span<const int32_t> traces(w.CameraImageTraces.data() + 1, count);
    const int32_t nearest = NearestTraceEntry(traces, cursorTrace);
    if (nearest < 0 || ChosenFiles.empty()) return false;
    fileName = shell::ExtractDirectory(ChosenFiles.front(), true) + w.EnsembleFileList[static_cast<size_t>(nearest) + 1];
    trace = traces[static_cast<size_t>(nearest)];
  }
  // The same photograph stays as it is shown.
  if (fileName == ViewImage.CameraImageFileName) return false;
  ViewImage.CameraImageFileName = fileName;
  bool error = false;
  ShowImageFile(fileName, error);
  if (error) CloseView();
  return !error;
}

void TViewImageForm::CloseView() {
  if (isVisible()) {
    close();
  } else {
    FormClose();
  }
}

QSize TViewImageForm::ScreenRoom() const {
  // A size set from outside wins. With no screen known the present size is the limit, so FormShow
  // can then shrink the window but not enlarge it.
  if (screenSize_) return *screenSize_;
  const QScreen* shown = screen();
  if (shown == nullptr) return size();
  const QMargins frame = platform::WindowFrameAllowance();
  return shown->availableGeometry().size().shrunkBy(frame);
}

void TViewImageForm::showEvent(QShowEvent* event) {
  FormShow();
  QWidget::showEvent(event);
}

void TViewImageForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TViewImageForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

}  // namespace analysis
