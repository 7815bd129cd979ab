#include "analysis/forms/DataAnalysis.h"

namespace analysis {

TDataAnalysis* DataAnalysis = nullptr;

TDataAnalysis::TDataAnalysis(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QStringLiteral("Sonvexw - 2D-dataanalysis"));
}

}  // namespace analysis
