#pragma once
// The checks that a window fits the smallest screen the program supports and that every
// caption in it is shown whole.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/WindowPlacement.h"

namespace platform::testsupport {

// The smallest supported screen, in pixels.
inline constexpr int SmallestScreenWidth = 1366;
inline constexpr int SmallestScreenHeight = 768;

// Shows `window` and checks that it fits on the smallest supported screen, frame included.
inline void ExpectFitsSmallestScreen(QWidget& window) {
  window.show();
  EXPECT_LE(window.frameGeometry().width(), SmallestScreenWidth);
  EXPECT_LE(window.frameGeometry().height(), SmallestScreenHeight);
}

// Checks that the frame of the shown `window` lies inside the free area of its screen, so that
// its title bar and every edge can be reached.
inline void ExpectPlacedOnScreen(const QWidget& window) {
  const QScreen* screen = window.screen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  const QRect frame = window.frameGeometry();
  EXPECT_TRUE(area.contains(frame)) << "frame at " << frame.x() << "," << frame.y() << " of " << frame.width()
                                    << " x " << frame.height() << " on a screen area of " << area.width() << " x "
                                    << area.height();
}

// Shows `window` and checks that its frame fits the free area of its screen, with at least the
// frame and title bar a window manager adds (the offscreen platform draws hardly any): placed
// there, the window shows its title bar and every edge on the smallest supported screen.
inline void ExpectFrameFitsFreeArea(QWidget& window) {
  window.show();
  const QScreen* screen = window.screen();
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  const QRect frame = window.geometry().marginsAdded(platform::WindowFrameAllowance()).united(window.frameGeometry());
  EXPECT_TRUE(frame.width() <= area.width() && frame.height() <= area.height())
      << "frame of " << frame.width() << " x " << frame.height() << " on a screen area of " << area.width() << " x "
      << area.height();
}

// A caption and the room its control gives it, in pixels of the control's own font.
struct CaptionRoom {
  QString text;
  int needed = 0;
  int room = 0;
};

// Width of the widest line of `text`; with `mnemonics` an accelerator '&' takes no room.
inline int CaptionWidth(const QWidget& control, const QString& text, bool mnemonics) {
  return control.fontMetrics().size(mnemonics ? Qt::TextShowMnemonic : 0, text).width();
}

// The room the style gives the text of a button, beside its indicator, icon and margins.
inline int ButtonTextRoom(const QAbstractButton& button) {
  const QStyle* style = button.style();
  if (const auto* tool = qobject_cast<const QToolButton*>(&button)) {
    const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
    return tool->width() - 2 * frame;
  }
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<const QCheckBox*>(&button)) contents = QStyle::SE_CheckBoxContents;
  if (qobject_cast<const QRadioButton*>(&button)) contents = QStyle::SE_RadioButtonContents;
  int room = style->subElementRect(contents, &option, &button).width();
  if (!button.icon().isNull()) room -= button.iconSize().width() + 4;
  return room;
}

// The caption of a control and its room; nullopt for controls without a caption that their
// width could cut (no text, a picture, text that wraps or is markup).
inline std::optional<CaptionRoom> CaptionRoomOf(const QWidget& control) {
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    const QString text = label->text();
    if (text.isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText ||
        (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
      return std::nullopt;
    }
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0) indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    const int room = label->contentsRect().width() - 2 * label->margin() - std::max(indent, 0);
    return CaptionRoom{text, CaptionWidth(*label, text, label->buddy() != nullptr), room};
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    const auto* tool = qobject_cast<const QToolButton*>(button);
    if (button->text().isEmpty() || (tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly &&
                                     !tool->icon().isNull())) {
      return std::nullopt;
    }
    return CaptionRoom{button->text(), CaptionWidth(*button, button->text(), true), ButtonTextRoom(*button)};
  }
  if (const auto* group = qobject_cast<const QGroupBox*>(&control)) {
    if (group->title().isEmpty()) return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    return CaptionRoom{group->title(), CaptionWidth(*group, group->title(), true), group->width() - label.left()};
  }
  return std::nullopt;
}

// One line for each caption in `window` that is shown and wider than its control: the
// control's class and name, its text and the pixels it needs and has. The window must have
// been laid out (shown).
inline std::vector<std::string> CutCaptions(const QWidget& window) {
  std::vector<std::string> cut;
  for (const QWidget* control : window.findChildren<const QWidget*>()) {
    if (!control->isVisibleTo(&window)) continue;
    const std::optional<CaptionRoom> caption = CaptionRoomOf(*control);
    if (!caption || caption->needed <= caption->room) continue;
    std::string name = control->metaObject()->className();
    if (!control->objectName().isEmpty()) name += " " + control->objectName().toStdString();
    cut.push_back(name + " \"" + caption->text.toStdString() + "\" needs " + std::to_string(caption->needed) +
                  " px, has " + std::to_string(caption->room));
  }
  return cut;
}

// Shows `window` and checks that it fits the smallest supported screen and that every caption
// in it is whole.
inline void ExpectFitsWithWholeCaptions(QWidget& window) {
  const std::string name = std::string(window.metaObject()->className()) + " " + window.objectName().toStdString();
  SCOPED_TRACE(name);
  ExpectFitsSmallestScreen(window);
  for (const std::string& caption : CutCaptions(window)) ADD_FAILURE() << "cut caption in " << name << ": " << caption;
}

}  // namespace platform::testsupport
