/*
 * Builds the group box for a cut through three points and converts between its nine spin edits and
 * the point record. The constructor creates the child widgets with the panel as parent, so Qt
 * deletes them along with it. Points, SetPoints and SetRanges all go through PointEdits, whose
 * flat order lets index arithmetic stand for point and axis. The edits start limited to 1..1, so
 * SetRanges has to run before SetPoints can store larger numbers.
 */
#include "threed/forms/IndividualCutPanel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "platform/qt/ImageControl.h"

namespace threed {
namespace {

constexpr int kSketchSize = 200;

QSpinBox* PointEdit(QWidget* parent) {
  auto* edit = new QSpinBox(parent);
  edit->setRange(1, 1);
  edit->setKeyboardTracking(false);  // a typed number is taken when the edit is left
  return edit;
}

}  // namespace

TIndividualCutPanel::TIndividualCutPanel(QWidget* parent) : QGroupBox(QStringLiteral("define individual cut"), parent) {
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(QStringLiteral("x"), this), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("y"), this), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("z"), this), 0, 3);
  // The table holds the addresses of the member pointers, one row per point and one column per
  // axis, so the loop can assign the members themselves while it places the edits.
  QSpinBox** edits[3][3] = {{&IndCutX1, &IndCutY1, &IndCutZ1}, {&IndCutX2, &IndCutY2, &IndCutZ2},
                            {&IndCutX3, &IndCutY3, &IndCutZ3}};
  for (int point = 0; point < 3; ++point) {
    grid->addWidget(new QLabel(QStringLiteral("point %1").arg(point + 1), this), point + 1, 0);
    for (int axis = 0; axis < 3; ++axis) {
      *edits[point][axis] = PointEdit(this);
      grid->addWidget(*edits[point][axis], point + 1, axis + 1);
    }
  }
  IndCutTolerance = new QSpinBox(this);
  IndCutTolerance->setRange(0, 1000);
  IndCutTolerance->setValue(100);
  IndCutTolerance->setKeyboardTracking(false);
  grid->addWidget(new QLabel(QStringLiteral("fill scale (%)"), this), 4, 0, 1, 2);
  grid->addWidget(IndCutTolerance, 4, 2);
  AutoGenerateIndCut = new QCheckBox(QStringLiteral("automatic"), this);
  AutoGenerateIndCut->setChecked(true);
  grid->addWidget(AutoGenerateIndCut, 4, 3);
  IndCutImage = new platform::ImageControl(this);
  IndCutImage->setFixedSize(kSketchSize, kSketchSize);
  grid->addWidget(IndCutImage, 5, 0, 1, 4);
  Image15 = new QLabel(QString::fromUtf8("x \xE2\x86\x92  y \xE2\x86\x97  z \xE2\x86\x93"), this);
  Image16 = new QLabel(QString::fromUtf8("x \xE2\x86\x92  y \xE2\x86\x97  z \xE2\x86\x91"), this);
  // Both legends occupy the same grid cell, so one has to be hidden whenever the other shows.
  Image16->hide();
  grid->addWidget(Image15, 6, 0, 1, 4);
  grid->addWidget(Image16, 6, 0, 1, 4);
  int row = 7;
  for (QLabel** label : {&IndCutPoint1, &IndCutPoint2, &IndCutPoint3, &IndCutDip, &IndCutAzimuth}) {
    *label = new QLabel(this);
    grid->addWidget(*label, row++, 0, 1, 4);
  }
  GenerateIndCut = new QPushButton(QStringLiteral("generate"), this);
  ExportToSonvexIndCut = new QPushButton(QStringLiteral("Sonvex 2D-file"), this);
  ExportToSonvexIndCut->setToolTip(QStringLiteral("generate a Sonvex 2D-file of the actual cut"));
  CloseIndCut = new QPushButton(QStringLiteral("close"), this);
  // The label loop has left row at 12, so the buttons take rows 12 and 13.
  grid->addWidget(GenerateIndCut, row, 0, 1, 2);
  grid->addWidget(ExportToSonvexIndCut, row, 2, 1, 2);
  grid->addWidget(CloseIndCut, row + 1, 0, 1, 2);
  IndCutImage->Picture().SetSize(kSketchSize, kSketchSize);
  setAutoFillBackground(true);
  adjustSize();
}

std::array<QSpinBox*, 9> TIndividualCutPanel::PointEdits() const {
  return {IndCutX1, IndCutY1, IndCutZ1, IndCutX2, IndCutY2, IndCutZ2, IndCutX3, IndCutY3, IndCutZ3};
}

IndividualCutPoints3 TIndividualCutPanel::Points() const {
  IndividualCutPoints3 p;
  const std::array<QSpinBox*, 9> e = PointEdits();
  // Entry 3 * k is the x edit of point k: for k = 1, entries 3, 4 and 5 are x2, y2 and z2.
  for (size_t k = 0; k < 3; ++k) {
    p.X[k] = e[3 * k]->value();
    p.Y[k] = e[3 * k + 1]->value();
    p.Z[k] = e[3 * k + 2]->value();
  }
  return p;
}

void TIndividualCutPanel::SetPoints(const IndividualCutPoints3& p) {
  const std::array<QSpinBox*, 9> e = PointEdits();
  for (size_t k = 0; k < 3; ++k) {
    // A changed value emits valueChanged at once, so a handler that calls Points during this loop
    // sees some new and some old coordinates.
    e[3 * k]->setValue(p.X[k]);
    e[3 * k + 1]->setValue(p.Y[k]);
    e[3 * k + 2]->setValue(p.Z[k]);
  }
}

void TIndividualCutPanel::SetRanges(int32_t xCount, int32_t yCount, int32_t zCount) {
  const std::array<QSpinBox*, 9> e = PointEdits();
  const int32_t counts[] = {xCount, yCount, zCount};
  // An empty axis still gets the valid range 1..1. Narrowing a range also clamps the current
  // value: an x of 80 becomes 50 when xCount is 50.
  for (size_t k = 0; k < e.size(); ++k) e[k]->setRange(1, std::max(1, counts[k % 3]));
}

}  // namespace threed
