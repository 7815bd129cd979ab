#pragma once
// The display-processing dialog of the 3D data interpretation window ("processing"): how each
// of the two 3D-files is processed while it is read into memory, the parameters of
// "project/reconstruct", and the choices the reading applies (squared values, the overlay's
// larger value). The window shows it modally before it reads the files again.
#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QWidget;

namespace platform {
class RadioGroup;
class UpDownButtons;
}  // namespace platform

namespace threed {

class TSnv3DProcessingForm : public QDialog {
  Q_OBJECT

 public:
  explicit TSnv3DProcessingForm(QWidget* owner = nullptr);

  // State to controls and controls to state.
  void ShowProcessingParameters();
  // False (after the message) when a parameter edit holds no number; the others are taken.
  // Closing the dialog reads it and is refused while it gives false.
  bool ReadProcessingDialog();

  void FormShow();
  void FormActivate();
  void CloseButtonClick();
  void RadioGroup1Click();
  void RadioGroup2Click();
  // The arrows beside parameter edit `n` (1..8): up multiplies its value by 1.2, down by 0.8.
  void SpinButtonClick(int32_t n, bool up);
  // A parameter edit left: its value is taken.
  void Filter1EditChange(int32_t n);
  void MedianFilterClick();
  void SquareAmplitudesClick();

  QGroupBox* GroupBox1;  // "primary 3D-file"
  platform::RadioGroup* RadioGroup1;
  QGroupBox* GroupBox2;  // "secondary 3D-file"
  platform::RadioGroup* RadioGroup2;
  QWidget* Panel6;  // the filters of the envelope time slices
  QCheckBox* SharpenEdges;
  QCheckBox* MedianFilter;
  QCheckBox* DilationErosionFilter;
  platform::RadioGroup* FilterSize;
  platform::RadioGroup* SharpenEdgesStrength;
  QWidget* Panel1;
  QCheckBox* SquareAmplitudes;
  QCheckBox* SquareAmplitudesUseMean;
  QWidget* Panel2;
  QCheckBox* OverlayUseAlwaysMaxValue;
  QGroupBox* GroupBox3;  // "project/reconstruct" of the primary file
  QGroupBox* GroupBox4;  // "project/reconstruct" of the secondary file
  std::array<QLabel*, 9> FilterLabels{};     // 1..8
  std::array<QLineEdit*, 9> FilterEdits{};   // Filter1Edit..Filter8Edit
  std::array<platform::UpDownButtons*, 9> SpinButtons{};
  QSpinBox* SpinEdit1;
  QSpinBox* SpinEdit5;
  QPushButton* CloseButton;  // "start"

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QGroupBox* ParameterGroup(int32_t first, QSpinBox*& cellSize);
  void ShowParameterGroup(int32_t window, bool shown);
  float& FilterValue(int32_t n);
  bool showing_ = false;
};

}  // namespace threed
