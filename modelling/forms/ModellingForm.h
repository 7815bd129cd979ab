#pragma once
// Modelling window "model generation/modelling": the layer model of ModelData as a picture with
// axes and the travel-time picture below it, the model bounds, type and name, and the
// finite-difference, tomography and ray parameter panels right of the pictures. Created on
// first use by the main window's module launcher, owned by the main window; closing frees it
// with its model table window, and the next launch shows the same model in a new window.
#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "modelling/ModelFillPlan.h"
#include "modelling/TravelTimeDifferences.h"
#include "modelling/TravelTimeGrid.h"
#include "modelling/forms/ModellingFormsState.h"
#include "modelling/forms/ModellingPanelNumbers.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class QToolButton;

namespace platform {
struct Font;
class ImageControl;
class PaletteSurfaceWidget;
class RadioGroup;
}  // namespace platform

namespace modelling {

class ModelRasterView;
struct LayerPicture;
struct RasterizeRequest;
struct TomographyDataSummary;
struct PickReceivers;
struct RayRunContext;
struct WavefrontFields;
struct RegressionPoints;

// Who runs the ray start: its own button, or the reflector adaptation between its iterations
// (which reuses the velocity raster chosen before and keeps the shot log hidden).
enum class RayRunSender { StartButton, AdaptActualReflector };

class TModellingForm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TModellingForm(QWidget* parent = nullptr);
  ~TModellingForm() override;

  // --- Frame ---
  void FormCreate();
  void FormShow();
  // Every activation: the 2D data analysis window resets its zoom and replots at its next
  // activation, as the two windows share the plot settings; the palette is rebuilt and the
  // plot switches the model picture cannot show are cleared.
  void FormActivate();
  // Lays the pictures out in the room the window leaves them and redraws; `sender` the
  // "ColorBars" item forces it.
  void FormResize(QObject* sender = nullptr);
  void LayoutImages(bool recreateBitmaps);
  void FormClose();
  // The 256 entries of Dpb1: 0..9 and 246..255 white, entry i colour-table entry i - 10.
  void CreateAppPalette();
  void ProjectDirSpeedButtonClick();
  void ShowColorBarsClick();
  void FDButtonClick();
  void FDParameter1Click();
  void TomographyButtonClick();
  void TomographyParameter1Click();
  void RayButtonClick();
  void rayParameter1Click();
  void UncheckParameterMenus();
  void english1Click();
  void german1Click();
  // "layer" .. "lens": the table window comes to the front with the object grid of the kind;
  // the mouse edit modes serve "layer" only.
  void LayerTypeBoxClick();

  // --- Panels ---
  // Records to panels, with the enabling and captions the chosen types ask for.
  void ActualizeParameterPanels();
  // Panels to records. Every text is checked before any is taken: one that is no number gives
  // "'x' is not a valid floating point value" (or "integer value"), changes nothing, false.
  bool GetParametersFromPanels();
  void WaveTypeBoxChange();
  void BoundaryConditionsChange();
  void SourceTypeChange();
  void OutputTypeChange();
  // Box and record field, direction 1 box to record, any other record to box.
  // The model type: with direction 1 the box's, else `modelType`, which the box then shows.
  int32_t SetModelTypeBox(int32_t modelType, int32_t direction);
  void SetSourceTypeBox(int32_t& sourceType, int32_t direction);
  void SetSignalTypeBox(int32_t& signalType, int32_t direction);
  void SetBoundaryBox(int32_t& boundaryType, int32_t direction);
  void SetOutputTypeBox(int32_t& outputType, int32_t direction);
  // The three read-outs of "calc. critical values".
  void ShowFDStability();
  void AltitudeBoxClick();
  void ExitListBox1Click();
  // "DoRaster": the model into its finite-difference rasters (and the .FDR and FDEM.DAT) with
  // the layer picture drawn into the model picture; the button stays down while it runs.
  void DoRasterClick();
  // "StartFD": rasterises the model (or checks its rasters) and runs gridpulse once, per row of
  // a shot list or per position of a constant-offset or CMP series, each in a run folder of its
  // own below MODEL, waited for or with "background" not; the results of a series are combined
  // into one profile per component. With `sender` BatchStartFD the memo is not cleared, nothing
  // is asked and the shot list is MODEL/fdshots.<model name>.
  void StartFDClick(QObject* sender = nullptr);
  // "BatchStartFD" pressed down: the picked model files loaded one after the other, each with its
  // finite-difference parameters, and run by StartFDClick, waited for; then released.
  void BatchStartFDClick();
  // The rasters of the model, 2D or slice by slice between the cuts of FD3DListBox (ModelData
  // and its undo copy as they were afterwards), into the MODEL folder with the layer picture
  // drawn into the model picture. False when the rasteriser reported an error.
  bool RasterizeFDModel(bool threeD);
  // The rasters of the model on the grid of FDParameters, 2D or slice by slice between the cuts
  // listed in `cuts` (a list box of model file names beside the current model file), with the
  // layer picture drawn; `networkVelocities` and `airWithoutParameters` as the rasteriser takes
  // them. False when the rasteriser reported an error.
  bool RasterizeModelOnGrid(const QListWidget* cuts, bool networkVelocities, bool airWithoutParameters);
  // "DoRaster" of the ray panel: the model rastered on the ray grid into the MODEL folder, its
  // .FDR describing that grid, with "sonvex rasterfile" also as ROHDATA/<name>.DAT; the
  // finite-difference record as it was afterwards.
  void RayRasterClick();
  // "start" of the ray panel: travel times (and rays) of the model for a single shot, a shot
  // list, the shots of the data travel times or an exploding reflector, by the network ray
  // tracer or by finite differences, on the model rastered for the run or on a chosen velocity
  // raster, loaded into the calculated travel times and drawn below and over the model.
  void StartRayButtonClick(RayRunSender sender = RayRunSender::StartButton);
  // After a ray run: the calculated travel times without outliers and switched on with their
  // rays as "calculate rays" says, the layout and the time axis made for them.
  void PrepareRayRunResults();
  // The layers whose upper boundary a reflection run uses: with "act layer" the actual layer
  // when it is 2 or more; else ActLayer becomes the highest layer with points and every layer
  // from 2 up to it reflects.
  std::vector<int32_t> ReflectingLayers();
  // The current model file's name, upper case and without folder, into FD3DListBox.
  void AddCurrentModelToFD3DList();
  // Set by every ray start that ended without travel times (a refusal or a failed run).
  bool RayRunError = false;
  // The reflection points of the last reflection run: entry 0 for the source, then the top node
  // of the reflecting layer in every raster column (1-based column and row).
  std::vector<GridNode> ReflectionPoints;

  // --- Reflector adaptation and option handlers ---
  // "adapt reflector" (pressed down): the actual layer's upper boundary fitted to the data travel
  // times by the asked number of ray runs, each moving it by the depth equivalent of the
  // differences of the rays reflected near its points; a worse fit from the third iteration on
  // is taken back and repeated with half corrections, a second one ends the run. Reported in
  // <MODEL>/ADAPTATION.REP, shown in the list box. Released, it only reads the panels and redraws.
  void AdaptActualReflectorClick();
  // The three preconditions, each refused with its message; false when one failed.
  bool CheckAdaptationInput();
  // "reflections", "refractions" and "act layer": the dependent ray controls; "adapt reflector"
  // is enabled only for reflections of the actual layer alone.
  void Reflections_checkClick();
  // "exchange x-y coordinates from datatraveltimes": x and y of every source and receiver.
  void exchangexycoordinatesfromdatatraveltimes1Click();
  // "flip model in distance direction": every point mirrored in the shown x range.
  void flipmodelClick();
  // "1:1": the window narrowed (or lowered) by what the model picture does not need at equal x
  // and z scales; a maximised window is made normal at the top left first.
  void DistortionFreeClick();
  // The choice of "edit current layer": "randomize" and "polynomial" enable "xsize" and caption
  // the two edits ("zsize"/"xsize", "order"/"points" with 8 and 100); the others "amount".
  void EditGroupBoxClick();
  // "sort->depths": the layers ordered by their mean depth.
  void SoftAfterDepthsButtonClick();
  // The highlighted shot (0: none) drawn wider; then, while a difference display is on, its
  // statistics over that shot's data picks alone.
  void ViewShotNumberInBoldChange();
  // "traveltimes": x, y or z of the picks serves as their distance in the travel-time panel and
  // in the matching of calculated and data travel times; the picture is redrawn.
  void TravelTimeProjectClick();
  // "color rays on dt's": checked with no difference display on, "using all coordinates" is
  // switched on first; then the picture is redrawn.
  void colorraysbasedontraveltimedifferences1Click();

  // --- Model commands ---
  void ResetButtonClick();
  void loadmodel1Click();
  void savemodel1Click();
  // Also called by the plot options dialog after applying its settings: the shown window
  // becomes the model window, the time axis is recomputed and both pictures are redrawn.
  void ResetPlotButtonClick(QObject* sender);
  void CalcTravelTimeAxisRange();
  // Both pictures rebuilt from the model (ModellingHandOver.RedrawModel).
  void RedrawModel(bool removeOutside, bool setTopLayer, bool drawDataRays, bool newPicture);

  // --- Mouse editing, zoom and scrolling ---
  // The model picture's mouse, at pixel (X, Y). Every press renews the undo copy; the right
  // button sends the table window to the back or brings it to the front. Otherwise, with manual
  // zoom armed, the press starts the zoom rectangle; in object mode it places the body of
  // "LayerTypeBox" there; in "edit layer" mode it applies the "edit current layer" option to the
  // layer nearest to the click (with `sender` ApplyLayer: to the actual layer); else it sets,
  // moves or removes a point of the actual layer.
  void Image1MouseDown(QObject* sender, Qt::MouseButton button, int32_t X, int32_t Y);
  void Image1MouseMove(int32_t X, int32_t Y);
  void Image1MouseUp(int32_t X, int32_t Y);
  void ManualZoomButtonClick();
  // A scroll of `sender` (a horizontal or vertical bar of either picture) moves the shown window
  // over the model; nothing while the thumb is held.
  void HorScrollBar1Scroll(QScrollBar* sender, bool thumbHeld);
  void VerScrollBar1Scroll(QScrollBar* sender, bool thumbHeld);
  // "layer nr." left: the actual layer, at most the first empty one, within 1..500.
  void LayerNumberEditChange();
  void NewLayerClick();
  // "combine layers": the layers of a typed number list merged into the first listed one, the
  // gaps in the numbering closed, the table's grids refreshed and the model redrawn.
  void CombineLayersClick();

  // --- "create SeveralLines file" ---
  // "create several lines file" of the FD and ray panels shows the box, "close" hides it.
  void GenerateBachFileClick();
  void BatchCloseClick();
  // "generate": the shot-line file MODEL/fdshots.<file extension> from the box's source line and
  // receiver spread, limited to the model bounds; the box is hidden when it was written.
  void BatchGenerateClick();
  // The read-out of pixel (column, row) of picture 1 (model) or 2 (travel times) into
  // "ShowCoordinates": x and z (or t), the altitude, and the model's parameter or the background
  // raster's sample there. The model coordinates come back in x and z.
  void ShowCursorPosition(int32_t picture, int32_t column, int32_t row, float& x, float& z);

  // --- Switches of the panels and the View menu ---
  void ApplyLayerClick();
  void loadadditionalmodel1Click();
  void showadditionalmodel1Click();
  // "show additional rasterfile": unchecking hides the background raster; checking asks for a
  // profile, which becomes the raster of display slot 7, or a raster or confidence file, which
  // is converted into <project>/DUMMYRAS.DAT first; then the model picture is redrawn.
  void showadditionalrasterfile1Click();
  // "export" of "FDRaster": the model's rasters (rasterised first while "raster" is checked) as
  // the table <project>/ASCII/<model name>.ras.
  void ExportRasterClick();
  // "import" of "FDRaster": the model's .FDR and rasters from a chosen .ras table, with "sonvex
  // rasterfile" also the chosen parameter's raster as <project>/ROHDATA/<model name>.DAT.
  void ImportRasterClick();
  // "mix rasterfile with with lower layer boundary": toggled. On, the raster shown behind the
  // model (or one chosen now) and the model's chosen parameter, rasterised on the raster's grid,
  // are mixed into <project>/ROHDATA/<raster name>.DAT, the model below its lowest boundary and
  // the raster above it, which is then shown behind the model. Off, the shown raster goes.
  void mixrasterfilewithwithlayerbgoundary1Click();
  // "export Sonvexw rasterfiles": the data export window, modal, freed when it closes.
  void exportSonvexwrasterfiles1Click();
  void RayPodvinClick();
  void Tomo3DCheckClick();
  void CurvedRayClick();
  // Any of the three "raster" boxes: the finite-difference panel's state is remembered.
  void CheckDoRasterClick();
  void FD3DCheckBoxClick();
  void SecCoordBoxClick();
  void Ray3DCheckBoxClick();
  // "load" of the 3D-FD or 3D-raytracing box (the sender): the current model and the picked
  // models of its folder into the box's list.
  void FD3DLoadModelsClick(QObject* sender);

  // --- Window commands ---
  // "copy model to clipboard": the pictures below the tool bar, on white, onto the clipboard.
  void CopyToClipboardButtonClick();
  // "&Text font" and "&Number font" recompute the default plot margins, "&SymbolFont" does not.
  void Textfont1Click();
  void Numberfont1Click();
  void SymbolFont1Click();
  void GlobalSettings1Click();
  void printer1Click();
  // "info" and "&About": the program's about box.
  void AboutClick();
  // "edit layer" alone enables the group "edit current layer".
  void SetChangeBoxClick();
  // "tot. ver.move" and "tot. hor.move" (the sender): every point of every layer by the
  // "amount"; a text that is no number is refused and nothing moves.
  void TotalVerMoveClick(QObject* sender);
  // "extrapolate", "hor.extrap." and "lin.extrap." (the sender): the ends of every boundary
  // extended; also called by other windows.
  void ExtrapolateButtonClick(QObject* sender);
  // A click of the user on "topography": unchecking it asks first and then resets the plot.
  void TopographyBoxClick();
  // "add topog." and "remove top." (the sender): layers 2..500 shifted by the topography.
  void AddTopographyButtonClick(QObject* sender);
  // Layer 1 from the receivers of the tomography data file; called when tomography data are
  // loaded with "create topography from data".
  void CreateTopographyFromData();

  // --- Travel times ---
  // "load &data traveltimes" and "load &calc.traveltimes" (the sender): the chosen pick files
  // (or, for data, text layouts) into the set in the dialog's order, sorted into shots after
  // each; sub-units become ms or ns, data altitudes depths, and calculated files name the ray
  // files drawn.
  void loadtraveltimes1Click(QObject* sender);
  // "&data traveltimes" and "&calc. traveltimes" have toggled their check marks: the travel-time
  // picture appears or goes when it must.
  void datatraveltimes1Click();
  void calctraveltimes1Click();
  // "check rays": the straight-ray velocities of the tomography data into MODEL/CHECKRAY.REP,
  // shown in the list box.
  void CheckRaysButtonClick();
  // "&Undo": the model as the undo copy holds it, with the table window shown.
  void Undo1Click();
  // "&content": the program's help file.
  void content1Click();
  // "export calc.traveltimes to ASCII" and "export data traveltimes to ASCII" (the sender): the
  // set as ASCII/<name>.TOM in the tomography layout; nothing for an empty set.
  void exportcalctraveltimestoASCII1Click(QObject* sender);
  // "Reset &traveltimes/rays": both sets and the rays switched off.
  void Resettraveltimesrays1Click();
  // "calculate traveltime &differences using actual coord.projection": toggled; when on, the
  // position bin is asked and the difference statistics written into the travel-time picture.
  void calculatetraveltimedifferences1Click();
  // "calculate traveltime differences using all coordinates": the same, matching all six
  // coordinates of source and receiver.
  void calculatetraveltimedifferencesusingallcoordinates1Click();
  // The twins' common part: `on` as the item is now checked; when on, the position bin (unset:
  // the ray spacing, else the FD spacing) asked and the statistics written into the travel-time
  // picture.
  void AskBinAndShowTravelTimeDifferences(bool on, bool allCoordinates);
  // "&velocity adaptation" (toggling the "v-adapt." button when it is the sender) and the button
  // itself: the item's check mark follows the button.
  void velocityadaptation1Click(QObject* sender);
  void Line2PointsAdaptationClick();
  // The travel-time picture's mouse at pixel (X, Y): the read-out, and with "v-adapt." down the
  // velocity line from the press to the release, its apparent velocity written at its middle.
  void Image2MouseDown(int32_t X, int32_t Y);
  void Image2MouseMove(int32_t X, int32_t Y);
  void Image2MouseUp(int32_t X, int32_t Y);

  // --- Tomography panel ---
  // "load data": the chosen travel-time files (eight or six columns) prepared into the
  // instance's scratch file <project>/ASCII/DUMMY.TOM and loaded as the data travel times; their
  // extents and apparent velocities into the tomography record; with "create topography from
  // data" layer 1 from the receivers.
  void LoadTomographyDataClick();
  // The files of the last "load data" choice as the data file (several joined into the scratch
  // file first), its layout checked. Mode 1 ends there; any other mode also prepares and loads
  // the data. The layout found (true: six columns), none when the command ended early.
  std::optional<bool> TakeTomographyDataFiles(int32_t mode);
  // "restrict to max. angle °" clicked: the chosen files are taken and prepared again.
  void RestrictToMaxAngleClick();
  // "start tomography": the start model (from the data in an empty window) rastered on the
  // tomography grid and the 2D or 3D tomography run with "DoRaster" down; in 2D then the
  // confidence profile, the coverage restriction and the result behind the model, as checked.
  // The finite-difference record is the same afterwards. Refused while a start runs. While
  // "BatchStartTomo" is down the confidence name is not asked.
  void StartTomoButtonClick();
  // "DoRaster" of the tomography panel (the click has toggled it): down, the model is rastered
  // on the tomography grid and the button released; found down (a start or raster running), only
  // <name>.FDR is rewritten with the tomography grid.
  void TomoRasterClick();
  // "BatchStartTomo" pressed down: one tomography per column of a chosen tomo*.txt table, the
  // final model names <final>1, <final>2, ..., the final name restored afterwards.
  void BatchStartTomoButtonClick();
  // "min/max xz(y)": the bound edits from the extent of the tomography data.
  void MinMaxValuesClick();
  // "show rays": the rays of the tomography data over the model picture, or with
  // "3D-tomography" in the 3D cube window (created once, owned by this window).
  void ShowRaysButtonClick();

  // "&print model" and the print button: after the confirmed print dialog the whole model as
  // one page (ModellingFormPrint.cpp); the screen shows the whole model afterwards.
  void print1Click();

  // "fill": the model rasterised, one node per pixel of the drawing area (the printed plot's
  // size for the print command, InputNumberOfTraces x InputNumberOfSamples for a data window),
  // into the profile of slot 7 behind the layers: <project>/ROHDATA/<raster name>.DAT, or
  // <project>/DUMMYDAT.DAT without a name; for a data window ROHDATA/<model name>.DAT, asked
  // before it is overwritten. With the button up the raster is switched off instead. True
  // when the profile was written.
  bool FillButtonClick(FillSender sender = FillSender::FillButton);
  // "fill actual model": the item has toggled its own check mark; the button follows it.
  void fillactualmodel1Click();
  // "Resize based on free of distortion": the window shrinks by the height the model does not
  // need at equal x and z scales, when its client area leaves room for that.
  void Resizebasedonfreeofdistrotion1Click();
  // "each modelpoint": the model as <project>/ASCII/<name>.MOD, a line per point.
  void exporttoASCII1Click();
  // "load from ASCII": a .MOD file of the ASCII folder into the model; `fromDataWindow` (the
  // layer-show exports) reads ModelFileName without a dialog.
  void loadfromASCII1Click(bool fromDataWindow = false);
  // "load &1D-models": the 1D velocity files shown in the model and combined by "create 2D".
  void load1Dmodels1Click();
  void show1Dmodels1Click();
  // "&create 2D-model from 1D-models": the model replaced by the layers of the chosen files.
  void create2Dmodelfrom1Dmodels1Click();
  // "create several 1D-models": the model cut along equally spaced verticals of the shown range
  // into <project>/ROHDATA/<model name>_001.VEL ...
  void createseveral1Dmodels1Click();
  // "core data/1D-models": one or more core files (several joined into <project>/dummy.cor)
  // drawn as columns into the model, while the model is filled or a raster is shown.
  void coredata1Click();
  // "generate &pickfile (2-way traveltimes)" and "generate &pickfile (depths)" (the sender): the
  // model rastered over the shown range at a column per pixel, and the first node of every new
  // layer down each column picked with its two-way time or depth, as LINEDATA/<name>.PCK.
  void generatepickfile1Click(QAction* sender);
  // "csv tabella": the model sampled at a typed x increment as <project>/ASCII/<model name>.CSV;
  // ActLayer becomes the highest layer with points, which the table goes down to.
  void ExportModelTotabellaClick();

  // What the data windows ask of the window: the layer model filled into a velocity profile of
  // traces x samples over a range (written also into the bound edits), with the boundaries
  // extrapolated horizontally when asked. The profile's name, none when nothing was written.
  struct ProfileFillJob {
    float XMin = 0, XMax = 0, ZMin = 0, ZMax = 0;
    int32_t Traces = 0, Samples = 0;
    bool HorizontalExtrapolation = false;
  };
  // The layer-show exports: the .MOD file `modelFile` loaded as a seismic model.
  std::optional<std::string> FillAsciiModelIntoProfile(const std::string& modelFile, const ProfileFillJob& job);
  // The CMP window's interval-velocity raster: the model named `modelName` built from the 1D
  // velocity files the user chooses (returned in `chosen`), extrapolated horizontally.
  std::optional<std::string> Fill1DModelsIntoProfile(const std::string& modelName, const ProfileFillJob& job,
                                                     std::vector<std::string>& chosen);

  // Room the last resize left for the pictures, and the room above them.
  int32_t PictureHeight = 0;
  int32_t PictureWidth = 0;
  int32_t TopAreaHeight = 0;

  // --- Controls ---
  QWidget* Panel1 = nullptr;
  QWidget* Panel3 = nullptr;
  QWidget* Panel4 = nullptr;
  QWidget* Panel5 = nullptr;
  QWidget* Panel7 = nullptr;
  QLineEdit* XMinEdit = nullptr;
  QLineEdit* XMaxEdit = nullptr;
  QLineEdit* ZMinEdit = nullptr;
  QLineEdit* ZMaxEdit = nullptr;
  QComboBox* WaveTypeBox = nullptr;
  QLineEdit* FileNameEdit = nullptr;
  QToolButton* ProjectDirSpeedButton = nullptr;
  QToolButton* CopyToClipboardButton = nullptr;
  QToolButton* ResetPlotButton = nullptr;
  QToolButton* ManualZoomButton = nullptr;
  QToolButton* LoadButton = nullptr;
  QToolButton* SaveButton = nullptr;
  QToolButton* PrintButton = nullptr;
  QToolButton* ResetButton = nullptr;
  QToolButton* TomographyButton = nullptr;
  QToolButton* FDButton = nullptr;
  QToolButton* RayButton = nullptr;
  QToolButton* Line2PointsAdaptation = nullptr;
  QToolButton* DistortionFree = nullptr;
  QToolButton* ModelTableButton = nullptr;
  QLineEdit* LayerNumberEdit = nullptr;
  QPushButton* NewLayer = nullptr;
  QPushButton* CombineLayers = nullptr;
  QPushButton* ApplyLayer = nullptr;
  QCheckBox* TopographyBox = nullptr;
  QCheckBox* AltitudeBox = nullptr;
  QLineEdit* AltitudeReferenceEdit = nullptr;
  QLineEdit* YCoordEdit = nullptr;
  QComboBox* SetChangeBox = nullptr;
  QComboBox* LayerTypeBox = nullptr;
  QCheckBox* OldFormatBox = nullptr;
  QComboBox* SecCoordBox = nullptr;
  QProgressBar* ProgBar1 = nullptr;
  QListWidget* ShowCoordinates = nullptr;
  QWidget* EditPanel = nullptr;
  QGroupBox* EditGroupBox = nullptr;  // "edit current layer"
  QComboBox* EditOptionBox = nullptr;  // "remove" .. "repl.by ad."
  QLineEdit* AmountEdit = nullptr;     // "amount"
  QLineEdit* RandomizeXSizeEdit = nullptr;  // "xsize"
  QPushButton* TotalVerMoveButton = nullptr;
  QPushButton* TotalHorMoveButton = nullptr;
  QPushButton* ExtrapolateButton = nullptr;
  QPushButton* HorExtrapolateButton = nullptr;
  QPushButton* LinExtrapolateButton = nullptr;
  QPushButton* AddTopographyButton = nullptr;
  QPushButton* RemoveTopographyButton = nullptr;
  QToolButton* FillButton = nullptr;     // "fill"
  QLineEdit* TwoDRasterFileEdit = nullptr;  // the fill's profile name

  platform::ImageControl* Image1 = nullptr;
  platform::PaletteSurfaceWidget* Dpb1 = nullptr;
  platform::ImageControl* Image2 = nullptr;
  platform::ImageControl* ColorBarsImage = nullptr;
  QScrollBar* HorScrollBar1 = nullptr;
  QScrollBar* VerScrollBar1 = nullptr;
  QScrollBar* HorScrollBar2 = nullptr;
  QScrollBar* VerScrollBar2 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* ExitMemo1 = nullptr;
  QListWidget* ListBox1 = nullptr;
  QPushButton* ExitListBox1 = nullptr;

  // Finite-difference panel.
  QGroupBox* FDGroupBox = nullptr;
  QLineEdit* DeltaXEdit = nullptr;
  QLineEdit* DeltaTEdit = nullptr;
  QLineEdit* TMaxEdit = nullptr;
  QLabel* NomFrequencyLabel = nullptr;
  QLineEdit* NomFrequencyEdit = nullptr;
  QWidget* FDMinMaxFrequencyPanel = nullptr;
  QLineEdit* FDMinFrequencyEdit = nullptr;
  QLineEdit* FDMaxFrequencyEdit = nullptr;
  QLabel* SourceXLabel = nullptr;
  QLineEdit* SourceXEdit = nullptr;
  QLabel* SourceZLabel = nullptr;
  QLineEdit* SourcezEdit = nullptr;
  QCheckBox* UseSourceGeometry = nullptr;
  QLineEdit* RecXStartEdit = nullptr;
  QLineEdit* RecXEndEdit = nullptr;
  QLineEdit* RecZStartEdit = nullptr;
  QLineEdit* RecZEndEdit = nullptr;
  std::vector<QLabel*> RecLabels;
  QLineEdit* TimeScaleEdit = nullptr;
  QLabel* XZScaleLabel = nullptr;
  QLineEdit* XZScaleEdit = nullptr;
  QComboBox* BoundaryConditions = nullptr;
  QComboBox* SourceType = nullptr;
  QComboBox* SignalType = nullptr;
  QComboBox* OutputType = nullptr;
  QCheckBox* BackgroundCheck = nullptr;
  QCheckBox* CheckDoRaster = nullptr;
  QToolButton* DoRaster = nullptr;
  QPushButton* StartFD = nullptr;
  QToolButton* BatchStartFD = nullptr;
  QPushButton* GenerateBachFile = nullptr;
  QCheckBox* StartFD64Bit = nullptr;  // "64Bit_mode": the same program here
  QCheckBox* DeleteRasterFilesCheck = nullptr;
  QCheckBox* FDSonvexFile = nullptr;  // "sonvex rasterfile": "DoRaster" also writes a profile
  QGroupBox* FDRasterBox = nullptr;   // "FDRaster"
  QPushButton* ExportRaster = nullptr;  // "export"
  QPushButton* ImportRaster = nullptr;  // "import"
  QCheckBox* FD3DCheckBox = nullptr;
  QGroupBox* FD3DBox = nullptr;
  QLineEdit* FD3DYMinEdit = nullptr;
  QLineEdit* FD3DYMaxEdit = nullptr;
  QLineEdit* FD3DYCoordEdit = nullptr;
  QListWidget* FD3DListBox = nullptr;
  QPushButton* FD3DLoadModels = nullptr;
  QGroupBox* EMRExcitation = nullptr;
  std::vector<QCheckBox*> ExcitationInputs;   // EX .. HZ, fields 33..38
  std::vector<QCheckBox*> ExcitationOutputs;  // EX .. HZ, fields 39..44
  QGroupBox* SeismicExcitation = nullptr;
  QGroupBox* SeismicSourceGroup = nullptr;
  QRadioButton* PSource = nullptr;
  QRadioButton* SSource = nullptr;
  QGroupBox* OutputComponentsGroup = nullptr;
  QCheckBox* VerDisplacement = nullptr;
  QCheckBox* HorDisplacement = nullptr;
  QCheckBox* FreeSurfaceCheck = nullptr;
  QGroupBox* CalcParameterBox = nullptr;
  QLabel* CriticalDeltaXLabel = nullptr;
  QLabel* CriticalDeltaTLabel = nullptr;
  QLabel* TimeStepLabel = nullptr;

  // Tomography panel.
  QGroupBox* TomographyGroupBox = nullptr;
  QLineEdit* YMinEdit = nullptr;
  QLineEdit* YMaxEdit = nullptr;
  QLineEdit* TomoSpaceIncEdit = nullptr;
  QLineEdit* MaxIterationsEdit = nullptr;
  QLineEdit* ConvergenceSearchEdit = nullptr;
  QLabel* StartCurvedRayLabel = nullptr;
  QLineEdit* StartCurvedRayEdit = nullptr;
  QLineEdit* TomoAverageXEdit = nullptr;
  QLineEdit* TomoAverageZEdit = nullptr;
  QLineEdit* DefaultModelChangeEdit = nullptr;
  QLineEdit* ModelChangeAEdit = nullptr;
  QLineEdit* ModelChangeBEdit = nullptr;
  QLineEdit* MaxTimeEdit = nullptr;
  QLineEdit* ThresholdEdit = nullptr;
  QLineEdit* DefaultDataVarEdit = nullptr;
  QCheckBox* StatCriterium = nullptr;
  QCheckBox* CheckNoRayArea = nullptr;
  QCheckBox* Tomo3DCheck = nullptr;
  QCheckBox* BeamBox = nullptr;
  QCheckBox* BeamWeightBox = nullptr;
  QCheckBox* CurvedRay = nullptr;
  QCheckBox* ForceIterationCheck = nullptr;
  QLineEdit* ShowRayMinVelEdit = nullptr;
  QLineEdit* ShowRayMaxVelEdit = nullptr;
  QLineEdit* ShowNRayEdit = nullptr;
  QLineEdit* MaxBeamWidthEdit = nullptr;
  QLineEdit* TomoMaxVelocityEdit = nullptr;
  QLineEdit* TomoMinVelocityEdit = nullptr;
  QLineEdit* TomoIgnoreCheckRangeLeft = nullptr;
  QLineEdit* TomoIgnoreCheckRangeRight = nullptr;
  QCheckBox* FixFirstLayer = nullptr;
  QCheckBox* MaxChangeForNewBestModel = nullptr;
  QCheckBox* TomoCheckRaster = nullptr;
  QPushButton* CheckRaysButton = nullptr;  // "check rays"
  QPushButton* ShowRaysButton = nullptr;   // "show rays"
  QCheckBox* ShowColorRays = nullptr;      // "colored": rays coloured by their apparent velocity
  QGroupBox* TomoBoxLoadData = nullptr;
  QPushButton* LoadTomographyData = nullptr;  // "load data"
  QLabel* TomographyDataLabel = nullptr;      // the loaded data file's name
  QCheckBox* ViewTomoDataTraveltimes = nullptr;
  QCheckBox* CreateTopographyFromInputData = nullptr;
  QCheckBox* RestrictToMaxAngle = nullptr;
  QSpinBox* RestrictToMaxAngleEdit = nullptr;  // degrees, 0..45
  QPushButton* MinMaxValues = nullptr;         // "min/max xz(y)"
  QLineEdit* FinalModelEdit = nullptr;         // the tomography's final model name
  QCheckBox* RestrictToCoveredArea = nullptr;
  QCheckBox* TomographyGenerateConfidenceSonvexFile = nullptr;  // "confidencefile"
  QCheckBox* UpdateAdditionalRasterfile = nullptr;              // "show result"
  QToolButton* TomoRaster = nullptr;            // "DoRaster", down while a start or raster runs
  QToolButton* StartTomoButton = nullptr;       // "start tomography"
  QToolButton* BatchStartTomoButton = nullptr;  // "BatchStartTomo", down during a batch

  // Ray panel.
  QGroupBox* RayGroupBox = nullptr;
  QComboBox* RayTracingType = nullptr;
  QComboBox* RayOutputType = nullptr;
  QLabel* RayOutputTypeLabel = nullptr;
  QLineEdit* RayFileNameEdit = nullptr;
  QLabel* RayFileNameLabel = nullptr;
  QLineEdit* RayDXEdit = nullptr;
  QLabel* RaySourceXLabel = nullptr;
  QLineEdit* RaySourceXEdit = nullptr;
  QLabel* RaySourceZLabel = nullptr;
  QLineEdit* RaySourceZEdit = nullptr;
  QLabel* RaySourceYLabel = nullptr;
  QLineEdit* RaySourceYEdit = nullptr;
  QLineEdit* RayRecXSEdit = nullptr;
  QLineEdit* RayRecXEEdit = nullptr;
  QLineEdit* RayRecZSEdit = nullptr;
  QLineEdit* RayRecZEEdit = nullptr;
  QLineEdit* RayRecYSEdit = nullptr;
  std::vector<QLabel*> RayRecLabels;  // x start, x end, z start, z end, y start
  QComboBox* RaySourceZType = nullptr;
  QComboBox* RayRecZType = nullptr;
  QLineEdit* OutputScaleEdit = nullptr;
  QLineEdit* WavefrontVelocityNumber = nullptr;  // "nr. of diff. velocities": regression ranges
  QCheckBox* Ray3DCheckBox = nullptr;
  QGroupBox* Ray3DBox = nullptr;
  QListWidget* Ray3DListBox = nullptr;
  QPushButton* Ray3DLoadModels = nullptr;
  QCheckBox* RayCheckRaster = nullptr;
  QLineEdit* Ray3DYMinEdit = nullptr;
  QLineEdit* Ray3DYMaxEdit = nullptr;
  QCheckBox* CalcRaysCheck = nullptr;
  QCheckBox* Exact_RaysCheck = nullptr;
  QCheckBox* Smooth_RayCheck = nullptr;
  QCheckBox* Reflections_check = nullptr;
  QCheckBox* Refractions_check = nullptr;
  QCheckBox* SynDistancesCheck = nullptr;
  QCheckBox* SingleFileForDataTravelTimes = nullptr;
  QWidget* networkpanel = nullptr;
  QLineEdit* NetStarSizeEdit = nullptr;
  QWidget* FDRayPanel = nullptr;
  QCheckBox* RayPodvin = nullptr;
  QLineEdit* RayIterationEdit = nullptr;
  QLabel* RayIterationLabel = nullptr;
  QWidget* WaveFrontPanel = nullptr;
  QPushButton* RayGenerateBachFile = nullptr;
  QToolButton* RayRaster = nullptr;       // "DoRaster", down while the ray raster is made
  QToolButton* StartRayButton = nullptr;  // "start", down while a ray run goes on
  QCheckBox* RaySonvexFile = nullptr;     // "sonvex rasterfile": "DoRaster" also writes a profile
  QCheckBox* ReflectionsActLayer = nullptr;  // "act layer": reflections of the actual layer only
  QToolButton* AdaptActualReflector = nullptr;  // "adapt reflector", enabled by the reflection options
  QPushButton* SoftAfterDepthsButton = nullptr;  // "sort->depths"
  QSpinBox* ViewShotNumberInBold = nullptr;        // the highlighted shot, 0 none
  QToolButton* ViewShotNumberReset = nullptr;      // back to 0
  QCheckBox* ViewShotNumberInBoldWithoutOtherShots = nullptr;  // "hide other shots"
  platform::RadioGroup* TravelTimeProject = nullptr;  // "traveltimes": the coordinate used as distance
  QWidget* colorrayPanel = nullptr;                // shown while a difference display is on
  QCheckBox* colorraysbasedontraveltimedifferences1 = nullptr;  // "color rays on dt's"
  QSpinBox* colorraySpinEdit = nullptr;            // "factor", 50..300 %
  QToolButton* ColorRayResetButton = nullptr;      // back to 100

  // "create SeveralLines file", over the pictures while shown.
  QGroupBox* BatchGroupBox = nullptr;
  QLineEdit* BatchShotXStartEdit = nullptr;
  QLineEdit* BatchShotZStartEdit = nullptr;
  QLineEdit* BatchShotXEndEdit = nullptr;
  QLineEdit* BatchShotZEndEdit = nullptr;
  QLineEdit* BatchShotIncrementEdit = nullptr;
  QLineEdit* BatchRecXStartEdit = nullptr;
  QLineEdit* BatchRecXEndEdit = nullptr;
  QLineEdit* BatchRecZStartEdit = nullptr;
  QLineEdit* BatchRecZEndEdit = nullptr;
  platform::RadioGroup* BatchLineType = nullptr;  // "fixed line", "moving line"
  QLineEdit* BatchFileNameEdit = nullptr;
  QSpinBox* BatchFileNameExt = nullptr;  // "file extension"
  QPushButton* BatchGenerate = nullptr;
  QPushButton* BatchClose = nullptr;

  // --- Menu items ---
  QAction* ProjectDir1 = nullptr;
  QAction* print1 = nullptr;  // "&print model"
  QAction* loadmodel1 = nullptr;
  QAction* savemodel1 = nullptr;
  QAction* resetmodel1 = nullptr;
  QAction* loadtraveltimes1 = nullptr;      // "load &data traveltimes"
  QAction* loadcalctraveltimes1 = nullptr;  // "load &calc.traveltimes"
  QAction* exportcalctraveltimestoASCII1 = nullptr;
  QAction* exportdatatraveltimestoASCII1 = nullptr;
  QAction* Undo1 = nullptr;
  QAction* exit1 = nullptr;
  QAction* exit3 = nullptr;
  QAction* GlobalSettings1 = nullptr;
  QAction* english1 = nullptr;
  QAction* german1 = nullptr;
  QAction* ShowColorBars = nullptr;
  QAction* showmodelpoints1 = nullptr;
  QAction* showmodellayers1 = nullptr;
  QAction* modelparameters1 = nullptr;
  QAction* datatraveltimes1 = nullptr;
  QAction* calctraveltimes1 = nullptr;
  QAction* calcrays1 = nullptr;
  QAction* showtraveltimepoints1 = nullptr;      // "show data traveltimepoints"
  QAction* showcalctraveltimepoints1 = nullptr;  // "show calc. traveltimepoints"
  QAction* showtraveltimelines0 = nullptr;       // "show data traveltimelines"
  QAction* showtraveltimelines1 = nullptr;       // "sho&w calc. traveltimelines"
  QAction* showadditionalmodel1 = nullptr;
  QAction* showadditionalrasterfile1 = nullptr;
  QAction* loadadditionalmodel1 = nullptr;
  QAction* ShowVelocities = nullptr;  // "&interpolated physical parameters"
  QAction* ManualZoom1 = nullptr;
  QAction* Reset1 = nullptr;
  QAction* modeltable1 = nullptr;
  QAction* FDParameter1 = nullptr;
  QAction* TomographyParameter1 = nullptr;
  QAction* rayParameter1 = nullptr;
  QAction* loadfromASCII1 = nullptr;
  QAction* exporteachmodelpoint1 = nullptr;  // "each modelpoint"
  QAction* load1Dmodels1 = nullptr;
  QAction* show1Dmodels1 = nullptr;
  QAction* create2Dmodelfrom1Dmodels1 = nullptr;
  QAction* createseveral1Dmodels1 = nullptr;
  QAction* coredata1 = nullptr;
  QAction* fillactualmodel1 = nullptr;
  QAction* Resizebasedonfreeofdistrotion1 = nullptr;
  QAction* Resettraveltimesrays1 = nullptr;
  QAction* calculatetraveltimedifferences1 = nullptr;
  QAction* calculatetraveltimedifferencesusingallcoordinates1 = nullptr;
  QAction* velocityadaptation1 = nullptr;
  QAction* content1 = nullptr;
  QAction* ExportModelTotabella = nullptr;  // "csv tabella"
  QAction* exportSonvexwrasterfiles1 = nullptr;
  QAction* mixrasterfilewithwithlayerbgoundary1 = nullptr;
  QAction* generatepickfile1 = nullptr;  // "generate &pickfile (2-way traveltimes)"
  QAction* generatepickfile2 = nullptr;  // "generate &pickfile (depths)"

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The background raster's drawing state, made at the first redraw.
  std::shared_ptr<ModelRasterView> rasterView_;
  bool RasterizeFDSlices(RasterizeRequest& request, const std::vector<std::string>& cuts);
  // The ray start's parts (ModellingFormRayRun.cpp, ModellingFormRayShots.cpp).
  bool ChooseRayVelocityRaster(RayRunContext& run);
  bool ComputeRayShot(RayRunContext& run, int32_t shotNumber, const PickReceivers* receivers);
  std::vector<std::string> ComputeRayReflections(RayRunContext& run, int32_t& shotNumber, bool countShots);
  void RunSingleRayShot(RayRunContext& run);
  void RunRayShotList(RayRunContext& run);
  void RunDataTravelTimeShots(RayRunContext& run);
  void JoinDataTravelTimeShotFiles(const RayRunContext& run);
  // The wavefront inversion (ModellingFormWavefront.cpp).
  void CreateWavefrontVelocityNumber(QWidget* box, QGridLayout* grid, int row);
  PanelNumber WavefrontVelocityNumberField();
  bool WavefrontInversionRefused();
  bool TakeWavefrontPicks();
  void RunWavefrontInversion(RayRunContext& run);
  void BuildRefractorLayer(const WavefrontFields& fields, const std::vector<float>& forwardPositions,
                           float reciprocalTime, int32_t pointCount);
  void ShowWavefrontRegression(RegressionPoints regression);
  int32_t wavefrontVelocityNumber_ = 1;
  // The velocity raster last chosen in the ray start's dialog (converted from a velocity
  // profile where one was chosen), for the reflector adaptation's runs.
  std::string rayRasterChoice_;
  // The reflector adaptation's button and its links to the reflection options, at `row` of the
  // ray panel's grid.
  void CreateAdaptationControls(QGridLayout* grid, int& row);
  // The "sort->depths" button and the option handlers of the tool and edit panels.
  void ConnectOptionHandlers();
  // The shot highlighting and ray-colour controls, at `row` of the ray panel's grid.
  void CreateShotOptionControls(QGridLayout* grid, int& row);
  // The differences data - calculated of the last ray run within `bin`, written into the
  // travel-time picture.
  TravelTimeDifferenceRange ShowAdaptationMisfit(float bin);
  // Where the rasteriser draws the layer picture: the model picture at its scales and margins.
  void DescribeLayerPicture(LayerPicture& picture) const;
  // The panels into the records, the plot reset to the model and the model's type and range into
  // FDParameters with the node counts; false, with the message, when the increment is not
  // positive or a panel is refused.
  bool TakeModelIntoFDRecord();
  // The raster the mixing takes: the one shown behind the model, or one chosen now; false when
  // the choice was cancelled.
  bool ChooseRasterToMix();
  // The raster behind the model has the nodes of the shown range at its trace increment; else
  // the size messages.
  bool RasterFitsShownRange();
  void CreateMenus();
  void CreateToolPanel();
  void CreatePictures();
  void CreateFDPanel();
  void CreateTomographyPanel();
  // The tomography panel's data, run and batch controls, from `row` of its grid on.
  void CreateTomographyRunControls(QGridLayout* grid, int& row);
  // "show rays" and "colored" beside "check rays", in `row` of the tomography grid.
  void CreateShowRaysControls(QGridLayout* grid, int row);
  // The model page of the print after its dialog was confirmed.
  void PrintModel();
  void CreateRayPanel();
  void CreateBatchGroupBox();
  void ConnectPanelEdits();
  void InstallHandOverHooks();
  void ConnectModelServiceCommands();
  // The shown and model ranges set to the model's bounds, the panels and the plot reset.
  void ShowModelAtItsBounds();
  // The range of a data window's fill into the model, the bound edits and the plot.
  void SetModelRange(const ProfileFillJob& job);
  // The fill of a data window with the button down; the profile's header in the header
  // globals afterwards.
  std::optional<std::string> FillForDataWindow();
  // The mirrored controls of ModellingControls from the controls.
  void KeepControlsCurrent();
  // The model file `path` with its companions as the window's model (ModelFileName), its name
  // upper case without folder and extension in the name edit. False when it could not be read.
  bool LoadWindowModel(const std::string& path);
  // The window's picture after a load with companions: types, frequency, bounds, boxes, panels.
  void ShowLoadedModel();
  void ShowRayYRange();
  // The model bounds into ModelPlot and, when a model exists, its head.
  void ShowModelBounds();
  // The panel switches: button down states to menus and layout.
  void PanelButtonClicked(QToolButton* button, QAction* item);
  void PanelMenuClicked(QToolButton* button, QAction* item);
  // Makes sure the model table window exists and is shown.
  void OpenModelTable();
  void CreateEditPanel();
  // The font dialog on `font`; the default plot margins follow the fonts when asked.
  void ChooseWindowFont(platform::Font& font, bool updateMargins);
  // The topography box's state into the model head and the ray panel's depth types.
  void ShowTopography(bool on);

  // The "edit current layer" option on the layer nearest to (x, z), or on ActLayer when
  // `sender` is ApplyLayer; false when the option did nothing.
  bool ApplyEditLayerOption(QObject* sender, float x, float z);
  // Of the "edit current layer" options: the table's values taken and, unless the sender is
  // ApplyLayer, the layer nearest to (x, z) from startLayer on made the actual one; false when
  // a table value is refused.
  bool TakeTableAndChooseLayer(QObject* sender, float x, float z, int32_t startLayer);
  // The panels, the table's point grid and both pictures after an edit of the model.
  void ShowEditedModel(bool removeOutside);
  // EditActLayerPoint with the table's values taken first (takeTable), its point grid refreshed
  // after (refreshTable) and the pictures redrawn (redraw).
  void EditActLayerPointOnPicture(float x, float z, bool takeTable, bool refreshTable, bool redraw);
  void PlaceObjectAt(float x, float z);
  // The zoom rectangle from the anchor to (x, y), drawn inverting so that drawing it again
  // erases it.
  void DrawZoomRectangle(int32_t x, int32_t y);
  void ZoomToRectangle();
  void SetReadoutLine(int line, const std::string& text);

  // The mouse in the model picture: manual zoom armed, a zoom rectangle or a point being
  // dragged, the pixels of the press and of the last move, and the model units per scroll-bar
  // position that the last zoom set.
  struct ModelMouseState {
    bool ManualZoomActive = false;
    bool ZoomDragging = false;
    bool PointDragging = false;
    int32_t AnchorX = 0;
    int32_t AnchorY = 0;
    int32_t LastX = 0;
    int32_t LastY = 0;
    float XScrollStep = 0;
    float ZScrollStep = 0;
  };
  ModelMouseState mouse_;
  // The velocity line in the travel-time picture: being dragged, the pixels of its start and of
  // the last move, and the distance and time of its start.
  struct VelocityLineState {
    bool AdaptLineActive = false;
    int32_t StartX = 0;
    int32_t StartY = 0;
    int32_t LastX = 0;
    int32_t LastY = 0;
    float StartDistance = 0;
    float StartTime = 0;
  };
  VelocityLineState velocityLine_;
  // The velocity line from its start to pixel (X, Y), drawn inverting so that drawing it again
  // erases it.
  void DrawVelocityLine(int32_t X, int32_t Y);
  // The time at the line's end (distance, time) with a shown reduction taken back.
  float UnreducedLineTime(float distance, float time) const;
  // The "xsize" of "randomize" and "polynomial", taken when its edit is left or an option runs.
  float randomXSize_ = 0;
  PanelNumber xSizeNumber_;

  // The numeric edits of the panels with the record fields behind them.
  std::vector<PanelNumber> panelNumbers_;
  // The "amount" of the moves, taken when its edit is left or a move starts.
  float moveAmount_ = 0;
  PanelNumber amountNumber_;
  QButtonGroup* panelButtons_ = nullptr;

  // --- Tomography panel ---
  // The files of the last "load data" choice, taken again by the angle restriction.
  std::vector<std::string> tomographyDataFiles_;
  // The format check of the data file: its layout (true: six columns), none after an error.
  std::optional<bool> CheckTomographyDataFormat();
  // The data file read into a work set, converted (altitudes, sort, angle restriction) and
  // written as the scratch file, which becomes the data file. False when it failed.
  bool PrepareTomographyData(bool twoD, bool convertAltitudes);
  // A 2D data file whose chosen second coordinate is always 0 and the other not: "check rays",
  // and on the user's Yes "sec.coord." switched and checked again.
  void CheckSecondCoordinate();
  // The data's extents and velocities into the tomography record (x reduced by the offset).
  void ScanTomographyDataFile();
  // The extents and mean velocity of the data file; none, reported, when it holds no ray.
  std::optional<TomographyDataSummary> MeasureTomographyData();
  // The model of an empty window from the measured data: window = data extents, layer 1 of the
  // mean velocity (as permittivity for radar types, seismic m/s for a mean above 1 m/ns).
  void InitModelFromTomographyData(TomographyDataSummary data);
  // The start model rastered on the tomography grid (every y plane in 3D); in 2D with "raster"
  // unchecked and `chooseRaster` a raster of the MODEL folder may replace it. False on error.
  bool RasterizeTomographyStartModel(bool chooseRaster);
  // After a 2D run: the confidence profile and the coverage restriction as checked.
  void MakeConfidenceAndCoverage(const std::vector<int32_t>& topIndices);
};

}  // namespace modelling
