// The travel-time window's operations on the whole set: the CMP re-sort, the comparison with
// the second travel times, the lateral-offset correction, the time shift of a range of shots
// and the exchange of sources and receivers.
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeCmpSort.h"
#include "modelling/TravelTimeEdits.h"
#include "modelling/TravelTimeSets.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "pickfiles/PickSetOperations.h"
#include "platform/Prompter.h"
#include "platform/qt/ImageControl.h"
#include "platform/qt/Win1252.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

// A number answered to a text question: none, after the conversion message, for a text that is
// no number; an empty answer is 0.
std::optional<float> AnsweredTravelTimeNumber(const std::string& answer) {
  float value = 0;
  if (shell::TextToSingle(answer, value)) return value;
  platform::ShowError("'" + answer + "' is not a valid floating point value");
  return std::nullopt;
}

}  // namespace

void TTravelTimeAnalysisForm::CMPsort1Click() {
  std::string answer;
  if (!platform::AskText("CMP-sort", "enter CMP-bin", answer)) return;
  const std::optional<float> bin = AnsweredTravelTimeNumber(answer);
  if (!bin) return;
  TravelTimeSetState& d = TravelTimeData;
  TakeTravelTimeSnapshot();
  CmpSortTravelTimes(d.TravelTimes(), d.TravelTimeCount(), d.TravelTimeSets[WorkTravelTimesSet],
                     d.TravelTimeSetCounts[WorkTravelTimesSet], *bin);
  ComputeTravelTimeExtents(true);  // the CMPs are the new shots
}

void TTravelTimeAnalysisForm::calculatetraveltimedifferences1Click() {
  std::string answer = "0.001";
  if (!platform::AskText("calculate traveltime differences", "enter position-bin", answer)) return;
  const std::optional<float> bin = AnsweredTravelTimeNumber(answer);
  if (!bin) return;
  TravelTimeSetState& d = TravelTimeData;
  const TravelTimeDifferenceSummary summary = CompareWithSecondTravelTimes(
      d.TravelTimes(), d.TravelTimeCount(), d.SecondTravelTimes(), d.SecondTravelTimeCount(), *bin);
  // Over the current picture, until the next redraw.
  WriteTravelTimeDifferences(Image1->Picture().GetCanvas(), summary, d.TravelTimeCount());
  Image1->Picture().Repaint();
}

// The three operations below take a snapshot first, so that Undo takes back just them.
void TTravelTimeAnalysisForm::correctlateraloffset1Click() {
  TravelTimeSetState& d = TravelTimeData;
  TakeTravelTimeSnapshot();
  CorrectLateralOffset(d.TravelTimes(), d.TravelTimeCount());
  ComputeTravelTimeExtents(true);
}

std::optional<float> TTravelTimeAnalysisForm::TypedMoveValue() {
  const std::string text = platform::ToWin1252(MoveEdit->text());
  float value = 0;
  if (shell::TextToSingle(text, value)) {
    AcceptedMoveText = MoveEdit->text();
    return value;
  }
  platform::ShowError("'" + text + "' is not a valid floating point value");
  MoveEdit->setText(AcceptedMoveText);
  return std::nullopt;
}

void TTravelTimeAnalysisForm::MoveShotsClick() {
  const std::optional<float> shift = TypedMoveValue();
  if (!shift) return;
  TravelTimeSetState& d = TravelTimeData;
  TakeTravelTimeSnapshot();
  ShiftShotTimes(d.TravelTimes(), d.TravelTimeCount(), MoveStartShot->value(), MoveEndShot->value(), *shift);
  ResetPlotButtonClick(MoveShots);
}

void TTravelTimeAnalysisForm::exchangesourcereceiver1Click() {
  TravelTimeSetState& d = TravelTimeData;
  TakeTravelTimeSnapshot();
  // No redraw: the next extents computation sorts and renumbers the shots anew.
  picks::ExchangeSourceAndReceiver(d.TravelTimeCount(), d.TravelTimes());
}

}  // namespace modelling
