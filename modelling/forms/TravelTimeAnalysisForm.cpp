#include "modelling/forms/TravelTimeAnalysisForm.h"

namespace modelling {

TTravelTimeAnalysisForm::TTravelTimeAnalysisForm(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setObjectName(QStringLiteral("TravelTimeAnalysisForm"));  // the global settings find the open window by it
  setWindowTitle(QStringLiteral("traveltime analysis"));
}

}  // namespace modelling
