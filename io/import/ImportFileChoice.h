#pragma once
// What the import window's start needs before a conversion runs: the format code of an input
// format name, the file filter of its open dialog, and the input-file list built from a list
// file, a geometry file list, a multicomponent file or the files chosen in the dialog.
//
// Every reader below shows its own messages and returns false when the start must end. Names
// read from files must be plain names of files in the input folder (FileNameStaysInFolder);
// any other is refused with a message.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace io {

// Characters of an input-file name (without folder) a list entry may hold.
inline constexpr std::size_t MaxImportFileNameLength = 80;

// True for the format codes of a single file converted without dialogs: a data file named on
// the command line or chosen with the 2D data analysis window's quick-load buttons.
bool IsDirectImportFormatCode(int32_t code);

// The file a conversion without dialogs converts: in the quick-2D and crosshole editions the one
// the quick load chose (Globals.AutoImportFileName), otherwise the data file named on the
// command line.
std::string DirectImportFileName();

// The format code of `name` (compared exactly, case and blanks counting); for "FREE XXBIT" the
// code follows `freeBitItem`, the chosen item of the bit choice (0 "8 bit" .. 4 "64 bit FP").
// 0 for a name without a code: "3D-Radar", "RADAN_TAPE", unknown names, "FREE XXBIT" without
// an item.
int32_t ImportFormatCodeOfName(std::string_view name, int32_t freeBitItem);

// The names that ImportFormatCodeOfName gives a code without a bit choice: also those the
// import window does not list, which may be typed.
std::vector<std::string_view> ImportFormatNamesWithCode();

// The filter of the input dialog for `format` ("description|patterns|..."); `threeDrFiles` is
// the "3dr-format" choice of the format "3D-Radar".
std::string ImportFileFilterOf(std::string_view format, bool threeDrFiles);

// A list file (*.lst): one name a line, tabs, blanks and null characters removed, empty lines
// skipped; at most 5000 entries, the 5001st giving the warning "max number of 5000 datasets
// reached".
bool ReadImportListFile(const std::string& listFile, std::vector<std::string>& entries);

// A geometry file list: the first item of every line that is not blank.
bool ReadGeometryFileListNames(const std::string& listFile, std::vector<std::string>& entries);

// A multicomponent file: the file name of every line that is not blank. A line that does not
// parse ends the reading with an error; a named file that cannot be opened in `importDir`
// shows "at least one datafile does not exist - please check" and sets `missingDataFile`, the
// reading going on.
bool ReadMultiComponentFileNames(const std::string& componentFile, const std::string& importDir,
                                 std::vector<std::string>& entries, bool& missingDataFile);

// The names of the files chosen in the dialog (without folder), sorted without regard to case;
// when their lengths differ the user is asked whether to order them by length (shortest first,
// alphabetical among equal lengths). More than 5000 are cut to 5000 with the list files'
// warning.
void SortChosenImportFiles(std::vector<std::string>& names);

// Stores `entries` as the input-file list of the conversion. False (after the error "length of
// original filename (without path) must not exceed 80 characters - please check") when an
// entry is longer than 80 characters; the list then holds the entries cut to 80.
bool StoreImportFileList(const std::vector<std::string>& entries);

}  // namespace io
