#pragma once
// The numbers typed into the CMP velocity analysis window's edits: an empty edit or "-" keeps
// the value, a text that is no number is refused with the conversion message.
class QLineEdit;

namespace velocity {

// The edit's number into `target`; true also for an empty edit or "-" (target kept). False,
// after the conversion message, for a text that is no number.
bool ReadRealEdit(const QLineEdit* edit, float& target);
bool ReadIntegerEdit(const QLineEdit* edit, int& target);

}  // namespace velocity
