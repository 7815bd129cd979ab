#pragma once
// The font dialog of the windows' font menus.
#include "platform/Canvas.h"

class QWidget;

namespace platform {

// Shows the font dialog with `font`; on OK the font takes the chosen name, size and style (its
// colour stays). True when the user chose.
bool ChooseFontInDialog(QWidget* parent, Font& font);

}  // namespace platform
