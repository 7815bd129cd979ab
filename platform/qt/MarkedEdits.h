#pragma once
// Edits marked by their background, as the hyperbola panels of the data windows mark the
// parameter that "<", ">" and the track bar change: aqua for a parameter, yellow for the second
// velocity.
#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <initializer_list>

namespace platform {

inline const QColor kMarkedEditAqua(0, 255, 255);
inline const QColor kMarkedEditYellow(255, 255, 0);

inline void SetEditBackground(QLineEdit* edit, const QColor& colour) {
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, colour);
  edit->setPalette(palette);
}

// The edit shows the aqua mark.
inline bool EditMarkedAqua(const QLineEdit* edit) { return edit->palette().color(QPalette::Base) == kMarkedEditAqua; }

// Every edit of `edits` gets the style's standard background, then `marked` gets `colour`.
inline void MarkOneEdit(std::initializer_list<QLineEdit*> edits, QLineEdit* marked, const QColor& colour) {
  for (QLineEdit* edit : edits) SetEditBackground(edit, edit->style()->standardPalette().color(QPalette::Base));
  SetEditBackground(marked, colour);
}

}  // namespace platform
