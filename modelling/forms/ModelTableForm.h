#pragma once
// The model table window "input of model parameters": the points of the actual layer as a
// table, the parameter values new points and bodies receive, the body sizes of "place object",
// and the layer's random-medium and transition-zone settings. A tool window owned by the
// modelling window, created on first use (OpenModelTableForm, or a refresh of the table) and
// kept. Typed cells and edits are taken when a button is pressed or an edit is left.
#include <QWidget>
#include <array>
#include <optional>

#include "modelling/ModelRecord.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace modelling {

class TModelTableForm : public QWidget {
  Q_OBJECT

 public:
  explicit TModelTableForm(QWidget* owner = nullptr);

  // Refills the point grid from ActLayer (TableLayer becomes ActLayer) and the layer controls
  // from its record; resetMarks clears the take-over marks.
  void ActualizeStringGrid1(bool resetMarks);
  // Takes the point grid and the layer controls into TableLayer, the layer of the last refresh;
  // with redraw the modelling window redraws. Every valued row becomes a point, in row order.
  // False, after "'x' is not a valid floating point value", when a text is no number: then
  // nothing is taken.
  bool GetParametersFromStringGrid1(bool redraw);
  // Sets up the default grid, its row names by the modelling window's LayerTypeBox, and the
  // body edits.
  void ActualizeStringGrid2();

  // Handlers.
  void FormShow();
  void FormActivate();
  void StringGrid1MouseDown(int row, int column);
  void StringGrid2MouseDown(int row, int column);
  void TakeOverButtonClick();
  void UpdateButtonClick();
  // "import (x,z)": one boundary from x-z or x-y-z text into the actual layer; the model before
  // it stays in the undo copy.
  void LoadFromAsciiClick();
  // "export (x,z)": the actual layer as model x-z data or top xyz data.
  void StoreToAsciiClick();
  void EditGradientsClick();
  void PlaceObjectClick();
  // The body of the modelling window's LayerTypeBox centred at (cx, cz), with the sizes of the
  // body edits and the values of the default grid, behind the last layer; the modelling
  // window's object mode places it at the click. False when a size or value is refused.
  bool PlaceObjectAt(float cx, float cz);
  // Row 1 of the default grid into PointDefaults; false, after the refusal, when a cell is no
  // number.
  bool TakePointDefaults();
  void RandomLayerClick();
  void RandomLayerEnter();
  void RandomSettingChange();
  void TransitionZoneBooleanClick();
  void TransitionZoneEditChange();

  // The controls, named as the handlers know them.
  QTableWidget* StringGrid1 = nullptr;
  QTableWidget* StringGrid2 = nullptr;
  QGroupBox* ControlBox = nullptr;
  QPushButton* TakeOverButton = nullptr;
  QPushButton* UpdateButton = nullptr;
  QPushButton* LoadFromAscii = nullptr;  // "import (x,z)"
  QPushButton* StoreToAscii = nullptr;   // "export (x,z)"
  QCheckBox* EditGradients = nullptr;
  QCheckBox* TakeOverAll = nullptr;
  QCheckBox* RandomLayer = nullptr;
  QCheckBox* TransitionZoneBoolean = nullptr;
  QLabel* LengthLabel = nullptr;
  QLineEdit* LengthEdit = nullptr;
  QLabel* WidthLabel = nullptr;
  QLineEdit* WidthEdit = nullptr;
  QLabel* slopeLabel = nullptr;
  QLineEdit* SlopeEdit = nullptr;
  QLabel* CenterXLabel = nullptr;
  QLineEdit* CenterXEdit = nullptr;
  QLabel* CenterZLabel = nullptr;
  QLineEdit* CenterZEdit = nullptr;
  QPushButton* PlaceObject = nullptr;
  QLabel* TransitionZoneLabel = nullptr;
  QLineEdit* TransitionZoneEdit = nullptr;
  QGroupBox* RandomGroupBox = nullptr;
  QComboBox* RandomType = nullptr;
  QComboBox* RandomSpatial = nullptr;
  QComboBox* RandomVelocity = nullptr;
  QLabel* RandomCorrYLabel = nullptr;
  QLineEdit* RandomCorrX = nullptr;
  QLineEdit* RandomCorrZ = nullptr;
  QLineEdit* RandomCorrY = nullptr;
  QLineEdit* RandomPar1 = nullptr;
  QLineEdit* RandomDensity = nullptr;
  QLineEdit* RandomAverage = nullptr;
  QLineEdit* RandomPar2 = nullptr;
  QLineEdit* RandomPar3 = nullptr;
  QCheckBox* RandomStart = nullptr;

  // One mark per point-grid row 1..250 (index 0 unused): the row takes the defaults at "take
  // over".
  std::array<bool, MaxLayerPoints + 1> TakeOverMarks{};
  // False while the window fills its controls, so that their change handlers do nothing.
  bool ModelTableReady = true;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void ShowLayerControls(const TLayerRecord& layer);
  bool TakeLayerControls(TLayerRecord& layer) const;
  // Reads one grid row into `point`: mode 1 the point grid (x, z, parameters, gradients), mode 2
  // the default grid (parameters, gradients). Empty and "-" cells keep the field.
  bool GetPointValuesFromGridRow(const QTableWidget& grid, int row, int mode, TLayerPoint& point) const;
  bool StringGridRowHasValues(int row) const;
  int ParameterColumnCount() const;
};

// Creates the table window (owned by the modelling window) when it does not exist yet and
// shows it.
void OpenModelTableForm();
// Installs the model routines' table hooks of ModellingHandOver: open, refresh and take back.
// Run by the program at start-up.
void InstallModelTableHooks();

}  // namespace modelling
