// The three parameter panels of the modelling window, right of the pictures: the
// finite-difference, tomography and ray panels, and the binding of their numeric edits to the
// records behind them.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "modelling/ModelTypeBoxes.h"
#include "modelling/ModellingState.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormWidgets.h"

namespace modelling {

namespace {

// A group box of the window with a grid of label and edit pairs.
QGroupBox* NewGroup(QWidget* parent, const char* name, const char* caption, QGridLayout*& grid) {
  using namespace modellingwidgets;
  auto* group = new QGroupBox(QString::fromLatin1(caption), parent);
  // The object name is more than a label: the panels' style sheets select their box by it, as in
  // QGroupBox#FDGroupBox, so a renamed box loses its colour unless the sheet is changed as well.
  group->setObjectName(QString::fromLatin1(name));
  // Constructing the layout with the group installs it there and gives the group ownership. The
  // caller's pointer is overwritten, so whatever it held before is not used.
  grid = new QGridLayout(group);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);
  return group;
}

// A label and a box spanning the grid's row.
QComboBox* AddGridBox(QWidget* parent, QGridLayout* grid, int row, const char* name, const char* caption,
                      const std::vector<std::string>& items, QLabel** label = nullptr) {
  using namespace modellingwidgets;
  auto* text = new QLabel(QString::fromLatin1(caption), parent);
  QComboBox* box = NewBox(parent, name, items);
  grid->addWidget(text, row, 0);
  // The box takes columns 1 to 3, so together with its label it fills the four columns that the
  // full-width rows of these panels span.
  grid->addWidget(box, row, 1, 1, 3);
  // The label is handed out only on request; callers that never change the caption leave the
  // argument at its null default.
  if (label != nullptr) *label = text;
  return box;
}

// The edit bound to a field of one of the records, shown and taken both ways.
template <class Field>
PanelNumber Both(QLineEdit* edit, PanelNumberKind kind, Field& field) {
  // Both closures hold a reference to the field itself, so the record must stay at its address for
  // as long as the binding is used. Unary plus on a default Field gives the plain arithmetic type
  // it promotes to, and the double is cast to that before the assignment converts it to the
  // field's own type. The cast cuts off fractions: 2.7 arriving for an int field is stored as 2.
  return {edit, kind, [&field] { return std::optional<double>(static_cast<double>(field)); },
          [&field](double value) { field = static_cast<decltype(+Field{})>(value); }};
}

// The edit only read into the field: the record never overwrites what the user typed.
template <class Field>
PanelNumber ReadOnly(QLineEdit* edit, PanelNumberKind kind, Field& field) {
  // The empty getter marks the binding as one way, from the edit to the field. Code that shows the
  // records in the edits has to test for it before calling it.
  return {edit, kind, {}, [&field](double value) { field = static_cast<decltype(+Field{})>(value); }};
}

}  // namespace

// Only the widgets and their starting values are made here. Their signals are connected in
// ConnectPanelEdits, which therefore has to run after this method. The running row number places
// everything, so a control can be inserted without renumbering the ones below it.
void TModellingForm::CreateFDPanel() {
  using namespace modellingwidgets;
  QGridLayout* grid = nullptr;
  FDGroupBox = NewGroup(centralWidget(), "FDGroupBox", "FD-parameter", grid);
  QWidget* box = FDGroupBox;
  int row = 0;
  // The left edit of a pair uses row and the right one row++, so both land in the same row and the
  // next pair starts below: DeltaX and DeltaT are in row 0, TMax and the frequency in row 1.
  DeltaXEdit = AddGridEdit(box, grid, row, 0, "DeltaXEdit", "DeltaX:");
  DeltaTEdit = AddGridEdit(box, grid, row++, 1, "DeltaTEdit", "DeltaT:");
  TMaxEdit = AddGridEdit(box, grid, row, 0, "TMaxEdit", "TMax:");
  NomFrequencyEdit = AddGridEdit(box, grid, row++, 1, "NomFrequencyEdit", "frequency[MHZ]", &NomFrequencyLabel);
  NomFrequencyEdit->setToolTip(QStringLiteral("enter the main frequency in MHZ"));
  // The two frequency limits sit in a widget of their own, so they can be shown or hidden together
  // with their labels in one call.
  FDMinMaxFrequencyPanel = new QWidget(box);
  FDMinMaxFrequencyPanel->setObjectName(QStringLiteral("FDMinMaxFrequencyPanel"));
  auto* range = new QGridLayout(FDMinMaxFrequencyPanel);
  range->setContentsMargins(0, 0, 0, 0);
  FDMinFrequencyEdit = AddGridEdit(FDMinMaxFrequencyPanel, range, 0, 0, "FDMinFrequencyEdit", "min.frequency:");
  FDMaxFrequencyEdit = AddGridEdit(FDMinMaxFrequencyPanel, range, 0, 1, "FDMaxFrequencyEdit", "max.frequency:");
  grid->addWidget(FDMinMaxFrequencyPanel, row++, 0, 1, 4);
  SourceXEdit = AddGridEdit(box, grid, row, 0, "SourceXEdit", "source x:", &SourceXLabel);
  SourcezEdit = AddGridEdit(box, grid, row++, 1, "SourcezEdit", "source z:", &SourceZLabel);
  // One local pointer serves all four receiver labels and is overwritten by each call, so every
  // push_back has to follow its own edit directly. RecLabels ends up in the order x start, x end,
  // z start, z end.
  QLabel* label = nullptr;
  RecXStartEdit = AddGridEdit(box, grid, row, 0, "RecXStartEdit", "rec x start:", &label);
  RecLabels.push_back(label);
  RecXEndEdit = AddGridEdit(box, grid, row++, 1, "RecXEndEdit", "rec x end:", &label);
  RecLabels.push_back(label);
  RecZStartEdit = AddGridEdit(box, grid, row, 0, "RecZStartEdit", "rec z start:", &label);
  RecLabels.push_back(label);
  RecZEndEdit = AddGridEdit(box, grid, row++, 1, "RecZEndEdit", "rec z end:", &label);
  RecLabels.push_back(label);
  TimeScaleEdit = AddGridEdit(box, grid, row, 0, "TimeScaleEdit", "time scaling:");
  XZScaleEdit = AddGridEdit(box, grid, row++, 1, "XZScaleEdit", "xz-scaling:", &XZScaleLabel);
  BoundaryConditions = AddGridBox(box, grid, row++, "BoundaryConditions", "boundary:", BoundaryItems(0));
  SourceType = AddGridBox(box, grid, row++, "SourceType", "source type:", SourceTypeItems(0));
  SignalType = AddGridBox(box, grid, row++, "SignalType", "signal:", SignalTypeItems());
  OutputType = AddGridBox(box, grid, row++, "OutputType", "output type:", OutputTypeItems());

  BackgroundCheck = NewCheck(box, "BackgroundCheck", "background");
  CheckDoRaster = NewCheck(box, "CheckDoRaster", "raster");
  UseSourceGeometry = NewCheck(box, "UseSourceGeometry", "use source geometry");
  DeleteRasterFilesCheck = NewCheck(box, "DeleteRasterFilesCheck", "del. rasterfiles after FD");
  // Three boxes share this row: the first two take one column each and the third takes the
  // remaining two. The row number therefore advances only with the third.
  grid->addWidget(BackgroundCheck, row, 0);
  grid->addWidget(CheckDoRaster, row, 1);
  grid->addWidget(UseSourceGeometry, row++, 2, 1, 2);
  grid->addWidget(DeleteRasterFilesCheck, row, 0, 1, 2);
  FD3DCheckBox = NewCheck(box, "FD3DCheckBox", "3D-FD");
  grid->addWidget(FD3DCheckBox, row++, 2, 1, 2);
  DoRaster = NewButton(box, "DoRaster", "rasterize model", true);
  DoRaster->setToolTip(QStringLiteral("the model into its raster files, without a run"));
  grid->addWidget(DoRaster, row, 0, 1, 2);
  FDSonvexFile = NewCheck(box, "FDSonvexFile", "sonvex rasterfile");
  FDSonvexFile->setToolTip(QStringLiteral("the raster of the chosen parameter also as a profile in ROHDATA"));
  grid->addWidget(FDSonvexFile, row++, 2, 1, 2);
  // The export and import buttons are laid out by the group's own horizontal layout, so they do
  // not have to fit the column widths of the panel's grid.
  FDRasterBox = new QGroupBox(QStringLiteral("FDRaster"), box);
  FDRasterBox->setObjectName(QStringLiteral("FDRasterBox"));
  auto* rasterTable = new QHBoxLayout(FDRasterBox);
  rasterTable->setContentsMargins(4, 2, 4, 2);
  ExportRaster = NewPushButton(FDRasterBox, rasterTable, "ExportRaster", "export");
  ExportRaster->setToolTip(QStringLiteral("the model's rasters as an ASCII table x, y, z and values"));
  ImportRaster = NewPushButton(FDRasterBox, rasterTable, "ImportRaster", "import");
  ImportRaster->setToolTip(QStringLiteral("the model's rasters from an ASCII table x, y, z and values"));
  grid->addWidget(FDRasterBox, row++, 0, 1, 4);
  StartFD = new QPushButton(QStringLiteral("StartFD"), box);
  StartFD->setObjectName(QStringLiteral("StartFD"));
  grid->addWidget(StartFD, row, 0, 1, 2);
  StartFD64Bit = NewCheck(box, "StartFD64Bit", "64Bit_mode");
  grid->addWidget(StartFD64Bit, row++, 2, 1, 2);
  GenerateBachFile = new QPushButton(QStringLiteral("create several lines file"), box);
  GenerateBachFile->setObjectName(QStringLiteral("GenerateBachFile"));
  grid->addWidget(GenerateBachFile, row, 0, 1, 2);
  BatchStartFD = NewButton(box, "BatchStartFD", "BatchStartFD", true);
  BatchStartFD->setToolTip(QStringLiteral("runs the FD-program for several model files, one after the other"));
  grid->addWidget(BatchStartFD, row++, 2, 1, 2);
  QGridLayout* threeD = nullptr;
  FD3DBox = NewGroup(box, "FD3DBox", "3D-FD", threeD);
  FD3DYMinEdit = AddGridEdit(FD3DBox, threeD, 0, 0, "FD3DYMinEdit", "ymin: ");
  FD3DYMaxEdit = AddGridEdit(FD3DBox, threeD, 0, 1, "FD3DYMaxEdit", "ymax:");
  FD3DYCoordEdit = AddGridEdit(FD3DBox, threeD, 0, 2, "FD3DYCoordEdit", "ycoord:");
  // Three label and edit pairs stand side by side here instead of two, so the edits are held to 50
  // pixels to keep the panel from growing wider.
  for (QLineEdit* edit : {FD3DYMinEdit, FD3DYMaxEdit, FD3DYCoordEdit}) edit->setFixedWidth(50);
  FD3DListBox = new QListWidget(FD3DBox);
  FD3DListBox->setObjectName(QStringLiteral("FD3DListBox"));
  // The list is kept at two text lines plus 8 pixels for the frame. With a font height of 16 that
  // makes 2 * 16 + 8 = 40 pixels, and longer lists scroll.
  FD3DListBox->setFixedHeight(2 * fontMetrics().height() + 8);
  threeD->addWidget(FD3DListBox, 1, 0, 1, 4);
  FD3DLoadModels = new QPushButton(QStringLiteral("load"), FD3DBox);
  FD3DLoadModels->setObjectName(QStringLiteral("FD3DLoadModels"));
  // The button takes columns 4 and 5, next to the list in columns 0 to 3 and below the third pair
  // of the row above.
  threeD->addWidget(FD3DLoadModels, 1, 4, 1, 2);
  grid->addWidget(FD3DBox, row++, 0, 1, 4);

  QGridLayout* em = nullptr;
  EMRExcitation = NewGroup(box, "EMRExcitation", "excitation / registration", em);
  // The order of this array fixes the meaning of the indexes in ExcitationInputs and
  // ExcitationOutputs: 0 to 2 are EX, EY and EZ, 3 to 5 are HX, HY and HZ. Code that reads the
  // boxes by index depends on it.
  const char* components[] = {"EX", "EY", "EZ", "HX", "HY", "HZ"};
  em->addWidget(new QLabel(QStringLiteral("excitation"), EMRExcitation), 0, 0);
  em->addWidget(new QLabel(QStringLiteral("registration"), EMRExcitation), 1, 0);
  for (int i = 0; i < 6; ++i) {
    // The object names are built from the component, so index 0 gives EXInput and EXOutput. Both
    // boxes show just the component as their caption, and the row tells them apart.
    const std::string input = std::string(components[i]) + "Input";
    const std::string output = std::string(components[i]) + "Output";
    ExcitationInputs.push_back(NewCheck(EMRExcitation, input.c_str(), components[i]));
    ExcitationOutputs.push_back(NewCheck(EMRExcitation, output.c_str(), components[i]));
    // Column 0 holds the row captions, so component i goes into column i + 1, with excitation in
    // row 0 and registration in row 1.
    em->addWidget(ExcitationInputs.back(), 0, i + 1);
    em->addWidget(ExcitationOutputs.back(), 1, i + 1);
  }
  ExcitationInputs[1]->setChecked(true);  // EY
  ExcitationOutputs[1]->setChecked(true);
  grid->addWidget(EMRExcitation, row++, 0, 1, 4);

  SeismicExcitation = new QGroupBox(box);
  SeismicExcitation->setObjectName(QStringLiteral("SeismicExcitation"));
  auto* seismic = new QHBoxLayout(SeismicExcitation);
  seismic->setContentsMargins(2, 2, 2, 2);
  SeismicSourceGroup = new QGroupBox(QStringLiteral("seismic source"), SeismicExcitation);
  SeismicSourceGroup->setObjectName(QStringLiteral("SeismicSourceGroup"));
  auto* sources = new QVBoxLayout(SeismicSourceGroup);
  // The two radio buttons exclude each other because they have the same parent. Moving one to
  // another parent would allow both to be on.
  PSource = new QRadioButton(QStringLiteral("p-source"), SeismicSourceGroup);
  PSource->setObjectName(QStringLiteral("PSource"));
  SSource = new QRadioButton(QStringLiteral("s-source"), SeismicSourceGroup);
  SSource->setObjectName(QStringLiteral("SSource"));
  // Radio buttons start unchecked, so without this line neither source would be chosen until the
  // user clicked one.
  PSource->setChecked(true);
  sources->addWidget(PSource);
  sources->addWidget(SSource);
  seismic->addWidget(SeismicSourceGroup);
  OutputComponentsGroup = new QGroupBox(QStringLiteral("output components"), SeismicExcitation);
  OutputComponentsGroup->setObjectName(QStringLiteral("OutputComponentsGroup"));
  auto* outputs = new QVBoxLayout(OutputComponentsGroup);
  VerDisplacement = NewCheck(OutputComponentsGroup, "VerDisplacement", "ver.displacement");
  HorDisplacement = NewCheck(OutputComponentsGroup, "HorDisplacement", "hor.displacement");
  outputs->addWidget(VerDisplacement);
  outputs->addWidget(HorDisplacement);
  seismic->addWidget(OutputComponentsGroup);
  FreeSurfaceCheck = NewCheck(SeismicExcitation, "FreeSurfaceCheck", "free surface");
  seismic->addWidget(FreeSurfaceCheck);
  grid->addWidget(SeismicExcitation, row++, 0, 1, 4);
  // The seismic group starts hidden while EMRExcitation stays visible. Each has a grid row of its
  // own, so either can be switched without moving the other controls to new cells.
  SeismicExcitation->hide();

  CalcParameterBox = new QGroupBox(QStringLiteral("calc. critical values"), box);
  CalcParameterBox->setObjectName(QStringLiteral("CalcParameterBox"));
  auto* critical = new QVBoxLayout(CalcParameterBox);
  critical->setContentsMargins(4, 2, 4, 2);
  CriticalDeltaXLabel = new QLabel(QStringLiteral("deltaX crit.: "), CalcParameterBox);
  CriticalDeltaXLabel->setObjectName(QStringLiteral("CriticalDeltaXLabel"));
  CriticalDeltaTLabel = new QLabel(QStringLiteral("deltaT crit.: "), CalcParameterBox);
  CriticalDeltaTLabel->setObjectName(QStringLiteral("CriticalDeltaTLabel"));
  TimeStepLabel = new QLabel(QStringLiteral("dt: "), CalcParameterBox);
  TimeStepLabel->setObjectName(QStringLiteral("TimeStepLabel"));
  for (QLabel* text : {CriticalDeltaXLabel, CriticalDeltaTLabel, TimeStepLabel}) critical->addWidget(text);
  grid->addWidget(CalcParameterBox, row++, 0, 1, 4);
  // By now row is the first unused one. Giving it the only stretch lets it take the spare height,
  // so the controls stay together at the top.
  grid->setRowStretch(row, 1);

  BackgroundCheck->setChecked(true);
  CheckDoRaster->setChecked(true);
  // These zeros are display only: setText does not emit editingFinished, so nothing is written to
  // the records here.
  for (QLineEdit* edit : {DeltaXEdit, DeltaTEdit, TMaxEdit, NomFrequencyEdit, FDMinFrequencyEdit, FDMaxFrequencyEdit,
                          SourceXEdit, SourcezEdit, RecXStartEdit, RecXEndEdit, RecZStartEdit, RecZEndEdit,
                          FD3DYMinEdit, FD3DYMaxEdit, FD3DYCoordEdit}) {
    edit->setText(QStringLiteral("0"));
  }
  // The two scalings start at 1 rather than with the zeros above.
  TimeScaleEdit->setText(QStringLiteral("1"));
  XZScaleEdit->setText(QStringLiteral("1"));
  // The selector names this one box. A rule for QGroupBox alone would also colour the group boxes
  // nested inside it.
  FDGroupBox->setStyleSheet(QStringLiteral("QGroupBox#FDGroupBox { background-color: #d7e4f2; }"));
  // All three parameter panels are created hidden, so none takes space in the window until it is
  // shown.
  FDGroupBox->hide();
}

// The panel is built like the FD panel, with a running row and pairs of edits, but part of its
// content comes from CreateShowRaysControls and CreateTomographyRunControls, which place their
// controls into the same grid. The edits get no starting text here.
void TModellingForm::CreateTomographyPanel() {
  using namespace modellingwidgets;
  QGridLayout* grid = nullptr;
  TomographyGroupBox = NewGroup(centralWidget(), "TomographyGroupBox", "tomography-parameter", grid);
  QWidget* box = TomographyGroupBox;
  int row = 0;
  QGridLayout* yRange = nullptr;
  // The y range has its own group and grid, so the edits are added with threeD as parent and
  // yRange as layout, not with the panel's box and grid.
  auto* threeD = NewGroup(box, "Tomo3DBox", "3DTomography", yRange);
  YMinEdit = AddGridEdit(threeD, yRange, 0, 0, "YMinEdit", "ymin: ");
  YMaxEdit = AddGridEdit(threeD, yRange, 0, 1, "YMaxEdit", "ymax:");
  grid->addWidget(threeD, row++, 0, 1, 4);
  TomoSpaceIncEdit = AddGridEdit(box, grid, row, 0, "TomoSpaceIncEdit", "space increment: ");
  MaxIterationsEdit = AddGridEdit(box, grid, row++, 1, "MaxIterationsEdit", "max. iterations: ");
  ConvergenceSearchEdit = AddGridEdit(box, grid, row, 0, "ConvergenceSearchEdit", "convergence search: ");
  StartCurvedRayEdit = AddGridEdit(box, grid, row++, 1, "StartCurvedRayEdit", "start curved ray:", &StartCurvedRayLabel);
  TomoAverageXEdit = AddGridEdit(box, grid, row, 0, "TomoAverageXEdit", "average x:");
  TomoAverageZEdit = AddGridEdit(box, grid, row++, 1, "TomoAverageZEdit", "z:");
  DefaultModelChangeEdit = AddGridEdit(box, grid, row, 0, "DefaultModelChangeEdit", "max.def.change (%) ");
  MaxTimeEdit = AddGridEdit(box, grid, row++, 1, "MaxTimeEdit", "max. time: ");
  ModelChangeAEdit = AddGridEdit(box, grid, row, 0, "ModelChangeAEdit", "modelchange A:");
  ModelChangeBEdit = AddGridEdit(box, grid, row++, 1, "ModelChangeBEdit", "modelchange B:");
  ThresholdEdit = AddGridEdit(box, grid, row, 0, "ThresholdEdit", "threshold: ");
  DefaultDataVarEdit = AddGridEdit(box, grid, row++, 1, "DefaultDataVarEdit", "def. data-variance: ");
  MaxBeamWidthEdit = AddGridEdit(box, grid, row, 0, "MaxBeamWidthEdit", "max. beam width: ");
  ShowNRayEdit = AddGridEdit(box, grid, row++, 1, "ShowNRayEdit", "n.ray: ");
  ShowRayMinVelEdit = AddGridEdit(box, grid, row, 0, "ShowRayMinVelEdit", "rays min.vel:");
  ShowRayMaxVelEdit = AddGridEdit(box, grid, row++, 1, "ShowRayMaxVelEdit", "max.vel:");
  TomoMinVelocityEdit = AddGridEdit(box, grid, row, 0, "TomoMinVelocityEdit", "velocity min.: ");
  TomoMaxVelocityEdit = AddGridEdit(box, grid, row++, 1, "TomoMaxVelocityEdit", "max.: ");
  // Although the names lack the usual Edit ending, this and the next member are line edits, and
  // ConnectPanelEdits binds them as numbers like the others.
  TomoIgnoreCheckRangeLeft = AddGridEdit(box, grid, row, 0, "TomoIgnoreCheckRangeLeft", "no check range left:");
  TomoIgnoreCheckRangeRight = AddGridEdit(box, grid, row++, 1, "TomoIgnoreCheckRangeRight", "right:");
  // The lambda sees row by reference and uses its value at the time of the call, but does not
  // advance it. Two calls with columns 0 and 2 fill one row, and the ++row after them is needed,
  // or the next pair would land in the same cells.
  const auto check = [&](const char* name, const char* caption, int column) {
    QCheckBox* c = NewCheck(box, name, caption);
    grid->addWidget(c, row, column, 1, 2);
    return c;
  };
  StatCriterium = check("StatCriterium", "statistical criterium", 0);
  CheckNoRayArea = check("CheckNoRayArea", "check no ray area", 2);
  ++row;
  Tomo3DCheck = check("Tomo3DCheck", "3D-tomography", 0);
  CurvedRay = check("CurvedRay", "curved ray", 2);
  ++row;
  BeamBox = check("BeamBox", "beam", 0);
  BeamWeightBox = check("BeamWeightBox", "weighted beam", 2);
  ++row;
  ForceIterationCheck = check("ForceIterationCheck", "force 1.iter.", 0);
  FixFirstLayer = check("FixFirstLayer", "fix 1.layer", 2);
  ++row;
  MaxChangeForNewBestModel = check("MaxChangeForNewBestModel", "based on iter.model", 0);
  TomoCheckRaster = check("TomoCheckRaster", "raster", 2);
  // The raster box starts ticked in all three panels, and clicks on any of them go to
  // CheckDoRasterClick.
  TomoCheckRaster->setChecked(true);
  ++row;
  CheckRaysButton = new QPushButton(QStringLiteral("check rays"), box);
  CheckRaysButton->setObjectName(QStringLiteral("CheckRaysButton"));
  grid->addWidget(CheckRaysButton, row, 0, 1, 2);
  // row++ passes the button's own row, whose columns 2 and 3 are still free, and then moves on to
  // the next one.
  CreateShowRaysControls(grid, row++);
  // This button is connected on the spot. Connecting it again in ConnectPanelEdits would run the
  // handler twice for each click.
  connect(CheckRaysButton, &QPushButton::clicked, this, [this] { CheckRaysButtonClick(); });
  CreateTomographyRunControls(grid, row);
  grid->setRowStretch(row, 1);
  TomographyGroupBox->setStyleSheet(QStringLiteral("QGroupBox#TomographyGroupBox { background-color: #d7e4f2; }"));
  TomographyGroupBox->hide();
}

// The ray panel follows the same plan as the other two, but several of its controls are governed
// by Reflections_checkClick, which changes captions, visibility and enabled states. A change to
// those controls here has to be checked against that method.
void TModellingForm::CreateRayPanel() {
  using namespace modellingwidgets;
  QGridLayout* grid = nullptr;
  RayGroupBox = NewGroup(centralWidget(), "RayGroupBox", "ray-parameter", grid);
  QWidget* box = RayGroupBox;
  int row = 0;
  RayTracingType = AddGridBox(box, grid, row++, "RayTracingType", "type:", {"network", "FD-Vidale", "wavefront-inversion"});
  // The last item is compared by its text in Reflections_checkClick, so "exploding reflector" has
  // to be spelled the same in both places.
  RayOutputType = AddGridBox(box, grid, row++, "RayOutputType", "calculate:",
                             {"single shot", "several shots", "data traveltimes", "exploding reflector"},
                             &RayOutputTypeLabel);
  RayFileNameLabel = new QLabel(QStringLiteral("output file:"), box);
  // The file name edit is made by hand rather than with AddGridEdit, because it spans three
  // columns where a paired edit has room for a number only.
  RayFileNameEdit = new QLineEdit(box);
  RayFileNameEdit->setObjectName(QStringLiteral("RayFileNameEdit"));
  grid->addWidget(RayFileNameLabel, row, 0);
  grid->addWidget(RayFileNameEdit, row++, 1, 1, 3);
  RayDXEdit = AddGridEdit(box, grid, row, 0, "RayDXEdit", "DeltaX:");
  OutputScaleEdit = AddGridEdit(box, grid, row++, 1, "OutputScaleEdit", "output-scale");
  CreateWavefrontVelocityNumber(box, grid, row++);
  RaySourceXEdit = AddGridEdit(box, grid, row, 0, "RaySourceXEdit", "source x:", &RaySourceXLabel);
  RaySourceZEdit = AddGridEdit(box, grid, row++, 1, "RaySourceZEdit", "source z:", &RaySourceZLabel);
  RaySourceYEdit = AddGridEdit(box, grid, row, 0, "RaySourceYEdit", "source y:", &RaySourceYLabel);
  QLabel* label = nullptr;
  RayRecYSEdit = AddGridEdit(box, grid, row++, 1, "RayRecYSEdit", "rec y start:", &label);
  // The y label is created before the x and z labels but set aside, because the shared label
  // pointer is overwritten by the next call. It is appended last, so the first four entries of
  // RayRecLabels have the same order as RecLabels and the y start is entry 4.
  QLabel* recYLabel = label;
  RayRecXSEdit = AddGridEdit(box, grid, row, 0, "RayRecXSEdit", "rec x start:", &label);
  RayRecLabels.push_back(label);
  RayRecXEEdit = AddGridEdit(box, grid, row++, 1, "RayRecXEEdit", "rec x end:", &label);
  RayRecLabels.push_back(label);
  RayRecZSEdit = AddGridEdit(box, grid, row, 0, "RayRecZSEdit", "rec z start:", &label);
  RayRecLabels.push_back(label);
  RayRecZEEdit = AddGridEdit(box, grid, row++, 1, "RayRecZEEdit", "rec z end:", &label);
  RayRecLabels.push_back(label);
  RayRecLabels.push_back(recYLabel);
  // Source and receiver depth use the same list, so an index means the same in both boxes: 0 is a
  // typed value, 1 the topography, and 2 to 5 the layers of the same number.
  const std::vector<std::string> depthTypes{"value", "topog.", "2.layer", "3.layer", "4.layer", "5.layer"};
  RaySourceZType = AddGridBox(box, grid, row++, "RaySourceZType", "source depth:", depthTypes);
  RayRecZType = AddGridBox(box, grid, row++, "RayRecZType", "rec. depth:", depthTypes);

  Ray3DCheckBox = NewCheck(box, "Ray3DCheckBox", "3D-ray");
  grid->addWidget(Ray3DCheckBox, row, 0, 1, 2);
  RayCheckRaster = NewCheck(box, "RayCheckRaster", "raster");
  RayCheckRaster->setChecked(true);
  grid->addWidget(RayCheckRaster, row++, 2, 1, 2);
  QGridLayout* threeD = nullptr;
  Ray3DBox = NewGroup(box, "Ray3DBox", "3D-raytracing", threeD);
  Ray3DYMinEdit = AddGridEdit(Ray3DBox, threeD, 0, 0, "Ray3DYMinEdit", "ymin: ");
  Ray3DYMaxEdit = AddGridEdit(Ray3DBox, threeD, 0, 1, "Ray3DYMaxEdit", "ymax:");
  Ray3DListBox = new QListWidget(Ray3DBox);
  Ray3DListBox->setObjectName(QStringLiteral("Ray3DListBox"));
  Ray3DListBox->setFixedHeight(2 * fontMetrics().height() + 8);
  threeD->addWidget(Ray3DListBox, 1, 0, 1, 3);
  Ray3DLoadModels = new QPushButton(QStringLiteral("load"), Ray3DBox);
  Ray3DLoadModels->setObjectName(QStringLiteral("Ray3DLoadModels"));
  threeD->addWidget(Ray3DLoadModels, 1, 3);
  // The group with the y range and the model list starts hidden, unlike FD3DBox in the FD panel.
  // Its row stays reserved, so showing it later needs no new layout.
  Ray3DBox->hide();
  grid->addWidget(Ray3DBox, row++, 0, 1, 4);

  // As in the tomography panel, row is read at each call and advanced only by the ++row between
  // the pairs.
  const auto check = [&](const char* name, const char* caption, int column) {
    QCheckBox* c = NewCheck(box, name, caption);
    grid->addWidget(c, row, column, 1, 2);
    return c;
  };
  CalcRaysCheck = check("CalcRaysCheck", "calculate rays", 0);
  Exact_RaysCheck = check("Exact_RaysCheck", "exact rays", 2);
  ++row;
  // Reflections_checkClick swaps this caption for "high resol." while reflections are on and
  // writes "smooth rays" back afterwards, so a new wording has to be entered there too.
  Smooth_RayCheck = check("Smooth_RayCheck", "smooth rays", 0);
  Reflections_check = check("Reflections_check", "reflections", 2);
  ++row;
  // Whether this box is visible follows Reflections_check: its click handler shows it with
  // reflections on and hides it with reflections off.
  Refractions_check = check("Refractions_check", "refractions", 0);
  SynDistancesCheck = check("SynDistancesCheck", "syn.distancies", 2);
  ++row;
  SingleFileForDataTravelTimes = check("SingleFileForDataTravelTimes", "single file for data traveltimes", 0);
  // The box is hidden from the start but keeps its row, which has no height while it is empty.
  // Reflections_checkClick clears its tick when reflections are on.
  SingleFileForDataTravelTimes->hide();
  ++row;
  RayGenerateBachFile = new QPushButton(QStringLiteral("create several lines file"), box);
  RayGenerateBachFile->setObjectName(QStringLiteral("RayGenerateBachFile"));
  grid->addWidget(RayGenerateBachFile, row++, 0, 1, 2);
  // With reflections on, this tick is one of the two conditions for enabling AdaptActualReflector;
  // the other is that refractions are off.
  ReflectionsActLayer = check("ReflectionsActLayer", "act layer", 0);
  RaySonvexFile = check("RaySonvexFile", "sonvex rasterfile", 2);
  ++row;
  // The caption says DoRaster, but the button runs RayRasterClick. The member DoRaster is a
  // different button, in the FD panel, with a handler of its own.
  RayRaster = NewButton(box, "RayRaster", "DoRaster", true);
  grid->addWidget(RayRaster, row, 0, 1, 2);
  StartRayButton = NewButton(box, "StartRayButton", "start", true);
  grid->addWidget(StartRayButton, row++, 2, 1, 2);
  // These two buttons are connected here and left out of ConnectPanelEdits, so that a click runs
  // its handler once.
  connect(RayRaster, &QToolButton::clicked, this, [this] { RayRasterClick(); });
  connect(StartRayButton, &QToolButton::clicked, this, [this] { StartRayButtonClick(); });
  CreateAdaptationControls(grid, row);
  CreateShotOptionControls(grid, row);

  // Three option panels follow, each in a grid row of its own. Hiding one leaves no gap apart from
  // the spacing, and the others keep their cells.
  networkpanel = new QWidget(box);
  networkpanel->setObjectName(QStringLiteral("networkpanel"));
  auto* network = new QGridLayout(networkpanel);
  network->setContentsMargins(0, 0, 0, 0);
  NetStarSizeEdit = AddGridEdit(networkpanel, network, 0, 0, "NetStarSizeEdit", "star size:");
  grid->addWidget(networkpanel, row++, 0, 1, 4);
  FDRayPanel = new QWidget(box);
  FDRayPanel->setObjectName(QStringLiteral("FDRayPanel"));
  auto* fdRay = new QGridLayout(FDRayPanel);
  fdRay->setContentsMargins(0, 0, 0, 0);
  RayPodvin = NewCheck(FDRayPanel, "RayPodvin", "podvin");
  // Podvin is on from the start, and Reflections_checkClick ticks it again whenever reflections
  // are on.
  RayPodvin->setChecked(true);
  fdRay->addWidget(RayPodvin, 0, 0);
  RayIterationEdit = AddGridEdit(FDRayPanel, fdRay, 0, 1, "RayIterationEdit", "iterations:", &RayIterationLabel);
  grid->addWidget(FDRayPanel, row++, 0, 1, 4);
  WaveFrontPanel = new QWidget(box);
  WaveFrontPanel->setObjectName(QStringLiteral("WaveFrontPanel"));
  auto* waveFront = new QHBoxLayout(WaveFrontPanel);
  waveFront->setContentsMargins(0, 0, 0, 0);
  waveFront->addWidget(new QLabel(QStringLiteral("wavefront inversion of the travel-time analysis"), WaveFrontPanel));
  grid->addWidget(WaveFrontPanel, row++, 0, 1, 4);
  grid->setRowStretch(row, 1);
  // These edits and OutputScaleEdit are the ones bound with ReadOnly, so no record value is ever
  // shown in them through their binding. Without a starting text they would stay blank until the
  // user typed something.
  for (QLineEdit* edit : {RaySourceXEdit, RaySourceZEdit, RaySourceYEdit, RayRecXSEdit, RayRecXEEdit, RayRecZSEdit,
                          RayRecZEEdit, RayRecYSEdit}) {
    edit->setText(QStringLiteral("0"));
  }
  OutputScaleEdit->setText(QStringLiteral("1"));
  RayGroupBox->setStyleSheet(QStringLiteral("QGroupBox#RayGroupBox { background-color: #d7e4f2; }"));
  RayGroupBox->hide();
}

// Every edit is tied to its record field and every control to its handler here. The edit pointers
// are copied into the bindings, so all panels must have been created before. A second call would
// connect each signal again and run the handlers twice.
void TModellingForm::ConnectPanelEdits() {
  using namespace modellingwidgets;
  using K = PanelNumberKind;
  // The short names only save typing. The bindings refer to the fields of the records themselves,
  // not to these local references, so they remain valid after the method returns.
  ModelPlotState& v = ModelPlot;
  TFDParameterRecord& fd = FDParameters;
  TTomographyRecord& t = TomographyParameters;
  TRayTracingRecord& r = RayParameters;
  // A model bound goes into the model window and, when a model exists, into its head.
  const auto bound = [](QLineEdit* edit, float& window, shell::PackedFloat TModelRecord::*head) {
    // The getter reads the window alone, which exists with or without a model. The head field is
    // given as a member pointer and looked up in the current ModelData at each call, so a model
    // loaded after the binding was made is still reached.
    return PanelNumber{edit, K::Single, [&window] { return std::optional<double>(window); },
                       [&window, head](double value) {
                         // The window is set first because the head is copied from it. Both then
                         // hold the same value, already rounded to single precision.
                         window = static_cast<float>(value);
                         if (ModelData) (*ModelData).*head = window;
                       }};
  };
  const auto headValue = [](QLineEdit* edit, shell::PackedFloat TModelRecord::*head) {
    // These values exist only in the model's head. Without a model the getter returns no value
    // instead of a zero, and a typed number is dropped by the setter.
    return PanelNumber{edit, K::Single,
                       [head] { return ModelData ? std::optional<double>(static_cast<float>((*ModelData).*head)) : std::nullopt; },
                       [head](double value) {
                         if (ModelData) (*ModelData).*head = static_cast<float>(value);
                       }};
  };
  // An edit added to this list is also read when the user leaves it, through the loop below. The
  // kind should fit the field: the FD and tomography records use Single and Integer, the ray
  // record Double and Integer. Two targets are not obvious from the names: NomFrequencyEdit fills
  // FDNominalFrequency, which lies outside FDParameters, and FD3DYCoordEdit fills the FD record's
  // SourceY.
  panelNumbers_ = {
      bound(XMinEdit, v.ModelXMin, &TModelRecord::XMin),
      bound(XMaxEdit, v.ModelXMax, &TModelRecord::XMax),
      bound(ZMinEdit, v.ModelZMin, &TModelRecord::ZMin),
      bound(ZMaxEdit, v.ModelZMax, &TModelRecord::ZMax),
      headValue(AltitudeReferenceEdit, &TModelRecord::AltitudeReference),
      headValue(YCoordEdit, &TModelRecord::YCoord),
      Both(DeltaXEdit, K::Single, fd.DeltaX),
      Both(FD3DYMinEdit, K::Single, fd.YMin),
      Both(FD3DYMaxEdit, K::Single, fd.YMax),
      Both(FD3DYCoordEdit, K::Single, fd.SourceY),
      Both(DeltaTEdit, K::Single, fd.DeltaT),
      Both(NomFrequencyEdit, K::Single, FDNominalFrequency),
      Both(FDMinFrequencyEdit, K::Single, fd.MinFrequency),
      Both(FDMaxFrequencyEdit, K::Single, fd.MaxFrequency),
      Both(TMaxEdit, K::Single, fd.TMax),
      Both(SourceXEdit, K::Single, fd.SourceX),
      Both(SourcezEdit, K::Single, fd.SourceZ),
      Both(RecXStartEdit, K::Single, fd.RecXStart),
      Both(RecXEndEdit, K::Single, fd.RecXEnd),
      Both(RecZStartEdit, K::Single, fd.RecZStart),
      Both(RecZEndEdit, K::Single, fd.RecZEnd),
      Both(TimeScaleEdit, K::Integer, fd.TimeScale),
      Both(XZScaleEdit, K::Integer, fd.XZScale),
      Both(YMinEdit, K::Single, t.YMin),
      Both(YMaxEdit, K::Single, t.YMax),
      Both(TomoSpaceIncEdit, K::Single, t.SpaceIncrement),
      Both(MaxIterationsEdit, K::Integer, t.MaxIterations),
      Both(ConvergenceSearchEdit, K::Integer, t.ConvergenceSearch),
      Both(StartCurvedRayEdit, K::Integer, t.StartCurvedRay),
      Both(TomoAverageXEdit, K::Integer, t.AverageX),
      Both(TomoAverageZEdit, K::Integer, t.AverageZ),
      Both(DefaultModelChangeEdit, K::Single, t.DefaultModelChange),
      Both(ModelChangeAEdit, K::Single, t.ModelChangeA),
      Both(ModelChangeBEdit, K::Single, t.ModelChangeB),
      Both(MaxTimeEdit, K::Single, t.MaxTime),
      Both(ThresholdEdit, K::Single, t.Threshold),
      Both(DefaultDataVarEdit, K::Single, t.DefaultDataVariance),
      Both(ShowRayMinVelEdit, K::Single, t.ShowRayMinVel),
      Both(ShowRayMaxVelEdit, K::Single, t.ShowRayMaxVel),
      Both(ShowNRayEdit, K::Integer, t.ShowNRay),
      Both(MaxBeamWidthEdit, K::Integer, t.MaxBeamWidth),
      Both(TomoMaxVelocityEdit, K::Single, t.MaxVelocity),
      Both(TomoMinVelocityEdit, K::Single, t.MinVelocity),
      Both(TomoIgnoreCheckRangeLeft, K::Single, t.IgnoreCheckRangeLeft),
      Both(TomoIgnoreCheckRangeRight, K::Single, t.IgnoreCheckRangeRight),
      Both(RayDXEdit, K::Double, r.DeltaX),
      ReadOnly(RaySourceXEdit, K::Double, r.SourceX),
      ReadOnly(RaySourceZEdit, K::Double, r.SourceZ),
      ReadOnly(RaySourceYEdit, K::Double, r.SourceY),
      ReadOnly(RayRecXSEdit, K::Double, r.RecXStart),
      ReadOnly(RayRecXEEdit, K::Double, r.RecXEnd),
      ReadOnly(RayRecZSEdit, K::Double, r.RecZStart),
      ReadOnly(RayRecZEEdit, K::Double, r.RecZEnd),
      ReadOnly(RayRecYSEdit, K::Double, r.RecYStart),
      ReadOnly(OutputScaleEdit, K::Integer, r.OutputScale),
      Both(NetStarSizeEdit, K::Integer, r.StarSize),
      Both(RayIterationEdit, K::Integer, r.Iterations),
      Both(Ray3DYMinEdit, K::Double, r.YMin),
      Both(Ray3DYMaxEdit, K::Double, r.YMax),
  };
  // A typed number is taken when its edit is left; the frequency also sets the period, and the
  // increment and frequency renew the critical values.
  for (const PanelNumber& number : panelNumbers_) {
    QLineEdit* edit = number.Edit;
    // The binding is captured as a copy, because the loop's reference points into panelNumbers_
    // and would dangle if the vector were ever filled anew.
    connect(edit, &QLineEdit::editingFinished, this, [this, number, edit] {
      // When the number is not taken, the handler ends here, so the period and the critical values
      // stay as they were.
      if (!TakePanelNumber(number)) return;
      // The period is renewed before ShowFDStability runs, so a new frequency and its period
      // already agree at that point. A change of the maximum frequency renews the critical values
      // but leaves the period alone.
      if (edit == NomFrequencyEdit) ConvertFrequencyPeriod(FDNominalFrequency, FDParameters.Period, true);
      if (edit == DeltaXEdit || edit == NomFrequencyEdit || edit == FDMaxFrequencyEdit) ShowFDStability();
    });
  }
  // activated and clicked answer to the user only. Code may select an item or tick a box without
  // starting these handlers, and has to call them itself when it needs their effect.
  connect(BoundaryConditions, &QComboBox::activated, this, [this] { BoundaryConditionsChange(); });
  connect(SourceType, &QComboBox::activated, this, [this] { SourceTypeChange(); });
  connect(SignalType, &QComboBox::activated, this, [this] {
    SetSignalTypeBox(FDParameters.SignalType, 1);
    ActualizeParameterPanels();
  });
  // Both output boxes, of the FD and of the ray panel, lead to the same handler without an
  // argument, so OutputTypeChange has to serve either one.
  connect(OutputType, &QComboBox::activated, this, [this] { OutputTypeChange(); });
  connect(RayOutputType, &QComboBox::activated, this, [this] { OutputTypeChange(); });
  connect(RayTracingType, &QComboBox::activated, this, [this] { ActualizeParameterPanels(); });
  connect(RaySourceZType, &QComboBox::activated, this, [this] { ActualizeParameterPanels(); });
  connect(RayRecZType, &QComboBox::activated, this, [this] { ActualizeParameterPanels(); });
  connect(Ray3DCheckBox, &QCheckBox::clicked, this, [this] { Ray3DCheckBoxClick(); });
  connect(BackgroundCheck, &QCheckBox::clicked, this, [this] { ActualizeParameterPanels(); });
  connect(CurvedRay, &QCheckBox::clicked, this, [this] { CurvedRayClick(); });
  connect(Tomo3DCheck, &QCheckBox::clicked, this, [this] { Tomo3DCheckClick(); });
  connect(RayPodvin, &QCheckBox::clicked, this, [this] { RayPodvinClick(); });
  // toggled also fires when code changes the box, so the copy in ModellingControls follows every
  // change, while the handler below runs on clicks alone. Qt emits toggled before clicked, so the
  // copy is already up to date when FD3DCheckBoxClick runs.
  connect(FD3DCheckBox, &QCheckBox::toggled, this, [](bool on) { ModellingControls.FD3DCheckBox = on; });
  connect(FD3DCheckBox, &QCheckBox::clicked, this, [this] { FD3DCheckBoxClick(); });
  for (QCheckBox* raster : {CheckDoRaster, TomoCheckRaster, RayCheckRaster}) {
    connect(raster, &QCheckBox::clicked, this, [this] { CheckDoRasterClick(); });
  }
  // The pressed button is passed on so that FD3DLoadModelsClick can tell the two panels apart. It
  // is captured by value, since the loop variable is gone by the time of the click.
  for (QPushButton* load : {FD3DLoadModels, Ray3DLoadModels}) {
    connect(load, &QPushButton::clicked, this, [this, load] { FD3DLoadModelsClick(load); });
  }
  connect(DoRaster, &QToolButton::clicked, this, [this] { DoRasterClick(); });
  connect(ExportRaster, &QPushButton::clicked, this, [this] { ExportRasterClick(); });
  connect(ImportRaster, &QPushButton::clicked, this, [this] { ImportRasterClick(); });
  connect(StartFD, &QPushButton::clicked, this, [this] { StartFDClick(); });
  connect(BatchStartFD, &QToolButton::clicked, this, [this] { BatchStartFDClick(); });
  // The FD and the ray panel share this handler too, but it is not told which of the two buttons
  // was pressed.
  for (QPushButton* generate : {GenerateBachFile, RayGenerateBachFile}) {
    connect(generate, &QPushButton::clicked, this, [this] { GenerateBachFileClick(); });
  }
}

}  // namespace modelling
