// What the 2D data analysis window hands the line map when it opens it, and what the map's
// closing releases here.
#include <QAction>

#include "analysis/forms/AnalysisFormsState.h"
#include "analysis/forms/DataAnalysis.h"
#include "analysis/forms/ShowImageForm.h"
#include "maps/forms/IntChoiceForm.h"

namespace analysis {

maps::LineMapRequest TDataAnalysis::LineMapRequestFor(maps::LineMapOpener opener) {
  maps::LineMapRequest request;
  request.Opener = opener;
  if (opener == maps::LineMapOpener::DataAnalysis) {
    // The map has written the chosen lines into DataFileNames; the load takes the map as sender.
    request.LoadChosenLines = [this](const std::vector<std::string>&) { LoadDataClick(maps::IntChoiceForm); };
  }
  return request;
}

void TDataAnalysis::LineMapClosed() {
  profileline1->setChecked(false);
  interactivechoice2->setChecked(false);
  if (ShowImageForm != nullptr) ShowImageForm->close();
}

}  // namespace analysis
