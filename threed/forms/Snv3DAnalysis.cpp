#include "threed/forms/Snv3DAnalysis.h"

namespace threed {

TSnv3DAnalysis::TSnv3DAnalysis(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setObjectName(QStringLiteral("Snv3DAnalysis"));  // the global settings find the open window by it
  setWindowTitle(QStringLiteral("Sonvexw - 3D-datainterpretation"));
}

}  // namespace threed
