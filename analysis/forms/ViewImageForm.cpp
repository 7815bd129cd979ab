#include "analysis/forms/ViewImageForm.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <fstream>

#include "analysis/forms/DataAnalysis.h"
#include "platform/PictureFileReader.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/QtPicture.h"
#include "platform/qt/Win1252.h"
#include "platform/qt/WindowPlacement.h"
#include "shell/project/FileNameRoutines.h"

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
    canvas.StretchCopy(area, photo->GetCanvas(), {0, 0, photo->Width(), photo->Height()}, platform::CopyMode::Copy);
  }
  shown.Repaint();
}

void TViewImageForm::FormShow() {
  const ViewImageState& v = ViewImage;
  QSize size = this->size();
  if (v.ViewImageWidth > 0) size.setWidth(v.ViewImageWidth);
  if (v.ViewImageHeight > 0) size.setHeight(v.ViewImageHeight);
  resize(size.boundedTo(ScreenRoom()));
}

void TViewImageForm::FormResize() {
  // The photograph loaded last is stretched again; the file is not read again.
  DrawPicture(ViewImage.CameraImageFileName.empty() ? nullptr : loaded_.get());
}

void TViewImageForm::FormClose() {
  ViewImage.ViewImageWidth = width();
  ViewImage.ViewImageHeight = height();
  if (DataAnalysis == nullptr) return;
  DataAnalysis->viewcameraimages1->menuAction()->setChecked(false);
  DataAnalysis->viewcameratracenumber1->setChecked(false);
  DataAnalysis->viewcameramarker1->setChecked(false);
}

void TViewImageForm::CloseView() {
  if (isVisible()) {
    close();
  } else {
    FormClose();
  }
}

QSize TViewImageForm::ScreenRoom() const {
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
