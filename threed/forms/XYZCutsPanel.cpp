/*
 * Builds the group of controls for the three cuts and keeps the limits of its bars and edits. The
 * constructor creates the widgets row by row in one grid and leaves the cut bars and edits at the
 * range 1..1; SetCounts widens them once the axis counts are known. No signals are connected here,
 * so a bar and its edit do not follow each other by this code alone. The number edits share a spin
 * box that reports text that is no number instead of blocking it.
 */
#include "threed/forms/XYZCutsPanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <string>

#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "shell/text/NumberFormat.h"

namespace threed {
namespace {

constexpr int kSketchSize = 80;

// A spin edit that lets text that is no number be typed, so that leaving the edit or Enter
// refuses it with a message and shows the value in use again.
class CutNumberEdit : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  // Only text that is no number is let through as unfinished. A number the base class finds
  // invalid stays invalid, so its keystroke is still refused.
  QValidator::State validate(QString& text, int& position) const override {
    const QValidator::State state = QSpinBox::validate(text, position);
    return state == QValidator::Invalid && !IsNumber(text) ? QValidator::Intermediate : state;
  }
  void focusOutEvent(QFocusEvent* event) override {
    // Must come before the base handler, which replaces unusable text itself and would leave
    // nothing to report.
    RefuseNoNumber();
    QSpinBox::focusOutEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) RefuseNoNumber();
    QSpinBox::keyPressEvent(event);
  }

 private:
  static bool IsNumber(const QString& text) {
    int32_t value = 0;
    // Only the success of the conversion counts; the value is dropped.
    return shell::TextToInteger(platform::ToWin1252(text.trimmed()), value);
  }
  // Empty text passes without a message and is left to the base class. With 5 in use and "12x"
  // typed, the message appears and the edit shows 5 again.
  void RefuseNoNumber() {
    const QString text = cleanText();
    if (text.isEmpty() || IsNumber(text)) return;
    platform::ShowError("'" + platform::ToWin1252(text) + "' is not a valid integer value");
    lineEdit()->setText(textFromValue(value()));
  }
};

// A typed number is taken when the edit is left (or Enter is pressed).
QSpinBox* NumberEdit(QWidget* parent, int maximum) {
  auto* edit = new CutNumberEdit(parent);
  edit->setRange(1, maximum);
  // Without this, typing 120 would signal 1, 12 and 120 in turn.
  edit->setKeyboardTracking(false);
  return edit;
}

QSlider* TrackBar(QWidget* parent) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setRange(1, 1);
  bar->setFocusPolicy(Qt::StrongFocus);
  return bar;
}

}  // namespace

TXYZCutsPanel::TXYZCutsPanel(QWidget* parent) : QGroupBox(QStringLiteral("XYZ-cuts options"), parent) {
  auto* grid = new QGridLayout(this);
  // Holds the addresses of the member pointers, so that the loop can store the new widgets in
  // them.
  struct Row {
    const char* caption;
    QSlider** bar;
    QSpinBox** edit;
  };
  const Row rows[] = {{"x-cut", &XTrackBar, &XTrackEdit}, {"y-cut", &YTrackBar, &YTrackEdit},
                      {"slice", &ZTrackBar, &ZTrackEdit}};
  int row = 0;
  for (const Row& r : rows) {
    *r.bar = TrackBar(this);
    *r.edit = NumberEdit(this, 1);
    grid->addWidget(new QLabel(QString::fromLatin1(r.caption), this), row, 0);
    grid->addWidget(*r.bar, row, 1);
    grid->addWidget(*r.edit, row, 2);
    ++row;
  }
  XYZStepRangeEdit = NumberEdit(this, 10000);
  grid->addWidget(new QLabel(QStringLiteral("step range"), this), row, 0, 1, 2);
  grid->addWidget(XYZStepRangeEdit, row++, 2);
  XYZSmoothingEdit = NumberEdit(this, 10000);
  grid->addWidget(new QLabel(QStringLiteral("smoothing"), this), row, 0, 1, 2);
  grid->addWidget(XYZSmoothingEdit, row++, 2);
  XYZSmoothingOnlySlices = new QCheckBox(QStringLiteral("only slices"), this);
  grid->addWidget(XYZSmoothingOnlySlices, row++, 0, 1, 3);
  XYZCutsGrouping = new platform::RadioGroup(QStringLiteral("grouping"), this);
  XYZCutsGrouping->SetItems({"by geometry", "by colums/rows", "by rows/colums", "by colums", "by rows"});
  XYZCutsGrouping->SetItemIndex(0);
  grid->addWidget(XYZCutsGrouping, row++, 0, 1, 3);
  DistortionFreeXYZ = new QCheckBox(QStringLiteral("xy-axis free of distortion"), this);
  DistortionFreeXYZ->setChecked(true);
  grid->addWidget(DistortionFreeXYZ, row++, 0, 1, 3);
  DepthAxisSizeXYZ = new QCheckBox(QStringLiteral("time-axis free of distortion"), this);
  grid->addWidget(DepthAxisSizeXYZ, row++, 0, 1, 3);
  XYZCutsMouseWheel = new QToolButton(this);
  XYZCutsMouseWheel->setText(QStringLiteral("mouse wheel"));
  XYZCutsMouseWheel->setCheckable(true);
  XYZCutsMouseWheel->setToolTip(
      QStringLiteral("the track bar of the window under the mouse takes the wheel and the arrow keys"));
  grid->addWidget(XYZCutsMouseWheel, row++, 0, 1, 3);
  CubeImageXYZ = new platform::ImageControl(this);
  CubeImageXYZ->setFixedSize(kSketchSize, kSketchSize);
  CubeImageXYZ->Picture().SetSize(kSketchSize, kSketchSize);
  grid->addWidget(CubeImageXYZ, row, 0, 1, 3);
  // The sketch sits in row 10 and did not advance the counter, so the empty row 11 takes the spare
  // height and the controls stay together at the top.
  grid->setRowStretch(row + 1, 1);
}

void TXYZCutsPanel::SetCounts(int32_t xCount, int32_t yCount, int32_t zCount) {
  const std::pair<QSlider*, QSpinBox*> pairs[] = {{XTrackBar, XTrackEdit}, {YTrackBar, YTrackEdit}, {ZTrackBar, ZTrackEdit}};
  const int32_t counts[] = {xCount, yCount, zCount};
  for (size_t i = 0; i < 3; ++i) {
    // An axis with count 0 gets the range 1..1. A maximum of 0 would make Qt lower the minimum to
    // 0 as well, and it would stay there for later counts.
    const int32_t maximum = std::max(counts[i], 1);
    // A smaller maximum also pulls the current value down, for example from 40 to 25, and the
    // widget then signals the change.
    pairs[i].first->setMaximum(maximum);
    pairs[i].second->setMaximum(maximum);
  }
}

}  // namespace threed
