#pragma once
// The multi-purpose query dialog: seven prepared questions, each one group box, of which a
// caller shows one at a time. Calling protocol: create the dialog when InputQueryForm is empty
// (CreateInputQueryForm), make the caller's group box visible, show it modally, read the
// controls and the flags of InputQueryShared, then free it (FreeInputQueryForm). A group that
// its cancel button hid tells the caller "cancelled"; test it with isHidden(), since after
// closing the whole dialog is invisible.
//
// Also InputQueryText, the one-line text question used for names and filters everywhere.
#include <QDialog>
#include <cstdint>
#include <string>

#include "platform/qt/TextQuery.h"
#include "app/forms/ShellFormsState.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace platform {
class RadioGroup;
}

namespace shell {

// The one-line text question lives with the Qt platform layer, so that every window can ask it.
using platform::InputQueryText;

// Largest number of traces or samples in one direction of a 3D data set held for display.
inline constexpr int32_t Max3DPointsPerDirection = 8192;

class TInputQueryForm : public QDialog {
  Q_OBJECT

 public:
  explicit TInputQueryForm(QWidget* owner = nullptr);
  ~TInputQueryForm() override;

  // --- The 3D size limit ------------------------------------------------------------------
  QGroupBox* Max3DDataPointsGroupBox;
  QLabel* Max3DXLabel;
  QLabel* Max3DYLabel;
  QLabel* Max3DZLabel;
  QPushButton* Max3DRescale;
  QPushButton* Max3DSubdivide;
  QPushButton* Max3DCancel;

  // --- Kind of comment-marker file --------------------------------------------------------
  QGroupBox* CreateMarkerCommentsFileType;
  platform::RadioGroup* CreateMarkerCommentsFileTypeBox;  // "XY-coord. files", "Hypack files"
  QPushButton* CreateMarkerCommentsFileTypeClose;

  // --- Layer-show export ------------------------------------------------------------------
  QGroupBox* ExportLayerShow;
  QLineEdit* ExportLayerShowFileNameEdit;
  QCheckBox* ExportLayerShowSonvexwFile;
  QLabel* ExportLayerShowXRasterLabel;
  QSpinBox* ExportLayerShowXRasterEdit;
  QLabel* ExportLayerShowYRasterLabel;
  QSpinBox* ExportLayerShowYRasterEdit;
  QCheckBox* ExportLayerShowHorizontalExtrapolation;
  QCheckBox* ExportLayerShowPinchedOutLayers;
  QCheckBox* ExportLayerUseDefaultVelocity;
  QPushButton* ExportLayerShowStart;
  QPushButton* ExportLayerShowCancel;

  // --- Marker interpolation of the processing sequence ------------------------------------
  QGroupBox* markerinterpolation;
  platform::RadioGroup* Markerincrements;  // "equidistant", "read from one markerfile", ...
  QPushButton* ClosetMarkerinterpolation;

  // --- Time unit of loaded travel times ---------------------------------------------------
  QGroupBox* ModellingDataPicksTimeDimension;
  platform::RadioGroup* RadioModellingDataPicksTimeDimension;  // "ms", "µs"
  QPushButton* CloseModellingDataPicksTimeDimension;

  // --- Pick trace numbers that do not fit the profile -------------------------------------
  QGroupBox* PickTraceCheck;
  QLabel* PickTraceCheckLabel;
  QPushButton* PickTraceCheckUpdateTraceNo;
  QPushButton* PickTraceCheckUpdateDistance;
  QPushButton* PickTraceCheckCancel;

  // --- Single-shot pick files -------------------------------------------------------------
  QGroupBox* GenerateSinglePickFiles;
  platform::RadioGroup* PickFileNames;  // "automatic naming", "from original data"
  QLabel* PickFileNameScalingLabel;
  QLineEdit* PickFileNameScaling;
  QCheckBox* PickFileIgnoreZeroTraveltimes;
  QPushButton* StartGeneratePickfile;
  QPushButton* CancelGeneratePickfile;

  // Handlers.
  void FormActivate();
  void FormShow();
  void Max3DRescaleClick();
  void Max3DSubdivideClick();
  void Max3DCancelClick();
  void ExportLayerShowSonvexwFileClick();
  void ExportLayerShowStartClick();
  void ExportLayerShowCancelClick();
  void PickTraceCheckUpdateTraceNoClick();
  void PickTraceCheckUpdateDistanceClick();
  void PickTraceCheckCancelClick();
  void CreateMarkerCommentsFileTypeCloseClick();
  void ClosetMarkerinterpolationClick();
  void CloseModellingDataPicksTimeDimensionClick();
  void StartGeneratePickfileClick();
  void CancelGeneratePickfileClick();
  void PickFileNamesClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void BuildMax3DGroup();
  void BuildSmallGroups();
  void BuildExportLayerShowGroup();
  void BuildPickGroups();
  void EnableRasterControls();
};

// InputQueryForm, created with `owner` when it is empty.
TInputQueryForm* CreateInputQueryForm(QWidget* owner);
// Frees the dialog and empties InputQueryForm.
void FreeInputQueryForm();

}  // namespace shell
