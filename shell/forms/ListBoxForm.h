#pragma once
// Showing a written text file (a report, a file list) in a list box of any window.
#include <string>

class QListWidget;
class QWidget;

namespace shell {

// Largest number of lines a list shows, its title line included.
inline constexpr int MaxListBoxLines = 32760;

// Shows the text file `fileName` (a path) in `listBox`: the list is made visible and emptied,
// `closeControl` (the caller's button that closes the list) is made visible, the list gets the
// report font, and the title line "output on file " + file name is followed by the file's
// lines, at most MaxListBoxLines - 1 of them; when the file holds more, the user is told so.
// A file that cannot be read shows nothing and reports nothing.
void ShowTextFileInListBox(const std::string& fileName, QListWidget& listBox, QWidget& closeControl);

}  // namespace shell
