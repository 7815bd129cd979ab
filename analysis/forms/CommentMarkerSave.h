#pragma once
// Writing the comment-marker editor's list into the trace headers of a profile.
#include <string>

namespace analysis {

struct MarkerSaveOptions {
  // "distance based": each list entry marks the first trace within half a trace increment of
  // its distance, once; otherwise comment markers are matched by trace number.
  bool DistanceBased = false;
  // "replace all exist.": a trace without an entry loses every marker, not only comment markers.
  bool ReplaceAll = false;
  bool HeaderDistances = false;  // trace distances from the trace headers
};

// Writes the markers of the list (shell::EditValues with CommentMarkers) into the Marker field of
// the traces of `dataFile`; its header becomes the current header. The traces are read once and
// written to a new file beside the data file, which takes its place only when every trace is
// written: after a failure (reported) the data file is unchanged and `failed` is set.
void SaveCommentMarkersIntoFile(const std::string& dataFile, const MarkerSaveOptions& options, bool& failed);

}  // namespace analysis
