#pragma once
// A label that shows a caption followed by a number with a fixed count of decimals.
#include <QLabel>
#include <QString>

namespace platform {

class NumericLabel : public QLabel {
  Q_OBJECT

 public:
  NumericLabel(const QString& caption, int decimals, QWidget* parent = nullptr);

  void SetValue(double value);
  double Value() const { return value_; }

 private:
  QString caption_;
  int decimals_;
  double value_ = 0;
};

}  // namespace platform
