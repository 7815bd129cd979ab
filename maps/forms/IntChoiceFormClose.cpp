// Handing the chosen lines back to the opener, closing the line map, and the coordinates scaling
// box with its typed numbers.
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

#include "maps/MapState.h"
#include "maps/forms/IntChoiceForm.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "plot/PlotState.h"
#include "shell/profile/ProfileState.h"
#include "shell/text/NumberFormat.h"

namespace maps {

// Passes the output list back to the opener, runs the steps that end the line map, and keeps the
// scaling box in step with View. In mode 1 the chosen names go into the global file slots and then
// to the opener's callback, in mode 2 to the callback alone. The close button hands the lines back
// and then closes, while Escape closes without handing back; both end in closeEvent and so in
// FormClose. Typed scalings wait in scalingValues_ until ReadCoordinateScalingEdits copies them to
// View, which RedrawLineMap asks for at the start of a redraw.
void TIntChoiceForm::HandBackChosenLines() {
  const std::vector<std::string> chosen = OutputItems();
  if (ChoiceMode == 1) {
    auto& names = shell::FileHeader.DataFileNames;
    plot::PlotOptionGlobals& g = plot::PlotGlobals;
    names[1].clear();
    names[2].clear();
    // Two slots stay set for zero, one or two chosen lines; a larger count is set further down.
    g.DataSlotCount = 2;
    if (!chosen.empty()) names[1] = chosen[0];
    g.ShowSecondLine = chosen.size() >= 2;
    // The first name is already in slot 1, so entry k goes to slot k + 1. Three chosen lines fill
    // slots 1 to 3 and give a count of 3; six fill slots 1 to 4 and give 4, but the callback below
    // still gets all six.
    for (std::size_t k = 1; k < std::min<std::size_t>(chosen.size(), 4); ++k) names[k + 1] = chosen[k];
    if (chosen.size() >= 3) g.DataSlotCount = static_cast<int32_t>(std::min<std::size_t>(chosen.size(), 4));
    if (Request.LoadChosenLines) Request.LoadChosenLines(chosen);
  } else if (ChoiceMode == 2) {
    if (Request.LoadChosenLines) Request.LoadChosenLines(chosen);
  }
}

void TIntChoiceForm::PlotProfilesClick() { HandBackChosenLines(); }

void TIntChoiceForm::CloseButtonClick() {
  // The picks are emptied before the replot below, which would otherwise draw them again from
  // MapPicks.
  MapPickCount = 0;
  MapPicks.LineGraphValues.clear();
  if (ShowPicks->isChecked()) {
    ShowPicks->setChecked(false);
    SpeedButton5Click();
  }
  ExportToDXF1->setChecked(false);
  ExportToDXF->setChecked(false);
  HandBackChosenLines();
  close();
}

void TIntChoiceForm::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

void TIntChoiceForm::FormClose() {
  if (LineMapHooks.LineMapClosed) LineMapHooks.LineMapClosed();
  if (ChoiceMode == 3 || ChoiceMode == 5 || ChoiceMode == 7) UseTraceHeaderCoordinates->setChecked(false);
  if (Request.Closed) Request.Closed();
  NoPanelDisplay->setChecked(false);
  MapSettings.IntChoiceWindowWidth = width();
  MapSettings.IntChoiceWindowHeight = height();
}

void TIntChoiceForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  FormKeyDown(event->key(), event->modifiers());
  QWidget::keyPressEvent(event);
}

// --- Coordinates scaling box ------------------------------------------------------------------

void TIntChoiceForm::ShowCoordinateScalingsClick() {
  // Without a map range there is nothing to show, so the check is taken back and the branch below
  // hides the box.
  if (View.RangeUnset()) ShowCoordinateScalings->setChecked(false);
  if (ShowCoordinateScalings->isChecked()) {
    CoordinateScalingBox->show();
    ShowCoordinateScalingValues();
  } else {
    CoordinateScalingBox->hide();
  }
}

void TIntChoiceForm::CloseCoordScalingsButtonClick() {
  ShowCoordinateScalings->setChecked(false);
  CoordinateScalingBox->hide();
}

void TIntChoiceForm::ShowCoordinateScalingValues() {
  const double values[] = {View.MapXMin, View.MapYMin, View.MapXMax, View.MapYMax, View.AxisStepX, View.AxisStepY};
  QLineEdit* edits[] = {XMinEdit, YMinEdit, XMaxEdit, YMaxEdit, DxEdit, DyEdit};
  for (int k = 0; k < 6; ++k) {
    // The full value is kept beside the shortened text, because ReadCoordinateScalingEdits takes
    // these numbers and not the texts.
    scalingValues_[k] = values[k];
    edits[k]->setText(platform::FromWin1252(shell::FormatGeneral(values[k], 7)));
  }
}

void TIntChoiceForm::TakeScalingEdit(QLineEdit* edit) {
  QLineEdit* edits[] = {XMinEdit, YMinEdit, XMaxEdit, YMaxEdit, DxEdit, DyEdit};
  const int k = static_cast<int>(std::find(std::begin(edits), std::end(edits), edit) - std::begin(edits));
  // An edit that is not one of the six gives k = 6, one past the last index of scalingValues_.
  if (k >= 6) return;
  const std::string text = platform::ToWin1252(edit->text());
  double value = scalingValues_[k];
  if (!shell::TextToDouble(text, value)) {
    platform::ShowError("'" + text + "' is not a valid floating point value");
    edit->setText(platform::FromWin1252(shell::FormatGeneral(scalingValues_[k], 7)));
    return;
  }
  // A half-typed text ("", "-", "." or ",") keeps the value; the edit shows it again.
  if (value == scalingValues_[k]) edit->setText(platform::FromWin1252(shell::FormatGeneral(value, 7)));
  // Indexes 4 and 5 are the axis steps, which View takes as float; rounding them here keeps the
  // stored number equal to the one used. A typed 0.1 is stored as about 0.1000000015.
  scalingValues_[k] = k >= 4 ? static_cast<float>(value) : value;
}

void TIntChoiceForm::ReadCoordinateScalingEdits() {
  if (!CoordManualScaling->isChecked()) return;
  View.MapXMin = scalingValues_[0];
  View.MapYMin = scalingValues_[1];
  View.MapXMax = scalingValues_[2];
  View.MapYMax = scalingValues_[3];
  View.AxisStepX = static_cast<float>(scalingValues_[4]);
  View.AxisStepY = static_cast<float>(scalingValues_[5]);
}

}  // namespace maps
