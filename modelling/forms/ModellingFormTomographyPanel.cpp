// The tomography panel's data, run and batch controls: "load data" with its options, the final
// model name, the result options and the "DoRaster", "start tomography" and "BatchStartTomo"
// buttons.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormWidgets.h"

namespace modelling {
namespace {

// Fills the lower part of the tomography group box and wires its controls to the form's click
// handlers. The loading controls sit in a coloured box with a grid of its own, which takes one row
// of the caller's grid; below it come the final model name, the result options and a line of run
// buttons. The row counter belongs to the caller and is moved on as rows fill up, so controls
// added afterwards land underneath. The group box and the 3D check have to exist before this runs.
constexpr int kTomoMaxRestrictionAngle = 45;

}  // namespace

void TModellingForm::CreateTomographyRunControls(QGridLayout* grid, int& row) {
  using namespace modellingwidgets;
  QWidget* box = TomographyGroupBox;
  TomoBoxLoadData = new QGroupBox(box);
  TomoBoxLoadData->setObjectName(QStringLiteral("TomoBoxLoadData"));
  // The selector names the object, so the colour stays on this box; a plain QGroupBox rule would
  // also reach group boxes nested in it. The name has to match the one set above.
  TomoBoxLoadData->setStyleSheet(QStringLiteral("QGroupBox#TomoBoxLoadData { background-color: #c0dcc0; }"));
  auto* data = new QGridLayout(TomoBoxLoadData);
  data->setContentsMargins(4, 2, 4, 2);
  data->setVerticalSpacing(2);
  LoadTomographyData = new QPushButton(QStringLiteral("load data"), TomoBoxLoadData);
  LoadTomographyData->setObjectName(QStringLiteral("LoadTomographyData"));
  data->addWidget(LoadTomographyData, 0, 0);
  TomographyDataLabel = new QLabel(QStringLiteral("filename"), TomoBoxLoadData);
  TomographyDataLabel->setObjectName(QStringLiteral("TomographyDataLabel"));
  data->addWidget(TomographyDataLabel, 0, 1, 1, 2);
  ViewTomoDataTraveltimes = NewCheck(TomoBoxLoadData, "ViewTomoDataTraveltimes", "view data");
  data->addWidget(ViewTomoDataTraveltimes, 1, 0);
  CreateTopographyFromInputData =
      NewCheck(TomoBoxLoadData, "CreateTopographyFromInputData", "create topography from data");
  data->addWidget(CreateTopographyFromInputData, 1, 1, 1, 2);
  // \xB0 is the degree sign as a single Latin-1 byte and is not valid UTF-8 by itself. A hex digit
  // typed right after it would be read as part of the escape.
  RestrictToMaxAngle = NewCheck(TomoBoxLoadData, "RestrictToMaxAngle", "restrict to max. angle \xB0");
  RestrictToMaxAngle->setToolTip(QStringLiteral(
      "if activated only the data with an incidence angle smaller than the given one will be considered"));
  data->addWidget(RestrictToMaxAngle, 2, 0);
  RestrictToMaxAngleEdit = new QSpinBox(TomoBoxLoadData);
  RestrictToMaxAngleEdit->setObjectName(QStringLiteral("RestrictToMaxAngleEdit"));
  // The number starts at its upper limit, so ticking the restriction alone gives the widest angle,
  // 45. The range comes first because setValue clamps to it: a limit above 99, Qt's default
  // maximum, would otherwise be cut.
  RestrictToMaxAngleEdit->setRange(0, kTomoMaxRestrictionAngle);
  RestrictToMaxAngleEdit->setValue(kTomoMaxRestrictionAngle);
  data->addWidget(RestrictToMaxAngleEdit, 2, 1);
  MinMaxValues = new QPushButton(QStringLiteral("min/max xz(y)"), TomoBoxLoadData);
  MinMaxValues->setObjectName(QStringLiteral("MinMaxValues"));
  MinMaxValues->setToolTip(QStringLiteral("extracts the min./max. xz (y) values from the loaded traveltime tom data "));
  data->addWidget(MinMaxValues, 2, 2);
  grid->addWidget(TomoBoxLoadData, row++, 0, 1, 4);

  FinalModelEdit = AddGridEdit(box, grid, row, 0, "FinalModelEdit", "final model:");
  RestrictToCoveredArea = NewCheck(box, "RestrictToCoveredArea", "restrict to covered area");
  // The increment sits on the last widget of a row, so anything more for this row has to be added
  // before it.
  grid->addWidget(RestrictToCoveredArea, row++, 2, 1, 2);
  TomographyGenerateConfidenceSonvexFile = NewCheck(box, "TomographyGenerateConfidenceSonvexFile", "confidencefile");
  TomographyGenerateConfidenceSonvexFile->setToolTip(
      QStringLiteral("if activated a Sonvex formatted confidence file is generated"));
  grid->addWidget(TomographyGenerateConfidenceSonvexFile, row, 0, 1, 2);
  UpdateAdditionalRasterfile = NewCheck(box, "UpdateAdditionalRasterfile", "show result");
  grid->addWidget(UpdateAdditionalRasterfile, row++, 2, 1, 2);
  Tomo3DCheck->setToolTip(QStringLiteral("if activated a 3D-tomography is performed"));

  auto* buttons = new QHBoxLayout();
  TomoRaster = NewButton(box, "TomoRaster", "DoRaster", true);
  StartTomoButton = NewButton(box, "StartTomoButton", "start tomography", false);
  BatchStartTomoButton = NewButton(box, "BatchStartTomoButton", "BatchStartTomo", true);
  // In a layout of their own the buttons share the full width of the four columns instead of
  // following the grid's column widths.
  for (QToolButton* button : {TomoRaster, StartTomoButton, BatchStartTomoButton}) buttons->addWidget(button);
  grid->addLayout(buttons, row++, 0, 1, 4);

  // The form is the context object, so Qt drops these connections when it is destroyed. The
  // clicked signal is not sent by setChecked, so setting the angle check from code does not run
  // its handler.
  connect(LoadTomographyData, &QPushButton::clicked, this, [this] { LoadTomographyDataClick(); });
  connect(RestrictToMaxAngle, &QCheckBox::clicked, this, [this] { RestrictToMaxAngleClick(); });
  connect(MinMaxValues, &QPushButton::clicked, this, [this] { MinMaxValuesClick(); });
  connect(TomoRaster, &QToolButton::clicked, this, [this] { TomoRasterClick(); });
  connect(StartTomoButton, &QToolButton::clicked, this, [this] { StartTomoButtonClick(); });
  connect(BatchStartTomoButton, &QToolButton::clicked, this, [this] { BatchStartTomoButtonClick(); });
}

}  // namespace modelling
