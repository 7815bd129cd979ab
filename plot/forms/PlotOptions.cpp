/*
 * Builds the plot options dialog and keeps its widgets in step with shared state records. The Add
 * helpers tie a widget to a record in PlotOptionDialogControls or PlotOptionControls: a change by
 * the user goes from the widget to the record and then to a handler, while ShowControlStates
 * copies the records back to the widgets with showingStates_ set, so that those handlers are
 * skipped. The Build methods have to run first, because FormCreate and ShowControlStates use the
 * widget pointers they set. Later on, gaining activation refreshes the dialog through
 * FormActivate, and losing it while visible runs ReadPlotOptions.
 */
#include "plot/forms/PlotOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotOptionTransfer.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"

namespace plot {

namespace {

// Splits a platform colour into its red, green and blue parts; the alpha stays at QColor's
// default, opaque. ShowControlStates also uses it for the background swatch, not only for button
// captions.
QColor ButtonTextColor(platform::Color color) {
  return QColor(platform::RedOf(color), platform::GreenOf(color), platform::BlueOf(color));
}

// A colour button shows its colour in its caption text, hence the ButtonText role. The palette is
// edited as a copy, so nothing changes on the button until setPalette hands it back.
void PaintCaptionColor(QPushButton* button, platform::Color color) {
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, ButtonTextColor(color));
  button->setPalette(palette);
}

// Returns the group and hands its new grid back through the reference, so a caller reuses one grid
// variable and starts again at row 0 for each group. The group only gets a parent here; the caller
// still has to add it to a layout.
QGroupBox* NewGroup(QWidget* parent, const char* name, const char* caption, QGridLayout*& grid) {
  auto* group = new QGroupBox(QString::fromLatin1(caption), parent);
  group->setObjectName(QString::fromLatin1(name));
  grid = new QGridLayout(group);
  grid->setContentsMargins(6, 4, 6, 4);
  grid->setVerticalSpacing(2);
  return group;
}

}  // namespace

TPlotOptions::TPlotOptions(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("PlotOptions"));
  setWindowTitle(QStringLiteral("Sonvexw  - Plot-Options"));
  // The drawing code reads the dialog's controls only while the dialog exists.
  PlotOptionControls.Exists = true;
  // The order matters: FormCreate ends up in ShowControlStates, which dereferences the widgets and
  // walks the binding lists that BuildControls fills.
  BuildControls();
  FormCreate();
}

// Clears only the flag. The state records live outside the dialog and keep their last values.
TPlotOptions::~TPlotOptions() { PlotOptionControls.Exists = false; }

// Returns a column without margins, owned by the dialog, and its layout through the reference.
// BuildControls later gets the same layout back with a cast to QVBoxLayout, so the layout type
// must not change without that cast.
QWidget* TPlotOptions::NewColumn(QVBoxLayout*& layout) {
  auto* column = new QWidget(this);
  layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  return column;
}

// Adds a line edit bound to state, with its label in the column to the left. An empty caption
// means no label: the edit then spans both columns and *label is left untouched, so a caller that
// wants the label pointer must pass a caption.
QLineEdit* TPlotOptions::AddEdit(QGridLayout* grid, int row, int col, const char* name, const char* caption,
                                 EditControl& state, Handler onChange, QLabel** label) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  // Room for nine characters, enough for a value such as -1234.567 in the current font.
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("-0000.000")));
  if (*caption == '\0') {
    grid->addWidget(edit, row, col, 1, 2);  // a text edit under its check box
  } else {
    auto* text = new QLabel(QString::fromLatin1(caption));
    grid->addWidget(text, row, col);
    if (label != nullptr) *label = text;
    grid->addWidget(edit, row, col + 1);
  }
  // The binding and the lambda below hold the address of state, so the record must outlive the
  // dialog. The builders pass members of the shared state objects for this reason, never a local.
  edits_.push_back({edit, &state});
  // textChanged also fires for setText, so the record follows both typing and ShowControlStates;
  // only the handler is held back while states are being shown. The text is stored in
  // Windows-1252, the form in which ShowControlStates reads it back.
  connect(edit, &QLineEdit::textChanged, this, [this, &state, onChange](const QString& value) {
    state.Text = platform::ToWin1252(value);
    if (!showingStates_ && onChange != nullptr) (this->*onChange)();
  });
  return edit;
}

// Adds a check box across both columns, bound to state. The handler takes no argument, so two
// boxes may share one, as Tracenormalize and IndividualScale do.
QCheckBox* TPlotOptions::AddCheck(QGridLayout* grid, int row, int col, const char* name, const char* caption,
                                  CheckBoxControl& state, Handler onClick) {
  auto* box = new QCheckBox(QString::fromLatin1(caption));
  box->setObjectName(QString::fromLatin1(name));
  grid->addWidget(box, row, col, 1, 2);
  checks_.push_back({box, &state});
  // toggled fires for setChecked as well as for clicks, hence the early return while states are
  // being shown. The record is updated first, so that TakeCheckBoxState and the handler already
  // find the new value in it.
  connect(box, &QCheckBox::toggled, this, [this, box, &state, onClick](bool checked) {
    state.Checked = checked;
    if (showingStates_) return;
    TakeCheckBoxState(box);
    if (onClick != nullptr) (this->*onClick)();
  });
  return box;
}

// Adds a labelled combo box bound to state. The record keeps both the text and the index:
// ShowControlStates restores an editable box from the text and a fixed list from the index.
QComboBox* TPlotOptions::AddCombo(QGridLayout* grid, int row, int col, const char* name, const char* caption,
                                  const QStringList& items, ChoiceControl& state, Handler onChange, bool editable) {
  grid->addWidget(new QLabel(QString::fromLatin1(caption)), row, col);
  auto* combo = new QComboBox;
  combo->setObjectName(QString::fromLatin1(name));
  combo->setEditable(editable);
  // Filled before the signal is connected: the first item added to an empty combo box becomes
  // current, and with the connection in place that would overwrite the stored choice.
  combo->addItems(items);
  grid->addWidget(combo, row, col + 1);
  choices_.push_back({combo, nullptr, &state});
  connect(combo, &QComboBox::currentTextChanged, this, [this, combo, &state, onChange](const QString& text) {
    state.Text = platform::ToWin1252(text);
    // Text typed into an editable box that matches no item gives -1. In FillBox, "negative" gives
    // 2 but "neg" gives -1, and then only Text holds the choice.
    state.ItemIndex = combo->findText(text);
    if (!showingStates_ && onChange != nullptr) (this->*onChange)();
  });
  return combo;
}

// Adds a radio group bound to state. Only the index is stored, not the caption, which is why
// ShowControlStates can reword items of DisplaySplitBox without touching the choice.
platform::RadioGroup* TPlotOptions::AddRadioGroup(QGridLayout* grid, int row, int col, const char* name,
                                                  const char* caption, const QStringList& items,
                                                  ChoiceControl& state, Handler onClick) {
  auto* group = new platform::RadioGroup(QString::fromLatin1(caption));
  group->setObjectName(QString::fromLatin1(name));
  group->SetItems(items);
  grid->addWidget(group, row, col, 1, 2);
  choices_.push_back({nullptr, group, &state});
  connect(group, &platform::RadioGroup::Clicked, this, [this, group, &state, onClick] {
    state.ItemIndex = group->ItemIndex();
    if (!showingStates_ && onClick != nullptr) (this->*onClick)();
  });
  return group;
}

// Adds a button whose caption carries a colour. Without a handler a click goes to ChooseColorFor
// with this button and its record; a handler replaces that step entirely, as for
// BackgroundColorPanel.
QPushButton* TPlotOptions::AddColorButton(QGridLayout* grid, int row, int col, const char* name, const char* caption,
                                          ColorButtonControl& state, Handler onClick) {
  QPushButton* button = AddButton(grid, row, col, name, caption);
  colors_.push_back({button, &state});
  connect(button, &QPushButton::clicked, this, [this, button, &state, onClick] {
    if (onClick != nullptr) {
      (this->*onClick)();
    } else {
      ChooseColorFor(button, state);
    }
  });
  return button;
}

// Takes a single grid cell, unlike the check boxes, so two buttons fit side by side in columns 0
// and 1. The click is left for the caller to connect.
QPushButton* TPlotOptions::AddButton(QGridLayout* grid, int row, int col, const char* name, const char* caption) {
  auto* button = new QPushButton(QString::fromLatin1(caption));
  button->setObjectName(QString::fromLatin1(name));
  grid->addWidget(button, row, col);
  return button;
}

// Builds the columns, then moves some groups to another column than the one whose method created
// them. The three Build calls must come first, since WiggleGroupBox, Gain, ControlPanel and
// Isolines are set in them.
void TPlotOptions::BuildControls() {
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(4, 4, 4, 4);
  QWidget* plotColumn = BuildPlotColumn();
  QWidget* axisColumn = BuildAxisColumn();
  QWidget* depthColumn = BuildDepthColumn();
  // Five columns of groups, each low enough for the smallest screen.
  QVBoxLayout* wiggleLayout = nullptr;
  QWidget* wiggleColumn = NewColumn(wiggleLayout);
  // addWidget also makes the wiggle column the new parent, taking the group away from the plot
  // column and Gain away from the axis column.
  wiggleLayout->addWidget(WiggleGroupBox);
  wiggleLayout->addWidget(Gain);
  wiggleLayout->addStretch(1);
  // Index 2 lies between the groups and the closing stretch. The plot column holds Plotsettings at
  // 0, ScaleGroupBox at 1 and the stretch at 2, and the axis column likewise has two widgets
  // before its stretch. Adding a widget to either column means adjusting this index.
  qobject_cast<QVBoxLayout*>(plotColumn->layout())->insertWidget(2, ControlPanel);
  qobject_cast<QVBoxLayout*>(axisColumn->layout())->insertWidget(2, Isolines);
  // BuildColorColumn runs while this list is being formed, so after the other columns are
  // complete, and its column ends up at the far right.
  for (QWidget* column : {plotColumn, wiggleColumn, axisColumn, depthColumn, BuildColorColumn()}) {
    columns->addWidget(column, 0, Qt::AlignTop);
  }
}

// Creates the plot settings, scale and wiggle groups. The names d and c stand for the two shared
// state objects; which one a control is bound to decides where its value is kept, so the two
// cannot be swapped freely.
QWidget* TPlotOptions::BuildPlotColumn() {
  QVBoxLayout* layout = nullptr;
  QWidget* column = NewColumn(layout);
  PlotOptionDialogControlState& d = PlotOptionDialogControls;
  PlotOptionControlState& c = PlotOptionControls;
  QGridLayout* grid = nullptr;
  Plotsettings = NewGroup(column, "Plotsettings", "plot settings", grid);
  PlotmodeBox = AddCombo(grid, 0, 0, "PlotmodeBox", "plotmode:", {"Pointmode", "Wigglemode"}, d.PlotmodeBox,
                         &TPlotOptions::PlotmodeBoxChange, false);
  PointmodeScale = AddRadioGroup(grid, 1, 0, "PointmodeScale", "", {"XYScaledPlot", "PixelPerSample", "PixelsPerTrace"},
                                 d.PointmodeScale, &TPlotOptions::PointmodeScaleClick);
  Tracenormalize = AddCheck(grid, 2, 0, "Tracenormalize", "Tracenormalize", d.Tracenormalize,
                            &TPlotOptions::TracenormalizeClick);
  ProfileNormalize = AddCheck(grid, 3, 0, "ProfileNormalize", "Profilenormalize", c.ProfileNormalize);
  IndividualScale = AddCheck(grid, 4, 0, "IndividualScale", "individual scale", c.IndividualScale,
                             &TPlotOptions::TracenormalizeClick);
  grid->addWidget(new QLabel(QStringLiteral("zoom sec.files")), 5, 0);
  SecondaryZoomBox = new QComboBox;
  SecondaryZoomBox->setObjectName(QStringLiteral("SecondaryZoomBox"));
  SecondaryZoomBox->addItems({"yes", "no", "x", "y"});
  grid->addWidget(SecondaryZoomBox, 5, 1);
  // This box has no entry in choices_: it stores its index straight into the shared state, with no
  // handler and no look at showingStates_, and ShowControlStates restores it by a line of its own.
  // Connecting after addItems keeps the automatic choice of item 0 from overwriting the stored
  // index.
  connect(SecondaryZoomBox, &QComboBox::currentIndexChanged, this,
          [](int index) { PlotOptionControls.SecondaryZoomBoxIndex = index; });
  ShowSecondLine = AddCheck(grid, 6, 0, "ShowSecondLine", "ShowSecondLine", d.ShowSecondLine,
                            &TPlotOptions::ShowSecondLineClick);
  // The captions of items 2 and 3 are only initial ones, since ShowControlStates replaces them
  // with SplitItemTexts. Their positions must stay fixed for that.
  DisplaySplitBox = AddRadioGroup(grid, 7, 0, "DisplaySplitBox", "display split",
                                  {"Ver.Split", "Hor.Split", "overlay", "no "}, d.DisplaySplitBox,
                                  &TPlotOptions::DisplaySplitBoxClick);
  DisplaySplitBox->SetColumns(2);
  AutoInterpolation = AddCheck(grid, 8, 0, "AutoInterpolation", "AutoInterpolation", d.AutoInterpolation);
  IgnoreMinColorForAutointerpolation = AddCheck(grid, 9, 0, "IgnoreMinColorForAutointerpolation",
                                                "no interp.f.min.color", c.IgnoreMinColorForAutointerpolation);
  ShowAllDataPoints = AddCheck(grid, 10, 0, "ShowAllDataPoints", "ShowAllDataPoints", c.ShowAllDataPoints);
  layout->addWidget(Plotsettings);

  ScaleGroupBox = NewGroup(column, "ScaleGroupBox", "scales", grid);
  XScaleEdit = AddEdit(grid, 0, 0, "XScaleEdit", "XScale:", d.XScaleEdit, nullptr, &XScaleLabel);
  YScaleEdit = AddEdit(grid, 1, 0, "YScaleEdit", "YScale:", d.YScaleEdit, nullptr, &YScaleLabel);
  layout->addWidget(ScaleGroupBox);

  // Not added to this column's layout on purpose: BuildControls places the group in the wiggle
  // column.
  WiggleGroupBox = NewGroup(column, "WiggleGroupBox", "wiggle attributes", grid);
  WiggleScaleEdit = AddEdit(grid, 0, 0, "WiggleScaleEdit", "Scale:", d.WiggleScaleEdit);
  // Editable, so the user may type a value outside the list.
  FillBox = AddCombo(grid, 1, 0, "FillBox", "fill:", {"no", "positive", "negative", "colors", "pos./neg."}, d.FillBox,
                     &TPlotOptions::FillBoxChange, true);
  WiggleClipEdit = AddEdit(grid, 2, 0, "WiggleClipEdit", "Clip:", d.WiggleClipEdit);
  NthTraceEdit = AddEdit(grid, 3, 0, "NthTraceEdit", "n.trace:", d.NthTraceEdit);
  FirstTraceEdit = AddEdit(grid, 4, 0, "FirstTraceEdit", "1.trace", d.FirstTraceEdit);
  ShowWiggle = AddCheck(grid, 5, 0, "ShowWiggle", "ShowWiggle", d.ShowWiggle);
  WiggleColorPanel = AddColorButton(grid, 6, 0, "WiggleColorPanel", "color", d.WiggleColorPanel);
  SecWiggleColorPanel = AddColorButton(grid, 6, 1, "SecWiggleColorPanel", "sec.color", d.SecWiggleColorPanel);
  WiggleFillPanel = AddColorButton(grid, 7, 0, "WiggleFillPanel", "fill color", d.WiggleFillPanel);
  BackgroundColorPanel = AddColorButton(grid, 7, 1, "BackgroundColorPanel", "back color", d.BackgroundColorPanel,
                                        &TPlotOptions::BackgroundColorPanelClick);
  SetToBackgroundColor = AddButton(grid, 8, 1, "SetToBackgroundColor", "= total back");
  connect(SetToBackgroundColor, &QPushButton::clicked, this, &TPlotOptions::SetToBackgroundColorClick);
  ShowSinglePoints = AddCheck(grid, 9, 0, "ShowSinglePoints", "ShowSinglePoints", c.ShowSinglePoints);
  UseLayerShowColors = AddCheck(grid, 10, 0, "UseLayerShowColors", "use layershow col.", c.UseLayerShowColors);
  UseSecColorForIkomp2 = AddCheck(grid, 11, 0, "UseSecColorForIkomp2", "ikomp", c.UseSecColorForIkomp2);
  layout->addStretch(1);
  return column;
}

// Creates the gain, axis and manual scaling groups. Gain gets no place in this column's layout,
// because BuildControls moves it to the wiggle column.
QWidget* TPlotOptions::BuildAxisColumn() {
  QVBoxLayout* layout = nullptr;
  QWidget* column = NewColumn(layout);
  PlotOptionDialogControlState& d = PlotOptionDialogControls;
  PlotOptionControlState& c = PlotOptionControls;
  QGridLayout* grid = nullptr;
  Gain = NewGroup(column, "Gain", "display gain", grid);
  AGCGain = AddCheck(grid, 0, 0, "AGCGain", "AGCGain", d.AGCGain, &TPlotOptions::AGCGainClick);
  // The label pointer is kept here, as for DataScaleEdit and DewowEdit, so that ShowControlStates
  // can grey out the label together with its edit.
  AGCWindowEdit = AddEdit(grid, 1, 0, "AGCWindowEdit", "Window:", d.AGCWindowEdit, nullptr, &AGCWindowLabel);
  EnergyDecay = AddCheck(grid, 2, 0, "EnergyDecay", "EnergyDecay", d.EnergyDecay, &TPlotOptions::EnergyDecayClick);
  DataScaleEdit = AddEdit(grid, 3, 0, "DataScaleEdit", "Scale: ", d.DataScaleEdit, nullptr, &DataScaleLabel);
  Dewow = AddCheck(grid, 4, 0, "Dewow", "Dewow", d.Dewow, &TPlotOptions::DewowClick);
  DewowEdit = AddEdit(grid, 5, 0, "DewowEdit", "timerange: ", d.DewowEdit, nullptr, &DewowLabel);
  TraceGain = AddCheck(grid, 6, 0, "TraceGain", "tracegain", d.TraceGain, &TPlotOptions::TraceGainClick);
  UseTraceHeaderElevations = AddCheck(grid, 7, 0, "UseTraceHeaderElevations", "correct header elevations",
                                      c.UseTraceHeaderElevations);

  AxisScalingGroupBox = NewGroup(column, "AxisScalingGroupBox", "axes", grid);
  Showaxis = AddCheck(grid, 0, 0, "Showaxis", "ShowAxis", d.Showaxis);
  Grid = AddCheck(grid, 1, 0, "Grid", "Grid", d.Grid);
  GridColorPanel = AddColorButton(grid, 2, 0, "GridColorPanel", "grid color", c.GridColorPanel);
  AxisWithExponent = AddCheck(grid, 3, 0, "AxisWithExponent", "AxisWithExponent", c.AxisWithExponent);
  TickNumberEdit = AddEdit(grid, 4, 0, "TickNumberEdit", "TickNumber:", d.TickNumberEdit,
                           &TPlotOptions::TickNumberEditChange);
  // Shares its handler with ManualScaling further down, so a change to ManualScalingClick affects
  // both boxes.
  ManualAxisIncrements = AddCheck(grid, 5, 0, "ManualAxisIncrements", "man.", c.ManualAxisIncrements,
                                  &TPlotOptions::ManualScalingClick);
  DxEdit = AddEdit(grid, 6, 0, "DxEdit", "dx:", d.DxEdit);
  dyEdit = AddEdit(grid, 7, 0, "dyEdit", "dy:", d.dyEdit);
  DzEdit = AddEdit(grid, 8, 0, "DzEdit", "dz:", d.DzEdit);
  XAxisName = AddCheck(grid, 9, 0, "XAxisName", "XAxisName", d.XAxisName);
  // The empty caption puts the edit on a full row beneath its check box. ShowControlStates shows
  // it only while the axis name is set to manual; the other axis name edits work the same way.
  XAxisEdit = AddEdit(grid, 10, 0, "XAxisEdit", "", c.XAxisEdit);
  YAxisName = AddCheck(grid, 11, 0, "YAxisName", "YAxisName", d.YAxisName);
  YAxisEdit = AddEdit(grid, 12, 0, "YAxisEdit", "", c.YAxisEdit);
  ZAxisName = AddCheck(grid, 13, 0, "ZAxisName", "ZAxisName", d.ZAxisName);
  ZAxisEdit = AddEdit(grid, 14, 0, "ZAxisEdit", "", c.ZAxisEdit);
  NoAxisSpace = AddCheck(grid, 15, 0, "NoAxisSpace", "no axis space", d.NoAxisSpace, &TPlotOptions::NoAxisSpaceClick);
  BackgroundColorBox = AddCombo(grid, 16, 0, "BackgroundColorBox", "background:", {"white", "green", "blue", "grey"},
                                d.BackgroundColorBox, &TPlotOptions::BackgroundColorBoxChange, false);
  BackgroundColorLabel = new QLabel(QStringLiteral("      "));
  BackgroundColorLabel->setObjectName(QStringLiteral("BackgroundColorLabel"));
  // Makes the blank label a colour swatch: without the automatic fill the Window colour set in
  // ShowControlStates would not be painted.
  BackgroundColorLabel->setAutoFillBackground(true);
  grid->addWidget(BackgroundColorLabel, 17, 1);
  ManualScaling = AddCheck(grid, 18, 0, "ManualScaling", "ManualScaling", d.ManualScaling,
                           &TPlotOptions::ManualScalingClick);
  layout->addWidget(AxisScalingGroupBox);

  // The panel stays in the layout even when ShowControlStates hides GroupBox2 inside it, so the
  // position at which BuildControls inserts Isolines holds in either case.
  ManXYMinMaxPanel = new QWidget(column);
  auto* panelLayout = new QVBoxLayout(ManXYMinMaxPanel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  GroupBox2 = NewGroup(ManXYMinMaxPanel, "GroupBox2", "manual scaling", grid);
  XminEdit = AddEdit(grid, 0, 0, "XminEdit", "xmin:", d.XminEdit);
  XmaxEdit = AddEdit(grid, 1, 0, "XmaxEdit", "xmax:", d.XmaxEdit);
  YMinEdit = AddEdit(grid, 2, 0, "YMinEdit", "ymin:", d.YMinEdit);
  YMaxEdit = AddEdit(grid, 3, 0, "YMaxEdit", "ymax:", d.YMaxEdit);
  panelLayout->addWidget(GroupBox2);
  layout->addWidget(ManXYMinMaxPanel);
  layout->addStretch(1);
  return column;
}

// Creates the suboption and depth axis groups, which stay in this column, and Isolines and
// ControlPanel, which BuildControls moves to the axis and plot columns.
QWidget* TPlotOptions::BuildDepthColumn() {
  QVBoxLayout* layout = nullptr;
  QWidget* column = NewColumn(layout);
  PlotOptionDialogControlState& d = PlotOptionDialogControls;
  PlotOptionControlState& c = PlotOptionControls;
  QGridLayout* grid = nullptr;
  Plotsuboptions = NewGroup(column, "Plotsuboptions", "plot suboptions", grid);
  ShowHeadermarker = AddCheck(grid, 0, 0, "ShowHeadermarker", "ShowMarker", c.ShowHeadermarker,
                              &TPlotOptions::ShowHeadermarkerClick);
  ShowCommentMarker = AddCheck(grid, 1, 0, "ShowCommentMarker", "commentmarker", c.ShowCommentMarker,
                               &TPlotOptions::ShowHeadermarkerClick);
  TraceHeaderDist = AddCheck(grid, 2, 0, "TraceHeaderDist", "TraceHeaderDist.", d.TraceHeaderDist,
                             &TPlotOptions::TraceHeaderDistClick);
  Rotate90Degree = AddCheck(grid, 3, 0, "Rotate90Degree", "Rotate90Degree", c.Rotate90Degree,
                            &TPlotOptions::Rotate90DegreeClick);
  FlipYAxis = AddCheck(grid, 4, 0, "FlipYAxis", "FlipYAxis", d.FlipYAxis, &TPlotOptions::FlipYAxisClick);
  FlipXAxis = AddCheck(grid, 5, 0, "FlipXAxis", "FlipXAxis", c.FlipXAxis, &TPlotOptions::FlipXAxisClick);
  FlipYAxisOnlyTimeSlices = AddCheck(grid, 6, 0, "FlipYAxisOnlyTimeSlices", "FlipYAxis only slices",
                                     d.FlipYAxisOnlyTimeSlices, &TPlotOptions::FlipYAxisOnlyTimeSlicesClick);
  UseReductionVelocity = AddCheck(grid, 7, 0, "UseReductionVelocity", "reduction velocity", d.UseReductionVelocity,
                                  &TPlotOptions::UseReductionVelocityClick);
  // Shares DepthaxisClick with the Depthaxis box in the next group, though the two write to
  // different records.
  UseDepthAxis3D = AddCheck(grid, 8, 0, "UseDepthAxis3D", "time/depth conv.", d.UseDepthAxis3D,
                            &TPlotOptions::DepthaxisClick);
  LoadFromFileHeader = AddRadioGroup(grid, 9, 0, "LoadFromFileHeader", "load from fileheader",
                                     {"no", "each primary file", "always each file"}, d.LoadFromFileHeader,
                                     &TPlotOptions::LoadFromFileHeaderClick);
  layout->addWidget(Plotsuboptions);

  DepthAxisPanel = NewGroup(column, "DepthAxisPanel", "depth axis", grid);
  Depthaxis = AddCheck(grid, 0, 0, "Depthaxis", "DepthAxis", c.Depthaxis, &TPlotOptions::DepthaxisClick);
  // The unit in this caption is a placeholder until FormCreate and FormActivate replace it with
  // the velocity dimension of the file header, which is why the label pointer is kept.
  VelocityEdit = AddEdit(grid, 1, 0, "VelocityEdit", "v[m/ns]:", d.VelocityEdit, &TPlotOptions::VelocityEditChange,
                         &VelocityLabel);
  NonLinearDepthAxis = AddCheck(grid, 2, 0, "NonLinearDepthAxis", "non linear depth axis", c.NonLinearDepthAxis,
                                &TPlotOptions::NonLinearDepthAxisClick);
  DepthAxisNameBox = AddCheck(grid, 3, 0, "DepthAxisNameBox", "depthaxisname", d.DepthAxisNameBox);
  DepthAxisEdit = AddEdit(grid, 4, 0, "DepthAxisEdit", "", c.DepthAxisEdit);
  DepthAxisShowVelocity = AddCheck(grid, 5, 0, "DepthAxisShowVelocity", "show velocity", c.DepthAxisShowVelocity);
  ElevationAxis = AddCheck(grid, 6, 0, "ElevationAxis", "elevation", c.ElevationAxis);
  ElevationReferenceEdit = AddEdit(grid, 7, 0, "ElevationReferenceEdit", "ref.level:", c.ElevationReferenceEdit);
  UseTraceHeaderEvalationLevel = AddCheck(grid, 8, 0, "UseTraceHeaderEvalationLevel", "use traceheder ref.level",
                                          c.UseTraceHeaderEvalationLevel);
  layout->addWidget(DepthAxisPanel);

  Isolines = NewGroup(column, "Isolines", "isolines", grid);
  ShowIsolines = AddCheck(grid, 0, 0, "ShowIsolines", "show", c.ShowIsolines, &TPlotOptions::ShowIsolinesClick);
  ShowIsolineValues = AddCheck(grid, 1, 0, "ShowIsolineValues", "show labels", c.ShowIsolineValues);
  IsolinesIncrementEdit = AddEdit(grid, 2, 0, "IsolinesIncrementEdit", "increment:", c.IsolinesIncrementEdit);
  IsolinesStartEdit = AddEdit(grid, 3, 0, "IsolinesStartEdit", "start value:", c.IsolinesStartEdit);
  IsolinesEndEdit = AddEdit(grid, 4, 0, "IsolinesEndEdit", "end value:", c.IsolinesEndEdit);
  IsolineValuesIncrementEdit = AddEdit(grid, 5, 0, "IsolineValuesIncrementEdit", "incr.:",
                                       c.IsolineValuesIncrementEdit);

  ControlPanel = new QWidget(column);
  ControlPanel->setObjectName(QStringLiteral("ControlPanel"));
  auto* buttons = new QGridLayout(ControlPanel);
  buttons->setContentsMargins(2, 2, 2, 2);
  UpdateButton = AddButton(buttons, 0, 0, "UpdateButton", "update");
  ClosePlotOptions = AddButton(buttons, 0, 1, "ClosePlotOptions", "Close");
  SaveWithinFileheader = AddButton(buttons, 1, 0, "SaveWithinFileheader", "save in fileheader");
  HelpButton = AddButton(buttons, 1, 1, "HelpButton", "Help");
  PlotButton = AddButton(buttons, 2, 0, "PlotButton", "PLOT");
  // An explicit hide is remembered by Qt, so the button stays hidden when the dialog itself is
  // shown.
  PlotButton->hide();
  connect(UpdateButton, &QPushButton::clicked, this, &TPlotOptions::UpdateClick);
  connect(ClosePlotOptions, &QPushButton::clicked, this, &TPlotOptions::ClosePlotOptionsClick);
  connect(SaveWithinFileheader, &QPushButton::clicked, this, &TPlotOptions::SaveWithinFileheaderClick);
  connect(HelpButton, &QPushButton::clicked, this, &TPlotOptions::HelpButtonClick);
  layout->addStretch(1);
  return column;
}

// Copies the state records into the widgets, then sets what is enabled and visible. Code that
// changes a record must call this before the user sees the change, as the records do not notify
// the widgets.
void TPlotOptions::ShowControlStates() {
  // Setting a widget emits the same signals as a user's change. The flag lets the records be
  // written back but stops the handlers, which would otherwise treat a refresh as input. It must
  // be cleared on every way out, so an early return added here would leave the handlers dead.
  showingStates_ = true;
  for (const EditBinding& b : edits_) {
    const QString text = platform::FromWin1252(b.state->Text);
    // setText moves the cursor to the end and clears the selection and undo history even for equal
    // text, so an unchanged edit is left alone.
    if (b.widget->text() != text) b.widget->setText(text);
  }
  for (const CheckBinding& b : checks_) {
    b.widget->setChecked(b.state->Checked);
    b.widget->setEnabled(b.state->Enabled);
  }
  // Each entry has either a group or a combo, the other pointer being null, so the group test must
  // come before b.combo is used. Enabled is applied to radio groups only.
  for (const ChoiceBinding& b : choices_) {
    if (b.group != nullptr) {
      b.group->SetItemIndex(b.state->ItemIndex);
      b.group->setEnabled(b.state->Enabled);
    } else if (b.combo->isEditable()) {
      // Restored by text, because free text has the index -1 and selecting by index would lose it.
      b.combo->setCurrentText(platform::FromWin1252(b.state->Text));
    } else {
      b.combo->setCurrentIndex(b.state->ItemIndex);
    }
  }
  for (const ColorBinding& b : colors_) PaintCaptionColor(b.widget, b.state->FontColor);
  const PlotOptionDialogControlState& d = PlotOptionDialogControls;
  SecondaryZoomBox->setCurrentIndex(PlotOptionControls.SecondaryZoomBoxIndex);
  YScaleEdit->setEnabled(d.YScaleEnabled);
  YScaleLabel->setEnabled(d.YScaleEnabled);
  AGCWindowEdit->setEnabled(d.AGCWindowEnabled);
  AGCWindowLabel->setEnabled(d.AGCWindowEnabled);
  DataScaleEdit->setEnabled(d.DataScaleEnabled);
  DataScaleLabel->setEnabled(d.DataScaleEnabled);
  DewowEdit->setEnabled(d.DewowEnabled);
  DewowLabel->setEnabled(d.DewowEnabled);
  for (QLineEdit* edit : {DxEdit, dyEdit, DzEdit}) edit->setEnabled(d.AxisIncrementsEnabled);
  GroupBox2->setVisible(d.ManualRangeGroupVisible);
  // SplitItemTexts has its own numbering: entry 0 goes to item 2 and entry 1 to item 3.
  DisplaySplitBox->SetItemText(2, QString::fromLatin1(d.SplitItemTexts[0].c_str()));
  DisplaySplitBox->SetItemText(3, QString::fromLatin1(d.SplitItemTexts[1].c_str()));
  OverlayPaletteLabel->setEnabled(d.OverlayPaletteEnabled);
  OverlayPredefinedPalettes->setEnabled(d.OverlayPaletteEnabled);
  const PlotOptionGlobals& g = PlotGlobals;
  XAxisEdit->setVisible(g.XAxisNameManual);
  YAxisEdit->setVisible(g.YAxisNameManual);
  // isVisible is false as long as the dialog itself is not shown, so the call from the constructor
  // hides this edit whatever ZAxisNameManual says. The refresh on activation then works it out
  // again.
  ZAxisEdit->setVisible(ZAxisName->isVisible() && g.ZAxisNameManual);
  DepthAxisEdit->setVisible(g.DepthAxisNameManual);
  ManualColorBarSignEdit->setVisible(PlotOptionControls.ManualColorBarSign.Checked);
  QPalette background = BackgroundColorLabel->palette();
  background.setColor(QPalette::Window, ButtonTextColor(g.TotalBackgroundColor));
  BackgroundColorLabel->setPalette(background);
  showingStates_ = false;
}

// ShowPlotOptions has to come first, since ShowControlStates displays whatever the records hold at
// that moment.
void TPlotOptions::ShowOptions() {
  ShowPlotOptions();
  ShowControlStates();
}

// Sets the starting values, once, from the constructor. The records are filled before
// ShowControlStates displays them; a record set after that call would not appear until the next
// refresh.
void TPlotOptions::FormCreate() {
  PlotOptionDialogState& dialog = PlotOptionDialog;
  dialog.PlotOptionsChanged = dialog.PlotScaleChanged = dialog.PlotAxesChanged = false;
  dialog.DepthVelocityChanged = dialog.ColorTableEdited = false;
  PlotOptionDialogControlState& d = PlotOptionDialogControls;
  PlotOptionControlState& c = PlotOptionControls;
  const PlotOptionGlobals& g = PlotGlobals;
  ShowPlotOptions();
  d.PlotmodeBox.Text = shell::FileHeader.PlotMode.Str();
  // Only the exact text "Wigglemode" selects item 1; any other content of the header, an empty one
  // included, selects Pointmode. The index is needed besides the text because ShowControlStates
  // selects by index in a box that is not editable.
  d.PlotmodeBox.ItemIndex = d.PlotmodeBox.Text == "Wigglemode" ? 1 : 0;
  c.ShowHeadermarker.Checked = c.ShowCommentMarker.Checked = g.ShowMarker;
  d.Grid.Checked = g.ShowGrid;
  c.NonLinearDepthAxis.Enabled = c.Depthaxis.Checked;
  // Available with a rotated plot, or else with a linear depth axis and an unflipped y axis. With
  // Depthaxis on, NonLinearDepthAxis off and FlipYAxis on, the second part is false and the box is
  // disabled; with Rotate90Degree on as well, it is enabled.
  c.ElevationAxis.Enabled =
      c.Rotate90Degree.Checked || (c.Depthaxis.Checked && !c.NonLinearDepthAxis.Checked && !d.FlipYAxis.Checked);
  d.AutoInterpolation.Checked = g.AutoInterpolation;
  c.IgnoreMinColorForAutointerpolation.Enabled = g.AutoInterpolation;
  c.XAxisEdit.Text = shell::FileHeader.XAxisText;
  c.YAxisEdit.Text = shell::FileHeader.YAxisText;
  c.ZAxisEdit.Text = g.ZAxisText;
  c.DepthAxisEdit.Text = g.DepthAxisText;
  dialog.FirstColorChosen = false;
  dialog.FirstColorIndex = dialog.SecondColorIndex = 0;
  VelocityLabel->setText(QStringLiteral("v[%1]:").arg(platform::FromWin1252(shell::FileHeader.VelocityDimension.Str())));
  SetHeaderOptionsFromItem(d.LoadFromFileHeader.ItemIndex);
  d.BackgroundColorPanel.FontColor = g.BackgroundColor;
  d.BackgroundColorBox.ItemIndex = BackgroundColorItemOf(g.TotalBackgroundColor);
  ShowControlStates();
  RemoveColor->setChecked(g.RemoveColorMode);
  ChangeColor->setChecked(g.ChangeColorMode);
  InterpolateColors->setChecked(g.InterpolateColorsMode);
  FillPaletteBoxes();
  EndColorDrag();
  ShowOrChangeColors(this, ColorsImage, true, false, 0);
  // Comes last, because the size depends on the captions and on which edits were shown or hidden
  // above.
  adjustSize();
}

// Runs each time the dialog becomes the active window and reloads values that may have changed in
// the meantime, such as the plot mode and velocity unit of the file header. Unlike FormCreate, it
// does not itself reset the changed flags or the colour selection.
void TPlotOptions::FormActivate() {
  PlotOptionDialogControlState& d = PlotOptionDialogControls;
  ShowPlotOptions();
  d.PlotmodeBox.Text = shell::FileHeader.PlotMode.Str();
  d.PlotmodeBox.ItemIndex = d.PlotmodeBox.Text == "Wigglemode" ? 1 : 0;
  d.TraceHeaderDist.Checked = PlotGlobals.TraceHeaderDistances;
  VelocityLabel->setText(QStringLiteral("v[%1]:").arg(platform::FromWin1252(shell::FileHeader.VelocityDimension.Str())));
  ShowControlStates();
  FillPaletteBoxes();
  ShowOrChangeColors(this, ColorsImage, true, false, 0);
}

// Runs on leaving the dialog, before a later FormActivate fills the controls anew.
void TPlotOptions::FormDeactivate() { ReadPlotOptions(); }

// Qt sends ActivationChange both on gaining and on losing activation, so isActiveWindow tells the
// two apart. Other changes, such as those of font or palette, go to the base class only.
void TPlotOptions::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::ActivationChange) return;
  if (isActiveWindow()) {
    // A dialog that loses activation because it was hidden gets no FormDeactivate, so
    // ReadPlotOptions is not run from here in that case.
    FormActivate();
  } else if (isVisible()) {
    FormDeactivate();
  }
}

}  // namespace plot
