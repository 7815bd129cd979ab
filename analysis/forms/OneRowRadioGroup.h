#pragma once
// A radio group of the 2D window's tool panels: its items side by side in one row.
#include <QStringList>

#include "platform/qt/RadioGroup.h"

namespace analysis {

inline platform::RadioGroup* OneRowRadioGroup(QWidget* parent, const char* caption, const QStringList& items,
                                              int chosen) {
  auto* group = new platform::RadioGroup(QString::fromLatin1(caption), parent);
  group->SetItems(items);
  group->SetColumns(static_cast<int>(items.size()));
  group->SetItemIndex(chosen);
  return group;
}

}  // namespace analysis
