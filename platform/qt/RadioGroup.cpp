/*
 * Keeps a row of radio buttons and one chosen index in step. A click arrives with the button's id,
 * which equals its position in buttons_, and then takes the same path as a SetItemIndex call from
 * code. SetItems and SetColumns both end in Arrange, which places the buttons anew.
 */
#include "platform/qt/RadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <algorithm>

namespace platform {

RadioGroup::RadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), layout_(new QGridLayout(this)), group_(new QButtonGroup(this)) {
  // Unchecking is done by the group itself (SetItemIndex(-1)), so the buttons may all be off.
  group_->setExclusive(false);
  connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::ChooseByUser);
}

void RadioGroup::SetItems(const QStringList& items) {
  // Deleting a button also takes it out of the group and the layout. The old choice is dropped
  // without emitting Clicked.
  for (QRadioButton* button : buttons_) delete button;
  buttons_.clear();
  itemIndex_ = -1;
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], this);
    group_->addButton(button, i);
    buttons_.push_back(button);
  }
  Arrange();
}

QStringList RadioGroup::Items() const {
  QStringList items;
  for (const QRadioButton* button : buttons_) items.append(button->text());
  return items;
}

void RadioGroup::SetItemText(int index, const QString& text) {
  if (QRadioButton* button = Button(index)) button->setText(text);
}

QString RadioGroup::ItemText(int index) const {
  const QRadioButton* button = Button(index);
  return button != nullptr ? button->text() : QString();
}

void RadioGroup::SetItemIndex(int index) {
  if (index < 0 || index >= Count()) index = -1;
  const bool changed = index != itemIndex_;
  itemIndex_ = index;
  // Runs even when the index is unchanged, because a click has already toggled the button.
  // setChecked does not raise idClicked, so this does not call itself again.
  for (int i = 0; i < Count(); ++i) buttons_[i]->setChecked(i == index);
  if (changed && index >= 0) emit Clicked();
}

void RadioGroup::ChooseByUser(int index) {
  // A click on the chosen item unchecks it in a non-exclusive group; keep it chosen.
  SetItemIndex(index);
}

void RadioGroup::SetColumns(int columns) {
  columns_ = std::max(1, columns);
  Arrange();
}

QRadioButton* RadioGroup::Button(int index) const {
  return index >= 0 && index < Count() ? buttons_[index] : nullptr;
}

void RadioGroup::Arrange() {
  // Rounds up: 5 items in 2 columns give (5 + 1) / 2 = 3 rows, so item 3 starts the second column.
  const int rows = (Count() + columns_ - 1) / columns_;
  for (int i = 0; i < Count(); ++i) {
    layout_->removeWidget(buttons_[i]);
    layout_->addWidget(buttons_[i], rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
  }
}

}  // namespace platform
