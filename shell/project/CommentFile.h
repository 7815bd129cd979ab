#pragma once
// The project's comment file: one comment text a line, line j holding the text of comment
// marker 100 + j. Normally ProjectDir/COMMENT.FIL; with the global setting
// CommentMarkerFileFromDataFileName each data file may have its own
// ProjectDir/<NAME>_COMMENT.FIL, NAME being the upper-cased data file name without extension.
// An existing file is found in any case of its name.
#include <string>

namespace shell {

// The file whose texts belong to the markers of `dataFileName`: its own comment file when the
// setting is on and that file exists, otherwise the project's COMMENT.FIL.
std::string CommentFileToRead(const std::string& dataFileName);

// The file new comment texts of `dataFileName` go into: its own comment file whenever the
// setting is on (created when missing), otherwise the project's COMMENT.FIL.
std::string CommentFileToWrite(const std::string& dataFileName);

}  // namespace shell
