#pragma once
// The question of the 2D window's marker batch from XY files: the query dialog's
// "CreateMarkerCommentsFileType" group, whose choice says how the files give their points.
#include <cstdint>

namespace shell {

// Shows the group modally (creating the query dialog with the 2D window as its owner and freeing
// it afterwards); 1 for "XY-coord. files", 2 for "Hypack files".
int32_t AskMarkerFileKind();

// Lets the 2D window's marker batch ask AskMarkerFileKind.
void InstallMarkerFileKindQuery();

}  // namespace shell
