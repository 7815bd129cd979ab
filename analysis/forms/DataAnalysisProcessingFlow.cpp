// The File item "Processing&Flow" of the 2D data analysis window.
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/ProcFlow1Form.h"
#include "shell/profile/FileHeaderFile.h"

namespace analysis {

void TDataAnalysis::ProcessingFlow1Click() {
  shell::ReadListedFileHeader(1);
  TProcFlow1Form form(this);
  form.exec();
}

}  // namespace analysis
