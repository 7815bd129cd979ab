// The travel-time window's single-shot pick files: the program's question, then one pick file
// per shot in LINEDATA, named by the prefix of FileNameEdit and the shot position.
#include <QAction>
#include <QLineEdit>
#include <cmath>
#include <string>

#include "modelling/ModellingState.h"
#include "modelling/TravelTimeSets.h"
#include "modelling/TravelTimeShotFiles.h"
#include "modelling/forms/TravelTimeAnalysisForm.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "shell/text/NumberFormat.h"

namespace modelling {

void TTravelTimeAnalysisForm::generatesingleshottraveltimes1Click() {
  if (!TravelTimeDialogs.AskSingleShotPickFiles) return;
  SingleShotFilesQuestion question;
  if (!TravelTimeDialogs.AskSingleShotPickFiles(this, question)) return;
  ShotFileRequest request;
  if (!shell::TextToSingle(question.Scaling, request.Scaling)) {
    platform::ShowError("'" + question.Scaling + "' is not a valid floating point value");
    return;
  }
  if (question.Naming != 0) {
    platform::ShowInformation("names from the original data files are not available yet - automatic naming is used");
  }
  TakeTravelTimeSnapshot();
  const TravelTimeWindowState& w = TravelTimeWindow;
  request.Prefix = platform::ToWin1252(FileNameEdit->text());
  request.IgnoreZero = question.IgnoreZero;
  request.AlongY = std::abs(w.ReceiverMaxY - w.ReceiverLineStartY) > std::abs(w.ReceiverMaxX - w.ReceiverLineStartX);
  TravelTimeSetState& d = TravelTimeData;
  const ShotFilesWritten written = WriteSingleShotPickFiles(d.TravelTimes(), d.TravelTimeCount(), request);
  if (written.Renamed.empty()) return;
  std::string list;
  for (const std::string& name : written.Renamed) list += "\n" + name;
  platform::ShowInformation("shot files whose name was taken already were written as:" + list);
}

}  // namespace modelling
