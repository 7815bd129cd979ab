// The 3D window's side of the adjustment of two 3D-files: its panel, the start asked for by the
// reader and the load of the adjusted files.
#include <QAction>
#include <QCheckBox>
#include <QSpinBox>

#include "threed/ThreeDState.h"
#include "threed/forms/Adjust3DFilesPanel.h"
#include "threed/forms/Snv3DAnalysis.h"
#include "threed/forms/ThreeDFormsState.h"

namespace threed {

TAdjust3DFilesPanel& TSnv3DAnalysis::AdjustPanel() {
  if (Adjust3DFilesGroupBox == nullptr) Adjust3DFilesGroupBox = new TAdjust3DFilesPanel(*this, centralWidget());
  TAdjust3DFilesPanel& panel = *Adjust3DFilesGroupBox;
  panel.adjustSize();
  panel.move(0, ImageAreaTop());
  panel.show();
  panel.raise();
  return panel;
}

void TSnv3DAnalysis::adjust23Dfiles1Click() { AdjustPanel(); }

void TSnv3DAnalysis::StartAdjustmentFromReader(int32_t label) {
  TAdjust3DFilesPanel& panel = AdjustPanel();
  panel.AdjustProcessingSpinEdit->setValue(label);
  panel.ShowAdjustSelect3DFilesInformations();
  panel.AdjustStartClick();
}

void TSnv3DAnalysis::LoadAdjusted3DFiles() {
  ShowTimeSliceInAddition->setChecked(false);
  Analysis3D.SlicesFromSecondArray = false;
  Display3DProcessing[1] = 0;
  ReadWindow(1, Primary3DData);
  Display3DProcessing[2] = 0;
  ReadWindow(2, Secondary3DData);
  Second3DFile->setChecked(true);
  Apply3DProcessingClick(this);
}

}  // namespace threed
