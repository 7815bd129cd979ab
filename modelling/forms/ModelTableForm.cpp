/*
 * Shows the active layer as an editable grid of points, with a second grid of parameter values to
 * spread over points or give to placed objects. Edits reach the model through
 * GetParametersFromStringGrid1, which checks a copy of the layer before storing it, and come back
 * to the screen through the two Actualize methods. These overwrite the cells, so typed values have
 * to be taken first if they are to survive. TableLayer remembers which layer the grid holds, and
 * ModelTableReady keeps control signals from writing while a layer is being loaded. Other code
 * reaches the window through hooks.
 */
#include "modelling/forms/ModelTableForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <string>

#include "modelling/LayerParameters.h"
#include "modelling/LayerPoints.h"
#include "modelling/LayerSearch.h"
#include "modelling/ModelObjects.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormsState.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

constexpr int TablePointRows = MaxLayerPoints;  // grid rows 1..250 below the title row
constexpr int FirstColumnWidth = 35;
constexpr int ValueColumnWidth = 70;

// Also false without a model, so a caller may index ModelData->Layers right after a true result.
bool ModelLayerInRange(int32_t layer) { return ModelData && layer >= 1 && layer <= MaxLayers; }

// A cell that was never written has no item and reads as empty, which the number conversion treats
// as "keep the field".
std::string TableCellText(const QTableWidget& grid, int row, int column) {
  const QTableWidgetItem* item = grid.item(row, column);
  return item ? platform::ToWin1252(item->text()) : std::string();
}

void SetTableCellText(QTableWidget& grid, int row, int column, const std::string& text, bool editable = true) {
  QTableWidgetItem* item = grid.item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    // The grid owns the item from here on; later calls reuse it and change just its text and
    // flags.
    grid.setItem(row, column, item);
  }
  item->setText(platform::FromWin1252(text));
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable) flags |= Qt::ItemIsEditable;
  item->setFlags(flags);
}

std::string TableNumberText(float value) { return shell::FormatGeneral(value, 7); }

// field := the number of `text`; empty and "-" keep the field. False, after the conversion
// message, for a text that is no number.
bool TakeTypedNumber(const std::string& text, PackedFloat& field) {
  if (!shell::IsValueText(text)) return true;
  float value = field;
  if (!shell::TextToSingle(text, value)) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    return false;
  }
  // Assigned only after a successful conversion, so a text that is no number leaves the field
  // unchanged.
  field = value;
  return true;
}

bool TakeEditNumber(const QLineEdit& edit, PackedFloat& field) {
  return TakeTypedNumber(platform::ToWin1252(edit.text()), field);
}

// The number of an edit that must hold one: empty texts are refused like non-numbers.
std::optional<float> RequiredEditNumber(const QLineEdit& edit) {
  const std::string text = platform::ToWin1252(edit.text());
  float value = 0;
  if (shell::IsValueText(text) && shell::TextToFloat(text) && shell::TextToSingle(text, value)) return value;
  // The message is shown here, so callers simply stop on an empty result.
  platform::ShowError("'" + text + "' is not a valid floating point value");
  return std::nullopt;
}

// The horizontal scroll bar is off, so the grid takes the width of its columns plus 2 pixels: 6
// columns with a first width of 35 give 2 + 35 + 5 * 70 = 387.
void SetColumnWidths(QTableWidget& grid, int firstWidth) {
  int width = 2;
  for (int c = 0; c < grid.columnCount(); ++c) {
    const int w = c == 0 ? firstWidth : ValueColumnWidth;
    grid.setColumnWidth(c, w);
    width += w;
  }
  grid.setFixedWidth(width);
}

// The 6 columns are a starting value; the Actualize methods set the count that fits the gradient
// switch.
QTableWidget* NewStringGrid(QWidget* parent, int rows) {
  auto* grid = new QTableWidget(rows, 6, parent);
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setDefaultSectionSize(22);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return grid;
}

QLineEdit* NewNumberEdit(QWidget* parent, const char* name, const char* text = "0") {
  auto* edit = new QLineEdit(QString::fromLatin1(text), parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setFixedWidth(70);
  return edit;
}

}  // namespace

// As a tool window it is a window of its own, yet its owner still deletes it.
TModelTableForm::TModelTableForm(QWidget* owner) : QWidget(owner, Qt::Tool) {
  setObjectName(QStringLiteral("ModelTableForm"));
  setWindowTitle(QStringLiteral("input of model parameters"));
  BuildControls();
}

void TModelTableForm::BuildControls() {
  auto* layout = new QHBoxLayout(this);
  StringGrid1 = NewStringGrid(this, TablePointRows + 1);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setFixedHeight(520);
  layout->addWidget(StringGrid1, 0, Qt::AlignTop);
  connect(StringGrid1, &QTableWidget::cellPressed, this, [this](int r, int c) { StringGrid1MouseDown(r, c); });

  auto* right = new QVBoxLayout;
  layout->addLayout(right);

  ControlBox = new QGroupBox(this);
  ControlBox->setAutoFillBackground(true);
  auto* controlLayout = new QGridLayout(ControlBox);
  TakeOverButton = new QPushButton(QStringLiteral("take over"), ControlBox);
  UpdateButton = new QPushButton(QStringLiteral("update model"), ControlBox);
  EditGradients = new QCheckBox(QStringLiteral("EditGradients"), ControlBox);
  TakeOverAll = new QCheckBox(QStringLiteral("take over all"), ControlBox);
  TakeOverAll->setToolTip(QStringLiteral("if activated the actual layer parameters are taken over for all layer "
                                         "points when pressing the button take over"));
  controlLayout->addWidget(TakeOverButton, 0, 0);
  controlLayout->addWidget(UpdateButton, 0, 1);
  controlLayout->addWidget(EditGradients, 1, 0);
  controlLayout->addWidget(TakeOverAll, 1, 1);
  LoadFromAscii = new QPushButton(QStringLiteral("import (x,z)"), ControlBox);
  StoreToAscii = new QPushButton(QStringLiteral("export (x,z)"), ControlBox);
  controlLayout->addWidget(LoadFromAscii, 2, 0);
  controlLayout->addWidget(StoreToAscii, 2, 1);
  connect(LoadFromAscii, &QPushButton::clicked, this, [this] { LoadFromAsciiClick(); });
  connect(StoreToAscii, &QPushButton::clicked, this, [this] { StoreToAsciiClick(); });
  right->addWidget(ControlBox);
  connect(TakeOverButton, &QPushButton::clicked, this, [this] { TakeOverButtonClick(); });
  connect(UpdateButton, &QPushButton::clicked, this, [this] { UpdateButtonClick(); });
  connect(EditGradients, &QCheckBox::clicked, this, [this] { EditGradientsClick(); });

  auto* switches = new QHBoxLayout;
  RandomLayer = new QCheckBox(QStringLiteral("RandomLayer"), this);
  TransitionZoneBoolean = new QCheckBox(QStringLiteral("TransitionZone"), this);
  switches->addWidget(RandomLayer);
  switches->addWidget(TransitionZoneBoolean);
  right->addLayout(switches);
  // QCheckBox has no signal for receiving the focus, so eventFilter watches for it and calls
  // RandomLayerEnter.
  RandomLayer->installEventFilter(this);
  // Unlike clicked, toggled also fires when ShowLayerControls sets the box, so the random group
  // appears or disappears with the layer shown.
  connect(RandomLayer, &QCheckBox::toggled, this, [this] { RandomLayerClick(); });
  connect(TransitionZoneBoolean, &QCheckBox::toggled, this, [this] { TransitionZoneBooleanClick(); });

  StringGrid2 = NewStringGrid(this, 2);
  StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
  // Room for three rows of the 22 pixels set in NewStringGrid, as object types use a title row and
  // two value rows; the vertical scroll bar is off.
  StringGrid2->setFixedHeight(3 * 22 + 4);
  StringGrid2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  right->addWidget(StringGrid2);
  connect(StringGrid2, &QTableWidget::cellPressed, this, [this](int r, int c) { StringGrid2MouseDown(r, c); });

  auto* objects = new QGridLayout;
  const auto addEdit = [&](QLabel*& label, const char* caption, QLineEdit*& edit, const char* name, int row, int col) {
    label = new QLabel(QString::fromLatin1(caption), this);
    edit = NewNumberEdit(this, name);
    objects->addWidget(label, row, col);
    objects->addWidget(edit, row, col + 1);
  };
  addEdit(LengthLabel, "length[m]", LengthEdit, "LengthEdit", 0, 0);
  addEdit(WidthLabel, "width[m]", WidthEdit, "WidthEdit", 1, 0);
  addEdit(slopeLabel, "slope\xb0", SlopeEdit, "SlopeEdit", 2, 0);
  slopeLabel->setText(platform::FromWin1252("slope\xb0"));
  addEdit(CenterXLabel, "center x-pos.", CenterXEdit, "CenterXEdit", 0, 2);
  addEdit(CenterZLabel, "center z-pos.", CenterZEdit, "CenterZEdit", 1, 2);
  PlaceObject = new QPushButton(QStringLiteral("place object"), this);
  objects->addWidget(PlaceObject, 2, 2, 1, 2);
  right->addLayout(objects);
  connect(PlaceObject, &QPushButton::clicked, this, [this] { PlaceObjectClick(); });

  auto* zone = new QHBoxLayout;
  TransitionZoneLabel = new QLabel(QStringLiteral("size of transition zone [m]:"), this);
  TransitionZoneEdit = NewNumberEdit(this, "TransitionZoneEdit");
  zone->addWidget(TransitionZoneLabel);
  zone->addWidget(TransitionZoneEdit);
  zone->addStretch();
  right->addLayout(zone);
  // Fires on Enter or on leaving the edit, so a half-typed number is not converted.
  connect(TransitionZoneEdit, &QLineEdit::editingFinished, this, [this] { TransitionZoneEditChange(); });

  RandomGroupBox = new QGroupBox(QStringLiteral("Random layer"), this);
  RandomGroupBox->setAutoFillBackground(true);
  auto* random = new QGridLayout(RandomGroupBox);
  const auto addCombo = [&](QComboBox*& combo, const char* caption, QStringList items, int row) {
    random->addWidget(new QLabel(QString::fromLatin1(caption), RandomGroupBox), row, 0);
    combo = new QComboBox(RandomGroupBox);
    combo->addItems(items);
    random->addWidget(combo, row, 1);
    // Connected after addItems, because the first item added already changes the current index and
    // would call the handler during the build.
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { RandomSettingChange(); });
  };
  addCombo(RandomType, "type: ", {QStringLiteral("fluctuations"), QStringLiteral("discontinuous")}, 0);
  addCombo(RandomSpatial, "spatial",
           {QStringLiteral("white"), QStringLiteral("normal"), QStringLiteral("exponential"),
            QStringLiteral("self-similar")},
           1);
  addCombo(RandomVelocity, "phys.par.", {QStringLiteral("white"), QStringLiteral("normal")}, 2);
  // Returns the label so that the one for the y correlation length can be kept; FormActivate
  // enables and disables it with its edit.
  const auto addRandomEdit = [&](QLineEdit*& edit, const char* caption, const char* name, int row, int col) {
    auto* label = new QLabel(QString::fromLatin1(caption), RandomGroupBox);
    edit = NewNumberEdit(RandomGroupBox, name, "");
    random->addWidget(label, row, col);
    random->addWidget(edit, row, col + 1);
    connect(edit, &QLineEdit::editingFinished, this, [this] { RandomSettingChange(); });
    return label;
  };
  addRandomEdit(RandomCorrX, "corr.length(x):", "RandomCorrX", 0, 2);
  addRandomEdit(RandomCorrZ, "corr.length(z):", "RandomCorrZ", 1, 2);
  RandomCorrYLabel = addRandomEdit(RandomCorrY, "corr.length(y):", "RandomCorrY", 2, 2);
  addRandomEdit(RandomPar1, "variance:", "RandomPar1", 3, 0);
  addRandomEdit(RandomDensity, "density(%):", "RandomDensity", 3, 2);
  addRandomEdit(RandomAverage, "mean value:", "RandomAverage", 4, 0);
  addRandomEdit(RandomPar2, "var. par.2", "RandomPar2", 4, 2);
  addRandomEdit(RandomPar3, "var. par.3", "RandomPar3", 5, 2);
  RandomStart = new QCheckBox(QStringLiteral("random start"), RandomGroupBox);
  random->addWidget(RandomStart, 5, 0, 1, 2);
  connect(RandomStart, &QCheckBox::toggled, this, [this] { RandomSettingChange(); });
  RandomGroupBox->setVisible(false);
  right->addWidget(RandomGroupBox);
  right->addStretch();

  // Filling comes last because it reads EditGradients and writes into the group boxes, combos and
  // edits created above.
  ActualizeStringGrid1(true);
  ActualizeStringGrid2();
}

int TModelTableForm::ParameterColumnCount() const { return EditGradients->isChecked() ? 6 : 3; }

// Mode 1 reads the layout of StringGrid1: x and z in columns 1 and 2, parameters in 3..5,
// gradients in 6..8. Otherwise the layout of StringGrid2 applies, with parameters in 1..3 and
// gradients in 4..6. A bad text can leave the point partly filled, so callers pass a copy.
bool TModelTableForm::GetPointValuesFromGridRow(const QTableWidget& grid, int row, int mode,
                                                TLayerPoint& point) const {
  const bool gradients = EditGradients->isChecked();
  const int first = mode == 1 ? 3 : 1;  // the column of Par[1]
  if (mode == 1 && (!TakeTypedNumber(TableCellText(grid, row, 1), point.X) ||
                    !TakeTypedNumber(TableCellText(grid, row, 2), point.Z)))
    return false;
  for (int k = 1; k <= 3; ++k)
    if (!TakeTypedNumber(TableCellText(grid, row, first + k - 1), point.Par[k])) return false;
  // Gradient columns exist only while the box is checked; otherwise the point keeps the gradients
  // it came with.
  if (gradients)
    for (int k = 1; k <= 3; ++k)
      if (!TakeTypedNumber(TableCellText(grid, row, first + 2 + k), point.Grad[k])) return false;
  return true;
}

// Column 0 is left out because it holds the row number even in a row without a point. Cells that
// are empty or "-" do not count as values.
bool TModelTableForm::StringGridRowHasValues(int row) const {
  for (int c = 1; c < StringGrid1->columnCount(); ++c)
    if (shell::IsValueText(TableCellText(*StringGrid1, row, c))) return true;
  return false;
}

// Rewrites the grid from the model and discards text not yet taken over. With resetMarks the "x"
// marks are dropped as well, which is needed whenever points may have changed rows.
void TModelTableForm::ActualizeStringGrid1(bool resetMarks) {
  const bool gradients = EditGradients->isChecked();
  StringGrid1->setRowCount(TablePointRows + 1);
  StringGrid1->setColumnCount(gradients ? 9 : 6);
  SetColumnWidths(*StringGrid1, FirstColumnWidth);
  const std::string unit = ModelDistanceUnit();
  SetTableCellText(*StringGrid1, 0, 0, "", false);
  SetTableCellText(*StringGrid1, 0, 1, "x [" + unit + "]", false);
  SetTableCellText(*StringGrid1, 0, 2, "z [" + unit + "]", false);
  // GetModelParameterCaption counts columns as this grid does, starting with 3 for the first
  // parameter.
  for (int c = 3; c < StringGrid1->columnCount(); ++c)
    SetTableCellText(*StringGrid1, 0, c, GetModelParameterCaption(ModelData.get(), c), false);

  const bool layerShown = ModelLayerInRange(ActLayer);
  const TLayerRecord* layer = layerShown ? &ModelData->Layers[ActLayer] : nullptr;
  const int32_t count = layer ? PointCount(*layer) : 0;
  for (int r = 1; r <= TablePointRows; ++r) {
    if (resetMarks) TakeOverMarks[static_cast<std::size_t>(r)] = false;
    SetTableCellText(*StringGrid1, r, 0, std::to_string(r) + (TakeOverMarks[static_cast<std::size_t>(r)] ? " x" : ""),
                     false);
    // Without a layer in range the value cells stay as they are, and TableLayer is not changed
    // either.
    if (!layer) continue;
    for (int c = 1; c < StringGrid1->columnCount(); ++c) {
      std::string text;
      // Rows after the last point are written blank, which removes the texts of a longer layer
      // shown before and lets GetParametersFromStringGrid1 skip them.
      if (r <= count) {
        const TLayerPoint& p = layer->Points[r];
        // Column 5 is thus Par[3] and column 6 is Grad[1].
        const float value = c == 1 ? p.X : c == 2 ? p.Z : c <= 5 ? p.Par[c - 2] : p.Grad[c - 5];
        text = TableNumberText(value);
      }
      SetTableCellText(*StringGrid1, r, c, text);
    }
  }
  if (layer) {
    // GetParametersFromStringGrid1 writes back to this layer, even if ActLayer has moved on in the
    // meantime.
    TableLayer = ActLayer;
    ShowLayerControls(*layer);
  }
  ControlBox->setTitle(QStringLiteral("act.layer no.: %1").arg(ActLayer));
}

// Setting the combos and check boxes raises their signals. With ModelTableReady false the handlers
// do not store, otherwise the first change would write a mix of the new layer's values and the old
// layer's controls back into the model.
void TModelTableForm::ShowLayerControls(const TLayerRecord& layer) {
  ModelTableReady = false;
  RandomType->setCurrentIndex(layer.RandomType);
  RandomSpatial->setCurrentIndex(layer.RandomSpatial);
  RandomVelocity->setCurrentIndex(layer.RandomVelocity);
  const auto show = [](QLineEdit* edit, float value) { edit->setText(platform::FromWin1252(TableNumberText(value))); };
  show(RandomCorrX, layer.RandomCorrX);
  show(RandomCorrZ, layer.RandomCorrZ);
  show(RandomCorrY, layer.RandomCorrY);
  show(RandomPar1, layer.RandomPar1);
  show(RandomPar2, layer.RandomPar2);
  show(RandomPar3, layer.RandomPar3);
  show(RandomDensity, layer.RandomDensity);
  show(RandomAverage, layer.RandomAverage);
  show(TransitionZoneEdit, layer.TransitionZoneSize);
  RandomStart->setChecked(layer.RandomStart != 0);
  RandomLayer->setChecked(layer.RandomLayer == 1);
  TransitionZoneBoolean->setChecked(layer.TransitionZone == 1);
  ModelTableReady = true;
}

// Fields are filled one after the other, so a bad text leaves the record half changed; the caller
// therefore passes its copy and drops it on false.
bool TModelTableForm::TakeLayerControls(TLayerRecord& layer) const {
  if (RandomLayer->isChecked()) {
    layer.RandomLayer = 1;
    layer.RandomType = static_cast<int16_t>(RandomType->currentIndex());
    layer.RandomSpatial = static_cast<int16_t>(RandomSpatial->currentIndex());
    layer.RandomVelocity = static_cast<int16_t>(RandomVelocity->currentIndex());
    if (!TakeEditNumber(*RandomCorrX, layer.RandomCorrX) || !TakeEditNumber(*RandomCorrZ, layer.RandomCorrZ) ||
        !TakeEditNumber(*RandomCorrY, layer.RandomCorrY) || !TakeEditNumber(*RandomPar1, layer.RandomPar1) ||
        !TakeEditNumber(*RandomPar2, layer.RandomPar2) || !TakeEditNumber(*RandomPar3, layer.RandomPar3) ||
        !TakeEditNumber(*RandomDensity, layer.RandomDensity) || !TakeEditNumber(*RandomAverage, layer.RandomAverage))
      return false;
    // The limited value goes into the record only; the edit shows it once the layer is displayed
    // again.
    layer.RandomDensity = LimitRandomDensity(layer.RandomDensity);
    layer.RandomStart = RandomStart->isChecked() ? 1 : 0;
  } else {
    // Only the switch is cleared. The other random values stay in the record, and the transition
    // zone below is handled the same way.
    layer.RandomLayer = 0;
  }
  if (TransitionZoneBoolean->isChecked()) {
    layer.TransitionZone = 1;
    if (!TakeEditNumber(*TransitionZoneEdit, layer.TransitionZoneSize)) return false;
  } else {
    layer.TransitionZone = 0;
  }
  return true;
}

// Takes the whole grid and the layer controls into layer TableLayer, or nothing at all on a bad
// text. Blank rows are closed up: with values in rows 1, 2 and 4 the layer ends up with points 1,
// 2 and 3.
bool TModelTableForm::GetParametersFromStringGrid1(bool redraw) {
  // With no layer behind the grid there is nothing to take, which counts as success so that
  // callers go on.
  if (!ModelLayerInRange(TableLayer)) return true;
  TLayerRecord& target = ModelData->Layers[TableLayer];
  // Built on a copy, so that a text that is no number leaves the layer as it was.
  TLayerRecord taken = target;
  int32_t count = 0;
  for (int r = 1; r <= TablePointRows; ++r) {
    if (!StringGridRowHasValues(r)) continue;
    // Starts from the stored point of the same row, so blank cells and fields without a column,
    // such as Y, keep their values.
    TLayerPoint point = target.Points[r];
    if (!GetPointValuesFromGridRow(*StringGrid1, r, 1, point)) return false;
    taken.Points[++count] = point;
  }
  // Clears what lies behind the last point, since the copy still holds the old points there.
  for (int32_t i = count + 1; i <= MaxLayerPoints; ++i) ClearLayerPoint(taken.Points[i]);
  taken.NumberOfPoints = static_cast<int16_t>(count);
  if (!TakeLayerControls(taken)) return false;
  // Stored before the redraw, because the picture is built from ModelData and the redraw can
  // refresh this table from it.
  target = taken;
  if (redraw && ModellingHandOver.RedrawModel) ModellingHandOver.RedrawModel(false, true, false, true);
  return true;
}

// Adapts the second grid and the object edits to the chosen layer type. All edits are disabled
// first and each branch enables the ones its shape uses, so nothing stays enabled from the type
// chosen before.
void TModelTableForm::ActualizeStringGrid2() {
  const std::string unit = ModelDistanceUnit();
  const int32_t type = ModellingControls.LayerTypeBox;
  StringGrid2->setRowCount(2);
  for (QWidget* w : std::initializer_list<QWidget*>{LengthLabel, LengthEdit, WidthLabel, WidthEdit, slopeLabel,
                                                    SlopeEdit, CenterXLabel, CenterXEdit, CenterZLabel, CenterZEdit,
                                                    PlaceObject})
    w->setEnabled(false);
  slopeLabel->setText(platform::FromWin1252("slope\xb0"));
  std::string rowName = "in layer";
  if (type == CircleObject) {
    // Title row, values inside the object and values below it; a plain layer has just one value
    // row.
    StringGrid2->setRowCount(3);
    LengthLabel->setText(platform::FromWin1252("radius[" + unit + "]"));
    for (QWidget* w : std::initializer_list<QWidget*>{LengthLabel, LengthEdit, slopeLabel, SlopeEdit})
      w->setEnabled(true);
    // For a circle and a lens the slope edit holds the number of points instead; PlaceObjectAt
    // passes it on in size.Slope either way.
    slopeLabel->setText(QStringLiteral("nr.of points"));
    rowName = "in circle";
  } else if (type >= RectangleObject && type <= LensObject) {
    StringGrid2->setRowCount(3);
    LengthLabel->setText(platform::FromWin1252("length[" + unit + "]"));
    for (QWidget* w : std::initializer_list<QWidget*>{LengthLabel, LengthEdit, WidthLabel, WidthEdit})
      w->setEnabled(true);
    // A triangle uses length and width only, so its slope edit stays disabled.
    if (type != TriangleObject) {
      slopeLabel->setEnabled(true);
      SlopeEdit->setEnabled(true);
    }
    if (type == LensObject) slopeLabel->setText(QStringLiteral("nr.of points"));
    rowName = "in rectangle";
  }
  // The range test relies on the object types being numbered in sequence from CircleObject to
  // LensObject.
  if (type >= CircleObject && type <= LensObject) {
    for (QWidget* w : std::initializer_list<QWidget*>{CenterXLabel, CenterXEdit, CenterZLabel, CenterZEdit, PlaceObject})
      w->setEnabled(true);
    SetTableCellText(*StringGrid2, 2, 0, "out(below)", false);
  }
  SetTableCellText(*StringGrid2, 1, 0, rowName, false);

  const bool gradients = EditGradients->isChecked();
  StringGrid2->setColumnCount(gradients ? 7 : 4);
  SetColumnWidths(*StringGrid2, ValueColumnWidth);
  SetTableCellText(*StringGrid2, 0, 0, "", false);
  for (int c = 1; c < StringGrid2->columnCount(); ++c) {
    // Column 1 here corresponds to column 3 of StringGrid1, hence the shift by 2.
    std::string caption = GetModelParameterCaption(ModelData.get(), c + 2);
    // MarkedParameterColumn counts from 0: the value 1 puts the "x" on column 2.
    if (c == MarkedParameterColumn + 1) caption += " x";
    SetTableCellText(*StringGrid2, 0, c, caption, false);
  }
  for (int r = 1; r < StringGrid2->rowCount(); ++r) {
    // Both rows are shown by way of PointDefaults, so for an object type it holds the values below
    // the object after the loop.
    if (type >= CircleObject && type <= LensObject) PointDefaults = r == 1 ? ObjectInsideValues : ObjectBelowValues;
    if (!ModelLayerInRange(ActLayer)) continue;
    for (int k = 1; k <= 3; ++k) {
      SetTableCellText(*StringGrid2, r, k, TableNumberText(PointDefaults.Par[k]));
      if (gradients) SetTableCellText(*StringGrid2, r, k + 3, TableNumberText(PointDefaults.Grad[k]));
    }
  }
}

// Takes the grid into the model, sorts the points, fills in parameter defaults and shows the
// result. A bad text ends it at once, leaving the typed cells in place for correction.
void TModelTableForm::UpdateButtonClick() {
  if (!GetParametersFromStringGrid1(true)) return;
  if (ModelData) {
    SortLayerPoints(*ModelData, 1, 1);
    if (ModelLayerInRange(ActLayer)) {
      TLayerRecord& layer = ModelData->Layers[ActLayer];
      for (int32_t i = 1, n = PointCount(layer); i <= n; ++i)
        for (int k = 1; k <= 3; ++k) {
          // SetLayerParameterDefaults changes its argument in place, so the packed field goes
          // through a plain float and is written back.
          float value = layer.Points[i].Par[k];
          SetLayerParameterDefaults(ModelData->ModelType, value, k, ModellingControls.ForceZeroParameters);
          layer.Points[i].Par[k] = value;
        }
    }
  }
  // Marks belong to row numbers, and closing up and sorting can give a point another row, so they
  // are reset.
  ActualizeStringGrid1(true);
}

// Copies the values of the second grid to the marked points of the layer, or to all of its points
// with "take over all".
void TModelTableForm::TakeOverButtonClick() {
  const int32_t layerNumber = ActLayer;
  // Typed cells of the first grid are stored before the grid is rewritten below; the second grid's
  // first value row then becomes PointDefaults.
  if (!GetParametersFromStringGrid1(true) || !TakePointDefaults()) return;
  if (ModelLayerInRange(layerNumber)) {
    const bool forceZero = ModellingControls.ForceZeroParameters && ModellingControls.RayParameterMenu;
    TLayerRecord& layer = ModelData->Layers[layerNumber];
    for (int32_t i = 1, n = PointCount(layer); i <= n; ++i) {
      if (!TakeOverMarks[static_cast<std::size_t>(i)] && !TakeOverAll->isChecked()) continue;
      TLayerPoint& point = layer.Points[i];
      // The whole point is replaced, gradients included, so its position is saved first and put
      // back afterwards.
      const float x = point.X, y = point.Y, z = point.Z;
      point = PointDefaults;
      point.X = x;
      point.Y = y;
      point.Z = z;
      for (int k = 1; k <= 3; ++k) {
        float value = point.Par[k];
        SetLayerParameterDefaults(ModelData->ModelType, value, k, forceZero);
        point.Par[k] = value;
      }
    }
  }
  // UpdateButtonClick starts by reading the grid back into the layer, so the grid must show the
  // new values by then; otherwise the old texts would overwrite what was just taken over.
  ActualizeStringGrid1(true);
  UpdateButtonClick();
}

// Works on a copy, so a bad text in a later cell does not leave PointDefaults half changed.
bool TModelTableForm::TakePointDefaults() {
  TLayerPoint defaults = PointDefaults;
  if (!GetPointValuesFromGridRow(*StringGrid2, 1, 2, defaults)) return false;
  PointDefaults = defaults;
  return true;
}

// Pressing a row number switches the mark of that point: "4" becomes "4 x" and back again. Presses
// on value cells or the title row do nothing here.
void TModelTableForm::StringGrid1MouseDown(int row, int column) {
  if (column != 0 || row < 1 || row > TablePointRows) return;
  // The grid is rewritten below, so typed values are taken first; if one is no number, the mark
  // stays as it was.
  if (!GetParametersFromStringGrid1(true)) return;
  TakeOverMarks[static_cast<std::size_t>(row)] = !TakeOverMarks[static_cast<std::size_t>(row)];
  ActualizeStringGrid1(false);
}

void TModelTableForm::StringGrid2MouseDown(int row, int column) {
  // Only the three parameter titles can be marked; a press on column 3 gives MarkedParameterColumn
  // 2, and gradient titles are ignored.
  if (row != 0 || column < 1 || column > 3) return;
  MarkedParameterColumn = column - 1;
  ActualizeStringGrid2();
}

// Both grids change their number of columns with this switch, so both are rebuilt; the marks stay
// because no point moves.
void TModelTableForm::EditGradientsClick() {
  ActualizeStringGrid1(false);
  ActualizeStringGrid2();
}

void TModelTableForm::PlaceObjectClick() {
  if (!ModelData) return;
  // Each coordinate must be given; the conversion has already shown its message when one is
  // missing.
  const std::optional<float> cx = RequiredEditNumber(*CenterXEdit);
  if (!cx) return;
  const std::optional<float> cz = RequiredEditNumber(*CenterZEdit);
  if (!cz) return;
  if (PlaceObjectAt(*cx, *cz)) UpdateButtonClick();
}

bool TModelTableForm::PlaceObjectAt(float cx, float cz) {
  if (!ModelData) return false;
  // This sets the ActLayer that is handed to PlaceObjectIntoModel below.
  SetActLayerToLastLayer(*ModelData);
  const int32_t type = ModellingControls.LayerTypeBox;
  ModelObjectSize size;
  if (type >= CircleObject && type <= LensObject) {
    const std::optional<float> length = RequiredEditNumber(*LengthEdit);
    if (!length) return false;
    size.Length = *length;
    // A circle needs only its radius, which is read from the length edit.
    if (type != CircleObject) {
      const std::optional<float> width = RequiredEditNumber(*WidthEdit);
      if (!width) return false;
      size.Width = *width;
    }
    PackedFloat slope;
    // Unlike length and width, an empty slope is accepted and leaves the initial value.
    if (!TakeEditNumber(*SlopeEdit, slope)) return false;
    size.Slope = slope;
  }
  // Both start from PointDefaults, which also fills blank cells. The grid has a row for the values
  // below only with object types, so without it both stay equal to PointDefaults.
  TLayerPoint inside = PointDefaults;
  TLayerPoint below = PointDefaults;
  if (StringGrid2->rowCount() > 2 && (!GetPointValuesFromGridRow(*StringGrid2, 1, 2, inside) ||
                                      !GetPointValuesFromGridRow(*StringGrid2, 2, 2, below)))
    return false;
  PlaceObjectIntoModel(*ModelData, type, size, cx, cz, ActLayer, inside, below);
  return true;
}

// The visibility follows the box even while a layer is being loaded; storing waits for
// ModelTableReady.
void TModelTableForm::RandomLayerClick() {
  RandomGroupBox->setVisible(RandomLayer->isChecked());
  if (ModelTableReady) UpdateButtonClick();
}

// Brings pending edits into the model as soon as the box gets the focus, before a click or key
// changes its state.
void TModelTableForm::RandomLayerEnter() { UpdateButtonClick(); }

// Stores without a redraw, but the point grid is taken as well, so a bad text there also keeps the
// setting out of the layer.
void TModelTableForm::RandomSettingChange() {
  if (ModelTableReady) GetParametersFromStringGrid1(false);
}

void TModelTableForm::TransitionZoneBooleanClick() {
  if (ModelTableReady) UpdateButtonClick();
}

void TModelTableForm::TransitionZoneEditChange() {
  if (ModelTableReady) GetParametersFromStringGrid1(false);
}

// Runs each time the window is shown, since the model or the layer type may have changed while it
// was hidden.
void TModelTableForm::FormShow() {
  ActualizeStringGrid1(true);
  ActualizeStringGrid2();
  QPalette control = ControlBox->palette();
  control.setColor(QPalette::Window, QColor(0xD7, 0xE4, 0xF2));  // clGradientInactiveCaption
  ControlBox->setPalette(control);
  QPalette random = RandomGroupBox->palette();
  random.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));  // clMoneyGreen
  RandomGroupBox->setPalette(random);
}

// The 3D switches are set outside this window, so they are looked up at each activation; the y
// correlation length can be edited only when one of them is on.
void TModelTableForm::FormActivate() {
  ModelTableActive = true;
  const bool threeD = ModellingControls.FD3DCheckBox || ModellingControls.Ray3DCheckBox;
  RandomCorrY->setEnabled(threeD);
  RandomCorrYLabel->setEnabled(threeD);
}

void TModelTableForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FormShow();
}

void TModelTableForm::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The event arrives when the window loses activation too, so isActiveWindow filters out that
  // case.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

bool TModelTableForm::eventFilter(QObject* watched, QEvent* event) {
  // The event is only observed and still passed on, so the check box receives its focus normally.
  if (watched == RandomLayer && event->type() == QEvent::FocusIn) RandomLayerEnter();
  return QWidget::eventFilter(watched, event);
}

namespace {

// The table is made on first use and belongs to ModellingForm. When it is destroyed the global
// pointer becomes null, so the hooks skip it and the next opening makes a new one.
TModelTableForm& EnsureModelTableForm() {
  if (!ModelTableForm) {
    ModelTableForm = new TModelTableForm(ModellingForm);
    QObject::connect(ModelTableForm, &QObject::destroyed, [] { ModelTableForm = nullptr; });
  }
  return *ModelTableForm;
}

}  // namespace

void OpenModelTableForm() {
  TModelTableForm& form = EnsureModelTableForm();
  form.show();
  // Brings a window that is already visible to the front, where show alone changes nothing.
  form.raise();
}

// Must run before other code can open, refresh or read back the table through ModellingHandOver.
void InstallModelTableHooks() {
  ModellingHandOver.OpenModelTable = [] { OpenModelTableForm(); };
  // A table not made yet fills itself from the model when it is opened.
  ModellingHandOver.RefreshModelTable = [] {
    // No mark reset here, so a refresh caused by a redraw keeps the rows the user has marked.
    if (ModelTableForm) ModelTableForm->ActualizeStringGrid1(false);
  };
  ModellingHandOver.TakeBackModelTable = [] {
    // The result is dropped: on a bad text the message has been shown and the layer stays as it
    // was.
    if (ModelTableForm) ModelTableForm->GetParametersFromStringGrid1(true);
  };
}

}  // namespace modelling
