// The shot and ray-colour options of the ray panel: the highlighted shot with the others shown
// or hidden, the coordinate the travel times are drawn and matched along, and the colouring of
// the rays on the travel-time differences with its factor.
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>

#include "modelling/ModellingState.h"
#include "modelling/forms/ModellingForm.h"
#include "modelling/forms/ModellingFormWidgets.h"
#include "modelling/forms/TravelTimeStatistics.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/RadioGroup.h"

namespace modelling {
namespace {

// A spin edit that reports its value when it is left or stepped, not per keystroke.
QSpinBox* NewSpinEdit(QWidget* parent, const char* name, int minimum, int maximum, int value) {
  auto* edit = new QSpinBox(parent);
  edit->setObjectName(QString::fromLatin1(name));
  // The range has to come before the value: a new QSpinBox ends at 99 and would cut the colour
  // factor's 100 down to that.
  edit->setRange(minimum, maximum);
  edit->setValue(value);
  // The handlers redraw the model on each report; with tracking on, typing 123 would highlight
  // shots 1 and 12 on the way.
  edit->setKeyboardTracking(false);
  return edit;
}

}  // namespace

// Adds three rows to the grid and leaves `row` behind them for the next controls. The signals are
// connected last, so setting the start values triggers no redraw.
void TModellingForm::CreateShotOptionControls(QGridLayout* grid, int& row) {
  auto* shots = new QWidget(RayGroupBox);
  auto* line = new QHBoxLayout(shots);
  line->setContentsMargins(0, 0, 0, 0);
  ViewShotNumberInBold = NewSpinEdit(shots, "ViewShotNumberInBold", 0, 99999, 0);
  ViewShotNumberInBold->setToolTip(
      QStringLiteral("enter the shot nr. of the traveltimes (real and calculated) which shall be highlighted"));
  ViewShotNumberReset = modellingwidgets::NewButton(shots, "ViewShotNumberReset", "0", false);
  ViewShotNumberReset->setToolTip(QStringLiteral("resets the actual shot number to 0"));
  ViewShotNumberInBoldWithoutOtherShots =
      modellingwidgets::NewCheck(shots, "ViewShotNumberInBoldWithoutOtherShots", "hide other shots");
  line->addWidget(ViewShotNumberInBold);
  line->addWidget(ViewShotNumberReset);
  line->addWidget(ViewShotNumberInBoldWithoutOtherShots);
  line->addStretch(1);
  grid->addWidget(shots, row++, 0, 1, 4);

  TravelTimeProject = new platform::RadioGroup(QStringLiteral("traveltimes"), RayGroupBox);
  TravelTimeProject->setObjectName(QStringLiteral("TravelTimeProject"));
  TravelTimeProject->SetItems({QStringLiteral("x-project"), QStringLiteral("y-project"), QStringLiteral("z-project")});
  TravelTimeProject->SetColumns(3);
  // Starts from the stored projection, whose number is used directly as item index; the items must
  // therefore keep the order of the projection codes.
  TravelTimeProject->SetItemIndex(ModelView.TravelTimeProjection);
  grid->addWidget(TravelTimeProject, row++, 0, 1, 4);

  colorrayPanel = new QWidget(RayGroupBox);
  colorrayPanel->setObjectName(QStringLiteral("colorrayPanel"));
  auto* colours = new QHBoxLayout(colorrayPanel);
  colours->setContentsMargins(0, 0, 0, 0);
  colorraysbasedontraveltimedifferences1 =
      modellingwidgets::NewCheck(colorrayPanel, "colorraysbasedontraveltimedifferences1", "color rays on dt's");
  // The factor is limited to 50 to 300 with 100 as the start, the value the button beside it
  // returns to.
  colorraySpinEdit = NewSpinEdit(colorrayPanel, "colorraySpinEdit", 50, 300, 100);
  ColorRayResetButton = modellingwidgets::NewButton(colorrayPanel, "ColorRayResetButton", "100", false);
  ColorRayResetButton->setToolTip(QStringLiteral("resets the factor for the ray colouring to 100"));
  colours->addWidget(colorraysbasedontraveltimedifferences1);
  colours->addWidget(new QLabel(QStringLiteral("factor"), colorrayPanel));
  colours->addWidget(colorraySpinEdit);
  colours->addWidget(ColorRayResetButton);
  colours->addStretch(1);
  // The panel keeps its grid row while hidden, so showing it later needs no change to the layout.
  colorrayPanel->hide();
  grid->addWidget(colorrayPanel, row++, 0, 1, 4);

  connect(ViewShotNumberInBold, &QSpinBox::valueChanged, this, [this] { ViewShotNumberInBoldChange(); });
  // Goes through the spin edit, whose change signal does the rest. At 0 already, no signal is
  // emitted and nothing is redrawn.
  connect(ViewShotNumberReset, &QToolButton::clicked, this, [this] { ViewShotNumberInBold->setValue(0); });
  connect(ViewShotNumberInBoldWithoutOtherShots, &QCheckBox::clicked, this, [this] {
    // The state is stored before the redraw, which is given no value for it.
    ModelView.HideOtherShots = ViewShotNumberInBoldWithoutOtherShots->isChecked();
    RedrawModel(false, true, false, true);
  });
  connect(TravelTimeProject, &platform::RadioGroup::Clicked, this, [this] { TravelTimeProjectClick(); });
  connect(colorraysbasedontraveltimedifferences1, &QCheckBox::clicked, this,
          [this] { colorraysbasedontraveltimedifferences1Click(); });
  connect(colorraySpinEdit, &QSpinBox::valueChanged, this, [this] {
    ModelView.ColorRaysFactor = colorraySpinEdit->value();
    RedrawModel(false, true, false, true);
  });
  // Like the shot reset: setValue reaches the stored factor and the redraw through valueChanged,
  // and does nothing when 100 is already set.
  connect(ColorRayResetButton, &QToolButton::clicked, this, [this] { colorraySpinEdit->setValue(100); });
}

// Stores the shot and redraws, then renews the travel-time differences, but only if one of the two
// difference options is on.
void TModellingForm::ViewShotNumberInBoldChange() {
  ModelView.HighlightedShot = ViewShotNumberInBold->value();
  RedrawModel(false, true, false, true);
  // With both options checked, the one using all coordinates wins, since its state is what is
  // passed on.
  const bool allCoordinates = calculatetraveltimedifferencesusingallcoordinates1->isChecked();
  if (!allCoordinates && !calculatetraveltimedifferences1->isChecked()) return;
  const ModelTravelTimeState& sets = ModelTravelTimes;
  // The bin is the user's tolerance here, whereas the reflector adaptation passes half the space
  // increment.
  ShowTravelTimeDifferences(sets.DataTravelTimes, sets.DataTravelTimeCount, sets.CalcTravelTimes,
                            sets.CalcTravelTimeCount, Image2->Picture().GetCanvas(), ModelView.TravelTimeTolerance,
                            allCoordinates, true);
  Image2->update();
}

void TModellingForm::TravelTimeProjectClick() {
  // An index below the first projection, as when no item is chosen, must not reach the state that
  // the matching of travel times also uses.
  if (TravelTimeProject->ItemIndex() < XProjection) return;
  ModelView.TravelTimeProjection = TravelTimeProject->ItemIndex();
  RedrawModel(false, true, false, true);
}

// The colouring rests on the travel-time differences, so switching it on also switches on their
// calculation if neither option is active. Switching it off leaves that calculation as it is.
void TModellingForm::colorraysbasedontraveltimedifferences1Click() {
  ModelView.ColorRaysOnDt = colorraysbasedontraveltimedifferences1->isChecked();
  if (ModelView.ColorRaysOnDt && !calculatetraveltimedifferences1->isChecked() &&
      !calculatetraveltimedifferencesusingallcoordinates1->isChecked()) {
    calculatetraveltimedifferencesusingallcoordinates1->setChecked(true);
    // Setting the check from code does not count as a click, so the handler has to be called by
    // hand.
    calculatetraveltimedifferencesusingallcoordinates1Click();
  }
  // Comes after the differences have been switched on, so that the rays are drawn with that option
  // already in force.
  RedrawModel(false, true, false, true);
}

}  // namespace modelling
