#pragma once
// Comment-marker codes: the text of a trace comment becomes a 16-bit marker code through the
// project's comment file (line j holds the text of code 100 + j).
#include <cstdint>
#include <string>

namespace io {

// Sets markerCode for the comment text (trailing blanks are removed from text): 1 for an empty
// text, for "f" followed by a digit and for the (non-empty) default text; otherwise 100 + the
// text's line number in the comment file of dataFileName, the text being appended when it is new.
// A text that cannot be stored (file full, write failure) gets the plain marker code 1.
void GetCommentMarkerCode(std::string& text, uint16_t& markerCode, const std::string& defaultText,
                          const std::string& dataFileName);

}  // namespace io
