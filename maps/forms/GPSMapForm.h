#pragma once
// Web map window: where the data of the calling window lie, over a tile map of a web map
// service. One instance exists from start-up on; the 2D window's "gps map" and the other
// callers show it and start a display with FormShow. It shows the live map, on which lines,
// markers and circles are map objects, or the bitmap state ("use bitmap"), in which a picture of
// the map is held in Image1 and everything is drawn with pixels onto it.
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "maps/WebMapGeometry.h"
#include "maps/forms/MapFormsState.h"
#include "platform/Canvas.h"

class QCheckBox;
class QColorDialog;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace platform {
class ImageControl;
class RadioGroup;
class TileMapWidget;
class TrackBar;
struct MapCircle;
}  // namespace platform

namespace maps {

class MapSpinEdit;

// The modes of a display, set by the caller.
inline constexpr int32_t MapModeNone = 0;
inline constexpr int32_t MapModeLines = 3;
inline constexpr int32_t MapModeCompleteGeometry = 5;
inline constexpr int32_t MapModeTraceHeaderGeometry = 7;
inline constexpr int32_t MapMode3D = 8;
inline constexpr int32_t MapModeFixedArray = 9;

class TGPSMapForm : public QWidget {
  Q_OBJECT

 public:
  explicit TGPSMapForm(QWidget* parent = nullptr);
  ~TGPSMapForm() override;

  // --- State of the display ------------------------------------------------------------------
  int32_t MapMode = MapModeNone;
  int32_t MapLineCount = 1;     // the caller's data files drawn as lines (entries 1.. of DataFileNames)
  int32_t MaxPolyPoints = 500;  // points per line on the live map at most
  int32_t MapCurrentShot = 0;   // shot whose receiver line is highlighted in mode 5; 0 none
  bool ScreenShotReady = false;
  bool BoundsReady = false;
  // Edges of the visible map (degrees) and pixels per degree of the captured picture; the
  // latitude scale is negative.
  double MapTopLatitude = 0, MapBottomLatitude = 0;
  double MapLeftLongitude = 0, MapRightLongitude = 0;
  double MapLatitudeScale = 0, MapLongitudeScale = 0;
  // The circle of the current position on the live map, made by ResetPosition.
  platform::MapCircle* PositionCircle = nullptr;
  // The request of the display under way.
  WebMapRequest Request;
  // A map answer is waited for this long (ms) before "the map service did not answer".
  int32_t MapAnswerTimeoutMs = 10000;
  // Whether "show slices" still asks about the plot option "background for 0 values"; the one
  // window lives for the whole run, so this holds program-wide.
  bool AskBackgroundForZeroValues = true;

  // --- Controls ------------------------------------------------------------------------------
  platform::TileMapWidget* TMSFNCMaps1;  // the live map
  platform::ImageControl* Image1;        // the captured map with everything drawn on it
  platform::ImageControl* Image1Work;    // hidden: clean copy of Image1
  QToolButton* SpeedButton4;             // re-centre and redraw
  QToolButton* SpeedButton7;             // the map picture to the clipboard
  MapSpinEdit* CircleWidth;              // "circle:" radius of the position and centre circles
  QCheckBox* ShowLinePosition;           // "show line pos."
  QCheckBox* UseBitmapImage;             // "use bitmap": the bitmap state
  MapSpinEdit* LineWidth;                // "width:" 0 draws no lines
  QCheckBox* ViewCenter;                 // "view center"
  MapSpinEdit* MaxPolyPointsEdit;        // "max.points"
  QToolButton* LineColor;                // "color" of the caller's lines (its text colour)
  QWidget* ProfileLinePanel2;            // line options
  QCheckBox* ShowShotPositions;          // "show shot pos."
  QCheckBox* UseLayerShowColors;         // "use layershow col."
  QCheckBox* ShowFileNames;              // "show filenames"
  QCheckBox* ShowFileNamesOnlyStart;     // "only start"
  QToolButton* LineColorAdditional;      // "color" of further lines (its text colour)
  QToolButton* ShowOtherLines;           // "show other lines"
  QListWidget* InputListBox;             // the drawn data files
  platform::RadioGroup* LatitudeCoordinate;  // "latitude": "x-coord", "y-coord"
  QCheckBox* KMLUtmToDegreeConversion;   // "UtmToDegree"
  QComboBox* KMLUtmToDegreeZoneCombo;    // "utm01n" .. "utm60s"
  QGroupBox* PicksGroupBox;              // "picks"
  QToolButton* ShowPick;                 // "show": the picks of the 2D window
  MapSpinEdit* PickWidth;                // "width:"
  MapSpinEdit* MaxPickNumber;            // "max picks:"
  QCheckBox* PickColorsDepth;            // "use depths f.colours"
  QWidget* ProfileLinePanel4;            // 3D slices
  QCheckBox* ShowSlices;                 // "show slices" of the 3D window
  QPushButton* ViewSlice;                // "view": the 3D slice drawn again
  QCheckBox* ViewOn3D;                   // "view in 3D-menu"
  QCheckBox* ExactView;                  // "exact view": the 3D window draws the cells itself
  QComboBox* CombineMode;                // "transparent", "and", "copy", "xor", "or"
  MapSpinEdit* ExactViewSliceSize;       // "size:" of the exact cells
  QWidget* ProfileLinePanel5;            // fixed-array slices
  QCheckBox* ShowSlicesFixedArray3D;     // "show slices": the fixed-array window draws each new slice
  QPushButton* ViewSliceFixedArray3D;    // "view"
  QCheckBox* ViewSliceTotalTime;         // "total time"
  MapSpinEdit* ViewSliceSize;            // "size:" block edge of a fixed-array trace, pixels
  QCheckBox* AddToClipboardMPeg;         // "add to clipboard", read by the fixed-array window
  QPlainTextEdit* Memo1;                 // progress of the fixed-array slice
  QLineEdit* ELatitude;                  // "Latitude :" under the mouse
  QLineEdit* ELongitude;                 // "Longitude:"
  QLineEdit* MinMaxLatitude;             // "top./bott lat.:"
  QLineEdit* MinMaxLongitude;            // "left/right long.:"
  QComboBox* cbMapService;               // "map service"
  platform::TrackBar* TrbZoom;           // "Zoom level:" 1..22
  QLabel* Label4;                        // the zoom level's number
  QColorDialog* ColorDialog1;

  // --- Operations of the callers ---------------------------------------------------------------
  // Starts a display for the caller of `request` (see WebMapCaller); the window itself as
  // caller (WebMapCaller::None) changes nothing.
  void FormShow(const WebMapRequest& request);
  void GenerateMinMaxLatitudeAndLongitude();
  void CopyGMapToImage();
  void ReplotAllLines();
  void ViewProfileLine(const std::string& InputDataFile, int32_t ActProfileNumber);
  // The picks of the 2D window's current set as circles coloured by time (or by code) with their
  // colour scale, in the bitmap state; on the live map the map is only cleared of circles.
  void ViewPicks();
  // The shots of the CMP geometry as red circles and the receivers of each as a blue line;
  // unless AllShots, the line of ActualShot is red. Drawn through ViewProfileLine in mode 5; the
  // 2D window's CMP tools will call it directly to highlight a shot.
  void ViewCMPGeometry(bool AllShots, int32_t ActualShot);
  // The outline of the 3D window's x and y range, on the live map and on the picture.
  void View3DSurface();
  // Stretches the plot area of the 3D window's slice picture onto the map picture between the
  // project coordinates of its edges, combined as "mode" says. The 3D window's slice display on
  // the web map will call it (it does not hand its slices over yet).
  void CopyImageToGMapImage(platform::Picture& InputImage, double XLeft, double Ytop, double XRight,
                            double YBottom);
  void ViewSliceFixedArray3DClick();
  // The slice of the fixed array on the picture: a block per trace in the colour of its mean
  // absolute amplitude over the time window. True on failure.
  bool DrawFixedArraySliceOnMap();
  void ResetPosition(bool ShowCenterPosition);
  void ActualizeActPosition(double ActXCoord, double ActYCoord, bool ResetImage, platform::Color ActColor,
                            int32_t isize, int32_t linenumber);
  // Latitude and longitude of a project point by "latitude" and "UtmToDegree".
  platform::MapCoordinate GenerateLatLonCoordinates(double ActXCoord, double ActYCoord) const;
  // The bounding box of the first and last trace shown in the 2D window of `dataFile` into the
  // header's XStart..YEnd; false, after the message, when the file cannot be read.
  bool ReadShownLineEndPositions(const std::string& dataFile);

  // --- Handlers ------------------------------------------------------------------------------
  void FormClose();
  void FormKeyPress(char key);
  void FormResize();
  void cbMapServiceChange();
  void TrbZoomChange();
  void TMSFNCMaps1ZoomChanged();
  void TMSFNCMaps1GetZoomLevel(double level);
  void TMSFNCMaps1MapMouseMove(platform::MapCoordinate point);
  void Image1MouseMove(int32_t x, int32_t y);
  void Image1MouseDown();
  void UseBitmapImageClick();
  void TMSFNCMaps1CaptureScreenShot(const platform::Picture& picture);
  void TMSFNCMaps1GetBounds(const platform::MapBounds& bounds);
  void SpeedButton4Click();
  void SpeedButton7Click();
  void ShowLinePositionClick();
  void LineColorClick();
  void LineColorAdditionalClick();
  void LatitudeCoordinateClick();
  void KMLUtmToDegreeConversionClick();
  void ShowPickClick();
  void PickWidthChange();
  void showotherlinesClick();
  void ShowSlicesClick();
  void ViewSliceClick();
  void CombineModeChange();
  void ViewOn3DClick();

  // The pixel mapping of the bitmap state, from the last bounds.
  const MapPixelMapping& PixelMapping() const { return pixelMapping_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void ArrangeControls();
  void ConnectHandlers();
  bool InBitmapState() const;
  // Ticks or unticks "use bitmap" as the user does: its handler runs when the state changes.
  void SetUseBitmap(bool ticked);
  void ShowLiveMap();
  // Processes pending messages until `ready` is set or the answer is overdue; false when it did
  // not come: after the message when overdue, silently when Esc or closing ended the wait.
  bool WaitForMap(const bool& ready);
  bool TakeSnapshot();
  void RefillListWithCallersFiles();
  void AddFurtherFiles(const std::vector<std::string>& files);
  std::vector<std::string> ChooseFurtherFiles();
  platform::Color LineColorOf(int32_t profileNumber) const;
  bool ChooseColor(QToolButton* button);
  void SetLayoutOfMode();
  void CreateSliceControls();
  void ArrangeSliceControls();
  void ConnectSliceHandlers();
  // Image1 returns to its clean copy, or the clean copy takes Image1.
  void RestoreCleanPicture();
  void KeepCleanPicture();
  // The pixel of a project point in the picture of the map.
  platform::Point PixelOf(double x, double y) const;
  bool InsideMapEdges(platform::MapCoordinate point) const;

  MapPixelMapping pixelMapping_;
  // The files last chosen through "show other lines".
  std::vector<std::string> furtherFiles_;
  bool waitFailed_ = false;    // the last bounds wait ended without the bounds
  bool waitReleased_ = false;  // Esc or closing ended the wait under way
};

// The text colour of a colour button.
platform::Color ButtonColor(const QToolButton& button);
void SetButtonColor(QToolButton& button, platform::Color color);

}  // namespace maps
