#pragma once
// Refraction travel-time analysis window: loads the first-arrival picks of many shots, shows
// them as time-distance curves by shot, zooms, scrolls, reads the cursor, assigns picks to
// refractor layers and moves them with the mouse, measures apparent velocities, re-sorts,
// corrects and compares the picks, combines the total forward and reverse curves of a layer,
// inserts zero times, undoes, prints and copies the picture.
// Created on first use by the main window's module launcher, owned by the main window and shown
// again by later launches; closing it empties its travel times, the numbers of its edits stay
// for the next opening.
#include <QMainWindow>
#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/qt/QtPicture.h"

#include "modelling/forms/ModellingFormsState.h"
#include "modelling/TravelTimeShotFiles.h"
#include "modelling/forms/TravelTimePlot.h"

class QAction;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTableWidget;
class QToolButton;
class QWidget;

namespace platform {
class ImageControl;
class RadioGroup;
}

namespace modelling {

struct ReciprocalCheck;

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
  // The same with the ranges extended by (or, with resetTimeRange, taken from) `set`, which is
  // sorted; the combination passes the combined curve.
  void ComputeTravelTimeExtents(picks::TotalLineGraphRecord& set, int32_t& count, bool resetTimeRange);
  void ReplotTravelTimes();
  void PickShowXYProjectionClick();  // View "showxyprojection": the picks' sources and receivers on the line map
  // Also called by the plot options dialog after it applied its settings.
  void ResetPlotButtonClick(QObject* sender);
  void ManualZoomButtonClick();
  // Zoom (with ManualZoom), velocity line, and the editing of the assign, change and combine
  // modes.
  void Image1MouseDown(int x, int y);
  void Image1MouseMove(int x, int y);
  void Image1MouseUp(int x, int y);
  void HorScrollBar1Scroll(int position);
  void VerScrollBar1Scroll(int position);
  // The mouse position as distance and time in the read-out, with "shot &number" the shot of
  // the nearest pick; what the handlers store.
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

  // --- Assigning and editing with the mouse ---
  // The modes; each raises the buttons of the others. Called with the menu item the handler
  // toggles the mode's button first.
  void Assign1Click(QObject* sender);
  void Change1Click(QObject* sender);
  void Velocityadaptation1Click(QObject* sender);
  // Every mode off: menu checks, mode panels, the wavefront inversion.
  void ResetAnalysisModes();
  void LayerNumberEditChange();
  void AutoInterpolationClick();
  void AssignInterpolateClick();
  void AssignAllTheRestClick();
  void AssignChangeLayerNumberClick();
  void AssignResetClick();
  // Index (1-based, 0 none) of the pick of `set` nearest to (distance, time) in pixels among
  // those the assign panel's boxes let through (all with allPicks; only the highlighted shot's
  // when one is); with mark an "O" is written centred on it.
  int32_t FindNearestTravelTimePoint(float distance, float time, const picks::TotalLineGraphRecord& set,
                                     int32_t count, bool tieBreak, bool allPicks, bool mark);

  // --- Combination of forward and reverse curves ---
  // The combine mode; called with the menu item the handler toggles the mode's button first.
  void combine1Click(QObject* sender);
  void GenerateCombinePicksClick();
  void GetAllCombinePicksClick();
  void BalanceCombinePicksClick();
  void AutoManualCombineClick();
  void SaveCombineButtonClick();
  void LoadCombineButtonClick();
  void TopographyBoxClick();

  // --- Wavefront inversion ---
  // Layer 1: the first-layer model built from the picks and shown in the modelling window
  // (start mode 2); deeper layers: the modelling window shown to invert the combined curve
  // (start mode 1).
  void SpeedWavefrontInversionClick();

  // --- Time-term analysis ---
  // Analysis "Time Term interpretation": loads travel times, then shows the panel.
  void N3Dtimeterminterpretation1Click();
  void TimeTermAutoVelocityAnalyseClick();
  void TimeTermCancelClick();
  // The terms of the panel's layer written to <project>/<name>.TimeTerm, listed, and shown as
  // points in the cube window.
  void TimeTermStartClick();

  // --- Reciprocal-time check ---
  void calculatereciprocaltimes1Click();
  void ReciprocalTypesClick();
  void StartReciprocalTimesClick();
  void ReciprocalCancelClick();
  // The pairs of the travel times whose source and receiver are exchanged, in the report file
  // <project>/reciprocal.times (shown in ListBox1) or labelled in the picture.
  void CheckReciprocalTimes();

  // --- Coordinates: x-z topography and projection on x ---
  // The menu items toggle their check mark and show their box while checked.
  void applytopography1Click();
  void ApplyXZ_ConvertAltitudesToDepthsClick();
  void ApplyXZ_StartClick();
  void projectonx1Click();
  void projectonx_startClick();

  // --- Travel times of a 2D line from 3D picks ---
  void extractfrom3Ddata1Click();
  void ExtractFrom3DDataLoadClick();
  void ExtractFrom3DDataGenerateClick();

  // --- Single-shot pick files and shot records ---
  // One pick file per shot, named by prefix and shot position or after the shot's data file,
  // after the program's question.
  void generatesingleshottraveltimes1Click();
  // With "seismic line" ticked: the record of the shot of the pick nearest to the last press
  // (its data file searched as SeisFilepath says, else chosen in a dialog) shown as "shot data"
  // in the image window with the shot's picks.
  void Image1DblClick();

  // --- Point utilities ---
  void CMPsort1Click();
  void calculatetraveltimedifferences1Click();
  void correctlateraloffset1Click();
  void MoveShotsClick();
  void exchangesourcereceiver1Click();

  // The window's help context: 50000, 50200 while assigning, 50100 while changing.
  int32_t HelpContext = 50000;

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
  QComboBox* SeisFilepath;     // where shots' data files lie: "raw" or "proc"
  QLineEdit* SeisFileFilter;   // the processed-data files searched
  QCheckBox* ShowSeismicData;  // "seismic line": a double click shows the shot record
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

  // The editing controls below the mode buttons.
  QWidget* Panel2;
  QCheckBox* RemoveCompleteShot;
  platform::RadioGroup* SetRemoveGroup;
  QWidget* AssignPanel;
  QCheckBox* ForwardTimes;
  QCheckBox* ReverseTimes;
  QCheckBox* KeepLastShotBox;
  QCheckBox* KeepAssignedPickBox;
  QCheckBox* AutoInterpolation;
  QPushButton* AssignInterpolate;
  QPushButton* AssignAllTheRest;
  QPushButton* AssignChangeLayerNumber;
  QPushButton* AssignReset;
  QCheckBox* AssignResetAll;
  QWidget* MovePanel;
  QSpinBox* MoveStartShot;
  QSpinBox* MoveEndShot;
  QLineEdit* MoveEdit;
  QPushButton* MoveShots;
  // The combine panel of the combine mode (layers other than 1).
  QWidget* CombinePanel;
  platform::RadioGroup* AutoManualCombine;
  QPushButton* GenerateCombinePicks;
  QPushButton* GetAllCombinePicks;
  QPushButton* BalanceCombinePicks;
  QCheckBox* MedianFitCheck;
  QCheckBox* ShowOriginalData;
  QPushButton* SaveCombineButton;
  QPushButton* LoadCombineButton;
  // The reciprocal-time check's box, over the top of the picture.
  QWidget* TimeTermBox;
  QLineEdit* TimeTermMinTravelTime;
  platform::RadioGroup* TimeTermRecsShots;
  QCheckBox* TimeTermConvertToDepths;
  QCheckBox* TimeTermAutoVelocityAnalyse;
  QLineEdit* TimeTermFirstLayerVelocity;
  QLabel* TimeTermFirstLayerVelocityLabel;
  QLineEdit* TimeTermMaxTimeForFirstVel;
  QLabel* TimeTermMaxTimeForFirstVelLabel;
  QPushButton* TimeTermStart;
  QPushButton* TimeTermCancel;
  QWidget* ShowReciprocalTimesBox;
  platform::RadioGroup* ReciprocalOutput;
  platform::RadioGroup* ReciprocalTypes;
  QSpinBox* ReciprocalShot;
  QSpinBox* ReciprocalLayer;
  QPushButton* StartReciprocalTimes;
  QPushButton* ReciprocalCancel;
  // The box of the x-z topography.
  QWidget* ApplyXZTopographyGroupBox;
  QCheckBox* ApplyXZ_ConvertAltitudesToDepths;
  QWidget* ApplyXZ_Reflevel_label;
  QLineEdit* ApplyXZ_Reflevel_Edit;
  QPushButton* ApplyXZ_Start;
  QPushButton* ApplyXZ_Cancel;
  // The box of the projection on x.
  QWidget* ProjectOnXGroupBox;
  platform::RadioGroup* ProjectOnXOriginal;
  QLineEdit* ProjectOnXStartDistanceEdit;
  QCheckBox* ProjectOnXCreateDSTFile;
  QLineEdit* ProjectOnXCreateDSTFileName;
  QCheckBox* ProjectOnXReloadPicksWithoutSorting;
  QPushButton* projectonx_start;
  QPushButton* projectonx_cancel;
  // The box of the 2D line from 3D picks with the grid of the records read.
  QWidget* ExtractFrom3DDataBox;
  QPushButton* ExtractFrom3DDataLoad;
  platform::RadioGroup* ExtractFrom3DDataProfileOrientation;
  QLineEdit* ExtractFrom3DDataLatPos;
  QLineEdit* ExtractFrom3DDataLatDev;
  QLineEdit* ExtractFrom3DDataFileName;
  QPushButton* ExtractFrom3DDataGenerate;
  QPushButton* ExtractFrom3DDataClose;
  QTableWidget* StringGrid1;
  // Its layer-1 options, which the wavefront inversion reads.
  QWidget* CombinePanelLayer1;
  QCheckBox* TopographyBox;
  QCheckBox* AltitudeBox;
  QLineEdit* AltitudeReferenceEdit;
  QCheckBox* MeanTopographyBox;
  QSpinBox* MeanTopographyValue;
  QCheckBox* SmoothInversion;
  QCheckBox* OneVelocityPerShot;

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
  QAction* CMPsort1;
  QAction* correctlateraloffset1;
  QAction* exchangesourcereceiver1;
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
  QAction* Assign1;
  QAction* Change1;
  QAction* Velocityadaptation1;
  QAction* combine1;
  QAction* wavefrontinversion1;
  QAction* calculatetraveltimedifferences1;
  QAction* applytopography1;
  QAction* projectonx1;
  QAction* extractfrom3Ddata1;
  QAction* generatesingleshottraveltimes1;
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
  // Panel2 with the set/remove group and the assign, move and combine panels, as the panel's
  // third row.
  QWidget* CreateEditPanel(QWidget* parent);
  void CreateCombinePanels(QWidget* parent, QHBoxLayout& row);
  void CreateReciprocalTimesBox(QWidget* parent);
  void CreateTimeTermBox(QWidget* parent);
  void CreateCoordinateBoxes(QWidget* parent);
  void CreateExtractFrom3DDataBox(QWidget* parent);
  // Where the shots' data files are searched, as SeisFilepath and SeisFileFilter say.
  ShotDataFolder ShotDataSearchFolder() const;
  // The shot record of `dataFile` with the picks of its shot in the image window.
  void ShowShotRecord(const std::string& dataFile);
  // The number typed into a box's edit, or none after the conversion message.
  static std::optional<double> TypedBoxNumber(const QLineEdit& edit);
  // A box of the window shown over the top of the picture.
  void ShowBoxOverPicture(QWidget& box);
  // The reciprocal pairs labelled in the picture with the mean error.
  void LabelReciprocalPairs(const ReciprocalCheck& check);
  // The combine panel or its layer-1 options while combining, as the layer number says.
  void ShowCombinePanels();
  void RaiseOtherModeButtons(const QToolButton* down);
  // The parts of the mouse handlers for the velocity line and the assign, change and combine
  // modes.
  void VelocityLineMove(int x, int y, float distance, float time);
  void VelocityLineEnd(int x, int y);
  void AssignMouseDown(float distance, float time);
  void AssignMouseUp(float distance, float time);
  void ChangeMouseDown(float distance, float time);
  void CombineMouseDown(float distance, float time);
  // The combine panel's "manual combine": the combined picks are gathered and moved by hand.
  bool ManualCombineChosen() const;
  // The line from the mouse-down point to (x, y) drawn inverted: drawn twice it is gone.
  void InvertedVelocityLine(int x, int y);
  // The number of MoveEdit, or none after the conversion message when its text is no number.
  std::optional<float> TypedMoveValue();
  void LayoutPlotArea();
  // The travel times and the view choices of the menus and the panel, for the screen and the
  // print alike; the caller adds the picture's size and margins.
  TravelTimePlotRequest PlotRequestFromControls() const;
  void SetUpScrollBarsAfterZoom();
  void DrawZoomRectangle(int x, int y);
  // The release of a zoom drag: the rectangle's ranges become the visible ones.
  void ZoomEnd(int x, int y);
  void FontDialog(platform::Font& font, bool updateMargins);
  // The files of a load or reload read into the travel times; the window's part around it.
  void LoadTravelTimeFiles(const std::vector<std::string>& files, int32_t format);

  int32_t PlotAreaWidth = 0;
  int32_t PlotAreaHeight = 0;
  // The clean picture of the last redraw, which the mouse handlers restore before they mark.
  platform::QtPicture Image1Work;
  // The last text of MoveEdit that was a number.
  QString AcceptedMoveText = QStringLiteral("0");
};

}  // namespace modelling
