/*
 * Makes Qt controls that carry their names as object names, so that a lookup by name can find
 * them, and refreshes combo boxes without setting off their change handlers. The makers hand each
 * control to a Qt parent or menu that owns it, so callers use the returned pointer but do not
 * delete it. The two box functions work on existing boxes and block their signals meanwhile.
 */
#include "modelling/forms/ModellingFormWidgets.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "platform/qt/Win1252.h"

namespace modelling::modellingwidgets {

QAction* NewItem(QMenu* menu, const char* name, const char* caption, bool checkable) {
  QAction* item = menu->addAction(platform::FromWin1252(caption));
  item->setObjectName(QString::fromLatin1(name));
  item->setCheckable(checkable);
  return item;
}

QToolButton* NewButton(QWidget* parent, const char* name, const char* caption, bool checkable) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(caption));
  button->setCheckable(checkable);
  return button;
}

QPushButton* NewPushButton(QWidget* parent, QBoxLayout* layout, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  layout->addWidget(button);
  return button;
}

QComboBox* NewBox(QWidget* parent, const char* name, const std::vector<std::string>& items) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (const std::string& item : items) box->addItem(platform::FromWin1252(item));
  box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return box;
}

QCheckBox* NewCheck(QWidget* parent, const char* name, const char* caption) {
  auto* check = new QCheckBox(QString::fromLatin1(caption), parent);
  check->setObjectName(QString::fromLatin1(name));
  return check;
}

QLineEdit* AddLabelledEdit(QWidget* parent, QBoxLayout* layout, const char* name, const char* caption, int width) {
  auto* label = new QLabel(QString::fromLatin1(caption), parent);
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(width);
  label->setBuddy(edit);
  layout->addWidget(label);
  layout->addWidget(edit);
  return edit;
}

QLineEdit* AddGridEdit(QWidget* parent, QGridLayout* grid, int row, int pair, const char* name, const char* caption,
                       QLabel** label) {
  auto* text = new QLabel(QString::fromLatin1(caption), parent);
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(62);
  text->setBuddy(edit);
  // A pair takes two neighbouring columns, label first: pair 0 fills columns 0 and 1, pair 1 fills
  // columns 2 and 3.
  grid->addWidget(text, row, 2 * pair);
  grid->addWidget(edit, row, 2 * pair + 1);
  if (label != nullptr) *label = text;
  return edit;
}

void ShowBoxItem(QComboBox& box, std::optional<int32_t> item) {
  if (!item || *item < 0 || *item >= box.count()) return;
  const QSignalBlocker quiet(&box);
  box.setCurrentIndex(*item);
}

void ReplaceBoxItems(QComboBox& box, const std::vector<std::string>& items) {
  const QSignalBlocker quiet(&box);
  // The index has to be read before clear(), which drops it to -1.
  const int shown = box.currentIndex();
  box.clear();
  for (const std::string& item : items) box.addItem(platform::FromWin1252(item));
  // With index 3 shown and two new items, 3 < 2 fails and item 0 is shown; index 1 stays 1, though
  // its text may now differ. An empty list leaves the box without a current item.
  box.setCurrentIndex(shown >= 0 && shown < box.count() ? shown : 0);
}

}  // namespace modelling::modellingwidgets
