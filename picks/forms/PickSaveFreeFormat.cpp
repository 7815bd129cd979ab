// The free ASCII format group of the save-picks form: a box and a place label for each
// quantity, kept in step with PickTexts.FreeAscii, and the parameter-file buttons.
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <cmath>

#include "pickfiles/PickState.h"
#include "picks/forms/PickSaveForm.h"
#include "platform/qt/RadioGroup.h"
#include "shell/state/ShellState.h"

namespace picks {
namespace {

// Captions in the check order of FreeAsciiQuantity.
constexpr const char* kCaptions[FreeAsciiQuantityCount] = {
    "trace number", "shot x-pos",   "shot y-pos",       "shot z-pos",     "rec. x-pos",       "rec. y-pos",
    "rec. z-pos",   "travel times", "amplitudes",       "velocities",     "depths",           "elevations",
    "original filenames", "profile distance", "profile constant", "pick codes"};
// Object names in the same order as kCaptions. The index q ties both tables to the boxes, the
// place labels and the arrays of FreeAsciiColumns, so a new quantity needs its entry at the same
// position in each. An entry forgotten at the end still compiles and leaves a null pointer.
constexpr const char* kNames[FreeAsciiQuantityCount] = {
    "TraceNumber", "ShotX",    "ShotY",    "ShotZ",      "RecX",              "RecY",
    "RecZ",        "traveltimes", "amplitudes", "velocities", "depths",        "elevations",
    "originalfilenames", "Profiledirection", "ProfileConstant", "pickcodes"};

}  // namespace

void TPickSave::BuildFreeFormatGroup() {
  Ascii_FreeFormat_GroupBox = new QGroupBox(this);
  Ascii_FreeFormat_GroupBox->setObjectName(QStringLiteral("Ascii_FreeFormat_GroupBox"));
  auto* grid = new QGridLayout(Ascii_FreeFormat_GroupBox);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setVerticalSpacing(1);
  for (int q = 0; q < FreeAsciiQuantityCount; ++q) {
    auto* box = new QCheckBox(QString::fromUtf8(kCaptions[q]), Ascii_FreeFormat_GroupBox);
    box->setObjectName(QString::fromUtf8(kNames[q]));
    auto* place = new QLabel(Ascii_FreeFormat_GroupBox);
    FreeFormatBoxes[static_cast<size_t>(q)] = box;
    FreeFormatPlaces[static_cast<size_t>(q)] = place;
    // Two blocks of eight rows, box and place label side by side: q = 11 lands in row 3, columns 2
    // and 3. Rows 8 to 10 below are therefore free for the shared controls.
    grid->addWidget(box, q % 8, (q / 8) * 2);
    grid->addWidget(place, q % 8, (q / 8) * 2 + 1);
    // QCheckBox::clicked reports a user's click or a call of click(), but not setChecked().
    // TraceNumberClick can therefore set the boxes itself without being entered again.
    connect(box, &QCheckBox::clicked, this, [this] { TraceNumberClick(); });
  }
  UsePickVelocities = new QCheckBox(QStringLiteral("use pick velocities"), Ascii_FreeFormat_GroupBox);
  ElevationReferenceLabel = new QLabel(QStringLiteral("overall ref.level"), Ascii_FreeFormat_GroupBox);
  ElevationReferenceEdit = new QLineEdit(QStringLiteral("0"), Ascii_FreeFormat_GroupBox);
  ElevationReferenceEdit->setMaximumWidth(90);
  UseTraceHeaderElevations = new QCheckBox(QStringLiteral("apply ind. pick elevations"), Ascii_FreeFormat_GroupBox);
  UseTraceHeaderElevations->setChecked(true);
  ResetFreeAsciiFormat = new QPushButton(QStringLiteral("reset"), Ascii_FreeFormat_GroupBox);
  SaveAsciiFreeParameters = new QToolButton(Ascii_FreeFormat_GroupBox);
  SaveAsciiFreeParameters->setText(QStringLiteral("save"));
  SaveAsciiFreeParameters->setToolTip(QStringLiteral("save actual free_Ascii settings"));
  GetAsciiFreeParameters = new QToolButton(Ascii_FreeFormat_GroupBox);
  GetAsciiFreeParameters->setText(QStringLiteral("load"));
  grid->addWidget(UsePickVelocities, 8, 0, 1, 2);
  grid->addWidget(UseTraceHeaderElevations, 8, 2, 1, 2);
  grid->addWidget(ElevationReferenceLabel, 9, 0);
  grid->addWidget(ElevationReferenceEdit, 9, 1);
  grid->addWidget(ResetFreeAsciiFormat, 10, 0);
  grid->addWidget(SaveAsciiFreeParameters, 10, 2);
  grid->addWidget(GetAsciiFreeParameters, 10, 3);
  connect(UseTraceHeaderElevations, &QCheckBox::clicked, this, [this] { TraceNumberClick(); });
  connect(ResetFreeAsciiFormat, &QPushButton::clicked, this, [this] { ResetFreeAsciiFormatClick(); });
  connect(SaveAsciiFreeParameters, &QToolButton::clicked, this, [this] { SaveAsciiFreeParametersClick(); });
  connect(GetAsciiFreeParameters, &QToolButton::clicked, this, [this] { GetAsciiFreeParametersClick(); });
  // The separator goes straight into the shared settings, as no places depend on it.
  // SeparatorGroupBox must already exist when this group is built.
  connect(SeparatorGroupBox, &platform::RadioGroup::Clicked, this,
          [this] { PickTexts.FreeAscii.Separator = SeparatorGroupBox->ItemIndex(); });
}

// Copies from PickTexts.FreeAscii to the controls only. Whoever changes the settings by another
// way than a box has to call it, or the boxes keep the old state.
void TPickSave::ShowFreeAsciiColumns() {
  const FreeAsciiColumns& columns = PickTexts.FreeAscii;
  for (int q = 0; q < FreeAsciiQuantityCount; ++q) {
    const QSignalBlocker quiet(FreeFormatBoxes[static_cast<size_t>(q)]);
    FreeFormatBoxes[static_cast<size_t>(q)]->setChecked(columns.Ticked[static_cast<size_t>(q)]);
    QLabel* place = FreeFormatPlaces[static_cast<size_t>(q)];
    // A place is shown as a whole number; in the default rounding mode halves go to the even side,
    // so 2.5 would read "place 2".
    place->setText(QStringLiteral("place %1").arg(std::nearbyint(columns.Places[static_cast<size_t>(q)])));
    place->setVisible(columns.Ticked[static_cast<size_t>(q)]);
  }
  // Blocked while the index is set, so that showing the separator cannot write it back into the
  // settings.
  const QSignalBlocker quiet(SeparatorGroupBox);
  SeparatorGroupBox->SetItemIndex(columns.Separator);
  EnableElevationControls();
}

// With the elevations box off, all three controls are disabled. With it on, the reference level
// can be edited only while the individual elevations are not applied; TextExportRequest reads that
// edit under the same condition.
void TPickSave::EnableElevationControls() {
  const bool elevations = FreeFormatBoxes[static_cast<size_t>(FreeAsciiQuantity::Elevations)]->isChecked();
  UseTraceHeaderElevations->setEnabled(elevations);
  ElevationReferenceLabel->setEnabled(elevations && !UseTraceHeaderElevations->isChecked());
  ElevationReferenceEdit->setEnabled(elevations && !UseTraceHeaderElevations->isChecked());
}

// Reads all boxes rather than the clicked one, because every box shares this handler. The display
// comes last, since renumbering may have moved the places of other quantities too.
void TPickSave::TraceNumberClick() {
  FreeAsciiColumns& columns = PickTexts.FreeAscii;
  for (int q = 0; q < FreeAsciiQuantityCount; ++q) {
    columns.Ticked[static_cast<size_t>(q)] = FreeFormatBoxes[static_cast<size_t>(q)]->isChecked();
  }
  // Without this flag the places stay as they are and only the ticks change.
  if (columns.FreeAsciiRenumber) RenumberFreeAsciiPlaces(columns);
  ShowFreeAsciiColumns();
}

void TPickSave::ResetFreeAsciiFormatClick() {
  ClearFreeAsciiColumns(PickTexts.FreeAscii);
  ShowFreeAsciiColumns();
}

// Needs no look at the boxes: each click has already stored its state in PickTexts.FreeAscii.
void TPickSave::SaveAsciiFreeParametersClick() {
  SaveFreeAsciiParameters(PickTexts.FreeAscii, shell::Globals.ProgramDir);
}

void TPickSave::GetAsciiFreeParametersClick() {
  LoadFreeAsciiParameters(PickTexts.FreeAscii, shell::Globals.ProgramDir);
  // Without this the boxes would keep their former ticks, and the next click would copy those over
  // the loaded ones.
  ShowFreeAsciiColumns();
}

}  // namespace picks
