// The tomography panel's batch and bounds: "BatchStartTomo" runs one tomography per column of a
// tomo*.txt table; "min/max xz(y)" sets the bound edits from the extent of the data.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>
#include <string>
#include <vector>

#include "modelling/ModelFolder.h"
#include "modelling/ModellingState.h"
#include "modelling/TomographyBatchFile.h"
#include "modelling/TomographyDataScans.h"
#include "modelling/forms/ModellingForm.h"
#include "platform/Prompter.h"
#include "platform/qt/Win1252.h"
#include "shell/text/NumberFormat.h"

namespace modelling {
namespace {

// Starts a series of tomographies from a table file and fills the bound edits from the extent of
// the data. For each run the batch puts the table's values into TomographyParameters, numbers the
// final model's name and refreshes the panels before it calls the ordinary start handler. That
// order matters, because the handler reads the panels again.
constexpr int kTomoBoundDigits = 7;

// Seven digits are about what a float can hold, so no rounding noise shows in the edits.
QString BoundText(double value) {
  return platform::FromWin1252(shell::FormatGeneral(static_cast<float>(value), kTomoBoundDigits));
}

}  // namespace

void TModellingForm::BatchStartTomoButtonClick() {
  if (TomographyDataFileName.empty()) {
    platform::ShowError("no datafile choosen");
    BatchStartTomoButton->setChecked(false);
    return;
  }
  // A click that lets the button up starts nothing.
  if (!BatchStartTomoButton->isChecked()) return;
  const auto release = qScopeGuard([this] { BatchStartTomoButton->setChecked(false); });
  platform::FileDialogRequest request;
  request.folder = ModelFolder();
  request.filter = "tomography batch file(tomo*.txt)|tomo*.txt";
  const std::vector<std::string> chosen = platform::CurrentPrompter().ChooseOpenFiles(request);
  if (chosen.empty() || !GetParametersFromPanels()) return;
  const QString finalName = FinalModelEdit->text();
  const auto restoreName = qScopeGuard([this, &finalName] {
    FinalModelEdit->setText(finalName);
    KeepControlsCurrent();
  });
  const std::optional<TomographyBatchTable> table = ReadTomographyBatchFile(chosen.front());
  if (!table) return;
  for (int32_t run = 0; run < table->Runs; ++run) {
    TakeTomographyBatchRun(*table, run, TomographyParameters);
    // Numbered from the original name, so "LINE" gives "LINE1", then "LINE2", and the runs do not
    // share one final name. The guard above puts "LINE" back at the end.
    FinalModelEdit->setText(finalName + QString::number(run + 1));
    ActualizeParameterPanels();
    StartTomoButtonClick();
  }
}

void TModellingForm::MinMaxValuesClick() {
  const bool threeD = Tomo3DCheck->isChecked();
  const TomographyDataAxes axes{threeD, SecCoordBox->currentIndex() == 0};
  const std::optional<TomographyDataSummary> data = SummarizeTomographyData(TomographyDataFileName, axes, 0, 0);
  // Data that cannot be summarized leave the edits unchanged.
  if (!data) return;
  XMinEdit->setText(BoundText(data->XMin));
  XMaxEdit->setText(BoundText(data->XMax));
  ZMinEdit->setText(BoundText(data->ZMin));
  ZMaxEdit->setText(BoundText(data->ZMax));
  // In 2D the y edits keep their values.
  if (threeD) {
    YMinEdit->setText(BoundText(data->YMin));
    YMaxEdit->setText(BoundText(data->YMax));
  }
}

}  // namespace modelling
