// The project file-header table of the 2D data analysis window's File menu.
#include "analysis/forms/DataAnalysis.h"
#include "io/forms/IoFormsState.h"
#include "io/forms/ProjectFileHeaders.h"

namespace analysis {

void TDataAnalysis::ProjectFileHeaders1Click() {
  auto* form = new io::TProjectFileHeadersForm(this);  // io::ProjectFileHeadersForm while it exists
  form->exec();
  delete form;
}

}  // namespace analysis
