#pragma once
// A picture held as a 32-bit QImage with its canvas. A widget that shows it can install a repaint
// callback, which Repaint() calls.
#include <QImage>
#include <functional>
#include <memory>

#include "platform/Picture.h"
#include "platform/qt/QtCanvas.h"

namespace platform {

class QtPicture : public Picture {
 public:
  explicit QtPicture(int width = 0, int height = 0);
  // A picture holding a copy of `image` (converted to 32 bits per pixel, alpha dropped onto white).
  explicit QtPicture(const QImage& image);
  ~QtPicture() override;

  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  void SetSize(int width, int height) override;
  Canvas& GetCanvas() override { return *canvas_; }
  void Repaint() override;
  std::unique_ptr<Picture> CreateCompatible(int width, int height) const override;

  // The picture as drawn so far (the painter's pending work is included).
  const QImage& Image() const { return image_; }
  void SetRepaintCallback(std::function<void()> callback) { repaint_ = std::move(callback); }

 private:
  QImage image_;
  std::unique_ptr<QtCanvas> canvas_;
  std::function<void()> repaint_;
};

}  // namespace platform
