#pragma once
// A captioned group of radio buttons chosen by item index, as the windows' option groups use
// it: items are texts, at most one is chosen, ItemIndex is -1 when none is.
//
// Clicked is emitted whenever the chosen item changes, by the user or by SetItemIndex, so that a
// window's handler also runs when its code selects an item. Choosing the item that is already
// chosen emits nothing.
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace platform {

class RadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  explicit RadioGroup(const QString& caption = QString(), QWidget* parent = nullptr);

  // Replaces the items; none is chosen afterwards.
  void SetItems(const QStringList& items);
  QStringList Items() const;
  int Count() const { return static_cast<int>(buttons_.size()); }
  // Changes the text of one item (an index outside the items is ignored).
  void SetItemText(int index, const QString& text);
  QString ItemText(int index) const;

  int ItemIndex() const { return itemIndex_; }
  // Chooses an item; -1 (or any index outside the items) chooses none.
  void SetItemIndex(int index);

  // Items are laid out column by column, top to bottom; at least one column.
  void SetColumns(int columns);
  int Columns() const { return columns_; }

  // The radio button of an item, nullptr outside the items.
  QRadioButton* Button(int index) const;

 signals:
  void Clicked();

 private:
  void ChooseByUser(int index);
  void Arrange();

  QGridLayout* layout_;
  QButtonGroup* group_;
  std::vector<QRadioButton*> buttons_;
  int itemIndex_ = -1;
  int columns_ = 1;
};

}  // namespace platform
