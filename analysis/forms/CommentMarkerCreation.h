#pragma once
// The creations of the comment-marker editor: markers appended to the list (all comment
// markers) from the distance markers of the primary profile, marker text files, the actual
// picks, picture file names or the profile's ends. The primary profile's header globals are
// current throughout.
#include <string>
#include <vector>

namespace analysis {

// The items of the editor's "create box", in its order.
enum class MarkerCreation { Equidistant = 0, AsciiDistance, AsciiXY, CurrentPicks, FileNames, StartEnd };

// The kinds of XY marker files: receiver coordinates, or the coordinates of a Hypack file.
enum class MarkerXYKind { Coordinates = 1, Hypack = 2 };

// Creates the markers of `item`, appended to the list with `keepExisting`, else replacing it:
// `files` holds the chosen marker file (its first entry, for the two ASCII items) or the picture
// files ("filenames"); `number` is the increment ("equidistant") or the start number ("cur.
// picks"). Comments left empty in a marker file become `defaultComment`. False after a message:
// a marker file that cannot be read (the list stays as it was) or a picture name without a trace
// number (the creation ends there).
bool CreateCommentMarkersFrom(MarkerCreation item, const std::vector<std::string>& files, MarkerXYKind xyKind,
                              float number, const std::string& defaultComment, bool keepExisting);

// The marker text file of `dataFile` for a batch creation: ProjectDir/ASCII/ + its name in upper
// case without folder and extension + ".txt".
std::string BatchMarkerFileOf(const std::string& dataFile);

}  // namespace analysis
