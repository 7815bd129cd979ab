#pragma once
// The table files of the project file-header table: <project>/ASCII/<name>.TAB, one line per
// profile with its 16 cells separated by TABs (no title line, CR LF line ends).
#include <cstdint>
#include <string>
#include <vector>

#include "io/headertables/ProjectHeaderTable.h"

namespace headers {

// The tokens of a table line. Separators are TAB and, for every column but 13 (comment) and 14
// (frequency), the blank; leading separators are skipped. A token read with blank separators
// that ends in '.' gets a "0" appended ("12." -> "12.0"). Missing tokens are empty.
ProjectTableRow TableLineTokens(const std::string& line);

// The rows 1..ImportFileCount as the text of a table file.
std::string TableFileText(const ProjectHeaderTable& table);

// "SaveTable": asks for the name ("ASCII-geometry table", "enter name of ASCII geometry table
// without extension"; cancel or an empty name ends), drops an extension of at most four
// characters and writes <project>/ASCII/<name>.TAB in one piece. An existing file is replaced
// only after "file already exists - overwrite" is answered Yes. False when nothing was written.
bool SaveTableFile(const ProjectHeaderTable& table);

// "LoadTable" of the file `path`: every line names a data file of the rohdata folder (with
// `rawData`) or the procdata folder and gives its 16 cells. Lines whose file cannot be opened are
// left out ("error <n> for load file <path>", then "some files not found - they are not taken
// within the table"); a name that leaves the folder is refused with a message. The titles follow
// the data types of the files found. False when the file cannot be read.
bool LoadTableFile(ProjectHeaderTable& table, const std::string& path, bool rawData);

}  // namespace headers
