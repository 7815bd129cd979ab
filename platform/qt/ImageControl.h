#pragma once
// A control that shows a picture at its top-left corner, unscaled: the windows draw into the
// picture through its canvas and the control shows it at the next repaint. The picture keeps
// its own size; the owner gives it the control's size when it lays the window out.
#include <QWidget>

#include "platform/qt/QtPicture.h"

namespace platform {

class ImageControl : public QWidget {
 public:
  explicit ImageControl(QWidget* parent = nullptr);

  QtPicture& Picture() { return picture_; }
  const QtPicture& Picture() const { return picture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QtPicture picture_;
};

}  // namespace platform
