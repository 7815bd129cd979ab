#pragma once
// A pair of small arrow buttons, one above the other, that step a value next to them up or down.
// Clicked tells which arrow was pressed.
#include <QWidget>

class QToolButton;

namespace platform {

enum class UpDownButton { Up, Down };

class UpDownButtons : public QWidget {
  Q_OBJECT

 public:
  explicit UpDownButtons(QWidget* parent = nullptr);

  QToolButton* UpArrow() const { return up_; }
  QToolButton* DownArrow() const { return down_; }

 signals:
  void Clicked(platform::UpDownButton button);

 private:
  QToolButton* up_;
  QToolButton* down_;
};

}  // namespace platform
