#pragma once
// Helpers shared by the files of the data import dialog.
#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

class QComboBox;
class QLineEdit;
class QWidget;

namespace io {

// The 8-bit text of a control, and back.
std::string ImportWinText(const QString& text);
QString ImportWinQText(std::string_view text);

// Sets the text of a combo box without running its change handler.
void SetImportWinComboText(QComboBox* box, std::string_view text);

// True when `text` equals one of `names` exactly.
bool ImportWinIsOneOf(std::string_view text, std::initializer_list<std::string_view> names);

// A label and its control shown, hidden, enabled or disabled together; a hint for both.
void ShowImportWinPair(QWidget* label, QWidget* control, bool shown);
void EnableImportWinPair(QWidget* label, QWidget* control, bool enabled);
void SetImportWinPairHint(QWidget* label, QWidget* control, const char* hint);

}  // namespace io
