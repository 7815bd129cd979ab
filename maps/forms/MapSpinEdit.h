#pragma once
// A whole-number edit with a range, as the web map's spin edits: a typed number is taken when
// the edit is left or Enter is pressed, clamped to the range; a text that is no whole number is
// refused with "'<text>' is not a valid integer value" and the edit shows its value again.
#include <QLineEdit>
#include <cstdint>
#include <functional>

namespace maps {

class MapSpinEdit : public QLineEdit {
 public:
  MapSpinEdit(int32_t minimum, int32_t maximum, int32_t value, QWidget* parent = nullptr);

  int32_t value() const { return value_; }
  // Sets the value (clamped) and runs OnChange when it changed.
  void setValue(int32_t value);

  std::function<void()> OnChange;

 private:
  void TakeTypedText();

  int32_t minimum_;
  int32_t maximum_;
  int32_t value_;
};

}  // namespace maps
