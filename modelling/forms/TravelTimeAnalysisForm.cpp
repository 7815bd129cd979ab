#include "modelling/forms/TravelTimeAnalysisForm.h"

namespace modelling {

TTravelTimeAnalysisForm* TravelTimeAnalysisForm = nullptr;

TTravelTimeAnalysisForm::TTravelTimeAnalysisForm(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("traveltime analysis"));
}

}  // namespace modelling
