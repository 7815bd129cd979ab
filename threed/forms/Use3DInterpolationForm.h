#pragma once
// The 3D window's dialog for the operations on the current 3D-file: the interpolation factors
// in x, y and z, the processing label of the output (with the labels already used for the
// file) and the check of zero traces and trace headers. Its caption names the operation; the
// operation runs when the dialog is closed with "start".
#include <QDialog>
#include <cstdint>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform {
class RadioGroup;
}  // namespace platform

namespace threed {

class TSnv3DAnalysis;

inline constexpr const char* InterpolateCaption = "interpolate 3D-data";
inline constexpr const char* FlipCaption = "flipXY sorting 3D-data";
inline constexpr const char* ShiftCutsCaption = "shift_3D-cuts";
inline constexpr const char* NormaliseCutsCaption = "normalize_3D-cuts";
// The sizes of the boxes the pick surfaces of a 3D-file fill (the pick menu's "pick surfaces
// for 3D-cube" opens the dialog with this caption).
inline constexpr const char* PicksCaption = "3D-picks";

class TUse3DInterpolationForm : public QDialog {
  Q_OBJECT

 public:
  TUse3DInterpolationForm(TSnv3DAnalysis& window, const QString& caption);

  // Fills the groups for the operation of the caption and the list of the labels used for the
  // window's current 3D-file, and fits the dialog to what it shows.
  void FormActivate();
  void CloseButtonClick();
  void CancelButtonClick();
  // Runs the operation unless cancelled.
  void FormClose();

  // The typed label as the operation takes it: a whole number limited to 0..99, 0 for any
  // other text.
  static int32_t TypedProcessingLabel(const std::string& text);

  platform::RadioGroup* XInterGroup;
  platform::RadioGroup* YInterGroup;
  platform::RadioGroup* ZInterGroup;
  QLabel* Label1;  // "processing label"
  QLineEdit* SpinEdit1;
  QListWidget* ProcLabelsMemo;
  QCheckBox* CheckZeroTracesAndGeometry;
  QPushButton* CloseButton;
  QPushButton* CancelButton;

 private:
  TSnv3DAnalysis& window_;
};

}  // namespace threed
