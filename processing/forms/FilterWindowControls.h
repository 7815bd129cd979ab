#pragma once
// Makers of the filter window's option controls: radio groups with their items, check boxes and
// spin edits, each captioned as the form shows it.
#include <QCheckBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStringList>
#include <cstdint>

#include "platform/qt/RadioGroup.h"

namespace processing {

inline platform::RadioGroup* NewFilterRadioGroup(const char* caption, const QStringList& items, int columns,
                                            QWidget* parent) {
  auto* group = new platform::RadioGroup(QString::fromLatin1(caption), parent);
  group->SetItems(items);
  group->SetColumns(columns);
  group->SetItemIndex(0);
  return group;
}

inline QCheckBox* NewFilterCheckBox(const char* caption, QWidget* parent) {
  return new QCheckBox(QString::fromLatin1(caption), parent);
}

inline QSpinBox* NewFilterSpinBox(int minimum, int maximum, int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(minimum, maximum);
  box->setValue(value);
  return box;
}

inline int32_t FilterTickValue(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

// Sets a control from a stored slot without running its handler; a box is ticked only by 1.
inline void SetFilterTick(QCheckBox* box, int32_t value) {
  const QSignalBlocker quiet(box);
  box->setChecked(value == 1);
}
inline void SetFilterItem(platform::RadioGroup* group, int32_t item) {
  const QSignalBlocker quiet(group);
  group->SetItemIndex(item);
}
inline void SetFilterValue(QSpinBox* box, int32_t value) {
  const QSignalBlocker quiet(box);
  box->setValue(value);
}

}  // namespace processing
