#include "analysis/forms/Sonvexw2DQuickGeometryProcessing.h"

namespace analysis {

TSonvexw2DQuickGeometry_Processing::TSonvexw2DQuickGeometry_Processing(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Sonvex2DQuick_Geometry_Processing"));
}

TSonvexw2DQuickGeometry_Processing::~TSonvexw2DQuickGeometry_Processing() {
  if (Sonvexw2DQuickGeometry_Processing == this) Sonvexw2DQuickGeometry_Processing = nullptr;
}

}  // namespace analysis
