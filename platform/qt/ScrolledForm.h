#pragma once
// Forms whose controls may not fit the screen: the controls sit on a page inside a scroll area
// that fills the form, and the form opens as large as its page where the screen allows, with
// scroll bars reaching the rest.
#include <QSize>

class QWidget;

namespace platform {

// Puts a scroll area over the whole of `form` and returns its page, on which the caller lays
// out the form's controls. The form must not have a layout yet.
QWidget* AddScrolledPage(QWidget& form);

// Room for a form's client area on the screen it is on: the screen's free area less the frame
// and title bar that the window manager adds.
QSize FormRoomOnScreen(const QWidget& form);

// Sizes a form made by AddScrolledPage so that it shows its whole page at the page's own size,
// or as much of it as `room` holds with the scroll bars it then needs. The page keeps its own
// size when the form is smaller: it scrolls instead of squeezing its controls.
void FitScrolledForm(QWidget& form, QSize room);
void FitScrolledForm(QWidget& form);

}  // namespace platform
