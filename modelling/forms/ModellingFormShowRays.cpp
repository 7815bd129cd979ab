// "show rays" of the tomography panel: the straight rays of the tomography data file over the
// model picture, or in the 3D cube window for 3D data.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>

#include "modelling/ModellingState.h"
#include "modelling/TomographyRecord.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormWidgets.h"
#include "modelling/forms/ModellingFormsState.h"

namespace modelling {

// Creates the button and its colour box in columns 2 and 3 of one grid row and answers clicks on
// them. A button click first takes over the panel values, then either redraws the model window or
// hands the data file, the velocity range and the model type to a cube window hook, depending on
// the 3D check box.
void TModellingForm::CreateShowRaysControls(QGridLayout* grid, int row) {
  QWidget* box = TomographyGroupBox;
  ShowRaysButton = new QPushButton(QStringLiteral("show rays"), box);
  ShowRaysButton->setObjectName(QStringLiteral("ShowRaysButton"));
  grid->addWidget(ShowRaysButton, row, 2);
  ShowColorRays = modellingwidgets::NewCheck(box, "ShowColorRays", "colored");
  grid->addWidget(ShowColorRays, row, 3);
  connect(ShowRaysButton, &QPushButton::clicked, this, [this] { ShowRaysButtonClick(); });
  connect(ShowColorRays, &QCheckBox::toggled, this, [](bool on) { ModelView.ColoredDataRays = on; });
}

void TModellingForm::ShowRaysButtonClick() {
  if (!GetParametersFromPanels()) return;
  // The toggled handler runs only when the box changes, so the flag is set here too and matches a
  // box that was not touched.
  ModelView.ColoredDataRays = ShowColorRays->isChecked();
  if (!Tomo3DCheck->isChecked()) {
    RedrawModel(false, false, true, true);
    return;
  }
  // The hook may be empty; a 3D click then ends here without a message.
  if (!ModellingDialogs.ShowTomographyRaysInCube) return;
  // With no model loaded the type comes from the raster parameters, so the hook gets one either
  // way.
  const int32_t modelType = ModelData ? static_cast<int32_t>(ModelData->ModelType) : static_cast<int32_t>(FDParameters.ModelType);
  ModellingDialogs.ShowTomographyRaysInCube(this, {.DataFile = TomographyDataFileName,
                                                   .Colored = ShowColorRays->isChecked(),
                                                   .MinVelocity = TomographyParameters.ShowRayMinVel,
                                                   .MaxVelocity = TomographyParameters.ShowRayMaxVel,
                                                   .ModelType = modelType});
}

}  // namespace modelling
