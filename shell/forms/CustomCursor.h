#pragma once
// The program's numbered screen cursors. The windows' cursor choices refer to them by number;
// number 1 is the program's own "black arrow".
#include <QCursor>

namespace shell {

// Installs the black arrow as screen cursor number 1.
void LoadCustomCursor();

// Screen cursor `number`; the standard arrow for a number that has no cursor installed.
QCursor ScreenCursor(int number);

}  // namespace shell
