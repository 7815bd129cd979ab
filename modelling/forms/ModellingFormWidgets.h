#pragma once
// Small makers of the modelling window's controls: named menu items, buttons, boxes, check
// boxes and labelled edits, and the marking of controls whose commands come with later steps.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QObject;
class QPushButton;
class QToolButton;
class QWidget;

namespace modelling::modellingwidgets {

QAction* NewItem(QMenu* menu, const char* name, const char* caption, bool checkable = false);
QToolButton* NewButton(QWidget* parent, const char* name, const char* caption, bool checkable);
QPushButton* NewPushButton(QWidget* parent, QBoxLayout* layout, const char* name, const char* caption);
QComboBox* NewBox(QWidget* parent, const char* name, const std::vector<std::string>& items);
QCheckBox* NewCheck(QWidget* parent, const char* name, const char* caption);
// A label and an edit of `width` pixels added to `layout`; the edit.
QLineEdit* AddLabelledEdit(QWidget* parent, QBoxLayout* layout, const char* name, const char* caption, int width);
// A label and an edit in `row` of a grid, at column pair `pair` (0 or 1); the label goes to
// `label` when asked for.
QLineEdit* AddGridEdit(QWidget* parent, QGridLayout* grid, int row, int pair, const char* name, const char* caption,
                       QLabel** label = nullptr);
// The box shows `item` (none or out of range: it stays as it is), without its change handlers.
void ShowBoxItem(QComboBox& box, std::optional<int32_t> item);
// The items of a box replaced by `items`, the shown item index kept where it still exists.
void ReplaceBoxItems(QComboBox& box, const std::vector<std::string>& items);

}  // namespace modelling::modellingwidgets
