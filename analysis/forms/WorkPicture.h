#pragma once
// A display window's work copy: a picture that counts the times it is handed out for drawing or
// resized, so that a picture made from it can tell whether the work copy may have changed since.
#include <cstdint>

#include "platform/qt/QtPicture.h"

namespace analysis {

class WorkPicture : public platform::QtPicture {
 public:
  platform::Canvas& GetCanvas() override {
    ++changes_;
    return QtPicture::GetCanvas();
  }
  void SetSize(int width, int height) override {
    ++changes_;
    QtPicture::SetSize(width, height);
  }
  uint64_t Changes() const { return changes_; }

 private:
  uint64_t changes_ = 0;
};

}  // namespace analysis
