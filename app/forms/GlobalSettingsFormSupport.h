#pragma once
// Helpers shared by the files of the global settings dialog.
#include <QColor>

#include "platform/Canvas.h"

class QWidget;

namespace shell {

QColor SettingsQColor(platform::Color color);
// The text colour of a button or panel.
void SetSettingsFontColor(QWidget* widget, platform::Color color);
// A window of another module by its form name, nullptr while it does not exist.
QWidget* FindSettingsNeighbourForm(const char* formName);

}  // namespace shell
