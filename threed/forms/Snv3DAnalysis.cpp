#include "threed/forms/Snv3DAnalysis.h"

namespace threed {

TSnv3DAnalysis* Snv3DAnalysis = nullptr;

TSnv3DAnalysis::TSnv3DAnalysis(QWidget* parent) : QMainWindow(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("Sonvexw - 3D-datainterpretation"));
}

}  // namespace threed
