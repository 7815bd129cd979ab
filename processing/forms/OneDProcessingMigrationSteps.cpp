// The filter window's migration, time-depth and semblance steps: what each handler settles, the
// option boxes of the migrations with their slots, and the travel time of the migration width.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "processing/control/StepInputs.h"
#include "processing/control/StepParameters.h"
#include "processing/forms/FilterWindowControls.h"
#include "processing/forms/OneDProcessing.h"
#include "processing/forms/OneDProcessingStepTable.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace processing {
namespace {

using namespace filterstepspec;
using StepRecord = shell::ProcessingStep;

// The default window covers the whole trace, from the header's start time to the last sample. The
// fk and FD defaults use this function too, so their parameter layouts must keep the window in the
// same two slots as the Kirchhoff layout.
void MigratedTimeWindow(StepRecord& s) {
  s.FloatParams[KirchhoffParams::StartTime] = static_cast<float>(shell::FileHeader.StartTime);
  s.FloatParams[KirchhoffParams::EndTime] = LastSampleTime();
}
// A factor of 1 leaves the time direction unstretched.
void StoltDefaults(StepRecord& s) {
  s.FloatParams[FkMigrationParams::Scaling] = 1;
  MigratedTimeWindow(s);
}
// The frequency is a proposal from the profile header, which the user can overwrite in the first
// parameter row.
void FDDefaults(StepRecord& s) {
  s.FloatParams[FDMigrationParams::MainFrequency] = shell::FileHeader.NominalFrequency;
  MigratedTimeWindow(s);
  s.IntParams[FDMigrationParams::LevelSpan] = 0;
}
// ReadMigrationOptions does not write the squared-distances slot, so it has to be given a definite
// value here rather than keep what an earlier step left in it.
void TopographyDefaults(StepRecord& s) {
  MigratedTimeWindow(s);
  s.IntParams[KirchhoffParams::SquaredDistances] = 0;
}
// Just the minimum is preset; the maximum depth and the velocity keep the values they have.
void NoMinimumDepth(StepRecord& s) { s.FloatParams[TimeDepthParams::MinDepth] = 0; }
void NoMaximumDepth(StepRecord& s) { s.FloatParams[PrestackMigrationParams::MaxDepth] = 0; }
// The velocity starts from the one the plot uses for its depth axis and the frequency from the
// profile header. The semblance width gets no default here, and the semblance choice comes from
// its option group.
void Fk3DDefaults(StepRecord& s) {
  s.FloatParams[Fk3DMigrationParams::Scaling] = 1;
  s.FloatParams[Fk3DMigrationParams::Velocity] = plot::PlotGlobals.DepthAxisVelocity;
  s.FloatParams[Fk3DMigrationParams::NominalFrequency] = shell::FileHeader.NominalFrequency;
}
// Shared by both semblance steps; the 2D step uses it as it stands.
void SemblanceDefaults(StepRecord& s) {
  s.FloatParams[SemblanceParams::Velocity] = plot::PlotGlobals.DepthAxisVelocity;
  s.FloatParams[SemblanceParams::Frequency] = shell::FileHeader.NominalFrequency;
  s.IntParams[SemblanceParams::ThreeD] = 0;
}
// The flag must be set after the shared defaults, because those reset it to 0.
void Semblance3DDefaults(StepRecord& s) {
  SemblanceDefaults(s);
  s.IntParams[SemblanceParams::ThreeD] = 1;
}

// Captions and hints are shared building blocks. Those made with InVelocity, InTime, InDistance or
// InFrequency have a unit added when they are turned into text, as FinishMigrationStep does
// through FilterStepTextWithUnits, so no unit is written into them here.
constexpr auto kVelocityCaption = InVelocity("velocity ");
constexpr auto kVelocityHint = InVelocity("enter the velocity for performing the migration in ");
constexpr auto kMigrationStartCaption = Text("start time");
constexpr auto kMigrationEndCaption = Text("end time");
constexpr auto kStartHint = InTime("enter the start time for applying the migration in ");
constexpr auto kEndHint = InTime("enter the end time for applying the migration in ");
constexpr auto kWidth = Text("summation width");
constexpr auto kWidthHint = Text("enter the width in traces for summation");
constexpr auto kArea = Text("summation area");
constexpr auto kAreaHint = InDistance("enter the area in x-and y-direction for summation in ");
constexpr auto kScaling = Text("scaling factor");
constexpr auto kScalingHint = Text("enter a scaling factor for expanding the data in time(y)-direction");
// Holds the place of a row without a parameter. Without it the start and end time captions would
// move up from rows 3 and 4 and no longer stand beside their own fields.
constexpr auto kEmptyRow = Text("");
constexpr auto kMainFrequencyHint = InFrequency("enter the main frequency in ");
constexpr auto kSemblanceVelocityHint = InVelocity("enter the velocity for performing the semblance in ");
constexpr auto kSemblanceWidthHint = InDistance("enter the width for calculating the semblance in ");

// Each entry gives the step name, the rows in use, their captions and hints, the function that
// sets defaults, and a description or null. The name is also the key: the methods below compare it
// as literal text, so a renamed step silently loses its boxes and stored options unless those
// literals change too. The size must follow the entries: a surplus entry does not compile, while a
// missing one leaves an empty spec with a null name at the end. For "timedepth conversion" and
// "3D-fk migration" the rows in use are replaced by StepUses.
const std::array<FilterStepSpec, 15> kMigrationSpecs{{
    {"Kirchhoff migration", Uses(true, true, true, true), Rows(kWidth, kVelocityCaption, kMigrationStartCaption, kMigrationEndCaption),
     Rows(kWidthHint, kVelocityHint, kStartHint, kEndHint), MigratedTimeWindow, H, H, H,
     "performs a migration in time domain based on constant velocity"},
    {"fk migration (Stolt)", Uses(true, true, true, true), Rows(kScaling, kVelocityCaption, kMigrationStartCaption, kMigrationEndCaption),
     Rows(kScalingHint, kVelocityHint, kStartHint, kEndHint), StoltDefaults, H, H, H,
     "performs a migration in the fk-range based on a constant velocity"},
    {"diffraction stack", Uses(true, true, true, true), Rows(kWidth, kVelocityCaption, kMigrationStartCaption, kMigrationEndCaption),
     Rows(kWidthHint, kVelocityHint, kStartHint, kEndHint), MigratedTimeWindow, H, H, H,
     "a diffraction stack using a constant velocity is performed"},
    {"3D-diffraction stack", Uses(true, true, true, true), Rows(kArea, kVelocityCaption, kMigrationStartCaption, kMigrationEndCaption),
     Rows(kAreaHint, kVelocityHint, kStartHint, kEndHint), MigratedTimeWindow, H, H, H,
     "performs a 3D-timemigratio for constant velocity "},
    {"3D-Kirchh. migration", Uses(true, true, true, true), Rows(kArea, kVelocityCaption, kMigrationStartCaption, kMigrationEndCaption),
     Rows(kAreaHint, kVelocityHint, kStartHint, kEndHint), MigratedTimeWindow, H, H, H,
     "performs a 3D-Kirchhoff timemigratio for constant velocity "},
    {"FD-migration", Uses(true, false, true, true), Rows(InFrequency("nom.frequ. "), kEmptyRow, kMigrationStartCaption, kMigrationEndCaption),
     Rows(kMainFrequencyHint, kEmptyRow, kStartHint, kEndHint), FDDefaults, H, H, H,
     "performs a 2D FiniteDifference migration based on a 2D-velocity distribution"},
    {"Kirchhoff 2D-veloc", Uses(true, false, true, true), Rows(kWidth, kEmptyRow, kMigrationStartCaption, kMigrationEndCaption),
     Rows(kWidthHint, kEmptyRow, kStartHint, kEndHint), MigratedTimeWindow, H, H, H,
     "performs a 2D migration in time domain based on a 2D-velocity distribution"},
    {"timedepth conversion", Uses(true, true, false, false),
     Rows(Text("min.depth"), Text("max.depth"), kVelocityCaption),
     Rows(InDistance("enter the min. depth in "), InDistance("enter the max. depth in "),
          InVelocity("enter the velocity for performing the time depth conversion in ")),
     NoMinimumDepth, H, H, H, "performs a timedepth conversion based on a 2D velocity distribution"},
    {"diffraction 2D-veloc", Uses(true, false, true, true), Rows(kWidth, kEmptyRow, kMigrationStartCaption, kMigrationEndCaption),
     Rows(kWidthHint, kEmptyRow, kStartHint, kEndHint), MigratedTimeWindow, H, H, H,
     "performs a 2D diffraction stack based on a 2D-velocity distribution"},
    // Captions 3 and 4 only with the option "semblance" (FinishMigrationStep).
    {"3D-fk migration", Uses(true, true, false, false), Rows(kScaling, kVelocityCaption),
     Rows(kScalingHint, kVelocityHint, kSemblanceWidthHint, kMainFrequencyHint), Fk3DDefaults, H, H, H, nullptr},
    {"semblance", Uses(true, true, true, true),
     Rows(kVelocityCaption, Text("width"), InFrequency("nom.frequ. "), kEmptyRow),
     Rows(kSemblanceVelocityHint, kSemblanceWidthHint, kMainFrequencyHint), SemblanceDefaults, H, H, H, nullptr},
    {"3D-Kirchh. 2D-vel.", Uses(true, false, true, true), Rows(kArea, kEmptyRow, kMigrationStartCaption, kMigrationEndCaption),
     Rows(kAreaHint, kEmptyRow, kStartHint, kEndHint), MigratedTimeWindow, H, H, H, nullptr},
    {"topography migration", Uses(true, true, true, true), Rows(kWidth, kVelocityCaption, kMigrationStartCaption, kMigrationEndCaption),
     Rows(kWidthHint, kVelocityHint, kStartHint, kEndHint), TopographyDefaults, H, H, H,
     "performs a topographic migration in time domain based on constant velocity"},
    {"prestack migration", Uses(true, true, true, true),
     Rows(Text("max.depth"), kVelocityCaption, Text("min.offset"), Text("max.offset")),
     Rows(InDistance("enter the max. depth in "),
          InVelocity("enter the velocity for performing the constant velocity migration in "),
          InDistance("enter the min. offset in "), InDistance("enter the max. offset in ")),
     NoMaximumDepth, H, H, H, nullptr},
    {"3D-semblance", Uses(true, true, true, true),
     Rows(kVelocityCaption, Text("width"), InFrequency("nom.frequ."), kEmptyRow),
     Rows(kSemblanceVelocityHint, kSemblanceWidthHint, kMainFrequencyHint), Semblance3DDefaults, H, H, H, nullptr},
}};

// The comparison is by text, exact and case-sensitive, so the spaces and dots inside a step name
// count. An empty list gives false.
bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    if (name == n) return true;
  }
  return false;
}

// The steps whose shared option group holds their line parts or pattern in IntParams[1], and
// those whose group holds the velocity model in IntParams[2].
bool SharedGroupInSlot1(const std::string& name) {
  // RestoreMigrationOptions and ReadMigrationOptions both ask this function, which keeps writing
  // and reading on the same slot. "3D-fk migration" also keeps its shared choice in slot 1, but
  // both methods handle it in a branch of its own.
  return IsOneOf(name, {"Kirchhoff migration", "diffraction stack", "3D-diffraction stack", "3D-Kirchh. migration",
                        "fk migration (Stolt)", "topography migration"});
}
bool SharedGroupInSlot2(const std::string& name) {
  // No name may stand in both lists, or one shared choice would be written to two slots and the
  // second restore would override the first.
  return IsOneOf(name, {"FD-migration", "Kirchhoff 2D-veloc", "diffraction 2D-veloc", "3D-Kirchh. 2D-vel.",
                        "timedepth conversion", "prestack migration"});
}
// The same three steps are spelled out again in ShowMigrationBoxes and RestoreMigrationOptions. A
// step added here needs adding there as well, or its width options are stored without being shown
// or restored.
bool HasMigrationWidth(const std::string& name) {
  return IsOneOf(name, {"Kirchhoff migration", "diffraction stack", "topography migration"});
}

// The degree sign is outside ASCII, so the literal is decoded explicitly as UTF-8. The parent
// widget owns the label.
QLabel* AngleLabel(QWidget* parent) { return new QLabel(QString::fromUtf8("max.angle(°)  ->time"), parent); }

}  // namespace

// The span refers to the static table, so it stays valid for as long as the program runs and
// nothing is copied.
std::span<const FilterStepSpec> MigrationStepSpecs() { return kMigrationSpecs; }

// Builds the controls, lays them out, hides and registers the boxes and connects the signals last,
// so that the values set during construction do not reach handlers that write to the current step.
// The other methods here use these pointers without a null test, so this must run before them. The
// widgets are freed by their Qt parents.
void TOneDProcessing::BuildMigrationBoxes() {
  KirchhoffmigrationBox = new QGroupBox(QStringLiteral("migration"), this);
  KirchhoffMigrationAdaptSummationWidth = NewFilterCheckBox("adapt width ", KirchhoffmigrationBox);
  KirchhoffMigrationAdaptMaxAngleLabel = AngleLabel(KirchhoffmigrationBox);
  KirchhoffMigrationAdaptMaxAngleEdit = NewFilterSpinBox(0, 90, 45, KirchhoffmigrationBox);
  KirchhoffMigrationAdaptMaxAngleTravelTime = new QLabel(QStringLiteral("0"), KirchhoffmigrationBox);
  // The minimum width keeps the row steady when the initial "0" gives way to a longer time with
  // its unit.
  KirchhoffMigrationAdaptMaxAngleTravelTime->setMinimumWidth(70);
  // The angle counts only while the width is adapted, so label and field start disabled. The click
  // handler and RestoreMigrationOptions apply the same rule from the tick.
  KirchhoffMigrationAdaptMaxAngleLabel->setEnabled(false);
  KirchhoffMigrationAdaptMaxAngleEdit->setEnabled(false);
  auto* kirchhoff = new QHBoxLayout(KirchhoffmigrationBox);
  for (QWidget* w : std::initializer_list<QWidget*>{KirchhoffMigrationAdaptSummationWidth, KirchhoffMigrationAdaptMaxAngleLabel,
                                                    KirchhoffMigrationAdaptMaxAngleEdit,
                                                    KirchhoffMigrationAdaptMaxAngleTravelTime}) {
    kirchhoff->addWidget(w);
  }
  kirchhoff->addStretch(1);

  // The item order is the stored value: 0 for the whole profile, 1 for line parts.
  // ShowMigrationBoxes fills the group again with the same two items, so both places must agree.
  MigrationDataType1 =
      NewFilterRadioGroup("data subdivision", {QStringLiteral("whole profile"), QStringLiteral("line parts")}, 2, this);
  TimeDepthConversionGroupBox = new QGroupBox(QStringLiteral("time depth conv."), this);
  TimeDepthConversionRadioBox = NewFilterRadioGroup("", {QStringLiteral("2D-velocity"), QStringLiteral("const.velocity")}, 2,
                                               TimeDepthConversionGroupBox);
  (new QHBoxLayout(TimeDepthConversionGroupBox))->addWidget(TimeDepthConversionRadioBox);
  // Item 1 switches semblance on; StepUses and FinishMigrationStep compare with that number.
  Migration3DFKGroupBox = NewFilterRadioGroup("", {QStringLiteral("no"), QStringLiteral("semblance")}, 2, this);

  SemblanceGroupBox = new QGroupBox(this);
  SemblanceBox1 = NewFilterRadioGroup("", {QStringLiteral("no"), QStringLiteral("envelope")}, 2, SemblanceGroupBox);
  SemblanceBox2 = NewFilterCheckBox("norm to 1", SemblanceGroupBox);
  auto* semblance = new QHBoxLayout(SemblanceGroupBox);
  semblance->addWidget(SemblanceBox1);
  semblance->addWidget(SemblanceBox2);

  TopographicMigrationGroupBox = new QGroupBox(QStringLiteral("topogr.migration"), this);
  // The index is what the step stores. The two file-based items must stay first, because the
  // coordinate choice next to them is enabled for the values 0 and 1.
  TopographicMigrationGroupBox1 = NewFilterRadioGroup(
      "based on", {QStringLiteral("altitudes/file"), QStringLiteral("depths/file"), QStringLiteral("altitudes/header"),
                   QStringLiteral("depths/header")},
      2, TopographicMigrationGroupBox);
  TopographicMigrationGroupBox2 = NewFilterRadioGroup(
      "use coordinates from", {QStringLiteral("fileheader co."), QStringLiteral("traceheader co.")}, 1,
      TopographicMigrationGroupBox);
  auto* topography = new QHBoxLayout(TopographicMigrationGroupBox);
  topography->addWidget(TopographicMigrationGroupBox1);
  topography->addWidget(TopographicMigrationGroupBox2);

  PrestackMigrationBox = new QGroupBox(QStringLiteral("prestack migration"), this);
  // The position of an item is its stored value. The two velocity items must stay at 0 and 1:
  // RestoreMigrationOptions tests for these numbers to decide whether the migration type may be
  // chosen.
  PrestackMigrationTraveltimes = NewFilterRadioGroup(
      "traveltimes", {QStringLiteral("const.velocity"), QStringLiteral("2D-velocity"), QStringLiteral("curved ray fast"),
                      QStringLiteral("curved ray slow")},
      1, PrestackMigrationBox);
  PrestackMigrationType = NewFilterRadioGroup(
      "type", {QStringLiteral("depth migration"), QStringLiteral("time migration")}, 1, PrestackMigrationBox);
  PrestackMigrationOffset = NewFilterRadioGroup(
      "offset restriction", {QStringLiteral("offset1"), QStringLiteral("offset2"), QStringLiteral("offset 1 and 2")}, 1,
      PrestackMigrationBox);
  // These three ticks share one integer of the step, one bit each, unlike the other options of
  // this box, which have a slot of their own.
  PrestackMigrationKirchhoff = NewFilterCheckBox("Kirchhoff", PrestackMigrationBox);
  PrestackMigrationSmooth = NewFilterCheckBox("smooth", PrestackMigrationBox);
  PreStackMigrationSemblance = NewFilterCheckBox("semblance", PrestackMigrationBox);
  // A box nested in the prestack box: it is shown and hidden with its parent and needs no entry in
  // the list of option boxes.
  PrestackMigrationAngles = new QGroupBox(QStringLiteral("migration width"), PrestackMigrationBox);
  PrestackMigrationAdaptSummationWidth = NewFilterCheckBox("adapt width ", PrestackMigrationAngles);
  PrestackMigrationAdaptMaxAngleLabel = AngleLabel(PrestackMigrationAngles);
  PrestackMigrationAdaptMaxAngleEdit = NewFilterSpinBox(0, 90, 45, PrestackMigrationAngles);
  PrestackMigrationAdaptMaxAngleLabel->setEnabled(false);
  PrestackMigrationAdaptMaxAngleEdit->setEnabled(false);
  auto* angles = new QGridLayout(PrestackMigrationAngles);
  angles->setContentsMargins(4, 0, 4, 2);
  angles->setVerticalSpacing(0);
  // One control a row: the box is one narrow column of the prestack options.
  angles->addWidget(PrestackMigrationAdaptSummationWidth, 0, 0);
  angles->addWidget(PrestackMigrationAdaptMaxAngleLabel, 1, 0);
  angles->addWidget(PrestackMigrationAdaptMaxAngleEdit, 2, 0, Qt::AlignLeft);
  // The index from 0 to 4 is stored as it is, so inserting or reordering items would change the
  // meaning of steps already stored.
  PrestackMigrationTopography = NewFilterRadioGroup(
      "topography", {QStringLiteral("no"), QStringLiteral("altitudes/file"), QStringLiteral("dephts/file"),
                     QStringLiteral("altitudes/header"), QStringLiteral("depths/header")},
      1, PrestackMigrationBox);
  // Three columns, each as high as its own controls, so that the window with this box stays
  // within the smallest screen.
  const auto column = [](std::initializer_list<QWidget*> controls) {
    // The column starts without a parent and passes to the prestack layout through addLayout. The
    // stretch at its end takes up the spare height, so the controls stay packed at the top.
    auto* layout = new QVBoxLayout;
    layout->setSpacing(0);
    for (QWidget* control : controls) layout->addWidget(control);
    layout->addStretch(1);
    return layout;
  };
  auto* prestack = new QHBoxLayout(PrestackMigrationBox);
  prestack->setContentsMargins(6, 2, 6, 2);
  prestack->addLayout(column({PrestackMigrationTraveltimes, PrestackMigrationAngles}));
  prestack->addLayout(column({PrestackMigrationType, PrestackMigrationOffset}));
  prestack->addLayout(column({PrestackMigrationTopography, PrestackMigrationKirchhoff, PrestackMigrationSmooth,
                              PreStackMigrationSemblance}));

  // These are the outermost boxes, which start hidden and are registered with the other option
  // boxes of the window. Registration matters most for the data subdivision group:
  // ShowMigrationBoxes shows it but has no branch that hides it again.
  for (QWidget* box : std::initializer_list<QWidget*>{KirchhoffmigrationBox, MigrationDataType1,
                                                      TimeDepthConversionGroupBox, Migration3DFKGroupBox,
                                                      SemblanceGroupBox, TopographicMigrationGroupBox,
                                                      PrestackMigrationBox}) {
    box->hide();
    stepOptionBoxes_.push_back(box);
  }

  using platform::RadioGroup;
  // Qt emits clicked for a user's click and not for setChecked, whereas a spin box emits
  // valueChanged for a setValue from code as well, unless its signals are blocked. The angle
  // handlers therefore have to cope with calls that no user caused.
  connect(KirchhoffMigrationAdaptSummationWidth, &QCheckBox::clicked, this,
          [this] { KirchhoffMigrationAdaptSummationWidthClick(); });
  connect(KirchhoffMigrationAdaptMaxAngleEdit, &QSpinBox::valueChanged, this,
          [this] { KirchhoffMigrationAdaptMaxAngleEditChange(); });
  connect(MigrationDataType1, &RadioGroup::Clicked, this, [this] { MigrationDataType1Click(); });
  connect(TimeDepthConversionRadioBox, &RadioGroup::Clicked, this, [this] { TimeDepthConversionRadioBoxClick(); });
  connect(Migration3DFKGroupBox, &RadioGroup::Clicked, this, [this] { Migration3DFKGroupBoxClick(); });
  connect(SemblanceBox1, &RadioGroup::Clicked, this, [this] { SemblanceBox1Click(); });
  connect(SemblanceBox2, &QCheckBox::clicked, this, [this] { SemblanceBox2Click(); });
  connect(TopographicMigrationGroupBox1, &RadioGroup::Clicked, this, [this] { TopographicMigrationGroupBox1Click(); });
  connect(TopographicMigrationGroupBox2, &RadioGroup::Clicked, this, [this] { TopographicMigrationGroupBox2Click(); });
  connect(PrestackMigrationTraveltimes, &RadioGroup::Clicked, this, [this] { PrestackMigrationTraveltimesClick(); });
  connect(PrestackMigrationType, &RadioGroup::Clicked, this, [this] { PrestackMigrationTypeClick(); });
  connect(PrestackMigrationOffset, &RadioGroup::Clicked, this, [this] { PrestackMigrationOffsetClick(); });
  connect(PrestackMigrationTopography, &RadioGroup::Clicked, this, [this] { PrestackMigrationTopographyClick(); });
  // Kirchhoff gets bit 0, smooth bit 1 and semblance bit 2. The lambda captures the number by
  // value, so each box keeps its own after the counter moves on. The order must match the shifts
  // in ReadMigrationOptions and RestoreMigrationOptions.
  int32_t bit = 0;
  for (QCheckBox* box : {PrestackMigrationKirchhoff, PrestackMigrationSmooth, PreStackMigrationSemblance}) {
    connect(box, &QCheckBox::clicked, this, [this, box, bit] { PrestackMigrationBoxBitClick(box, bit); });
    ++bit;
  }
  connect(PrestackMigrationAdaptSummationWidth, &QCheckBox::clicked, this,
          [this] { PrestackMigrationAdaptSummationWidthClick(); });
  connect(PrestackMigrationAdaptMaxAngleEdit, &QSpinBox::valueChanged, this,
          [this] { PrestackMigrationAdaptMaxAngleEditChange(); });
}

void TOneDProcessing::ShowMigrationBoxes() {
  // setVisible both shows and hides, so this line also removes the box when another step is
  // checked.
  TimeDepthConversionGroupBox->setVisible(StepChecked("timedepth conversion"));
  if (StepChecked("Kirchhoff 2D-veloc") || StepChecked("diffraction 2D-veloc")) {
    // Refilled: the data subdivision always starts as "whole profile" (its handler stores 0).
    MigrationDataType1->SetItems({QStringLiteral("whole profile"), QStringLiteral("line parts")});
    MigrationDataType1->SetItemIndex(0);
    MigrationDataType1->show();
  }
  PrestackMigrationBox->setVisible(StepChecked("prestack migration"));
  TopographicMigrationGroupBox->setVisible(StepChecked("topography migration"));
  // The width box serves three steps. For the topography migration it appears together with the
  // topography box.
  KirchhoffmigrationBox->setVisible(StepChecked("topography migration") || StepChecked("Kirchhoff migration") ||
                                    StepChecked("diffraction stack"));
  Migration3DFKGroupBox->setVisible(StepChecked("3D-fk migration"));
  SemblanceGroupBox->setVisible(StepChecked("semblance") || StepChecked("3D-semblance"));
}

// Tells which parameter rows a step uses. For two steps this depends on an option: on replay the
// option comes from the stored step, so that the rows match what was saved, and otherwise from the
// control the user has just set. The remaining steps take the fixed answer of the table.
std::array<bool, 5> TOneDProcessing::StepUses(const FilterStepSpec& spec, bool replay) {
  const std::string_view name = spec.Name;
  shell::ProcessingStep& step = Step();
  if (name == "timedepth conversion") {
    // The kind is read before the set-up, which takes the rows from it.
    if (!replay) step.IntParams[TimeDepthParams::Kind] = TimeDepthConversionRadioBox->ItemIndex();
    // A constant velocity needs row 3 alone, the velocity. Any other kind uses rows 1 and 2, the
    // minimum and maximum depth, and no velocity row.
    const bool constant = step.IntParams[TimeDepthParams::Kind] == TimeDepthParams::ConstantVelocity;
    return Uses(!constant, !constant, constant, false);
  }
  if (name == "3D-fk migration") {
    // Without semblance just scaling and velocity are used; option 1 adds rows 3 and 4 for width
    // and frequency. The option is read but not stored here: that is left to ReadMigrationOptions
    // and the click handler.
    const int32_t option = replay ? step.IntParams[Fk3DMigrationParams::Semblance] : Migration3DFKGroupBox->ItemIndex();
    return Uses(true, true, option == 1, option == 1);
  }
  return spec.Uses;
}

// The counterpart of ReadMigrationOptions: it carries the stored slots of a step back into the
// controls. A slot added to one method must be added to the other, or the option is lost when a
// step is shown again.
void TOneDProcessing::RestoreMigrationOptions(const std::string& name) {
  const shell::ProcessingStep& step = Step();
  // At most one of these two lines acts, since the lists behind them have no name in common.
  if (SharedGroupInSlot1(name)) ChooseSharedItemAtRebuild(step.IntParams[1]);
  if (SharedGroupInSlot2(name)) ChooseSharedItemAtRebuild(step.IntParams[2]);
  if (name == "Kirchhoff migration" || name == "diffraction stack" || name == "topography migration") {
    SetFilterValue(KirchhoffMigrationAdaptMaxAngleEdit, step.IntParams[KirchhoffParams::MaxAngle]);
    SetFilterTick(KirchhoffMigrationAdaptSummationWidth, step.IntParams[KirchhoffParams::AdaptWidth]);
    // The enabled state is derived from the tick, so it has to follow the line that restores the
    // tick.
    KirchhoffMigrationAdaptMaxAngleEdit->setEnabled(KirchhoffMigrationAdaptSummationWidth->isChecked());
    KirchhoffMigrationAdaptMaxAngleLabel->setEnabled(KirchhoffMigrationAdaptSummationWidth->isChecked());
  }
  if (name == "topography migration") {
    SetFilterItem(TopographicMigrationGroupBox1, step.IntParams[KirchhoffParams::Elevations]);
    SetFilterItem(TopographicMigrationGroupBox2, step.IntParams[KirchhoffParams::TraceCoordinates]);
    // Both ends are tested because the number comes from a stored step: a value such as -1
    // disables the coordinate choice just as 2 or 3 does.
    TopographicMigrationGroupBox2->setEnabled(step.IntParams[KirchhoffParams::Elevations] <= 1 &&
                                              step.IntParams[KirchhoffParams::Elevations] >= 0);
  } else if (name == "Kirchhoff 2D-veloc" || name == "diffraction 2D-veloc") {
    SetFilterItem(MigrationDataType1, step.IntParams[KirchhoffParams::LineParts]);
  } else if (name == "timedepth conversion") {
    SetFilterItem(TimeDepthConversionRadioBox, step.IntParams[TimeDepthParams::Kind]);
  } else if (name == "3D-fk migration") {
    // This step uses the shared radio group for slot 1 and its own group for semblance, so two
    // choices are restored.
    SetFilterItem(RadioGroup1, step.IntParams[1]);
    SetFilterItem(Migration3DFKGroupBox, step.IntParams[Fk3DMigrationParams::Semblance]);
  } else if (name == "semblance" || name == "3D-semblance") {
    SetFilterItem(SemblanceBox1, step.IntParams[SemblanceParams::Envelope]);
    SetFilterTick(SemblanceBox2, step.IntParams[SemblanceParams::NormToOne]);
  } else if (name == "prestack migration") {
    const int32_t travelTimes = step.IntParams[PrestackMigrationParams::TravelTimes];
    SetFilterItem(PrestackMigrationTraveltimes, travelTimes);
    SetFilterItem(PrestackMigrationType, step.IntParams[PrestackMigrationParams::Type]);
    // The values 0 and 1 are the two velocity items. For the curved-ray items the type is fixed
    // and cannot be changed, as in PrestackMigrationTraveltimesClick.
    PrestackMigrationType->setEnabled(travelTimes == 0 || travelTimes == 1);
    SetFilterItem(PrestackMigrationOffset, step.IntParams[PrestackMigrationParams::OffsetRestriction]);
    SetFilterTick(PrestackMigrationAdaptSummationWidth, step.IntParams[PrestackMigrationParams::AdaptWidth]);
    PrestackMigrationAdaptMaxAngleEdit->setEnabled(PrestackMigrationAdaptSummationWidth->isChecked());
    PrestackMigrationAdaptMaxAngleLabel->setEnabled(PrestackMigrationAdaptSummationWidth->isChecked());
    SetFilterValue(PrestackMigrationAdaptMaxAngleEdit, step.IntParams[PrestackMigrationParams::MaxAngle]);
    SetFilterItem(PrestackMigrationTopography, step.IntParams[PrestackMigrationParams::Topography]);
    // Each tick is one bit: a stored 5 is binary 101, which ticks Kirchhoff and semblance and
    // leaves smooth clear. Higher bits are ignored.
    const int32_t bits = step.IntParams[PrestackMigrationParams::Boxes];
    SetFilterTick(PrestackMigrationKirchhoff, bits & 1);
    SetFilterTick(PrestackMigrationSmooth, (bits >> 1) & 1);
    SetFilterTick(PreStackMigrationSemblance, (bits >> 2) & 1);
  }
}

// Takes every option of the named step from the controls into the current step, whether or not a
// click handler has stored it before. Options left untouched by the user are thus stored too.
void TOneDProcessing::ReadMigrationOptions(const std::string& name) {
  shell::ProcessingStep& step = Step();
  // Read once, because the meaning of the shared group depends on the step: the same index goes to
  // slot 1, to slot 2 or nowhere.
  const int32_t shared = RadioGroup1->ItemIndex();
  if (SharedGroupInSlot1(name)) step.IntParams[1] = shared;
  if (SharedGroupInSlot2(name)) step.IntParams[2] = shared;
  if (HasMigrationWidth(name)) {
    step.IntParams[KirchhoffParams::AdaptWidth] = FilterTickValue(KirchhoffMigrationAdaptSummationWidth);
    step.IntParams[KirchhoffParams::MaxAngle] = KirchhoffMigrationAdaptMaxAngleEdit->value();
  }
  if (name == "topography migration") {
    step.IntParams[KirchhoffParams::Elevations] = TopographicMigrationGroupBox1->ItemIndex();
    step.IntParams[KirchhoffParams::TraceCoordinates] = TopographicMigrationGroupBox2->ItemIndex();
  } else if (name == "FD-migration" || name == "3D-Kirchh. 2D-vel.") {
    // These two steps keep their shared choice in slot 2 and offer no data subdivision, so slot 1
    // is cleared rather than left with the value of an earlier step.
    step.IntParams[1] = 0;
  } else if (name == "Kirchhoff 2D-veloc" || name == "diffraction 2D-veloc") {
    step.IntParams[KirchhoffParams::LineParts] = MigrationDataType1->ItemIndex();
  } else if (name == "timedepth conversion") {
    step.IntParams[TimeDepthParams::Kind] = TimeDepthConversionRadioBox->ItemIndex();
  } else if (name == "3D-fk migration") {
    step.IntParams[1] = shared;
    step.IntParams[Fk3DMigrationParams::Semblance] = Migration3DFKGroupBox->ItemIndex();
  } else if (name == "semblance" || name == "3D-semblance") {
    step.IntParams[SemblanceParams::Envelope] = SemblanceBox1->ItemIndex();
    step.IntParams[SemblanceParams::NormToOne] = FilterTickValue(SemblanceBox2);
    // The flag follows from the name, not from a control, since both steps share the same boxes.
    // Writing it here keeps it right even if the defaults were not applied.
    step.IntParams[SemblanceParams::ThreeD] = name == "3D-semblance" ? 1 : 0;
  } else if (name == "prestack migration") {
    step.IntParams[PrestackMigrationParams::TravelTimes] = PrestackMigrationTraveltimes->ItemIndex();
    step.IntParams[PrestackMigrationParams::Type] = PrestackMigrationType->ItemIndex();
    step.IntParams[PrestackMigrationParams::OffsetRestriction] = PrestackMigrationOffset->ItemIndex();
    // The shift binds tighter than the bitwise or, so no brackets are needed. Each tick value must
    // be 0 or 1: with smooth and semblance ticked the sum is 0 | 2 | 4 = 6. The whole integer is
    // replaced, so bits above these three are dropped.
    step.IntParams[PrestackMigrationParams::Boxes] = FilterTickValue(PrestackMigrationKirchhoff) |
                                                     FilterTickValue(PrestackMigrationSmooth) << 1 |
                                                     FilterTickValue(PreStackMigrationSemblance) << 2;
    step.IntParams[PrestackMigrationParams::AdaptWidth] = FilterTickValue(PrestackMigrationAdaptSummationWidth);
    step.IntParams[PrestackMigrationParams::MaxAngle] = PrestackMigrationAdaptMaxAngleEdit->value();
    step.IntParams[PrestackMigrationParams::Topography] = PrestackMigrationTopography->ItemIndex();
  }
}

// Does what depends on settled parameters. The travel time needs the width and velocity of the
// step, and the two extra captions need its stored semblance option, so this belongs after the
// parameters and options have been set.
void TOneDProcessing::FinishMigrationStep(const std::string& name) {
  if (name == "diffraction stack") KirchhoffMigrationAdaptMaxAngleEditChange();
  // Brings the large box in front of sibling widgets that it overlaps.
  if (name == "prestack migration") PrestackMigrationBox->raise();
  if (name == "3D-fk migration" && Step().IntParams[Fk3DMigrationParams::Semblance] == 1) {
    // The table gives this step two captions, so the other two rows are named here. The stored
    // option decides rather than the radio group, which makes it work for a replayed step as well.
    FilterLabels[3]->setText(QStringLiteral("semblance width"));
    FilterLabels[4]->setText(platform::FromWin1252(FilterStepTextWithUnits(InFrequency("nom.frequ. "))));
  }
}

// --- Option handlers ---------------------------------------------------------------------------

void TOneDProcessing::KirchhoffMigrationAdaptSummationWidthClick() {
  // The angle itself is kept while the tick is off, so ticking again brings back the same value.
  const bool adapt = KirchhoffMigrationAdaptSummationWidth->isChecked();
  Step().IntParams[KirchhoffParams::AdaptWidth] = adapt ? 1 : 0;
  KirchhoffMigrationAdaptMaxAngleEdit->setEnabled(adapt);
  KirchhoffMigrationAdaptMaxAngleLabel->setEnabled(adapt);
}

// The two-way time to the depth at which the summation width is seen under the largest angle.
void TOneDProcessing::KirchhoffMigrationAdaptMaxAngleEditChange() {
  // Half the summation width divided by the tangent of the angle is the depth, and twice the depth
  // divided by the velocity is the time. With 21 traces, an increment of 0.1, 45 degrees and a
  // converted velocity of 0.1, the half width is 1.05, the depth 1.05 and the time 2 * 1.05 / 0.1
  // = 21. The angle is stored in the step, while the time is just shown.
  shell::ProcessingStep& step = Step();
  // Converts the entered velocity to the units of the profile, so that it fits the trace increment
  // and the time dimension in the label.
  const float velocityFactor = CurrentFilterUnits().VelocityToProfileUnits;
  const int32_t angle = KirchhoffMigrationAdaptMaxAngleEdit->value();
  step.IntParams[KirchhoffParams::MaxAngle] = angle;
  double time = 0;
  const double tangent = std::tan(angle * std::numbers::pi / 180);
  // An angle of 0 has no finite depth, so the time stays 0 instead of being divided by zero. At 90
  // degrees the rounded tangent is a huge positive number and the time comes out practically 0.
  if (tangent > 0) {
    const double x = step.FloatParams[KirchhoffParams::Width] * shell::FileHeader.TraceIncrement * 0.5 / tangent;
    const double velocity = static_cast<double>(step.FloatParams[KirchhoffParams::Velocity]) * velocityFactor;
    // A velocity not yet entered, or zero, also leaves the time at 0.
    if (velocity > 0) time = 2 * x / velocity;
  }
  KirchhoffMigrationAdaptMaxAngleTravelTime->setText(
      platform::FromWin1252(shell::FormatGeneral(time, 5) + shell::FileHeader.TimeDimension.Str()));
}

void TOneDProcessing::MigrationDataType1Click() {
  // Stored at once without setting the step up again, because the subdivision does not change the
  // parameter rows.
  Step().IntParams[KirchhoffParams::LineParts] = MigrationDataType1->ItemIndex();
}

void TOneDProcessing::TimeDepthConversionRadioBoxClick() {
  // The kind decides which rows are used, so the step is set up again through StepClick. The group
  // itself is passed as the control that caused it. The kind is stored first, so the step already
  // holds the new choice when the set-up begins.
  Step().IntParams[TimeDepthParams::Kind] = TimeDepthConversionRadioBox->ItemIndex();
  StepClick(StepButton("timedepth conversion"), TimeDepthConversionRadioBox);
}

void TOneDProcessing::Migration3DFKGroupBoxClick() {
  // As with the time-depth kind, the choice changes the rows: semblance adds width and frequency.
  // Storing it and then repeating the set-up brings the extra fields and their captions in or
  // takes them away.
  Step().IntParams[Fk3DMigrationParams::Semblance] = Migration3DFKGroupBox->ItemIndex();
  StepClick(StepButton("3D-fk migration"), Migration3DFKGroupBox);
}

// The envelope and norm options leave the parameter rows alone, so storing the value is enough and
// no new set-up is needed.
void TOneDProcessing::SemblanceBox1Click() { Step().IntParams[SemblanceParams::Envelope] = SemblanceBox1->ItemIndex(); }

void TOneDProcessing::SemblanceBox2Click() { Step().IntParams[SemblanceParams::NormToOne] = FilterTickValue(SemblanceBox2); }

void TOneDProcessing::TopographicMigrationGroupBox1Click() {
  const int32_t based = TopographicMigrationGroupBox1->ItemIndex();
  // The coordinate choice stored in its own slot is not reset when its group is disabled, so it is
  // still there when a file-based item is chosen again.
  Step().IntParams[KirchhoffParams::Elevations] = based;
  // Only the topography files need the trace coordinates of the file or the trace headers.
  TopographicMigrationGroupBox2->setEnabled(based == 0 || based == 1);
}

void TOneDProcessing::TopographicMigrationGroupBox2Click() {
  Step().IntParams[KirchhoffParams::TraceCoordinates] = TopographicMigrationGroupBox2->ItemIndex();
}

void TOneDProcessing::PrestackMigrationTraveltimesClick() {
  const int32_t travelTimes = PrestackMigrationTraveltimes->ItemIndex();
  Step().IntParams[PrestackMigrationParams::TravelTimes] = travelTimes;
  // The same rule as in RestoreMigrationOptions, which tests for the numbers 0 and 1; a new
  // travel-time item has to be sorted in both places.
  const bool straightRays = travelTimes == PrestackMigrationParams::ConstantVelocity ||
                            travelTimes == PrestackMigrationParams::TwoDVelocity;
  // Curved rays migrate in depth only.
  if (!straightRays) PrestackMigrationType->SetItemIndex(PrestackMigrationParams::DepthMigration);
  // Locking comes after the type has been set to depth. ReadMigrationOptions reads the index from
  // the group even when it is disabled, so a time migration left standing there would be stored
  // with curved rays.
  PrestackMigrationType->setEnabled(straightRays);
}

void TOneDProcessing::PrestackMigrationTypeClick() {
  Step().IntParams[PrestackMigrationParams::Type] = PrestackMigrationType->ItemIndex();
}

void TOneDProcessing::PrestackMigrationOffsetClick() {
  Step().IntParams[PrestackMigrationParams::OffsetRestriction] = PrestackMigrationOffset->ItemIndex();
}

void TOneDProcessing::PrestackMigrationTopographyClick() {
  Step().IntParams[PrestackMigrationParams::Topography] = PrestackMigrationTopography->ItemIndex();
}

void TOneDProcessing::PrestackMigrationBoxBitClick(QCheckBox* box, int32_t bit) {
  // A reference into the step, so that the assignment below changes the stored value directly.
  int32_t& bits = Step().IntParams[PrestackMigrationParams::Boxes];
  // Just the bit of the clicked box changes. With 5 stored, ticking smooth (bit 1) gives 7, and
  // clearing Kirchhoff (bit 0) then gives 6.
  bits = box->isChecked() ? bits | (1 << bit) : bits & ~(1 << bit);
}

void TOneDProcessing::PrestackMigrationAdaptSummationWidthClick() {
  // Works like the Kirchhoff width tick but on the prestack slots, which are separate, so the two
  // steps do not share their angle or tick.
  const bool adapt = PrestackMigrationAdaptSummationWidth->isChecked();
  Step().IntParams[PrestackMigrationParams::AdaptWidth] = adapt ? 1 : 0;
  PrestackMigrationAdaptMaxAngleEdit->setEnabled(adapt);
  PrestackMigrationAdaptMaxAngleLabel->setEnabled(adapt);
}

void TOneDProcessing::PrestackMigrationAdaptMaxAngleEditChange() {
  // Just stores the angle: the prestack box has no travel-time label to refresh, so no width or
  // velocity is needed here.
  Step().IntParams[PrestackMigrationParams::MaxAngle] = PrestackMigrationAdaptMaxAngleEdit->value();
}

}  // namespace processing
