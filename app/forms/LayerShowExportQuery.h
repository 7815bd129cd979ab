#pragma once
// The layer-show export question of the 2D data analysis window: the query dialog's
// ExportLayerShow group with the model name and the raster size filled in.
#include "analysis/forms/AnalysisFormsState.h"

namespace shell {

// Shows the ExportLayerShow group modally (creating the dialog and freeing it afterwards) with
// the question's name and raster size; "start" gives true and the entries in `question`.
bool AskLayerShowExport(analysis::LayerShowExportQuestion& question);

// Lets the 2D window's layer-show export ask AskLayerShowExport.
void InstallLayerShowExportQuery();

}  // namespace shell
