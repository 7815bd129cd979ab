#pragma once
// Conversion of the program's 8-bit texts (Windows-1252) to and from Qt's strings, used
// wherever a text crosses into or out of Qt.
#include <QString>
#include <string>
#include <string_view>

namespace platform {

// Every byte has a character: the five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) become the control characters of the same code, so any byte string
// survives the round trip.
QString FromWin1252(std::string_view text);
// Characters that Windows-1252 cannot hold become '?'.
std::string ToWin1252(const QString& text);

}  // namespace platform
