#pragma once
// A picture held as a 32-bit QImage with its canvas. A widget that shows it can install a repaint
// callback, which Repaint() calls.
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Picture.h"
#include "platform/qt/DamageJournal.h"
#include "platform/qt/QtCanvas.h"

namespace platform {

class QtPicture : public Picture {
 public:
  explicit QtPicture(int width = 0, int height = 0);
  // A picture holding a copy of `image` (converted to 32 bits per pixel, alpha dropped onto white).
  explicit QtPicture(const QImage& image);
  // A picture that takes over `image` without a copy when it is a 32-bit RGB image with the
  // resolution of a new one (else it holds a copy, as above).
  struct TakeOver {};
  QtPicture(QImage image, TakeOver);
  ~QtPicture() override;

  int Width() const override { return image_.width(); }
  int Height() const override { return image_.height(); }
  void SetSize(int width, int height) override;
  Canvas& GetCanvas() override { return *canvas_; }
  void Repaint() override;
  std::unique_ptr<Picture> CreateCompatible(int width, int height) const override;

  // The picture as drawn so far (the painter's pending work is included).
  const QImage& Image() const { return image_; }
  // Makes the picture again a copy of `clean`, a picture of the same size that holds it without
  // what was drawn over it. When the picture was last restored from `clean` and since then only
  // its own canvas has drawn on it and nothing on `clean`, just the parts those drawings changed
  // are copied back; otherwise the whole picture is.
  void RestoreFrom(const QtPicture& clean);
  // Changes of the picture so far (drawings on its canvas and new sizes): a count that only grows.
  uint64_t ChangeCount() const;
  void SetRepaintCallback(std::function<void()> callback) { repaint_ = std::move(callback); }

 private:
  QImage image_;
  std::unique_ptr<QtCanvas> canvas_;
  std::function<void()> repaint_;
  // The changes of the canvases the picture had before its current one.
  uint64_t earlierChanges_ = 0;
  // What the drawings have changed since the last RestoreFrom, from which picture, and how far
  // that picture had changed then.
  DamageJournal damage_;
  uint64_t restoredFrom_ = 0;
  // Tells this picture from every other one made in the process, also one made where it was.
  const uint64_t identity_;
  uint64_t cleanChangesAtRestore_ = 0;
};

}  // namespace platform
