#pragma once
// The single-shot pick files question of the travel-time window: the query dialog's
// GenerateSinglePickFiles group.
#include "modelling/forms/ModellingFormsState.h"

class QWidget;

namespace shell {

// Shows the GenerateSinglePickFiles group modally (creating the dialog and freeing it
// afterwards) with the scaling "1"; "start" (or closing the dialog otherwise) gives true with
// the entries in `question`, "cancel" false.
bool AskSingleShotPickFiles(QWidget* owner, modelling::SingleShotFilesQuestion& question);

}  // namespace shell
