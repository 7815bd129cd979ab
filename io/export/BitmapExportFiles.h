#pragma once
// The files of the picture export: the picture in the format of ExportControls.BitmapFormat at
// ExportRun.OutputFileName, and its world file.
#include "platform/Picture.h"

namespace io {

// Saves `picture` and, when ExportControls.TFWFile is ticked, first its world file (the picture
// is then stored flipped vertically). False after a message when a file could not be written;
// the picture and the world file that stood under their names then stay as they were.
bool SaveBitmapPicture(platform::Picture& picture);

}  // namespace io
