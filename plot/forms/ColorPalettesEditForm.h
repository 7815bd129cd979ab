#pragma once
// Palette editor: lists every palette with its number, name and colour strip, makes one the
// current palette, renames, reorders (drag and drop), removes and exports marked palettes,
// creates new and duplicate palettes, edits the current palette's colours, and loads, adds,
// reloads, resets and saves the palette table. Created by the plot options dialog on first use.
#include <QWidget>
#include <cstdint>

#include "plot/forms/PlotFormsState.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace platform {
class ImageControl;
class RadioGroup;
}  // namespace platform

namespace plot {

class TPlotOptions;

class TColorPalettesEditForm : public QWidget {
  Q_OBJECT

 public:
  explicit TColorPalettesEditForm(TPlotOptions* plotOptions);

  QListWidget* ColorPalettesCheckList;
  platform::ImageControl* ColorsImage;
  QLineEdit* ActColorPaletteEdit;
  platform::RadioGroup* MovePosition;  // "exchange", "insert"
  QPushButton* RemoveMarkedPalettes;
  QPushButton* ExportMarkedPalettes;
  QPushButton* UpdateForm;
  QPushButton* LoadPalettes;
  QPushButton* ResetPalettes;
  QPushButton* ReloadPalettes;
  QPushButton* InsertPalettes;
  QRadioButton* InterpolateColors;
  QRadioButton* RemoveColor;
  QRadioButton* ChangeColor;
  QPushButton* DuplicatePalette;
  QPushButton* NewPaletteButton;
  QPushButton* SavePalettes;
  QPushButton* SavePalettesUnderFilename;
  QCheckBox* AutomaticUpdate;
  QPushButton* CloseButton;

  // The table was changed here and not saved; the list item of the actual palette.
  bool PalettesChanged = false;
  int32_t ActualPaletteItem = -1;

  void FormShow();
  void FormActivate();
  // Item under the mouse at mouse down and mouse up (-1: none).
  void ColorPalettesCheckListMouseDown(int32_t item);
  void ColorPalettesCheckListMouseUp(int32_t item);
  void ColorPalettesCheckListDblClick();
  void ColorPalettesCheckListKeyDown(int key);
  void ActColorPaletteEditChange();
  void ColorsImageMouseDown(int32_t y);
  void RemoveColorClick(QRadioButton* button);
  void NewPaletteButtonClick();
  void DuplicatePaletteClick();
  void RemoveMarkedPalettesClick();
  void ExportMarkedPalettesClick();
  void LoadPalettesClick();
  void InsertPalettesClick();
  void ReloadPalettesClick();
  void ResetPalettesClick();
  void SavePalettesClick();
  void SavePalettesUnderFilenameClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void ShowEditModes();
  // A file chosen in the open dialog of palette files, or "" when cancelled.
  std::string ChoosePaletteFile();
  void LoadPalettesFrom(const std::string& fileName, bool replace);

  TPlotOptions* plotOptions_;
};

}  // namespace plot
