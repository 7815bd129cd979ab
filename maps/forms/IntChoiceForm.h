#pragma once
// The line map ("interactive line choice"): a project's profile lines in plan view or in a
// vertical plane, from which the 2D and 3D windows choose lines, and on which the shown profiles,
// shot/receiver geometries and pick projections are looked at. Other windows open it with a
// request that decides its mode; created by its first opener, nullptr until then.
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <set>
#include <string>
#include <vector>

#include "maps/forms/LineMapDrawing.h"
#include "maps/forms/LineMapRequest.h"
#include "maps/forms/LineMapView.h"
#include "maps/forms/LineTable.h"
#include "maps/forms/MapFormsState.h"
#include "pickfiles/PickRecord.h"
#include "platform/Canvas.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QToolButton;

namespace platform {
class ImageControl;
class QtPicture;
class RadioGroup;
}  // namespace platform

namespace maps {

class LineMapBackground;
class LineTraceCache;
class MapSpinEdit;

class TIntChoiceForm : public QWidget {
  Q_OBJECT

 public:
  // A window of its own, also when `parent` (its owner) is given.
  explicit TIntChoiceForm(QWidget* parent = nullptr);
  ~TIntChoiceForm() override;

  // --- Window state ----------------------------------------------------------------------
  int32_t ChoiceMode = 0;        // 1..8, 0 before the first request
  int32_t MaxChosenLines = 2;    // most entries of the output list: 4 in mode 1, 25 in mode 2, else 0
  int32_t PrimaryLineCount = 1;  // the opener's own lines, the first rows of the table
  int32_t ChosenCount = 0;       // entries of OutputListBox
  std::string ChoiceFolder;      // folder of the listed lines, with its trailing separator
  std::string PlaneAxis1 = "X", PlaneAxis2 = "Y";  // axis letters of the map's plane
  LineMapView View;
  // The pick set shown on the map.
  int32_t MapPickCount = 0;
  picks::TotalLineGraphRecord MapPicks;
  bool RedrawBeforeCurrentPicks = true;
  bool ManualZoomArmed = false, ZoomDragging = false;
  std::string XYDataFileName;
  // The last drawing found a track point at receiver x = 0 and y = 0; openers warn about zero
  // trace-header coordinates when it is set after they showed the map.
  bool IntChoiceNoCoordinates = false;
  // The request of the last opener that set a mode (its hooks serve the hand-back and closing).
  LineMapRequest Request;

  // --- Controls --------------------------------------------------------------------------
  QWidget* Panel1;  // line choice (modes 1, 2, 8)
  platform::RadioGroup* SetRemoveGroup;
  platform::RadioGroup* DirectionGroup;
  platform::RadioGroup* PlaneGroup;
  QWidget* Panel3;  // tool buttons: fit, zoom, DXF export
  QToolButton* SpeedButton4;
  QToolButton* SpeedButton2;
  QToolButton* ExportToDXF1;
  QWidget* Panel4;  // file filter and folder
  QLineEdit* FileFilter;
  platform::RadioGroup* Filepath;  // "rawdata", "procdata"
  QPushButton* ShowAllLines;
  QPushButton* ResetChoice;
  QWidget* Panel5;  // choice options
  QCheckBox* ShowFilenames;
  QCheckBox* ShowOnlyProfile;  // "show profile": the chosen line in the image window
  QPushButton* CloseButton;
  QPushButton* PlotProfiles;
  QCheckBox* DistortionFree;

  QWidget* Panel2;  // the lists and the cursor read-out
  QListWidget* OutputListBox;
  // The listed lines, with a check mark at the chosen ones.
  QListWidget* InputListBox;
  static constexpr int InputListBoxDesignWidth = 121;
  QListWidget* ShowCoordinates;  // "xc: ", "yc: "

  QWidget* ProfileLinePanel;  // modes 3..7
  QWidget* ProfileLinePanel1;
  QToolButton* SpeedButton5;  // fit and replot
  QToolButton* SpeedButton6;  // "enable manual zoom"
  QCheckBox* ProfileLineDistortionFree;
  QCheckBox* UseTraceHeaderCoordinates;
  QCheckBox* ProfileLineShowAllCoordinates;
  QCheckBox* ProfileLineUseLineparts;
  QCheckBox* ProfileLineViewAsPoints;
  QCheckBox* ProfileLineShowFilenames;
  // z in place of y, the shot beside the receiver, the second line's position beside the
  // primary's: what the map and the 2D window's position marks show.
  QCheckBox* UseZCoordinates;
  QCheckBox* ShowShotPositions;
  QCheckBox* ShowSecondLinePosition;
  QCheckBox* NoPanelDisplay;
  QWidget* ProfileLinePanel2;
  QToolButton* profileLineShowOtherLines;
  QPushButton* profileLineResetOtherLines;  // "reset choice"
  QCheckBox* UseLayerShowColors;
  QToolButton* ShowXYData;
  QToolButton* ShowPicks;
  // The map shows the picks of the 2D window ("show current picks", "show act. picks").
  QCheckBox* ShowCurrentPicks;
  QCheckBox* ShowActualPicks;
  QCheckBox* PickShow3DCube;  // the current picks also in the 3D cube window
  QToolButton* ExportToKml;
  QToolButton* ExportToDXF;
  QWidget* ProjectPickPanel;  // mode 4
  QToolButton* SpeedButton8;
  QCheckBox* ProjectPickInterpolation;
  QCheckBox* PickInterpolation;
  QToolButton* ShowCoordinateScalings;  // "scale"

  // The coordinates scaling box.
  QWidget* CoordinateScalingBox;
  QLineEdit* XMinEdit;
  QLineEdit* YMinEdit;
  QLineEdit* XMaxEdit;
  QLineEdit* YMaxEdit;
  QLineEdit* DxEdit;
  QLineEdit* DyEdit;
  QCheckBox* CoordManualScaling;
  QPushButton* CloseCoordScalingsButton;

  // Lines lying exactly on top of each other, to choose one of them.
  QListWidget* DoubleNameBox;

  // The background image: "Btm" in the tool buttons and on the line panel (drawn while either is
  // down), "auto" (time slices follow the 2D window's cursor) and the box "load background
  // bitmap" with the corner values that place it.
  QToolButton* LoadBackgroundBitmap;
  QToolButton* LoadBackgroundBitmap1;
  QCheckBox* LoadBackgroundBitmapAutomatic;
  QGroupBox* LoadBackgroundBitmapGroupBox;
  QLineEdit* BackgroundXMinEdit;  // "xmin: "
  QLineEdit* BackgroundYMinEdit;  // "ymin: "
  QLineEdit* BackgroundXMaxEdit;  // "xmax:"
  QLineEdit* BackgroundYMaxEdit;  // "ymax:"
  QCheckBox* FlipYAxis;
  QPushButton* CloseBackgroundCoordinates;
  // The time-slice pictures chosen for "auto".
  std::vector<std::string> ChosenFileNames;

  // Printing, the clipboard and the time-slice window.
  QToolButton* SpeedButton3;           // "print actual map"
  QToolButton* CopyToClipboardButton;  // on the line panel
  QToolButton* SpeedButton7;           // in the tool buttons
  QToolButton* CreateTimeSlices;       // "timeslices"

  // The 2D line from the traces of a 3D-file ("2D from 3D" shows the box).
  QToolButton* ShowExtractFrom3DData;
  QGroupBox* ExtractFrom3DDataBox;
  QLineEdit* ExtractFrom3DDataLatPos;    // "lateral position"
  QLineEdit* ExtractFrom3DDataFileName;  // "2D-filename"
  QLineEdit* ExtractFrom3DDataLatDev;    // "max. deviation"
  QTableWidget* StringGrid1;             // the traces' shot and receiver coordinates
  platform::RadioGroup* ExtractFrom3DDataProfileOrientation;
  QPushButton* ExtractFrom3DDataLoad;
  QPushButton* ExtractFrom3DDataGenerate;
  QPushButton* ExtractFrom3DDataClose;

  // "KML export".
  QGroupBox* KMLExportGroupBox;
  MapSpinEdit* KMLNThTraceEdit;
  QPushButton* KMLColor;  // its text colour is the placemark colour
  platform::RadioGroup* KMLLatitudeCoordinate;
  QCheckBox* KMLUtmToDegreeConversion;
  QComboBox* KMLUtmToDegreeZoneCombo;
  QPushButton* KMLExport;
  // "DXF export".
  QGroupBox* DXFGroupBox;
  platform::RadioGroup* DXFOutputType;  // "point", "line"
  QCheckBox* DXFUtmConversion;
  platform::RadioGroup* DXFLatitudeCoordinate;
  QCheckBox* DXFDifferentColors;
  QLineEdit* DXFRadius;
  QCheckBox* DXFExchangeXY;
  QPushButton* DXFExport;

  QScrollArea* ScrollBox1;
  platform::ImageControl* Image1;
  // The finished map without the transient marks, copied back onto Image1 to remove them.
  std::unique_ptr<platform::QtPicture> Image1Work;

  // --- Operations other windows call -----------------------------------------------------
  // Sets the mode and the panels for `request` and draws the map; a request of the map itself
  // (Opener::Window) applies only the common steps.
  void FormShow(const LineMapRequest& request);
  // Rebuilds the line table from InputListBox and redraws the map.
  void UpdateInteractiveChoice(bool ResetProfileNumber, bool OnlyPlaneNormal, const std::string& Direction1,
                               const std::string& Direction2, float PlaneNormal);
  // Fits the map to the scroll box and redraws it.
  void SpeedButton5Click();
  // "show all lines": lists the data files of the project's procdata or rohdata folder and
  // rebuilds the map.
  void ShowAllLinesClick();
  void ResetChoiceClick();  // the same with an empty output list
  // The 2D window's current picks as circles on the map (and in the 3D cube with
  // "3D-pick-cube"); with `resetImage` the saved map is restored first. They become part of the
  // saved map.
  void ActualizeCurrentPicks(int32_t resetImage, platform::Color color, int32_t size);
  // The current position: the saved map restored first with `resetImage`, then a filled circle
  // of `size` pixels in `color` at (x, y); the cursor read-out shows its coordinates.
  void ActualizeActPosition(double x, double y, bool resetImage, platform::Color color, int32_t size);

  // --- Handlers ---------------------------------------------------------------------------
  void PlotProfilesClick();   // "plot chosen lines"
  void CloseButtonClick();    // "close"
  void DistortionFreeClick();
  void ProfileLineDistortionFreeClick();
  void PlaneGroupClick();
  void NoPanelDisplayClick();
  void ShowCoordinateScalingsClick();
  void CloseCoordScalingsButtonClick();
  // View controls.
  void SpeedButton6Click();  // arms the manual zoom
  void SpeedButton8Click();
  // The map image's mouse: the zoom rectangle while armed, else the line choice and the
  // cursor read-out. Pixels of the map picture.
  void Image1MouseDown(int32_t px, int32_t py);
  void Image1MouseMove(int32_t px, int32_t py);
  void Image1MouseUp(int32_t px, int32_t py);
  void ShowPicksClick();
  void ShowXYDataClick();
  void ShowCurrentPicksClick();
  void ShowActualPicksClick();
  void PickShow3DCubeClick();
  // Line choice.
  void InputListBoxClickCheck(int32_t item);  // the check mark of `item` has been toggled
  void OutputListBoxKeyDown(int key);
  void DoubleNameBoxClickCheck(int32_t entry);  // the check mark of `entry` has been toggled
  void profileLineShowOtherLinesClick();
  void profileLineResetOtherLinesClick();
  // Exports.
  void ExportToKmlClick();
  void ExportToDXFClick();
  void ExportToDXF1Click();
  void KMLColorClick();
  void DXFUtmConversionClick();
  void WriteAsciiGoogleEarthKMLForAllChosenLines();
  void WriteDXFForAllChosenLines();
  // The background image: the buttons' click, or (with the 2D window's cursor time) the update
  // of the automatic time-slice background; "close" of its box; Ctrl+V pastes a bitmap.
  void LoadBackgroundBitmapClick(std::optional<double> cursorTime = std::nullopt);
  void CloseBackgroundCoordinatesClick();
  void FormKeyDown(int key, Qt::KeyboardModifiers shift);
  // Whether the background is drawn ("Btm" down).
  bool BackgroundShown() const;
  // "print actual map", the copy buttons (also the print preview's copy) and "timeslices".
  void SpeedButton3Click();
  void CopyToClipboardButtonClick();
  void CreateTimeSlicesClick();
  // The 2D extraction: "2D from 3D", "load 3D-data", "generate 2D-file", "close".
  void ShowExtractFrom3DDataClick();
  void ExtractFrom3DDataLoadClick();
  void ExtractFrom3DDataGenerateClick();
  void ExtractFrom3DDataCloseClick();
  // The cursor read-out of pixel (px, py) of the map.
  void ShowCursorCoordinates(int32_t px, int32_t py);
  // The map as drawn, for the tests and the clipboard.
  const platform::QtPicture& MapPicture() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildChoicePanel();
  QWidget* BuildListPanel();
  QWidget* BuildProfileLinePanel();
  QWidget* BuildCoordinateScalingBox();
  QWidget* BuildExportBoxes();
  QWidget* BuildDoubleNameBox();
  QWidget* BuildBackgroundBox();
  QWidget* BuildExtractionBox();
  // The tool buttons of the background, the print, the clipboard, the time slices and the 2D
  // extraction, in the panels' grids.
  void BuildMapToolButtons();
  void ConnectViewAndChoiceHandlers();
  void ConnectHandlers();
  void FormActivate();
  void ApplyStoredSize();
  void ShowChoiceMode(const LineMapRequest& request);
  void ShowProfileLineMode(const LineMapRequest& request);
  void ShowGeometryMode(const LineMapRequest& request);
  void ShowPickProjectionMode(const LineMapRequest& request);
  void UpdatePlaneLetters();
  std::vector<std::string> InputItems() const;
  void SetInputItems(const std::vector<std::string>& items);
  std::vector<std::string> OutputItems() const;
  // The redraw; a data file named in `reported` has had its message already.
  // Image1 takes the size of the scroll box's view.
  void FitImageToScrollBox();
  void RedrawLineMap(const std::set<std::string>& reported = {});
  // What the drawing reads of the controls and the opener.
  LineMapDrawOptions DrawOptions() const;
  void HandBackChosenLines();
  // The 2D window's current pick colour; red without a 2D window.
  static platform::Color CurrentPickColor();
  // The zoom rectangle from the anchor to (x, y), drawn inverting: twice leaves the map as it was.
  void InvertZoomRectangle(int32_t x, int32_t y);
  void ZoomToRectangle();
  void FindNearestChoiceLine(double x, double y);
  void TraceHeaderTableClick(double x, double y);
  void ShowChosenProfileImage();
  // The check mark of input item `item`, set without running the check handler; with
  // SetItemChosen its line-table row takes the chosen state as well (its state's sign).
  void SetItemCheck(int32_t item, bool checked);
  void SetItemChosen(int32_t item, bool chosen);
  void RemoveOutputEntries(const std::string& entry);
  // The first PrimaryLineCount non-empty entries of DataFileNames, and appending the files of a
  // multi-file choice that are not among them.
  std::vector<std::string> PrimaryLines() const;
  void AppendOtherLines(const std::vector<std::string>& files);
  // The rows of the line table 1..ChoiceLineCount.
  std::span<const LineTableRow> MapLines() const;
  // The output file of an export ("KML", "DXF"); nullopt when the dialog was cancelled.
  std::optional<std::string> ChooseExportFile(const char* extension);
  void FormClose();
  void ShowCoordinateScalingValues();
  void ReadCoordinateScalingEdits();
  // The typed number of a scaling edit, taken when the edit is left; a text that is no number is
  // refused with a message and the edit shows the value again.
  void TakeScalingEdit(QLineEdit* edit);
  // The background: its corner values into the edits, a corner edit taken when it is left (no
  // number takes the map's edge), the image drawn into `area` of `canvas`, and the paste.
  void ShowBackgroundCorners();
  void TakeBackgroundEdit(QLineEdit* edit);
  void ShowBackgroundBitmap(platform::Canvas& canvas, const platform::Rect& area);
  void LoadBackgroundFile(const std::string& imageFile, bool automatic);
  void PasteBackgroundBitmap();
  // The map printed on the current printer page (its job begun).
  void PrintMapPage();
  // A typed number of the extraction box, taken when its edit is left.
  void TakeExtractionEdit(QLineEdit* edit);

  std::vector<LineTableRow> rows_;
  // The image's corners as the background edits show them.
  double backgroundCorners_[4] = {0, 0, 0, 0};
  // Lateral position and maximum deviation of the extraction box, as last taken.
  double extractionValues_[2] = {0, 0};
  std::unique_ptr<LineTraceCache> cache_;
  std::unique_ptr<LineMapBackground> background_;
  // The values the scaling edits show (x/y min, max, step), as last taken.
  double scalingValues_[6] = {0, 0, 0, 0, 0, 0};
  bool closing_ = false;
  // The zoom drag: the anchor and the last point (pixels).
  int32_t zoomAnchorX_ = 0, zoomAnchorY_ = 0, zoomLastX_ = 0, zoomLastY_ = 0;
  // Set while the window itself changes check marks, which then run no check handler.
  bool applyingChoice_ = false;
  // "show all lines" runs for "ResetChoice": the output list is emptied.
  bool resettingChoice_ = false;
  // The files of the last multi-file choice of "other lines".
  std::vector<std::string> otherLineFiles_;
};

// The line map made ready for a new display that the window `owner` asks for by its check item
// `opener`: an open map is closed first (its close unticks the item, which is ticked again), else
// the window is made with `owner` as its parent; the line list gets twice its design width.
TIntChoiceForm& PrepareLineMapFor(QWidget* owner, QAction* opener);

}  // namespace maps
