#pragma once
// A horizontal track bar that shows, besides its slider, a selected range of its positions as
// a coloured band along the groove (the played part of a video, for example). The slider can
// be hidden while the bar stands for nothing.
#include <QSlider>

namespace platform {

class TrackBar : public QSlider {
 public:
  explicit TrackBar(QWidget* parent = nullptr);

  // The selected range start..end (positions); an empty range when end <= start.
  void SetSelection(int start, int end);
  int SelStart() const { return selStart_; }
  int SelEnd() const { return selEnd_; }
  void SetSliderVisible(bool visible);
  bool SliderVisible() const { return sliderVisible_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int selStart_ = 0;
  int selEnd_ = 0;
  bool sliderVisible_ = true;
};

}  // namespace platform
