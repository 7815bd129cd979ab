#pragma once
// The settings file Sonvexw.Ini in the program folder: the user's choices kept between runs.
// The main window reads it once at its creation, right after the start-up defaults, and the
// main window and the 2D data analysis window write it when they close. Every key is read and
// written, section by section in a fixed order; a key that is missing keeps the value in force,
// a text that is not a number takes the key's default, and values are brought into their ranges.
//
// The web map key is kept apart, in the user's key file (MapKeyFile.h). Files of older versions
// may still hold it, so the settings file stays readable by its owner only.
#include <cstdint>
#include <string>

namespace shell {

// ProgramDir + "/Sonvexw.Ini".
std::string GlobalIniFilePath();

// Reads every key of the settings file at `path`; a missing or unreadable file reads as one
// without keys. Before reading, the stored sizes of the 2D data analysis, 3D data
// interpretation, fixed-array, CMP velocity analysis and 3D cube windows and the reflection
// type of the velocity analysis are cleared to 0. The decimal separator is read first. The web
// map key of the user's key file, when there is one, replaces a key of an older settings file.
void ReadGlobalIniFile(const std::string& path);

// What follows the read at start-up: stored window heights below 200 are cleared, the largest
// bitmap in pixels is derived from the "bitmap size" for the display's colour depth, and the
// plot settings are copied into the view sets.
void ApplyGlobalIniFileSettings(int32_t displayBitsPerPixel);

// Writes every key into the settings file at `path`, keeping other keys and comments of the
// file; the web map key goes into the user's key file and is removed from the settings file
// ("error during saving GPS map key file <path>" when the key file cannot be written). Before the default distance unit is written the user may be asked to let it follow the
// unit of the profile in memory. When the file cannot be written the user is told "Sonvexw
// ini-file could not be updated", nothing is asked and the file on disk stays as it was; the
// result is then false.
bool WriteGlobalIniFile(const std::string& path);
// Writes the settings file of the program folder; when it cannot be written the program ends
// at once (exit code 0) after the message.
void WriteGlobalIniFile();

}  // namespace shell
