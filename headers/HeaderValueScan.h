#pragma once
// Values of instrument headers: a number written straight after a key in a text line, and the
// packed date and time of binary radar headers.
#include <cstdint>
#include <string>

namespace io {

// The whole text as a number written with '.' as the decimal point (a leading '+' allowed);
// false, with the value unchanged, when it is none.
bool ConvertPlainNumber(const std::string& text, double& value);

// True when `key` occurs in `line` and is followed at once (no blanks skipped) by a run of the
// characters + - . 0-9 E e that converts as a number; value := that number. Otherwise false
// and the value stays.
bool ReadNumberAfterKey(const std::string& line, const std::string& key, double& value);

// As ReadNumberAfterKey, searching for the key after the 1-based `position`. When the key is
// found the position moves to the first character after the number run (after the key when no
// number character follows); otherwise it stays.
bool ReadNumberAfterKeyFrom(const std::string& line, const std::string& key, int& position, double& value);

// AcquisitionDate := "YYYY-MM-DD HH:MM:SS" of a date stored as a DOS file time word (bytes 0-1:
// seconds / 2 in bits 0-4, minutes 5-10, hours 11-15) and date word (bytes 2-3: day in bits
// 0-4, month 5-8, years since 1980 9-15), both little-endian.
void DecodePackedDate(const uint8_t (&bytes)[4]);

}  // namespace io
