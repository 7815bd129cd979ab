#pragma once
// The files of the picture export: the picture in the format of ExportControls.BitmapFormat at
// ExportRun.OutputFileName, and its world file.
#include "platform/Picture.h"

namespace io {

// Saves `picture` and, when ExportControls.TFWFile is ticked, first its world file (the picture
// is then stored flipped vertically). False after a message when a file could not be written;
// what stood under that file's name stays as it was.
bool SaveBitmapPicture(platform::Picture& picture);

}  // namespace io
