#pragma once
// 3D data interpretation window. Created on first use by the main window's module launcher,
// owned by the main window and shown again by later launches. It holds a 3D data set (a
// 3D-file, xyz data or up to 25 parallel 2D lines) in memory and shows it in its image windows.
#include <QMainWindow>
#include <optional>
#include <string>

#include "platform/PaletteSurface.h"
#include "signal/SingleArrays.h"
#include "threed/forms/ThreeDFormsState.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class QSlider;
class QSpinBox;
class QToolButton;

namespace platform {
class ImageControl;
class PaletteSurfaceWidget;
class RadioGroup;
}  // namespace platform

namespace threed {

class TSnv3DAnalysis : public QMainWindow {
  Q_OBJECT

 public:
  explicit TSnv3DAnalysis(QWidget* parent = nullptr);

  // --- State, start-up and shell ---------------------------------------------------------
  void FormCreate();
  void FormShow();
  void FormActivate(QObject* sender);
  void FormResize(QObject* sender);
  void FormClose();
  void SetInitialValues();
  // The window palette from the colour table, handed to the image surfaces. What the plot
  // options dialog calls after applying its settings.
  void CreateAppPalette();
  void UpdatePaletteListAndAmplScale(QObject* sender);
  void Show3DStateInControls();
  void ComputePanelsHeight(int32_t& height);
  void PredefinedPalettesChange();

  // --- Loading ---------------------------------------------------------------------------
  void LoadDataClick(QObject* sender);
  void SpeedButton18Click();
  void Apply3DProcessingClick(QObject* sender);
  void Second3DFileClick();
  void FileHeader1Click();
  void SortGroup2Click();
  void SortTwoDFiles();
  // Makes TwoDFileNames[index] the current data file and reads its header (ReadFileHeader mode).
  void ReadHeaderOf2DFile(int32_t index, int32_t mode);
  // The reader of 3D data for window `actWindow`, with what the window shows around it: the
  // view buttons' captions, the next/previous buttons of a subdivided block, the second window
  // and the cube ranges. False when nothing was loaded.
  bool Read3DDataIntoRam(std::string& inputDataFile, bool& error, int32_t actWindow,
                         processing::T3DSmallIntArray& data, int32_t dataFormat, bool noCheckScale);
  // The next or previous part of a subdivided block ("next", "prev.").
  void SpeedButton22Click(QObject* sender);
  void Import3DFileClick();
  void Import2DLinesClick();
  // The import's hand-over: the converted 3D-file into window 1.
  bool LoadImported3DFile(const std::string& output);

  // --- Layout ----------------------------------------------------------------------------
  void Arrange3DImageWindows();
  // Columns "/" rows of the windows view; false (after the conversion error) for a part that
  // is no number, the parts before it taken.
  bool WindowCombinationsChange();
  void Autoscroll1Click();
  void Set3DAxisTitles();

  // --- Calls into the views of the window, which draw nothing yet ------------------------
  void PlotButtonClick(QObject*) {}
  void Reset1Click(QObject*) {}
  void Update3DViewControls(QObject*, int32_t, int32_t, int32_t, int32_t) {}

  // The shown images: the primary and the second data window.
  platform::PaletteSurfaceWidget* Image1;
  platform::PaletteSurfaceWidget* Image2;
  platform::PaletteSurfaceWidget* Image3;
  QScrollArea* ScrollBox1;
  QScrollArea* ScrollBox2;
  QScrollArea* ScrollBox3;
  QLabel* Image1Info;
  platform::ImageControl* ColorBarsImage;
  QPlainTextEdit* ScrollMemo;
  QSlider* TrackBar2;
  QWidget* Panel5;
  QWidget* Panel1;    // the top panel of buttons
  QWidget* PickPanel;
  QGroupBox* ScrollGroupBox;  // the options of the scroll and windows views
  QWidget* ScrollProcessingBox;

  // Menus.
  QMenu* Open3DFile1;
  QAction* rohdata1;
  QAction* procdata1;
  QAction* procdatafilter1;
  QAction* veruZov3I1;
  QAction* N3Dfile1;
  QMenu* OpenSecond3DFile1;
  QAction* rohdata2;
  QAction* procdata2;
  QAction* procdatafilter2;
  QAction* VeruZov3I2;
  QMenu* OpenSeveral2DFiles1;
  QAction* rohdata3;
  QAction* procdata3;
  QAction* procdatafilter3;
  QAction* Second3DFile;
  QAction* overlaid3Dfile1;
  QAction* FileHeader1;
  QMenu* Import1;
  QAction* Import3DFile;
  QAction* Import2DLines;
  QAction* ShowColorBars;
  QAction* Autoscroll1;
  QAction* Reset1;
  QAction* Picks1;
  QAction* Picksfor3Dfile1;

  // Buttons and boxes of the top panel.
  QToolButton* SpeedButton18;  // repeats the last load
  QToolButton* SpeedButton1;   // "X-Cuts"
  QToolButton* SpeedButton2;   // "Y-Cuts"
  QToolButton* SpeedButton3;   // "Slices"
  QToolButton* SpeedButton19;  // "3D-cube"
  QToolButton* SpeedButton4;   // "Windows"
  QToolButton* SpeedButton5;   // "Scroll"
  QToolButton* SpeedButton6;   // "Options"
  QToolButton* SpeedButton25;  // "xyz-cuts"
  QToolButton* SpeedButton22;  // "next"
  QToolButton* SpeedButton23;  // "pred"
  QToolButton* Apply3DProcessing;  // "processing"
  QToolButton* PlotButton;
  QComboBox* PredefinedPalettes;
  QLineEdit* AmplScaleEdit;
  QCheckBox* ShowTimeSliceInAddition;  // "show timeslice in add."

  // The options panel.
  platform::RadioGroup* SortGroup1;  // "rows", "colums"
  platform::RadioGroup* SortGroup2;  // "filenames", "const.coord.", "prof.coord."
  QCheckBox* ShowWindowNames;
  QCheckBox* DistortionFree;
  QComboBox* WindowCombinations;
  QLineEdit* SmoothingEdit;
  QLineEdit* StepEdit;

  // The cube panel's ranges, set to the whole grid by every read.
  QGroupBox* Cube3DOptions;
  QSpinBox* Cube3DXMin;
  QSpinBox* Cube3DXmax;
  QSpinBox* Cube3DYMin;
  QSpinBox* Cube3DYmax;
  QSpinBox* Cube3DZmin;
  QSpinBox* Cube3DZmax;

  // The window's palette.
  std::optional<platform::TPalette> AppPalette;
  std::optional<platform::TPalette> PreviousPalette;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateMenus();
  void CreateTopPanel();
  void CreateOptionsPanel();
  void CreateImageWindows();
  void CreateCubePanel();
  // The cube ranges and the grid origin of the block read.
  void SetCubeRangesToTheGrid();
  void InitialiseWindow();
  // A 3D-file menu item: its data window (1, 2) and format; window 0 for any other sender.
  void Load3DFile(QObject* sender, int32_t window);
  void LoadSeveral2DFiles(QObject* sender);
  void LoadTimeSliceInAddition();
  // Reads window `window`'s file into its array (window 2 into `data`) with Read3DError set.
  void ReadWindow(int32_t window, processing::T3DSmallIntArray& data);
  void HideSecondWindow();
  void ShowMemo();
  void RunProcessingDialog(bool primaryGroup, bool secondaryGroup);
  // The file dialog of a load item; empty when cancelled.
  std::vector<std::string> ChooseFiles(QObject* sender, bool several);
  int32_t ImageAreaTop() const;

  bool paletteBoxFilling_ = false;
};

}  // namespace threed
