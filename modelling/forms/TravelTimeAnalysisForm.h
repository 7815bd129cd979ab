#pragma once
// Refraction travel-time analysis window: loads the first-arrival picks of many shots, shows
// them as time-distance curves by shot, zooms, scrolls, reads the cursor, inserts zero times,
// undoes, prints and copies the picture. Created on first use by the main window's module
// launcher, owned by the main window and shown again by later launches; closing it empties its
// travel times, the numbers of its edits stay for the next opening.
#include <QMainWindow>
#include <QString>
#include <string>
#include <vector>

#include "platform/Canvas.h"

#include "modelling/forms/ModellingFormsState.h"
#include "modelling/forms/TravelTimePlot.h"

class QAction;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QToolButton;
class QWidget;

namespace platform {
class ImageControl;
}

namespace modelling {

class TTravelTimeAnalysisForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TTravelTimeAnalysisForm(QWidget* parent = nullptr);

  // --- Life cycle ---
  void FormCreate();
  void FormShow();
  void FormActivate();
  void FormResize();
  void FormClose();

  // --- Files ---
  void loadtraveltimes1Click();
  void addtraveltimes1Click();
  void reloadtraveltimes1Click();
  void loadsecondtraveltimes1Click();
  void savetraveltimes1Click();
  void exporttoASCII1Click();
  void ResetButtonClick();
  void Undo1Click();
  void InsertZero1Click();

  // --- Plot ---
  // Every change of the travel times: ranges, sort (shots renumbered with resetTimeRange) and
  // redraw.
  void ComputeTravelTimeExtents(bool resetTimeRange);
  void ReplotTravelTimes();
  // Also called by the plot options dialog after it applied its settings.
  void ResetPlotButtonClick(QObject* sender);
  void ManualZoomButtonClick();
  void ImageMouseDown(int x, int y);
  void ImageMouseMove(int x, int y);
  void ImageMouseUp(int x, int y);
  void HorScrollBar1Scroll(int position);
  void VerScrollBar1Scroll(int position);
  // The mouse position as distance and time in the read-out; what the handlers store.
  void ShowCursorPosition(int x, int y, float& distance, float& time);
  // Also called by the print preview's copy when this window is the caller.
  void CopyToClipboardButtonClick();
  void print1Click();
  // The print itself, after the print dialog was confirmed.
  void PrintTravelTimes();

  // --- Menus ---
  void english1Click();
  void german1Click();
  void secondtraveltimes1Click();
  void ViewShotNumberInBoldChange();
  void ViewShotNumberResetClick();
  void ExitListBox1Click();
  void ReadLayerAndShotNumbers();
  void ShowLayerAndShotNumbers();

  // Controls the handlers and tests reach.
  QWidget* Panel1;
  QToolButton* LoadButton;
  QToolButton* AddButton;
  QToolButton* ReloadButton;
  QToolButton* SaveButton;
  QToolButton* ResetButton;
  QToolButton* PrintButton;
  QToolButton* CopyToClipboardButton;
  QToolButton* ResetPlotButton;
  QToolButton* ManualZoomButton;
  QToolButton* ProjectDirSpeedButton;
  QToolButton* SpeedAssign;
  QToolButton* SpeedChange;
  QToolButton* SpeedCombine;
  QToolButton* SpeedWavefrontInversion;
  QToolButton* Line2PointsAdaptation;
  QLineEdit* FileNameEdit;
  QSpinBox* LayerNumberEdit;
  QLineEdit* ForwardShotNoEdit;
  QLineEdit* ReverseShotNoEdit;
  QSpinBox* ViewShotNumberInBold;
  QToolButton* ViewShotNumberReset;
  QCheckBox* PickUseLayerShowColorsBox;
  QListWidget* ShowCoordinates;
  platform::ImageControl* Image1;
  QScrollBar* HorScrollBar1;
  QScrollBar* VerScrollBar1;
  QListWidget* ListBox1;
  QPushButton* ExitListBox1;

  QAction* ProjectDir1;
  QAction* loadtraveltimes1;
  QAction* addtraveltimes1;
  QAction* reloadtraveltimes1;
  QAction* loadsecondtraveltimes1;
  QAction* savetraveltimes1;
  QAction* resetmodel1;
  QAction* exporttoASCII1;
  QAction* print1;
  QAction* copytoclipboard1;
  QAction* printer1;
  QAction* exit1;
  QAction* Undo1;
  QAction* InsertZero1;
  QAction* Textfont1;
  QAction* Numberfont1;
  QAction* SymbolFont1;
  QAction* GlobalSettings1;
  QAction* english1;
  QAction* german1;
  QAction* Options1;
  QAction* secondtraveltimes1;
  QAction* showtraveltimepoints1;
  QAction* showtraveltimelines1;
  QAction* shotnumber1;
  QAction* ManualZoom1;
  QAction* Reset1;
  QAction* About;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenus();
  void CreatePanel();
  void LayoutPlotArea();
  // The travel times and the view choices of the menus and the panel, for the screen and the
  // print alike; the caller adds the picture's size and margins.
  TravelTimePlotRequest PlotRequestFromControls() const;
  void SetUpScrollBarsAfterZoom();
  void DrawZoomRectangle(int x, int y);
  void FontDialog(platform::Font& font, bool updateMargins);
  // The files of a load or reload read into the travel times; the window's part around it.
  void LoadTravelTimeFiles(const std::vector<std::string>& files, int32_t format);

  int32_t PlotAreaWidth = 0;
  int32_t PlotAreaHeight = 0;
};

}  // namespace modelling
